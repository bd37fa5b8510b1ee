// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace brelonka {

// Splits a Polish word into its syllables as a first-year school does:
// - the nuclei are the vowels; an "i" after a consonant and before a vowel
//   only softens that consonant (pies, wie-wiór-ka);
// - "au" and "eu" at the start of a word are one nucleus (au-to);
// - ch, cz, dz, dź, dż, rz and sz are one consonant and never split;
// - one consonant between two vowels starts the next syllable (ma-ma);
// - of two or more, the last starts the next syllable (kacz-ka, jabł-ko),
//   and the last two together when they are a stop or a fricative before r,
//   l or ł (bie-dron-ka, sios-tra), or a sibilant before m, n or ń
//   (o-śmior-ni-ca).
// - "ść" and "ści" begin a syllable together (szczę-ście);
// - a prefix that ends in a consonant (przed, pod, nad, roz, bez, od, ob),
//   alone or after another (po-roz-ma-wiać), is kept whole before a
//   consonant (przed-szko-le, od-żyw-ka, pod-zie-mie), except where the
//   letters or a short lexicon say it is no prefix there (o-dzież, o-braz,
//   po-dróż); the lexicon also cuts a few false digraphs (mar-znąć).
// Where schools accept more than one split of a cluster, these rules always
// pick the same one. Letters keep their case; a word without a vowel is one
// syllable. Hyphens already in the word are kept as syllable boundaries.
QStringList splitSyllables(const QString &word);

} // namespace brelonka
