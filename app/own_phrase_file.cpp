// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/own_phrase_file.h"

#include <QFile>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "game/hiragana.h"
#include "game/phrase_text.h"
#include "ui/main_window.h"

namespace vesprill {

OwnPhraseFile::OwnPhraseFile(std::filesystem::path path) : path_(std::move(path)) {}

bool OwnPhraseFile::exists() const {
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

PhraseList OwnPhraseFile::readList() const {
    QFile file(path_);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
    }
    if (file.error() != QFileDevice::NoError) {
        throw std::runtime_error(std::filesystem::absolute(path_).lexically_normal().string() +
                                 " を読めません: " + file.errorString().toStdString());
    }
    PhraseList list = parsePhraseList(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Shown in hiragana, as the dictionary's readings are: a player may write them in katakana.
    for (std::string& reading : list.readings) {
        reading = katakanaToHiragana(reading);
    }
    return list;
}

std::filesystem::path ownPhraseFilePath(const std::filesystem::path& setIniPath) {
    return setIniPath.parent_path() / "phrases.txt";
}

void offerOwnWordsIfPresent(MainWindow& window, const std::filesystem::path& setIniPath) {
    const OwnPhraseFile file(ownPhraseFilePath(setIniPath));
    if (file.exists()) {
        window.offerOwnWords([file] { return file.readList(); });
    }
}

}  // namespace vesprill
