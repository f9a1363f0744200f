// SPDX-License-Identifier: GPL-3.0-or-later
// The window 信号 offscreen: its series and tables against the command line's rows
// for the same settings, its words for an overload and an idle tone, and what a
// screen reader finds.
#include "signal/signal_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAreaSeries>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineSeries>
#include <QSettings>
#include <QSpinBox>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "forms/qt/user_settings.h"
#include "signal/plot_tables.h"
#include "signal/remembered_zoom.h"
#include "spectrum/noise_shaping.h"
#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

using signal_ui::find_series;
using signal_ui::PlotKind;
using signal_ui::SignalChoice;
using signal_ui::SignalWindow;

// Splits on every comma, so it serves only tables whose cells hold none: there is no handling of
// quotes. The header comes back as row 0, which puts the n-th data row at index n. An empty line
// gives a row without cells.
std::vector<std::vector<std::string>> rows_of(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
        // getline gives no last cell when a line ends in a comma, so the empty cell is added here:
        // "1,2," becomes "1", "2" and "", keeping the row as long as its header.
        if (!line.empty() && line.back() == ',') fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

// The window's rows cut to the command line's columns.
std::vector<std::vector<std::string>> first_columns(std::vector<std::vector<std::string>> rows,
                                                    std::size_t n) {
    // The rows are the function's own copy, so the caller's table keeps its extra columns. A row
    // shorter than n is filled up with empty cells rather than refused.
    for (auto& row : rows) row.resize(n);
    return rows;
}

// Settings off every default, and the command line that says the same.
SignalChoice moved_choice(int order) {
    SignalChoice choice;
    choice.signal.shape = engine::SignalShape::sine;
    choice.signal.amplitude = 0.25;
    // The sine runs from 0.20 to 0.70, below the 0.9 above which the second order overloads, so
    // the same settings serve both orders.
    choice.signal.offset = 0.45;
    choice.signal.cycles = 2048;
    // Five whole periods fit the 2048 cycles. The arguments below give the same number as the
    // fraction 5/2048.
    choice.signal.frequency = 5.0 / 2048.0;
    choice.signal.order = order;
    choice.signal.filter_length = 32;
    choice.signal.sinc2_length = 50;
    // The ratio is the one setting that arguments_of leaves out; cli_sqnr adds it as --osr 16, and
    // the two must agree.
    choice.osr = 16;
    return choice;
}

// Repeats moved_choice as text, so a value changed in one must be changed in the other. The format
// has to stay the last word, because cli_sqnr replaces that word to ask for JSON.
std::vector<std::string> arguments_of(const char* mode, int order) {
    return {mode,
            "sine",
            "--amplitude",
            "0.25",
            "--offset",
            "0.45",
            "--cycles",
            "2048",
            "--frequency",
            "5/2048",
            "--order",
            std::to_string(order),
            "--filter-length",
            "32",
            "--sinc2-length",
            "50",
            "--format",
            "csv"};
}

// Gives the points as the chart holds them. A series that is absent fails the test, while one that
// is present but empty passes quietly, which is how the tests below tell "nothing drawn" from "no
// such series". Callers that index the list check its size first.
QList<QPointF> points_of(const SignalWindow& window, PlotKind kind, const char* name) {
    const QChart& chart = *window.plot_view(kind)->chart();
    if (const auto* drawn = signal_ui::find_drawn(chart, QString::fromUtf8(name))) return drawn->points();
    ADD_FAILURE() << "no series " << name;
    return {};
}

// The level of a line of steps over x: the level of the flat part that spans it.
double step_at(const QList<QPointF>& steps, double x) {
    // Two neighbouring points of equal level form a flat part, and the upright parts between them
    // are passed over. Both ends count as inside, so at an x where two flat parts meet the earlier
    // one answers; the callers ask at half cycles to stay off whole numbers.
    for (qsizetype k = 0; k + 1 < steps.size(); ++k) {
        if (steps[k].y() == steps[k + 1].y() && steps[k].x() <= x && x <= steps[k + 1].x())
            return steps[k].y();
    }
    ADD_FAILURE() << "no step spans " << x;
    // NaN equals nothing, so the caller's own comparison fails too instead of matching a level by
    // chance.
    return std::nan("");
}

TEST(SignalWindow, ItsTablesAndSeriesAreTheCommandLinesRows) {
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        const SignalWindow window(moved_choice(order));
        const kelvasto_test::Outcome table =
            kelvasto_test::run_program(arguments_of("--signal-table", order));
        ASSERT_EQ(table.status, 0) << table.err;
        const auto cli_rows = rows_of(table.out);
        const auto window_rows = rows_of(window.plot_table(PlotKind::waveforms));
        ASSERT_EQ(window_rows.front().back(), "sar");
        EXPECT_EQ(first_columns(window_rows, cli_rows.front().size()), cli_rows);

        const kelvasto_test::Outcome spectrum = kelvasto_test::run_program(arguments_of("--spectrum", order));
        ASSERT_EQ(spectrum.status, 0) << spectrum.err;
        const auto cli_bins = rows_of(spectrum.out);
        const auto window_bins = rows_of(window.plot_table(PlotKind::spectrum));
        EXPECT_EQ(first_columns(window_bins, 3), cli_bins);
        // The ideal curve 20 L log10(2 sin(pi k / N)) moved onto the command line's levels:
        // by their mean less the curve over bins 3 to N/8 but the tone's (5) and its neighbours.
        const auto curve = [order](std::size_t k) {
            return 20.0 * order *
                   std::log10(2.0 * std::sin(std::numbers::pi * static_cast<double>(k) / 2048.0));
        };
        double offset = 0.0;
        int fitted = 0;
        for (std::size_t k = 3; k <= 2048 / 8; ++k) {
            if (k < 4 || k > 6) {
                offset += std::stod(cli_bins[k + 1][2]) - curve(k);
                ++fitted;
            }
        }
        offset /= fitted;
        ASSERT_EQ(window_bins.front().back(), "noise_transfer_db");
        EXPECT_EQ(window_bins[1].back(), "") << "bin 0 has no logarithm";
        for (std::size_t k = 1; k <= 1024; ++k)
            ASSERT_NEAR(std::stod(window_bins[k + 1].back()), curve(k) + offset, 1e-9) << k;

        // The plotted points are those rows: the input and the bits of cycles 301 to 364.
        SignalWindow moved(moved_choice(order));
        moved.set_cycle_window(300, 64);
        const QList<QPointF> input = points_of(moved, PlotKind::waveforms, signal_ui::kInputSeries);
        const QList<QPointF> bits = points_of(moved, PlotKind::modulator, signal_ui::kBitSeries);
        const QList<QPointF> sar = points_of(moved, PlotKind::waveforms, signal_ui::kSarSeries);
        ASSERT_EQ(input.size(), 64);
        for (int i = 0; i < 64; ++i) {
            const auto& row = cli_rows[std::size_t{301} + static_cast<std::size_t>(i)];
            EXPECT_EQ(input[i].x(), 301 + i);
            EXPECT_EQ(signal_ui::float_text(static_cast<float>(input[i].y())), row[1]);
            EXPECT_EQ(step_at(bits, 300.5 + i), std::stod(row[order == 2 ? 4 : 3])) << i;
            EXPECT_EQ(step_at(sar, 300.5 + i), std::stod(window_rows[std::size_t{301} + i].back())) << i;
        }
        // A run of equal levels is drawn as one flat part.
        for (const QList<QPointF>* steps : {&bits, &sar}) {
            for (qsizetype k = 0; k + 2 < steps->size(); ++k)
                EXPECT_FALSE((*steps)[k].y() == (*steps)[k + 1].y() &&
                             (*steps)[k + 1].y() == (*steps)[k + 2].y())
                    << k;
        }
    }
}

// Asks the program for the spectrum as JSON and reads the ratio from the text without a parser. A
// missing object or a value that is no number throws and so fails the test.
double cli_sqnr(int order) {
    std::vector<std::string> words = arguments_of("--spectrum", order);
    words.back() = "json";
    words.insert(words.end(), {"--osr", "16"});
    const kelvasto_test::Outcome spectrum = kelvasto_test::run_program(words);
    EXPECT_EQ(spectrum.status, 0) << spectrum.err;
    // Takes the last object that begins with "osr" and cuts away everything before it, so that the
    // search below cannot find another object's value.
    const std::string last = spectrum.out.substr(spectrum.out.rfind("{\"osr\""));
    // The key with its quotes and colon is 10 characters long, so the number starts 10 after the
    // place found; stod skips a leading space and stops at the comma or brace behind the number.
    return std::stod(last.substr(last.find("\"sqnr_db\":") + 10));
}

// Moves the order through the spin box, as a user would, and reads the results straight afterwards
// without running events: the analysis and the sentence must be up to date when setValue returns.
TEST(SignalWindow, TheSqnrIsTheCommandLinesAndEverySettingActsAtOnce) {
    SignalWindow window(moved_choice(1));
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        // The window starts at order 1, so the first pass changes nothing and checks what the
        // constructor worked out; the second pass checks a change.
        window.order_box()->setValue(order);
        const double sqnr = cli_sqnr(order);
        EXPECT_EQ(window.analysis().choice.signal.order, order);
        ASSERT_TRUE(window.analysis().sqnr_db.has_value());
        // Exact equality is meant: the JSON has to write enough digits for the same double to be
        // read back.
        EXPECT_EQ(*window.analysis().sqnr_db, sqnr);
        const QString said = window.result_label()->text();
        EXPECT_TRUE(said.startsWith(QStringLiteral("%1 次").arg(order))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("SQNR %1 dB").arg(QString::number(sqnr, 'f', 1))))
            << said.toStdString();
        // Both orders' measured points whatever the order shown.
        EXPECT_EQ(window.analysis().measured[0].size(), window.analysis().measured[1].size());
        // Two empty lists would also be equal in length, so one of them must be shown to hold
        // points.
        EXPECT_FALSE(window.analysis().measured[0].empty());
    }
}

// The in-band SQNR stands beside the shaded band, inside the plot, at every ratio;
// where no SQNR is measured there is none.
TEST(SignalWindow, TheSqnrIsWrittenBesideTheSignalBand) {
    SignalChoice choice = moved_choice(1);
    choice.signal.cycles = 65536;
    choice.signal.frequency = 31.0 / 65536;
    SignalWindow window(choice);
    window.resize(1366, 768);
    window.show();
    QChart& chart = *window.plot_view(PlotKind::spectrum)->chart();
    for (const auto& [osr, zoom] : {std::pair{4, 100}, {64, 100}, {1024, 100}, {4, 300}, {1024, 300}}) {
        SCOPED_TRACE(std::to_string(osr) + " at " + std::to_string(zoom) + " %");
        window.set_zoom(zoom);
        choice.osr = osr;
        window.set_choice(choice);
        QCoreApplication::sendPostedEvents();
        const QGraphicsSimpleTextItem* note = signal_ui::band_note(chart);
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(window.analysis().sqnr_db.has_value());
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(
            QStringLiteral("SQNR %1 dB").arg(QString::number(*window.analysis().sqnr_db, 'f', 1))))
            << note->text().toStdString();
        EXPECT_TRUE(note->text().contains(QString::number(osr))) << note->text().toStdString();
        const QRectF drawn = note->sceneBoundingRect();
        EXPECT_TRUE(chart.plotArea().contains(drawn)) << drawn.x() << " " << drawn.right();
        auto* band = static_cast<QAreaSeries*>(find_series(chart, signal_ui::kBandSeries));
        // The band the SQNR is measured over: from the first bin to 1/(2 OSR) of the clock.
        ASSERT_EQ(band->upperSeries()->count(), 2);
        EXPECT_EQ(band->upperSeries()->at(0).x(), 1.0 / 65536);
        EXPECT_EQ(band->upperSeries()->at(1).x(), 1.0 / (2.0 * osr));
        EXPECT_EQ(band->lowerSeries()->at(1).x(), 1.0 / (2.0 * osr));
        const double edge = chart.mapToPosition(band->upperSeries()->at(1), band).x();
        EXPECT_TRUE(drawn.left() >= edge || drawn.right() <= edge) << "over the band's edge at " << edge;
    }
    choice.signal.shape = engine::SignalShape::constant;
    window.set_choice(choice);
    EXPECT_FALSE(signal_ui::band_note(chart)->isVisible());
}

// The ideal noise transfer runs over the whole spectrum, from its first bin to half the
// clock, on the measured floor, rising 20 dB a decade for the first order and 40 for the
// second where the band is.
TEST(SignalWindow, TheIdealCurveRisesAtItsOrdersSlopeAcrossTheSpectrum) {
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        SignalChoice choice = moved_choice(order);
        choice.signal.cycles = 65536;
        choice.signal.frequency = 31.0 / 65536;
        const SignalWindow window(choice);
        const QList<QPointF> ideal = points_of(window, PlotKind::spectrum, signal_ui::kIdealSeries);
        ASSERT_GE(ideal.size(), 32);
        EXPECT_NEAR(ideal.front().x(), 1.0 / 65536, 1e-12);
        EXPECT_NEAR(ideal.back().x(), 0.5, 1e-12);
        // One shift in dB serves the whole curve: it moves the theoretical shape up or down to the
        // measured floor and leaves its slope alone.
        const double offset = window.analysis().noise_transfer_offset_db;
        for (const QPointF& p : ideal)
            EXPECT_NEAR(p.y(), spectrum::noise_transfer_db(order, p.x()) + offset, 1e-9) << p.x();
        // Distance is taken as a ratio, not a difference, so being a tenth off counts the same
        // near 1e-4 as near 1e-3.
        const auto nearest = [&](double f) {
            return *std::min_element(ideal.begin(), ideal.end(), [f](const QPointF& a, const QPointF& b) {
                return std::abs(std::log10(a.x() / f)) < std::abs(std::log10(b.x() / f));
            });
        };
        const QPointF low = nearest(1e-4), high = nearest(1e-3);
        // Divides by the distance between the two points actually found, which need not be exactly
        // one decade.
        EXPECT_NEAR((high.y() - low.y()) / std::log10(high.x() / low.x()), 20.0 * order, 0.5);
    }
}

// The modulator's value axis stands on whole round ticks and holds every value shown,
// and a small change of the input leaves it where it was.
TEST(SignalWindow, TheModulatorsAxisStandsOnRoundTicksThroughASmallChange) {
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        SignalChoice choice = moved_choice(order);
        SignalWindow window(choice);
        // The axis belongs to the chart and is read again through this pointer after set_choice,
        // so the window must adjust its axis in place and not put a new one there.
        const auto* axis = static_cast<const QValueAxis*>(
            window.plot_view(PlotKind::modulator)->chart()->axes(Qt::Vertical).front());
        const double low = axis->min(), high = axis->max(), step = axis->tickInterval();
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        // The remainder is compared with exactly zero, which a step such as 0.1 would not pass: in
        // doubles, 0.3 leaves a remainder of nearly 0.1.
        EXPECT_EQ(std::fmod(low, step), 0.0);
        EXPECT_EQ(std::fmod(high, step), 0.0);
        EXPECT_LE((high - low) / step, 6.0);
        // Both integrators are looked up for the first order as well, so the second one's series
        // must exist there even if it has no points.
        for (const char* name : {signal_ui::kIntegrator1Series, signal_ui::kIntegrator2Series}) {
            for (const QPointF& p : points_of(window, PlotKind::modulator, name)) {
                EXPECT_GT(p.y(), low);
                EXPECT_LT(p.y(), high);
            }
        }
        // The input now runs from 0.20 to 0.72 instead of 0.20 to 0.70.
        choice.signal.amplitude += 0.01;
        choice.signal.offset += 0.01;
        window.set_choice(choice);
        EXPECT_EQ(axis->min(), low);
        EXPECT_EQ(axis->max(), high);
    }
}

// The spectrum's level axis ends on a whole 20 dB below the lowest level drawn. A window
// that came to its input by changes keeps the lower end of an earlier input while that
// holds the levels with at most a step to spare: a fresh window's end or one step below.
TEST(SignalWindow, TheSpectrumsLevelAxisHoldsTheLevelsAndStaysThroughSmallChanges) {
    const auto floor_of = [](const SignalWindow& window) {
        return static_cast<const QValueAxis*>(
                   window.plot_view(PlotKind::spectrum)->chart()->axes(Qt::Vertical).front())
            ->min();
    };
    const auto lowest_level = [](const SignalWindow& window) {
        // Starting from 0 dB means that a spectrum without points, or one wholly above 0 dB, gives
        // 0.
        double lowest = 0.0;
        for (const QPointF& p : points_of(window, PlotKind::spectrum, signal_ui::kLevelSeries))
            lowest = std::min(lowest, p.y());
        return lowest;
    };
    SignalChoice choice = moved_choice(1);
    SignalWindow changed(choice);
    // Small moves come first, then a fall to 0.01 and a jump back to 0.3, so the kept end is tried
    // when the levels drift and when they leap. The highest input is 0.75, still short of an
    // overload.
    for (double amplitude : {0.25, 0.24, 0.26, 0.3, 0.2, 0.1, 0.01, 0.3}) {
        for (int order : {1, 2, 1}) {
            choice.signal.amplitude = amplitude;
            choice.signal.order = order;
            changed.set_choice(choice);
            // A window built anew has no earlier axis to keep, so its lower end shows what the
            // levels alone ask for.
            const SignalWindow fresh(choice);
            SCOPED_TRACE(testing::Message() << "amplitude " << amplitude << " order " << order);
            const double lowest = lowest_level(fresh), own = floor_of(fresh), kept = floor_of(changed);
            EXPECT_EQ(std::fmod(own, 20.0), 0.0);
            EXPECT_LE(own, lowest);
            // Together with the line above this allows one multiple of 20 only: a lowest level of
            // -113 dB gives -120, and one of exactly -120 gives -120 too.
            EXPECT_GT(own, lowest - 20.0);
            EXPECT_LE(kept, own);
            // Where a fresh window ends at -120, the changed one may end at -140 at the lowest and
            // must not end above -120.
            EXPECT_GE(kept, own - 20.0);
        }
    }
    // At 0.24 the second order's lowest run is below -120 dB, at 0.25 above it.
    choice.signal.order = 2;
    choice.signal.amplitude = 0.24;
    // A new window, so that the inputs tried above have no part in where its axis starts.
    SignalWindow window(choice);
    const double before = floor_of(window);
    choice.signal.amplitude = 0.25;
    window.set_choice(choice);
    EXPECT_EQ(floor_of(window), before);
    // The same input on a fresh window ends one step higher, which shows that the end above was
    // kept and not merely worked out again to the same value.
    EXPECT_EQ(floor_of(SignalWindow(choice)), before + 20.0);
}

// Each drawn level is a run of the command line's bins, at their mean frequency with
// their mean power (no lower than -200 dBFS). The runs follow one another from bin 1 to
// the last, so each one's last bin is read back from its mean and its first.
TEST(SignalWindow, TheSpectrumsLevelsAreTheMeanPowerOfTheirRunsOfBins) {
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        const kelvasto_test::Outcome spectrum = kelvasto_test::run_program(arguments_of("--spectrum", order));
        ASSERT_EQ(spectrum.status, 0) << spectrum.err;
        const auto bins = rows_of(spectrum.out);
        const SignalWindow window(moved_choice(order));
        std::size_t first = 1;
        int runs_of_many = 0;
        for (const QPointF& p : points_of(window, PlotKind::spectrum, signal_ui::kLevelSeries)) {
            const auto last = static_cast<std::size_t>(std::llround(2.0 * p.x() * 2048.0)) - first;
            ASSERT_GE(last, first) << p.x();
            ASSERT_LE(last, 1024U);
            double power = 0.0;
            for (std::size_t k = first; k <= last; ++k)
                power += std::pow(10.0, std::stod(bins[k + 1][2]) / 10.0);
            const double mean = power / static_cast<double>(last - first + 1);
            EXPECT_NEAR(p.y(), std::max(10.0 * std::log10(mean), -200.0), 1e-9)
                << "bins " << first << " to " << last;
            runs_of_many += last > first ? 1 : 0;
            first = last + 1;
        }
        EXPECT_EQ(first, 1025U) << "every bin up to half the clock";
        EXPECT_GT(runs_of_many, 20);
    }
}

// The frequency beside the number of periods is written whole at every zoom, even the
// widest, and a new one leaves the settings as they were laid out.
TEST(SignalWindow, TheFrequencyIsWrittenWholeAndANewOneLeavesTheSettingsLaidOut) {
    // Counts the layout requests sent to the widget it watches. Returning false lets each event go
    // on to that widget, so watching does not change what is laid out.
    struct LayoutRequests : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::LayoutRequest) ++seen;
            return false;
        }
    };
    SignalChoice choice;
    choice.signal.cycles = engine::SignalSettings::kMaxCycles;
    choice.signal.frequency = 0.5;  // 32768 periods: the widest
    SignalWindow window(choice);
    window.show();
    const QLabel* frequency = nullptr;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // The label is known only by how its text begins, so the search ends with a null pointer
        // if that wording changes.
        if (label->text().startsWith(QStringLiteral("= "))) frequency = label;
    }
    ASSERT_NE(frequency, nullptr);
    for (int zoom : {SignalWindow::kLeastZoom, 200, SignalWindow::kMostZoom}) {
        window.set_zoom(zoom);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(frequency->text(), QStringLiteral("= 32768/65536 クロック"));
        // Measured in the label's own font after the zoom, so the width needed grows along with
        // the text.
        const int needed = QFontMetrics(frequency->font()).horizontalAdvance(frequency->text());
        EXPECT_GE(frequency->contentsRect().width(), needed) << zoom;
        EXPECT_GE(frequency->contentsRect().height(), QFontMetrics(frequency->font()).height()) << zoom;
    }
    LayoutRequests requests;
    QWidget* settings = frequency->parentWidget();
    // Installed only now, so the layouts caused by showing and zooming are not counted. The
    // counter is declared after the window and goes first; Qt then drops it from the filters by
    // itself.
    settings->installEventFilter(&requests);
    // Seven periods make a much shorter text than 32768, a change of width that would ask for a
    // new layout if the label's size followed its text.
    choice.signal.frequency = 7.0 / choice.signal.cycles;
    window.set_choice(choice);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(frequency->text(), QStringLiteral("= 7/65536 クロック"));
    EXPECT_EQ(requests.seen, 0);
}

TEST(SignalWindow, AnOverloadedSecondOrderIsSaidNotDrawn) {
    SignalChoice choice = moved_choice(2);
    choice.signal.offset = 0.75;  // runs to 1.0, above 0.9
    const SignalWindow window(choice);
    EXPECT_TRUE(window.analysis().trace.overloaded);
    EXPECT_TRUE(window.result_label()->text().contains(QStringLiteral("過負荷")));
    EXPECT_TRUE(points_of(window, PlotKind::modulator, signal_ui::kBitSeries).isEmpty());
    EXPECT_FALSE(points_of(window, PlotKind::waveforms, signal_ui::kInputSeries).isEmpty());
    const auto rows = rows_of(window.plot_table(PlotKind::waveforms));
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"cycle", "input", "sar"}));
    // Its cycles counted from 1, as every table counts them, each with its input.
    ASSERT_EQ(rows.size(), 2049U);
    for (std::size_t n = 1; n < rows.size(); ++n) {
        ASSERT_EQ(rows[n][0], std::to_string(n));
        ASSERT_EQ(rows[n][1], signal_ui::float_text(window.analysis().trace.samples[n - 1])) << n;
    }
    const QString said = window.plot_view(PlotKind::modulator)->accessibleDescription();
    EXPECT_TRUE(said.contains(QStringLiteral("過負荷"))) << said.toStdString();
}

// A tone of amplitude 0 has no SQNR, however the rounding leaves its bins: the window
// says so, and the plots leave out what has no value (the lines of the textbook and the
// converter too, at amplitude 0), drawing nothing that is not a number.
TEST(SignalWindow, ASilentToneIsSaidToHaveNoSqnrAndNoneIsDrawn) {
    for (const double offset : {0.45, 0.3}) {
        SCOPED_TRACE(offset);
        SignalChoice choice = moved_choice(1);
        choice.signal.amplitude = 0.0;
        choice.signal.offset = offset;
        SignalWindow window(choice);
        window.resize(1200, 800);
        window.show();
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(window.analysis().sqnr_db.has_value());
        EXPECT_TRUE(window.analysis().measured[0].empty());
        EXPECT_TRUE(window.analysis().measured[1].empty());
        const QString said = window.result_label()->text();
        EXPECT_EQ(said,
                  QStringLiteral(
                      "1 次の ΔΣ 変調器、OSR 16: 入力が動かないのでトーンがなく、帯域内 SQNR はありません"));
        EXPECT_FALSE(signal_ui::band_note(*window.plot_view(PlotKind::spectrum)->chart())->isVisible());
        for (const char* name :
             {signal_ui::kMeasured1Series, signal_ui::kMeasured2Series, signal_ui::kTextbook1Series,
              signal_ui::kTextbook2Series, signal_ui::kSarLineSeries})
            EXPECT_TRUE(points_of(window, PlotKind::sqnr, name).isEmpty()) << name;
        const auto* axis = static_cast<const QValueAxis*>(
            window.plot_view(PlotKind::sqnr)->chart()->axes(Qt::Vertical).front());
        EXPECT_TRUE(std::isfinite(axis->min()) && std::isfinite(axis->max()));
        for (const QPointF& p : points_of(window, PlotKind::spectrum, signal_ui::kLevelSeries))
            EXPECT_TRUE(std::isfinite(p.y())) << p.x();
        EXPECT_TRUE(window.plot_view(PlotKind::sqnr)
                        ->accessibleDescription()
                        .contains(QStringLiteral("トーンがない")));
        // Its table: each ratio, and nothing beside it.
        const auto rows = rows_of(window.plot_table(PlotKind::sqnr));
        ASSERT_EQ(rows.size(), 10U);
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_EQ(rows[i], (std::vector<std::string>{std::to_string(2 << i), "", "", "", "", ""}));

        choice.signal.amplitude = 0.25;
        window.set_choice(choice);
        EXPECT_TRUE(window.analysis().sqnr_db.has_value());
        EXPECT_TRUE(window.result_label()->text().contains(QStringLiteral("帯域内 SQNR ")));
        EXPECT_EQ(points_of(window, PlotKind::sqnr, signal_ui::kTextbook1Series).size(), 9);
    }
}

// 0.4 is 2/5, so ones that average to it can repeat every 5 cycles, two of them in each. The test
// then turns the same window to a sine, which shows that the sentence and the marks are taken away
// again.
TEST(SignalWindow, AnIdleToneIsSaidAndItsPatternMarked) {
    SignalChoice choice;
    choice.signal.shape = engine::SignalShape::constant;
    choice.signal.offset = 0.4;
    SignalWindow window(choice);
    window.set_cycle_window(1000, 64);
    ASSERT_TRUE(window.analysis().period.has_value());
    EXPECT_TRUE(window.stream_label()->text().contains(QStringLiteral("5 サイクルごと")))
        << window.stream_label()->text().toStdString();
    const QList<QPointF> starts = points_of(window, PlotKind::modulator, signal_ui::kPeriodSeries);
    // 64 cycles hold 12 whole patterns of 5 with 4 cycles over, so at least 12 starts are in sight
    // wherever the first one falls.
    ASSERT_GE(starts.size(), 12);
    for (qsizetype i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i].x() - starts[i - 1].x(), 5.0);

    choice.signal.shape = engine::SignalShape::sine;
    window.set_choice(choice);
    EXPECT_FALSE(window.stream_label()->text().contains(QStringLiteral("繰り返します")));
    EXPECT_TRUE(points_of(window, PlotKind::modulator, signal_ui::kPeriodSeries).isEmpty());
}

// Every accessible text under the interface, names and descriptions alike.
void collect_texts(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
    // A child may have no interface, and the depth limit ends the walk even if the tree should
    // lead back into itself.
    if (node == nullptr || depth > 30) return;
    texts << node->text(QAccessible::Name) << node->text(QAccessible::Description)
          << node->text(QAccessible::Value);
    for (int i = 0; i < node->childCount(); ++i) collect_texts(node->child(i), texts, depth + 1);
}

// Walks the accessible tree from the window itself, so a text counts only if it can be reached
// from there, not merely because a widget has been given it.
TEST(SignalWindow, AScreenReaderFindsTheOrderTheSqnrAndEveryPlotInWords) {
    SignalWindow window(moved_choice(2));
    window.show();
    QStringList texts;
    collect_texts(QAccessible::queryAccessibleInterface(&window), texts);
    const QString sqnr = QString::number(*window.analysis().sqnr_db, 'f', 1);
    // The list is searched for a whole entry here, so the label must read exactly this.
    EXPECT_TRUE(texts.contains(QStringLiteral("次数"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("2 次"))) << "the order box's value";
    // One single text has to hold both the order and the ratio, so that they are heard together.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
        return t.contains(QStringLiteral("2 次")) && t.contains(QStringLiteral("SQNR ") + sqnr);
    })) << texts.join(QLatin1Char('|')).toStdString();
    for (PlotKind kind : SignalWindow::kPlots) {
        const QString description = window.plot_view(kind)->accessibleDescription();
        EXPECT_FALSE(description.isEmpty());
        EXPECT_TRUE(texts.contains(description)) << description.toStdString();
    }
}

// Every text an SVG draws, in the order drawn (the generator writes a text in runs).
QString svg_text(const std::string& svg) {
    QString texts;
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    // Broken XML also ends this loop, since the reader counts an error as the end; the check after
    // it tells the two apart.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("text"))
            texts += reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

// The ending of the file's name selects the format. An empty result means the file was written,
// and a value means that it was not.
TEST(SignalWindow, EveryPlotSavesAsSvgPngAndCsv) {
    SignalWindow window(moved_choice(1));
    window.resize(1200, 800);
    window.show();
    const kelvasto_test::Scratch scratch;
    for (PlotKind kind : SignalWindow::kPlots) {
        const QString title = window.plot_view(kind)->chart()->title();
        SCOPED_TRACE(title.toStdString());
        const auto path = [&](const char* name) { return QString::fromStdString((scratch / name).string()); };
        ASSERT_EQ(window.export_plot(kind, path("plot.svg")), std::nullopt);
        const std::string svg = kelvasto_test::slurp(scratch / "plot.svg");
        // The title drawn as text, not only named: the plot itself is in the picture.
        const QString drawn = svg_text(svg);
        EXPECT_TRUE(drawn.contains(title)) << drawn.toStdString();

        ASSERT_EQ(window.export_plot(kind, path("plot.png")), std::nullopt);
        // A PNG file begins with one byte that is not text, followed by the letters PNG, so the
        // comparison starts at index 1.
        EXPECT_EQ(kelvasto_test::slurp(scratch / "plot.png").substr(1, 3), "PNG");
        ASSERT_EQ(window.export_plot(kind, path("plot.csv")), std::nullopt);
        EXPECT_EQ(kelvasto_test::slurp(scratch / "plot.csv"), window.plot_table(kind));
    }
    const QString nowhere = QString::fromStdString((scratch / "missing" / "plot.svg").string());
    EXPECT_TRUE(window.export_plot(PlotKind::sqnr, nowhere).has_value()) << "a folder that is not there";
}

TEST(SignalWindow, ItsZoomIsRememberedApartFromTheExplanations) {
    const kelvasto_test::Scratch scratch;
    // Sends the user's settings into the scratch folder before any are opened, because QSettings
    // objects that already exist keep their old path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(scratch.folder()));
    forms::user_settings()->setValue(QStringLiteral("explanation/zoom"), 250);
    {
        // The first window is gone before the second one is made, so the zoom can reach the second
        // only through the settings.
        SignalWindow first;
        signal_ui::remember_zoom(first);
        EXPECT_EQ(first.zoom(), SignalWindow::kLeastZoom)
            << "nothing kept for 信号 yet: 解説's zoom is its own";
        first.set_zoom(175);
    }
    SignalWindow second;
    signal_ui::remember_zoom(second);
    EXPECT_EQ(second.zoom(), 175);
    second.set_zoom(SignalWindow::kMostZoom);
    // Read while the window is still open: the zoom is stored when it changes, not when the window
    // closes.
    EXPECT_EQ(forms::user_settings()->value(QStringLiteral("signal/zoom")).toInt(), SignalWindow::kMostZoom);
    EXPECT_EQ(forms::user_settings()->value(QStringLiteral("explanation/zoom")).toInt(), 250);
    // The settings hold the largest zoom by now, so a window that read them unasked would not
    // start at the least.
    SignalWindow unremembered;
    EXPECT_EQ(unremembered.zoom(), SignalWindow::kLeastZoom)
        << "a window not asked to remember reads nothing";
}

}  // namespace
