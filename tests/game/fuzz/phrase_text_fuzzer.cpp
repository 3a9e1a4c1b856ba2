// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all as phrases.txt: parsing never crashes; a refusal is a sentence about the
// file; an accepted list holds between 1 and 1000 phrases that, written one a line, read back
// as the same list, so each is well-formed, blank-free at its ends, short enough and free of
// control characters and line ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/phrase_text.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> phrases;
    try {
        phrases = vesprill::parsePhraseText(text);
    } catch (const vesprill::PhraseTextError& error) {
        const std::string message = error.what();
        check(message.starts_with("phrases.txt ") && message.ends_with("。"));
        return 0;
    }
    check(!phrases.empty() && phrases.size() <= vesprill::kMaxOwnPhrases);
    // After an empty first line, so that no byte-order mark can be taken off the first phrase.
    std::string rewritten;
    for (const std::string& phrase : phrases) {
        rewritten += "\n" + phrase;
    }
    check(vesprill::parsePhraseText(rewritten) == phrases);
    return 0;
}
