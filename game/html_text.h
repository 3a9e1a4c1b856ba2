// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vesprill {

// Whether a field holds an HTML tag: "<" then a letter, or "</" then a letter, closed by ">"
// (<b>, </div>, <br/>, <img src="a.jpg">). A "<" in running text ("a < b") is none.
bool holdsHtmlTags(std::string_view text);

// The text a field of HTML shows, as the player would type it: the tags dropped, <br> and
// <div> among them, since a line break cannot be typed into a phrase; the character references
// (&amp;, &nbsp;, &#12354;, &#x3042;) decoded; HTML's own blanks (space, tab, CR, LF, FF), which
// a browser shows as one space, turned into one space each run. Pictures (<img>) go with the
// tags. An unknown or unfinished reference stays as it is written.
std::string htmlShownText(std::string_view html);

// The text without Anki's media references ("[sound:name.mp3]"), which play and show nothing.
std::string withoutSoundReferences(std::string_view text);

}  // namespace vesprill
