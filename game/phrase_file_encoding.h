// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vesprill {

// The text of a phrases.txt as well-formed UTF-8, without its byte-order mark: UTF-8 as it is,
// UTF-16 of either byte order when its byte-order mark says so.
//
// Throws PhraseTextError for anything else. A file that is UTF-8 but for a few bytes, as ICU's
// detector judges it, is refused naming the first line that is not; any other is asked to be
// saved as UTF-8, naming the encoding the detector finds when it is confident of one.
std::string phraseFileText(std::string_view bytes);

}  // namespace vesprill
