// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/html_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vesprill {
namespace {

// Each case pairs a field with whether holdsHtmlTags is to see markup in it. A < counts only when
// a tag name or a slash follows it and a > closes it. So "a<b" with no closing bracket, "1 <2> 3"
// opening on a digit, "<<>>" and the unclosed "<ruby" all read as running text, and so does an
// entity alone.
TEST(HtmlTextTest, TellsTagsFromRunningText) {
    struct Case {
        const char* html;
        bool tags;
    };
    const Case cases[] = {
        {"<b>日本</b>", true},
        {"食べる<br>", true},
        {"<br/>", true},
        {"<div>日本</div>", true},
        {"<img src=\"paste-1.jpg\">", true},
        {"<span style=\"color: rgb(0, 0, 0);\">猫</span>", true},
        {"</i>", true},
        {"a < b", false},
        {"a<b", false},
        {"1 <2> 3", false},
        {"<<>>", false},
        {"<ruby", false},
        {"日本", false},
        {"&amp;", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holdsHtmlTags(c.html), c.tags) << c.html;
    }
}

// Cases carry a rule name so that a failure names the rule. Tags and breaks vanish without leaving
// a blank. Named entities and numeric references decode only for U+1 to U+10FFFF outside the
// surrogates; anything else stays as written. A run of blanks becomes one space: "\r\n\t " between
// 日本 and 語 gives a single space.
TEST(HtmlTextTest, ShowsWhatABrowserWouldAsOneLine) {
    struct Case {
        const char* rule;
        std::string html;
        std::string shown;
    };
    const Case cases[] = {
        {"bold", "<b>日本</b>", "日本"},
        {"a break as nothing", "食べ<br>る", "食べる"},
        {"a self-closed break", "食べ<br />る", "食べる"},
        {"divisions as nothing", "<div>お茶</div><div>です</div>", "お茶です"},
        {"attributes, > in quotes", "<span title=\"a>b\" class='x'>猫</span>", "猫"},
        {"a picture", "犬<img src=\"dog.jpg\">", "犬"},
        {"ampersand", "R&amp;B", "R&B"},
        {"less and greater", "&lt;b&gt;", "<b>"},
        {"quotes", "&quot;はい&quot; &apos;", "\"はい\" '"},
        {"no-break space", "日本語&nbsp;", "日本語\u00A0"},
        {"decimal reference", "&#26085;&#26412;", "日本"},
        {"hex reference", "&#x65E5;&#X672C;", "日本"},
        {"a reference past U+10FFFF stays", "&#x110000;", "&#x110000;"},
        {"a surrogate reference stays", "&#xD800;", "&#xD800;"},
        {"NUL stays as written", "&#0;", "&#0;"},
        {"an unknown name stays", "&hellip;", "&hellip;"},
        {"an unfinished reference stays", "R&B", "R&B"},
        {"no digits", "&#;&#x;", "&#;&#x;"},
        {"HTML's blanks, one space a run", "日本\r\n\t 語", "日本 語"},
        {"a lone < stays", "a < b", "a < b"},
        {"nothing to do", "日本", "日本"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(htmlShownText(c.html), c.shown) << c.rule;
    }
}

// Only a complete "[sound:" … "]" goes. In "[sou[sound:x]nd:y]猫" the inner reference goes, and the
// halves left behind form another reference that must go too for 猫 to remain. An unclosed
// reference, "[sounds]" and furigana brackets stay.
TEST(HtmlTextTest, DropsSoundReferences) {
    struct Case {
        std::string text;
        std::string without;
    };
    const Case cases[] = {
        {"[sound:taberu.mp3]食べる", "食べる"},
        {"食べる[sound:a.mp3][sound:b.ogg]", "食べる"},
        {"[sou[sound:x]nd:y]猫", "猫"},
        {"[sound:unfinished", "[sound:unfinished"},
        {"[sounds]", "[sounds]"},
        {"日本[にほん]", "日本[にほん]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withoutSoundReferences(c.text), c.without) << c.text;
    }
}

}  // namespace
}  // namespace vesprill
