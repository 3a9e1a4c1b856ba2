// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_japanese_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vesprill {

QtJapaneseTexts::QtJapaneseTexts(const QString& folder) {
    // qtbase alone: it holds every text of Core, Gui and Widgets, the modules the game's
    // dialogs come from; qt_ja would load the other modules' catalogues too.
    const QString from =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    installed_ = translator_.load(QStringLiteral("qtbase_ja"), from) &&
                 QCoreApplication::installTranslator(&translator_);
}

QtJapaneseTexts::~QtJapaneseTexts() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

}  // namespace vesprill
