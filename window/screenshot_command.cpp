#include "screenshot_command.h"

#include <iostream>

#include "form1.h"
#include "forms/qt/form_picture.h"
#include "forms/qt/saved_file.h"

namespace window {

int run_screenshot_command(const std::string& file, const std::optional<std::string>& input) {
    Form1 form;
    if (input) form.Text1()->setText(QString::fromStdString(*input));
    if (const auto error = form.run_report()) {
        std::cerr << engine::refused_input_line(*error) << '\n';
        return 2;
    }
    const QString path = QString::fromStdString(file);
    if (const auto failed = forms::save_file(path, forms::form_picture_png(form))) {
        std::cerr << forms::could_not_write_line(path, *failed) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace window
