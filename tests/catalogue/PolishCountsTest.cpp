// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PolishCounts.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;

TEST(PolishCounts, WordsAreCountedAsPolishCountsThem)
{
    const std::pair<int, const char *> counts[]{{0, "0 słów"},    {1, "1 słowo"},     {2, "2 słowa"},
                                                {4, "4 słowa"},   {5, "5 słów"},      {12, "12 słów"},
                                                {14, "14 słów"},  {22, "22 słowa"},   {101, "101 słów"},
                                                {112, "112 słów"}, {124, "124 słowa"}};
    for (const auto &[count, text] : counts)
        EXPECT_EQ(wordCountText(count), QString::fromUtf8(text)) << count;
}
