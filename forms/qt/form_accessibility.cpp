#include "form_accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <vector>

#include "form_widget.h"
#include "twips.h"

namespace forms {

namespace {

// One printed item as a reader walks the text: where it starts in the text and
// where it stands on the surface.
struct TextPiece {
    int offset;
    QString text;  // the item's text, or the line feed that ends a line
    QPointF twips;
    Rgb colour;
};

std::vector<TextPiece> pieces_of(const FormWidget& form) {
    std::vector<TextPiece> pieces;
    int offset = 0;
    for (const PrintedLine& line : group_into_lines(form.printed_runs())) {
        float end_x = 0.0f;
        for (const PrintedRun& run : line.runs) {
            QString text = QString::fromStdString(run.text);
            const qsizetype length = text.size();
            pieces.push_back({offset, std::move(text), QPointF(run.x, run.y), run.colour});
            offset += static_cast<int>(length);
            end_x = run.x;
        }
        pieces.push_back({offset, QStringLiteral("\n"), QPointF(end_x, line.y), Rgb{}});
        ++offset;
    }
    return pieces;
}

// The surface as a read-only text: its printed lines, top line first.
class SurfaceAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SurfaceAccessible(FormWidget* form)
        : QAccessibleWidget(form, form->isWindow() ? QAccessible::Window : QAccessible::Client),
          form_(form) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start, int end) const override { return whole_text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(whole_text().size()); }

    QRect characterRect(int offset) const override {
        const std::vector<TextPiece> pieces = pieces_of(*form_);
        const TextPiece* piece = piece_at(pieces, offset);
        if (piece == nullptr) return {};
        const QFontMetricsF metrics(form_->font(), form_);
        const QString before = piece->text.left(offset - piece->offset);
        const QString character = piece->text.mid(offset - piece->offset, 1);
        const QPointF corner(twips_to_pixels(piece->twips.x(), *form_) + metrics.horizontalAdvance(before),
                             twips_to_pixels(piece->twips.y(), *form_));
        const QRectF cell(corner, QSizeF(metrics.horizontalAdvance(character), metrics.height()));
        return QRect(form_->mapToGlobal(cell.topLeft().toPoint()), cell.size().toSize());
    }

    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0, count = characterCount(); offset < count; ++offset) {
            if (characterRect(offset).contains(point)) return offset;
        }
        return -1;
    }

    QString attributes(int offset, int* start, int* end) const override {
        const std::vector<TextPiece> pieces = pieces_of(*form_);
        const TextPiece* piece = piece_at(pieces, offset);
        if (piece == nullptr) {
            *start = *end = offset;
            return {};
        }
        *start = piece->offset;
        *end = piece->offset + static_cast<int>(piece->text.size());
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
    QString whole_text() const { return QString::fromStdString(plain_text(group_into_lines(form_->printed_runs()))); }

    static const TextPiece* piece_at(const std::vector<TextPiece>& pieces, int offset) {
        for (const TextPiece& piece : pieces) {
            if (offset >= piece.offset && offset < piece.offset + piece.text.size()) return &piece;
        }
        return nullptr;
    }

    QPointer<FormWidget> form_;
};

QAccessibleInterface* surface_interface(const QString&, QObject* object) {
    auto* form = dynamic_cast<FormWidget*>(object);
    return form == nullptr ? nullptr : new SurfaceAccessible(form);
}

bool overlaps(int start_a, int length_a, int start_b, int length_b) {
    return start_a < start_b + length_b && start_b < start_a + length_a;
}

// A label whose right edge reaches a text box's left edge, beside it, is its caption.
bool names_text_box(const ControlSettings& label, const ControlSettings& box) {
    const int right = label.left + label.width;
    return label.left < box.left && right >= box.left && right <= box.left + box.width &&
           overlaps(label.top, label.height, box.top, box.height);
}

int index_of(const ControlSettings& control) { return control.index.value_or(-1); }

void name_text_boxes(const FormWidget& form, const FormSettings& settings) {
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

void install_form_accessibility(FormWidget& form, const FormSettings& settings) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(surface_interface);
        return true;
    }();
    (void)factory_installed;
    name_text_boxes(form, settings);
}

}  // namespace forms
