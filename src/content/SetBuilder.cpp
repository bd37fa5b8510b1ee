/*
 * Builds a game folder from a word list: a drawn picture for each word, then the recordings those
 * pictures call for. The list is read whole before anything is created, so a faulty list leaves
 * the folder as it was. The pictures must come before fillRecordings, which takes its words from
 * the picture names in the folder. Existing pictures are kept, and an error ends the run with the
 * counts reached so far.
 */
#include "content/SetBuilder.h"

#include "catalogue/ResourceFolder.h"
#include "content/Filler.h"
#include "content/Pictures.h"
#include "content/WordList.h"

#include <QDir>
#include <QFile>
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
        const QString partial = folders.pictures + QStringLiteral("/.") + entry.word + QStringLiteral(".part");
        // The format is named because the ending ".part" does not tell save to write a JPG.
        if (!drawPicture(entry.emoji, entry.word).save(partial, "JPG", 90) || !QFile::rename(partial, path)) {
            QFile::remove(partial);
            result.error = QStringLiteral("nie mogę zapisać %1").arg(path);
            return result;
        }
        ++result.pictures;
    }
    const FillResult filled = fillRecordings(folders, voice, progress);
    result.recordings = filled.created;
    result.error = filled.error;
    return result;
}

} // namespace brelonka
