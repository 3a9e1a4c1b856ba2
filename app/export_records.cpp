// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export_records.h"

#include <ostream>

#include "records/records_csv.h"
#include "records/round_records.h"

namespace vesprill {

int exportRecords(RoundRecords& records, std::ostream& out, std::ostream& err) {
    try {
        writeRecordsCsv(records, out);
    } catch (const std::exception& error) {
        // The rows written before the failure are flushed ahead of the reason on err.
        out.flush();
        err << "vesprill: " << error.what() << "\n" << std::flush;
        return 1;
    }
    out.flush();
    // A write or flush that failed without throwing, such as to a closed pipe, leaves out failed
    // and still gives status 1.
    if (!out) {
        err << "vesprill: the records could not be written to standard output\n" << std::flush;
        return 1;
    }
    return 0;
}

}  // namespace vesprill
