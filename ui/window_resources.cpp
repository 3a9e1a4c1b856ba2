// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_resources.h"

#include <QtGlobal>
#include <mutex>

// Q_INIT_RESOURCE declares a function of the global namespace.
static void registerUiResources() {
    Q_INIT_RESOURCE(ui);
}

namespace vesprill {

void initWindowResources() {
    static std::once_flag registered;
    std::call_once(registered, registerUiResources);
}

}  // namespace vesprill
