#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"

#include "fakes/TempFolder.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

TEST(PictureList, HoldsTheJpegFilesOfItsFolderOnlyInPolishOrder)
{
    TempFolder dir;
    for (const char *name : {"ży-rafa.jpg", "ty-gry-s.jpg", "zu-pa.jpg", "BU-TY.JPG", "ćma.jpg", "łódź.jpg",
                             "a-ku-ku.Jpg", "co.jpg", "lis.jpg", "notatki.txt", "kot.jpeg", ".ukryty.jpg"})
        dir.addFile(QString::fromUtf8(name));
    dir.makeFolder(QStringLiteral("folder.jpg"));

    PictureList list;
    list.setFolder(dir.path() + QStringLiteral("/"));
    EXPECT_EQ(list.names(), QStringList({"a-ku-ku.Jpg", "BU-TY.JPG", "co.jpg", "ćma.jpg", "lis.jpg", "łódź.jpg",
                                         "ty-gry-s.jpg", "zu-pa.jpg", "ży-rafa.jpg"}));
    EXPECT_EQ(list.pictureFolder(), dir.path() + QStringLiteral("/"));

    list.setFolder(dir.file(QStringLiteral("brak")));
    EXPECT_EQ(list.count(), 0);
}

struct CheckCase {
    const char *name;
    bool ok;
};

void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }

class NameRules : public ::testing::TestWithParam<CheckCase> {};

TEST_P(NameRules, AcceptOrRefuseAName)
{
    EXPECT_EQ(pictureNameFault(QString::fromUtf8(GetParam().name)).isEmpty(), GetParam().ok) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Table, NameRules,
                         ::testing::Values(CheckCase{"bu-ty.jpg", true}, CheckCase{"lam-pa.jpg", true},
                                           CheckCase{"miś.jpg", true}, CheckCase{"-bu-ty.jpg", false},
                                           CheckCase{"bu-ty-.jpg", false}, CheckCase{"bu--ty.jpg", false},
                                           CheckCase{"bu ty.jpg", false},
                                           // A hyphen before the extension, in either case.
                                           CheckCase{"bu-ty-.JPG", false}, CheckCase{".jpg", false},
                                           CheckCase{"bu*ty.jpg", false},
                                           CheckCase{"a-b-c-d-e-f-g-h-i-j.jpg", true},
                                           CheckCase{"a-b-c-d-e-f-g-h-i-j-k.jpg", false}),
                         [](const auto &row) {
                             return std::string(row.param.ok ? "accepts" : "refuses") + std::to_string(row.index);
                         });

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
    EXPECT_EQ(verdict.message,
              QStringLiteral("Wykryto błędną nzwę obrazka : \n            a--ku.jpg\n"
                             "Popraw i uruchom aplikację ponownie lub wybierz inny katalog z obrazkami."));
}

TEST(FolderCheck, NamesTheSyllableCountOfAnOverlongWord)
{
    TempFolder dir;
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
    EXPECT_EQ(list.selectedName(), QStringLiteral("ko-za.jpg"));
    EXPECT_TRUE(verdict.message.isEmpty());
}

} // namespace
