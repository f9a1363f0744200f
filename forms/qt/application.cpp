// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "japanese_fonts.h"
#include "language/said.h"
#include "program_name.h"

namespace forms {

using language::said;

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};
QList<HeldMessage>& held_messages() {
    static QList<HeldMessage> messages;
    return messages;
}

[[noreturn]] void fail_to_start(const std::string& text) {
    write_stderr_line(text);
    std::fflush(stderr);
    std::_Exit(1);
}

// The text between the first pair of double quotes, or an empty text.
QString first_quoted(const QString& text) {
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

// Qt names a platform that it could not find in a warning, and the platforms it has
// at the end of its fatal message. The command line passes the toolkit no
// -platform, so a platform not named by QT_QPA_PLATFORM is one Qt chose itself
// (wayland for XDG_SESSION_TYPE=wayland), and what is missing then is the display.
std::optional<std::string> missing_platform_line(const QString& fatal) {
    constexpr const char* kSource = "QT_QPA_PLATFORM";
    if (!qEnvironmentVariableIsSet(kSource)) return std::nullopt;
    for (const HeldMessage& held : held_messages()) {
        if (!held.text.startsWith(QLatin1String("Could not find the Qt platform plugin"))) continue;
        const QString marker = QStringLiteral("Available platform plugins are: ");
        const qsizetype list = fatal.indexOf(marker);
        QString available = list < 0 ? QString() : fatal.mid(list + marker.size()).trimmed();
        if (available.endsWith(QLatin1Char('.'))) available.chop(1);
        return said(
            KELVASTO_TRANSLATABLE("terminal::toolkit",
                                  "プラットフォーム \"%1\" はありません (%2 で指定); 使えるのは %3 です"),
            {first_quoted(held.text).toStdString(), kSource, available.toStdString()});
    }
    return std::nullopt;
}

// While the platform is being opened, Qt reports a failure as a fatal message after
// a few warnings; those are summed up in one line that names the cause. The
// warnings of a start that succeeds are passed on afterwards.
void startup_message_handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held_messages().push_back({type, message});
        return;
    }
    if (const auto line = missing_platform_line(message)) fail_to_start(*line);
    // Qt's own text advises reinstalling, which would not help: the display is missing.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        fail_to_start(said(KELVASTO_TRANSLATABLE(
            "terminal::toolkit", "ディスプレイを開けませんでした (DISPLAY が設定されていません)")));
    }
    fail_to_start(
        said(KELVASTO_TRANSLATABLE("terminal::toolkit", "ディスプレイを開けませんでした (DISPLAY=%1)"),
             {display.toStdString()}));
}

// A scale factor of zero or below leaves nothing to draw on, and Qt does not say
// why; the program starts at the screen's own scale instead and says so.
void ignore_unusable_scale_factor() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    if (factor.isEmpty()) return;
    bool number = false;
    const double value = factor.toDouble(&number);
    if (number && std::isfinite(value) && value > 0.0) return;
    write_stderr_line(
        said(KELVASTO_TRANSLATABLE("terminal::toolkit", "QT_SCALE_FACTOR=%1 は正の数ではないので使いません"),
             {factor.toStdString()}));
    qunsetenv("QT_SCALE_FACTOR");
}

// Where no runtime folder is set, as under CI or for root, Qt picks one itself and
// warns; the program keeps nothing there, so the warning is noise in every mode.
bool is_runtime_folder_notice(const HeldMessage& held) {
    return held.type == QtWarningMsg &&
           held.text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"));
}

}  // namespace

bool latin_text_drawable() {
    // The form's face as substituted, or whatever fontconfig falls back to for it.
    const QFontMetricsF metrics(font_from_setting(form_font_setting(kControlDefaultPoints)));
    static const QString kLatin =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return std::all_of(kLatin.begin(), kLatin.end(), [&metrics](QChar c) { return metrics.inFont(c); });
}

std::unique_ptr<QApplication> open_application(int& argc, char** argv, bool offscreen, TextUse use) {
    if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    ignore_unusable_scale_factor();
    const QtMessageHandler previous = qInstallMessageHandler(startup_message_handler);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& held : held_messages()) {
        if (is_runtime_folder_notice(held)) continue;
        qt_message_output(held.type, QMessageLogContext(), held.text);
    }
    held_messages().clear();
    QApplication::setApplicationName(QString::fromUtf8(kProgramName.data(), kProgramName.size()));
    const bool japanese = install_japanese_font_substitutes();
    if (use == TextUse::document && !latin_text_drawable()) {
        fail_to_start(said(KELVASTO_TRANSLATABLE("terminal::toolkit",
                                                 "ラテン文字と数字を描けるフォントがないので、"
                                                 "文書は書きません (Debian のパッケージ "
                                                 "fonts-vlgothic にあります)")));
    }
    if (!japanese) {
        write_stderr_line(
            said(KELVASTO_TRANSLATABLE("terminal::toolkit",
                                       "日本語を描けるフォントがないので、日本語の文字は空の四角になります "
                                       "(Debian のパッケージ fonts-vlgothic にあります)")));
    }
    return application;
}

}  // namespace forms
