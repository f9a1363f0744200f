// SPDX-License-Identifier: GPL-3.0-or-later
// The block diagrams' layout: whatever the input, no text runs over a block it
// does not stand in, over another text, or off the picture.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <vector>

#include "engine/conversion_trace.h"
#include "explain/block_diagram_content.h"
#include "explain/qt/block_diagram_painting.h"
#include "language/qt/spoken_language.h"

namespace {

// One text as painted, with its box in the same coordinates as the recorded shapes, so the two can
// be compared directly.
struct DrawnText {
    QString text;
    QRectF box;
};

// Takes down every text and every filled shape the diagram paints; the wires and
// their arrowheads are left out, as texts stand on wires by design.
class RecordingEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating missing ones, so shapes and texts
    // arrive here as themselves.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Qt reports only what changed, and the brush may be read only when its flag is set; filled_
    // therefore holds the last known answer for the shapes that follow.
    void updateState(const QPaintEngineState& state) override {
        if ((state.state() & QPaintEngine::DirtyBrush) != 0) filled_ = state.brush().style() != Qt::NoBrush;
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Paths and polygons are kept as bounding boxes, so a text in the empty corner of a slanted
    // shape already counts as touching it.
    void drawPath(const QPainterPath& path) override { shape(path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        shape(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) shape(rects[i]);
    }
    void drawEllipse(const QRectF& rect) override { shape(rect); }
    // The point given is on the baseline and y grows downwards, so the top is y minus the ascent.
    // With baseline 100, ascent 12 and descent 4 the box runs from 88 to 104.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        texts.push_back({item.text(),
                         QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent())});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<QRectF> shapes;
    std::vector<DrawnText> texts;

private:
    // Both sides must exceed 20, so a straight horizontal or vertical line, whose box has no
    // height or no width, is dropped even while a brush is set.
    void shape(const QRectF& rect) {
        // Larger than an arrowhead: the blocks, the comparator and the register's cells.
        if (filled_ && rect.width() > 20 && rect.height() > 20) shapes.push_back(rect);
    }
    bool filled_ = false;
};

// A paint device without pixels: QPainter gets its engine from it, and the recordings stay
// readable after painting ends.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    RecordingEngine& engine() { return engine_; }

protected:
    // The resolution matters because fonts sized in points get their pixel size from it; 96
    // everywhere keeps text widths repeatable. Qt divides the scaled ratio by
    // devicePixelRatioFScale(), so returning that scale means a ratio of 1.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth: return size_.width();
            case PdmHeight: return size_.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 1;
        }
    }

private:
    QSize size_;
    mutable RecordingEngine engine_;
};

// Two rectangles that share more than a hairline.
bool overlap(const QRectF& a, const QRectF& b) {
    // Each box loses 1 on every side, so two may share up to 2 units: 0 to 100 and 98 to 200 pass,
    // 0 to 100 and 97 to 200 overlap.
    return a.adjusted(1, 1, -1, -1).intersects(b.adjusted(1, 1, -1, -1));
}

// Paints one diagram into a recorder and checks every text against the picture, the shapes and the
// other texts. It serves both kinds of diagram, and the caller's description names the case in a
// failure.
template <typename Diagram>
void expect_laid_out(const Diagram& diagram, explain::qt::CellDigits digits, const std::string& what) {
    const QSizeF size = explain::qt::block_diagram_size(digits);
    RecordingDevice device(size.toSize());
    {
        // The inner scope destroys the painter, and so ends the painting, before the recordings
        // are read.
        QPainter painter(&device);
        explain::qt::paint_block_diagram(painter, diagram, digits);
    }
    const RecordingEngine& drawn = device.engine();
    // Without a minimum, a diagram that painted nothing would pass, since the loops below would
    // have nothing to check.
    ASSERT_GT(drawn.texts.size(), 10u) << what;
    const QRectF picture(QPointF(0, 0), size);
    for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
        const DrawnText& t = drawn.texts[i];
        const std::string named = what + ", \"" + t.text.toStdString() + "\"";
        EXPECT_TRUE(picture.contains(t.box)) << named << " leaves the picture";
        for (const QRectF& shape : drawn.shapes) {
            if (overlap(t.box, shape)) {
                // Touching a block is allowed only for a text that stands wholly inside it, with 1
                // unit to spare; a label that sticks out fails.
                EXPECT_TRUE(shape.adjusted(-1, -1, 1, 1).contains(t.box)) << named << " runs over a block";
            }
        }
        // Starting at i + 1 compares each pair once and never a text with itself.
        for (std::size_t j = i + 1; j < drawn.texts.size(); ++j) {
            EXPECT_FALSE(overlap(t.box, drawn.texts[j].box))
                << named << " runs over \"" << drawn.texts[j].text.toStdString() << "\"";
        }
    }
}

TEST(BlockDiagramLayout, NoTextRunsOverABlockAnotherTextOrTheEdge) {
    language::speak("ja");  // the windows' font, whose widths the layout is made for
    const struct {
        // The extremes stretch the texts: -1e-45 becomes the smallest float, whose exact decimal
        // has 149 places, 3.4e38 has 39 digits before the point, and 16 bits give the longest
        // code.
        float input;
        engine::ConverterSettings settings;
    } cases[] = {
        {0.3F, {}}, {0.7F, {}}, {-1e-45F, {}}, {3.4e38F, {}}, {0.3F, {16, 4096}}, {1e-30F, {12, 40}},
    };
    for (const auto& c : cases) {
        const engine::ConversionTrace trace = engine::trace_conversion(c.input, c.settings);
        const int bits = c.settings.bits;
        const int cycles = c.settings.cycles;
        for (const auto digits : {explain::qt::CellDigits::shortened, explain::qt::CellDigits::all}) {
            // A hidden decision replaces values by question marks, so its layout is checked as
            // well.
            for (const auto hiding : {explain::DiagramHiding::none, explain::DiagramHiding::decision}) {
                // Nine significant digits are enough to tell any two floats apart, so a failure
                // names its input unambiguously.
                const std::string settings =
                    QString::number(c.input, 'g', 9).toStdString() +
                    (digits == explain::qt::CellDigits::all ? ", every digit" : ", shortened");
                // Steps are counted from 0 here and from 1 in the message: 8 bits give 0, 4 and 7,
                // reported as steps 1, 5 and 8.
                for (int step : {0, bits / 2, bits - 1}) {
                    expect_laid_out(explain::sar_diagram(trace, step, hiding), digits,
                                    settings + ", step " + std::to_string(step + 1));
                }
                // The first two cycles and the last; with 4096 cycles the last one also has the
                // longest cycle number to fit.
                for (int cycle : {0, 1, cycles - 1}) {
                    expect_laid_out(explain::delta_sigma_diagram(trace, cycle, hiding), digits,
                                    settings + ", cycle " + std::to_string(cycle + 1));
                }
            }
        }
    }
}

}  // namespace
