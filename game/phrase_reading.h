// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/reading_source.h"

namespace vesprill {

// The reading of what the phrase line shows, as the game hands it to the window. A reading
// that must be looked up is looked up only when the window first asks for it: a player who
// never shows readings never starts the analyser behind the source.
class PhraseReading {
  public:
    // None: the prompt, a count, the end message.
    PhraseReading() = default;
    // The phrase's own reading; failing that, when a source is given, the source's. A phrase of
    // kana alone (punctuation and blanks aside) has none: it reads as it is written.
    PhraseReading(const std::string& phrase, const std::string& reading, ReadingSource* source);

    // Empty for none. The source is asked at the first call only.
    const std::string& text() const;

  private:
    std::string phrase_;
    mutable std::string reading_;
    mutable ReadingSource* source_ = nullptr;
};

}  // namespace vesprill
