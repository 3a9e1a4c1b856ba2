// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vesprill {

// What a wrong answer was, in the order it is told: the first that holds is the kind. The
// values are kept in the records and never change.
enum class MissKind {
    WidthForms = 1,      // 全角・半角: equal once both are taken in NFKC
    Unconverted = 2,     // 未変換: the phrase's reading in kana, committed without converting
    WrongCandidate = 3,  // 変換ミス: the right kana entered, the wrong candidate chosen
    Mistyped = 4,        // 入力ミス: anything else
};

// A miss's text is kept up to this many code points.
inline constexpr int kMissTextLimit = 64;

}  // namespace vesprill
