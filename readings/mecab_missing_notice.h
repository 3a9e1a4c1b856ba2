// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/reading_source.h"

namespace vesprill {

class MecabReadingSource;

// What the reading band says instead of a reading when MeCab, or its dictionary, is not
// installed.
inline constexpr const char* kMecabMissingNotice = "読みがありません（MeCab がありません）";

// MeCab's readings, with the player told why there are none when it cannot be started: the
// first phrase whose reading is wanted then shows the notice, once a run, and every phrase
// after it none, as without the notice. A word the dictionary does not know is no reason to
// tell.
class MecabMissingNotice : public ReadingSource {
  public:
    explicit MecabMissingNotice(MecabReadingSource& mecab) : mecab_(mecab) {}

    std::string readingOf(const std::string& phrase) override;

  private:
    MecabReadingSource& mecab_;
    bool told_ = false;
};

}  // namespace vesprill
