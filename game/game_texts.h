// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vesprill {

// Phrase line before the first game.
inline constexpr const char* kPromptText = "［開始］から問題内容を選択してください";
// Phrase line at time-out.
inline constexpr const char* kFinishedText = "終了です。";

inline constexpr int kCountInSeconds = 3;
inline constexpr int kGameSeconds = 60;

// Enter, main or keypad, as the answer box reports it.
inline constexpr int kEnterKey = 13;

}  // namespace vesprill
