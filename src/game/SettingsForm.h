#pragma once

#include "catalogue/PictureList.h"
#include "game/Options.h"

#include <QObject>
#include <QStringList>

namespace brelonka {

class Dialogs;
class Game;
class RandomSource;

// The settings window's rules: they react to a change of an option or of the
// picture folder by setting the game window's controls at once.
class SettingsForm final : public QObject {
    Q_OBJECT

public:
    SettingsForm(Game &game, Dialogs &dialogs, RandomSource &random);

    QString PictureFolder() const { return m_pictures.pictureFolder(); }

    // The background colour list's entries, index 0 to 8.
    static QStringList backgroundEntries();
    static Colour backgroundColourOf(int index, RandomSource &random);

    void FormCreate();

    // What the last folder change found.
    bool folderChanged() const { return m_folderChanged; }
    int pictureCount() const { return m_pictureCount; }
    bool folderNamesOk() const { return m_folderNamesOk; }
    QString badPictureName() const { return m_badPictureName; }

    // The letter preview "wie-ża" follows the board's font and size.
    QString previewFontName() const { return m_previewFont; }
    int previewPointSize() const { return m_previewSize; }

private:
    void onCheckChanged(CheckBox box);
    void DEKatalogChange();
    void CBNoObrazChange();
    void CBNextLabelChange();
    void CBPodpGlosChange();
    void CBPodpPismoChange();
    void CBPominChange();
    void RBSmallClick(LetterSize sender);
    void RBDefaultChange(FontButton sender);
    void ComboBox1Change();

    Game &m_game;
    Dialogs &m_dialogs;
    RandomSource &m_random;
    Options &m_options;
    PictureList &m_pictures;
    bool m_folderChanged = false;
    int m_pictureCount = 0;
    bool m_folderNamesOk = true;
    QString m_badPictureName;
    QString m_previewFont = QStringLiteral("Arial");
    int m_previewSize = 0;
};

} // namespace brelonka
