#pragma once

#include <QApplication>
#include <memory>

namespace forms {

// Creates the application object for the form run time and sets up the Japanese
// fonts. Offscreen, no display is needed. If no display can be opened, prints one
// line on stderr and ends the process with status 1, instead of Qt's abort.
std::unique_ptr<QApplication> open_application(int& argc, char** argv, bool offscreen);

}  // namespace forms
