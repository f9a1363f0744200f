#include "screenshot_command.h"

#include <QPixmap>
#include <iostream>

#include "form1.h"

namespace window {

int run_screenshot_command(const std::string& file, const std::optional<std::string>& input) {
    Form1 form;
    if (input) form.Text1()->setText(QString::fromStdString(*input));
    if (const auto error = form.run_report()) {
        std::cerr << engine::refused_input_line(*error) << '\n';
        return 2;
    }
    if (!form.grab().save(QString::fromStdString(file), "PNG")) {
        std::cerr << "kelvasto: could not write " << file << '\n';
        return 1;
    }
    return 0;
}

}  // namespace window
