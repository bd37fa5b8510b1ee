#pragma once

#include "catalogue/PictureList.h"
#include "settings/Options.h"

#include <QStringList>

namespace brelonka {

class Dialogs;
class GameControls;
class RandomSource;

// The settings window's rules: it reacts to a change of an option or of the
// picture folder by setting the game window's controls at once.
class SettingsForm final : public OptionReactions {
public:
    SettingsForm(Options &options, PictureList &pictures, GameControls &game, Dialogs &dialogs,
                 RandomSource &random);
    ~SettingsForm() override;

    Options &options() { return m_options; }
    const Options &options() const { return m_options; }
    PictureList &FileListBox1() { return m_pictures; }
    const PictureList &FileListBox1() const { return m_pictures; }
    QString PictureFolder() const { return m_pictures.pictureFolder(); }

    // The background colour list's entries, index 0 to 8.
    static QStringList backgroundEntries();
    static Colour backgroundColourOf(int index, RandomSource &random);

    void FormCreate();

    // State of the last folder change.
    bool FolderChanged = false;
    int PictureCount = 0;
    bool FolderNamesOk = true;
    QString BadPictureName;

    // The letter preview "wie-ża" follows the board's font and size.
    QString previewFontName() const { return m_previewFont; }
    int previewPointSize() const { return m_previewSize; }

    void DEKatalogChange() override;
    void CBNoObrazChange() override;
    void CBNextLabelChange() override;
    void CBPodpGlosChange() override;
    void CBPodpPismoChange() override;
    void CBPominChange() override;
    void RBSmallClick(LetterSize sender) override;
    void RBDefaultChange(FontButton sender) override;
    void ComboBox1Change() override;

private:
    GameControls &m_game;
    Dialogs &m_dialogs;
    RandomSource &m_random;
    Options &m_options;
    PictureList &m_pictures;
    QString m_previewFont = QStringLiteral("Arial");
    int m_previewSize = 0;
};

} // namespace brelonka
