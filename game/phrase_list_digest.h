// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace vesprill {

// Names a list of the player's own phrases, so that rounds played on different lists are
// not compared with each other: the same phrases give the same name in whatever order the
// file lists them. Sixteen hexadecimal digits (64-bit FNV-1a over the sorted phrases).
std::string phraseListDigest(const std::vector<std::string>& phrases);

}  // namespace vesprill
