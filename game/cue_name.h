#pragma once

namespace vesprill {

enum class CueName {
    count_321go,  // count-in voice
    next_word,    // chime after a correct answer
    bgm,          // background music
};

}  // namespace vesprill
