// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"

#include "fakes/TempFolder.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Checks which files a folder offers as pictures, in what order, and whether their names can be
// played as syllables. A PictureList gets its names from disk, from a list read ahead or straight
// from the test, and SprawdzPoprawnoscZasobow() then goes through them in list order. That check
// also moves the list's selection, so the tests look at both the verdict and the selected entry.
// The name rules are tested by themselves in a table, with no folder involved.
TEST(PictureList, HoldsTheJpegFilesOfItsFolderOnlyInPolishOrder)
{
    TempFolder dir;
    // The extension counts in any letter case, but .jpeg, .txt and the hidden file must drop out.
    for (const char *name : {"ży-rafa.jpg", "ty-gry-s.jpg", "zu-pa.jpg", "BU-TY.JPG", "ćma.jpg", "łódź.jpg",
                             "a-ku-ku.Jpg", "co.jpg", "lis.jpg", "notatki.txt", "kot.jpeg", ".ukryty.jpg"})
        dir.addFile(QString::fromUtf8(name));
    // A folder whose name ends like a picture must not be listed.
    dir.makeFolder(QStringLiteral("folder.jpg"));

    PictureList list;
    list.setFolder(dir.path() + QStringLiteral("/"));
    // Plain code point order would put BU-TY before a-ku-ku and ćma after zu-pa. Polish order
    // ignores case here and sets ć right after c, ł after l and ż after z.
    EXPECT_EQ(list.names(), QStringList({"a-ku-ku.Jpg", "BU-TY.JPG", "co.jpg", "ćma.jpg", "lis.jpg", "łódź.jpg",
                                         "ty-gry-s.jpg", "zu-pa.jpg", "ży-rafa.jpg"}));
    // The folder was given with a slash at its end, and exactly one must come back.
    EXPECT_EQ(list.pictureFolder(), dir.path() + QStringLiteral("/"));

    // A folder that does not exist must empty the list, not leave the names of the previous one.
    list.setFolder(dir.file(QStringLiteral("brak")));
    EXPECT_EQ(list.count(), 0);
}

// What a file manager shows as a picture, and nothing else.
TEST(PictureList, ListsOnlyFilesAndLinksToFilesByTheirReadableNames)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("ko-za.jpg"));
    // Of the three links, only the one that leads to an existing file counts; a dangling link and
    // a link to a folder are left out.
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("ko-za.jpg")), dir.file(QStringLiteral("link-do-ko-zy.jpg"))));
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("nie-ma.jpg")), dir.file(QStringLiteral("zla-ma-ny.jpg"))));
    ASSERT_TRUE(QFile::link(dir.path(), dir.file(QStringLiteral("fol-der.jpg"))));
    // Opening a pipe for reading can block until someone writes to it, so an entry like this has
    // to be told apart by its type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(QStringLiteral("ru-ra.jpg"))).constData(), 0600), 0);
    // A name in Latin-2, as an old Windows stick may hold it: not UTF-8.
    const QByteArray latin2 = QFile::encodeName(dir.path()) + "/\xbf\xf3\xb3w.jpg";
    // The raw bytes go straight to the system call, because a QString name would be re-encoded on
    // its way to the disk. The assertion below ends the test on a file system that refuses such a
    // name.
    const int fd = ::open(latin2.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);

    PictureList list;
    list.setFolder(dir.path());
    EXPECT_EQ(list.names(), QStringList({"ko-za.jpg", "link-do-ko-zy.jpg"}));

    // An empty path names the working folder.
    dir.enter();
    list.setFolder(QString());
    EXPECT_EQ(list.names(), QStringList({"ko-za.jpg", "link-do-ko-zy.jpg"}));
}

// Start-up reads the folder beside the toolkit's start and points the list at
// it twice, by its relative and its full path.
TEST(PictureList, TakesNamesReadAheadForTheirFolderUntilTheyAreDropped)
{
    TempFolder dir;
    dir.addFile(QStringLiteral("Zasoby/ko-za.jpg"));
    dir.addFile(QStringLiteral("inne/bu-ty.jpg"));
    dir.enter();
    std::promise<QStringList> ahead;
    // This name is not on disk, where Zasoby holds ko-za.jpg, so the result shows which source was
    // used. The value is set beforehand, so nothing has to wait for the future.
    ahead.set_value({QStringLiteral("ma-ma.jpg")});

    PictureList list;
    list.prefetch(QStringLiteral("Zasoby"), ahead.get_future().share());
    list.setFolder(QStringLiteral("Zasoby"));
    EXPECT_EQ(list.names(), QStringList({"ma-ma.jpg"}));
    // The full path with a slash at its end must be recognised as the same folder as the relative
    // one given to prefetch().
    list.setFolder(dir.file(QStringLiteral("Zasoby/")));
    EXPECT_EQ(list.names(), QStringList({"ma-ma.jpg"}));
    EXPECT_EQ(list.folder(), dir.file(QStringLiteral("Zasoby")));
    // Names read ahead belong to their own folder only; another folder is read from disk.
    list.setFolder(QStringLiteral("inne"));
    EXPECT_EQ(list.names(), QStringList({"bu-ty.jpg"}));

    // After the drop the same folder gives what is really on disk.
    list.dropPrefetched();
    list.setFolder(QStringLiteral("Zasoby"));
    EXPECT_EQ(list.names(), QStringList({"ko-za.jpg"}));

    // Nothing read ahead (the program read its command line only later).
    list.prefetch(QStringLiteral("Zasoby"), {});
    // A default-made shared future has no state, and calling get() on one is undefined, so
    // setFolder() has to fall back to the disk.
    list.setFolder(QStringLiteral("Zasoby"));
    EXPECT_EQ(list.names(), QStringList({"ko-za.jpg"}));
}

// A row with two values uses ok for both checks, since okForTools takes its default from it. That
// works because members are initialised in the order of their declaration, so ok must stay above
// okForTools.
struct CheckCase {
    const char *name;
    bool ok;
    // The parents' tools refuse more than the game's start-up check.
    bool okForTools = ok;
};

void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }

class NameRules : public ::testing::TestWithParam<CheckCase> {};

TEST_P(NameRules, AcceptOrRefuseAName)
{
    const QString name = QString::fromUtf8(GetParam().name);
    // Both functions return the fault as text, and an empty text means the name is accepted.
    EXPECT_EQ(pictureNameFault(name).isEmpty(), GetParam().ok) << GetParam().name;
    EXPECT_EQ(pictureNameFaultForTools(name).isEmpty(), GetParam().okForTools) << GetParam().name;
}

// A hyphen at either end or next to another would leave an empty syllable. The limit is tested
// from both sides: a to j makes ten syllables and passes, a to k makes eleven and fails.
INSTANTIATE_TEST_SUITE_P(Table, NameRules,
                         ::testing::Values(CheckCase{"bu-ty.jpg", true}, CheckCase{"lam-pa.jpg", true},
                                           CheckCase{"miś.jpg", true}, CheckCase{"-bu-ty.jpg", false},
                                           CheckCase{"bu-ty-.jpg", false}, CheckCase{"bu--ty.jpg", false},
                                           CheckCase{"bu ty.jpg", false},
                                           // A hyphen before the extension, in either case.
                                           CheckCase{"bu-ty-.JPG", false}, CheckCase{".jpg", false},
                                           CheckCase{"bu*ty.jpg", false},
                                           CheckCase{"a-b-c-d-e-f-g-h-i-j.jpg", true},
                                           CheckCase{"a-b-c-d-e-f-g-h-i-j-k.jpg", false},
                                           // Control characters, which no one reads or types.
                                           CheckCase{"ry\nba.jpg", true, false}, CheckCase{"ry-\tba.jpg", true, false},
                                           CheckCase{"kot\x7f.jpg", true, false}),
                         [](const auto &row) {
                             // Picture names hold characters that GoogleTest does not allow in
                             // test names, so the row number stands in: the fourth row becomes
                             // refuses3. The word follows ok alone, so the control character rows
                             // read as accepts.
                             return std::string(row.param.ok ? "accepts" : "refuses") + std::to_string(row.index);
                         });

// Two names are bad, and "bu ty.jpg" is created first, yet a--ku.jpg sorts before it and is the
// one reported. The selection stays on it, so the caller can tell which entry failed.
TEST(FolderCheck, ReportsTheFirstBadNameInNameOrderAndStopsThere)
{
    TempFolder dir;
    for (const char *name : {"ko-za.jpg", "bu ty.jpg", "a--ku.jpg", "ma-ma.jpg"})
        dir.addFile(QString::fromUtf8(name));
    PictureList list;
    list.setFolder(dir.path());

    const FolderVerdict verdict = SprawdzPoprawnoscZasobow(list);

    EXPECT_FALSE(verdict.ok);
    EXPECT_EQ(verdict.badName, QStringLiteral("a--ku.jpg"));
    EXPECT_EQ(list.selectedName(), QStringLiteral("a--ku.jpg"));
    // The message is compared character by character, so its line breaks and the indent before the
    // name count too.
    EXPECT_EQ(verdict.message,
              QStringLiteral("Wykryto błędną nzwę obrazka : \n            a--ku.jpg\n"
                             "Popraw i uruchom aplikację ponownie lub wybierz inny katalog z obrazkami."));
}

TEST(FolderCheck, NamesTheSyllableCountOfAnOverlongWord)
{
    TempFolder dir;
    // Ten hyphens make eleven syllables, one over the limit. Each part is well formed, so the
    // length is the sole fault and gets a message of its own.
    dir.addFile(QStringLiteral("a-b-c-d-e-f-g-h-i-j-k.jpg"));
    PictureList list;
    list.setFolder(dir.path());

    const FolderVerdict verdict = SprawdzPoprawnoscZasobow(list);

    EXPECT_FALSE(verdict.ok);
    EXPECT_EQ(verdict.message,
              QStringLiteral("Wykryto zbyt dużą liczbę sylab (11) w wyrazie : \na-b-c-d-e-f-g-h-i-j-k.jpg\n"
                             "Maksymalna liczba sylab to 10. Popraw i uruchom aplikację ponownie lub wybierz "
                             "inny katalog z obrazkami."));
}

// The check runs at every folder change and again when the game is shown; the
// same names keep their verdict and new names get their own.
TEST(FolderCheck, KeepsItsVerdictForTheSameNamesOnly)
{
    PictureList list;
    // setNames() takes the names without touching the disk and in the order given, so the bad one
    // sits at index 1.
    list.setNames(QStringLiteral("Zasoby"), {QStringLiteral("ko-za.jpg"), QStringLiteral("a--ku.jpg"),
                                             QStringLiteral("ma-ma.jpg")});
    EXPECT_EQ(SprawdzPoprawnoscZasobow(list).badName, QStringLiteral("a--ku.jpg"));
    // Moving the selection away shows that a repeated check must put it back on the bad name, even
    // when the verdict is already known.
    list.select(2);
    EXPECT_EQ(SprawdzPoprawnoscZasobow(list).badName, QStringLiteral("a--ku.jpg"));
    EXPECT_EQ(list.selectedIndex(), 1);

    // The folder is the same but the bad name is gone, so a verdict remembered by folder alone
    // would be wrong here. Index 1 is now the last of two good names.
    list.setNames(QStringLiteral("Zasoby"), {QStringLiteral("ko-za.jpg"), QStringLiteral("ma-ma.jpg")});
    EXPECT_TRUE(SprawdzPoprawnoscZasobow(list).ok);
    EXPECT_EQ(list.selectedIndex(), 1);
}

TEST(FolderCheck, PassesAGoodFolderAndLeavesTheLastEntrySelected)
{
    TempFolder dir;
    for (const char *name : {"bu-ty.jpg", "ko-za.jpg", "a-ku-ku.JPG"})
        dir.addFile(QString::fromUtf8(name));
    PictureList list;
    list.setFolder(dir.path());

    const FolderVerdict verdict = SprawdzPoprawnoscZasobow(list);

    EXPECT_TRUE(verdict.ok);
    EXPECT_TRUE(verdict.badName.isEmpty());
    // A full pass ends on the last name in sorted order: a-ku-ku.JPG, bu-ty.jpg, ko-za.jpg. Code
    // that runs after the check cannot count on the earlier selection.
    EXPECT_EQ(list.selectedName(), QStringLiteral("ko-za.jpg"));
    EXPECT_TRUE(verdict.message.isEmpty());
}

} // namespace
