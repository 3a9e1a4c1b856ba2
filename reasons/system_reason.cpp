// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reasons/system_reason.h"

#include <cerrno>
#include <system_error>

namespace vesprill {

// Each enumerator has its own phrase; the empty string after the switch is reached only by a value
// outside the enumeration.
const char* reasonText(SystemReason reason) {
    switch (reason) {
        case SystemReason::NoSuchFile:
            return "ファイルがありません";
        case SystemReason::PermissionDenied:
            return "許可がありません";
        case SystemReason::ReadOnlyFileSystem:
            return "読み込み専用のファイルシステムです";
        case SystemReason::DiskFull:
            return "ディスクがいっぱいです";
        case SystemReason::FileTooLarge:
            return "ファイルが大きすぎます";
        case SystemReason::IsAFolder:
            return "ファイルではなくフォルダです";
        case SystemReason::NotAFolder:
            return "フォルダではありません";
        case SystemReason::Locked:
            return "ほかのプログラムが使い続けています";
        case SystemReason::NotADatabase:
            return "SQLite のデータベースではありません";
        case SystemReason::Damaged:
            return "データベースが壊れています";
    }
    return "";
}

std::optional<SystemReason> reasonOfErrno(int error) {
    // EACCES and EPERM both read as no permission, and ENOSPC and EDQUOT, a quota reached, both as
    // a full disk.
    switch (error) {
        case ENOENT:
            return SystemReason::NoSuchFile;
        case EACCES:
        case EPERM:
            return SystemReason::PermissionDenied;
        case EROFS:
            return SystemReason::ReadOnlyFileSystem;
        case ENOSPC:
        case EDQUOT:
            return SystemReason::DiskFull;
        case EFBIG:
            return SystemReason::FileTooLarge;
        case EISDIR:
            return SystemReason::IsAFolder;
        case ENOTDIR:
            return SystemReason::NotAFolder;
        // A lock another process holds (fcntl, flock), or a file the system keeps busy.
        case EAGAIN:
        case EBUSY:
        case ETXTBSY:
            return SystemReason::Locked;
        // Any other value, 0 among them, has no reason here, and errnoReasonText then falls back
        // to the system's message.
        default:
            return std::nullopt;
    }
}

std::string errnoReasonText(int error) {
    // A known reason gives the Japanese phrase alone; for any other value, EIO say, the generic
    // category's message goes inside otherReasonText's brackets.
    if (const auto reason = reasonOfErrno(error)) {
        return reasonText(*reason);
    }
    return otherReasonText(std::generic_category().message(error));
}

std::string otherReasonText(const std::string& original) {
    // The brackets are full-width, as elsewhere in the Japanese messages, with the library's or
    // system's words between them untranslated.
    return "読み書きに失敗しました（" + original + "）";
}

}  // namespace vesprill
