// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words a parent names with --words, from any text, chosen among a
// folder's picture names that are the input's other lines.
#include "catalogue/WordChoice.h"
#include "fuzz/FuzzInput.h"

using namespace brelonka;
using namespace brelonka::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines = QString::fromUtf8(bytesOf(data, size)).split(QLatin1Char('\n'));
    const QStringList words = wordsOfList(lines.value(0));
    const QStringList pictures = lines.mid(1);
    const WordChoice choice = chooseWords(pictures, words);
    // Only the folder's own pictures are dealt, and what is missing was named.
    for (const QString &picture : choice.pictures)
        require(pictures.contains(picture));
    for (const QString &word : choice.missing)
        require(words.contains(word));
    require(choice.pictures.size() + choice.missing.size() >= (words.isEmpty() ? 0 : 1));
    return 0;
}
