// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_bank.h"

#include <stdexcept>

namespace vesprill {

namespace {

// Slot order: category * 10 + index. Mind the full-width "？" and "！", the ellipsis "…" and
// the prolonged sound mark in "ゲーム": answers are compared character for character.
constexpr std::array<const char*, PhraseBank::kSlotCount> kPhrases = {
    "テレビ",
    "冷蔵庫",
    "自動車",
    "電車",
    "高速道路",
    "田んぼ",
    "地球",
    "ゲーム",
    "机",
    "学校",
    "こんにちは",
    "こんばんは",
    "ご機嫌はいかが？",
    "さようなら",
    "暑いですね",
    "寒いですね",
    "何して遊ぶ？",
    "こらっ！",
    "勉強しなさい！",
    "賞味期限切れてるよ…。",
    "愛してる",
    "お前が好きだ",
    "結婚しよう",
    "かわいいね",
    "バカップル",
    "ペアルック",
    "同棲生活",
    "一緒にいよう",
    "お風呂にする？お食事にする？",
    "金婚式",
};

}  // namespace

void PhraseBank::fill() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        slots_[slot] = kPhrases[slot];
    }
    filled_ = true;
}

void PhraseBank::release() {
    for (auto& phrase : slots_) {
        std::string().swap(phrase);
    }
    std::vector<std::string>().swap(ownPhrases_);
    std::vector<std::string>().swap(weakestPhrases_);
    filled_ = false;
}

const std::string& PhraseBank::phraseAt(int category, int index) const {
    if (category < 0 || category >= kCategoryCount || index < 0 || index >= kPhrasesPerCategory) {
        throw std::out_of_range("phrase slot out of range");
    }
    return slots_[category * kPhrasesPerCategory + index];
}

const std::vector<std::string>& PhraseBank::listPhrases(int category) const {
    static const std::vector<std::string> kNone;
    switch (category) {
        case OwnWords:
            return ownPhrases_;
        case WeakestWords:
            return weakestPhrases_;
        default:
            return kNone;
    }
}

const std::string& PhraseBank::pickPhrase(int category) {
    if (category == OwnWords || category == WeakestWords) {
        const std::vector<std::string>& phrases = listPhrases(category);
        if (phrases.empty()) {
            throw std::logic_error("no phrases given for the set");
        }
        return phrases[random_.draw(static_cast<std::uint32_t>(phrases.size()))];
    }
    const auto index = static_cast<int>(random_.draw(kPhrasesPerCategory));
    return phraseAt(category, index);
}

}  // namespace vesprill
