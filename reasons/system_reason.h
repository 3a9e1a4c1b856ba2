// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace vesprill {

// The reasons a player can meet when a file cannot be used, whichever library found them.
enum class SystemReason {
    NoSuchFile,
    PermissionDenied,
    ReadOnlyFileSystem,
    DiskFull,
    FileTooLarge,
    IsAFolder,
    NotAFolder,
    Locked,
    NotADatabase,
    Damaged,
};

// The reason as every message words it, a phrase without a full stop.
const char* reasonText(SystemReason reason);

// The reason an errno value stands for; nothing for the rest.
std::optional<SystemReason> reasonOfErrno(int error);

// What a message says for an errno value: the reason in Japanese, or, for a reason the player
// is not expected to meet, a Japanese phrase with the system's own words after it in brackets.
std::string errnoReasonText(int error);

// The same for a failure known only by the library's own words.
std::string otherReasonText(const std::string& original);

}  // namespace vesprill
