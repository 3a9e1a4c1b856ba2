// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace vesprill {

struct ShownBox {
    QString title;
    QString text;
    QWidget* parent = nullptr;
};

// Modal boxes run their own event loop; this reads the next one that opens and dismisses it.
void dismissNextMessageBox(ShownBox& shown);

}  // namespace vesprill
