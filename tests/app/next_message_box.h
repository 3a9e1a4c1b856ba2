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
