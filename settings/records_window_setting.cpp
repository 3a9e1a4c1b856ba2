// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/records_window_setting.h"

#include <climits>
#include <exception>
#include <utility>

#include "settings/private_profile.h"
#include "settings/profile_file.h"
#include "settings/profile_integer.h"
#include "settings/profile_update.h"

namespace vesprill {

namespace {

// The four place keys are literals in both place() and writePlace(), so renaming one means
// changing it in both.
constexpr const char* kSection = "records";
constexpr const char* kRangeKey = "range";

// A key that is missing or not a number reads as this, which no stored place holds.
constexpr int kMissing = INT_MIN;

}  // namespace

RecordsWindowSetting::RecordsWindowSetting(std::filesystem::path path) : path_(std::move(path)) {}

std::optional<RecordsWindowPlace> RecordsWindowSetting::place() const {
    // The file is loaded and parsed again on each call, so place() and range() see any write made
    // since.
    try {
        const PrivateProfile profile(loadProfileText(path_));
        // A key that is missing or not a number reads as kMissing, which tells it apart from a
        // stored 0.
        const auto number = [&profile](const char* key) {
            return profileInteger(profile.value(kSection, key), kMissing);
        };
        const RecordsWindowPlace place{number("x"), number("y"), number("width"), number("height")};
        // x and y may be zero or negative, as for a screen left of or above another, so only
        // kMissing rejects them; width and height must be positive, which also rejects kMissing: a
        // stored width of "0" gives no place.
        if (place.x == kMissing || place.y == kMissing || place.width <= 0 || place.height <= 0) {
            return std::nullopt;
        }
        return place;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string RecordsWindowSetting::range() const {
    try {
        // An unreadable file gives an empty string; a missing key gives whatever
        // PrivateProfile::value returns for it.
        return PrivateProfile(loadProfileText(path_)).value(kSection, kRangeKey);
    } catch (const std::exception&) {
        return {};
    }
}

void RecordsWindowSetting::writePlace(const RecordsWindowPlace& place) const {
    // All four keys change in one update, so the file is not left holding a new x beside an old
    // width.
    updateProfileFile(path_, [&place](PrivateProfile& profile) {
        profile.setValue(kSection, "x", std::to_string(place.x));
        profile.setValue(kSection, "y", std::to_string(place.y));
        profile.setValue(kSection, "width", std::to_string(place.width));
        profile.setValue(kSection, "height", std::to_string(place.height));
    });
}

void RecordsWindowSetting::writeRange(const std::string& range) const {
    // The range is stored exactly as given, unchecked, and range() hands it back the same.
    updateProfileFile(
        path_, [&range](PrivateProfile& profile) { profile.setValue(kSection, kRangeKey, range); });
}

}  // namespace vesprill
