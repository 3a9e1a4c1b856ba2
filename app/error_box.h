// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

class QWidget;

namespace vesprill {

inline constexpr const char* kApplicationTitle = "VESPRILL";

// The message as the error boxes show it: a full stop is added unless one ends it already, 。
// after Japanese and . after English.
std::string withFullStop(const std::string& message);

// Sends every failure caught in an event handler to the error box, parented on the window
// that parentWindow returns at that moment (none before the window exists).
void installErrorBox(std::function<QWidget*()> parentWindow);

// Modal, captioned with the application title; the event loop carries on afterwards.
void showErrorBox(QWidget* parent, const std::string& message);
// For a failure before the window is shown; also written to standard error.
void showFatalErrorBox(const std::string& message);

}  // namespace vesprill
