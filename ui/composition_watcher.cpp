// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/composition_watcher.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextFormat>

#include "game/composition_tally.h"
#include "ui/handler_guard.h"

namespace vesprill {

// Parented to the box, so Qt deletes it along with the box.
CompositionWatcher::CompositionWatcher(QLineEdit* box) : QObject(box) {
    // Installed before the box handles the event: the step comes before the text change its
    // commit makes.
    box->installEventFilter(this);
    // tally_ is checked on each change, so tell(nullptr) stops the forwarding at once; the text
    // reaches the tally as UTF-8.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (tally_ != nullptr) {
            // runHandler keeps an exception from the tally from crossing Qt's signal frames.
            runHandler([this, &text] { tally_->boxTextChanged(text.toStdString()); });
        }
    });
}

CompositionStep CompositionWatcher::stepOf(const QInputMethodEvent& event) {
    CompositionStep step;
    step.preedit = event.preeditString().toStdString();
    step.commit = event.commitString().toStdString();
    // Only a text-format attribute that covers at least one character and sets a background brush
    // marks the step; the first such attribute ends the search.
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::TextFormat && attribute.length > 0 &&
            attribute.value.value<QTextFormat>().hasProperty(QTextFormat::BackgroundBrush)) {
            step.highlighted = true;
            break;
        }
    }
    return step;
}

bool CompositionWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (tally_ != nullptr && event->type() == QEvent::InputMethod) {
        const CompositionStep step = stepOf(static_cast<const QInputMethodEvent&>(*event));
        runHandler([this, &step] { tally_->inputMethodStep(step); });
    }
    // The event is never consumed: the base filter's result is returned, so the box still handles
    // the event after the step has been told.
    return QObject::eventFilter(watched, event);
}

}  // namespace vesprill
