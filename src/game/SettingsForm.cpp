#include "game/SettingsForm.h"

#include "catalogue/FolderCheck.h"
#include "catalogue/ResourceFolder.h"
#include "game/Game.h"
#include "seams/Dialogs.h"
#include "seams/RandomSource.h"

#include <array>

namespace brelonka {

namespace {

using enum ControlId;

const QString kNoPicturesMessage
    = QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.\n"
                     "Wybierz inny katalog lub naciśnij klawisz 'Wartosści domyślne' !");

constexpr int kRandomBackgroundIndex = 3;

// What each entry gives the game window; "Losowy" and "Szary" are special.
constexpr std::array<Colour, 9> kBackgroundColours{
    0x808000, 0x008000, 0xFF0000, 0, 0xFFFF00, 0x00FFFF, 0xFF00FF, kDefaultColour, 0xFFFFFF,
};

} // namespace

SettingsForm::SettingsForm(Game &game, Dialogs &dialogs, RandomSource &random)
    : m_game(game)
    , m_dialogs(dialogs)
    , m_random(random)
    , m_options(game.options())
    , m_pictures(game.pictures())
{
    connect(&m_options, &Options::folderTextChanged, this, &SettingsForm::DEKatalogChange);
    connect(&m_options, &Options::checkChanged, this, &SettingsForm::onCheckChanged);
    connect(&m_options, &Options::letterSizeChosen, this, &SettingsForm::RBSmallClick);
    connect(&m_options, &Options::fontButtonChanged, this, &SettingsForm::RBDefaultChange);
    connect(&m_options, &Options::backgroundApplied, this, &SettingsForm::ComboBox1Change);
}

QStringList SettingsForm::backgroundEntries()
{
    return {QStringLiteral("Teal"), QStringLiteral("Zielony"), QStringLiteral("Niebieski"),
            QStringLiteral("Losowy"), QStringLiteral("Aqua"), QStringLiteral("Żółty"),
            QStringLiteral("Różowy"), QStringLiteral("Szary"), QStringLiteral("Domyślny")};
}

Colour SettingsForm::backgroundColourOf(int index, RandomSource &random)
{
    if (index == kRandomBackgroundIndex)
        return static_cast<Colour>(random.random(0x1000000));
    return kBackgroundColours.at(static_cast<std::size_t>(index));
}

void SettingsForm::FormCreate()
{
    // The form names the relative folder first, then the defaults name it in full.
    m_options.setFolderText(kResourceFolder);
    m_options.ApplyDefaults();
}

void SettingsForm::onCheckChanged(CheckBox box)
{
    // The other check boxes are read when they matter and have no reaction.
    switch (box) {
    case CheckBox::CBNoObraz:
        CBNoObrazChange();
        break;
    case CheckBox::CBNextLabel:
        CBNextLabelChange();
        break;
    case CheckBox::CBPodpGlos:
        CBPodpGlosChange();
        break;
    case CheckBox::CBPodpPismo:
    case CheckBox::CBPodpZgas:
        CBPodpPismoChange();
        break;
    case CheckBox::CBPomin:
        CBPominChange();
        break;
    default:
        break;
    }
}

void SettingsForm::DEKatalogChange()
{
    m_folderChanged = true;
    m_pictures.setFolder(m_options.folderText());
    m_game.pictureFolderChanged();
    m_pictureCount = m_pictures.count();
    m_game.setEnabled(BDalej, m_pictureCount > 0);
    if (m_pictureCount > 0) {
        const FolderVerdict verdict = SprawdzPoprawnoscZasobow(m_pictures);
        if (!verdict.ok)
            m_dialogs.message(MessageIcon::Error, verdict.message);
        m_folderNamesOk = verdict.ok;
        m_badPictureName = verdict.badName;
    } else {
        m_dialogs.errorDialog(kNoPicturesMessage);
    }
}

void SettingsForm::CBNoObrazChange()
{
    m_game.setVisible(Image1, !m_options.isOn(CheckBox::CBNoObraz));
}

void SettingsForm::CBNextLabelChange()
{
    m_game.setVisible(BTipForNextLabel, m_options.isOn(CheckBox::CBNextLabel));
}

void SettingsForm::CBPodpGlosChange()
{
    const bool on = m_options.isOn(CheckBox::CBPodpGlos);
    m_game.setVisible(BGraj, on);
    m_game.setVisible(BSylabizuj, on);
}

void SettingsForm::CBPodpPismoChange()
{
    m_game.setVisible(BPodpowiedz, m_options.isOn(CheckBox::CBPodpPismo));
}

void SettingsForm::CBPominChange()
{
    m_game.setVisible(BPomin, m_options.isOn(CheckBox::CBPomin));
}

void SettingsForm::RBSmallClick(LetterSize sender)
{
    m_previewSize = pointSizeOf(sender);
    m_game.letterSizeChosen(sender);
}

void SettingsForm::RBDefaultChange(FontButton sender)
{
    m_previewFont = fontNameOf(sender);
    m_game.fontChosen(m_previewFont);
}

void SettingsForm::ComboBox1Change()
{
    const int index = m_options.backgroundIndex();
    if (index < 0 || index >= static_cast<int>(kBackgroundColours.size()))
        return;
    m_game.setBackgroundColour(backgroundColourOf(index, m_random));
}

} // namespace brelonka
