// SPDX-License-Identifier: GPL-3.0-or-later
// Long use of the window: many presses on one form, many forms in one process.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <fstream>

#include "window/form1.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

long resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

TEST(Form1Soak, TenThousandPressesKeepMemoryFlatAndOneReport) {
    window::Form1 form;
    form.Text1()->setText("0.7");
    QImage picture(form.size(), QImage::Format_ARGB32_Premultiplied);
    form.Command1(0)->click();
    const std::size_t one_report = form.kept_run_count();
    ASSERT_EQ(one_report, 117u)
        << "4 step lines of 19 items, 9 for the final code, heading, 30 bits, full stops";

    long after_warm_up = 0;
    for (int press = 2; press <= 10'000; ++press) {
        form.Command1(0)->click();
        if (press % 50 == 0) form.render(&picture);  // painting is part of long use too
        if (press == 200) after_warm_up = resident_bytes();
    }
    EXPECT_EQ(form.kept_run_count(), one_report);
    const long growth = resident_bytes() - after_warm_up;
    std::printf("resident size grew by %ld bytes from press 200 to press 10000\n", growth);
    // The sanitizer's allocator keeps freed memory in quarantine, so only a plain
    // build says anything about resident size.
    if (!kUnderAddressSanitizer) {
        EXPECT_LT(growth, 1L << 20);
    }
}

TEST(Form1Soak, AThousandFormsOpenPressAndCloseWithoutLeaks) {
    // Under AddressSanitizer, its leak check at exit also reports anything of ours left behind.
    const auto windows_before = QApplication::topLevelWidgets().size();
    for (int i = 0; i < 1000; ++i) {
        auto* form = new window::Form1;
        form->Text1()->setText(i % 2 == 1 ? "0.3" : "abc");
        form->Command1(0)->click();
        form->close();
        delete form;
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows_before)
        << "a form or its message box outlived it";
}

}  // namespace
