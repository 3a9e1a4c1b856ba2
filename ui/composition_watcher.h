// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "game/composition_step.h"

class QInputMethodEvent;
class QLineEdit;

namespace vesprill {

class CompositionTally;

// Reads the input method's composition in a line edit, for a tally: each QInputMethodEvent
// the box receives becomes a step, and every change of its text is told as it happens.
// Lives as long as the box it watches.
class CompositionWatcher : public QObject {
    Q_OBJECT

  public:
    explicit CompositionWatcher(QLineEdit* box);

    // The tally to tell; none stops the telling.
    void tell(CompositionTally* tally) { tally_ = tally; }

    // While a segment is being converted, ibus and fcitx5 alike give exactly it a text format
    // with a background brush; plain composing has none, and some engines give the composing
    // text no format at all. The brush's colour is the engine's, or the palette's.
    static CompositionStep stepOf(const QInputMethodEvent& event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    CompositionTally* tally_ = nullptr;
};

}  // namespace vesprill
