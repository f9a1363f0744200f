// SPDX-License-Identifier: GPL-3.0-or-later
// The window 信号 offscreen: its series and tables against the command line's rows
// for the same settings, its words for an overload and an idle tone, and what a
// screen reader finds.
#include "oversampling/qt/signal_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAreaSeries>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSettings>
#include <QSpinBox>
#include <QValueAxis>
#include <QXYSeries>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>

#include "forms/qt/classroom_display.h"
#include "forms/qt/user_settings.h"
#include "forms/qt/window_zoom.h"
#include "oversampling/plot_tables.h"
#include "oversampling/qt/plot_export.h"
#include "spectrum/noise_shaping.h"
#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

using oversampling::find_series;
using oversampling::PlotKind;
using oversampling::SignalChoice;
using oversampling::SignalWindow;

std::vector<std::vector<std::string>> rows_of(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
        if (!line.empty() && line.back() == ',') fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

// The window's rows cut to the command line's columns.
std::vector<std::vector<std::string>> first_columns(std::vector<std::vector<std::string>> rows,
                                                    std::size_t n) {
    for (auto& row : rows) row.resize(n);
    return rows;
}

// Settings off every default, and the command line that says the same.
SignalChoice moved_choice(int order) {
    SignalChoice choice;
    choice.signal.shape = engine::SignalShape::sine;
    choice.signal.amplitude = 0.25;
    choice.signal.offset = 0.45;
    choice.signal.cycles = 2048;
    choice.signal.frequency = 5.0 / 2048.0;
    choice.signal.order = order;
    choice.signal.filter_length = 32;
    choice.signal.sinc2_length = 50;
    choice.osr = 16;
    return choice;
}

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

QList<QPointF> points_of(const SignalWindow& window, PlotKind kind, const char* name) {
    const QChart& chart = *window.plot_view(kind)->chart();
    if (const auto* drawn = oversampling::find_drawn(chart, QString::fromUtf8(name))) return drawn->points();
    ADD_FAILURE() << "no series " << name;
    return {};
}

// The level of a line of steps over x: the level of the flat part that spans it.
double step_at(const QList<QPointF>& steps, double x) {
    for (qsizetype k = 0; k + 1 < steps.size(); ++k) {
        if (steps[k].y() == steps[k + 1].y() && steps[k].x() <= x && x <= steps[k + 1].x())
            return steps[k].y();
    }
    ADD_FAILURE() << "no step spans " << x;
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
        // The ideal noise unfitted, a white error of power 1/12 at 2/N a bin shaped by
        // |2 sin(pi k / N)|^2L; the sentence says how far the command line's levels lie from
        // it: their mean less the curve over bins 3 to N/8 but the tone's (5) and its neighbours.
        const auto curve = [order](std::size_t k) {
            return 10.0 * std::log10(2.0 / 2048.0) +
                   20.0 * order *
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
            ASSERT_NEAR(std::stod(window_bins[k + 1].back()), curve(k), 1e-9) << k;
        EXPECT_NEAR(window.analysis().noise_transfer_offset_db, offset, 1e-9);
        EXPECT_TRUE(window.stream_label()->text().contains(
            QStringLiteral("測定 − 理想は平均 %1 dB").arg(QString::number(offset, 'f', 1))))
            << window.stream_label()->text().toStdString();

        // The plotted points are those rows: the input and the bits of cycles 301 to 364.
        SignalWindow moved(moved_choice(order));
        moved.set_cycle_window(300, 64);
        const QList<QPointF> input = points_of(moved, PlotKind::waveforms, oversampling::kInputSeries);
        const QList<QPointF> bits = points_of(moved, PlotKind::modulator, oversampling::kBitSeries);
        const QList<QPointF> sar = points_of(moved, PlotKind::waveforms, oversampling::kSarSeries);
        ASSERT_EQ(input.size(), 64);
        for (int i = 0; i < 64; ++i) {
            const auto& row = cli_rows[std::size_t{301} + static_cast<std::size_t>(i)];
            EXPECT_EQ(input[i].x(), 301 + i);
            EXPECT_EQ(oversampling::float_text(static_cast<float>(input[i].y())), row[1]);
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

double cli_sqnr(int order) {
    std::vector<std::string> words = arguments_of("--spectrum", order);
    words.back() = "json";
    words.insert(words.end(), {"--osr", "16"});
    const kelvasto_test::Outcome spectrum = kelvasto_test::run_program(words);
    EXPECT_EQ(spectrum.status, 0) << spectrum.err;
    const std::string last = spectrum.out.substr(spectrum.out.rfind("{\"osr\""));
    return std::stod(last.substr(last.find("\"sqnr_db\":") + 10));
}

TEST(SignalWindow, TheSqnrIsTheCommandLinesAndEverySettingActsAtOnce) {
    SignalWindow window(moved_choice(1));
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        window.order_box()->setValue(order);
        const double sqnr = cli_sqnr(order);
        EXPECT_EQ(window.analysis().choice.signal.order, order);
        ASSERT_TRUE(window.analysis().sqnr_db.has_value());
        EXPECT_EQ(*window.analysis().sqnr_db, sqnr);
        const QString said = window.result_label()->text();
        EXPECT_TRUE(said.startsWith(QStringLiteral("%1 次").arg(order))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("(SQNR) は %1 dB").arg(QString::number(sqnr, 'f', 1))))
            << said.toStdString();
        // Both orders' measured points whatever the order shown.
        EXPECT_EQ(window.analysis().measured[0].size(), window.analysis().measured[1].size());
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
        const QGraphicsSimpleTextItem* note = oversampling::band_note(chart);
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(window.analysis().sqnr_db.has_value());
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(
            QStringLiteral("SQNR %1 dB").arg(QString::number(*window.analysis().sqnr_db, 'f', 1))))
            << note->text().toStdString();
        EXPECT_TRUE(note->text().contains(QString::number(osr))) << note->text().toStdString();
        const QRectF drawn = note->sceneBoundingRect();
        EXPECT_TRUE(chart.plotArea().contains(drawn)) << drawn.x() << " " << drawn.right();
        auto* band = static_cast<QAreaSeries*>(find_series(chart, oversampling::kBandSeries));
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
    EXPECT_FALSE(oversampling::band_note(chart)->isVisible());
}

// The ideal noise transfer runs over the whole spectrum, from its first bin to half the
// clock, unfitted: a white error of power 1/12 reads 2/N a bin (Hann window, 0 dBFS a
// sine of amplitude 0.5), shaped by |2 sin πf|^2L, rising 20 dB a decade for the first
// order and 40 for the second where the band is.
TEST(SignalWindow, TheIdealCurveRisesAtItsOrdersSlopeAcrossTheSpectrum) {
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        SignalChoice choice = moved_choice(order);
        choice.signal.cycles = 65536;
        choice.signal.frequency = 31.0 / 65536;
        const SignalWindow window(choice);
        const QList<QPointF> ideal = points_of(window, PlotKind::spectrum, oversampling::kIdealSeries);
        ASSERT_GE(ideal.size(), 32);
        EXPECT_NEAR(ideal.front().x(), 1.0 / 65536, 1e-12);
        EXPECT_NEAR(ideal.back().x(), 0.5, 1e-12);
        for (const QPointF& p : ideal) {
            const double shaped = std::pow(2.0 * std::sin(std::numbers::pi * p.x()), 2 * order);
            EXPECT_NEAR(p.y(), 10.0 * std::log10(2.0 / 65536 * shaped), 1e-9) << p.x();
        }
        const auto nearest = [&](double f) {
            return *std::min_element(ideal.begin(), ideal.end(), [f](const QPointF& a, const QPointF& b) {
                return std::abs(std::log10(a.x() / f)) < std::abs(std::log10(b.x() / f));
            });
        };
        const QPointF low = nearest(1e-4), high = nearest(1e-3);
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
        const auto* axis = static_cast<const QValueAxis*>(
            window.plot_view(PlotKind::modulator)->chart()->axes(Qt::Vertical).front());
        const double low = axis->min(), high = axis->max(), step = axis->tickInterval();
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        EXPECT_EQ(std::fmod(low, step), 0.0);
        EXPECT_EQ(std::fmod(high, step), 0.0);
        EXPECT_LE((high - low) / step, 6.0);
        for (const char* name : {oversampling::kIntegrator1Series, oversampling::kIntegrator2Series}) {
            for (const QPointF& p : points_of(window, PlotKind::modulator, name)) {
                EXPECT_GT(p.y(), low);
                EXPECT_LT(p.y(), high);
            }
        }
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
        double lowest = 0.0;
        for (const QPointF& p : points_of(window, PlotKind::spectrum, oversampling::kLevelSeries))
            lowest = std::min(lowest, p.y());
        return lowest;
    };
    SignalChoice choice = moved_choice(1);
    SignalWindow changed(choice);
    for (double amplitude : {0.25, 0.24, 0.26, 0.3, 0.2, 0.1, 0.01, 0.3}) {
        for (int order : {1, 2, 1}) {
            choice.signal.amplitude = amplitude;
            choice.signal.order = order;
            changed.set_choice(choice);
            const SignalWindow fresh(choice);
            SCOPED_TRACE(testing::Message() << "amplitude " << amplitude << " order " << order);
            const double lowest = lowest_level(fresh), own = floor_of(fresh), kept = floor_of(changed);
            EXPECT_EQ(std::fmod(own, 20.0), 0.0);
            EXPECT_LE(own, lowest);
            EXPECT_GT(own, lowest - 20.0);
            EXPECT_LE(kept, own);
            EXPECT_GE(kept, own - 20.0);
        }
    }
    // At 0.24 the second order's lowest run is below -120 dB, at 0.25 above it.
    choice.signal.order = 2;
    choice.signal.amplitude = 0.24;
    SignalWindow window(choice);
    const double before = floor_of(window);
    choice.signal.amplitude = 0.25;
    window.set_choice(choice);
    EXPECT_EQ(floor_of(window), before);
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
        for (const QPointF& p : points_of(window, PlotKind::spectrum, oversampling::kLevelSeries)) {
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
        if (label->text().startsWith(QStringLiteral("= "))) frequency = label;
    }
    ASSERT_NE(frequency, nullptr);
    for (int zoom : {SignalWindow::kLeastZoom, 200, SignalWindow::kMostZoom}) {
        window.set_zoom(zoom);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(frequency->text(), QStringLiteral("= 32768/65536 クロック"));
        const int needed = QFontMetrics(frequency->font()).horizontalAdvance(frequency->text());
        EXPECT_GE(frequency->contentsRect().width(), needed) << zoom;
        EXPECT_GE(frequency->contentsRect().height(), QFontMetrics(frequency->font()).height()) << zoom;
    }
    LayoutRequests requests;
    QWidget* settings = frequency->parentWidget();
    settings->installEventFilter(&requests);
    choice.signal.frequency = 7.0 / choice.signal.cycles;
    window.set_choice(choice);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(frequency->text(), QStringLiteral("= 7/65536 クロック"));
    EXPECT_EQ(requests.seen, 0);
}

// The window and --figure take a frequency by one rule, a whole number of periods over
// the cycles, and so give the same numbers for the same settings.
TEST(SignalWindow, AFrequencyOfNoWholeNumberOfPeriodsIsTakenAsTheFigureTakesIt) {
    SignalChoice choice;
    choice.signal.frequency = 0.001;  // 65.5 periods of 65,536 cycles: 66
    const SignalWindow window(choice);
    const kelvasto_test::Scratch scratch;
    const auto csv = scratch / "sqnr.csv";
    const auto figure =
        kelvasto_test::run_program({"--figure", "signal-sqnr", csv.string(), "sine", "--frequency", "0.001"},
                                   {{"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_EQ(figure.status, 0) << figure.err;
    std::ifstream file(csv);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(window.plot_table(PlotKind::sqnr), written);
    EXPECT_EQ(
        figure.err,
        "kelvasto: the frequency is taken as 66/65536, a whole number of periods over the 65536 cycles\n");
}

// An input that overloads is clocked and drawn; the window says where it overloads and
// marks that cycle in both time plots, and a stream stuck at one bit is no idle tone.
// The names a plot's legend shows.
QStringList legend_names(const SignalWindow& window, PlotKind kind) {
    QStringList names;
    for (const QLegendMarker* marker : window.plot_view(kind)->chart()->legend()->markers()) {
        if (marker->isVisible()) names << marker->label();
    }
    return names;
}

// A legend that names a line not drawn sends a student looking for it; an overload mark
// named on every plot reads as if every input overloaded.
TEST(SignalWindow, ALegendNamesOnlyWhatIsDrawn) {
    const QString overload = QString::fromUtf8(oversampling::kOverloadSeries);
    const QString second = QString::fromUtf8(oversampling::kIntegrator2Series);
    const QString repeats = QString::fromUtf8(oversampling::kPeriodSeries);

    // A legend's markers are shown with the window.
    SignalWindow followed(moved_choice(1));
    followed.show();
    EXPECT_FALSE(legend_names(followed, PlotKind::waveforms).contains(overload));
    const QStringList modulator = legend_names(followed, PlotKind::modulator);
    EXPECT_FALSE(modulator.contains(overload)) << modulator.join(u", ").toStdString();
    EXPECT_FALSE(modulator.contains(second));
    EXPECT_EQ(modulator.contains(repeats),
              !points_of(followed, PlotKind::modulator, oversampling::kPeriodSeries).isEmpty());
    EXPECT_TRUE(modulator.contains(QString::fromUtf8(oversampling::kBitSeries)));

    // u2 passes its bound at cycle 18: marked, and named, in both time plots.
    SignalChoice choice = moved_choice(2);
    choice.signal.shape = engine::SignalShape::constant;
    choice.signal.amplitude = 0;
    choice.signal.offset = 1.2;
    SignalWindow overloaded(choice);
    overloaded.show();
    EXPECT_TRUE(legend_names(overloaded, PlotKind::waveforms).contains(overload));
    EXPECT_TRUE(legend_names(overloaded, PlotKind::modulator).contains(overload));
    EXPECT_TRUE(legend_names(overloaded, PlotKind::modulator).contains(second));
}

// A constant's spectrum falls some 200 dB; in a low plot Qt Charts writes labels that
// crowd each other as "...", so the level axis takes a rounder step there.
TEST(SignalWindow, TheLevelLabelsOfALowSpectrumStandApart) {
    SignalChoice choice = moved_choice(1);
    choice.signal.shape = engine::SignalShape::constant;
    choice.signal.amplitude = 0;
    choice.signal.offset = 0.4;
    SignalWindow window(choice);
    QChartView& view = *window.plot_view(PlotKind::spectrum);
    view.setFixedSize(440, 240);
    window.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QChart& chart = *view.chart();
    const auto* level = qobject_cast<const QValueAxis*>(chart.axes(Qt::Vertical).front());
    ASSERT_NE(level, nullptr);
    const double step = level->tickInterval();
    const double labels = std::floor(level->max() / step) - std::ceil(level->min() / step) + 1;
    const double height = QFontMetricsF(level->labelsFont()).height();
    EXPECT_LE(labels * height, chart.plotArea().height())
        << labels << " labels of " << height << " px in " << chart.plotArea().height() << " px";
    EXPECT_LE(level->min(), -150.0);  // the fall is still shown whole
}

TEST(SignalWindow, AnOverloadIsClockedSaidAndMarked) {
    const struct {
        engine::SignalShape shape;
        double amplitude, offset;
        int order;
        int first_cycle;
        const char* stuck;  // the sentence about a stream of one bit, or none
    } cases[] = {
        // From -2 to 0: u1 = -2 at cycle 1, and the bits stay 0 to the end.
        {engine::SignalShape::step, 1.0, -1.0, 1, 1, "最後まですべて 0 です"},
        // u2 passes 32 at cycle 18 (the exact model's; tests/verify), the bits all 1.
        {engine::SignalShape::constant, 0, 1.2, 2, 18, "最後まですべて 1 です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first_cycle);
        SignalChoice choice = moved_choice(c.order);
        choice.signal.shape = c.shape;
        choice.signal.amplitude = c.amplitude;
        choice.signal.offset = c.offset;
        const SignalWindow window(choice);
        ASSERT_TRUE(window.analysis().trace.overload.has_value());
        EXPECT_EQ(window.analysis().trace.overload->first_cycle, c.first_cycle);
        const QString stream = window.stream_label()->text();
        EXPECT_TRUE(stream.contains(QStringLiteral("サイクル %1 から過負荷です").arg(c.first_cycle)))
            << stream.toStdString();
        EXPECT_TRUE(stream.contains(QString::fromUtf8(c.stuck))) << stream.toStdString();
        EXPECT_FALSE(stream.contains(QStringLiteral("アイドルトーン)"))) << stream.toStdString();
        EXPECT_FALSE(window.analysis().period.has_value());
        EXPECT_TRUE(points_of(window, PlotKind::modulator, oversampling::kPeriodSeries).isEmpty());
        EXPECT_EQ(points_of(window, PlotKind::modulator, oversampling::kBitSeries).isEmpty(), false);
        for (PlotKind kind : {PlotKind::waveforms, PlotKind::modulator}) {
            const QList<QPointF> mark = points_of(window, kind, oversampling::kOverloadSeries);
            ASSERT_EQ(mark.size(), 2);
            EXPECT_EQ(mark[0].x(), c.first_cycle);
            EXPECT_EQ(mark[1].x(), c.first_cycle);
        }
        // The time table is --signal-table's rows, the overload's first cycle on each.
        const auto rows = rows_of(window.plot_table(PlotKind::waveforms));
        ASSERT_EQ(rows.size(), 2049U);
        const auto column = std::ranges::find(rows.front(), std::string("overload")) - rows.front().begin();
        ASSERT_LT(static_cast<std::size_t>(column), rows.front().size());
        for (std::size_t n = 1; n < rows.size(); ++n)
            ASSERT_EQ(rows[n][static_cast<std::size_t>(column)], std::to_string(c.first_cycle)) << n;
        const QString said = window.plot_view(PlotKind::modulator)->accessibleDescription();
        EXPECT_TRUE(said.contains(QStringLiteral("過負荷"))) << said.toStdString();
    }
    // Moved away from its bound, the mark goes.
    SignalWindow window(moved_choice(2));
    EXPECT_FALSE(window.analysis().trace.overload.has_value());
    EXPECT_TRUE(points_of(window, PlotKind::modulator, oversampling::kOverloadSeries).isEmpty());
    EXPECT_FALSE(window.stream_label()->text().contains(QStringLiteral("過負荷")));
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
                      "1 次の ΔΣ 変調器、OSR 16。入力が動かないのでトーンがなく、帯域内の信号対量子化雑音比 "
                      "(SQNR) はありません"));
        EXPECT_FALSE(oversampling::band_note(*window.plot_view(PlotKind::spectrum)->chart())->isVisible());
        for (const char* name :
             {oversampling::kMeasured1Series, oversampling::kMeasured2Series, oversampling::kTextbook1Series,
              oversampling::kTextbook2Series, oversampling::kSarLineSeries})
            EXPECT_TRUE(points_of(window, PlotKind::sqnr, name).isEmpty()) << name;
        const auto* axis = static_cast<const QValueAxis*>(
            window.plot_view(PlotKind::sqnr)->chart()->axes(Qt::Vertical).front());
        EXPECT_TRUE(std::isfinite(axis->min()) && std::isfinite(axis->max()));
        for (const QPointF& p : points_of(window, PlotKind::spectrum, oversampling::kLevelSeries))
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
        EXPECT_TRUE(
            window.result_label()->text().contains(QStringLiteral("帯域内の信号対量子化雑音比 (SQNR) は ")));
        EXPECT_EQ(points_of(window, PlotKind::sqnr, oversampling::kTextbook1Series).size(), 9);
    }
}

TEST(SignalWindow, AnIdleToneIsSaidAndItsPatternMarked) {
    SignalChoice choice;
    choice.signal.shape = engine::SignalShape::constant;
    choice.signal.offset = 0.4;
    SignalWindow window(choice);
    window.set_cycle_window(1000, 64);
    ASSERT_TRUE(window.analysis().period.has_value());
    EXPECT_TRUE(window.stream_label()->text().contains(QStringLiteral("5 サイクルごと")))
        << window.stream_label()->text().toStdString();
    const QList<QPointF> starts = points_of(window, PlotKind::modulator, oversampling::kPeriodSeries);
    ASSERT_GE(starts.size(), 12);
    for (qsizetype i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i].x() - starts[i - 1].x(), 5.0);

    choice.signal.shape = engine::SignalShape::sine;
    window.set_choice(choice);
    EXPECT_FALSE(window.stream_label()->text().contains(QStringLiteral("繰り返します")));
    EXPECT_TRUE(points_of(window, PlotKind::modulator, oversampling::kPeriodSeries).isEmpty());
}

// The idle tone's sentence names the cycle, counted from 1 as the command line's rows,
// from which the bits repeat to the end, and its period.
TEST(SignalWindow, TheIdleTonesStartIsTheFirstCycleFromWhichTheBitsRepeat) {
    for (const auto& [offset, period] : {std::pair{"0.4", 5}, {"0.3", 10}, {"0.75", 4}}) {
        SCOPED_TRACE(offset);
        const auto table = kelvasto_test::run_program(
            {"--signal-table", "constant", "--offset", offset, "--cycles", "1024", "--format", "csv"});
        ASSERT_EQ(table.status, 0) << table.err;
        const auto rows = rows_of(table.out);
        ASSERT_EQ(rows.front()[3], "bit");
        std::vector<std::string> bits;
        for (std::size_t i = 1; i < rows.size(); ++i) bits.push_back(rows[i][3]);
        const auto p = static_cast<std::size_t>(period);
        std::size_t first = bits.size() - p;
        while (first > 0 && bits[first - 1] == bits[first - 1 + p]) --first;
        SignalChoice choice;
        choice.signal.shape = engine::SignalShape::constant;
        choice.signal.offset = std::stod(offset);
        choice.signal.cycles = 1024;
        const SignalWindow window(choice);
        const QString said = window.stream_label()->text();
        EXPECT_TRUE(said.contains(QStringLiteral("サイクル %1 から %2 サイクルごと")
                                      .arg(QString::fromStdString(rows[first + 1][0]))
                                      .arg(period)))
            << said.toStdString() << " first " << rows[first + 1][0];
    }
}

// The sentence's ideal successive-approximation SQNR is 6.02 N + 1.76 + 20·log10(A/0.5)
// at the input's amplitude, and the ideal curve is |1−z⁻¹| to twice the order.
TEST(SignalWindow, TheSentencesIdealSqnrAndCurveAreTheTextbooks) {
    const struct {
        double amplitude;
        int bits;
        int order;
        const char* sqnr;  // 6.02 N + 1.76 + 20·log10(A/0.5)
        const char* curve;
    } cases[] = {
        {0.3, 8, 1, "45.5", "|1−z<sup>−1</sup>|<sup>2</sup>"},
        {0.1, 12, 2, "60.0", "|1−z<sup>−1</sup>|<sup>4</sup>"},
        {0.45, 4, 1, "24.9", "|1−z<sup>−1</sup>|<sup>2</sup>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sqnr);
        SignalChoice choice;
        choice.signal.amplitude = c.amplitude;
        choice.signal.order = c.order;
        choice.sar_bits = c.bits;
        const SignalWindow window(choice);
        const QString result = window.result_label()->text();
        EXPECT_TRUE(result.contains(
            QStringLiteral("逐次比較型 %1 ビットは理想で %2 dB").arg(c.bits).arg(QString::fromUtf8(c.sqnr))))
            << result.toStdString();
        const QString stream = window.stream_label()->text();
        EXPECT_TRUE(
            stream.contains(QStringLiteral("理想の雑音伝達曲線 %1 は").arg(QString::fromUtf8(c.curve))))
            << stream.toStdString();
    }
}

// A box shows the value used: a number of periods or a filter's length that the cycles
// no longer allow is brought down to the most they allow, and said; the value wanted
// comes back when the cycles allow it again, unless another was typed meanwhile.
TEST(SignalWindow, TheBoxesShowTheValuesUsedAndSayWhatTheCyclesDoNotAllow) {
    SignalChoice choice;
    choice.signal.frequency = 331.0 / 65536;
    choice.signal.filter_length = 5000;
    choice.signal.sinc2_length = 40000;
    SignalWindow window(choice);
    const auto choose_cycles = [&](int cycles) {
        window.cycles_box()->setCurrentIndex(window.cycles_box()->findData(cycles));
    };
    const QString periods =
        QStringLiteral("記録中の周期数 331 はサイクル数 %1 では使えないので、%2 を使います。");
    const QString average =
        QStringLiteral("移動平均の長さ %1 はサイクル数 %2 では使えないので、%2 を使います。");
    const QString sinc2 = QStringLiteral("sinc² の長さ %1 はサイクル数 %2 では使えないので、%2 を使います。");
    const struct {
        int cycles;
        int periods, average, sinc2;  // used and shown
        QStringList said;
    } steps[] = {
        {128,
         64,
         128,
         128,
         {periods.arg(128).arg(64), average.arg(5000).arg(128), sinc2.arg(40000).arg(128)}},
        {64, 32, 64, 64, {periods.arg(64).arg(32), average.arg(5000).arg(64), sinc2.arg(40000).arg(64)}},
        {65536, 331, 5000, 40000, {}},
        {4096, 331, 4096, 4096, {average.arg(5000).arg(4096), sinc2.arg(40000).arg(4096)}},
        {65536, 331, 5000, 40000, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.cycles);
        choose_cycles(step.cycles);
        const engine::SignalSettings& used = window.analysis().choice.signal;
        EXPECT_EQ(used.cycles, step.cycles);
        EXPECT_EQ(used.frequency, static_cast<double>(step.periods) / step.cycles);
        EXPECT_EQ(used.filter_length, step.average);
        EXPECT_EQ(used.sinc2_length, step.sinc2);
        EXPECT_EQ(window.periods_box()->value(), step.periods);
        EXPECT_EQ(window.average_length_box()->value(), step.average);
        EXPECT_EQ(window.sinc2_length_box()->value(), step.sinc2);
        EXPECT_EQ(window.periods_box()->maximum(), step.cycles / 2);
        EXPECT_EQ(window.average_length_box()->maximum(), step.cycles);
        const QString said = window.stream_label()->text();
        for (const QString& sentence : step.said) EXPECT_TRUE(said.contains(sentence)) << said.toStdString();
        EXPECT_EQ(said.contains(QStringLiteral("では使えない")), !step.said.isEmpty()) << said.toStdString();
    }
    // A length typed while the cycles bound it is the one wanted from then on.
    choose_cycles(128);
    window.average_length_box()->setValue(100);
    EXPECT_EQ(window.analysis().choice.signal.filter_length, 100);
    EXPECT_FALSE(window.stream_label()->text().contains(QStringLiteral("移動平均の長さ")));
    choose_cycles(65536);
    EXPECT_EQ(window.average_length_box()->value(), 100);
    EXPECT_EQ(window.analysis().choice.signal.filter_length, 100);
    EXPECT_EQ(window.sinc2_length_box()->value(), 40000);
}

// The toolkit's warnings while it lives, in place of the default handler.
class CaughtWarnings {
public:
    CaughtWarnings() { previous_ = qInstallMessageHandler(&CaughtWarnings::take); }
    ~CaughtWarnings() { qInstallMessageHandler(previous_); }
    CaughtWarnings(const CaughtWarnings&) = delete;
    CaughtWarnings& operator=(const CaughtWarnings&) = delete;
    static QStringList& seen() {
        static QStringList messages;
        return messages;
    }

private:
    static void take(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) seen() << message;
    }
    QtMessageHandler previous_;
};

// A band narrower than a bin (64 cycles at OSR 64: bin 64/128 = 0) is not drawn, and
// nothing on the plots' log axes is given a point at zero: the toolkit warns of nothing.
TEST(SignalWindow, ABandNarrowerThanABinIsNotDrawnAndNothingIsWarned) {
    SignalChoice choice;
    choice.signal.cycles = 64;
    choice.signal.frequency = 3.0 / 64;
    SignalWindow window;
    window.resize(1200, 800);
    window.show();
    QCoreApplication::sendPostedEvents();
    CaughtWarnings::seen().clear();
    {
        // From the window shown: the test's offscreen screen has warnings of its own.
        const CaughtWarnings caught;
        for (int cycles : {64, 128, 256}) {
            for (int osr = oversampling::kLeastOsr; osr <= oversampling::kMostOsr; osr *= 2) {
                SCOPED_TRACE(std::to_string(cycles) + " at " + std::to_string(osr));
                choice.signal.cycles = cycles;
                choice.osr = osr;
                window.set_choice(choice);
                QCoreApplication::sendPostedEvents();
                const QChart& chart = *window.plot_view(PlotKind::spectrum)->chart();
                const auto* band =
                    static_cast<const QAreaSeries*>(find_series(chart, oversampling::kBandSeries));
                const std::size_t edge_bin =
                    static_cast<std::size_t>(cycles) / (2 * static_cast<std::size_t>(osr));
                if (edge_bin == 0) {
                    EXPECT_EQ(band->upperSeries()->count(), 0);
                } else {
                    ASSERT_EQ(band->upperSeries()->count(), 2);
                    EXPECT_EQ(band->upperSeries()->at(1).x(), static_cast<double>(edge_bin) / cycles);
                }
            }
        }
    }
    EXPECT_TRUE(CaughtWarnings::seen().isEmpty())
        << CaughtWarnings::seen().join(QLatin1Char('|')).toStdString();
    const kelvasto_test::Scratch scratch;
    const auto figure = kelvasto_test::run_program(
        {"--figure", "signal-spectrum", (scratch / "q.png").string(), "sine", "--cycles", "64"},
        {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    EXPECT_EQ(figure.status, 0);
    EXPECT_EQ(figure.err, "");
}

// Every accessible text under the interface, names and descriptions alike.
void collect_texts(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
    if (node == nullptr || depth > 30) return;
    texts << node->text(QAccessible::Name) << node->text(QAccessible::Description)
          << node->text(QAccessible::Value);
    for (int i = 0; i < node->childCount(); ++i) collect_texts(node->child(i), texts, depth + 1);
}

TEST(SignalWindow, AScreenReaderFindsTheOrderTheSqnrAndEveryPlotInWords) {
    SignalWindow window(moved_choice(2));
    window.show();
    QStringList texts;
    collect_texts(QAccessible::queryAccessibleInterface(&window), texts);
    const QString sqnr = QString::number(*window.analysis().sqnr_db, 'f', 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("次数"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("2 次"))) << "the order box's value";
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
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("text"))
            texts += reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

// The first rows of the table cut to the command line's columns are its rows.
void expect_begins_with_rows(const std::string& table, const std::string& cli) {
    const auto cli_rows = rows_of(cli);
    ASSERT_GT(cli_rows.size(), 1u);
    const auto rows = rows_of(table);
    ASSERT_EQ(rows.size(), cli_rows.size());
    EXPECT_EQ(first_columns(rows, cli_rows.front().size()), cli_rows);
}

// The ideal SQNR of an order-L modulator at the ratio R and amplitude A, from the
// textbook: 10·log10((A²/2) / ((1/12)·π^2L/(2L+1)·R^−(2L+1))).
double textbook_sqnr(int order, int osr, double amplitude) {
    const double pi = 3.14159265358979323846;
    return 10.0 * std::log10(amplitude * amplitude / 2.0 * 12.0) -
           10.0 * std::log10(std::pow(pi, 2 * order) / (2 * order + 1)) +
           (2 * order + 1) * 10.0 * std::log10(osr);
}

// Each plot's numbers against the command line's rows for the same settings, the
// in-band SQNR at 16 against --spectrum's, the textbook columns against the formula.
void expect_plot_numbers(PlotKind kind, const std::string& csv) {
    switch (kind) {
        case PlotKind::waveforms:
        case PlotKind::modulator: {
            const auto table = kelvasto_test::run_program(arguments_of("--signal-table", 1));
            ASSERT_EQ(table.status, 0) << table.err;
            expect_begins_with_rows(csv, table.out);
            break;
        }
        case PlotKind::spectrum: {
            const auto bins = kelvasto_test::run_program(arguments_of("--spectrum", 1));
            ASSERT_EQ(bins.status, 0) << bins.err;
            expect_begins_with_rows(csv, bins.out);
            break;
        }
        case PlotKind::sqnr: {
            const auto rows = rows_of(csv);
            ASSERT_EQ(rows.size(), 10u);  // 4, 8, … 1024
            EXPECT_EQ(rows[0], (std::vector<std::string>{"osr", "measured_order_1", "measured_order_2",
                                                         "textbook_order_1", "textbook_order_2",
                                                         "successive_approximation"}));
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const int osr = 2 << i;
                SCOPED_TRACE(osr);
                ASSERT_EQ(rows[i].size(), 6u);
                EXPECT_EQ(rows[i][0], std::to_string(osr));
                EXPECT_NEAR(std::stod(rows[i][3]), textbook_sqnr(1, osr, 0.25), 1e-9);
                EXPECT_NEAR(std::stod(rows[i][4]), textbook_sqnr(2, osr, 0.25), 1e-9);
                EXPECT_NEAR(std::stod(rows[i][5]), 6.02 * 8 + 1.76 + 20.0 * std::log10(0.5), 1e-9);
            }
            EXPECT_EQ(std::stod(rows[3][1]), cli_sqnr(1));  // at 16
            break;
        }
    }
}

// A name's suffix, in any case, names the format --figure writes; any other name none.
TEST(SignalWindow, ASuffixInAnyCaseNamesItsFormat) {
    using oversampling::PlotFormat;
    const struct {
        const char* name;
        std::optional<PlotFormat> format;
    } cases[] = {
        {"plot.csv", PlotFormat::csv}, {"S.CSV", PlotFormat::csv}, {"a/b.Csv", PlotFormat::csv},
        {"plot.svg", PlotFormat::svg}, {"P.SVG", PlotFormat::svg}, {"plot.png", PlotFormat::png},
        {"x.PNG", PlotFormat::png},    {"data.txt", std::nullopt}, {"noextcsv", std::nullopt},
        {"a.pdf", std::nullopt},       {"csv", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oversampling::plot_format_named(QString::fromUtf8(c.name)), c.format) << c.name;
}

// Each button writes the format it names whatever the name, adding its suffix to a
// name that has none, and says where it went.
TEST(SignalWindow, EveryPlotSavesAsSvgPngAndCsv) {
    using oversampling::PlotFormat;
    SignalWindow window(moved_choice(1));
    window.resize(1200, 800);
    window.show();
    const kelvasto_test::Scratch scratch;
    const auto path = [&](const std::string& name) {
        return QString::fromStdString((scratch / name).string());
    };
    for (PlotKind kind : SignalWindow::kPlots) {
        const QString title = window.plot_view(kind)->chart()->title();
        SCOPED_TRACE(title.toStdString());
        window.save_plot_as(kind, PlotFormat::svg, path("plot"));
        const std::string svg = kelvasto_test::slurp(scratch / "plot.svg");
        // The title drawn as text, not only named: the plot itself is in the picture.
        const QString drawn = svg_text(svg);
        EXPECT_TRUE(drawn.contains(title)) << drawn.toStdString();

        for (const char* name : {"plot.png", "plot.svg.png", "picture.PNG"}) {
            window.save_plot_as(kind, PlotFormat::png, path(name));
            EXPECT_EQ(kelvasto_test::slurp(scratch / name).substr(1, 3), "PNG") << name;
        }
        window.save_plot_as(kind, PlotFormat::png, path("noextpng"));
        EXPECT_EQ(kelvasto_test::slurp(scratch / "noextpng.png").substr(1, 3), "PNG");

        for (const auto& [name, written] :
             {std::pair{"data.txt", "data.txt"}, {"noextcsv", "noextcsv.csv"}, {"S.CSV", "S.CSV"}}) {
            SCOPED_TRACE(name);
            window.save_plot_as(kind, PlotFormat::csv, path(name));
            EXPECT_EQ(window.save_status_label()->text(), path(written) + QStringLiteral(" に保存しました"));
            const std::string csv = kelvasto_test::slurp(scratch / written);
            expect_plot_numbers(kind, csv);
        }
        EXPECT_FALSE(std::filesystem::exists(scratch / "noextcsv"));
        EXPECT_FALSE(std::filesystem::exists(scratch / "noextpng"));
    }
    window.save_plot_as(PlotKind::sqnr, PlotFormat::svg, path("missing/plot.svg"));
    EXPECT_TRUE(window.save_status_label()->text().startsWith(QStringLiteral("保存できませんでした：")))
        << "a folder that is not there";
}

TEST(SignalWindow, ItsZoomIsRememberedApartFromTheExplanations) {
    const kelvasto_test::Scratch scratch;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(scratch.folder()));
    forms::user_settings()->setValue(QStringLiteral("explanation/zoom"), 250);
    {
        SignalWindow first;
        forms::remember_zoom(*first.zoom_box(), SignalWindow::kZoomKey);
        EXPECT_EQ(first.zoom(), SignalWindow::kLeastZoom)
            << "nothing kept for 信号 yet: 解説's zoom is its own";
        first.set_zoom(175);
    }
    SignalWindow second;
    forms::remember_zoom(*second.zoom_box(), SignalWindow::kZoomKey);
    EXPECT_EQ(second.zoom(), 175);
    second.set_zoom(SignalWindow::kMostZoom);
    EXPECT_EQ(forms::user_settings()->value(QStringLiteral("signal/zoom")).toInt(), SignalWindow::kMostZoom);
    EXPECT_EQ(forms::user_settings()->value(QStringLiteral("explanation/zoom")).toInt(), 250);
    SignalWindow unremembered;
    EXPECT_EQ(unremembered.zoom(), SignalWindow::kLeastZoom)
        << "a window not asked to remember reads nothing";
}

// 授業用表示 on the offscreen screen of 800×600, too small for two rows of plots at
// its text's size: one plot at a time, the one chosen, its lines three pixels wide.
// It is kept apart from 解説's, and off the window is as it was made.
TEST(SignalWindow, TheClassroomDisplayShowsOnePlotAtATimeOnASmallScreenAndIsKept) {
    const kelvasto_test::Scratch scratch;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(scratch.folder()));
    const auto shown_plots = [](const SignalWindow& window) {
        std::vector<PlotKind> shown;
        for (PlotKind kind : SignalWindow::kPlots)
            if (window.plot_view(kind)->isVisibleTo(&window)) shown.push_back(kind);
        return shown;
    };
    {
        SignalWindow window;
        forms::remember_classroom(*window.classroom_box(), SignalWindow::kClassroomKey);
        ASSERT_FALSE(window.classroom_box()->isChecked());
        EXPECT_EQ(shown_plots(window).size(), SignalWindow::kPlots.size());
        EXPECT_FALSE(window.plot_choice_box()->isVisibleTo(&window));
        window.classroom_box()->click();
        EXPECT_EQ(shown_plots(window), std::vector{PlotKind::waveforms});
        EXPECT_TRUE(window.plot_choice_box()->isVisibleTo(&window));
        EXPECT_GE(QFontInfo(window.result_label()->font()).pixelSize(), 20);
        window.plot_choice_box()->setCurrentIndex(2);
        EXPECT_EQ(shown_plots(window), std::vector{PlotKind::spectrum});
        for (PlotKind kind : SignalWindow::kPlots) {
            for (const QAbstractSeries* series : window.plot_view(kind)->chart()->series()) {
                const auto* line = qobject_cast<const QXYSeries*>(series);
                if (line != nullptr && line->pen().style() != Qt::NoPen)
                    EXPECT_GE(line->pen().widthF(), 3.0) << series->objectName().toStdString();
            }
        }
    }
    EXPECT_TRUE(forms::user_settings()->value(QStringLiteral("signal/classroom")).toBool());
    EXPECT_FALSE(forms::user_settings()->value(QStringLiteral("explanation/classroom")).toBool());
    SignalWindow again;
    forms::remember_classroom(*again.classroom_box(), SignalWindow::kClassroomKey);
    EXPECT_TRUE(again.classroom_box()->isChecked());
    again.classroom_box()->click();
    EXPECT_EQ(shown_plots(again).size(), SignalWindow::kPlots.size());
    EXPECT_LT(QFontInfo(again.result_label()->font()).pixelSize(), 20);
    const auto* integrator =
        qobject_cast<const QXYSeries*>(again.plot_view(PlotKind::modulator)->chart()->series().front());
    EXPECT_EQ(integrator->pen().widthF(), 1.5) << "the width the line was made with";
}

}  // namespace

namespace {

// The in-band SQNR --spectrum --osr writes, exactly, from its CSV's column; none for "no tone".
std::optional<double> spectrum_sqnr(const std::string& amplitude, int order, int osr) {
    const auto run =
        kelvasto_test::run_program({"--spectrum", "sine", "--amplitude", amplitude, "--order",
                                    std::to_string(order), "--osr", std::to_string(osr), "--format", "csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    const auto rows = rows_of(run.out);
    const auto column = std::ranges::find(rows.front(), std::string("sqnr_db")) - rows.front().begin();
    if (rows.size() < 2 || static_cast<std::size_t>(column) >= rows[1].size()) return std::nullopt;
    const std::string& value = rows[1][static_cast<std::size_t>(column)];
    return value == "no tone" ? std::nullopt : std::optional<double>(std::stod(value));
}

bool overloads_at(const std::string& amplitude, int order) {
    const auto run = kelvasto_test::run_program({"--signal-table", "sine", "--amplitude", amplitude,
                                                 "--order", std::to_string(order), "--format", "csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.err.find("overloads") != std::string::npos;
}

}  // namespace

// SQNR と振幅: each point is --spectrum's SQNR at its amplitude and the window's ratio, the
// figure writes the window's numbers, and each order's mark is where the command line
// finds the overload begin.
TEST(SignalWindow, TheAmplitudePlotsPointsAreTheSpectrumsSqnr) {
    SignalChoice choice;
    choice.osr = 32;
    const SignalWindow window(choice);
    const std::string table = window.plot_table(PlotKind::amplitude);
    const auto rows = rows_of(table);
    ASSERT_EQ(rows.size(), 62U);  // -60 to 0 dBFS, a point a dB
    ASSERT_EQ(rows.front()[0], "amplitude_dbfs");
    for (std::size_t row : {1U, 21U, 41U, 55U, 60U, 61U}) {
        const std::vector<std::string>& r = rows[row];
        SCOPED_TRACE(r[0] + " dBFS");
        EXPECT_EQ(std::stod(r[1]), 0.5 * std::pow(10.0, std::stod(r[0]) / 20.0));
        for (std::size_t order : {1U, 2U}) {
            const auto expected = spectrum_sqnr(r[1], static_cast<int>(order), 32);
            const std::string& got = r[1 + order];
            ASSERT_TRUE(expected.has_value());
            EXPECT_EQ(std::stod(got), *expected) << "order " << order;
        }
    }
    EXPECT_EQ(points_of(window, PlotKind::amplitude, oversampling::kMeasured2Series).size(), 61);

    const kelvasto_test::Scratch scratch;
    const auto csv = scratch / "amplitude.csv";
    const auto figure =
        kelvasto_test::run_program({"--figure", "signal-amplitude", csv.string(), "sine", "--osr", "32"},
                                   {{"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_EQ(figure.status, 0) << figure.err;
    std::ifstream file(csv);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), table);

    // The first order follows full scale (|u1| <= 1 for every input of 0 to 1); the second
    // up to 0.4937 around 0.5 (-0.11 dBFS), where the command line finds no overload, and
    // overloads 1/1024 dB above it.
    const auto& followed = window.analysis().amplitudes.largest_followed_dbfs;
    ASSERT_TRUE(followed[0] && followed[1]);
    EXPECT_EQ(*followed[0], 0.0);
    const double second = oversampling::amplitude_at(*followed[1]);
    EXPECT_GT(second, 0.45);
    EXPECT_LT(second, 0.5);
    EXPECT_NEAR(second, 0.4937, 0.0001);
    EXPECT_FALSE(overloads_at(forms::number_text(second), 2));
    EXPECT_TRUE(overloads_at(forms::number_text(oversampling::amplitude_at(*followed[1] + 1.0 / 1024)), 2));
    const QList<QPointF> mark = points_of(window, PlotKind::amplitude, oversampling::kFollowed2Series);
    ASSERT_EQ(mark.size(), 2);
    EXPECT_EQ(mark[0].x(), *followed[1]);
}

// The decimation: the sinc² output of --signal-table at every 16th cycle (the window's
// OSR), drawn as points where the window shows them, and the SQNR of those 128 samples
// against the input through the same filter, worked here with a plain DFT of the
// Hann-windowed records, the mean removed, over bins 1 to 64 (the last, real, a quarter).
TEST(SignalWindow, TheDecimatedSamplesAreEveryOsrthSinc2Output) {
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        SignalWindow window(moved_choice(order));
        const oversampling::Decimation& d = window.analysis().decimation;
        const auto table = kelvasto_test::run_program(arguments_of("--signal-table", order));
        ASSERT_EQ(table.status, 0) << table.err;
        const auto rows = rows_of(table.out);
        const auto sinc2 = static_cast<std::size_t>(std::ranges::find(rows.front(), std::string("sinc2")) -
                                                    rows.front().begin());
        ASSERT_EQ(d.factor, 16);
        ASSERT_EQ(d.samples.size(), 128U);
        for (std::size_t j = 0; j < d.samples.size(); ++j)
            ASSERT_EQ(forms::number_text(d.samples[j]), rows[(j + 1) * 16][sinc2]) << "sample " << j;

        window.set_cycle_window(100, 64);  // cycles 101 to 164: 112, 128, 144 and 160
        const QList<QPointF> drawn = points_of(window, PlotKind::waveforms, oversampling::kDecimatedSeries);
        ASSERT_EQ(drawn.size(), 4);
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            const auto cycle = static_cast<std::size_t>(112 + 16 * i);
            EXPECT_EQ(drawn[i].x(), static_cast<double>(cycle));
            EXPECT_EQ(drawn[i].y(), d.samples[cycle / 16 - 1]);
        }

        const std::vector<float>& x = window.analysis().trace.samples;
        std::vector<double> reference(128), error(128);
        for (std::size_t j = 0; j < 128; ++j) {
            const std::size_t n = (j + 1) * 16 - 1;
            double sum = 0;
            for (std::size_t k = 0; k < 99 && k <= n; ++k)
                sum += (50.0 - std::abs(double(k) - 49.0)) * x[n - k];
            reference[j] = sum / 2500.0;
            error[j] = d.samples[j] - reference[j];
        }
        const auto band_power = [](const std::vector<double>& v) {
            const std::size_t N = v.size();
            double mean = 0;
            for (double e : v) mean += e / double(N);
            double power = 0;
            for (std::size_t k = 1; k <= N / 2; ++k) {
                std::complex<double> bin;
                for (std::size_t n = 0; n < N; ++n) {
                    const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(n) / double(N));
                    bin += (v[n] - mean) * w *
                           std::polar(1.0, -2 * std::numbers::pi * double(k * n) / double(N));
                }
                power += std::norm(bin) * (k == N / 2 ? 0.25 : 1.0);
            }
            return power;
        };
        ASSERT_TRUE(d.sqnr_db.has_value());
        EXPECT_NEAR(*d.sqnr_db, 10 * std::log10(band_power(reference) / band_power(error)), 1e-9);
        EXPECT_TRUE(window.stream_label()->text().contains(QString::number(*d.sqnr_db, 'f', 1)));
    }
}
