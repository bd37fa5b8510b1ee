// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "qt/QtTextMeasure.h"
#include "seams/PictureDisplay.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QDialog;
class QKeyEvent;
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
    explicit GameWindow(const GameServices &services);
    ~GameWindow() override;

    Game &game() { return m_game; }
    const Game &game() const { return m_game; }

    // Runs the window's creation rules: without "Zasoby" in the working
    // folder they only show the warning and end the program (false).
    bool create(QSize screen);
    bool created() const { return m_created; }
    // Starts the first round and shows the window, unless the folder check
    // ends the program; on the whole screen when asked. beforeShow runs
    // between the two.
    void start(bool fullScreen = false, const std::function<void()> &beforeShow = {});
    // F11: the whole screen, with the board in its middle and the rest in
    // the board's colour; F11 again brings the window back.
    void toggleFullScreen();
    // Shows the game's present state; it changes nothing of it.
    void render();

    void load(const QString &path) override;
    void loadChoice(int n, const QString &path) override;
    // The picture file on show, for tests; empty when it could not be shown.
    QString shownPicture() const { return m_shownPicture; }

    QWidget *board() const { return m_board; }
    QLabel *syllableLabel(int n) const { return m_labels.at(static_cast<std::size_t>(n - 1)); }
    QLabel *dashLabel(int n) const { return m_dashes.at(static_cast<std::size_t>(n - 1)); }
    QWidget *control(ControlId id) const { return m_controls[indexOf(id)]; }
    QPushButton *button(ControlId id) const;
    QLabel *picture() const;

    // The windows of the menu's items; each opens modally beside this one.
    // An item without a window is not shown.
    void setMenuWindows(QDialog *settings, QDialog *about, QDialog *exercises = nullptr);

    // A notice for the adult (the record cannot be written, say), shown in
    // a band at the menu's right end, off the child's board, until the next
    // one: its first line, the whole of it in the tooltip and to a screen
    // reader. Nothing waits to be clicked away.
    void showNotice(const QString &text);
    // The notice has passed: the band goes.
    void clearNotice();
    QLabel *notice() const { return m_notice; }
    // "Napisy do dźwięków": the strip that shows what was said; made with
    // the first caption.
    QLabel *captionStrip() const { return m_caption; }

signals:
    // Once, when the window's first frame is on the screen: what the child
    // cannot see or hear yet waits for it.
    void firstFramePainted();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void buildControls();
    QWidget *makeControl(const ControlDesign &row);
    int labelNumber(QObject *object) const;
    // The exercises' pictures (and the picture itself) are pressed as buttons are.
    bool pressedAsButton(QObject *watched, QEvent *event);
    void showPicture(ControlId box, const QString &path);
    void showCaption(const CaptionView &caption);
    // A key of the board's play; false for any other key.
    bool playKey(QKeyEvent *event);

    QtTextMeasure m_measure;
    Game m_game;
    bool m_created = false;
    bool m_rendering = false;
    bool m_painted = false;
    int m_pressedLabel = 0;
    QString m_shownPicture;

    // Holds the board; as large as the board in a window, the whole screen
    // around it in full screen.
    QWidget *m_stage = nullptr;
    bool m_fullScreen = false;
    QRect m_windowGeometry; // the window's, while the game fills the screen
    QWidget *m_board = nullptr;
    std::array<QWidget *, kControlCount> m_controls{};
    std::array<QLabel *, kSyllableLabels> m_labels{};
    std::array<QLabel *, kSyllableLabels> m_dashes{};
    QLabel *m_LMS = nullptr;
    QWidget *m_highlight = nullptr;
    std::array<QAction *, 3> m_menuItems{};
    QLabel *m_notice = nullptr; // made with the first notice
    QLabel *m_caption = nullptr;
};

} // namespace brelonka
