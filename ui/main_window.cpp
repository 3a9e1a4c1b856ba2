// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>
#include <limits>
#include <utility>

#include "game/game_controller.h"
#include "game/game_texts.h"
#include "ui/banner_pictures.h"
#include "ui/caret_rest.h"
#include "ui/composition_watcher.h"
#include "ui/handler_guard.h"
#include "ui/phrase_line.h"
#include "ui/reading_band.h"
#include "ui/round_result_panel.h"
#include "ui/window_fonts.h"
#include "ui/window_resources.h"

namespace vesprill {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Lime on opaque green, centred at the top, one line at a fixed size.
template <typename Label = QLabel>
Label* greenLabel(QWidget* parent, const char* name, const QFont& font, const QRect& geometry,
                  const QString& initial) {
    auto* label = new Label(parent);
    label->setText(initial);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kGreen);
    palette.setColor(QPalette::WindowText, kLime);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFont(windowFont());
    return box;
}

QTimer* secondTimer(QObject* parent, const char* name) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    // A coarse timer may fire up to 5% late, which over a 60-second game is seconds.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(1000);
    return timer;
}

// QTimer::start on a running timer starts its period over; the game expects no change.
void startIfStopped(QTimer* timer) {
    if (!timer->isActive()) {
        timer->start();
    }
}

// The game speaks in Windows virtual-key codes, of which it only ever looks at Enter.
int virtualKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kEnterKey;
        default:
            return 0;
    }
}

QString setName(int category) {
    return QString::fromUtf8(kPhraseSetNames[category]);
}

// The banner's place, and so the reading band's.
const QRect kBannerArea(0, 0, 400, 150);

const QString kMusicCaption = QStringLiteral("ＢＧＭを鳴らす");
const QString kMusicOffCaption = QStringLiteral("ＢＧＭを鳴らす（次回開始時有効）");

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    initWindowResources();
    setObjectName("mainWindow");
    setWindowTitle(QStringLiteral("VESPRILL Ver1.0"));
    QIcon icon(kIconResourcePath);
    icon.addFile(kLargeIconResourcePath);
    setWindowIcon(icon);
    setFont(windowFont());
    move(285, 167);

    buildMenu();
    buildControls();
    buildTimers();
    resize(kClientWidth, menuBar_->sizeHint().height() + kClientHeight);
}

void MainWindow::buildMenu() {
    // A desktop's global menu would take the menu out of the window and shift every control
    // up by its height; the menu belongs in the window. The attribute must be set before the
    // bar exists.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setObjectName("menuBar");
    setMenuBar(menuBar_);

    auto menu = [this](const char* name, const QString& caption) {
        auto* submenu = new QMenu(caption, menuBar_);
        // A popup is a window of its own and would not inherit the bar's face; in the
        // desktop's default face its Japanese would come from a second fallback font, a
        // few megabytes more for the same glyph designs.
        submenu->setFont(windowFont());
        submenu->setObjectName(QString::fromLatin1(name));
        submenu->menuAction()->setObjectName(QString::fromLatin1(name));
        menuBar_->addMenu(submenu);
        return submenu;
    };
    auto item = [this](QMenu* submenu, const char* name, const QString& caption,
                       void (MainWindow::*handler)()) {
        auto* action = new QAction(caption, submenu);
        action->setObjectName(QString::fromLatin1(name));
        submenu->addAction(action);
        route(action, handler);
        return action;
    };

    startMenu_ = menu("startMenu", QStringLiteral("開始"));
    standardWordsItem_ = item(startMenu_, "standardWordsItem", setName(StandardWords),
                              &MainWindow::onStandardWordsChosen);
    conversationItem_ = item(startMenu_, "conversationItem", setName(Conversation),
                             &MainWindow::onConversationChosen);
    loveLinesItem_ =
        item(startMenu_, "loveLinesItem", setName(LoveLines), &MainWindow::onLoveLinesChosen);
    againSeparator_ = startMenu_->addSeparator();
    againSeparator_->setObjectName("againSeparator");
    againItem_ =
        item(startMenu_, "againItem", QStringLiteral("もう一度"), &MainWindow::onAgainChosen);
    againItem_->setShortcut(QKeySequence(Qt::Key_F5));
    // Held down, F5 would start the game over and over.
    againItem_->setAutoRepeat(false);
    // Nothing to do again before the first game.
    againItem_->setEnabled(false);

    settingsMenu_ = menu("settingsMenu", QStringLiteral("設定"));
    // A checkable action has flipped its tick by the time triggered() arrives, so the
    // handlers see the new state.
    voiceItem_ = item(settingsMenu_, "voiceItem", QStringLiteral("音声を鳴らす"),
                      &MainWindow::onVoiceSwitched);
    musicItem_ = item(settingsMenu_, "musicItem", kMusicCaption, &MainWindow::onMusicSwitched);
    for (QAction* sound : {voiceItem_, musicItem_}) {
        sound->setCheckable(true);
        sound->setChecked(true);
    }
    readingsItem_ = item(settingsMenu_, "readingsItem", QStringLiteral("読みを表示"),
                         &MainWindow::onReadingsSwitched);
    readingsItem_->setCheckable(true);
    // Below the ticks: the one item here that opens a window rather than flipping a switch.
    settingsMenu_->addSeparator()->setObjectName("volumeSeparator");
    volumeItem_ =
        item(settingsMenu_, "volumeItem", QStringLiteral("音量…"), &MainWindow::onShowVolumeChosen);

    // Opened by the player or at a shortcut alike; the item may come or go as it opens.
    connect(startMenu_, &QMenu::aboutToShow, this, [this] {
        runHandler([this] {
            if (startMenuOpening_) {
                startMenuOpening_();
            }
        });
    });

    recordsMenu_ = menu("recordsMenu", QStringLiteral("記録"));
    showRecordsItem_ = item(recordsMenu_, "showRecordsItem", QStringLiteral("記録を見る"),
                            &MainWindow::onShowRecordsChosen);

    endMenu_ = menu("endMenu", QStringLiteral("終了"));
    endTypingItem_ = item(endMenu_, "endTypingItem", QStringLiteral("タイピングの終了"),
                          &MainWindow::onEndTypingChosen);
    endTypingItem_->setEnabled(false);
    quitItem_ =
        item(endMenu_, "quitItem", QStringLiteral("このソフトの終了"), &MainWindow::onQuitChosen);
}

void MainWindow::buildControls() {
    // Absolute geometry and no layout: resizing the window moves and stretches nothing.
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    scoreFrame_ =
        frame(client, "scoreFrame", QStringLiteral("入力単語数"), QRect(136, 152, 73, 81));
    scoreBox_ = greenLabel(scoreFrame_, "scoreBox", counterFont(), QRect(8, 16, 54, 55), "0");
    timeLeftFrame_ =
        frame(client, "timeLeftFrame", QStringLiteral("残り時間"), QRect(208, 152, 73, 81));
    timeLeftBox_ =
        greenLabel(timeLeftFrame_, "timeLeftBox", counterFont(), QRect(8, 16, 54, 55), "60");

    phraseLine_ = greenLabel<PhraseLine>(client, "phraseLine", phraseFont(), QRect(0, 240, 400, 25),
                                         text(kPromptText));

    answerBox_ = new QLineEdit(client);
    answerBox_->setObjectName("answerBox");
    answerBox_->setGeometry(0, 272, 400, 33);
    answerBox_->setFont(phraseFont());
    // QLineEdit stops at 32767 characters by default; the answer box has no limit.
    answerBox_->setMaxLength(std::numeric_limits<int>::max());
    answerBox_->installEventFilter(this);
    compositionWatcher_ = new CompositionWatcher(answerBox_);
    connect(answerBox_, &QLineEdit::textChanged, this,
            [this] { runHandler([this] { onAnswerEdited(); }); });
    new CaretRest(answerBox_);
    answerBox_->setFocus();
    setTabOrder(answerBox_, scoreFrame_);
    setTabOrder(scoreFrame_, timeLeftFrame_);
}

void MainWindow::buildTimers() {
    countInTimer_ = secondTimer(this, "countInTimer");
    connect(countInTimer_, &QTimer::timeout, this,
            [this] { runHandler([this] { onCountInTick(); }); });
    clockTimer_ = secondTimer(this, "clockTimer");
    connect(clockTimer_, &QTimer::timeout, this, [this] { runHandler([this] { onClockTick(); }); });
}

void MainWindow::offerOwnWords(std::function<PhraseList()> readPhrases) {
    readOwnPhrases_ = std::move(readPhrases);
    if (ownWordsItem_ != nullptr) {
        return;
    }
    ownWordsItem_ = new QAction(setName(OwnWords), startMenu_);
    ownWordsItem_->setObjectName("ownWordsItem");
    startMenu_->insertAction(againSeparator_, ownWordsItem_);
    route(ownWordsItem_, &MainWindow::onOwnWordsChosen);
}

void MainWindow::route(QAction* item, void (MainWindow::*handler)()) {
    connect(item, &QAction::triggered, this,
            [this, handler] { runHandler([this, handler] { (this->*handler)(); }); });
}

void MainWindow::offerWeakestWords(std::function<PhraseList()> readPhrases) {
    readWeakestPhrases_ = std::move(readPhrases);
    if (weakestWordsItem_ != nullptr) {
        return;
    }
    weakestWordsItem_ = new QAction(setName(WeakestWords), startMenu_);
    weakestWordsItem_->setObjectName("weakestWordsItem");
    // The last of the sets, below the player's own, above もう一度.
    startMenu_->insertAction(againSeparator_, weakestWordsItem_);
    route(weakestWordsItem_, &MainWindow::onWeakestWordsChosen);
}

void MainWindow::withdrawWeakestWords() {
    // Not deleted here: this may run while the item's own signal is being delivered.
    if (weakestWordsItem_ != nullptr) {
        startMenu_->removeAction(weakestWordsItem_);
        weakestWordsItem_->deleteLater();
        weakestWordsItem_ = nullptr;
    }
    readWeakestPhrases_ = nullptr;
}

void MainWindow::setPhraseLine(const std::string& line) {
    // A player's phrase may be wider than the line; it is shown whole in a smaller size rather
    // than cut at both ends. The prompt, set before any game, is left as it was designed.
    phraseLine_->showPhrase(text(line));
}

void MainWindow::showReading(const PhraseReading& reading) {
    reading_ = reading;
    updateReadingBand();
}

void MainWindow::showMissHint(const std::string& hint) {
    missHint_ = text(hint);
    updateReadingBand();
}

void MainWindow::updateReadingBand() {
    // Only asked for while the tick is on: a reading that must be looked up costs nothing
    // to a player who never shows them.
    const std::string none;
    const std::string& reading =
        readingsItem_->isChecked() && missHint_.isEmpty() ? reading_.text() : none;
    if (reading.empty() && missHint_.isEmpty()) {
        if (readingBand_ != nullptr) {
            readingBand_->hide();
        }
        return;
    }
    if (readingBand_ == nullptr) {
        readingBand_ = new ReadingBand(centralWidget(), kBannerArea);
        // Over the banner's foot, and next after it for a screen reader.
        readingBand_->stackUnder(scoreFrame_);
    }
    if (missHint_.isEmpty()) {
        readingBand_->showReading(text(reading));
    } else {
        readingBand_->showHint(missHint_);
    }
}
void MainWindow::setTimeLeft(const std::string& value) {
    timeLeftBox_->setText(text(value));
}
void MainWindow::setScore(const std::string& value) {
    scoreBox_->setText(text(value));
}
std::string MainWindow::answerText() const {
    return answerBox_->text().toStdString();
}
void MainWindow::clearAnswer() {
    // setText, unlike clear(), also drops the box's undo history, which would otherwise grow
    // with every answer for as long as the program runs.
    answerBox_->setText(QString());
}

void MainWindow::showBanner(int category) {
    auto& pictures = bannerPictures_.at(static_cast<std::size_t>(category));
    if (banner_ == nullptr) {
        banner_ = new QLabel(centralWidget());
        banner_->setObjectName("banner");
        banner_->setGeometry(kBannerArea);
        banner_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // First among the controls, as it is first on screen, for a screen reader's order.
        banner_->lower();
        banner_->show();
    }
    // At 150 % the larger picture shrunk is sharper than the smaller one stretched. Each
    // picture is decoded when a game of its set first shows it: none is shown before the
    // first game, and a player may never choose some sets, nor use a scaled screen.
    const bool scaled = devicePixelRatioF() > 1;
    QPixmap& picture = pictures[scaled ? 1 : 0];
    if (picture.isNull()) {
        picture = QPixmap::fromImage(loadBanner(category, scaled ? 2 : 1));
        picture.setDevicePixelRatio(scaled ? 2 : 1);
    }
    banner_->setPixmap(picture);
    // A label with a picture is an image to a screen reader; this is what it says of it.
    banner_->setAccessibleName(setName(category));
    // A new game's banner stands alone: the last round's result goes with the old one.
    if (roundResult_ != nullptr) {
        roundResult_->hide();
    }
}

void MainWindow::showRoundResult(const std::vector<std::string>& lines) {
    if (roundResult_ == nullptr) {
        roundResult_ = new RoundResultPanel(centralWidget());
        roundResult_->setGeometry(kBannerArea);
        // Above the banner it covers, and next after it for a screen reader.
        roundResult_->stackUnder(scoreFrame_);
    }
    roundResult_->showLines(lines);
}

void MainWindow::setEndTypingEnabled(bool enabled) {
    endTypingItem_->setEnabled(enabled);
}
void MainWindow::startCountInTimer() {
    startIfStopped(countInTimer_);
}
void MainWindow::stopCountInTimer() {
    countInTimer_->stop();
}
void MainWindow::startClock() {
    startIfStopped(clockTimer_);
}
void MainWindow::stopClock() {
    clockTimer_->stop();
}

bool MainWindow::readingsShown() const {
    return readingsItem_->isChecked();
}

void MainWindow::setReadingsShown(bool shown) {
    readingsItem_->setChecked(shown);
    updateReadingBand();
}

bool MainWindow::voiceOn() const {
    return voiceItem_->isChecked();
}
bool MainWindow::musicOn() const {
    return musicItem_->isChecked();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    runHandler([this] { onCloseRequested(); });
    // The close goes ahead even when the close-request handler failed: a window that cannot be
    // closed while its position cannot be saved would trap the player.
    event->accept();
}

void MainWindow::attachController(GameController* controller) {
    controller_ = controller;
    compositionWatcher_->tell(controller != nullptr ? &controller->composition() : nullptr);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The release, not the press: an input method that takes the Enter committing its
    // conversion still lets the release through, so one Enter both commits and answers.
    if (watched == answerBox_ && event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!key.isAutoRepeat()) {
            const int virtualKey = virtualKeyOf(key);
            runHandler([this, virtualKey] { onAnswerKeyReleased(virtualKey); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::rememberStart(void (MainWindow::*handler)()) {
    lastStart_ = handler;
    againItem_->setEnabled(true);
}

void MainWindow::onStandardWordsChosen() {
    if (controller_ != nullptr) {
        controller_->startGame(StandardWords);
        rememberStart(&MainWindow::onStandardWordsChosen);
    }
}

void MainWindow::onConversationChosen() {
    if (controller_ != nullptr) {
        controller_->startGame(Conversation);
        rememberStart(&MainWindow::onConversationChosen);
    }
}

void MainWindow::onLoveLinesChosen() {
    if (controller_ != nullptr) {
        controller_->startGame(LoveLines);
        rememberStart(&MainWindow::onLoveLinesChosen);
    }
}

void MainWindow::onOwnWordsChosen() {
    if (controller_ != nullptr && readOwnPhrases_) {
        // Read before anything changes: a file that cannot be used stops here, and is not what
        // もう一度 repeats.
        PhraseList list = readOwnPhrases_();
        controller_->startOwnGame(std::move(list.phrases), std::move(list.readings));
        rememberStart(&MainWindow::onOwnWordsChosen);
    }
}

void MainWindow::onAgainChosen() {
    // Exactly as choosing the set again: the player's file is read afresh.
    if (lastStart_ != nullptr) {
        (this->*lastStart_)();
    }
}

void MainWindow::onWeakestWordsChosen() {
    // Ranked afresh each time, もう一度 too; once the item has gone, there is nothing to repeat.
    if (controller_ != nullptr && readWeakestPhrases_) {
        PhraseList list = readWeakestPhrases_();
        controller_->startWeakestGame(std::move(list.phrases), std::move(list.readings));
        rememberStart(&MainWindow::onWeakestWordsChosen);
    }
}

void MainWindow::onShowRecordsChosen() {
    if (showRecordsHandler_) {
        showRecordsHandler_();
    }
}

void MainWindow::onShowVolumeChosen() {
    if (showVolumeHandler_) {
        showVolumeHandler_();
    }
}

void MainWindow::onVoiceSwitched() {
    if (controller_ != nullptr) {
        controller_->voiceSwitched();
    }
}

void MainWindow::onMusicSwitched() {
    if (controller_ != nullptr) {
        controller_->musicSwitched();
    }
    musicItem_->setText(musicItem_->isChecked() ? kMusicCaption : kMusicOffCaption);
}

void MainWindow::onReadingsSwitched() {
    updateReadingBand();
}

void MainWindow::onEndTypingChosen() {
    if (controller_ != nullptr) {
        controller_->endTyping();
    }
}

void MainWindow::onQuitChosen() {
    close();
}

void MainWindow::onCountInTick() {
    if (controller_ != nullptr) {
        controller_->countInTick();
    }
}

void MainWindow::onClockTick() {
    if (controller_ != nullptr) {
        controller_->clockTick();
    }
}

void MainWindow::onAnswerKeyReleased(int virtualKey) {
    if (controller_ != nullptr) {
        controller_->submitAnswer(virtualKey);
    }
}

void MainWindow::onAnswerEdited() {
    if (controller_ != nullptr) {
        controller_->answerEdited();
    }
}

void MainWindow::onCloseRequested() {
    if (closeRequestHandler_) {
        closeRequestHandler_();
    }
}

}  // namespace vesprill
