// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/module_entry.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace vesprill {

void* moduleEntry(const std::filesystem::path& module, const char* symbol) {
    // RTLD_NOW resolves every symbol at load, so a module with a missing dependency fails here,
    // not at first call; RTLD_LOCAL keeps its symbols from later loads' lookups.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw std::runtime_error(module.string() + " を読み込めません: " + ::dlerror());
    }
    void* entry = ::dlsym(handle, symbol);
    if (entry == nullptr) {
        throw std::runtime_error(module.string() + " は VESPRILL のモジュールではありません（" +
                                 symbol + " がありません）");
    }
    return entry;
}

}  // namespace vesprill
