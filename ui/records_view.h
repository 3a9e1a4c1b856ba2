// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "ui/handler_guard.h"

class QWidget;

namespace vesprill {

class RoundRecords;

// The records window as the program sees it. It lives in a module of its own,
// vesprill-records-window.so beside the program, loaded when the window is first asked for,
// so that its chart library costs the game's start nothing.
class RecordsView {
  public:
    virtual ~RecordsView() = default;

    // Shows the window, reading the records afresh, or raises it when it is open.
    virtual void present() = 0;
    // A round has just been kept: an open window shows it at once.
    virtual void roundKept() = 0;
    // The reading the game was given for a phrase, empty for none, for ranking the weakest
    // phrases by their kana; without it they are ranked by their characters.
    virtual void setReadingLookup(
        const std::function<std::string(const std::string&)>& /*readingOf*/) {}
};

inline constexpr const char* kRecordsWindowModuleName = "vesprill-records-window.so";
// The module's one entry point: a window over the records, a window of its own that parent
// owns and takes with it when it goes, keeping its place and range in settingsFile (set.ini).
// The module has its own copy of runHandler, whose failures go to reportError, the program's
// error box.
inline constexpr const char* kMakeRecordsWindowSymbol = "vesprillMakeRecordsWindow";
using MakeRecordsWindow = RecordsView* (*)(RoundRecords& records, const char* settingsFile,
                                           QWidget* parent, const ErrorReporter& reportError);

}  // namespace vesprill
