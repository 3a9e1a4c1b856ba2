// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/phrase_set_keys.h"

#include <stdexcept>

#include "game/phrase_category.h"

namespace vesprill {

namespace {

// Indexed by category number, so the order must follow the categories; a key changed here would
// leave rounds already kept under the old one unknown to categoryOfPhraseSetKey.
constexpr const char* kKeys[kAllCategoryCount] = {"standard_words", "conversation", "love_lines",
                                                  "own_words", "weakest_words"};

}  // namespace

const char* phraseSetKey(int category) {
    // A category outside the table throws rather than read past kKeys.
    if (category < 0 || category >= kAllCategoryCount) {
        throw std::invalid_argument("unknown phrase category " + std::to_string(category));
    }
    return kKeys[category];
}

int categoryOfPhraseSetKey(std::string_view key) {
    // Exact match against each key in turn.
    for (int category = 0; category < kAllCategoryCount; ++category) {
        if (key == kKeys[category]) {
            return category;
        }
    }
    return -1;
}

std::string phraseSetNameOfKey(std::string_view key) {
    const int category = categoryOfPhraseSetKey(key);
    // An unknown key is shown as it stands rather than dropped, so its rounds still have a name.
    return category < 0 ? std::string(key) : kPhraseSetNames[category];
}

}  // namespace vesprill
