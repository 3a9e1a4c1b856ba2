// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/position_file.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "settings/private_profile.h"
#include "settings/profile_file.h"
#include "settings/profile_integer.h"
#include "settings/profile_write_error.h"
#include "settings/set_ini_location.h"

namespace vesprill {

namespace {

constexpr const char* kSection = "xy";

}  // namespace

PositionFile::PositionFile(std::filesystem::path path) : path_(std::move(path)) {}

WindowPosition PositionFile::read() const {
    try {
        const PrivateProfile profile(loadProfileText(path_));
        return {profileInteger(profile.value(kSection, "x")),
                profileInteger(profile.value(kSection, "y"))};
    } catch (const std::exception&) {
        return {};
    }
}

void PositionFile::write(WindowPosition position) const {
    try {
        // Read first and keep what a user added: an unreadable file is not overwritten.
        PrivateProfile profile(loadProfileText(path_));
        // The per-user folder is made on the first close, not merely by starting the game.
        std::filesystem::create_directories(path_.parent_path());
        profile.setValue(kSection, "x", std::to_string(position.x));
        profile.setValue(kSection, "y", std::to_string(position.y));
        saveProfileText(path_, profile.text());
    } catch (const std::exception& failure) {
        throw profileWriteError(path_, failure);
    }
}

std::filesystem::path defaultPositionFilePath() {
    return setIniFolderOfThisProgram() / "set.ini";
}

}  // namespace vesprill
