// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include <QPointer>

#include "settings/volume_setting.h"
#include "ui/volume_dialog.h"

namespace vesprill {

// The two sound levels: read from set.ini at start, set from the 音量 dialog while the game
// runs, and written back at the end when the player changed them.
class VolumeControl {
  public:
    using ApplyLevels = std::function<void(const VolumeLevels&)>;

    // apply sets the players to the levels, at once; effectsChosen lets the player hear a
    // new effects level. The dialog, once made, belongs to parent.
    VolumeControl(QWidget& parent, ApplyLevels apply, std::function<void()> effectsChosen);
    // Takes the dialog with it, so that nothing it still sends finds this gone.
    ~VolumeControl();
    VolumeControl(const VolumeControl&) = delete;
    VolumeControl& operator=(const VolumeControl&) = delete;

    // Reads the levels kept in the file and applies them.
    void load(std::filesystem::path setIni);
    // 音量…: shows the dialog, made the first time, or raises it.
    void present();
    // Writes the levels when they differ from those read; throws as VolumeSetting::write.
    void saveIfChanged();

    const VolumeLevels& levels() const { return levels_; }

  private:
    void change(const VolumeLevels& levels);

    QWidget& parent_;
    ApplyLevels apply_;
    std::function<void()> effectsChosen_;
    std::optional<VolumeSetting> setting_;
    VolumeLevels levels_;
    VolumeLevels levelsRead_;
    QPointer<VolumeDialog> dialog_;
};

}  // namespace vesprill
