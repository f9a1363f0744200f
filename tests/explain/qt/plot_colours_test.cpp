// SPDX-License-Identifier: GPL-3.0-or-later
// The series of each plot stay apart for students with the common colour-vision
// deficiencies: after Machado, Oliveira and Fernandes's (2009) simulation of
// protanopia and deuteranopia at full severity, any two series of a plot differ by
// a CIEDE2000 colour difference of at least 20.
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QLineSeries>
#include <QScatterSeries>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "explain/qt/explanation_charts.h"
#include "explain/qt/inner_chart.h"

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Machado et al. 2009, severity 1.0, on linear RGB.
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Each row adds up to 1 within rounding, so white and the greys come through unchanged; the check
// on white below depends on it.
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
// The identity lets seen_lab give the unsimulated colour by the same path, as a baseline.
constexpr Matrix kNormalVision{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Undoes the sRGB transfer curve, with its straight piece near black. The vision matrices and the
// XYZ sums hold for linear light only: a channel of 0.5 is about 0.214 there.
double linear(double srgb) { return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4); }

// CIE L*a*b* (D65) of an sRGB colour as a student with the given vision sees it.
Vector seen_lab(const QColor& colour, const Matrix& vision) {
    const Vector rgb{linear(colour.redF()), linear(colour.greenF()), linear(colour.blueF())};
    Vector seen{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) seen[i] += vision[i][j] * rgb[j];
        // The matrices have negative entries and entries above 1, so a result can leave the range
        // a screen can show. Pure red under deuteranopia gives a blue of -0.0118, which becomes 0.
        seen[i] = std::clamp(seen[i], 0.0, 1.0);
    }
    // Dividing by the D65 white point brings white to about 1 in x, y and z, which makes its a*
    // and b* nearly 0.
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    // Cube root above (6/29)^3, a straight line below it. Both give 6/29 where they meet, and the
    // line avoids the root's endless slope at black.
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    // Black has f = 4/29, and 116 * 4/29 - 16 is 0, so lightness starts at 0.
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The formula states its angles in degrees, while the standard functions work in radians.
double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula".
double ciede2000(const Vector& lab1, const Vector& lab2) {
    const auto [l1, a1, b1] = lab1;
    const auto [l2, a2, b2] = lab2;
    const double c_mean = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double c7 = std::pow(c_mean, 7);
    // Stretches a* for weak colours: g is 0.5 at zero chroma and falls towards 0 as chroma grows.
    // The 25^7 in the divisor keeps it above zero for two greys.
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1p = (1 + g) * a1;
    const double a2p = (1 + g) * a2;
    const double c1p = std::hypot(a1p, b1);
    const double c2p = std::hypot(a2p, b2);
    // atan2 gives -180 to 180, moved here to 0 to 360, so -90 becomes 270. A colour with no chroma
    // gets hue 0 by convention.
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1p = hue(b1, a1p);
    const double h2p = hue(b2, a2p);
    // If either colour is grey its hue means nothing, so the hue difference is set to 0 and the
    // hue sum below is left unhalved, which is just the other colour's hue.
    const bool grey = c1p * c2p == 0;
    // Takes the short way round the circle: from 350 to 10 the plain difference is -340, which
    // becomes 20.
    double dh = h2p - h1p;
    if (grey)
        dh = 0;
    else if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dl = l2 - l1;
    const double dc = c2p - c1p;
    // Turns the angle into a distance, so that it can be added to the differences in lightness and
    // chroma.
    const double dhh = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double l_mean = (l1 + l2) / 2;
    const double cp_mean = (c1p + c2p) / 2;
    // The mean must lie on the short arc too. Hues 350 and 10 give (360 - 360) / 2 = 0, and 340
    // and 10 give (350 + 360) / 2 = 355; plain halving would land on the opposite side.
    double h_mean = h1p + h2p;
    if (!grey) {
        if (std::abs(h1p - h2p) <= 180)
            h_mean /= 2;
        else
            h_mean = h_mean < 360 ? (h_mean + 360) / 2 : (h_mean - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(h_mean - 30)) + 0.24 * std::cos(radians(2 * h_mean)) +
                     0.32 * std::cos(radians(3 * h_mean + 6)) - 0.20 * std::cos(radians(4 * h_mean - 63));
    // Largest, at 30, for a mean hue of 275 in the blues, and close to 0 far from there; it feeds
    // the mixed term rt.
    const double rotation = 30 * std::exp(-std::pow((h_mean - 275) / 25, 2));
    const double cp7 = std::pow(cp_mean, 7);
    const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    // The weight is 1 at a mean lightness of 50 and grows towards black and white, where the same
    // step in lightness counts for less.
    const double sl = 1 + 0.015 * std::pow(l_mean - 50, 2) / std::sqrt(20 + std::pow(l_mean - 50, 2));
    const double sc = 1 + 0.045 * cp_mean;
    const double sh = 1 + 0.015 * cp_mean * t;
    const double rt = -std::sin(radians(2 * rotation)) * rc;
    // The mixed term can be negative, but rt stays above -2 (at most sin 60° times 2 in size), so
    // the sum under the root doesn't fall below zero.
    return std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dhh / sh, 2) +
                     rt * (dc / sc) * (dhh / sh));
}

TEST(PlotColours, Ciede2000MatchesSharmasPublishedPairs) {
    const struct {
        Vector first, second;
        double difference;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    };
    for (const auto& pair : pairs) {
        // The tolerance is half a unit of the fourth decimal, the last one listed. Both orders are
        // tried because the difference has to be symmetric, which the wrap-around of the hues
        // could break.
        EXPECT_NEAR(ciede2000(pair.first, pair.second), pair.difference, 5e-5);
        EXPECT_NEAR(ciede2000(pair.second, pair.first), pair.difference, 5e-5);
    }
}

TEST(PlotColours, TheSimulationSeesRedAndGreenAlikeAndBlueApart) {
    // The matrices at work: pure red and a green of the same lightness merge for a
    // protanope far more than for normal vision.
    const QColor red(200, 60, 40);
    const QColor green(110, 120, 30);
    // Measured against normal vision, not a fixed number, so it shows the effect of the matrix and
    // not of the two colours chosen.
    EXPECT_LT(ciede2000(seen_lab(red, kProtanopia), seen_lab(green, kProtanopia)),
              ciede2000(seen_lab(red, kNormalVision), seen_lab(green, kNormalVision)) / 2);
    EXPECT_NEAR(seen_lab(QColor(Qt::white), kDeuteranopia)[0], 100, 0.1);
}

// The colour a series is drawn in; a translucent fill as it shows on the white plot.
QColor drawn_colour(const QAbstractSeries* series) {
    QColor colour;
    // The order matters: QScatterSeries is itself a QXYSeries, and its pen draws only the marker's
    // border, so it has to be asked for before the last branch. That branch needs a QXYSeries, or
    // the cast gives null.
    if (const auto* area = qobject_cast<const QAreaSeries*>(series))
        colour = area->color();
    else if (const auto* scatter = qobject_cast<const QScatterSeries*>(series))
        colour = scatter->color();
    else
        colour = qobject_cast<const QXYSeries*>(series)->pen().color();
    const double alpha = colour.alphaF();
    // Mixes with white, whose channels are 1: a black fill at alpha 0.25 shows as 0.75 grey, and
    // an opaque colour stays as it is.
    const auto over_white = [alpha](double c) { return c * alpha + (1 - alpha); };
    return QColor::fromRgbF(static_cast<float>(over_white(colour.redF())),
                            static_cast<float>(over_white(colour.greenF())),
                            static_cast<float>(over_white(colour.blueF())));
}

// A chart and the one drawn inside it, each a plot of its own.
std::vector<const QChart*> plots_of(const QChart& chart) {
    // The chart itself comes first, so there is at least one entry. The pointers own nothing and
    // last only as long as the chart.
    std::vector<const QChart*> plots{&chart};
    if (const QChart* inner = explain::qt::inner_chart(chart)) plots.push_back(inner);
    return plots;
}

TEST(PlotColours, EverySeriesOfAPlotStaysApartForProtanopesAndDeuteranopes) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f);
    for (const auto kind : {explain::qt::ChartKind::sar_staircase, explain::qt::ChartKind::delta_sigma,
                            explain::qt::ChartKind::transfer_curve}) {
        const auto chart = explain::qt::build_chart(kind, trace);
        for (const QChart* plot : plots_of(*chart)) {
            const QList<QAbstractSeries*> series = plot->series();
            // With fewer than two series the loops below would compare nothing and pass.
            ASSERT_GE(series.size(), 2);
            // Each pair is taken once, which is enough for a symmetric difference. Series of the
            // outer and the inner plot are not compared with each other.
            for (qsizetype i = 0; i < series.size(); ++i) {
                for (qsizetype j = i + 1; j < series.size(); ++j) {
                    for (const auto& [name, vision] :
                         {std::pair{"protanopia", kProtanopia}, std::pair{"deuteranopia", kDeuteranopia}}) {
                        const double difference = ciede2000(seen_lab(drawn_colour(series[i]), vision),
                                                            seen_lab(drawn_colour(series[j]), vision));
                        EXPECT_GE(difference, 20.0) << name << ": " << series[i]->name().toStdString()
                                                    << " and " << series[j]->name().toStdString();
                    }
                }
            }
        }
    }
}

TEST(PlotColours, NoTwoLinesOfAPlotShareTheirStyle) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f);
    for (const auto kind : {explain::qt::ChartKind::sar_staircase, explain::qt::ChartKind::delta_sigma,
                            explain::qt::ChartKind::transfer_curve}) {
        const auto chart = explain::qt::build_chart(kind, trace);
        for (const QChart* plot : plots_of(*chart)) {
            std::set<Qt::PenStyle> styles;
            int lines = 0;
            for (const QAbstractSeries* series : plot->series()) {
                // Areas and scatter points have no line style to tell apart and are left out of
                // both counts.
                if (series->type() != QAbstractSeries::SeriesTypeLine) continue;
                ++lines;
                styles.insert(qobject_cast<const QLineSeries*>(series)->pen().style());
            }
            // A set drops repeats, so the sizes agree only if no style occurs twice. Two lines
            // with custom dash patterns would count as the same style, whatever their patterns.
            EXPECT_EQ(static_cast<int>(styles.size()), lines) << static_cast<int>(kind);
        }
    }
}

}  // namespace
