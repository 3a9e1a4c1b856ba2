// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/handler_guard.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace vesprill {

namespace {

void reportOnStandardError(const std::string& message) {
    std::fprintf(stderr, "VESPRILL: %s\n", message.c_str());
}

ErrorReporter& currentReporter() {
    static ErrorReporter reporter = reportOnStandardError;
    return reporter;
}

void report(const std::string& message) noexcept {
    try {
        currentReporter()(message);
    } catch (...) {
        // A reporter that fails itself has nowhere left to go but standard error.
        reportOnStandardError(message);
    }
}

}  // namespace

void runHandler(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("原因不明のエラー");
    }
}

ErrorReporter setErrorReporter(ErrorReporter reporter) {
    return std::exchange(currentReporter(), reporter ? std::move(reporter) : reportOnStandardError);
}

}  // namespace vesprill
