// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace SQLite {
class Database;
}

namespace vesprill {

// The layout of the records file this program writes, in PRAGMA user_version. A file of a
// later version comes from a newer program and is left to it.
inline constexpr int kRecordsSchemaVersion = 3;

// Brings a file of an earlier version, or a new empty one, to kRecordsSchemaVersion, one
// step at a time, inside the caller's transaction; what the earlier steps made is kept.
void migrateRecords(SQLite::Database& database, int fromVersion);

}  // namespace vesprill
