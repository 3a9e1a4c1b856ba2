// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/volume_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWidget>
#include <vector>

#include "tests/settings/scratch_folder.h"
#include "ui/volume_dialog.h"

namespace vesprill {
namespace {

// Each test gets a new scratch folder, a parent widget for the dialog, and a record of what the
// control's two callbacks received.
class VolumeControlTest : public testing::Test {
  protected:
    // The dialog is found by its object name under the parent, so this returns null until
    // present() has built it.
    VolumeDialog* dialog() { return parent.findChild<VolumeDialog*>("volumeDialog"); }
    QSlider* slider(const char* name) { return dialog()->findChild<QSlider*>(name); }
    // Each slider's figure is the label named after the slider plus "Value".
    QString figure(const char* name) {
        return dialog()->findChild<QLabel*>(QString::fromLatin1(name) + "Value")->text();
    }

    ScratchFolder folder;
    QWidget parent;
    // Every VolumeLevels passed to the first callback, in the order the callback received them.
    std::vector<VolumeLevels> applied;
    // The number of times the second callback ran, which is the chime.
    int chimes = 0;
    // Declared last, so it is built after parent, applied and chimes, which its callbacks use. It
    // is also destroyed before any of them.
    VolumeControl control{parent, [this](const VolumeLevels& levels) { applied.push_back(levels); },
                          [this] { ++chimes; }};
};

TEST_F(VolumeControlTest, AppliesTheKeptLevelsAtOnceAndShowsThemInTheDialog) {
    // The music level of 140 lies outside the sliders' range. It comes out as 100 on the next
    // check, with effects 30 kept as written.
    putFile(folder / "set.ini", "[volume]\neffects=30\nmusic=140\n");
    control.load(folder / "set.ini");
    // load applies the levels at once, exactly once, before any dialog exists.
    EXPECT_EQ(applied, (std::vector<VolumeLevels>{{30, 100}}));
    // Nothing is made before it is asked for.
    EXPECT_EQ(dialog(), nullptr);

    control.present();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_FALSE(dialog()->isModal());
    EXPECT_EQ(dialog()->windowTitle(), "音量");
    EXPECT_EQ(slider("effectsSlider")->value(), 30);
    EXPECT_EQ(slider("musicSlider")->value(), 100);
    EXPECT_EQ(figure("effectsSlider"), "30 %");
    EXPECT_EQ(figure("musicSlider"), "100 %");
    for (const char* name : {"effectsSlider", "musicSlider"}) {
        EXPECT_EQ(slider(name)->minimum(), 0) << name;
        EXPECT_EQ(slider(name)->maximum(), 100) << name;
    }
    // Each slider is named by its caption, for the keyboard (buddy) and screen readers alike.
    QStringList captions;
    for (QLabel* label : dialog()->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            captions << label->text();
            EXPECT_EQ(label->buddy()->accessibleName(), label->text());
        }
    }
    EXPECT_EQ(captions, (QStringList{"声と効果音", "ＢＧＭ"}));
    // A second entry would mean that filling the sliders had sent their values back as a change.
    EXPECT_EQ(applied.size(), 1U) << "showing the dialog changed a level";
    EXPECT_EQ(chimes, 0);
}

TEST_F(VolumeControlTest, TheMusicFollowsItsSliderAndTheChimeSoundsWhenTheEffectsAreSet) {
    // No set.ini is written in this test, so both levels start at 100, as the first values below
    // show.
    control.load(folder / "set.ini");
    control.present();
    // Cleared so that only the changes made by the sliders are counted.
    applied.clear();

    QSlider* music = slider("musicSlider");
    music->setFocus();
    QTest::keyClick(music, Qt::Key_Left);
    QTest::keyClick(music, Qt::Key_PageDown);
    // Key_Left moves the slider one step, from 100 to 95. Key_PageDown moves it ten, from 95 to
    // 85. Neither key sounds the chime, because it is the music slider.
    EXPECT_EQ(applied, (std::vector<VolumeLevels>{{100, 95}, {100, 85}}));
    EXPECT_EQ(figure("musicSlider"), "85 %");
    EXPECT_EQ(chimes, 0);

    // Dragged: the level follows every step, the chime waits for the handle to be let go.
    applied.clear();
    QSlider* effects = slider("effectsSlider");
    // A held-down slider stands in for a drag. Each new position is applied at once, while the
    // chime waits for setSliderDown(false).
    effects->setSliderDown(true);
    effects->setSliderPosition(60);
    effects->setSliderPosition(40);
    EXPECT_EQ(applied, (std::vector<VolumeLevels>{{60, 85}, {40, 85}}));
    EXPECT_EQ(chimes, 0);
    effects->setSliderDown(false);
    EXPECT_EQ(chimes, 1);
    // By the keyboard, each step is heard.
    QTest::keyClick(effects, Qt::Key_End);
    EXPECT_EQ(applied.back(), (VolumeLevels{100, 85}));
    EXPECT_EQ(chimes, 2);
    QTest::keyClick(effects, Qt::Key_Home);
    EXPECT_EQ(applied.back(), (VolumeLevels{0, 85}));
    EXPECT_EQ(chimes, 3);
    EXPECT_EQ(control.levels(), (VolumeLevels{0, 85}));

    // Closing only hides the dialog. present() then shows the same dialog again, still holding the
    // levels it was left with.
    dialog()->findChild<QPushButton*>("closeButton")->click();
    EXPECT_FALSE(dialog()->isVisible());
    // Opened again, it shows the levels as they were left.
    control.present();
    EXPECT_EQ(slider("effectsSlider")->value(), 0);
    EXPECT_EQ(slider("musicSlider")->value(), 85);
}

TEST_F(VolumeControlTest, WritesSetIniOnlyWhenALevelChanged) {
    // The file has no [volume] section, so both levels load as 100, and its own text must survive
    // any write unchanged.
    const std::string kept = "[xy]\nx=10\ny=20\n";
    putFile(folder / "set.ini", kept);
    control.load(folder / "set.ini");
    control.present();
    // Nothing has changed yet, so no write happens.
    control.saveIfChanged();
    EXPECT_EQ(fileText(folder / "set.ini"), kept);

    slider("musicSlider")->setValue(50);
    // Moving music to 50 and back to 100 leaves the levels equal to those loaded, so this still
    // counts as no change.
    slider("musicSlider")->setValue(100);
    control.saveIfChanged();
    EXPECT_EQ(fileText(folder / "set.ini"), kept) << "back where it was read";

    slider("effectsSlider")->setValue(45);
    control.saveIfChanged();
    // The new section is appended after the file's existing text, with both levels written out.
    EXPECT_EQ(fileText(folder / "set.ini"), kept + "[volume]\neffects=45\nmusic=100\n");
}

}  // namespace
}  // namespace vesprill
