// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/next_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace vesprill {

void dismissNextMessageBox(ShownBox& shown) {
    // The timer fires inside the modal box's own event loop; when no box is active yet it arms
    // itself again, every 10 ms, until one opens, so shown must outlive the box. Accepting the box
    // ends its loop and the caller goes on.
    QTimer::singleShot(10, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            dismissNextMessageBox(shown);
            return;
        }
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.parent = box->parentWidget();
        box->accept();
    });
}

}  // namespace vesprill
