// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/composition_step.h"
#include "game/game_clock.h"
#include "game/round_summary.h"

namespace vesprill {

// Follows the input method's composition in the answer box: where each phrase's time goes
// (reading it, entering kana, converting, the rest), and which kana the player entered for
// the text the box holds. Each step is timed on the clock given; the phrase's showing and
// its answer come with the times the round is tallied with, so the parts add up to the
// answer time exactly.
class CompositionTally {
  public:
    explicit CompositionTally(const GameClock& clock) : clock_(clock) {}

    // A phrase shown: its reading begins.
    void phraseShown(std::chrono::milliseconds at);
    // What the input method sent to the box.
    void inputMethodStep(const CompositionStep& step);
    // The box's text after any change: a commit, an edit, a paste, the box cleared.
    void boxTextChanged(std::string_view text);
    // The phrase shown last was answered: its split. Steps after it count towards no phrase
    // until the next is shown.
    PhraseTimeSplit answered(std::chrono::milliseconds at);
    // A round cut short or run out: nothing is timed until a phrase is shown again.
    void stop() { open_ = false; }

    // The kana the player entered for the text now in the box, in hiragana: each piece that
    // was composed gives the kana it was composed from, a final romaji n taken as ん; text
    // that never went through a composition stands for itself. None when nothing in the box
    // was composed.
    std::optional<std::string> enteredKana() const;

  private:
    enum class Part { Reading, Kana, Conversion, Other };
    // A run of the box's text that arrived in one go, with the kana it was entered as.
    struct Piece {
        std::string text;
        std::string kana;
        bool composed = false;
    };

    void charge(std::chrono::milliseconds at);

    const GameClock& clock_;

    // The phrase being timed.
    bool open_ = false;
    Part part_ = Part::Reading;
    std::chrono::milliseconds lastAt_{0};
    std::int64_t parts_[4] = {0, 0, 0, 0};
    int conversionSteps_ = 0;
    bool composedPhrase_ = false;

    // The composition as it stands.
    std::string preedit_;
    bool highlighted_ = false;
    // The preedit as last shown unconverted: what the composition was typed as.
    std::string kana_;

    // The box's text, and the pieces it is made of, end to end.
    std::string boxText_;
    std::vector<Piece> pieces_;
    // What the last step committed, until the box shows it.
    std::optional<Piece> pendingCommit_;
};

}  // namespace vesprill
