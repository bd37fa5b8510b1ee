// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/KeptOptions.h"

#include "game/OptionSchema.h"
#include "game/Options.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace brelonka {

namespace {

// Carries option values between memory and an INI file, with the schema giving each row's key,
// kind, limits and words. Reading picks one set of keys for the whole file, turns each entry into
// an int, and gives up the result unless the remember option is on. Both saving and converting an
// old file end in write(), which replaces all the contents.
QString keyOf(std::string_view key)
{
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// One value as the file holds it, under today's keys or the first ones.
std::optional<int> readValue(const QSettings &file, const OptionRow &row, bool legacy)
{
    const QString key = keyOf(legacy ? row.legacy : row.key);
    if (!file.contains(key))
        return std::nullopt;
    const QVariant kept = file.value(key);
    switch (row.kind) {
    case OptionKind::Check:
        return kept.toBool() ? 1 : 0;
    case OptionKind::Number: {
        bool ok = false;
        const int number = kept.toInt(&ok);
        // Out-of-range numbers are dropped, not clamped: with limits 1 to 10, an 11 yields no
        // value.
        if (!ok || number < row.least || number > row.most)
            return std::nullopt;
        return number;
    }
    case OptionKind::Choice:
        // The file holds a word, while the option's value is its place in the row's list: "blue"
        // for the drag colour gives 1, as does "RBBlue" under the legacy keys.
        for (std::size_t i = 0; i < row.words.size(); ++i) {
            if (kept.toString() == keyOf(legacy ? row.words[i].legacy : row.words[i].word))
                return static_cast<int>(i);
        }
        return std::nullopt;
    case OptionKind::Folder:
        break;
    }
    return std::nullopt;
}

bool write(const KeptOptions &kept, const QString &path)
{
    // QSettings makes the configuration folder when it writes the file.
    QSettings file(path, QSettings::IniFormat);
    // Clearing first removes the legacy keys, which would otherwise stay beside today's.
    file.clear();
    for (const auto &[id, value] : kept.values) {
        const OptionRow &row = schemaOf(id);
        const QString key = keyOf(row.key);
        if (row.kind == OptionKind::Check)
            file.setValue(key, value != 0);
        else if (row.kind == OptionKind::Choice)
            file.setValue(key, keyOf(row.words[static_cast<std::size_t>(value)].word));
        else
            file.setValue(key, value);
    }
    // The folder is text and has no place among the int values, so it is written separately.
    file.setValue(keyOf(schemaOf(Option::DEKatalog).key), kept.folder);
    // QSettings writes the whole file anew beside the old one and then
    // replaces it, so a start never finds half a file.
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace

std::optional<KeptOptions> readKeptOptions(const QString &path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    KeptOptions kept;
    bool legacy = false;
    {
        // The inner block destroys this reader before write() opens the same path.
        const QSettings file(path, QSettings::IniFormat);
        const OptionRow &remember = schemaOf(Option::CBRemember);
        // The remember key decides for the whole file: the old names are used only when today's
        // key is absent and the old one present.
        legacy = !file.contains(keyOf(remember.key)) && file.contains(keyOf(remember.legacy));
        for (const OptionRow &row : kOptionSchema) {
            if (row.kind == OptionKind::Folder) {
                kept.folder = file.value(keyOf(legacy ? row.legacy : row.key)).toString();
            } else if (const std::optional<int> value = readValue(file, row, legacy)) {
                kept.values.emplace_back(row.id, *value);
            }
        }
    }
    // Checked after the loop because the remember row comes last in the schema. A missing or
    // unreadable entry counts like one that is off.
    const auto remembered = std::find(kept.values.begin(), kept.values.end(), std::pair(Option::CBRemember, 1));
    if (remembered == kept.values.end())
        return std::nullopt;
    // A failed rewrite only logs a warning; the values already read are still returned.
    if (legacy && !write(kept, path))
        qWarning("The kept settings could not be written again in %s", qPrintable(path));
    return kept;
}

bool keepOptions(const Options &options, const QString &path)
{
    // A file that does not exist already meets the request, and QFile::remove() would report
    // failure for it.
    if (!options.isOn(Option::CBRemember))
        return !QFileInfo::exists(path) || QFile::remove(path);
    KeptOptions kept;
    for (const OptionRow &row : kOptionSchema) {
        if (row.kind != OptionKind::Folder)
            kept.values.emplace_back(row.id, options.value(row.id));
    }
    kept.folder = options.folderText();
    return write(kept, path);
}

} // namespace brelonka
