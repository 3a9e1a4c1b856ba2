#pragma once

namespace vesprill {

// Indexes the phrase bank, the banner pictures and the three start commands alike.
enum PhraseCategory : int {
    StandardWords = 0,
    Conversation = 1,
    LoveLines = 2,
};

inline constexpr int kCategoryCount = 3;

}  // namespace vesprill
