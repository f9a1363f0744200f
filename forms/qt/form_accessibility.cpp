// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <vector>

#include "printed_form.h"

namespace forms {

namespace {

// One printed item as a reader walks the text: where it starts in the text and
// where it stands on the surface.
struct TextPiece {
    // Counted in UTF-16 units from the start of the whole text, not of the line.
    int offset;
    QString text;  // the item's text, or the line feed that ends a line
    QString lead;  // drawn from the same point before the text: the line's last item, for a line feed
    QPointF twips;
    Rgb colour;

    // One past the last character: a piece of 5 characters at 10 ends at 15, where the next one
    // starts.
    int end() const { return offset + static_cast<int>(text.size()); }
};

// Lays the lines end to end. Runs "AB" and "C" on one line and "D" on the next give pieces at 0,
// 2, 3 (line feed), 4 and 5 (line feed). These offsets must agree with the text of printed_text,
// which text() and characterCount() answer from.
std::vector<TextPiece> pieces_of(const PrintedForm& form) {
    std::vector<TextPiece> pieces;
    int offset = 0;
    for (const PrintedLine& line : group_into_lines(form.printed_runs())) {
        for (const PrintedRun& run : line.runs) {
            pieces.push_back(
                {offset, QString::fromStdString(run.text), {}, QPointF(run.x, run.y), run.colour});
            offset = pieces.back().end();
        }
        // The line feed borrows the place and text of the line's last run, so cell_of puts it just
        // after that run; a line therefore needs at least one run. The new piece is copied from
        // this reference before the vector grows, which may leave the reference dangling.
        const TextPiece& last = pieces.back();
        pieces.push_back({offset, QStringLiteral("\n"), last.text, last.twips, Rgb{}});
        ++offset;
    }
    return pieces;
}

// The surface as a read-only text: its printed lines, top line first.
class SurfaceAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SurfaceAccessible(PrintedForm* form)
        : QAccessibleWidget(form, form->isWindow() ? QAccessible::Window : QAccessible::Client),
          form_(form) {}

    // The cast to the text base must come before the pointer turns into void*: with two base
    // classes, that part of the object has an address of its own.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The end is exclusive, and the text is composed afresh at each call, so it follows what is
    // printed now.
    QString text(int start, int end) const override { return printed_text(*form_).mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(printed_text(*form_).size()); }

    // An offset outside the text gives an empty rectangle.
    QRect characterRect(int offset) const override {
        const std::vector<TextPiece> pieces = pieces_of(*form_);
        const TextPiece* piece = piece_at(pieces, offset);
        const QFontMetricsF metrics(form_->font(), form_);
        return piece == nullptr ? QRect() : cell_of(*piece, offset - piece->offset, metrics);
    }

    // Tries the cells one by one in reading order, in screen coordinates as cell_of gives them.
    // Where cells overlap, the first one wins; a point on no character gives -1.
    int offsetAtPoint(const QPoint& point) const override {
        const QFontMetricsF metrics(form_->font(), form_);
        for (const TextPiece& piece : pieces_of(*form_)) {
            for (int index = 0; index < piece.text.size(); ++index) {
                if (cell_of(piece, index, metrics).contains(point)) return piece.offset + index;
            }
        }
        return -1;
    }

    // A run has one colour, so the range reported is the whole piece around the offset, and a
    // reader can go on from its end. Outside the text the range is empty and stands at the offset.
    QString attributes(int offset, int* start, int* end) const override {
        const std::vector<TextPiece> pieces = pieces_of(*form_);
        const TextPiece* piece = piece_at(pieces, offset);
        if (piece == nullptr) {
            *start = *end = offset;
            return {};
        }
        *start = piece->offset;
        *end = piece->end();
        return QStringLiteral("color:rgb(%1,%2,%3);")
            .arg(piece->colour.red)
            .arg(piece->colour.green)
            .arg(piece->colour.blue);
    }

    // Printed text cannot be selected, and no caret moves over it.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The whole surface is always in view.
    void scrollToSubstring(int, int) override {}

private:
    // Ranges are half-open, so an offset on a border belongs to the later piece and an empty piece
    // matches nothing. The result points into the caller's vector and lasts only as long as it
    // does.
    static const TextPiece* piece_at(const std::vector<TextPiece>& pieces, int offset) {
        for (const TextPiece& piece : pieces) {
            if (offset >= piece.offset && offset < piece.end()) return &piece;
        }
        return nullptr;
    }

    // Where the character at the index of the piece stands on the screen.
    QRect cell_of(const TextPiece& piece, int index, const QFontMetricsF& metrics) const {
        // Only the twips are scaled here; the advances are already pixels of the form's current
        // font. For a line feed the text before index 0 is empty, so the lead alone moves the
        // corner.
        const QPointF corner(piece.twips.x() * form_->pixels_per_twip() +
                                 metrics.horizontalAdvance(piece.lead + piece.text.left(index)),
                             piece.twips.y() * form_->pixels_per_twip());
        const QSizeF size(metrics.horizontalAdvance(piece.text.mid(index, 1)), metrics.height());
        return {form_->mapToGlobal(corner.toPoint()), size.toSize()};
    }

    QPointer<PrintedForm> form_;
};

// Qt asks a factory about objects of many kinds; nullptr leaves the others to the remaining
// factories.
QAccessibleInterface* surface_interface(const QString&, QObject* object) {
    auto* form = dynamic_cast<PrintedForm*>(object);
    return form == nullptr ? nullptr : new SurfaceAccessible(form);
}

// Spans that merely touch do not overlap: 0 to 10 and 10 to 20 give false.
bool overlaps(int start_a, int length_a, int start_b, int length_b) {
    return start_a < start_b + length_b && start_b < start_a + length_a;
}

// A label whose right edge reaches a text box's left edge, beside it, is its caption.
bool names_text_box(const ControlSettings& label, const ControlSettings& box) {
    // With a box from 600 to 1000, a label from 100 to 600 names it; one ending at 599 falls
    // short, and one ending at 1001 runs past it.
    const int right = label.left + label.width;
    return label.left < box.left && right >= box.left && right <= box.left + box.width &&
           overlaps(label.top, label.height, box.top, box.height);
}

int index_of(const ControlSettings& control) { return control.index.value_or(-1); }

// Looks the widgets up by name and index, so the form's controls must exist already. A label has
// one buddy: if it touches several boxes, the last in the settings keeps it.
void name_text_boxes(const PrintedForm& form, const FormSettings& settings) {
    for (const ControlSettings& label : settings.controls) {
        if (label.kind != ControlKind::label) continue;
        for (const ControlSettings& box : settings.controls) {
            if (box.kind != ControlKind::text_box || !names_text_box(label, box)) continue;
            auto* caption = form.control<QLabel>(QString::fromStdString(label.name), index_of(label));
            caption->setBuddy(form.control<QLineEdit>(QString::fromStdString(box.name), index_of(box)));
        }
    }
}

}  // namespace

void install_form_accessibility(PrintedForm& form, const FormSettings& settings) {
    // A static's initializer runs once in the process, so the factory is installed once however
    // many forms call this.
    static const bool factory_installed = [] {
        QAccessible::installFactory(surface_interface);
        return true;
    }();
    (void)factory_installed;
    name_text_boxes(form, settings);
}

}  // namespace forms
