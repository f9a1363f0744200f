// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_settings.h"

namespace forms {

// Each call opens a separate per-user store in the platform's native format and hands its
// ownership to the caller.
std::unique_ptr<QSettings> user_settings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kelvasto"), QStringLiteral("kelvasto"));
}

}  // namespace forms
