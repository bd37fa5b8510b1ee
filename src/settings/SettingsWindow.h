#pragma once

#include "settings/SettingsForm.h"

#include <QDialog>

namespace brelonka {

// The settings window. Creating it applies the form's folder and then every
// default, which already sets the game window's controls.
class SettingsWindow final : public QDialog {
    Q_OBJECT

public:
    SettingsWindow(Options &options, PictureList &pictures, GameControls &game, Dialogs &dialogs,
                   RandomSource &random, QWidget *parent = nullptr);

    SettingsForm &form() { return m_form; }

private:
    SettingsForm m_form;
};

} // namespace brelonka
