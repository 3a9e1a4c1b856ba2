// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/phrase_text.h"

namespace vesprill {

class MainWindow;

// phrases.txt, the player's own phrase set, kept in set.ini's folder. The program only ever
// reads it, and afresh each time, so that the player may edit it between games.
class OwnPhraseFile {
  public:
    explicit OwnPhraseFile(std::filesystem::path path);

    bool exists() const;
    // The phrases and their readings, the readings in hiragana. Throws std::runtime_error "<path>
    // を読めません: <the system's reason>" when the file cannot be read, and PhraseTextError when
    // it is read but cannot be used.
    PhraseList readList() const;
    // The phrases alone.
    std::vector<std::string> read() const { return readList().phrases; }

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// phrases.txt beside the set.ini at setIniPath.
std::filesystem::path ownPhraseFilePath(const std::filesystem::path& setIniPath);

// Offers the player's own set on the window when phrases.txt is beside set.ini now, at
// start-up; without the file the menu stays as it always was.
void offerOwnWordsIfPresent(MainWindow& window, const std::filesystem::path& setIniPath);

}  // namespace vesprill
