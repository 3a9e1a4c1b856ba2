// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/volume_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace vesprill {

namespace {

QString percentText(int percent) {
    return QStringLiteral("%1 %").arg(percent);
}

}  // namespace

VolumeDialog::VolumeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("volumeDialog");
    setWindowTitle(QStringLiteral("音量"));
    auto* grid = new QGridLayout(this);
    effects_ = addSlider(0, "effectsSlider", QStringLiteral("声と効果音"));
    music_ = addSlider(1, "musicSlider", QStringLiteral("ＢＧＭ"));

    auto* buttons = new QDialogButtonBox(this);
    auto* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    close->setObjectName("closeButton");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    grid->addWidget(buttons, 2, 0, 1, 3);

    // The keys move the first slider as soon as the window opens.
    effects_->setFocus();

    connect(effects_, &QSlider::valueChanged, this, [this](int percent) {
        emit effectsLevelChanged(percent);
        // A drag is heard once, when the handle is let go.
        if (!effects_->isSliderDown()) {
            emit effectsLevelChosen(percent);
        }
    });
    connect(effects_, &QSlider::sliderReleased, this,
            [this] { emit effectsLevelChosen(effects_->value()); });
    connect(music_, &QSlider::valueChanged, this, &VolumeDialog::musicLevelChanged);
}

QSlider* VolumeDialog::addSlider(int row, const char* name, const QString& caption) {
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* label = new QLabel(caption, this);
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(0, 100);
    slider->setSingleStep(5);
    slider->setPageStep(10);
    slider->setValue(100);
    slider->setMinimumWidth(200);
    slider->setAccessibleName(caption);
    label->setBuddy(slider);
    auto* value = new QLabel(percentText(slider->value()), this);
    value->setObjectName(QString::fromLatin1(name) + QStringLiteral("Value"));
    // Wide enough for "100 %", so that the slider does not move as the number grows.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(percentText(100)));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(slider, &QSlider::valueChanged, value,
            [value](int percent) { value->setText(percentText(percent)); });
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(value, row, 2);
    return slider;
}

void VolumeDialog::setLevels(int effects, int music) {
    // The dialog's own signals only: the figures beside the sliders still follow them.
    const QSignalBlocker quiet(this);
    effects_->setValue(effects);
    music_->setValue(music);
}

}  // namespace vesprill
