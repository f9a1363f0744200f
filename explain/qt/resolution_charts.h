// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChart>
#include <QGroupBox>
#include <memory>

#include "engine/conversion_trace.h"
#include "explain/resolution_content.h"

class QChartView;
class QLabel;

namespace explain::qt {

// Series keys, by which a test finds them (find_series); the words among them are
// shown translated.
inline constexpr const char* kSarErrorSeries = KELVASTO_TRANSLATABLE("explain::charts", "逐次比較型の誤差");
inline constexpr const char* kDeltaSigmaErrorSeries = KELVASTO_TRANSLATABLE("explain::charts", "ΔΣ型の誤差");
inline constexpr const char* kSarEnvelopeSeries = "2<sup>−k</sup>";
inline constexpr const char* kDeltaSigmaEnvelopeSeries = "1/m";
inline constexpr const char* kZeroErrorSeries =
    KELVASTO_TRANSLATABLE("explain::charts", "誤差 0 (2<sup>−24</sup> に表示)");
inline constexpr const char* kWorstErrorSeries =
    KELVASTO_TRANSLATABLE("explain::charts", "最大の誤差 (k/1024)");
inline constexpr const char* kDoubleEnvelopeSeries = "2/m";

// The absolute errors after each step and cycle of the trace on log axes, with
// the envelopes 2^-k and 1/m; an error of exactly 0 drawn at 2^-24 and marked.
std::unique_ptr<QChart> resolution_chart(const engine::ConversionTrace& trace);
// The worst delta-sigma error after each cycle over the inputs k/1024
// (explain::worst_delta_sigma_errors), with 1/m and 2/m.
std::unique_ptr<QChart> worst_case_chart(const std::vector<explain::ErrorPoint>& worst);

// 「分解能と時間」: both plots, each with its sentence.
class ResolutionSection : public QGroupBox {
    Q_OBJECT

public:
    explicit ResolutionSection(QWidget* parent = nullptr);
    void show_trace(const engine::ConversionTrace& trace);

    QChartView* resolution_view() const { return resolution_; }
    QChartView* worst_case_view() const { return worst_; }
    QLabel* sentence() const { return sentence_; }

protected:
    // The window's zoom: the plots' fonts and sizes follow the section's font.
    void changeEvent(QEvent* event) override;

private:
    void follow_font();

    QChartView* resolution_;
    QChartView* worst_;
    QLabel* sentence_;
    engine::ConverterSettings worst_settings_{0, 0};  // the settings the worst case was drawn for
    QString worst_sentence_;
};

}  // namespace explain::qt
