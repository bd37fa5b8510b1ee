/*
 * Carries option changes over to the game window. The constructor registers the form with the
 * options, so FormCreate() must come after it for the folder and defaults to reach these
 * reactions. A reaction reads the current value back from the options or takes it from its sender,
 * then calls the game window. A folder change also updates the picture list and the public fields
 * that describe it.
 */
#include "settings/SettingsForm.h"

#include "catalogue/FolderCheck.h"
#include "catalogue/ResourceFolder.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "settings/GameControls.h"

#include <array>

namespace brelonka {

namespace {

const QString kNoPicturesMessage
    = QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.\n"
                     "Wybierz inny katalog lub naciśnij klawisz 'Wartosści domyślne' !");

// Position of "Losowy" in backgroundEntries(). It is handled before the table is read, so the
// table's 0 there only keeps the later entries in place.
constexpr int kRandomBackgroundIndex = 3;

// What each entry gives the game window; "Losowy" and "Szary" are special.
constexpr std::array<Colour, 9> kBackgroundColours{
    0x808000, 0x008000, 0xFF0000, 0, 0xFFFF00, 0x00FFFF, 0xFF00FF, kDefaultColour, 0xFFFFFF,
};

} // namespace

SettingsForm::SettingsForm(Options &options, PictureList &pictures, GameControls &game, Dialogs &dialogs,
                           RandomSource &random)
    : m_game(game)
    , m_dialogs(dialogs)
    , m_random(random)
    , m_options(options)
    , m_pictures(pictures)
{
    m_options.setReactions(this);
}

SettingsForm::~SettingsForm()
{
    // The options are held by reference and can outlive this form, so they must not keep a pointer
    // to it.
    m_options.setReactions(nullptr);
}

QStringList SettingsForm::backgroundEntries()
{
    // The order must match kBackgroundColours: "Żółty" is index 5 and gives 0x00FFFF, full red and
    // green without blue.
    return {QStringLiteral("Teal"), QStringLiteral("Zielony"), QStringLiteral("Niebieski"),
            QStringLiteral("Losowy"), QStringLiteral("Aqua"), QStringLiteral("Żółty"),
            QStringLiteral("Różowy"), QStringLiteral("Szary"), QStringLiteral("Domyślny")};
}

Colour SettingsForm::backgroundColourOf(int index, RandomSource &random)
{
    // The result lies between 0 and 0xFFFFFF, so a random colour never equals kDefaultColour.
    if (index == kRandomBackgroundIndex)
        return static_cast<Colour>(random.random(0x1000000));
    // at() throws for an index outside 0 to 8, so callers check the range first.
    return kBackgroundColours.at(static_cast<std::size_t>(index));
}

void SettingsForm::FormCreate()
{
    // The form names the relative folder first, then the defaults name it in full.
    m_options.setFolderText(kResourceFolder);
    m_options.ApplyDefaults();
}

void SettingsForm::DEKatalogChange()
{
    FolderChanged = true;
    // The list must have the new folder before the game window is told and the pictures are
    // counted.
    m_pictures.setFolder(m_options.folderText());
    m_game.pictureFolderChanged();
    PictureCount = m_pictures.count();
    m_game.setButtonEnabled(GameButton::BDalej, PictureCount > 0);
    if (PictureCount > 0) {
        const FolderVerdict verdict = SprawdzPoprawnoscZasobow(m_pictures, m_dialogs);
        FolderNamesOk = verdict.ok;
        BadPictureName = verdict.badName;
    } else {
        m_dialogs.errorDialog(kNoPicturesMessage);
    }
}

void SettingsForm::CBNoObrazChange()
{
    // The option is worded as a negative: ticking it hides the picture.
    m_game.setPictureVisible(!m_options.isOn(CheckBox::CBNoObraz));
}

void SettingsForm::CBNextLabelChange()
{
    m_game.setButtonVisible(GameButton::BTipForNextLabel, m_options.isOn(CheckBox::CBNextLabel));
}

void SettingsForm::CBPodpGlosChange()
{
    const bool on = m_options.isOn(CheckBox::CBPodpGlos);
    m_game.setButtonVisible(GameButton::BGraj, on);
    m_game.setButtonVisible(GameButton::BSylabizuj, on);
}

void SettingsForm::CBPodpPismoChange()
{
    m_game.setButtonVisible(GameButton::BPodpowiedz, m_options.isOn(CheckBox::CBPodpPismo));
}

void SettingsForm::CBPominChange()
{
    m_game.setButtonVisible(GameButton::BPomin, m_options.isOn(CheckBox::CBPomin));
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
    // kNoBackground is -1 and ends here, leaving the window's colour as it was.
    if (index < 0 || index >= static_cast<int>(kBackgroundColours.size()))
        return;
    m_game.setBackgroundColour(backgroundColourOf(index, m_random));
}

} // namespace brelonka
