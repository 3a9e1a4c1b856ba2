// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/volume_control.h"

#include <utility>

namespace vesprill {

VolumeControl::VolumeControl(QWidget& parent, ApplyLevels apply,
                             std::function<void()> effectsChosen)
    : parent_(parent), apply_(std::move(apply)), effectsChosen_(std::move(effectsChosen)) {}

VolumeControl::~VolumeControl() {
    // dialog_ is a QPointer, so if the parent already destroyed the dialog, it reads null here and
    // nothing is deleted twice.
    delete dialog_;
}

// The levels read are applied at once and also kept as the baseline that saveIfChanged compares
// against.
void VolumeControl::load(std::filesystem::path setIni) {
    setting_.emplace(std::move(setIni));
    levelsRead_ = setting_->read();
    change(levelsRead_);
}

void VolumeControl::present() {
    // Also true after the parent has destroyed an earlier dialog; a new one is made then.
    if (dialog_.isNull()) {
        dialog_ = new VolumeDialog(&parent_);
        dialog_->setLevels(levels_.effects, levels_.music);
        QObject::connect(dialog_, &VolumeDialog::effectsLevelChanged, [this](int percent) {
            // Each slider keeps the other level as it is: effects moved to 40 while music is 70
            // applies {40, 70} at once.
            change({percent, levels_.music});
        });
        QObject::connect(dialog_, &VolumeDialog::musicLevelChanged, [this](int percent) {
            change({levels_.effects, percent});
        });
        QObject::connect(dialog_, &VolumeDialog::effectsLevelChosen,
                         [this](int /*percent*/) { effectsChosen_(); });
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void VolumeControl::saveIfChanged() {
    // A player who never moved a slider finds set.ini as it always was.
    if (setting_ && levels_ != levelsRead_) {
        setting_->write(levels_);
        // The written levels become the new baseline, so a second call writes nothing until they
        // change again.
        levelsRead_ = levels_;
    }
}

void VolumeControl::change(const VolumeLevels& levels) {
    levels_ = levels;
    apply_(levels_);
}

}  // namespace vesprill
