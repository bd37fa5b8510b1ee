// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/AppPaths.h"
#include "catalogue/PictureName.h"
#include "catalogue/Syllables.h"
#include "content/Audit.h"
#include "content/Filler.h"
#include "content/GameFolder.h"
#include "content/NewFile.h"
#include "content/Practice.h"
#include "content/Pictures.h"
#include "content/Recordings.h"
#include "content/SetBuilder.h"
#include "sound/Voice.h"
#include "content/Wav.h"
#include "content/WordList.h"
#include "game/PracticeScheduler.h"
#include "seams/RandomSource.h"

#include "fakes/BadContent.h"
#include "fakes/FormatTone.h"
#include "fakes/ImmovableFile.h"
#include "fakes/QtPrinters.h"
#include "fakes/TempFolder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>

#include <sys/stat.h>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// A voice that hums for as many tenths of a second as the text has letters.
class HummingVoice final : public Voice {
public:
    // Logs each request so that a test can tell how it was asked for: marked-up text gets the
    // prefix "ssml:", plain text is kept as it is. The fillers and builders below are checked
    // through this log, without needing a real synthesiser.
    std::vector<short> speak(const QString &text, bool ssml) override
    {
        spoken.append(ssml ? QStringLiteral("ssml:") + text : text);
        // The length is multiplied by the rate before the division by 10, so "buty" with its 4
        // letters gives 4 * kVoiceRate / 10 samples, which is 0.4 seconds. Tags in marked-up text
        // count as letters too, and an empty text gives no samples.
        std::vector<short> samples(static_cast<std::size_t>(text.size()) * kVoiceRate / 10);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<short>(8000 * std::sin(static_cast<double>(i) / 8));
        return samples;
    }
    QStringList spoken;
};

// Puts a short valid recording at a path relative to the folder. The assertion inside returns only
// from this helper: the calling test is marked as failed but goes on.
void addWav(const TempFolder &dir, const QString &relative)
{
    // The parent folder comes first, because the recording is written straight to its path:
    // "Sylaby/bu.wav" needs "Sylaby" to exist.
    dir.makeFolder(QFileInfo(relative).path());
    // writeWav answers with an error text, so an empty answer means success. The samples are a
    // constant 1000 rather than 0, which keeps the recording from being digital silence.
    ASSERT_TRUE(writeWav(dir.file(relative), std::vector<short>(2205, 1000)).isEmpty());
}

// Fixes both the set of recordings and their order: word, syllables, syllabified reading. The word
// "ma-ma" has the same syllable twice, yet Sylaby/ma.wav is listed once.
TEST(Recordings, AWordNeedsItsWordItsSyllablesAndItsSyllabifiedReading)
{
    const ContentFolders folders = ContentFolders::of(QStringLiteral("/gra"));
    QStringList paths;
    QList<bool> ssml;
    for (const Recording &recording : recordingsFor(folders, QStringLiteral("ma-ma.jpg"))) {
        paths.append(recording.path);
        ssml.append(recording.ssml);
    }
    EXPECT_EQ(paths, QStringList({"/gra/Zasoby/mama.wav", "/gra/Sylaby/ma.wav", "/gra/Sylabizacja/ma-ma.wav"}));
    // Only the syllabified reading is marked up (for its pauses); the word
    // and its syllables are said as plain text.
    EXPECT_EQ(ssml, QList<bool>({false, false, true}));

    // The second argument puts the pictures and the word recordings in a folder of their own, away
    // from the game folder. Its closing slash must not show up doubled in the paths made from it.
    const ContentFolders elsewhere = ContentFolders::of(QStringLiteral("/gra"), QStringLiteral("/obrazki/"));
    const QList<Recording> kot = recordingsFor(elsewhere, QStringLiteral("kot.jpg"));
    ASSERT_EQ(kot.size(), 1) << "a one-syllable word is its own syllable and reading";
    EXPECT_EQ(kot[0].path, QStringLiteral("/obrazki/kot.wav"));
}

TEST(Recordings, TheSyllabifiedReadingPausesBetweenEscapedSyllables)
{
    EXPECT_EQ(syllabifiedSsml(QStringLiteral("bu-ty")),
              QStringLiteral("<speak>bu<break time=\"400ms\"/>ty</speak>"));
    // The reading is XML, so an ampersand inside a syllable has to be escaped, while the break tag
    // put between syllables must stay a real tag. Escaping the finished string instead would turn
    // the pause into spoken text.
    EXPECT_EQ(syllabifiedSsml(QStringLiteral("a&b-c")),
              QStringLiteral("<speak>a&amp;b<break time=\"400ms\"/>c</speak>"));
}

// A red square filling its view box.
const QByteArray kSquareSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">)"
                              R"(<rect width="16" height="16" fill="#ff0000"/></svg>)";

// One row of the word list table: the bytes of a list file and the outcome of reading it.
struct ListCase {
    const char *name;
    QByteArray text;
    const char *error; // the start of the message; empty when the list is good
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures, in
// place of a dump of the struct's bytes.
void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

class WordLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(WordLists, NameTheFileAndLineOfABadWord)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("slowa.tsv"), GetParam().text);
    // Drawings are looked up in the folder "noto" beside the list, so both files have to be there
    // before the list is read. Rows that name another drawing get the missing drawing message.
    dir.addFile(QStringLiteral("noto/cat-face.svg"), kSquareSvg);
    dir.addFile(QStringLiteral("noto/running-shoe.svg"), kSquareSvg);
    const WordListResult result = readWordList(dir.file(QStringLiteral("slowa.tsv")));
    // A first character other than the terminating zero means the row expects an error.
    if (*GetParam().error) {
        const QString expected = dir.file(QStringLiteral("slowa.tsv")) + QString::fromUtf8(GetParam().error);
        EXPECT_TRUE(result.error.startsWith(expected)) << result.error.toStdString();
        // One bad line rejects the list as a whole. In the row "space" the first line, kot, is
        // good, and still no words come back.
        EXPECT_TRUE(result.words.isEmpty());
    } else {
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        // An assertion and not an expectation, because the lines below index up to words[3].
        ASSERT_EQ(result.words.size(), 4);
        EXPECT_EQ(result.words[3].word, QStringLiteral("bu-tel-ka")) << "a whole word is split";
        EXPECT_EQ(result.words[2].word, QStringLiteral("miś")) << "decomposed letters are composed";
        EXPECT_EQ(result.words[1].word, QStringLiteral("bu-ty"));
        EXPECT_EQ(result.words[1].drawing, dir.file(QStringLiteral("noto/running-shoe.svg")));
        EXPECT_EQ(result.words[1].line, 4);
        // A word without a second column is good and simply has no drawing.
        EXPECT_TRUE(result.words[2].drawing.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordLists,
    ::testing::Values(ListCase{"good", "\xEF\xBB\xBF# komentarz\nkot\tcat-face\n\nbu-ty\trunning-shoe\nmis\xCC\x81\nbutelka\n",
                               ""},
                      ListCase{"space", "kot\tcat-face\nbu ty\trunning-shoe\n", ":2: „bu ty” może zawierać tylko litery"},
                      ListCase{"doubleHyphen", "bu--ty\trunning-shoe\n", ":1: „bu--ty” nie może być nazwą obrazka"},
                      ListCase{"trailingHyphen", "bu-ty-\n", ":1: „bu-ty-” nie może być nazwą obrazka"},
                      ListCase{"tooManySyllables", "a-b-c-d-e-f-g-h-i-j-k\n", ":1: „a-b-c-d-e-f-g-h-i-j-k” ma za dużo"},
                      ListCase{"slash", "../kot\tcat-face\n", ":1: "},
                      ListCase{"drawingOutsideItsFolder", "kot\t../cat-face\n", ":1: „../cat-face” nie jest nazwą rysunku"},
                      ListCase{"missingDrawing", "kot\tdog-face\n", ":1: nie ma rysunku "},
                      ListCase{"extraColumn", "kot\tcat-face\tkot\n", ":1: za dużo kolumn"},
                      ListCase{"twice", "kot\nkot\n", ":2: „kot” występuje już w wierszu 1"},
                      ListCase{"gameSound", "o-kla-ski\n", ":1: nagranie słowa „o-kla-ski”"},
                      ListCase{"theOtherGameSound", "zle\n", ":1: nagranie słowa „zle”"},
                      ListCase{"leadingHyphen", "-kot\n", ":1: „-kot” może zawierać tylko litery"},
                      ListCase{"digit", "kot\nkot2\n", ":2: „kot2” może zawierać tylko litery"},
                      ListCase{"twiceOnceWhole", "bu-ty\nbuty\n", ":2: „bu-ty” występuje już w wierszu 1"},
                      ListCase{"twiceSplitTwoWays", "di-no-zaur\ndi-no-za-ur\n",
                               ":2: „di-no-za-ur” to to samo słowo co „di-no-zaur” w wierszu 1"},
                      ListCase{"drawingInCapitals", "kot\tCat-face\n", ":1: „Cat-face” nie jest nazwą rysunku"},
                      ListCase{"drawingFromAHyphen", "kot\t-cat-face\n", ":1: „-cat-face” nie jest nazwą rysunku"},
                      ListCase{"empty", "# tylko komentarz\n", ": lista nie zawiera"}),
    [](const auto &row) { return std::string(row.param.name); });

// The edges of a good list: as many syllables as a word may have, a line
// ended as on Windows, a drawing named with a digit, blanks around a word.
TEST(WordLists, TakeEveryGoodWordAtItsEdges)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("noto/face2.svg"), kSquareSvg);
    // Ten syllables pass here, while the row "tooManySyllables" above is refused with eleven. The
    // carriage return after "face2" must be dropped, or the drawing's file would not be found, and
    // the comment is recognised although blanks stand before it.
    dir.addFile(QStringLiteral("slowa.tsv"), "a-b-c-d-e-f-g-h-i-j\nkot\tface2\r\n  # komentarz\n\n  buty  \n");
    const WordListResult result = readWordList(dir.file(QStringLiteral("slowa.tsv")));
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    ASSERT_EQ(result.words.size(), 3);
    EXPECT_EQ(result.words[0].word, QStringLiteral("a-b-c-d-e-f-g-h-i-j"));
    EXPECT_EQ(result.words[1].word, QStringLiteral("kot"));
    EXPECT_EQ(result.words[1].drawing, dir.file(QStringLiteral("noto/face2.svg")));
    EXPECT_EQ(result.words[2].word, QStringLiteral("bu-ty"));
    EXPECT_EQ(result.words[2].line, 5);
}

TEST(WordLists, AMissingListIsNamed)
{
    // With no file to read there is no line number either: the message has the path, then a colon
    // and a space.
    const WordListResult result = readWordList(QStringLiteral("/nie/ma/takiej/listy.tsv"));
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("/nie/ma/takiej/listy.tsv: ")));
}

TEST(WordLists, TheShippedListIsGood)
{
    // The path to the real list comes from a macro set by the build, so this test reads the list
    // that is shipped rather than a copy.
    const WordListResult result = readWordList(QStringLiteral(BRELONKA_WORDS_TSV));
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    // A lower bound, so adding words does not break the test, while a list that shrinks by mistake
    // does.
    EXPECT_GE(result.words.size(), 150);
    // Every word split as the splitter splits it, and every one drawn.
    for (const WordEntry &entry : result.words) {
        // Joins the word and splits it afresh: "bu-ty" becomes "buty", then "bu" and "ty", then
        // "bu-ty" again. A word split by hand in the list is kept as written, so this is where a
        // split that differs from the splitter's shows up.
        EXPECT_EQ(splitSyllables(spokenNameOf(entry.word)).join(QLatin1Char('-')), entry.word);
        EXPECT_FALSE(entry.drawing.isEmpty()) << entry.word.toStdString();
    }
}

// A file that cannot be opened reads as empty, the same as a file of zero bytes.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encodes a small picture in memory, so no binary file has to be kept beside the tests. The
// changing colours give the encoder real detail, so a copy cut in half loses part of the picture
// itself. The factor 4 keeps the channels in range: 63 * 4 is 252.
QByteArray jpegBytes()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return buffer.data();
}

// Sets up one folder with many different faults at once and compares the full set of reports, so
// that one fault can neither hide another nor cause a further report.
TEST(Audit, ReportsEveryFaultOfAFolder)
{
    TempFolder dir;
    const QByteArray jpeg = jpegBytes();
    dir.addFile(QStringLiteral("Zasoby/bu-ty.jpg"), jpeg);
    dir.addFile(QStringLiteral("Zasoby/kot.jpg"), jpeg);
    dir.addFile(QStringLiteral("Zasoby/bu--ty.jpg"), jpeg);
    dir.addFile(QStringLiteral("Zasoby/ko-za.jpg"), "this is no picture");
    dir.addFile(QStringLiteral("Zasoby/la-ma.jpg"), jpeg.first(jpeg.size() / 2)); // a copy cut short
    dir.addFile(QStringLiteral("Zasoby/ma-ma.jpg"), jpeg.first(20));               // its header only
    // The gaps in this list are deliberate: Sylaby/ty.wav, Zasoby/kot.wav, Sylabizacja/la-ma.wav
    // and Zasoby/zle.wav are left out and have to be reported. The damaged ko-za.jpg has its
    // recordings complete, so only the picture itself is at fault there.
    for (const char *wav : {"Zasoby/buty.wav", "Sylaby/bu.wav", "Zasoby/oklaski.wav", "Zasoby/koza.wav",
                            "Sylaby/ko.wav", "Sylaby/za.wav", "Sylabizacja/ko-za.wav", "Zasoby/lama.wav",
                            "Sylaby/la.wav", "Sylaby/ma.wav", "Sylabizacja/ma-ma.wav"})
        addWav(dir, QString::fromUtf8(wav));
    dir.addFile(QStringLiteral("Sylabizacja/bu-ty.wav"), "RIFF, but nothing more");
    dir.makeFolder(QStringLiteral("Zasoby/mama.wav")); // a folder where the recording should be

    // Keyed by the path within the folder, since the temporary folder's own path differs from run
    // to run.
    std::map<QString, QString> problems;
    // The extra 1 skips the slash after the folder's path. Two problems with the same path would
    // share one entry, and the later message would stay.
    for (const Problem &problem : auditFolder(ContentFolders::of(dir.path())))
        problems[problem.path.mid(dir.path().size() + 1)] = problem.message;

    // The refused name bu--ty.jpg appears once, with no missing recordings of its own: a picture
    // the game does not accept asks for none. The word kot needs only one recording, being its own
    // syllable and reading.
    const std::map<QString, QString> expected{
        {"Zasoby/bu--ty.jpg", "Wykryto błędną nzwę obrazka"},
        {"Sylaby/ty.wav", "brak nagrania (sylaba „ty”, obrazek bu-ty.jpg)"},
        {"Sylabizacja/bu-ty.wav", "nagranie nie daje się odczytać: to nie jest poprawny plik WAV"},
        {"Zasoby/ko-za.jpg", "obrazek jest uszkodzony"},
        {"Zasoby/kot.wav", "brak nagrania (słowo „kot”"},
        {"Zasoby/la-ma.jpg", "obrazek jest uszkodzony"},
        {"Sylabizacja/la-ma.wav", "brak nagrania (słowo czytane sylabami"},
        {"Zasoby/ma-ma.jpg", "obrazek jest uszkodzony"},
        {"Zasoby/mama.wav", "nagranie nie daje się odczytać: to nie jest plik"},
        {"Zasoby/zle.wav", "brak dźwięku gry"},
    };
    // Looking up a path that was not reported adds an empty message to the map, and that fails the
    // comparison with its path named.
    for (const auto &[path, message] : expected)
        EXPECT_TRUE(problems[path].startsWith(message)) << path.toStdString() << ": " << problems[path].toStdString();
    // After the loop the expected paths are in the map in either case, so a different size means
    // that something else was reported as well.
    EXPECT_EQ(problems.size(), expected.size());
}

// The kinds of WAV the game plays pass the check; a compressed one is
// refused with the kind that always works.
TEST(Wav, PassesEveryKindTheGamePlays)
{
    TempFolder dir;
    // These formats name only the sample encoding. Without a container flag the helper writes a
    // WAV, unlike the AIFF and FLAC rows further down, which name their container.
    const struct {
        int format;
        bool plays;
    } kinds[] = {{SF_FORMAT_PCM_U8, true}, {SF_FORMAT_PCM_16, true}, {SF_FORMAT_PCM_24, true},
                 {SF_FORMAT_PCM_32, true}, {SF_FORMAT_FLOAT, true},   {SF_FORMAT_IMA_ADPCM, false}};
    for (const auto &kind : kinds) {
        // The format's number goes into the name, so each kind has a file of its own.
        const QString path = dir.file(QStringLiteral("ton%1.wav").arg(kind.format));
        // 2205 frames: an odd length of sound data in 8 and 24 bits.
        ASSERT_TRUE(writeFormatTone(path, kind.format, 22050, 0.1)) << kind.format;
        // RIFF pads a chunk of odd length with one byte. The tone takes 2205 bytes in 8 bits and
        // 6615 in 24 bits, so a length check that forgot the padding would refuse these good
        // files.
        const QString fault = wavFault(path);
        EXPECT_EQ(fault.isEmpty(), kind.plays) << kind.format << ": " << fault.toStdString();
        if (!kind.plays) {
            EXPECT_TRUE(fault.endsWith(QStringLiteral("zapisz go jako PCM 16 bitów"))) << fault.toStdString();
        }
    }
}

// Each edge of the recording check, as the folder check reports it: a
// recording the game plays passes, any other is named with why.
// "bu-ty" with every recording it needs, and the game's sounds: a folder
// that checks clean.
void addCompleteButy(const TempFolder &dir)
{
    // The tests that use this folder change or add a single file, so whatever the check then
    // reports comes from that change.
    dir.addFile(QStringLiteral("Zasoby/bu-ty.jpg"), jpegBytes());
    for (const char *wav : {"Zasoby/buty.wav", "Sylaby/bu.wav", "Sylaby/ty.wav", "Sylabizacja/bu-ty.wav",
                            "Zasoby/zle.wav", "Zasoby/oklaski.wav"})
        addWav(dir, QString::fromUtf8(wav));
}

// One row of the recording table. The row brings its own writer, because the files differ in more
// than a format: some are cut after writing and one is not sound at all.
struct WavCase {
    const char *name;
    // Gets the full path at which the file has to be made. The name ends in .wav whatever the
    // writer puts there.
    std::function<void(const QString &path)> write;
    const char *fault; // empty: the recording passes
};

void PrintTo(const WavCase &c, std::ostream *os) { *os << c.name; }

class WavChecks : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavChecks, NameWhatTheGameCannotPlay)
{
    TempFolder dir;
    addCompleteButy(dir);
    // The good recording goes first. If the row's writer then failed, the check would find a
    // missing file and not pass on the old one.
    QFile::remove(dir.file(QStringLiteral("Zasoby/buty.wav")));
    GetParam().write(dir.file(QStringLiteral("Zasoby/buty.wav")));
    const QList<Problem> problems = auditFolder(ContentFolders::of(dir.path()));
    if (!*GetParam().fault) {
        EXPECT_TRUE(problems.isEmpty()) << problems.value(0).message.toStdString();
        return;
    }
    // A bad word recording gives one problem and does not disturb the reports on the syllables,
    // the reading or the game's sounds.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].path, dir.file(QStringLiteral("Zasoby/buty.wav")));
    // The whole message is compared here, unlike the table of word lists, where only its start is.
    EXPECT_EQ(problems[0].message,
              QStringLiteral("nagranie nie daje się odczytać: ") + QString::fromUtf8(GetParam().fault));
}

// Makes a writer for a tone of the given format and length. The values are captured by copy,
// because the writer runs long after this call has returned.
std::function<void(const QString &)> tone(int format, double seconds)
{
    return [=](const QString &path) { ASSERT_TRUE(writeFormatTone(path, format, 22050, seconds)); };
}

// Makes a writer whose file ends before its header says. The tone has 2205 samples of 2 bytes,
// 4410 bytes of sound; with 100 removed the header still promises 4410 while 4310 are left.
std::function<void(const QString &)> cutShort(int bytes)
{
    return [=](const QString &path) {
        ASSERT_TRUE(writeFormatTone(path, SF_FORMAT_PCM_16, 22050, 0.1));
        QFile file(path);
        ASSERT_TRUE(file.resize(file.size() - bytes));
    };
}

// The first two rows are the lower edge: a single sample, 1/22050 of a second, plays, and none at
// all is an empty recording. AIFF and FLAC are written under a .wav name, so the check has to go
// by the contents. The text row begins with "RIFF" and therefore gets a different message: it
// looks like a WAV but is not a proper one.
INSTANTIATE_TEST_SUITE_P(
    Table, WavChecks,
    ::testing::Values(
        WavCase{"one_sample", tone(SF_FORMAT_PCM_16, 1.0 / 22050), ""},
        WavCase{"no_sample", tone(SF_FORMAT_PCM_16, 0), "nagranie jest puste"},
        WavCase{"doubles", tone(SF_FORMAT_DOUBLE, 0.1), ""},
        WavCase{"a_byte_short", cutShort(1), "nagłówek pliku WAV podaje złą długość; plik jest uszkodzony albo ucięty"},
        WavCase{"cut_short", cutShort(100), "nagłówek pliku WAV podaje złą długość; plik jest uszkodzony albo ucięty"},
        WavCase{"AIFF", tone(SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 0.1), "to nie jest plik WAV"},
        WavCase{"FLAC", tone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0.1), "to nie jest plik WAV"},
        WavCase{"GSM", tone(SF_FORMAT_GSM610, 0.1),
                "gra nie odtworzy tego rodzaju pliku WAV; zapisz go jako PCM 16 bitów"},
        WavCase{"text",
                [](const QString &path) {
                    // The file is closed when this local variable goes out of scope, so its bytes
                    // are on disk before the folder is checked.
                    QFile file(path);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    file.write("RIFF, ale nic więcej");
                },
                "to nie jest poprawny plik WAV"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(Audit, AWordNamedLikeAGameSoundIsReported)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("Zasoby/o-kla-ski.jpg"), jpegBytes());
    addWav(dir, QStringLiteral("Zasoby/oklaski.wav"));
    addWav(dir, QStringLiteral("Zasoby/zle.wav"));
    const QList<Problem> problems = auditFolder(ContentFolders::of(dir.path()));
    // The syllables and the reading of "o-kla-ski" have no recordings in this folder, yet there is
    // one problem only. The clash of names is reported instead of them, since the word has to be
    // renamed before recordings make sense.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].message.startsWith(QStringLiteral("nagranie tego słowa ma tę samą nazwę")));
}

// A folder whose pictures and recordings are all there, and one more file.
struct UnusedCase {
    // Printed in failures only. The table gives no naming function, so GoogleTest numbers the rows
    // and these names may contain blanks.
    const char *name;
    const char *file; // under Zasoby; ending in "/": a folder
    const char *line; // what the check says after the path; empty: nothing
};

void PrintTo(const UnusedCase &c, std::ostream *os) { *os << c.name; }

class UnusedFiles : public ::testing::TestWithParam<UnusedCase> {};

TEST_P(UnusedFiles, AreNamedWithWhy)
{
    TempFolder dir;
    addCompleteButy(dir);
    // The form of the name decides what is made: a closing slash gives a folder, .jpg in either
    // case a real JPEG, and anything else a few bytes. A real picture is needed for .jpg, or the
    // check would call it damaged and mask the message under test.
    const QString file = QString::fromUtf8(GetParam().file);
    if (file.endsWith(u'/'))
        dir.makeFolder(QStringLiteral("Zasoby/") + file);
    else if (file.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        dir.addFile(QStringLiteral("Zasoby/") + file, jpegBytes());
    else
        dir.addFile(QStringLiteral("Zasoby/") + file, "bytes");
    QStringList lines;
    for (const Problem &problem : auditFolder(ContentFolders::of(dir.path()))) {
        // A new picture such as KO-ZA.JPG has no recordings, and the check says so for each one.
        // Those lines are beside the point here and are left out; what remains is about the file
        // itself.
        if (!problem.message.startsWith(QStringLiteral("brak nagrania")))
            lines.append(problemLine(problem));
    }
    // For a folder the expected path loses its closing slash: "stare/" is reported as
    // Zasoby/stare.
    const QString expected = QString::fromUtf8(GetParam().line);
    if (expected.isEmpty())
        EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    else
        EXPECT_EQ(lines, QStringList{dir.file(QStringLiteral("Zasoby/") + file.chopped(file.endsWith(u'/') ? 1 : 0))
                                     + QStringLiteral(": ") + expected});
}

// The row "ko-za.JPEG" holds bytes that are no picture, and only the ending of its name is
// reported. The rows with bad characters quote just those characters, in the order they appear:
// "ko_za!" gives "_!".
INSTANTIATE_TEST_SUITE_P(
    Table, UnusedFiles,
    ::testing::Values(
        UnusedCase{"a PNG", "ko-za.png",
                   "gra pokazuje tylko pliki .jpg; zapisz ten obrazek jako .jpg albo dodaj go w edytorze "
                   "(brelonka-edytor)"},
        UnusedCase{"a JPEG by its longer name", "ko-za.JPEG", "gra pokazuje tylko pliki .jpg; zmień końcówkę nazwy na .jpg"},
        UnusedCase{"a JPG in capitals is shown", "KO-ZA.JPG", ""},
        UnusedCase{"a text", "notatki.txt", "gra pokazuje tylko pliki .jpg i nie używa tego pliku"},
        UnusedCase{"a folder", "stare/", "to katalog; gra nie szuka obrazków w katalogach wewnątrz Zasoby"},
        UnusedCase{"a recording without its picture", "koza.wav",
                   "nie ma obrazka z tym słowem; gra nie odtworzy tego nagrania"},
        UnusedCase{"a hidden file, as the file manager hides it", ".directory", ""},
        UnusedCase{"a digit in a word", "kot2.jpg",
                   "w nazwie są znaki, których słowo nie może mieć: „2”; słowo to same litery, a sylaby rozdziela "
                   "„-”"},
        UnusedCase{"punctuation in a word", "ko_za!.jpg",
                   "w nazwie są znaki, których słowo nie może mieć: „_!”; słowo to same litery, a sylaby "
                   "rozdziela „-”"}));

TEST(Audit, AGameFolderAndItsZasobyAreCheckedAlike)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("gra/Zasoby/bu-ty.jpg"), jpegBytes());
    // A PNG gives a line that is easy to recognise, so the test can be sure that Zasoby was really
    // searched and that it is not comparing two empty lists.
    dir.addFile(QStringLiteral("gra/Zasoby/ko-za.png"), "bytes");
    // Turns a check into printable lines, so two checks can be compared as a whole, including
    // paths and order.
    const auto lines = [](const ContentFolders &folders) {
        QStringList out;
        for (const Problem &problem : auditFolder(folders))
            out.append(problemLine(problem));
        return out;
    };
    const QStringList fromGame = lines(ContentFolders::named(dir.file(QStringLiteral("gra"))));
    EXPECT_TRUE(fromGame.filter(QStringLiteral("/gra/Zasoby/ko-za.png: gra pokazuje tylko pliki .jpg")).size() == 1)
        << fromGame.join(u'\n').toStdString();
    // Naming Zasoby itself must lead back to the game folder around it, also with a closing slash
    // or a "." in the path. If it did not, Sylaby and Sylabizacja would be looked for inside
    // Zasoby and the lines would differ.
    for (const char *named : {"gra/Zasoby", "gra/Zasoby/", "gra/./Zasoby"})
        EXPECT_EQ(lines(ContentFolders::named(dir.file(QString::fromUtf8(named)))), fromGame) << named;
    // A game folder that happens to be called Zasoby stays one.
    dir.addFile(QStringLiteral("Zasoby/Zasoby/bu-ty.jpg"), jpegBytes());
    // This folder has a Zasoby of its own inside, unlike gra/Zasoby above, and so it is itself the
    // root and not its parent.
    EXPECT_EQ(ContentFolders::named(dir.file(QStringLiteral("Zasoby"))).root, dir.file(QStringLiteral("Zasoby")));
}

TEST(GameFolders, ANewOneIsReadyForPicturesAndNothingThereIsReplaced)
{
    TempFolder dir;
    const QString root = dir.file(QStringLiteral("nowa/gra"));
    MadeFiles made = makeGameFolder(root);
    EXPECT_TRUE(made.error.isEmpty()) << made.error.toStdString();
    // The list runs in the order of making: the game folder, its three subfolders, then the two
    // sounds. The parent "nowa" did not exist either; it is made along the way but not listed.
    EXPECT_EQ(made.made, QStringList({root, root + QStringLiteral("/Zasoby"), root + QStringLiteral("/Sylaby"),
                                      root + QStringLiteral("/Sylabizacja"), root + QStringLiteral("/Zasoby/zle.wav"),
                                      root + QStringLiteral("/Zasoby/oklaski.wav")}));
    for (const QString &sound : {QStringLiteral("zle.wav"), QStringLiteral("oklaski.wav")})
        EXPECT_EQ(contentsOf(root + QStringLiteral("/Zasoby/") + sound), contentsOf(gameFolderSoundSource(sound)));

    // Made again over a parent's own sound: only what is missing is made.
    QFile::remove(root + QStringLiteral("/Zasoby/oklaski.wav"));
    dir.addFile(QStringLiteral("nowa/gra/Zasoby/zle.wav"), "the parent's own");
    // Taken after the sound is replaced and the other removed, so it holds the parent's own
    // zle.wav, the file that the second call must leave alone.
    const std::map<QString, QByteArray> before = filesUnder(root);
    made = makeGameFolder(root);
    EXPECT_EQ(made.made, QStringList{root + QStringLiteral("/Zasoby/oklaski.wav")});
    std::map<QString, QByteArray> after = filesUnder(root);
    // The one new file is taken out, so the rest can be compared with the earlier state in a
    // single step.
    after.erase(QStringLiteral("Zasoby/oklaski.wav"));
    EXPECT_EQ(after, before);
}

TEST(GameFolders, AFileInTheWayIsNamedAndNothingIsMade)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("plik"), "a file, not a folder");
    dir.addFile(QStringLiteral("gra/Sylaby"), "a file where the folder should be");
    const std::map<QString, QByteArray> before = filesUnder(dir.path());
    // Here the game folder's own path is taken by a file, which has a message of its own; below it
    // is one of the subfolders.
    EXPECT_EQ(makeGameFolder(dir.file(QStringLiteral("plik"))).error,
              dir.file(QStringLiteral("plik")) + QStringLiteral(" to plik, a nie katalog"));
    // Zasoby comes before Sylaby in the order of making, but it must not be left behind when
    // Sylaby turns out to be blocked. The obstacles therefore have to be looked for before the
    // first folder is made.
    EXPECT_EQ(makeGameFolder(dir.file(QStringLiteral("gra"))).error,
              QStringLiteral("nie mogę utworzyć katalogu ") + dir.file(QStringLiteral("gra/Sylaby")));
    EXPECT_EQ(filesUnder(dir.path()), before);
    // filesUnder does not count folders, so an empty Zasoby would slip through the comparison
    // above and needs a check of its own.
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("gra/Zasoby"))));
}

TEST(GameFolders, AFolderThatCannotBeMadeIsNamed)
{
    TempFolder dir;
    dir.makeFolder(QStringLiteral("gra"));
    // The superuser is not stopped by permission bits, so a read-only folder would prove nothing
    // in a container that runs the tests as root. That is why the obstacle depends on the user id.
    const QString root = dir.file(QStringLiteral("gra"));
    // Nothing can be made inside the game folder: root's way is a locked
    // folder, anyone else's a read-only one.
    const ImmovableFile locked(geteuid() == 0 ? root : root + QStringLiteral("/Zasoby"));
    // Without a lock the folders would be made and the test would fail for a reason that has
    // nothing to do with the code, so it is skipped.
    if (!locked.held())
        GTEST_SKIP() << "this file system cannot lock a folder";
    const MadeFiles made = makeGameFolder(root);
    EXPECT_EQ(made.error, QStringLiteral("nie mogę utworzyć katalogu ") + root + QStringLiteral("/Zasoby"));
    EXPECT_TRUE(made.made.isEmpty());
}

TEST(Audit, AMissingFolderIsOneProblem)
{
    TempFolder dir;
    // The game's sounds are missing as well, but a single line about the folder says what to put
    // right first.
    const QList<Problem> problems = auditFolder(ContentFolders::of(dir.file(QStringLiteral("brak"))));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].message, QStringLiteral("katalog z obrazkami nie istnieje"));
}

TEST(Filler, CreatesExactlyTheMissingRecordingsAndTouchesNothingElse)
{
    TempFolder dir;
    // The words need eight recordings between them once the shared syllable "ty" is counted once:
    // buty, bu, ty, bu-ty, koty, ko, ko-ty and miś. The two added below are there already, which
    // leaves six to make.
    dir.addPicture(QStringLiteral("Zasoby/bu-ty.jpg"));
    dir.addPicture(QStringLiteral("Zasoby/ko-ty.jpg"));
    dir.addPicture(QStringLiteral("Zasoby/miś.jpg"));
    dir.addPicture(QStringLiteral("Zasoby/zły  plik.jpg")); // refused by the game: nothing is made for it
    addWav(dir, QStringLiteral("Zasoby/buty.wav"));
    // An existing file counts as present whatever it holds. Repairing it here would overwrite
    // something a parent may have put there; reporting it is the work of the folder check.
    dir.addFile(QStringLiteral("Sylaby/ty.wav"), "not even a WAV, but it is there");
    const std::map<QString, QByteArray> before = filesUnder(dir.path());

    HummingVoice voice;
    QStringList progress;
    // The callback gets a count that starts at 1, the total, and the full path, which is cut down
    // to the path within the folder.
    const FillResult result = fillRecordings(ContentFolders::of(dir.path()), voice,
                                             [&](int done, int total, const QString &path) {
                                                 progress.append(QStringLiteral("%1/%2 %3")
                                                                     .arg(done)
                                                                     .arg(total)
                                                                     .arg(path.mid(dir.path().size() + 1)));
                                             });

    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    // The order follows the pictures and, within each, word, syllables, reading. The syllable "ty"
    // is missing from both words since its file exists, and the total of 6 is already known at the
    // first call.
    EXPECT_EQ(progress, QStringList({"1/6 Sylaby/bu.wav", "2/6 Sylabizacja/bu-ty.wav", "3/6 Zasoby/koty.wav",
                                     "4/6 Sylaby/ko.wav", "5/6 Sylabizacja/ko-ty.wav", "6/6 Zasoby/miś.wav"}));
    // Looking up with at() throws when a file has vanished, so a deleted file fails the test just
    // as a changed one does.
    const std::map<QString, QByteArray> after = filesUnder(dir.path());
    for (const auto &[path, hash] : before)
        EXPECT_EQ(after.at(path), hash) << path.toStdString() << " changed";
    // The six recordings, and the game's two sounds, which the folder lacked.
    EXPECT_EQ(result.created, 6);
    EXPECT_EQ(result.gameSounds, 2);
    // Six recordings and two game sounds make eight new files. The refused picture adds nothing.
    EXPECT_EQ(after.size(), before.size() + 8);
    EXPECT_EQ(after.at(QStringLiteral("Zasoby/zle.wav")), contentsOf(gameFolderSoundSource(QStringLiteral("zle.wav"))));
    for (const auto &[path, hash] : after) {
        // Only new files are checked for being playable. Sylaby/ty.wav was put there as plain text
        // and has to stay that way.
        if (path.endsWith(QLatin1String(".wav")) && !before.count(path)) {
            EXPECT_TRUE(wavFault(dir.file(path)).isEmpty()) << path.toStdString();
        }
    }
    // The reading must reach the voice as marked-up text. Spoken as plain text, the break tag
    // would not work as a pause.
    EXPECT_TRUE(voice.spoken.contains(QStringLiteral("ssml:<speak>bu<break time=\"400ms\"/>ty</speak>")));
}

TEST(Filler, AFolderItCannotWriteIsNamedAndNothingIsLost)
{
    TempFolder dir;
    dir.addPicture(QStringLiteral("Zasoby/bu-ty.jpg"));
    addWav(dir, QStringLiteral("Zasoby/buty.wav"));
    dir.addFile(QStringLiteral("Sylaby"), "a file where the folder should be");
    // The folder also lacks the game's two sounds. As the comparison at the end shows, not even
    // these are written when a folder is blocked.
    const std::map<QString, QByteArray> before = filesUnder(dir.path());

    HummingVoice voice;
    const FillResult result = fillRecordings(ContentFolders::of(dir.path()), voice);

    EXPECT_EQ(result.error, QStringLiteral("nie mogę utworzyć katalogu ") + dir.file(QStringLiteral("Sylaby")));
    EXPECT_EQ(filesUnder(dir.path()), before);
}

// A new file is as readable as any other the user makes: a child's account or
// a classroom reads it, whatever the private scratch file it was written in.
TEST(NewFile, TakesThePermissionsTheUmaskGivesAnyNewFile)
{
    // A new file gets mode 0666 without the bits of the umask: 022 gives 0644, 002 gives 0664 and
    // 077 gives 0600. A scratch file made private would have 0600 in each case, so the first two
    // rows are the telling ones.
    const struct {
        mode_t umask;
        mode_t mode;
    } cases[] = {{022, 0644}, {002, 0664}, {077, 0600}};
    TempFolder dir;
    // The umask can be read only by setting it, so this first call also fetches the old value. It
    // belongs to the whole process and is put back at the end, or later tests would make files
    // with the last row's mask.
    const mode_t saved = ::umask(022);
    for (const auto &c : cases) {
        ::umask(c.umask);
        // The umask in octal names the file, giving 22.wav, 2.wav and 77.wav. Each row thus makes
        // a new file.
        const QString target = dir.file(QString::number(c.umask, 8) + QStringLiteral(".wav"));
        // The callback writes to the scratch path it is given, not to the target, and returns an
        // error text that is empty on success.
        EXPECT_TRUE(writeNewFile(target, [](const QString &scratch) {
                        return writeWav(scratch, std::vector<short>(100, 1000));
                    }).isEmpty());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
        // The mask 0777 leaves only the permission bits, as st_mode also holds the type of the
        // file.
        EXPECT_EQ(st.st_mode & 0777, c.mode) << "umask " << std::oct << c.umask;
    }
    ::umask(saved);
}

TEST(SetBuilder, AFolderItCannotMakeIsNamed)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("slowa.tsv"), "kot\tcat-face\n");
    dir.addFile(QStringLiteral("noto/cat-face.svg"), kSquareSvg);
    dir.addFile(QStringLiteral("gra/Zasoby"), "a file where the pictures' folder goes");
    HummingVoice voice;
    const BuildResult result = buildSet(dir.file(QStringLiteral("slowa.tsv")), dir.file(QStringLiteral("gra")), voice);
    EXPECT_EQ(result.error, QStringLiteral("nie mogę utworzyć katalogu ") + dir.file(QStringLiteral("gra/Zasoby")));
    // The blocked folder has to be found before the voice is first asked, since speaking a whole
    // set takes time and would be wasted.
    EXPECT_TRUE(voice.spoken.isEmpty());
    // Nothing made: the content tool ends with code 2 rather than 1.
    EXPECT_EQ(result.pictures, 0);
    EXPECT_EQ(result.recordings, 0);
}

TEST(SetBuilder, LeavesWhatIsAlreadyThereAsItIs)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("slowa.tsv"), "bu-ty\trunning-shoe\nkot\tcat-face\n");
    dir.addFile(QStringLiteral("noto/running-shoe.svg"), kSquareSvg);
    dir.addFile(QStringLiteral("noto/cat-face.svg"), kSquareSvg);
    // Not a picture at all, so any attempt to read, convert or redraw it would show up as changed
    // bytes.
    dir.addFile(QStringLiteral("gra/Zasoby/bu-ty.jpg"), "a parent's own photo");
    addWav(dir, QStringLiteral("gra/Zasoby/buty.wav"));
    const std::map<QString, QByteArray> before = filesUnder(dir.file(QStringLiteral("gra")));

    HummingVoice voice;
    const BuildResult result = buildSet(dir.file(QStringLiteral("slowa.tsv")), dir.file(QStringLiteral("gra")), voice);

    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    // Two words are in the list, but only kot lacks its picture, and the count covers just what
    // was made in this run.
    EXPECT_EQ(result.pictures, 1);
    const std::map<QString, QByteArray> after = filesUnder(dir.file(QStringLiteral("gra")));
    for (const auto &[path, hash] : before)
        EXPECT_EQ(after.at(path), hash) << path.toStdString() << " changed";
    EXPECT_TRUE(after.count(QStringLiteral("Zasoby/kot.jpg")));
    EXPECT_TRUE(after.count(QStringLiteral("Sylaby/bu.wav")));
    // The log is searched for a whole entry equal to "buty", so the marked-up reading of the same
    // word does not count as a match. The syllable "bu", checked above, is recorded all the same:
    // what is missing is decided file by file.
    EXPECT_FALSE(voice.spoken.contains(QStringLiteral("buty"))) << "the existing word is not recorded again";
}

TEST(Voice, TheTrimmedRecordingStartsAndEndsNearTheSound)
{
    // One second of silence with 1000 loud samples in it, from 5000 up to 5999, swinging between
    // 2000 and -2000.
    std::vector<short> raw(kVoiceRate, 0);
    for (int i = 5000; i < 6000; ++i)
        raw[static_cast<std::size_t>(i)] = static_cast<short>(i % 2 ? 2000 : -2000);
    const std::vector<short> cut = trimmedAndNormalised(raw);
    // A margin of a fiftieth of a second, 20 ms, stays on each side of the 1000 samples, so the
    // sound does not start or end abruptly.
    EXPECT_EQ(cut.size(), 1000u + 2 * kVoiceRate / 50);
    // The loudest sample is raised to nine tenths of the largest 16-bit value: 0.9 * 32767 is
    // 29490.3, rounded to 29490. The rest of the range is left as headroom.
    EXPECT_EQ(*std::max_element(cut.begin(), cut.end()), static_cast<short>(std::lround(0.9 * 32767)));
    // A level of 10 counts as silence, so nothing remains. The empty result also means there is no
    // peak to divide by when the loudness is set.
    EXPECT_TRUE(trimmedAndNormalised(std::vector<short>(100, 10)).empty());
}

TEST(Voice, ThePolishVoiceSpeaks)
{
    EspeakVoice voice;
    // This test uses the real eSpeak voice, and the recordings below mean nothing if it could not
    // be set up.
    ASSERT_TRUE(voice.ready());
    const std::vector<short> word = trimmedAndNormalised(voice.speak(QStringLiteral("żaba"), false));
    const std::vector<short> syllabified = trimmedAndNormalised(
        voice.speak(syllabifiedSsml(QStringLiteral("ża-ba")), true));
    // A fifth of a second is a low bar that only asks for real speech. The exact length depends on
    // the synthesiser.
    EXPECT_GT(word.size(), static_cast<std::size_t>(kVoiceRate / 5));
    // The pause between the syllables makes the reading clearly longer.
    EXPECT_GT(syllabified.size(), word.size() + kVoiceRate / 4);
}

TEST(Pictures, TheDrawingFillsTheMiddleOfAWhitePictureWithSharpEdges)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("kwadrat.svg"), kSquareSvg);
    const QString drawing = dir.file(QStringLiteral("kwadrat.svg"));
    const QImage picture = drawPicture(drawing, QStringLiteral("kwa-drat"));
    // The drawing's 16 units become 512 pixels, 32 for each unit, which leaves a margin of (640 -
    // 512) / 2 = 64 on each side. The square therefore covers the pixels 64 to 575.
    EXPECT_EQ(picture.size(), QSize(640, 640));
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));
    // The red square, 512 pixels wide in the middle, from its vectors: full
    // red right inside its edge, white right outside.
    EXPECT_EQ(picture.pixelColor(320, 320), QColor(Qt::red));
    // Pixels 65 and 62 stand just inside and outside the edge at 64. A blurred edge would tint one
    // of them.
    EXPECT_EQ(picture.pixelColor(65, 320), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(62, 320), QColor(Qt::white));
    // Drawn twice, the picture must come out the same to the pixel, so nothing random or left over
    // from an earlier drawing may enter it.
    EXPECT_EQ(picture, drawPicture(drawing, QStringLiteral("kwa-drat")));

    // A line an eighth of a unit thin comes out four pixels of full red: a
    // drawing rendered small and scaled up would smear it pink.
    dir.addFile(QStringLiteral("kreska.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">)"
                                              R"(<rect x="8" width="0.125" height="16" fill="#ff0000"/></svg>)");
    // The line starts at unit 8, which is pixel 64 + 8 * 32 = 320, and is 0.125 * 32 = 4 pixels
    // wide, so it covers 320 to 323. Pixel 322 lies in it and 318 beside it.
    const QImage line = drawPicture(dir.file(QStringLiteral("kreska.svg")), QStringLiteral("kre-ska"));
    EXPECT_EQ(line.pixelColor(322, 320), QColor(Qt::red));
    EXPECT_EQ(line.pixelColor(318, 320), QColor(Qt::white));

    QString fault;
    dir.addFile(QStringLiteral("zly.svg"), "<svg");
    // A drawing that cannot be read gives a null image and a reason naming the file. The pointer
    // for the reason is optional, and the calls above leave it out.
    EXPECT_TRUE(drawPicture(dir.file(QStringLiteral("zly.svg")), QStringLiteral("kot"), &fault).isNull());
    EXPECT_TRUE(fault.contains(QStringLiteral("zly.svg"))) << fault.toStdString();
}

// The share of an image's ink box that is dark: thicker strokes, more of it.
double inkShare(const QImage &image)
{
    // Starts as a null rectangle. Uniting it with the first dark pixel gives just that pixel, and
    // it then grows to hold each further one.
    QRect box;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Text edges are smoothed into greys. The limit of 100 out of 255 counts the dark core
            // of a stroke and leaves out the pale rim.
            if (qGray(image.pixel(x, y)) < 100) {
                ++dark;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    // Dividing by the box and not by the image makes the share independent of the margins and,
    // nearly, of the size of the letters, so a 640 pixel picture can be compared with a 600 by 200
    // sample. An image without ink has an empty box and gives 0 rather than a division by zero.
    return box.isEmpty() ? 0 : static_cast<double>(dark) / (box.width() * box.height());
}

// A word without a drawing is written in bold letters, which a child reads
// more easily from afar.
TEST(Pictures, AWordWithoutEmojiIsWrittenInBold)
{
    // The empty first argument stands for a word without a drawing.
    const QImage picture = drawPicture({}, QStringLiteral("ża-ba"));
    const auto written = [](bool bold) {
        QImage image(600, 200, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, which could be counted as ink if they were not
        // painted over.
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(96);
        font.setBold(bold);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Written without the hyphen, as the child sees the word. A hyphen would widen the ink box
        // and lower the share.
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("żaba"));
        return image;
    };
    const double regular = inkShare(written(false));
    const double bold = inkShare(written(true));
    // If the system had no bold face for this font, the two samples would be alike and the
    // comparison below would say nothing. The test then fails here, with the cause named.
    ASSERT_GT(bold, regular * 1.15) << "the test's own bold letters are bolder";
    const double share = inkShare(picture);
    // The picture's share has to lie nearer to the bold sample than to the regular one. The
    // halfway mark leaves room for small differences from the other letter size.
    EXPECT_GT(share, (regular + bold) / 2) << share << " (regular " << regular << ", bold " << bold << ")";
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to be set before the application object, which picks its platform plugin while it is
    // constructed. With "offscreen" the tests need no display, as on a build server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing text with QPainter and QFont needs a QGuiApplication to exist, so it lives for the
    // whole run of the tests.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The tests further down are run as well: they register themselves during static
    // initialisation, before main starts.
    return RUN_ALL_TESTS();
}

namespace {

// The parameter is an index into badContent(), from which both the case and its printable name are
// looked up.
class BadContentCheck : public ::testing::TestWithParam<std::size_t> {};

// The check's side of the bad-content table: it names each case on one line.
TEST_P(BadContentCheck, NamesTheCaseOnOneLine)
{
    const BadContent &bad = badContent()[GetParam()];
    TempFolder dir;
    // The good folder comes first and the case is then applied to it, so the fault under test is
    // the only one.
    makeGoodFolder(dir);
    bad.make(dir);
    QStringList lines;
    for (const Problem &problem : auditFolder(ContentFolders::of(dir.path())))
        lines.append(problemLine(problem));
    // A message may quote a file name, and a name can contain a line break. It must not split the
    // report, which people and scripts read line by line.
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();

    // An empty text means that the check has no complaint of its own about this case.
    const QString expected = QString::fromUtf16(bad.check);
    if (expected.isEmpty()) {
        // Only what any new word without its recordings gives.
        for (const QString &line : lines)
            EXPECT_TRUE(line.contains(QStringLiteral("brak nagrania"))) << line.toStdString();
    } else {
        // Exactly one line may carry the expected text: none means the fault was missed, two that
        // it was reported twice. Other lines, such as missing recordings, are allowed beside it.
        EXPECT_EQ(lines.filter(expected).size(), 1) << bad.name << ":\n" << lines.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadContentCheck, ::testing::Range(std::size_t(0), badContent().size()),
                         [](const auto &row) {
                             // The names are free text, while GoogleTest takes only letters,
                             // digits and underscores, so other characters become "_": "two words"
                             // turns into "two_words". Two names that differ only in such
                             // characters would collide and be refused as duplicates.
                             std::string name = badContent()[row.param].name;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace

// The dialogue hands the deck what the record would: the answer, its time
// and the syllables placed at a wrong place. A scheduler fed those facts
// directly, with the same seed, deals the same words line for line.
TEST(PracticeDialogue, FeedsTheDeckTheFactsTheRecordWould)
{
    const WordListResult list = readWordList(QStringLiteral(BRELONKA_WORDS_TSV));
    ASSERT_TRUE(list.error.isEmpty()) << list.error.toStdString();
    // The number 11 seeds the dialogue's own random source and has to equal the seed of m_engine
    // below. With different seeds the two would soon deal different words.
    PracticeDialogue dialogue(list.words, 11);
    class Seeded final : public RandomSource {
    public:
        // Gives a number from 0 to n - 1. For n of 1 or less it answers 0 without drawing from the
        // engine. This matters because both sides stay in step only as long as they use up the
        // same numbers.
        int random(int n) override { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
        void seed(std::uint32_t value) override { m_engine.seed(value); }
        std::mt19937 m_engine{11};
    } random;
    // Built in the order of the list, because the index that the deck returns is used for both
    // words and list.words.
    QList<DeckWord> words;
    for (const WordEntry &entry : list.words)
        words.append(deckWordOf(entry.word));
    PracticeScheduler deck(words, random);
    // Milliseconds, far beyond the range of a 32-bit int. The clock is passed in with each
    // request, so the test does not depend on the real time.
    qint64 atMs = 1'800'000'000'000;
    PracticeDialogue::Reply reply = dialogue.answer(QStringLiteral("%1 start").arg(atMs));
    // The dialogue deals its first word in reply to "start", so the deck is asked once here, at
    // the same time, to match it.
    int index = *deck.next(atMs);
    for (int n = 0; n < 300; ++n) {
        // Compared at the top of the round, before the answer is given. An assertion stops at the
        // first difference, since later rounds would differ only as a consequence; the round's
        // number is printed with it.
        ASSERT_EQ(reply.line, QStringLiteral("next ") + list.words.at(index).listed) << n;
        atMs += 30'000;
        // Every third word with trouble, naming its last syllable when it has two or more.
        const DeckWord &dealt = words.at(index);
        // True for rounds 2, 5, 8 and so on, 100 of the 300, so both kinds of answer are mixed
        // throughout.
        const bool trouble = n % 3 == 2;
        const QStringList misplaced = trouble && dealt.syllables.size() > 1 ? QStringList{dealt.syllables.constLast()}
                                                                            : QStringList();
        // The first round sends "1800000030000 first-try". With no misplaced syllables the pattern
        // ends in a blank, which trimmed() removes; with some, they follow the word "trouble",
        // separated by blanks.
        reply = dialogue.answer(QStringLiteral("%1 %2 %3")
                                    .arg(atMs)
                                    .arg(trouble ? QStringLiteral("trouble") : QStringLiteral("first-try"),
                                         misplaced.join(QLatin1Char(' ')))
                                    .trimmed());
        ASSERT_TRUE(reply.error.isEmpty()) << reply.error.toStdString();
        // The deck is given the same facts as values that the dialogue had to read from its line
        // of text. A syllable or time lost in that reading would make the two drift apart.
        deck.answered({dealt.word, atMs, trouble ? Answer::Trouble : Answer::FirstTry, dealt.syllables, misplaced,
                       false});
        // One request to the dialogue both records the answer and deals the next word, so the deck
        // needs these two calls in this order and with the same time.
        index = *deck.next(atMs);
    }
}
