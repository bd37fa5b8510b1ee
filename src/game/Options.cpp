// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Options.h"

#include "catalogue/ResourceFolder.h"
#include "seams/TextMeasure.h"

#include <QDir>

#include <utility>

namespace brelonka {

namespace {

// Indexed by DragColourButton.
constexpr std::array<Colour, 6> kDragColours{0x000000, 0xFF0000, 0x000080, 0x008000, 0x0000FF, 0xFF00FF};

// Indexed by FontButton.
constexpr std::array<const char *, 6> kFontNames{
    nullptr, "Arial", "Arial Black", "Century Gothic", "Verdana", "Times New Roman",
};

// The form's design values, indexed by CheckBox; they differ from the defaults in places.
constexpr std::array<bool, kCheckBoxCount> kDesignChecks{
    false, false, true, true, true, true, true, true, true, true, true, false,
};

} // namespace

Colour colourOf(DragColourButton button)
{
    return kDragColours.at(static_cast<std::size_t>(button));
}

QString fontNameOf(FontButton button)
{
    const char *name = kFontNames.at(static_cast<std::size_t>(button));
    return name ? QString::fromLatin1(name) : kDefaultFontName;
}

Options::Options(QString defaultShoutFile)
    : m_defaultShoutFile(std::move(defaultShoutFile))
    , m_checks(kDesignChecks)
{
}

// The window is told of a new value before its reaction runs, so that a
// message the reaction shows already sits over the new value.
template <typename T>
bool Options::change(T &field, T value)
{
    if (field == value)
        return false;
    field = std::move(value);
    emit valueChanged();
    return true;
}

void Options::setOn(CheckBox box, bool on)
{
    if (change(m_checks[index(box)], on))
        emit checkChanged(box);
}

void Options::choose(DragColourButton button) { change(m_dragColour, button); }
void Options::choose(RewardButton button) { change(m_reward, button); }

void Options::choose(FontButton button)
{
    // The button that loses its mark reacts first, so its font is applied
    // for a moment before the new one replaces it.
    const FontButton previous = m_font;
    if (!change(m_font, button))
        return;
    emit fontButtonChanged(previous);
    emit fontButtonChanged(button);
}

void Options::choose(LetterSize size)
{
    if (change(m_letterSize, size))
        emit letterSizeChosen(size);
}

void Options::setLevel(int level)
{
    change(m_level, qBound(kMinLevel, level, kMaxLevel));
}

void Options::setBackgroundIndex(int index)
{
    change(m_background, index);
}

void Options::setFolderText(const QString &text)
{
    if (change(m_folderText, text))
        emit folderTextChanged();
}

void Options::ApplyDefaults()
{
    const QString working = QDir::currentPath();
    setFolderText(working + kSeparator + kResourceFolder);
    setOn(CheckBox::CBNoGlos, false);
    setOn(CheckBox::CBNoObraz, false);
    setOn(CheckBox::CBPodpGlos, true);
    setOn(CheckBox::CBPodpPismo, false);
    setOn(CheckBox::CBNextLabel, false);
    setOn(CheckBox::CBPodpZgas, false);
    setOn(CheckBox::CBPomin, false);
    setLevel(4);
    setOn(CheckBox::CBNoRepeat, true);
    setOn(CheckBox::CBGrid, true);
    setOn(CheckBox::CBBeep, true);
    choose(DragColourButton::RBPink);
    m_soundFiles.ShoutFile = m_defaultShoutFile;
    m_soundFiles.ApplauseFile = applauseFilePath(working);
    choose(RewardButton::RBPrzeplot);
    choose(LetterSize::RBHuge);
    choose(FontButton::RBArial);
    m_soundFiles.WrongFile = wrongFilePath(working);
    // The colour is applied again even when the entry was already chosen.
    setBackgroundIndex(kBackgroundDefaultIndex);
    emit backgroundApplied();
    setOn(CheckBox::CBPlayOnMouseEnter, true);
    setOn(CheckBox::CBRemember, false);
}

} // namespace brelonka
