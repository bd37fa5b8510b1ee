// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Colour.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace brelonka {

// The Qt colour of a colour of the game; the toolkit's default is the
// palette's colour for the role it stands in.
inline QColor toQColor(Colour colour, QPalette::ColorRole role = QPalette::WindowText,
                       const QPalette &palette = QApplication::palette())
{
    if (colour.isToolkitDefault())
        return palette.color(role);
    return QColor(colour.red(), colour.green(), colour.blue());
}

} // namespace brelonka
