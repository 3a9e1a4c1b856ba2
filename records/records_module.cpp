// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/records_module.h"

#include "records/round_store.h"

// Looked up by name with dlsym; the name is kOpenRoundRecordsSymbol.
extern "C" __attribute__((visibility("default"))) vesprill::RoundRecords* vesprillOpenRoundRecords(
    const char* file) {
    return new vesprill::RoundStore(file);
}
