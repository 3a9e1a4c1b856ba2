// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/records_window.h"

// Looked up by name with dlsym; the name is kMakeRecordsWindowSymbol.
extern "C" __attribute__((visibility("default"))) vesprill::RecordsView* vesprillMakeRecordsWindow(
    vesprill::RoundRecords& records, const char* settingsFile, QWidget* parent,
    const vesprill::ErrorReporter& reportError) {
    vesprill::setErrorReporter(reportError);
    return new vesprill::RecordsWindow(records, settingsFile, parent);
}
