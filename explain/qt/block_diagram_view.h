// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <variant>

#include "cell_text.h"
#include "explain/block_diagram_content.h"

namespace explain::qt {

// One converter's block diagram at one step or cycle, painted as vectors. Its
// accessible description is the text alternative: the current values, exact, one
// sentence a block. The screen shortens long values as the tables do; a picture
// saved with every digit (CellDigits::all) holds them whole, as SVG text too.
class BlockDiagramView : public QWidget {
public:
    using Diagram = std::variant<explain::SarDiagram, explain::DeltaSigmaDiagram>;

    explicit BlockDiagramView(QWidget* parent = nullptr);

    void show_diagram(Diagram diagram);
    const Diagram& diagram() const { return diagram_; }
    void set_digits(CellDigits digits);
    CellDigits digits() const { return digits_; }
    // The text alternative, as a screen reader reads it.
    QString text_alternative() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Paints the diagram into the painter's whole window of the given size.
    void paint_on(QPainter& painter, QSizeF size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The widget's size with the grid as tall as this many lines of its font.
    QSize size_of(int lines) const;

    Diagram diagram_;
    CellDigits digits_ = CellDigits::shortened;
};

}  // namespace explain::qt
