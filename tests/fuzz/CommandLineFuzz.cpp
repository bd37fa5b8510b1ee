// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program's command line, its arguments the input's lines: parsed or
// refused in Polish, and what reaches the terminal obeys nothing.
#include "catalogue/CommandLine.h"
#include "fuzz/FuzzInput.h"

using namespace brelonka;
using namespace brelonka::fuzzing;

namespace {

// True when the text holds a control character or U+202E, the right-to-left override. A newline is
// let through, since messages may span lines; a tab (0x09) or an escape (0x1b) is not.
bool obeyable(const QString &text)
{
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != QLatin1Char('\n')) || (c.unicode() >= 0x7f && c.unicode() <= 0x9f)
            || c.unicode() == 0x202e)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CommandLine parser(QStringLiteral("brelonka"),
                       {{QStringLiteral("[KATALOG_GRY]")}, QStringLiteral("Gra."), {}},
                       {{{QStringLiteral("f"), QStringLiteral("fullscreen")}, QStringLiteral("Cały ekran."), {}},
                        {{QStringLiteral("words")}, QStringLiteral("Słowa."), QStringLiteral("SŁOWA")},
                        {{QStringLiteral("database")}, QStringLiteral("Serwer."), QStringLiteral("ADRES")}});
    // The program's name goes first, as in argv, so the input's lines are the arguments after it.
    // Empty input still gives one empty argument.
    QStringList arguments{QStringLiteral("brelonka")};
    arguments += QString::fromUtf8(bytesOf(data, size)).split(QLatin1Char('\n'));
    if (!parser.parse(arguments)) {
        // A refusal must say why.
        require(!parser.errorText().isEmpty());
        require(!obeyable(terminalText(parser.errorText())));
    }
    // Checked for accepted lines too: the joined arguments take the raw input into a message even
    // when parse found no error.
    require(!obeyable(terminalText(parser.usageError(arguments.join(QLatin1Char(' '))))));
    return 0;
}
