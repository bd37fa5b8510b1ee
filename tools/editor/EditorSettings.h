// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/AppPaths.h"

#include <QSettings>
#include <QString>

namespace brelonka {

// What the editor remembers between starts: the folder it had open and
// where the photos came from, in the configuration folder, never in a game
// folder.
inline QString editorSettingsPath()
{
    return configFolder() + QStringLiteral("/edytor.ini");
}

inline QVariant rememberedByEditor(const QString &key)
{
    return QSettings(editorSettingsPath(), QSettings::IniFormat).value(key);
}

// QSettings makes the configuration folder itself when it writes.
inline void rememberForEditor(const QString &key, const QVariant &value)
{
    QSettings(editorSettingsPath(), QSettings::IniFormat).setValue(key, value);
}

} // namespace brelonka
