// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SettingsForm.h"
#include "windows/SettingsLayout.h"

#include <QDialog>
#include <QStringList>

#include <future>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;

namespace brelonka {

class ColourList;

// The settings window. Creating it applies the form's folder and then every
// default, which already sets the game window's controls. Its controls show
// the options and write every change back to them; only OK closes it. The
// controls are made when the window is first shown or asked for: a game that
// is only played never pays for them at start.
class SettingsWindow final : public QDialog {
    Q_OBJECT

public:
    // resourceNames: Zasoby's pictures when start-up is reading them already.
    SettingsWindow(Game &game, Dialogs &dialogs, RandomSource &random, QWidget *parent = nullptr,
                   const std::shared_future<QStringList> &resourceNames = {});

    SettingsForm &form() { return m_form; }
    const SettingsForm &form() const { return m_form; }

    // A control by its name in the form ("CBPomin", "BOK", "DEKatalog"...).
    // Asking for a control makes the controls, as showing the window does.
    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        built();
        return findChild<T *>(name);
    }
    QLineEdit *folderEdit() const { return built().m_folder; }

    void setVisible(bool visible) override;

public slots:
    // Escape and the window manager's close reach OK's checks, never past them.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ensureBuilt();
    // The controls are no part of the window's state: making them is allowed
    // on a const window.
    const SettingsWindow &built() const
    {
        const_cast<SettingsWindow *>(this)->ensureBuilt();
        return *this;
    }
    void build();
    QWidget *make(const SettingsRow &row, QWidget *parent);
    void bindRadio(QAbstractButton *radio, const SettingsRow &row);
    void showOptions();
    void showPictures();
    void commitFolder();
    void browseFolder();
    void closeWithOk();

    Game &m_game;
    SettingsForm m_form;
    Dialogs &m_dialogs;
    RandomSource &m_random;
    struct Bound {
        const SettingsRow *row;
        QAbstractButton *button;
    };
    std::vector<Bound> m_bound;
    QLineEdit *m_level = nullptr;
    QLineEdit *m_folder = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_preview = nullptr;
    QListWidget *m_list = nullptr;
    ColourList *m_colours = nullptr;
    bool m_built = false;
};

} // namespace brelonka
