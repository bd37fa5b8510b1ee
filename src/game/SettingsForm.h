// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Options.h"

#include <QObject>
#include <QStringList>

#include <future>

namespace brelonka {

class Dialogs;
class Game;
class PictureList;
class RandomSource;

// The settings window's rules: they react to a change of an option or of the
// picture folder by setting the game window's controls at once, and decide
// what its buttons do. The window shows the options and what is kept here.
class SettingsForm final : public QObject {
    Q_OBJECT

public:
    SettingsForm(Game &game, Dialogs &dialogs, RandomSource &random);

    const Options &options() const { return m_options; }
    QString PictureFolder() const;

    // The background colour list's entries, index 0 to 8.
    static QStringList backgroundEntries();
    static Colour backgroundColourOf(int index, RandomSource &random);

    // resourceNames: Zasoby's pictures when they are being read already.
    void FormCreate(const std::shared_future<QStringList> &resourceNames = {});
    // The window is about to be shown.
    void FormShow();

    // A parent's change of an option, whatever made it: a control of the
    // settings window, or the options kept from the last time. Each
    // option's reaction runs as the form's own handler would run it.
    void set(Option id, int value);
    template <typename Button>
    void choose(Button button)
    {
        set(optionOf(button), static_cast<int>(button));
    }
    // The user picked a background entry, perhaps the one already chosen.
    void chooseBackground(int index) { set(Option::ComboBox1, index); }

    // "Wartości domyśne".
    void BDomyslneClick() { m_options.ApplyDefaults(); }
    // A folder typed and committed, or chosen in the folder dialog.
    void chooseFolder(const QString &text) { m_options.setFolderText(text); }

    // OK: true when the window may close.
    bool BOKClick();
    void BPlusClick();
    void BMinusClick();
    // The mouse released over a reward button, after the button took it.
    void rewardReleased();

    // The options and the folder kept when the window last closed with
    // "remember" on, applied as a parent's changes would apply them, in the
    // order the defaults are set; nothing when none were kept. withFolder:
    // the folder too, unless the command line named one. A kept folder that
    // no longer holds good pictures is left out.
    void restoreKept(bool withFolder);
    // Keeps the options for the next start, or forgets them when "remember" is off.
    void keep() const;

    // What the last folder change found.
    bool folderChanged() const { return m_folderChanged; }
    int pictureCount() const { return m_pictureCount; }
    bool folderNamesOk() const { return m_folderNamesOk; }
    QString badPictureName() const { return m_badPictureName; }

    // LCount and ListBox1: the number and the names of the pictures; no
    // number before the first folder change.
    QString countText() const;
    const QStringList &listLines() const;

    // The letter preview "wie-ża" follows the board's font and size.
    QString previewFontName() const { return m_previewFont; }
    int previewPointSize() const { return m_previewSize; }

signals:
    // An option or the letter preview has changed.
    void changed();
    // The picture list was read again, or is to be shown again.
    void picturesChanged();

private:
    // CBNoObrazChange, CBNextLabelChange, CBPodpGlosChange, CBPodpPismoChange
    // (also CBPodpZgas's) and CBPominChange: the buttons the option shows.
    void showButtonsOf(Option box);
    void RBOkrzykMouseUp();
    void RBOklaskiMouseUp();
    void restoreKeptFolder(const QString &folder);
    void DEKatalogChange();
    void UpdateSkipButton();
    void stepLevel(int step);
    void applyLetterSize(LetterSize sender);
    void applyFont(FontButton sender);
    void ComboBox1Change();

    Game &m_game;
    Dialogs &m_dialogs;
    RandomSource &m_random;
    Options &m_options;
    PictureList &m_pictures;
    bool m_folderChanged = false;
    bool m_creating = false; // FormCreate runs the defaults
    int m_pictureCount = 0;
    bool m_folderNamesOk = true;
    QString m_badPictureName;
    QString m_previewFont = QStringLiteral("Arial");
    int m_previewSize = 0;
};

} // namespace brelonka
