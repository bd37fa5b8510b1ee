// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Fonts.h"

#include <QFont>

#ifdef Q_OS_WIN
#include "catalogue/AppPaths.h"

#include <QDir>
#include <QFontDatabase>
#endif

#include <array>
#include <utility>

namespace brelonka {

namespace {

// Liberation Sans and Serif share Arial's and Times New Roman's metrics.
// MS Sans Serif lives on as Microsoft Sans Serif, drawn to Arial's widths.
// Century Gothic was drawn to ITC Avant Garde Gothic's widths, of which URW
// Gothic is the free clone. Verdana and DejaVu Sans (from Bitstream Vera)
// are both wide, large-eyed screen faces with nearly the same widths. Arial
// Black has no free twin; DejaVu Sans in bold is the widest, heaviest sans
// with every Polish letter, and the board always asks for bold.
constexpr std::array<std::pair<const char *, const char *>, 6> kSubstitutes{{
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Century Gothic", "URW Gothic"},
    {"Verdana", "DejaVu Sans"},
    {"Arial Black", "DejaVu Sans"},
}};

} // namespace

void installFontSubstitutions()
{
#ifdef Q_OS_WIN
    // Windows has the fonts the board names but Century Gothic, which comes
    // with Office; Wine has none of them. The free faces come with the
    // program, and stand in only for a font that is missing.
    const QDir fonts(dataFolder() + QStringLiteral("/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
#endif
    for (const auto &[wanted, free] : kSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(wanted), QString::fromLatin1(free));
}

} // namespace brelonka
