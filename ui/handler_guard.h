// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace vesprill {

using ErrorReporter = std::function<void(const std::string& message)>;

// Every entry from Qt into the program's own code (slots, event handlers, timer ticks) runs
// through here: Qt does not support exceptions crossing its frames. A failure abandons the
// rest of the handler and goes to the reporter the application installed.
void runHandler(const std::function<void()>& handler) noexcept;

// Returns the reporter it replaces, so a test can put it back.
ErrorReporter setErrorReporter(ErrorReporter reporter);

}  // namespace vesprill
