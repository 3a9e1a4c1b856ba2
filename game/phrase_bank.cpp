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

// In the same order; the punctuation is read as it stands.
constexpr std::array<const char*, PhraseBank::kSlotCount> kReadings = {
    "",
    "れいぞうこ",
    "じどうしゃ",
    "でんしゃ",
    "こうそくどうろ",
    "たんぼ",
    "ちきゅう",
    "",
    "つくえ",
    "がっこう",
    "",
    "",
    "ごきげんはいかが？",
    "",
    "あついですね",
    "さむいですね",
    "なにしてあそぶ？",
    "",
    "べんきょうしなさい！",
    "しょうみきげんきれてるよ…。",
    "あいしてる",
    "おまえがすきだ",
    "けっこんしよう",
    "",
    "",
    "",
    "どうせいせいかつ",
    "いっしょにいよう",
    "おふろにする？おしょくじにする？",
    "きんこんしき",
};

}  // namespace

// Copies the tables into the slots, where slot = category * 10 + index. Before this runs, or after
// release, phraseAt and a built-in draw give empty strings.
void PhraseBank::fill() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        slots_[slot] = kPhrases[slot];
        readings_[slot] = kReadings[slot];
    }
}

// Swapping with an empty string or vector frees the memory, which clear() would keep. Afterwards,
// drawing from the own or weakest set throws until that set is given again. The generator's state
// is left as it was.
void PhraseBank::release() {
    for (auto* texts : {&slots_, &readings_}) {
        for (auto& text : *texts) {
            std::string().swap(text);
        }
    }
    std::vector<std::string>().swap(ownPhrases_);
    std::vector<std::string>().swap(ownReadings_);
    std::vector<std::string>().swap(weakestPhrases_);
    std::vector<std::string>().swap(weakestReadings_);
}

void PhraseBank::setOwnPhrases(std::vector<std::string> phrases,
                               std::vector<std::string> readings) {
    // Extra readings are dropped and missing ones become empty, so every index that draw takes
    // from the phrases has a reading to pair with.
    readings.resize(phrases.size());
    ownPhrases_ = std::move(phrases);
    ownReadings_ = std::move(readings);
}

namespace {

// Example: category 2, index 4 is slot 24, バカップル. A category or index outside the built-in range
// throws out_of_range.
int slotOf(int category, int index) {
    if (category < 0 || category >= kCategoryCount || index < 0 ||
        index >= PhraseBank::kPhrasesPerCategory) {
        throw std::out_of_range("phrase slot out of range");
    }
    return category * PhraseBank::kPhrasesPerCategory + index;
}

}  // namespace

void PhraseBank::setWeakestPhrases(std::vector<std::string> phrases,
                                   std::vector<std::string> given) {
    given.resize(phrases.size());
    std::vector<std::string> readings;
    for (std::size_t place = 0; place < phrases.size(); ++place) {
        const std::string& phrase = phrases[place];
        std::string reading = std::move(given[place]);
        // The search order is: the reading given, then the first built-in slot with the same
        // phrase, then the first own phrase that matches. Each loop stops once a reading is found,
        // so a kana-only built-in slot with an empty reading still lets the own set supply one.
        for (int slot = 0; slot < kSlotCount && reading.empty(); ++slot) {
            if (slots_[slot] == phrase) {
                reading = readings_[slot];
            }
        }
        // The own set is read as it stands at this call; a later setOwnPhrases leaves these
        // readings unchanged.
        for (std::size_t i = 0; i < ownPhrases_.size() && reading.empty(); ++i) {
            if (ownPhrases_[i] == phrase) {
                reading = ownReadings_[i];
            }
        }
        readings.push_back(std::move(reading));
    }
    weakestPhrases_ = std::move(phrases);
    weakestReadings_ = std::move(readings);
}

const std::vector<std::string>& PhraseBank::listPhrases(int category) const {
    // Static, so the empty list returned for a built-in category stays valid as a reference.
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

const std::string& PhraseBank::phraseAt(int category, int index) const {
    return slots_[slotOf(category, index)];
}

const std::string& PhraseBank::readingAt(int category, int index) const {
    return readings_[slotOf(category, index)];
}

DrawnPhrase PhraseBank::draw(int category) {
    if (category == OwnWords || category == WeakestWords) {
        const std::vector<std::string>& phrases = listPhrases(category);
        // Checked before the generator moves, so a throw leaves the sequence unchanged.
        if (phrases.empty()) {
            throw std::logic_error("no phrases given for the set");
        }
        // The index lies in [0, size). With a step giving 0x80000000 and 5 phrases, (0x80000000 *
        // 5) >> 32 is 2.
        const auto index = random_.draw(static_cast<std::uint32_t>(phrases.size()));
        // Both references point into the bank's vectors, so they hold only until the next
        // setOwnPhrases, setWeakestPhrases or release.
        return {phrases[index], (category == OwnWords ? ownReadings_ : weakestReadings_)[index]};
    }
    // Built-in sets take one draw over 10, then go through slotOf, so each pick advances the
    // generator exactly once, whatever the set.
    const int slot = slotOf(category, static_cast<int>(random_.draw(kPhrasesPerCategory)));
    return {slots_[slot], readings_[slot]};
}

}  // namespace vesprill
