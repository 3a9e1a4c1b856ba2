#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "game/game_display.h"
#include "game/phrase_category.h"
#include "game/sound_switches.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTimer;

namespace vesprill {

class GameController;

// The one main window. It carries out the game's display operations and routes its events to
// the controller; it knows nothing of how phrases are picked or scores counted. The components
// keep the names the window's behaviour is written in, as their object names too.
class TForm1 : public QMainWindow, public GameDisplay, public SoundSwitches {
    Q_OBJECT

  public:
    // The client area below the menu bar, as designed.
    static constexpr int kClientWidth = 400;
    static constexpr int kClientHeight = 312;

    explicit TForm1(QWidget* parent = nullptr);

    void attachController(GameController* controller) { controller_ = controller; }
    // Runs at every close request, before the window closes.
    void setCloseQueryHandler(std::function<void()> handler) { closeQuery_ = std::move(handler); }

    // GameDisplay
    void setPhraseLine(const std::string& text) override;
    void setTimeLeft(const std::string& text) override;
    void setScore(const std::string& text) override;
    std::string answerText() const override;
    void clearAnswer() override;
    void showBanner(int category) override;
    void setEndTypingEnabled(bool enabled) override;
    void startCountTimer() override;
    void stopCountTimer() override;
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
    void route(QAction* item, void (TForm1::*handler)());

    void N2Click();
    void countTimer();
    void gameTimer();
    void kotae_zoneKeyUp(int virtualKey);
    void N3Click();
    void N4Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void FormCloseQuery();
    void N6Click();

    QMenuBar* MainMenu1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QMenu* N5 = nullptr;
    QAction* N6 = nullptr;
    QLabel* Image = nullptr;
    QLabel* mondai_zone = nullptr;
    QLineEdit* kotae_zone = nullptr;
    QTimer* count = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* clear = nullptr;
    QLabel* nokori = nullptr;
    QTimer* game = nullptr;
    QMenu* Exit1 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;
    // Image1, Image2, Image3: the hidden holders of the three banners.
    std::array<QLabel*, kCategoryCount> bannerHolders_{};

    GameController* controller_ = nullptr;
    std::function<void()> closeQuery_;
};

}  // namespace vesprill
