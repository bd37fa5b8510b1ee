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
