// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/volume_setting.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "settings/private_profile.h"
#include "settings/profile_file.h"
#include "settings/profile_integer.h"
#include "settings/profile_update.h"

namespace vesprill {

namespace {

constexpr const char* kSection = "volume";
constexpr const char* kEffectsKey = "effects";
constexpr const char* kMusicKey = "music";

// A missing or non-numeric value falls back to kFull before clamping: "150" reads 100, "-5" reads
// 0, "abc" reads 100.
int levelOf(const PrivateProfile& profile, const char* key) {
    return std::clamp(profileInteger(profile.value(kSection, key), VolumeLevels::kFull), 0,
                      VolumeLevels::kFull);
}

}  // namespace

VolumeSetting::VolumeSetting(std::filesystem::path path) : path_(std::move(path)) {}

VolumeLevels VolumeSetting::read() const {
    try {
        const PrivateProfile profile(loadProfileText(path_));
        return {levelOf(profile, kEffectsKey), levelOf(profile, kMusicKey)};
    } catch (const std::exception&) {
        // On any failure both levels take their defaults, kFull each, the same as a first start
        // with no file.
        return {};
    }
}

void VolumeSetting::write(const VolumeLevels& levels) const {
    // Clamped on writing too, so a level of 120 is stored as 100 and reads back as exactly what
    // was stored.
    const VolumeLevels kept{std::clamp(levels.effects, 0, VolumeLevels::kFull),
                            std::clamp(levels.music, 0, VolumeLevels::kFull)};
    // Both keys change in one update, so effects and music are never written apart.
    updateProfileFile(path_, [&kept](PrivateProfile& profile) {
        profile.setValue(kSection, kEffectsKey, std::to_string(kept.effects));
        profile.setValue(kSection, kMusicKey, std::to_string(kept.music));
    });
}

}  // namespace vesprill
