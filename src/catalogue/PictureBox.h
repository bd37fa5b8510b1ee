// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace brelonka {

// The game window's picture box (Image1) as the form designs it; the editor
// shows and fits a parent's pictures to the same size.
inline constexpr QSize kPictureBoxSize{385, 377};

} // namespace brelonka
