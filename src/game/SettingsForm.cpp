// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SettingsForm.h"

#include "catalogue/AppPaths.h"
#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"
#include "catalogue/ResourceFolder.h"
#include "game/Game.h"
#include "game/KeptOptions.h"
#include "game/OptionButtons.h"
#include "game/OptionSchema.h"
#include "seams/Dialogs.h"
#include "seams/RandomSource.h"
#include "seams/Text.h"

#include <QDir>
#include <QFileInfo>

namespace brelonka {

namespace {

using enum ControlId;

const QString kNoPicturesMessage
    = QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.\n"
                     "Wybierz inny katalog lub naciśnij klawisz 'Wartosści domyślne' !");

const QString kBadNameMessage = QStringLiteral("Wykryto błędną nazwę obrazka w wybranym katalogu.\n        %1\n"
                                                "Popraw lub wybierz inny katalog !");
const QString kNoShoutMessage = QStringLiteral("Nie mogę znaleźć odpowiednigo pliku na tym komputerze!");

} // namespace

SettingsForm::SettingsForm(Game &game, Dialogs &dialogs, RandomSource &random)
    : m_game(game)
    , m_dialogs(dialogs)
    , m_random(random)
    , m_options(game.options(Game::FormKey()))
    , m_pictures(game.pictures(Game::FormKey()))
{
    connect(&m_options, &Options::folderTextChanged, this, &SettingsForm::DEKatalogChange);
    connect(&m_options, &Options::checkChanged, this, &SettingsForm::showButtonsOf);
    connect(&m_options, &Options::letterSizeChosen, this, &SettingsForm::applyLetterSize);
    connect(&m_options, &Options::fontButtonChanged, this, &SettingsForm::applyFont);
    connect(&m_options, &Options::backgroundApplied, this, &SettingsForm::ComboBox1Change);
    connect(&m_options, &Options::valueChanged, this, &SettingsForm::changed);
}

QStringList SettingsForm::backgroundEntries()
{
    QStringList entries;
    for (const BackgroundEntry &entry : kBackgrounds)
        entries.append(toQString(entry.name));
    return entries;
}

Colour SettingsForm::backgroundColourOf(int index, RandomSource &random)
{
    if (index == kRandomBackground)
        return Colour::fromBgr(static_cast<quint32>(random.random(0x1000000)));
    return kBackgrounds.at(static_cast<std::size_t>(index)).window;
}

void SettingsForm::FormCreate(const std::shared_future<QStringList> &resourceNames)
{
    if (resourceNames.valid())
        m_pictures.prefetch(kResourceFolder, resourceNames);
    // The form names the relative folder first, then the defaults name it in full.
    // A start without pictures is told by the game as it shows, with what
    // to do; this window's message is for a folder chosen in it.
    m_creating = true;
    m_options.setFolderText(kResourceFolder);
    m_options.ApplyDefaults();
    m_creating = false;
    // From now on a folder change reads the folder as it is then.
    m_pictures.dropPrefetched();
}

void SettingsForm::FormShow()
{
    m_folderChanged = false;
    emit picturesChanged();
}

QString SettingsForm::PictureFolder() const
{
    return m_pictures.pictureFolder();
}

const QStringList &SettingsForm::listLines() const
{
    return m_pictures.names();
}

QString SettingsForm::countText() const
{
    // Nothing counted before the first folder change.
    return m_pictures.folder().isEmpty() ? QString() : QString::number(m_pictures.count());
}

bool SettingsForm::BOKClick()
{
    m_game.setDragColour(colourOf(m_options.dragColour()));
    if (!m_folderChanged)
        return true;
    if (m_pictureCount <= 0) {
        m_dialogs.errorDialog(kNoPicturesMessage);
        return false;
    }
    if (!m_folderNamesOk) {
        m_dialogs.errorDialog(kBadNameMessage.arg(m_badPictureName));
        return false;
    }
    m_game.startInNewFolder();
    return true;
}

void SettingsForm::UpdateSkipButton()
{
    m_game.setVisible(BPomin, m_game.word().count() >= m_options.level());
}

void SettingsForm::set(Option id, int value)
{
    const int before = m_options.value(id);
    m_options.set(id, value);
    if (id == Option::EPoziom && m_options.level() != before && m_options.isOn(Option::CBPomin))
        UpdateSkipButton();
    // A background entry is applied at every choice, the one chosen already too.
    if (id == Option::ComboBox1)
        ComboBox1Change();
}

void SettingsForm::BPlusClick() { stepLevel(+1); }
void SettingsForm::BMinusClick() { stepLevel(-1); }

void SettingsForm::stepLevel(int step)
{
    const OptionRow &row = schemaOf(Option::EPoziom);
    const int level = m_options.level() + step;
    if (level < row.least || level > row.most)
        return;
    set(Option::EPoziom, level);
}

void SettingsForm::rewardReleased()
{
    // RBOkrzyk's own check, or the one RBOklaski and RBPrzeplot share.
    if (m_options.reward() == RewardButton::RBOkrzyk)
        RBOkrzykMouseUp();
    else
        RBOklaskiMouseUp();
}

void SettingsForm::RBOkrzykMouseUp()
{
    // The shout ships with the game; a broken installation may lack it.
    const QString shout = m_options.defaultShoutFile();
    const bool present = QFileInfo(shout).isFile();
    if (m_options.reward() == RewardButton::RBOkrzyk && !present) {
        m_dialogs.errorDialog(kNoShoutMessage);
        m_options.choose(RewardButton::RBOklaski);
    }
    if (m_options.reward() == RewardButton::RBOkrzyk && present)
        m_options.setShoutFile(shout);
}

void SettingsForm::RBOklaskiMouseUp()
{
    if (m_options.reward() == RewardButton::RBOklaski)
        m_options.setApplauseFile(applauseFilePath(QDir::currentPath()));
}

void SettingsForm::restoreKept(bool withFolder)
{
    const std::optional<KeptOptions> kept = readKeptOptions(keptSettingsPath());
    if (!kept)
        return;
    for (const auto &[id, value] : kept->values) {
        const bool differs = m_options.value(id) != value;
        set(id, value);
        // A reward button checks its sound when the mouse is released over
        // it; a kept reward is checked as if its button had just been clicked.
        if (id == Option::RewardButtons && differs)
            rewardReleased();
    }
    if (withFolder)
        restoreKeptFolder(kept->folder);
    m_game.keptOptionsApplied();
}

void SettingsForm::restoreKeptFolder(const QString &folder)
{
    if (folder.isEmpty() || folder == m_options.folderText())
        return;
    // A stick taken out, a folder emptied or spoilt since: the game stays
    // where it is, without a message box at start.
    PictureList probe;
    probe.setFolder(folder);
    if (probe.count() <= 0 || !SprawdzPoprawnoscZasobow(probe).ok)
        return;
    m_options.setFolderText(folder);
    BOKClick();
}

void SettingsForm::keep() const
{
    if (!keepOptions(m_options, keptSettingsPath()))
        qWarning("The settings could not be kept in %s", qPrintable(keptSettingsPath()));
}

// The other check boxes are read when they matter and have no reaction.
void SettingsForm::showButtonsOf(Option box)
{
    for (const OptionButton &row : kOptionButtons) {
        if (row.option == box || row.alsoSetBy == box)
            m_game.setVisible(row.button, m_options.isOn(row.option) == row.shownWhenOn);
    }
}

void SettingsForm::DEKatalogChange()
{
    m_folderChanged = true;
    m_pictures.setFolder(m_options.folderText());
    m_game.pictureFolderChanged();
    m_pictureCount = m_pictures.count();
    // The names shown follow the folder too, not only the count beside them.
    emit picturesChanged();
    m_game.setEnabled(BDalej, m_pictureCount > 0);
    if (m_pictureCount > 0) {
        const FolderVerdict verdict = SprawdzPoprawnoscZasobow(m_pictures);
        if (!verdict.ok)
            m_dialogs.message(MessageIcon::Error, verdict.message);
        m_folderNamesOk = verdict.ok;
        m_badPictureName = verdict.badName;
    } else if (!m_creating) {
        m_dialogs.errorDialog(kNoPicturesMessage);
    }
}

void SettingsForm::applyLetterSize(LetterSize sender)
{
    m_previewSize = pointSizeOf(sender);
    emit changed();
    m_game.letterSizeChosen(sender);
}

void SettingsForm::applyFont(FontButton sender)
{
    m_previewFont = fontNameOf(sender);
    emit changed();
    m_game.fontChosen(m_previewFont);
}

void SettingsForm::ComboBox1Change()
{
    const int index = m_options.backgroundIndex();
    if (index < 0 || index >= static_cast<int>(kBackgrounds.size()))
        return;
    m_game.setBackgroundColour(backgroundColourOf(index, m_random));
}

} // namespace brelonka
