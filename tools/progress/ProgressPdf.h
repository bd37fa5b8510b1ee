// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/ProgressFigures.h"

#include <QDate>
#include <QString>

class QIODevice;

namespace brelonka {

// One A4 page of a child's progress for a parent-teacher meeting: the name,
// the summary, both charts, the hardest words and syllables and every word
// met, all of it text a reader can search and copy.
void paintProgressPdf(QIODevice *out, const QString &child, const ProgressFigures &figures, QDate today);

// The page written to a file in one step: a file already there is replaced
// whole or not at all. False, with a Polish message, when it cannot be.
bool saveProgressPdf(const QString &path, const QString &child, const ProgressFigures &figures, QDate today,
                     QString *error);

} // namespace brelonka
