#pragma once

#include "board/QtTextMeasure.h"
#include "windows/Game.h"
#include "windows/PictureDisplay.h"

#include <QMainWindow>

#include <array>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace brelonka {

class Clock;
class Dialogs;
class RandomSource;
class SoundOutput;

// The platform services the game runs on; tests hand in fakes.
struct GameServices {
    Dialogs &dialogs;
    Clock &clock;
    RandomSource &random;
    SoundOutput &sound;
    QString shoutFile;
};

// The game window: it shows the game's state and forwards the child's actions.
class GameWindow final : public QMainWindow, public PictureDisplay {
    Q_OBJECT

public:
    // Creating the window runs its start-up: without "Zasoby" in the working
    // folder it only shows the warning and asks the program to end.
    GameWindow(const GameServices &services, QSize screen);
    ~GameWindow() override;

    bool created() const { return m_created; }
    Game &game() { return m_game; }

    // Starts the first round and shows the window, unless the folder check ends the program.
    void start();
    // Shows the game's present state.
    void render();

    void load(const QString &path) override;
    // The picture file shown last, for tests.
    QString shownPicture() const { return m_shownPicture; }

    QWidget *board() const { return m_board; }
    QLabel *syllableLabel(int n) const { return m_labels.at(static_cast<std::size_t>(n - 1)); }
    QLabel *dashLabel(int n) const { return m_dashes.at(static_cast<std::size_t>(n - 1)); }
    QPushButton *button(GameButton which) const;
    QPushButton *splitterButton() const { return m_BSplitter; }
    QLabel *picture() const { return m_picture; }

signals:
    void settingsRequested();
    void aboutRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    // A button whose click runs the action on the game and redraws.
    QPushButton *makeButton(const QString &caption, int fontPixels, const QString &hint,
                            std::function<void()> action);
    int labelNumber(QObject *object) const;

    QtTextMeasure m_measure;
    Game m_game;
    bool m_created = false;
    bool m_rendering = false;
    int m_pressedLabel = 0;
    QString m_shownPicture;

    QWidget *m_board = nullptr;
    QLabel *m_picture = nullptr;
    std::array<QLabel *, kSyllableLabels> m_labels{};
    std::array<QLabel *, kSyllableLabels> m_dashes{};
    QLabel *m_LMS = nullptr;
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
    QPushButton *m_BSplitter = nullptr;
    // Each widget that shows a control of the state, and which control.
    std::vector<std::pair<QWidget *, Control GameState::*>> m_controls;
};

// The Qt colour of a 0x00BBGGRR value.
QColor toQColor(Colour colour);

} // namespace brelonka
