// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/ProgressFigures.h"

class QChart;

namespace brelonka {

// The charts of a child's progress, for the editor's view and for the
// printed report alike; the caller owns them.
QChart *wordsPerDayChart(const ProgressFigures &figures);
QChart *firstTryChart(const ProgressFigures &figures);

} // namespace brelonka
