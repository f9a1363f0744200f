// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_run.h"

#include <QApplication>

#include "remembered_zoom.h"
#include "signal_window.h"

namespace oversampling {

int run_signal_window(const SignalChoice& choice) {
    SignalWindow window(choice);
    remember_zoom(window);
    window.show();
    return QApplication::exec();
}

}  // namespace oversampling
