// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace brelonka {

// Colours as 0x00BBGGRR, red in the low byte.
using Colour = quint32;
// Stands for the toolkit's own default colour (of text, or of a window).
inline constexpr Colour kDefaultColour = 0x20000000;

} // namespace brelonka
