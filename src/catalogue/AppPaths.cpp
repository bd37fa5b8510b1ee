// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace brelonka {

QString dataFolder()
{
    // The ".." is resolved as text, so a program in /opt/gra/bin gets /opt/gra/share/brelonka
    // whether or not that folder exists.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/brelonka"));
}

QString shoutFilePath()
{
    return dataFolder() + QStringLiteral("/okrzyk.wav");
}

QString beepFilePath()
{
    return dataFolder() + QStringLiteral("/sygnal.wav");
}

QString parentsGuidePath()
{
    return dataFolder() + QStringLiteral("/poradnik.html");
}

QString gameFolderSoundSource(const QString &name)
{
    // cleanPath leaves no trailing slash on the data folder, so the separator is added here.
    return dataFolder() + QLatin1Char('/') + name;
}

QString gameSamplesFolder()
{
    return dataFolder() + QStringLiteral("/samples");
}

QString configFolder()
{
#ifdef Q_OS_WIN
    // Settings go with the user's roaming profile, as a school's network
    // accounts expect; the record stays on the machine (%LOCALAPPDATA%).
    if (const QString roaming = qEnvironmentVariable("APPDATA"); !roaming.isEmpty())
        return QDir::fromNativeSeparators(roaming) + QStringLiteral("/brelonka");
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/brelonka");
}

QString keptSettingsPath()
{
    return configFolder() + QStringLiteral("/ustawienia.ini");
}

} // namespace brelonka
