// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/caret_rest.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace vesprill {

CaretRest::CaretRest(QWidget* field, std::chrono::milliseconds restAfter)
    : QObject(field), flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(restAfter);
    connect(&restTimer_, &QTimer::timeout, this, &CaretRest::rest);
    field->installEventFilter(this);
    restTimer_.start();
}

CaretRest::~CaretRest() {
    wake();
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
            wake();
            restTimer_.start();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretRest::rest() {
    // A desktop set not to blink at all has nothing to rest.
    if (resting_ || flashTime_ <= 0) {
        return;
    }
    resting_ = true;
    // The caret then stays lit; the field's blink timer stops at the change.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretRest::wake() {
    if (!resting_) {
        return;
    }
    resting_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

}  // namespace vesprill
