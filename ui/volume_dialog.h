// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QSlider;

namespace vesprill {

// 音量: one slider for the count-in voice and the chime, one for the music, each 0 to 100 %,
// and 閉じる. Not modal, so that the music can be heard changing while a game plays.
class VolumeDialog : public QDialog {
    Q_OBJECT

  public:
    explicit VolumeDialog(QWidget* parent = nullptr);

    // Moves the sliders without a signal.
    void setLevels(int effects, int music);

  signals:
    // Every step of either slider, while it is dragged too.
    void effectsLevelChanged(int percent);
    void musicLevelChanged(int percent);
    // The effects slider let go at a new level, or moved a step by the keyboard or a click
    // beside its handle: the moment to let the player hear the new level.
    void effectsLevelChosen(int percent);

  private:
    QSlider* addSlider(int row, const char* name, const QString& caption);

    QSlider* effects_ = nullptr;
    QSlider* music_ = nullptr;
};

}  // namespace vesprill
