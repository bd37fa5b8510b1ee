// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtPolish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace brelonka {

bool installQtPolish(QCoreApplication &app, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(QStringLiteral("qtbase_pl"),
                          folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder))
        return false;
    // The application keeps it from here: it is the translator's parent.
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace brelonka
