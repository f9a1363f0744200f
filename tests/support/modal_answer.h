// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

namespace kelvasto_test {

// Once a modal widget of the type shows, hands it to the answer (which must close
// it). Gives up after two seconds, so a missing dialog fails the test instead of
// hanging it, and stops looking when it goes out of scope.
template <class Modal>
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(Modal&)> answer) : answer_(std::move(answer)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
            if (modal == nullptr) {
                if (++ticks_ >= 200) poll_.stop();
                return;
            }
            poll_.stop();
            answered_ = true;
            answer_(*modal);
        });
        poll_.start(10);
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool answered() const { return answered_; }

private:
    std::function<void(Modal&)> answer_;
    QTimer poll_;
    int ticks_ = 0;
    bool answered_ = false;
};

// Names the file in a file dialog and accepts it, as a user typing it would. The
// dialog leaves the name box alone while that box has the focus, so the focus goes
// first.
inline void accept_file(QFileDialog& dialog, const QString& path) {
    if (QWidget* focused = dialog.focusWidget()) focused->clearFocus();
    dialog.selectFile(path);
    static_cast<QDialog&>(dialog).accept();  // public there, and it dispatches to the dialog's own
}

}  // namespace kelvasto_test
