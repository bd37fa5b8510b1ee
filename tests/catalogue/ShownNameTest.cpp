// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/ShownName.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;

// A name is shown on one line, isolated, and its own isolates closed inside
// it whatever it holds.
TEST(ShownName, IsOneIsolatedLineWhateverTheNameHolds)
{
    struct Case {
        const char16_t *name;
        const char16_t *shown;
    };
    const Case cases[]{
        {u"Łucja", u"\u2068Łucja\u2069"},
        {u"Ola\u2028Kowalska\u2029\nMaja\t1", u"\u2068Ola Kowalska  Maja 1\u2069"},
        {u"\u202ekot.jpg", u"\u2068\u202ekot.jpg\u2069"},
        {u"a\u2069b", u"\u2068ab\u2069"},
        {u"\u2067שלום", u"\u2068\u2067שלום\u2069\u2069"},
        {u"", u"\u2068\u2069"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shownName(QString::fromUtf16(c.name)), QString::fromUtf16(c.shown));
}

// A name past sixty characters, which only a file edited by hand holds,
// keeps its first forty and last nineteen around "…"; a surrogate pair is
// never cut in two.
TEST(ShownName, ANameTooLongForAnyLineKeepsItsBeginningAndItsEnd)
{
    const QString sixty = QString(30, QLatin1Char('a')) + QString(30, QLatin1Char('b'));
    EXPECT_EQ(shownName(sixty), QChar(0x2068) + sixty + QChar(0x2069));
    const QString long10000 = QString(5000, QLatin1Char('a')) + QString(5000, QLatin1Char('z'));
    EXPECT_EQ(shownName(long10000),
              QChar(0x2068) + QString(40, QLatin1Char('a')) + QChar(0x2026) + QString(19, QLatin1Char('z')) + QChar(0x2069));
    const QString smiles = QString::fromUtf16(u"😀").repeated(40); // 80 UTF-16 units
    const QString shown = shownName(smiles);
    EXPECT_EQ(shown, QChar(0x2068) + QString::fromUtf16(u"😀").repeated(20) + QChar(0x2026)
                         + QString::fromUtf16(u"😀").repeated(10) + QChar(0x2069));
}
