// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/ProgressReport.h"

#include "catalogue/CommandLine.h"
#include "catalogue/ShownName.h"
#include "record/RecordKeys.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>


namespace brelonka {

namespace {

// Puts the record of met words into text: CSV for a spreadsheet, a line a word for a terminal, and
// the Polish cells and sentences of a progress view. readProgress queries the words and misplaced
// syllables and builds ProgressFigures, from which the summary, the word columns and the sentences
// take their numbers; progressCsv and progressText work on the single rows instead. Times are
// rounded by wholeSeconds throughout, so that the same time reads alike wherever it is shown.
QDateTime localMetTime(const WordProgress &row)
{
    return QDateTime::fromMSecsSinceEpoch(row.metMs, QTimeZone(row.utcOffsetS));
}

// A cell a spreadsheet would run as a formula (the OWASP list of its first
// characters) keeps a leading apostrophe, and quotes, so that it stays text.
QString csvField(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    const bool formula = !text.isEmpty() && formulaStarts.contains(text.front());
    if (!formula && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = formula ? QLatin1Char('\'') + text : text;
    // Inner quotes are doubled before the outer ones are added, or those would be doubled too. The
    // apostrophe goes inside them: =1+1 becomes "'=1+1", and a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString secondsOf(const WordProgress &row)
{
    // Whatever the outcome, a word with an end gets its seconds, unlike the medians, which take
    // solved words alone.
    if (!row.endMs)
        return {};
    return QString::number(wholeSeconds(std::max<qint64>(0, *row.endMs - row.metMs)));
}

} // namespace

qint64 wholeSeconds(qint64 ms)
{
    // Half a second rounds up: 1499 gives 1, 1500 gives 2. The division cuts toward zero, so this
    // holds only for times not below zero; secondsOf clamps before it calls.
    return (ms + 500) / 1000;
}

QByteArray progressCsv(const QList<WordProgress> &rows)
{
    // The byte-order mark tells a spreadsheet the file is UTF-8, so that
    // "Staś" is not read in the system's 8-bit code page.
    QString csv = QStringLiteral("\uFEFFchild,met_at,folder,word,picture,outcome,wrong_orders,wrong_places,hints,"
                                 "seconds,first_try,exercise\r\n");
    for (const WordProgress &row : rows) {
        // The fields stand in the order of the header line; a new column must go into both at the
        // same place.
        const QStringList fields{csvField(row.child),
                                 localMetTime(row).toString(Qt::ISODate),
                                 csvField(row.folder),
                                 csvField(row.word),
                                 csvField(row.picture),
                                 outcomeKey(row.outcome),
                                 QString::number(row.wrongOrders),
                                 QString::number(row.wrongPlaces),
                                 QString::number(row.hints),
                                 secondsOf(row),
                                 solvedAtFirstTry(row) ? QStringLiteral("1") : QStringLiteral("0"),
                                 csvField(row.exercise)};
        csv += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

QString progressText(const QList<WordProgress> &rows)
{
    QString text;
    for (const WordProgress &row : rows) {
        // A line a word, whatever its names hold.
        const auto field = [](const QString &name) { return terminalText(name, LineBreaks::Escaped); };
        // One arg() call fills all the places at once, so a name that itself holds "%2" is not
        // taken for a place to fill.
        QString line = QStringLiteral("%1, %2: %3 (%4) – %5; złe ułożenia: %6, sylaby nie na miejscu: %7, "
                                      "podpowiedzi: %8")
                           .arg(field(row.child), localMetTime(row).toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                field(row.word), field(row.picture), outcomeText(row.outcome),
                                QString::number(row.wrongOrders), QString::number(row.wrongPlaces),
                                QString::number(row.hints));
        if (const QString seconds = secondsOf(row); !seconds.isEmpty())
            line += QStringLiteral(", %1 s").arg(seconds);
        text += line + QLatin1Char('\n');
    }
    return text;
}

namespace {

const QLocale &polish()
{
    static const QLocale locale(QLocale::Polish, QLocale::Poland);
    return locale;
}

QString timesText(int count)
{
    // Polish has "raz" for one and "razy" for every other count, 0 included.
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("raz") : QStringLiteral("razy"));
}

QString shareText(int part, int whole)
{
    // Without any words there is no share to show, and nothing is divided by zero. 3 of 8 is 37.5
    // and gives " (38%)"; the second percent sign has no digit after it, so arg() leaves it alone.
    return whole == 0 ? QString() : QStringLiteral(" (%1%)").arg(qRound(100.0 * part / whole));
}

// One figure of the summary: a count, or the time a word takes.
struct SummaryRow {
    // Plain pointers to literals, so that the table can be constexpr; the QString is made when a
    // summary line is built.
    const char16_t *label;
    const char16_t *tooltip;
    int PeriodFigures::*count; // null: the median time
    bool share;                // with its share of the words met
};
// The order here is the order of the summary's lines. A row with a null count must be the median:
// its share flag is never looked at.
constexpr std::array kSummaryRows{
    SummaryRow{u"Dni gry", u"Dni, w które dziecko spotkało choć jedno słowo", &PeriodFigures::days, false},
    SummaryRow{u"Słowa spotkane", u"Obrazki pokazane dziecku, także pominięte", &PeriodFigures::met, false},
    SummaryRow{u"Słowa ułożone", u"Słowa ułożone w dobrej kolejności", &PeriodFigures::solved, true},
    SummaryRow{u"Ułożone za pierwszym razem", kFirstTryMeaning, &PeriodFigures::firstTry, true},
    SummaryRow{u"Czas ułożenia słowa (mediana)", u"Od pokazania obrazka do ułożenia słowa: środkowy z ułożonych",
               nullptr, false},
};

QString countText(const SummaryRow &row, const PeriodFigures &period)
{
    // Reads through the member pointer, so the row must have a count; progressSummary checks that
    // before it calls.
    const int count = period.*row.count;
    return QString::number(count) + (row.share ? shareText(count, period.met) : QString());
}

QString weeklyText(const SummaryRow &row, const PeriodFigures &period)
{
    // No earlier weeks means nothing to average, and dividing by the weeks would be a division by
    // zero.
    if (period.weeks == 0)
        return QStringLiteral("—");
    // The median is that of all the words solved in those weeks; it is not divided by their
    // number.
    if (!row.count)
        return durationText(period.medianSolveMs);
    const int count = period.*row.count;
    // The count is averaged but the share is not: 10 solved of 16 met in 4 weeks gives "2,5
    // (63%)", with the Polish decimal comma.
    return polish().toString(static_cast<double>(count) / period.weeks, 'f', 1)
           + (row.share ? shareText(count, period.met) : QString());
}

QVariant number(int value)
{
    // Stays an int inside the QVariant, so that cells can be compared as numbers, 9 before 10, and
    // not as text.
    return value;
}

QVariant seconds(std::optional<qint64> ms)
{
    // A word never solved gives an invalid QVariant, an empty cell rather than 0 seconds.
    return ms ? QVariant(wholeSeconds(*ms)) : QVariant();
}

} // namespace

std::optional<ProgressFigures> readProgress(RecordDatabase &record, const QString &childName, QDate today,
                                            const QString &exercise)
{
    // Null from either query makes the whole result null, so that a caller can tell it from a
    // child with no words yet.
    std::optional<QList<WordProgress>> words = record.progress(childName);
    if (!words)
        return std::nullopt;
    std::optional<QList<Counted>> syllables = record.misplacedSyllables(childName);
    if (!syllables)
        return std::nullopt;
    // An empty exercise keeps everything. The syllables arrive already counted, with no exercise
    // to filter by, so they are kept or dropped as a whole.
    if (!exercise.isEmpty()) {
        words->removeIf([&exercise](const WordProgress &row) { return row.exercise != exercise; });
        // Only the building lays syllables at a place.
        if (exercise != QLatin1String("build"))
            syllables->clear();
    }
    return ProgressFigures(*words, std::move(*syllables), today);
}

QStringList summaryHeaders()
{
    return {QString(), QStringLiteral("Ten tydzień"),
            QStringLiteral("Wcześniej, średnio na tydzień"), QStringLiteral("Od początku")};
}

QList<SummaryLine> progressSummary(const ProgressFigures &figures)
{
    QList<SummaryLine> lines;
    for (const SummaryRow &row : kSummaryRows) {
        // Filled by position; the two empty places, this week and everything, are set by name
        // below.
        SummaryLine line{QString::fromUtf16(row.label), QString::fromUtf16(row.tooltip), {},
                         weeklyText(row, figures.weeksBefore()), {}};
        // The median row has no count to read, so it must take the other branch.
        line.thisWeek = row.count ? countText(row, figures.thisWeek()) : durationText(figures.thisWeek().medianSolveMs);
        line.all = row.count ? countText(row, figures.all()) : durationText(figures.all().medianSolveMs);
        lines.append(line);
    }
    return lines;
}

// The order is that of the columns. The 10 must follow the number of entries: with fewer, the
// array would still compile and end in an empty column.
const std::array<WordColumn, 10> kWordColumns{{
    {u"Słowo", u"Słowo z obrazka", [](const WordFigures &w) { return QVariant(w.word); }},
    {u"Spotkane", u"Ile razy dziecko spotkało to słowo", [](const WordFigures &w) { return number(w.met); }},
    {u"Ułożone", u"Ile razy je ułożyło", [](const WordFigures &w) { return number(w.solved); }},
    {u"Za\npierwszym\nrazem", kFirstTryMeaning,
     [](const WordFigures &w) { return number(w.firstTry); }},
    {u"Pominięte", u"Ile razy je pominęło", [](const WordFigures &w) { return number(w.skipped); }},
    {u"Złe\nułożenia", u"Ile razy ułożyło wszystkie sylaby w złej kolejności",
     [](const WordFigures &w) { return number(w.wrongOrders); }},
    {u"Sylaby\nnie na\nmiejscu", u"Ile razy położyło sylabę tam, gdzie nie może stać",
     [](const WordFigures &w) { return number(w.wrongPlaces); }},
    {u"Podpowiedzi", u"Ile razy skorzystało z podpowiedzi", [](const WordFigures &w) { return number(w.hints); }},
    {u"Złe\nwskazania", u"Znajdź sylabę: ile razy wskazało inną sylabę niż usłyszaną",
     [](const WordFigures &w) { return number(w.wrongTouches); }},
    {u"Czas (s),\nmediana", u"Czas ułożenia słowa w sekundach: środkowy z ułożonych",
     [](const WordFigures &w) { return seconds(w.medianSolveMs); }},
}};

QString playedText(const ProgressFigures &figures)
{
    const PeriodFigures &all = figures.all();
    // With no word met, firstDay() and lastDay() are invalid dates, so the sentence with dates
    // cannot be made.
    if (all.met == 0)
        return QStringLiteral("Jeszcze nie grało: w dzienniku nie ma żadnego słowa tego dziecka.");
    return QStringLiteral("Gra od %1 do %2. Dni gry: %3, słowa spotkane: %4, ułożone: %5.")
        .arg(dateText(figures.firstDay()), dateText(figures.lastDay()))
        .arg(all.days)
        .arg(all.met)
        .arg(all.solved);
}

QString hardWordText(const WordFigures &word)
{
    return QStringLiteral("%1: złe ułożenia %2, podpowiedzi %3 (spotkane %4)")
        .arg(shownName(word.word), QString::number(word.wrongOrders), QString::number(word.hints),
             timesText(word.met));
}

QString countedText(const Counted &counted)
{
    return QStringLiteral("%1: %2").arg(shownName(counted.text), timesText(counted.count));
}

QString durationText(std::optional<qint64> ms)
{
    if (!ms)
        return QStringLiteral("—");
    // Rounded before it is split into minutes: 59 600 ms becomes 60 and reads "1 min 0 s", never
    // "60 s". 125 000 ms reads "2 min 5 s".
    const qint64 total = wholeSeconds(*ms);
    if (total < 60)
        return QStringLiteral("%1 s").arg(total);
    return QStringLiteral("%1 min %2 s").arg(total / 60).arg(total % 60);
}

QString dateText(QDate day)
{
    // The month is spelled out in Polish whatever the system's language.
    return polish().toString(day, QStringLiteral("d MMMM yyyy"));
}

} // namespace brelonka
