// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/readings_setting.h"

#include <exception>
#include <utility>

#include "settings/private_profile.h"
#include "settings/profile_file.h"
#include "settings/profile_integer.h"
#include "settings/profile_update.h"

namespace vesprill {

namespace {

constexpr const char* kSection = "view";
constexpr const char* kKey = "readings";

}  // namespace

ReadingsSetting::ReadingsSetting(std::filesystem::path path) : path_(std::move(path)) {}

// Every exception from loading, parsing or reading the number is caught, so a first start with no
// set.ini reads as not shown.
bool ReadingsSetting::read() const {
    try {
        const PrivateProfile profile(loadProfileText(path_));
        // Only a value that profileInteger reads as 1 counts as shown; any other number reads as
        // hidden.
        return profileInteger(profile.value(kSection, kKey)) == 1;
    } catch (const std::exception&) {
        return false;
    }
}

void ReadingsSetting::write(bool shown) const {
    // The lambda captures shown by value, so it holds no reference to the caller's argument.
    updateProfileFile(path_, [shown](PrivateProfile& profile) {
        // Stored as "1" or "0", the only two values write ever produces.
        profile.setValue(kSection, kKey, shown ? "1" : "0");
    });
}

}  // namespace vesprill
