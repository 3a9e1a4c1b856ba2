#pragma once

#include <QMainWindow>
#include <functional>

#include "game/game_display.h"
#include "game/sound_switches.h"

namespace vesprill {

class GameController;

// The one main window. It carries out the game's display operations and routes its events to
// the controller; it knows nothing of how phrases are picked or scores counted.
class TForm1 : public QMainWindow, public GameDisplay, public SoundSwitches {
    Q_OBJECT

public:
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

private:
    void FormCloseQuery();

    GameController* controller_ = nullptr;
    std::function<void()> closeQuery_;
};

}  // namespace vesprill
