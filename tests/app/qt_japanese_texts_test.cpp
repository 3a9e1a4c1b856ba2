// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_japanese_texts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace vesprill {
namespace {

// Returns the label of one standard button. The box must have been built with that button, because
// QMessageBox::button gives null for a button it does not hold.
QString buttonText(QMessageBox& box, QMessageBox::StandardButton which) {
    return box.button(which)->text();
}

// Qt's own texts as the widgets carry them, in a run where the translation is installed.
TEST(QtJapaneseTextsTest, MessageBoxButtonsTheFileDialogAndTheAnswerBoxsMenuSpeakJapanese) {
    // The translation stays installed for as long as this object lives, so every widget below is
    // built while Qt's texts are Japanese.
    QtJapaneseTexts texts;
    // Stops here, rather than reporting each Japanese text below as a separate mismatch, when the
    // translation file cannot be found.
    ASSERT_TRUE(texts.installed())
        << "qtbase_ja.qm missing: qt6-translations-l10n (scripts/setup.sh)";

    // Built with all five buttons, so that each lookup through buttonText finds a button to read.
    QMessageBox box(QMessageBox::Question, QStringLiteral("VESPRILL"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel |
                        QMessageBox::Save);
    // The Japanese label keeps the English access key as a letter in brackets, so Alt+Y still
    // works.
    EXPECT_EQ(buttonText(box, QMessageBox::Yes), "はい(&Y)");
    EXPECT_EQ(buttonText(box, QMessageBox::No), "いいえ(&N)");
    EXPECT_EQ(buttonText(box, QMessageBox::Cancel), "キャンセル");
    EXPECT_EQ(buttonText(box, QMessageBox::Save), "保存");
    // Japanese writes OK as it is.
    EXPECT_EQ(buttonText(box, QMessageBox::Ok), "OK");

    // Qt's own dialog, as the records window's save dialog is where no desktop offers one.
    QFileDialog dialog;
    // Without this, a desktop may show its own dialog, and Qt's QDialogButtonBox looked up below
    // would not exist.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The title follows the accept mode, so the save title appears only after this call.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.windowTitle(), "名前を付けて保存");
    // The assertion stops the test before the button box is dereferenced on the next lines.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "キャンセル");
    // The overwrite question is looked up directly, because showing it would need an existing file
    // and a modal prompt. The %1 placeholder for the path survives the translation.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog",
                                          "%1 already exists.\nDo you want to replace it?"),
              "%1 は既に存在します。\n置き換えますか?");

    QLineEdit answerBox;
    // createStandardContextMenu hands over a new menu, which the unique_ptr deletes at the end of
    // the test.
    const std::unique_ptr<QMenu> menu(answerBox.createStandardContextMenu());
    QStringList captions;
    for (QAction* item : menu->actions()) {
        if (!item->isSeparator()) {
            // Qt appends the shortcut after a tab, so only the text before the first tab is
            // compared.
            captions << item->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    // The comparison also checks the order of the entries.
    EXPECT_EQ(captions, (QStringList{"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)",
                                     "貼り付け(&P)", "削除", "すべてを選択"}));
}

// The inner block installs the translation and removes it again, so the English below also shows
// that removal restores Qt's own texts.
TEST(QtJapaneseTextsTest, WithoutTheTranslationOrOnceGoneQtSpeaksEnglishAsBefore) {
    {
        QtJapaneseTexts texts;
        ASSERT_TRUE(texts.installed());
    }
    // A folder that holds no translation leaves installed() false.
    QtJapaneseTexts missing(QStringLiteral("/nonexistent/translations"));
    EXPECT_FALSE(missing.installed());
    QMessageBox box(QMessageBox::Question, QStringLiteral("VESPRILL"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(buttonText(box, QMessageBox::Yes), "&Yes");
    EXPECT_EQ(buttonText(box, QMessageBox::No), "&No");
}

}  // namespace
}  // namespace vesprill
