// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/KeptExercises.h"

#include "catalogue/AppPaths.h"

#include <QSettings>

namespace brelonka {

namespace {

QString keyOf(const ExerciseRow &row, const QString &childId)
{
    const QString key = QString::fromLatin1(row.key.data(), static_cast<qsizetype>(row.key.size()));
    return row.scope == OptionScope::PerChild && !childId.isEmpty()
               ? QStringLiteral("dziecko-%1/%2").arg(childId, key)
               : key;
}

} // namespace

QString keptExercisesPath()
{
    return configFolder() + QStringLiteral("/cwiczenia.ini");
}

std::vector<std::pair<ExerciseOption, int>> readKeptExercises(const QString &path, const QString &childId)
{
    std::vector<std::pair<ExerciseOption, int>> kept;
    const QSettings file(path, QSettings::IniFormat);
    for (const ExerciseRow &row : kExerciseRows) {
        // A child without their own value yet plays with everyone's.
        QVariant value = file.value(keyOf(row, childId));
        if (!value.isValid())
            value = file.value(keyOf(row, QString()));
        bool number = false;
        const int read = value.toInt(&number);
        if (value.isValid() && number && read >= row.least && read <= row.most)
            kept.emplace_back(row.id, read);
    }
    return kept;
}

bool keepExercise(const QString &path, const QString &childId, ExerciseOption id, int value)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(keyOf(rowOf(id), childId), value);
    // QSettings writes the whole file anew beside the old one, then replaces it.
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace brelonka
