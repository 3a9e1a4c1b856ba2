// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reasons/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace vesprill {
namespace {

// Several errno values share one text: EACCES and EPERM, ENOSPC and EDQUOT, EAGAIN and EBUSY. The
// strerror text is only streamed to name the error when a case fails.
TEST(SystemReasonTest, WordsEveryReasonAPlayerCanMeetInJapanese) {
    struct Case {
        int error;
        const char* text;
    };
    const Case cases[] = {
        {ENOENT, "ファイルがありません"},
        {EACCES, "許可がありません"},
        {EPERM, "許可がありません"},
        {EROFS, "読み込み専用のファイルシステムです"},
        {ENOSPC, "ディスクがいっぱいです"},
        {EDQUOT, "ディスクがいっぱいです"},
        {EFBIG, "ファイルが大きすぎます"},
        {EISDIR, "ファイルではなくフォルダです"},
        {ENOTDIR, "フォルダではありません"},
        {EAGAIN, "ほかのプログラムが使い続けています"},
        {EBUSY, "ほかのプログラムが使い続けています"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errnoReasonText(c.error), c.text) << std::strerror(c.error);
    }
    // These two reasons have no errno, so their wording comes from reasonText over SystemReason
    // rather than from errnoReasonText.
    EXPECT_STREQ(reasonText(SystemReason::NotADatabase), "SQLite のデータベースではありません");
    EXPECT_STREQ(reasonText(SystemReason::Damaged), "データベースが壊れています");
}

// An errno with no wording of its own, EIO here, falls back to a general read/write failure. The
// system's own message follows it in full-width brackets. otherReasonText does the same for a
// message given as plain text.
TEST(SystemReasonTest, AnyOtherReasonKeepsTheSystemsWordsInBracketsAfterAJapaneseOne) {
    EXPECT_EQ(errnoReasonText(EIO),
              std::string("読み書きに失敗しました（") + std::strerror(EIO) + "）");
    EXPECT_EQ(otherReasonText("disk I/O error"), "読み書きに失敗しました（disk I/O error）");
}

}  // namespace
}  // namespace vesprill
