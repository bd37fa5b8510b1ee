// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

// The board asks for fonts of one desktop system by name. Each is mapped to a
// free font from Debian that keeps its widths (or comes closest), so words
// are laid out alike on every machine; a real font of that name still wins.
void installFontSubstitutions();

} // namespace brelonka
