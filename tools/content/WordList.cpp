// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/WordList.h"

#include "catalogue/FolderCheck.h"
#include "catalogue/PictureName.h"
#include "catalogue/ResourceFolder.h"
#include "catalogue/Syllables.h"

#include <QFile>
#include <QFileInfo>

namespace brelonka {

namespace {

// Only letters and hyphens: a word becomes file names, so nothing in it may
// name another folder or hide the file.
bool isWord(const QString &word)
{
    // The first character must be a letter, so "-koza" is refused here. Hyphens at the end or side
    // by side pass, and readWordList refuses them later.
    if (word.isEmpty() || !word.front().isLetter())
        return false;
    for (const QChar c : word) {
        if (!c.isLetter() && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

// The name of the game sound that the word's recording would collide with, or an empty text when
// there is no collision.
QString gameSoundNamedBy(const QString &word)
{
    const QString sound = spokenNameOf(word) + QStringLiteral(".wav");
    return sound == kWrongFileName || sound == kApplauseFileName ? sound : QString();
}

// Lower-case letters, digits and hyphens: a drawing's name names a file in
// the list's own folder, and nothing else.
bool isDrawingName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : name) {
        // The ranges are spelled out because isLower would also let through letters such as "ł".
        if (!(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9') && c != u'-')
            return false;
    }
    return true;
}

} // namespace

WordListResult readWordList(const QString &path)
{
    WordListResult result;
    QFile file(path);
    // Said in Polish for the two mistakes a parent makes; the system's own
    // words only for the rest.
    if (const QFileInfo info(path); !info.exists()) {
        result.error = QStringLiteral("%1: nie ma takiego pliku z listą słów").arg(path);
        return result;
    } else if (info.isDir()) {
        result.error = QStringLiteral("%1: to katalog, a nie plik z listą słów").arg(path);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.error = QStringLiteral("%1: nie mogę otworzyć listy słów: %2").arg(path, file.errorString());
        return result;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        QString listed = QString::fromUtf8(file.readLine()).trimmed();
        // A byte-order mark that an editor put before the first line.
        if (lineNumber == 1 && listed.startsWith(QChar(0xFEFF)))
            listed = listed.mid(1).trimmed();
        const QString line = listed.normalized(QString::NormalizationForm_C);
        listed = listed.section(QLatin1Char('\t'), 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList columns = line.split(QLatin1Char('\t'));
        QString word = columns.value(0).trimmed();
        const auto fail = [&](const QString &why) {
            result.error = QStringLiteral("%1:%2: %3").arg(path, QString::number(lineNumber), why);
            result.words.clear();
            return result;
        };
        if (columns.size() > 2)
            return fail(QStringLiteral("za dużo kolumn: wiersz to słowo, tabulator i nazwa rysunku"));
        if (!isWord(word))
            return fail(QStringLiteral("„%1” może zawierać tylko litery i łączniki").arg(word));
        // A word given whole is split as a school splits it.
        if (!word.contains(QLatin1Char('-')))
            word = splitSyllables(word).join(QLatin1Char('-'));
        if (word.endsWith(QLatin1Char('-')) || word.contains(QLatin1String("--")))
            return fail(QStringLiteral("„%1” nie może być nazwą obrazka: łącznik na początku, na końcu lub dwa "
                                       "obok siebie")
                            .arg(word));
        if (const int syllables = syllableCountOf(word); syllables > MaxSyllables)
            return fail(QStringLiteral("„%1” ma za dużo sylab (%2); najwięcej może mieć %3")
                            .arg(word, QString::number(syllables), QString::number(MaxSyllables)));
        if (const QString sound = gameSoundNamedBy(word); !sound.isEmpty())
            return fail(QStringLiteral("nagranie słowa „%1” miałoby tę samą nazwę co dźwięk gry %2").arg(word, sound));
        const QString name = columns.value(1).trimmed();
        QString drawing;
        if (!name.isEmpty()) {
            if (!isDrawingName(name))
                return fail(QStringLiteral("„%1” nie jest nazwą rysunku (małe litery, cyfry i łączniki, np. "
                                           "cat-face)")
                                .arg(name));
            drawing = QFileInfo(path).absolutePath() + QStringLiteral("/noto/") + name + QStringLiteral(".svg");
            if (!QFileInfo(drawing).isFile())
                return fail(QStringLiteral("nie ma rysunku %1").arg(drawing));
        }
        // One word however it is split: its recording and its place in a
        // child's record are the word's.
        for (const WordEntry &earlier : result.words) {
            if (earlier.word == word)
                return fail(QStringLiteral("„%1” występuje już w wierszu %2").arg(word, QString::number(earlier.line)));
            if (spokenNameOf(earlier.word) == spokenNameOf(word))
                return fail(QStringLiteral("„%1” to to samo słowo co „%2” w wierszu %3, tylko inaczej podzielone")
                                .arg(word, earlier.word, QString::number(earlier.line)));
        }
        result.words.append({word, drawing, lineNumber, listed});
    }
    if (result.words.isEmpty())
        result.error = QStringLiteral("%1: lista nie zawiera żadnego słowa").arg(path);
    return result;
}

} // namespace brelonka
