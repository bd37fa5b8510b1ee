// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/RecordDatabase.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace brelonka {

// The words met as a spreadsheet reads them: a header row, commas, UTF-8
// without a byte-order mark, a field with a comma, a quote or a line break
// in quotes (RFC 4180). The columns: child, met_at (the child's local time),
// folder, word, picture, outcome, wrong_orders, wrong_places, hints, seconds
// (from meeting the word to its end; empty for an unfinished word).
QByteArray progressCsv(const QList<WordProgress> &rows);

// The same rows as lines a parent reads.
QString progressText(const QList<WordProgress> &rows);

} // namespace brelonka
