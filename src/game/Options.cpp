// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Options.h"

#include "catalogue/ResourceFolder.h"
#include "game/OptionSchema.h"
#include "seams/TextMeasure.h"

#include <QDir>

#include <utility>

namespace brelonka {

namespace {

// Indexed by DragColourButton.
constexpr std::array<Colour, 6> kDragColours{colours::black, colours::blue,  colours::maroon,
                                            colours::green, colours::red,   colours::fuchsia};

// Indexed by FontButton.
constexpr std::array<const char *, 6> kFontNames{
    nullptr, "Arial", "Arial Black", "Century Gothic", "Verdana", "Times New Roman",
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
{
    for (const OptionRow &row : kOptionSchema)
        m_values[index(row.id)] = row.design;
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

void Options::set(Option id, int value)
{
    const OptionRow &row = schemaOf(id);
    const int previous = this->value(id);
    if (!change(m_values[index(id)], qBound(row.least, value, row.most)))
        return;
    if (row.kind == OptionKind::Check) {
        emit checkChanged(id);
    } else if (id == Option::FontButtons) {
        // The button that loses its mark reacts first, so its font is applied
        // for a moment before the new one replaces it.
        emit fontButtonChanged(static_cast<FontButton>(previous));
        emit fontButtonChanged(font());
    } else if (id == Option::LetterSizeButtons) {
        emit letterSizeChosen(letterSize());
    }
}

void Options::setFolderText(const QString &text)
{
    if (change(m_folderText, text))
        emit folderTextChanged();
}

void Options::ApplyDefaults()
{
    const QString working = QDir::currentPath();
    m_soundFiles = {m_defaultShoutFile, applauseFilePath(working), wrongFilePath(working)};
    for (const OptionRow &row : kOptionSchema) {
        if (row.kind == OptionKind::Folder)
            setFolderText(working + kSeparator + kResourceFolder);
        else
            set(row.id, row.byDefault);
        // The background is applied again even when its entry was chosen already.
        if (row.id == Option::ComboBox1)
            emit backgroundApplied();
    }
}

} // namespace brelonka
