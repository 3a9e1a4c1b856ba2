// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all as phrases.txt: parsing never crashes; a refusal is a sentence about the
// file; an accepted list holds between 1 and kMaxOwnPhrases phrases, each with a reading or
// none, that, written as an export of plain fields (each quoted, a tab before each reading),
// read back as the same list, so each is well-formed, blank-free at its ends, short enough,
// composed already, free of control and format characters, tabs and line ends, and left as it
// is by the furigana and the reading's rules.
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

std::string quoted(const std::string& field) {
    std::string out = "\"";
    for (const char c : field) {
        out += c == '"' ? "\"\"" : std::string(1, c);
    }
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vesprill::PhraseList list;
    try {
        list = vesprill::parsePhraseList(text);
    } catch (const vesprill::PhraseTextError& error) {
        const std::string message = error.what();
        check(message.starts_with("phrases.txt ") && message.ends_with("。"));
        return 0;
    }
    const auto& phrases = list.phrases;
    check(!phrases.empty() && phrases.size() <= vesprill::kMaxOwnPhrases);
    check(list.readings.size() == phrases.size());
    // A header first, so that no byte-order mark can be taken off the first phrase.
    std::string rewritten = "#separator:tab\n#html:false\n";
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        check(!phrases[i].empty());
        rewritten += quoted(phrases[i]);
        if (!list.readings[i].empty()) {
            rewritten += "\t" + quoted(list.readings[i]);
        }
        rewritten += "\n";
    }
    const vesprill::PhraseList reread = vesprill::parsePhraseList(rewritten);
    check(reread.phrases == phrases && reread.readings == list.readings);
    check(vesprill::parsePhraseText(text) == phrases);
    return 0;
}
