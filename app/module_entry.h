// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace vesprill {

// The entry point named symbol of the module, a shared object the program loads at run time
// rather than at start-up. The module stays loaded to the end of the process, as nothing it
// made may outlive its code. Throws std::runtime_error naming the module when it cannot be
// loaded or is not the module asked for.
void* moduleEntry(const std::filesystem::path& module, const char* symbol);

}  // namespace vesprill
