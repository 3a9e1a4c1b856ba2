// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>

namespace vesprill {

// The built-in phrases' readings, as the tests expect them; the phrases of kana alone have
// none and are not listed.
inline const std::map<std::string, std::string> kBuiltInReadings = {
    {"冷蔵庫", "れいぞうこ"},
    {"自動車", "じどうしゃ"},
    {"電車", "でんしゃ"},
    {"高速道路", "こうそくどうろ"},
    {"田んぼ", "たんぼ"},
    {"地球", "ちきゅう"},
    {"机", "つくえ"},
    {"学校", "がっこう"},
    {"ご機嫌はいかが？", "ごきげんはいかが？"},
    {"暑いですね", "あついですね"},
    {"寒いですね", "さむいですね"},
    {"何して遊ぶ？", "なにしてあそぶ？"},
    {"勉強しなさい！", "べんきょうしなさい！"},
    {"賞味期限切れてるよ…。", "しょうみきげんきれてるよ…。"},
    {"愛してる", "あいしてる"},
    {"お前が好きだ", "おまえがすきだ"},
    {"結婚しよう", "けっこんしよう"},
    {"同棲生活", "どうせいせいかつ"},
    {"一緒にいよう", "いっしょにいよう"},
    {"お風呂にする？お食事にする？", "おふろにする？おしょくじにする？"},
    {"金婚式", "きんこんしき"},
};

}  // namespace vesprill
