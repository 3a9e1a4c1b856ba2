// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "game/reading_source.h"

namespace vesprill {

// Readings from MeCab, Debian's Japanese morphological analyser, with a dictionary that gives
// each word its reading in katakana (mecab-ipadic-utf8). The library is opened, and the
// dictionary loaded, at the first reading asked for, never before; where either is missing,
// or the dictionary is not in UTF-8, every phrase has none, and the library is not tried
// again.
class MecabReadingSource : public ReadingSource {
  public:
    // The library's file name and the analyser's options (MeCab's own command-line options,
    // "-d FOLDER" for a dictionary of one's choosing), for tests; by default the library
    // Debian's libmecab2 installs, with the dictionary its mecabrc names.
    explicit MecabReadingSource(std::string library = "libmecab.so.2", std::string options = {});
    ~MecabReadingSource() override;
    MecabReadingSource(const MecabReadingSource&) = delete;
    MecabReadingSource& operator=(const MecabReadingSource&) = delete;

    // The readings of the phrase's words, joined, in hiragana, with the blanks between words
    // kept; none when any word has no reading in the dictionary, rather than a part of one.
    std::string readingOf(const std::string& phrase) override;

    // Whether the analyser is running: false until the first reading is asked for, and after
    // that when it could not be started.
    bool started() const { return analyser_ != nullptr; }

  private:
    struct Analyser;
    void start();

    std::string library_;
    std::string options_;
    bool tried_ = false;
    std::unique_ptr<Analyser> analyser_;
};

}  // namespace vesprill
