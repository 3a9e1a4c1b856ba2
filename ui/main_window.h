// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/game_display.h"
#include "game/phrase_category.h"
#include "game/phrase_reading.h"
#include "game/phrase_text.h"
#include "game/sound_switches.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTimer;

namespace vesprill {

class CompositionWatcher;
class GameController;
class PhraseLine;
class ReadingBand;
class RoundResultPanel;

// The one main window. It carries out the game's display operations and routes its events to
// the controller; it knows nothing of how phrases are picked or scores counted. Each widget's
// object name is its member's name without the trailing underscore.
class MainWindow : public QMainWindow, public GameDisplay, public SoundSwitches {
    Q_OBJECT

  public:
    // The client area below the menu bar, as designed.
    static constexpr int kClientWidth = 400;
    static constexpr int kClientHeight = 312;

    explicit MainWindow(QWidget* parent = nullptr);

    void attachController(GameController* controller);
    // Adds the own-words item below the built-in sets. Each time it is chosen, readPhrases
    // gives the phrases afresh or throws, and a throw leaves whatever game is running alone.
    void offerOwnWords(std::function<PhraseList()> readPhrases);
    // Adds the weakest-words item below the other sets, or takes it away again; readPhrases
    // ranks the records afresh each time the item is chosen, and gives the readings known for
    // the phrases.
    void offerWeakestWords(std::function<PhraseList()> readPhrases);
    void withdrawWeakestWords();
    // Runs each time the 開始 menu is about to open.
    void setStartMenuOpening(std::function<void()> handler) {
        startMenuOpening_ = std::move(handler);
    }
    // 記録を見る chosen.
    void setShowRecordsHandler(std::function<void()> handler) {
        showRecordsHandler_ = std::move(handler);
    }

    // 音量… chosen.
    void setShowVolumeHandler(std::function<void()> handler) {
        showVolumeHandler_ = std::move(handler);
    }

    // The 読みを表示 tick, as kept between runs.
    bool readingsShown() const;
    void setReadingsShown(bool shown);

    // Over the banner until the next game starts: how the round just ended went.
    void showRoundResult(const std::vector<std::string>& lines);

    // Runs at every close request, before the window closes.
    void setCloseRequestHandler(std::function<void()> handler) {
        closeRequestHandler_ = std::move(handler);
    }

    // GameDisplay
    void setPhraseLine(const std::string& text) override;
    void showReading(const PhraseReading& reading) override;
    void showMissHint(const std::string& hint) override;
    void setTimeLeft(const std::string& text) override;
    void setScore(const std::string& text) override;
    std::string answerText() const override;
    void clearAnswer() override;
    void showBanner(int category) override;
    void setEndTypingEnabled(bool enabled) override;
    void startCountInTimer() override;
    void stopCountInTimer() override;
    void startClock() override;
    void stopClock() override;

    // SoundSwitches
    bool voiceOn() const override;
    bool musicOn() const override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenu();
    void buildControls();
    void buildTimers();
    void route(QAction* item, void (MainWindow::*handler)());
    // Shows the miss hint while there is one, else the reading of the phrase line when the
    // tick asks for one and there is one.
    void updateReadingBand();
    // A game was started from 開始 by handler: もう一度 repeats it.
    void rememberStart(void (MainWindow::*handler)());

    // What the player did, or what a timer reported.
    void onStandardWordsChosen();
    void onConversationChosen();
    void onLoveLinesChosen();
    void onOwnWordsChosen();
    void onWeakestWordsChosen();
    void onShowRecordsChosen();
    void onShowVolumeChosen();
    void onVoiceSwitched();
    void onMusicSwitched();
    void onReadingsSwitched();
    void onAgainChosen();
    void onEndTypingChosen();
    void onQuitChosen();
    void onCountInTick();
    void onClockTick();
    void onAnswerKeyReleased(int virtualKey);
    void onAnswerEdited();
    void onCloseRequested();

    QMenuBar* menuBar_ = nullptr;
    QMenu* startMenu_ = nullptr;
    QAction* standardWordsItem_ = nullptr;
    QAction* conversationItem_ = nullptr;
    QAction* loveLinesItem_ = nullptr;
    QAction* ownWordsItem_ = nullptr;      // only once offered
    QAction* weakestWordsItem_ = nullptr;  // only while offered
    // Closes the list of sets: whatever set is added goes above it.
    QAction* againSeparator_ = nullptr;
    QAction* againItem_ = nullptr;
    QMenu* settingsMenu_ = nullptr;
    QAction* voiceItem_ = nullptr;
    QAction* musicItem_ = nullptr;
    QAction* readingsItem_ = nullptr;
    QAction* volumeItem_ = nullptr;
    QMenu* recordsMenu_ = nullptr;
    QAction* showRecordsItem_ = nullptr;
    QMenu* endMenu_ = nullptr;
    QAction* endTypingItem_ = nullptr;
    QAction* quitItem_ = nullptr;

    // Made when the first game starts: until then there is nothing to show, nor to name.
    QLabel* banner_ = nullptr;
    // Each set's banner as drawn for 100 % and for 200 % screens, each decoded when first
    // shown.
    std::array<std::array<QPixmap, 2>, kAllCategoryCount> bannerPictures_;
    // Made when the first round ends.
    RoundResultPanel* roundResult_ = nullptr;
    QGroupBox* scoreFrame_ = nullptr;
    QLabel* scoreBox_ = nullptr;
    QGroupBox* timeLeftFrame_ = nullptr;
    QLabel* timeLeftBox_ = nullptr;
    PhraseLine* phraseLine_ = nullptr;
    // Made when a reading is first shown.
    ReadingBand* readingBand_ = nullptr;
    PhraseReading reading_;
    QString missHint_;
    QLineEdit* answerBox_ = nullptr;

    QTimer* countInTimer_ = nullptr;
    QTimer* clockTimer_ = nullptr;

    GameController* controller_ = nullptr;
    CompositionWatcher* compositionWatcher_ = nullptr;
    std::function<void()> closeRequestHandler_;
    std::function<PhraseList()> readOwnPhrases_;
    std::function<PhraseList()> readWeakestPhrases_;
    std::function<void()> startMenuOpening_;
    std::function<void()> showRecordsHandler_;
    std::function<void()> showVolumeHandler_;
    void (MainWindow::*lastStart_)() = nullptr;
};

}  // namespace vesprill
