#pragma once

#include "app/GameLayout.h"
#include "settings/GameControls.h"
#include "settings/Options.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace brelonka {

class Clock;
class Dialogs;
class RandomSource;
class SoundOutput;
class TMediaPlayerSki;
class Timer;

// The platform services the game runs on; tests hand in fakes.
struct GameServices {
    Dialogs &dialogs;
    Clock &clock;
    RandomSource &random;
    SoundOutput &sound;
};

// The game window. It shows the state of the game and forwards the child's
// actions; the rules live in the plain classes it holds.
class GameWindow final : public QMainWindow, public GameControls {
    Q_OBJECT

public:
    // Creating the window runs its start-up: without "Zasoby" in the working
    // folder it only shows the warning and asks the program to end.
    GameWindow(GameServices services, QSize screen);
    ~GameWindow() override;

    bool created() const { return m_created; }
    const FittedLayout &fitted() const { return m_fitted; }
    SoundFiles &soundFiles() { return m_soundFiles; }
    TMediaPlayerSki &MediaPlayer() { return *m_player; }
    Timer &TimerOpozniacz() { return *m_delay; }

    QWidget *board() const { return m_board; }
    QLabel *syllableLabel(int n) const { return m_labels.at(static_cast<std::size_t>(n - 1)); }
    QPushButton *button(GameButton which) const;
    QLabel *picture() const { return m_picture; }

    void setButtonVisible(GameButton which, bool visible) override;
    void setButtonEnabled(GameButton which, bool enabled) override;
    void setPictureVisible(bool visible) override;
    void setBackgroundColour(Colour colour) override;
    void letterSizeChosen(LetterSize size) override;
    void fontChosen(const QString &fontName) override;

signals:
    void settingsRequested();
    void aboutRequested();

private:
    void FormCreate(QSize screen);
    void buildControls();
    void placeControls();

    GameServices m_services;
    bool m_created = false;
    FittedLayout m_fitted;
    SoundFiles m_soundFiles;
    std::unique_ptr<Timer> m_delay;
    std::unique_ptr<TMediaPlayerSki> m_player;

    QWidget *m_board = nullptr;
    QLabel *m_picture = nullptr;
    std::array<QLabel *, kSyllableLabels> m_labels{};
    QWidget *m_lg = nullptr;
    QWidget *m_ld = nullptr;
    QWidget *m_ll = nullptr;
    QWidget *m_lp = nullptr;
    QWidget *m_ltrim = nullptr;
    QPushButton *m_BDalej = nullptr;
    QPushButton *m_BMieszaj = nullptr;
    QPushButton *m_BGraj = nullptr;
    QPushButton *m_BSylabizuj = nullptr;
    QPushButton *m_BTipForNextLabel = nullptr;
    QPushButton *m_BPodpowiedz = nullptr;
    QPushButton *m_BPomin = nullptr;
};

// The Qt colour of a 0x00BBGGRR value.
QColor toQColor(Colour colour);

} // namespace brelonka
