// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/SyllableSheets.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace brelonka {

class RandomSource;

enum class SheetKind {
    Cards,     // each syllable once, as large as its card holds it
    Table,     // a consonant with each vowel, the words' open syllables marked
    Worksheet, // each word's picture, its boxes, its syllables to cut and glue
};

struct SheetRequest {
    SheetKind kind = SheetKind::Cards;
    QList<SheetWord> words;
    QString pictureFolder; // where the words' pictures are, for the worksheet
    bool capitals = false;
    int stage = kLastStage; // the table holds no syllable of a later stage
    bool answer = false;    // the worksheet prints each word under its picture
};

// Paints the sheets page by page on an A4 portrait device at its own
// resolution: a PDF writer, or a printer and its preview.
void paintSheets(QPainter &painter, QPagedPaintDevice &device, const SheetRequest &request, RandomSource &random);

// The sheets as a PDF, written whole or not at all; a Polish message in
// *error when it cannot be written.
bool saveSheetsPdf(const QString &path, const SheetRequest &request, RandomSource &random, QString *error);
// The same, the syllables to cut in an order of their own each time.
bool saveSheetsPdf(const QString &path, const SheetRequest &request, QString *error);

} // namespace brelonka
