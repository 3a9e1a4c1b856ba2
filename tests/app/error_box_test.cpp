// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/error_box.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

#include "tests/app/next_message_box.h"
#include "ui/handler_guard.h"

namespace vesprill {
namespace {

// The reporter is reset after every test, since an installed error box holds a lambda that
// captured a window living only as long as its test.
class ErrorBoxTest : public ::testing::Test {
  protected:
    void TearDown() override { setErrorReporter(nullptr); }
};

TEST_F(ErrorBoxTest, AddsAFullStopOnlyWhereNoneEndsTheMessage) {
    struct Case {
        std::string message, shown;
    };
    // Both the ASCII full stop and the ideographic one count as an ending, a closing bracket does
    // not, and an empty message gets no stop.
    const Case cases[] = {
        // Japanese ends with the ideographic full stop, a closing bracket as much as a word.
        {"/opt/vesprill/set.ini に書き込めません", "/opt/vesprill/set.ini に書き込めません。"},
        {"a.sqlite に記録できません: 読み書きに失敗しました（Input/output error）",
         "a.sqlite に記録できません: 読み書きに失敗しました（Input/output error）。"},
        {"Disk full.", "Disk full."},
        {"終了です。", "終了です。"},
        {"unknown phrase category 3", "unknown phrase category 3."},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withFullStop(c.message), c.shown);
    }
}

TEST_F(ErrorBoxTest, AFailingHandlerIsShownAndTheProgramGoesOn) {
    QWidget window;
    installErrorBox([&window] { return &window; });

    // The box is armed for before runHandler, as the box's modal loop would otherwise block the
    // test until someone closed it.
    ShownBox shown;
    dismissNextMessageBox(shown);
    bool restOfHandlerRan = false;
    runHandler([&] {
        throw std::runtime_error("/tmp/x/set.ini に書き込めません");
        restOfHandlerRan = true;
    });

    // The throw leaves the handler at once, so its last line never runs.
    EXPECT_FALSE(restOfHandlerRan);
    EXPECT_EQ(shown.title, QStringLiteral("VESPRILL"));
    EXPECT_EQ(shown.text, QStringLiteral("/tmp/x/set.ini に書き込めません。"));
    EXPECT_EQ(shown.parent, &window);

    // A second handler still runs after the box was dismissed: the failure did not end the
    // program.
    bool nextHandlerRan = false;
    runHandler([&] { nextHandlerRan = true; });
    EXPECT_TRUE(nextHandlerRan);
}

TEST_F(ErrorBoxTest, TheFatalBoxAlsoWritesTheMessageToStandardError) {
    ShownBox shown;
    dismissNextMessageBox(shown);
    ::testing::internal::CaptureStderr();
    showFatalErrorBox("321go.wav: no such file");
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(shown.title, QStringLiteral("VESPRILL"));
    EXPECT_EQ(shown.text, QStringLiteral("321go.wav: no such file."));
    EXPECT_NE(printed.find("321go.wav: no such file."), std::string::npos) << printed;
}

}  // namespace
}  // namespace vesprill
