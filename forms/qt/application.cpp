#include "application.h"

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>

#include "japanese_fonts.h"

namespace forms {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};
QList<HeldMessage>& held_messages() {
    static QList<HeldMessage> messages;
    return messages;
}

// While the platform is being opened, Qt reports a missing display as a fatal
// message after a few warnings; those are summed up in one line instead. The
// warnings of a start that succeeds are passed on afterwards.
void startup_message_handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held_messages().push_back({type, message});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr, "kelvasto: no display could be opened (DISPLAY=%s): %s\n",
                 display.isEmpty() ? "unset" : display.constData(),
                 message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> open_application(int& argc, char** argv, bool offscreen) {
    if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler previous = qInstallMessageHandler(startup_message_handler);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& held : held_messages())
        qt_message_output(held.type, QMessageLogContext(), held.text);
    held_messages().clear();
    QApplication::setApplicationName(QStringLiteral("Kelvasto"));
    install_japanese_font_substitutes();
    return application;
}

}  // namespace forms
