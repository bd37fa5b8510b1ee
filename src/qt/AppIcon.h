// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

namespace brelonka {

// The game's icon, built into the program: the task bar, the window lists and
// the about window show the same drawing wherever the program is installed.
inline const QString kAppIconResource = QStringLiteral(BRELONKA_APP_ICON);

inline QIcon appIcon()
{
    return QIcon(kAppIconResource);
}

} // namespace brelonka
