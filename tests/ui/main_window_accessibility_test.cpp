// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMetaEnum>
#include <QStringList>
#include <string>

#include "tests/ui/main_window_test_base.h"

namespace vesprill {
namespace {

// The window's accessible tree below the client area, as a screen reader is given it: one
// "role name" line per object, indented by depth.
QStringList treeOf(QAccessibleInterface* node, int depth = 0) {
    QStringList lines;
    const QString role =
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()));
    lines << QString(2 * static_cast<qsizetype>(depth), QLatin1Char(' ')) + role +
                 QLatin1Char(' ') + node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            lines << treeOf(child, depth + 1);
        }
    }
    return lines;
}

class AccessibilityTest : public MainWindowTest {
  protected:
    std::string clientTree() {
        auto* client = QAccessible::queryAccessibleInterface(component<QWidget>("client"));
        return treeOf(client).join(QLatin1Char('\n')).toStdString();
    }
};

// The hidden pictures each set's banner comes from are no part of the tree; the frames are
// named by their captions, the counters and the phrase line by what they show.
TEST_F(AccessibilityTest, BannerIsAnImageNamedAfterTheSetAndNothingBeforeTheFirstGame) {
    window.show();
    EXPECT_EQ(clientTree(),
              "Client \n"
              "  Grouping 入力単語数\n"
              "    StaticText 0\n"
              "  Grouping 残り時間\n"
              "    StaticText 60\n"
              "  StaticText ［開始］から問題内容を選択してください\n"
              "  EditableText ");

    const struct {
        const char* item;
        const char* name;
    } sets[] = {{"conversationItem", "会話文"},
                {"loveLinesItem", "ＬＯＶＥ文"},
                {"standardWordsItem", "標準単語"}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set.item);
        choose(set.item);
        EXPECT_EQ(clientTree(), std::string("Client \n"
                                            "  Graphic ") +
                                    set.name +
                                    "\n"
                                    "  Grouping 入力単語数\n"
                                    "    StaticText 0\n"
                                    "  Grouping 残り時間\n"
                                    "    StaticText 60\n"
                                    "  StaticText 3\n"
                                    "  EditableText ");
    }
}

}  // namespace
}  // namespace vesprill
