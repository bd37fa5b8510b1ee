/*
 * Reads a UTF-8 word list with one entry a line: a word, then optionally a tab and hexadecimal
 * code points separated by spaces. Blank lines and lines that begin with # are skipped. The first
 * entry that fails a check ends the reading with an error that names the file and line, and with
 * no words. A list without entries gives neither words nor an error.
 */
#include "content/WordList.h"

#include "catalogue/FolderCheck.h"

#include <QFile>
#include <QFileInfo>

namespace brelonka {

namespace {

// Only letters and hyphens: a word becomes file names, so nothing in it may
// name another folder or hide the file.
bool isWord(const QString &word)
{
    // A hyphen may stand inside a word but not begin it: "-kot" is refused.
    if (word.isEmpty() || !word.front().isLetter())
        return false;
    for (const QChar c : word) {
        if (!c.isLetter() && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

// The codes are joined in order, so an emoji made of several code points can be given. No codes at
// all give an empty text and leave error untouched.
QString emojiOf(const QString &codes, QString &error)
{
    QString text;
    for (const QString &code : codes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint value = code.toUInt(&ok, 16);
        // Surrogates (D800 to DFFF) and values above 10FFFF are no characters of their own.
        if (!ok || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            error = QStringLiteral("„%1” nie jest kodem znaku (szesnastkowo, np. 1F431)").arg(code);
            return {};
        }
        const char32_t character = value;
        // A code such as 1F431 takes two UTF-16 units, so a single QChar could not hold it.
        text += QString::fromUcs4(&character, 1);
    }
    return text;
}

} // namespace

WordListResult readWordList(const QString &path)
{
    WordListResult result;
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.error = QStringLiteral("%1: nie mogę otworzyć listy słów: %2").arg(path, file.errorString());
        return result;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        // Skipped lines count too, so the number matches the one an editor shows.
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList columns = line.split(QLatin1Char('\t'));
        const QString word = columns.value(0).trimmed();
        const auto fail = [&](const QString &why) {
            result.error = QStringLiteral("%1:%2: %3").arg(name).arg(lineNumber).arg(why);
            result.words.clear();
            return result;
        };
        if (columns.size() > 2)
            return fail(QStringLiteral("za dużo kolumn; słowo, tabulator i kody znaków obrazka"));
        if (!isWord(word))
            return fail(QStringLiteral("„%1” nie jest słowem z samych liter i łączników").arg(word));
        if (const QString fault = pictureNameFault(word + QStringLiteral(".jpg")); !fault.isEmpty())
            return fail(fault.simplified());
        QString error;
        // value gives an empty string for an absent column, so a word alone on its line is valid.
        const QString emoji = emojiOf(columns.value(1), error);
        if (!error.isEmpty())
            return fail(error);
        for (const WordEntry &earlier : result.words) {
            if (earlier.word == word)
                return fail(QStringLiteral("„%1” stoi już w wierszu %2").arg(word).arg(earlier.line));
        }
        result.words.append({word, emoji, lineNumber});
    }
    return result;
}

} // namespace brelonka
