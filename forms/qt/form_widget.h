#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "forms/form_settings.h"
#include "forms/printed_lines.h"
#include "forms/printing_surface.h"

namespace forms {

// A form: a top-level window whose own surface takes printed text, with its
// controls built from a settings table. What is printed while persistent drawing
// is on is kept as a list of runs and painted again in every paintEvent.
class FormWidget : public QWidget, public PrintingSurface {
public:
    explicit FormWidget(const FormSettings& settings, QWidget* parent = nullptr);

    // A control by its name and, for an element of a control array, its index.
    template <class Control>
    Control* control(const QString& name, int index = -1) const {
        for (Control* candidate : findChildren<Control*>(name, Qt::FindDirectChildrenOnly)) {
            const QVariant stored = candidate->property(kIndexProperty);
            if (index < 0 ? !stored.isValid() : stored.isValid() && stored.toInt() == index) {
                return candidate;
            }
        }
        return nullptr;
    }

    // Printed runs that a repaint draws again.
    std::size_t kept_run_count() const { return runs_.size(); }
    // The printed runs a repaint draws again, in twips, in the order printed.
    std::vector<PrintedRun> printed_runs() const;

    // The property that carries a control array element's index.
    static constexpr const char* kIndexProperty = "controlIndex";

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    float line_height() const override;
    float draw_text(float x, float y, Rgb colour, std::string_view text) override;
    void erase() override;

private:
    struct Run {
        QPointF twips;  // top-left corner of the line
        QColor colour;
        QString text;
        bool persistent;
    };

    // The font measurements printing needs, kept until the font or the screen changes:
    // a press prints the same few texts every time, and measuring one means shaping it.
    struct PrintMetrics {
        double twips_per_pixel;
        QFontMetricsF font;
        QHash<QString, double> advances;  // logical pixels
    };
    PrintMetrics& print_metrics() const;

    void build_controls(const FormSettings& settings);

    std::vector<Run> runs_;
    mutable std::optional<PrintMetrics> print_metrics_;
};

}  // namespace forms
