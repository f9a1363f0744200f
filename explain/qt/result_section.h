// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <cstdint>
#include <optional>

#include "chart_export.h"
#include "engine/conversion_trace.h"
#include "explanation_charts.h"
#include "explanation_table_model.h"
#include "reveal.h"
#include "wrapped_text.h"

class QBoxLayout;
class QChartView;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;
class QVBoxLayout;

namespace explain::qt {

// One section of the explanation window: a table, a line for its result, and a
// plot beside them, each copied or saved by the standard keys or by its buttons.
// Copy (on the table) puts the shown rows on the clipboard as tab-separated text;
// Save on the table writes CSV, Save on the plot writes PNG or SVG; what became of
// it is said beside the buttons. The plot goes under the table when the section is
// too narrow for both side by side.
class ResultSection : public QGroupBox {
    Q_OBJECT

public:
    // file_stem names the files the save dialogs offer ("sar" gives sar.csv, sar.png).
    ResultSection(const QString& title, TableKind table, ChartKind chart, const QString& file_stem,
                  QWidget* parent = nullptr);

    // Shows the trace as far as the reveal goes, the row highlighted if given.
    void show_trace(const engine::ConversionTrace& trace, const Reveal& reveal, int highlighted_row);
    // Greys the last good view while the input text is no number.
    void set_greyed(bool greyed);
    // Every digit of the exact values in the table, or the short form.
    void set_digits(CellDigits digits);
    // The section's font changed (the window's zoom): the plot, the rows and the
    // columns follow it.
    void follow_font();

    // Puts a widget under the result line and its note.
    void add_result(QWidget* widget);

    QString table_tsv() const;
    // CSV in UTF-8 with a byte-order mark, which spreadsheet programs need to read
    // Japanese headers. Returns the reason if the file could not be written.
    std::optional<QString> save_table(const QString& path) const;
    // SVG if the name ends in .svg, else PNG.
    std::optional<QString> save_chart(const QString& path, forms::PictureFormat format);

    QTableView* table_view() const { return table_; }
    QChartView* chart_view() const { return chart_view_; }
    QChart* chart() const { return chart_; }
    // The words at the section's head: what the converter does here.
    WrappedText* introduction_label() const { return introduction_; }
    // Under a delta-sigma plot of more cycles than it shows at once: the first
    // cycle of its window. Hidden for a shorter stream and for the other plots.
    QScrollBar* cycle_scroll() const { return cycle_scroll_; }
    WrappedText* result_label() const { return result_; }
    // Under the result: what differs from the main window, hidden when empty.
    WrappedText* note_label() const { return note_; }
    // Beside the buttons: the file written by the last save or copy, or why it was not.
    QLabel* message_label() const { return message_; }
    QPushButton* copy_button() const { return copy_button_; }
    QPushButton* save_table_button() const { return save_table_button_; }
    QPushButton* save_chart_button() const { return save_chart_button_; }

signals:
    // A file written, or why it was not; also shown in message_label().
    void message(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The parts of the section, in the order it is made.
    void set_up_table(const QString& title);
    void set_up_chart(const QString& title);
    void set_up_saving(const QString& title);
    void lay_out();
    void connect_controls();

    void say(const QString& text, bool failed);
    void fit_columns();
    void choose_direction();
    void copy_table();
    void ask_and_save_table();
    void ask_and_save_chart();
    void report_save(const QString& path, const std::optional<QString>& failure);
    void follow_cycles(const engine::ConversionTrace& trace, const Reveal& reveal);
    void move_cycles(int first_cycle);

    TableKind table_kind_;
    ChartKind chart_kind_;
    QString file_stem_;
    ExplanationTableModel* model_;
    QTableView* table_;
    WrappedText* introduction_;
    WrappedText* result_;
    WrappedText* note_;
    QVBoxLayout* results_;
    QChart* chart_;
    QChartView* chart_view_;
    QScrollBar* cycle_scroll_;
    QPushButton* copy_button_;
    QPushButton* save_table_button_;
    QPushButton* save_chart_button_;
    QLabel* message_;
    QBoxLayout* table_and_chart_;
    int columns_width_ = 0;  // every column of the table, its frame and scroll bar

    // What the section shows, so that a step of a lesson that changes nothing here
    // costs nothing here.
    struct Shown {
        std::uint32_t input_bits = 0;
        engine::ConverterSettings settings;
        int rows = 0;
        int highlighted_row = -1;
        bool complete = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::optional<Shown> shown_;
    // The delta-sigma plot's stream, for its window to move along.
    std::optional<engine::ConversionTrace> trace_;
    Reveal reveal_;
};

}  // namespace explain::qt
