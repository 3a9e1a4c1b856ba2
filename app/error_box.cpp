// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "ui/handler_guard.h"

namespace vesprill {

std::string withFullStop(const std::string& message) {
    static const std::string kIdeographicFullStop = "。";
    // An empty message is returned unchanged, and one already ending in '.' or 。 gets no second
    // stop.
    const bool leaveAsIs =
        message.empty() || message.back() == '.' || message.ends_with(kIdeographicFullStop);
    if (leaveAsIs) {
        return message;
    }
    // A message that ends in Japanese, a closing bracket among it, is a Japanese sentence.
    const bool japanese = static_cast<unsigned char>(message.back()) >= 0x80;
    // A last byte at or above 0x80 ends a multi-byte UTF-8 character, so a message ending in kana
    // gains 。 while "file not found" gains '.'.
    return message + (japanese ? kIdeographicFullStop : ".");
}

void showErrorBox(QWidget* parent, const std::string& message) {
    QMessageBox::critical(parent, QString::fromUtf8(kApplicationTitle),
                          QString::fromStdString(withFullStop(message)));
}

void installErrorBox(std::function<QWidget*()> parentWindow) {
    setErrorReporter([parentWindow = std::move(parentWindow)](const std::string& message) {
        // The parent is asked for at each failure, so an empty parentWindow, or one returning
        // null, gives a box with no parent.
        showErrorBox(parentWindow ? parentWindow() : nullptr, message);
    });
}

void showFatalErrorBox(const std::string& message) {
    const std::string shown = withFullStop(message);
    // Written and flushed before any box, so the message is kept even if the box never appears.
    std::fprintf(stderr, "%s: %s\n", kApplicationTitle, shown.c_str());
    std::fflush(stderr);
    // qApp is null before the QApplication exists; then standard error alone carries the message.
    if (qApp != nullptr) {
        QMessageBox::critical(nullptr, QString::fromUtf8(kApplicationTitle),
                              QString::fromStdString(shown));
    }
}

}  // namespace vesprill
