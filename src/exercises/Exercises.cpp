// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/Exercises.h"

#include <QStringList>

namespace brelonka {

std::optional<ExerciseId> exerciseNamed(const QString &word)
{
    for (const ExerciseKind &kind : kExercises) {
        if (word == QLatin1String(kind.word))
            return kind.id;
    }
    return std::nullopt;
}

QString exerciseWords()
{
    QStringList words;
    for (const ExerciseKind &kind : kExercises)
        words.append(QLatin1String(kind.word));
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" albo ") + last;
}

QString whyNotPlayable(ExerciseId id, const PictureList &pictures, const QList<int> &dealable)
{
    const ExerciseKind &kind = kindOf(id);
    return kind.notPlayable ? kind.notPlayable(pictures, dealable) : QString();
}

} // namespace brelonka
