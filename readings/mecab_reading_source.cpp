// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readings/mecab_reading_source.h"

#include <dlfcn.h>
#include <mecab.h>
#include <strings.h>

#include <string_view>
#include <utility>
#include <vector>

#include "game/hiragana.h"
#include "readings/usual_readings.h"

namespace vesprill {

namespace {

// In ipadic's features the reading is the eighth field; a word the dictionary does not know
// has only the first seven, and a known word without a reading has "*" there.
constexpr int kReadingField = 7;
// The first two fields of a numeral's features.
constexpr std::string_view kNumeral = "名詞,数,";

std::string_view field(std::string_view features, int wanted) {
    for (int index = 0; index < wanted; ++index) {
        const std::size_t comma = features.find(',');
        if (comma == std::string_view::npos) {
            return {};
        }
        features.remove_prefix(comma + 1);
    }
    return features.substr(0, features.find(','));
}

}  // namespace

// The library through the few entry points we use, looked up by name: linking it would make
// it a dependency of the program and load it, and its dictionary's configuration, at every
// start. The header only gives their types.
struct MecabReadingSource::Analyser {
    void* library = nullptr;
    decltype(&mecab_destroy) destroy = nullptr;
    decltype(&mecab_sparse_tonode2) parse = nullptr;
    mecab_t* tagger = nullptr;

    ~Analyser() {
        if (tagger != nullptr) {
            destroy(tagger);
        }
        if (library != nullptr) {
            dlclose(library);
        }
    }
};

MecabReadingSource::MecabReadingSource(std::string library, std::string options)
    : library_(std::move(library)), options_(std::move(options)) {}

MecabReadingSource::~MecabReadingSource() = default;

void MecabReadingSource::start() {
    tried_ = true;
    auto analyser = std::make_unique<Analyser>();
    analyser->library = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (analyser->library == nullptr) {
        return;
    }
    const auto create =
        reinterpret_cast<decltype(&mecab_new2)>(dlsym(analyser->library, "mecab_new2"));
    const auto dictionaries = reinterpret_cast<decltype(&mecab_dictionary_info)>(
        dlsym(analyser->library, "mecab_dictionary_info"));
    analyser->destroy =
        reinterpret_cast<decltype(&mecab_destroy)>(dlsym(analyser->library, "mecab_destroy"));
    analyser->parse = reinterpret_cast<decltype(&mecab_sparse_tonode2)>(
        dlsym(analyser->library, "mecab_sparse_tonode2"));
    if (create == nullptr || dictionaries == nullptr || analyser->destroy == nullptr ||
        analyser->parse == nullptr) {
        return;
    }
    // Without a dictionary, or without a mecabrc to name one, no analyser is made.
    analyser->tagger = create(options_.c_str());
    if (analyser->tagger == nullptr) {
        return;
    }
    // Debian also offers ipadic in EUC-JP; fed UTF-8, it would read every phrase wrongly.
    const mecab_dictionary_info_t* system = dictionaries(analyser->tagger);
    if (system == nullptr || system->charset == nullptr ||
        (strcasecmp(system->charset, "utf-8") != 0 && strcasecmp(system->charset, "utf8") != 0)) {
        return;
    }
    analyser_ = std::move(analyser);
}

std::string MecabReadingSource::readingOf(const std::string& phrase) {
    if (!tried_) {
        start();
    }
    if (analyser_ == nullptr) {
        return {};
    }
    struct Word {
        AnalysedWord analysed;
        std::string_view reading;
        // What MeCab passed over before the word: "東京 タワー" reads with its blank.
        std::string_view blanks;
    };
    std::vector<Word> words;
    std::vector<AnalysedWord> analysed;
    for (const mecab_node_t* node =
             analyser_->parse(analyser_->tagger, phrase.data(), phrase.size());
         node != nullptr; node = node->next) {
        if (node->stat != MECAB_NOR_NODE && node->stat != MECAB_UNK_NODE) {
            continue;
        }
        const std::string_view features(node->feature);
        const std::size_t blanks = node->rlength - node->length;
        words.push_back({{std::string_view(node->surface, node->length),
                          features.starts_with(kNumeral), blanks > 0},
                         field(features, kReadingField),
                         std::string_view(node->surface - blanks, blanks)});
        analysed.push_back(words.back().analysed);
    }
    std::string reading;
    for (std::size_t index = 0; index < words.size();) {
        reading += words[index].blanks;
        const UsualReading usual = usualReadingAt(analysed, index);
        if (usual.words > 0) {
            reading += usual.reading;
            index += usual.words;
            continue;
        }
        const std::string_view word = words[index].reading;
        if (word.empty() || word == "*") {
            return {};
        }
        reading += word;
        ++index;
    }
    return katakanaToHiragana(reading);
}

}  // namespace vesprill
