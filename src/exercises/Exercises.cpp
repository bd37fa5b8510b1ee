// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/Exercises.h"

#include <QStringList>

namespace brelonka {

// Reads the exercise table: finds a row by its word, joins the rows into Polish lists, and asks a
// row whether a folder can serve it. A word must match exactly, letter case included, or the
// result is empty.
std::optional<ExerciseId> exerciseNamed(const QString &word)
{
    for (const ExerciseKind &kind : kExercises) {
        if (word == QLatin1String(kind.word))
            return kind.id;
    }
    return std::nullopt;
}

namespace {

// Takes the last item off before joining, so that "albo" stands only before it. The list must hold
// at least one item; both callers pass one per row of kExercises.
QString polishList(QStringList items)
{
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + QStringLiteral(" albo ") + last;
}

} // namespace

QString exerciseWords()
{
    QStringList words;
    for (const ExerciseKind &kind : kExercises)
        words.append(QLatin1String(kind.word));
    return polishList(words);
}

QString exerciseChoices()
{
    QStringList choices;
    for (const ExerciseKind &kind : kExercises)
        choices.append(QStringLiteral("%1 („%2”)").arg(QLatin1String(kind.word), QString::fromUtf16(kind.name)));
    return polishList(choices);
}

QString whyNotPlayable(ExerciseId id, const PictureList &pictures, const QList<int> &dealable)
{
    const ExerciseKind &kind = kindOf(id);
    return kind.notPlayable ? kind.notPlayable(pictures, dealable) : QString();
}

} // namespace brelonka
