// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/composition_tally.h"

#include <algorithm>
#include <utility>

#include "game/hiragana.h"

namespace vesprill {

namespace {

bool continuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Engines leave a last n as romaji until the next key tells whether it is ん or the start of
// な…の; a composition converted or committed on it meant ん. Some show it full-width.
std::string withFinalN(std::string kana) {
    constexpr std::string_view kWideN = "ｎ";
    if (kana.ends_with('n')) {
        kana.pop_back();
        kana += "ん";
    } else if (kana.ends_with(kWideN)) {
        kana.resize(kana.size() - kWideN.size());
        kana += "ん";
    }
    return kana;
}

}  // namespace

void CompositionTally::charge(std::chrono::milliseconds at) {
    if (!open_) {
        return;
    }
    if (at > lastAt_) {
        parts_[static_cast<int>(part_)] += (at - lastAt_).count();
        lastAt_ = at;
    }
}

void CompositionTally::phraseShown(std::chrono::milliseconds at) {
    open_ = true;
    lastAt_ = at;
    std::fill(std::begin(parts_), std::end(parts_), 0);
    conversionSteps_ = 0;
    // A composition still open from before goes on as the new phrase's input.
    composedPhrase_ = !preedit_.empty();
    part_ = preedit_.empty() ? Part::Reading : highlighted_ ? Part::Conversion : Part::Kana;
}

void CompositionTally::inputMethodStep(const CompositionStep& step) {
    charge(clock_.elapsed());
    if (!step.commit.empty()) {
        // A commit with no composition before it is text the engine gave at once.
        const bool composed = !preedit_.empty();
        pendingCommit_ = Piece{step.commit, composed ? withFinalN(kana_) : step.commit, composed};
        if (part_ == Part::Reading || !preedit_.empty()) {
            part_ = Part::Other;
        }
    }
    if (step.preedit.empty()) {
        if (!preedit_.empty()) {
            part_ = Part::Other;
        }
        kana_.clear();
    } else {
        if (step.highlighted) {
            // Moving to another segment shows the same text; a new candidate, or the first
            // conversion, changes it.
            if (step.preedit != preedit_) {
                ++conversionSteps_;
            }
            part_ = Part::Conversion;
        } else {
            kana_ = step.preedit;
            part_ = Part::Kana;
        }
        composedPhrase_ = true;
    }
    preedit_ = step.preedit;
    highlighted_ = step.highlighted && !step.preedit.empty();
}

void CompositionTally::boxTextChanged(std::string_view text) {
    const std::chrono::milliseconds at = clock_.elapsed();
    if (part_ == Part::Reading && !text.empty()) {
        // Typed with no input method, or pasted: the first sign of input all the same.
        charge(at);
        part_ = Part::Other;
    }
    const std::string_view old = boxText_;
    // What lies before and after the change stays as it was; only what lies between is new.
    std::size_t prefix = 0;
    const std::size_t shorter = std::min(old.size(), text.size());
    while (prefix < shorter && old[prefix] == text[prefix]) {
        ++prefix;
    }
    while (prefix > 0 && ((prefix < old.size() && continuationByte(old[prefix])) ||
                          (prefix < text.size() && continuationByte(text[prefix])))) {
        --prefix;
    }
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix]) {
        ++suffix;
    }
    while (suffix > 0 && (continuationByte(old[old.size() - suffix]) ||
                          continuationByte(text[text.size() - suffix]))) {
        --suffix;
    }
    // A commit may replace a selection, or land before text equal to its own end: it is
    // found where it was put, not where the shortest change would put it.
    if (pendingCommit_ && text.size() >= pendingCommit_->text.size()) {
        const std::string_view commit = pendingCommit_->text;
        for (std::size_t at = std::min(prefix, text.size() - commit.size());; --at) {
            const std::string_view after = text.substr(at + commit.size());
            if (text.substr(at, commit.size()) == commit && old.ends_with(after) &&
                old.size() - after.size() >= at) {
                prefix = at;
                suffix = after.size();
                break;
            }
            if (at == 0) {
                break;
            }
        }
    }
    const std::size_t removedEnd = old.size() - suffix;
    const std::string_view inserted = text.substr(prefix, text.size() - suffix - prefix);

    std::vector<Piece> pieces;
    pieces.reserve(pieces_.size() + 2);
    auto keepInserted = [&] {
        if (inserted.empty()) {
            return;
        }
        if (pendingCommit_ && pendingCommit_->text == inserted) {
            pieces.push_back(std::move(*pendingCommit_));
        } else {
            pieces.push_back({std::string(inserted), std::string(inserted), false});
        }
    };
    bool insertedKept = false;
    std::size_t begin = 0;
    for (Piece& piece : pieces_) {
        const std::size_t end = begin + piece.text.size();
        if (end <= prefix || begin >= removedEnd) {
            if (begin >= removedEnd && !insertedKept) {
                keepInserted();
                insertedKept = true;
            }
            pieces.push_back(std::move(piece));
        } else {
            // A piece cut into no longer has a reading of its own: what is left of it stands
            // for itself, which is exact for kana left unconverted.
            if (begin < prefix) {
                std::string left = piece.text.substr(0, prefix - begin);
                pieces.push_back({left, left, piece.composed});
            }
            if (!insertedKept) {
                keepInserted();
                insertedKept = true;
            }
            if (end > removedEnd) {
                std::string right = piece.text.substr(removedEnd - begin);
                pieces.push_back({right, right, piece.composed});
            }
        }
        begin = end;
    }
    if (!insertedKept) {
        keepInserted();
    }
    pieces_ = std::move(pieces);
    boxText_.assign(text);
    pendingCommit_.reset();
}

PhraseTimeSplit CompositionTally::answered(std::chrono::milliseconds at) {
    charge(at);
    open_ = false;
    PhraseTimeSplit split;
    split.readingMilliseconds = parts_[static_cast<int>(Part::Reading)];
    split.kanaMilliseconds = parts_[static_cast<int>(Part::Kana)];
    split.conversionMilliseconds = parts_[static_cast<int>(Part::Conversion)];
    split.otherMilliseconds = parts_[static_cast<int>(Part::Other)];
    split.conversionSteps = conversionSteps_;
    split.composed = composedPhrase_;
    return split;
}

std::optional<std::string> CompositionTally::enteredKana() const {
    if (std::none_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.composed; })) {
        return std::nullopt;
    }
    std::string kana;
    for (const Piece& piece : pieces_) {
        kana += piece.kana;
    }
    return katakanaToHiragana(kana);
}

}  // namespace vesprill
