// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "forms/printed_lines.h"

namespace forms {

// A form as the run time's services and accessibility see it: a window whose
// controls are found by name and whose surface has printed runs. The form widget
// is one; what it offers through this, the services need no more of it.
class PrintedForm : public QWidget {
public:
    using QWidget::QWidget;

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

    // The printed runs a repaint draws again, in twips, in the order printed.
    virtual std::vector<PrintedRun> printed_runs() const = 0;

    // The form's scale in percent, as a display of that much higher resolution would
    // show it: every twip position, size and font alike. 100 until the user zooms;
    // held for the run only.
    int zoom() const { return zoom_; }
    // Brought into kLeastZoom to kMostZoom (forms/qt/window_zoom.h).
    void set_zoom(int percent);
    // Pixels of the form for one twip at its dpi and zoom.
    double pixels_per_twip() const;

    // The property that carries a control array element's index.
    static constexpr const char* kIndexProperty = "controlIndex";

protected:
    // The zoom changed: the form lays itself out again at the new scale.
    virtual void follow_zoom(int old_percent) = 0;

private:
    int zoom_ = 100;
};

// The form's printed text, top line first, each line ended by a line feed: the
// text the terminal report writes for the same conversion, without colour.
QString printed_text(const PrintedForm& form);

}  // namespace forms
