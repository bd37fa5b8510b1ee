// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/SetBuilder.h"

#include "catalogue/ResourceFolder.h"
#include "content/Filler.h"
#include "content/NewFile.h"
#include "content/Pictures.h"
#include "content/WordList.h"

#include <QDir>
#include <QFileInfo>

namespace brelonka {

BuildResult buildSet(const QString &wordList, const QString &folder, Voice &voice,
                     const std::function<void(int, int, const QString &)> &progress)
{
    BuildResult result;
    const WordListResult list = readWordList(wordList);
    if (!list.error.isEmpty()) {
        result.error = list.error;
        return result;
    }
    const ContentFolders folders = ContentFolders::of(folder);
    if (!QDir().mkpath(folders.pictures)) {
        result.error = QStringLiteral("nie mogę utworzyć katalogu %1").arg(folders.pictures);
        return result;
    }
    for (const WordEntry &entry : list.words) {
        const QString path = folders.pictures + kSeparator + entry.word + QStringLiteral(".jpg");
        if (QFileInfo::exists(path))
            continue;
        QString fault;
        const QImage picture = drawPicture(entry.drawing, entry.word, &fault);
        if (picture.isNull()) {
            result.error = QStringLiteral("%1:%2: %3").arg(wordList, QString::number(entry.line), fault);
            return result;
        }
        result.error = writeNewFile(path, [&picture](const QString &scratch) {
            return picture.save(scratch, "JPG", 90) ? QString() : QStringLiteral("błąd zapisu obrazka");
        });
        if (!result.error.isEmpty())
            return result;
        ++result.pictures;
    }
    const FillResult filled = fillRecordings(folders, voice, progress);
    result.recordings = filled.created;
    result.error = filled.error;
    return result;
}

} // namespace brelonka
