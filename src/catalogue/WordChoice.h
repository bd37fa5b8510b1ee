// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace brelonka {

// The words a parent names for one game, as typed: "koza,lody", spaces
// around a comma allowed, hyphens and letter case of no account.
QStringList wordsOfList(const QString &list);

struct WordChoice {
    QStringList pictures; // the pictures of the named words, in the list's order
    QStringList missing;  // the named words no picture spells, as named
};

// The pictures, of a folder's picture names, whose spoken word is one of
// the words.
WordChoice chooseWords(const QStringList &pictureNames, const QStringList &words);

} // namespace brelonka
