// SPDX-License-Identifier: GPL-3.0-or-later
// The window floor: a bare Qt window with the same five controls and fonts as
// Form1 that paints the seven lines of the 0.7 report as fixed texts.
//   window_floor --screenshot FILE   offscreen, save the picture as PNG
//   window_floor                     show the window on the display

#include <QApplication>
#include <QPixmap>
#include <cstring>

#include "floor_window.h"

int main(int argc, char** argv) {
    const bool screenshot = argc == 3 && std::strcmp(argv[1], "--screenshot") == 0;
    if (screenshot) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    toolkit_floor::FloorWindow window;
    if (screenshot) return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    window.show();
    return QApplication::exec();
}
