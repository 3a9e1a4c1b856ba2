// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

namespace vesprill {

// Qt's own texts (the buttons of message boxes, the file dialog, the context menus of the
// answer box and the tables) in Japanese, from Debian's qt6-translations-l10n, whatever the
// locale: the game speaks Japanese under every locale, and English buttons under its Japanese
// messages would be a second language in one box. Installed while the object lives; without
// the translation Qt speaks English, as it did.
class QtJapaneseTexts {
  public:
    // The folder of Qt's translations as this Qt was built with, by default.
    explicit QtJapaneseTexts(const QString& folder = {});
    ~QtJapaneseTexts();
    QtJapaneseTexts(const QtJapaneseTexts&) = delete;
    QtJapaneseTexts& operator=(const QtJapaneseTexts&) = delete;

    bool installed() const { return installed_; }

  private:
    QTranslator translator_;
    bool installed_ = false;
};

}  // namespace vesprill
