#pragma once

#include "game/SettingsForm.h"

#include <QDialog>

namespace brelonka {

// The settings window. Creating it applies the form's folder and then every
// default, which already sets the game window's controls.
class SettingsWindow final : public QDialog {
    Q_OBJECT

public:
    SettingsWindow(Game &game, Dialogs &dialogs, RandomSource &random, QWidget *parent = nullptr);

    const SettingsForm &form() const { return m_form; }

private:
    SettingsForm m_form;
};

} // namespace brelonka
