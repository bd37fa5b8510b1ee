// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/CommandLine.h"

#include "fakes/QtPrinters.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace brelonka;

namespace {

// Checks the program's command line from the user's side: the help text, the error messages, the
// toolkit options and the parsed values. The tests of help and parsing take a fresh CommandLine
// from this helper, which describes a small made-up program, so no parse result leaks from one
// test to another. A line has to be parsed before its error text, flags or values are read,
// whereas the toolkit check and the version text are static and need no object.
CommandLine program()
{
    // The words option names a value, so an argument must follow it; fullscreen leaves that field
    // empty and is a plain switch. The argument's description is longer than 80 characters on
    // purpose, to force a wrap.
    return CommandLine(QStringLiteral("prog"),
                       {{QStringLiteral("[opcje] KATALOG")},
                        QStringLiteral("Opis programu."),
                        {{QStringLiteral("Argumenty"),
                          {{QStringLiteral("KATALOG"),
                            QStringLiteral("Bardzo długi opis argumentu, który nie mieści się w jednym wierszu "
                                           "i musi zostać zawinięty pod swoją kolumną.")}}}}},
                       {{{QStringLiteral("words")}, QStringLiteral("Słowa."), QStringLiteral("SŁOWA")},
                        {{QStringLiteral("f"), QStringLiteral("fullscreen")}, QStringLiteral("Ekran."), {}}});
}

// What a terminal would obey is shown, not obeyed; Polish letters, and the
// line breaks of the program's own text when kept, are as they were.
TEST(TerminalText, ControlsAndTextTurningCharactersAreShownEscaped)
{
    struct Case {
        const char16_t *text;
        const char16_t *kept;
        const char16_t *escaped;
    };
    const Case cases[]{
        {u"\x1b]0;tytuł\x07\x1b[31mkot", u"\\x1B]0;tytuł\\x07\\x1B[31mkot", u"\\x1B]0;tytuł\\x07\\x1B[31mkot"},
        {u"Zażółć gęślą jaźń", u"Zażółć gęślą jaźń", u"Zażółć gęślą jaźń"},
        {u"a\nb\rc\td", u"a\nb\\x0Dc\\x09d", u"a\\x0Ab\\x0Dc\\x09d"},
        {u"\u009b31m\u007f", u"\\x9B31m\\x7F", u"\\x9B31m\\x7F"},
        {u"kot\u202egnp.exe\u2028\u2066x\u2069", u"kot\\u202Egnp.exe\\u2028\\u2066x\\u2069",
         u"kot\\u202Egnp.exe\\u2028\\u2066x\\u2069"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(terminalText(QString::fromUtf16(c.text)), QString::fromUtf16(c.kept));
        EXPECT_EQ(terminalText(QString::fromUtf16(c.text), LineBreaks::Escaped), QString::fromUtf16(c.escaped));
    }
}

TEST(CommandLines, HelpIsPolishAndFitsATerminal)
{
    const QString help = program().helpText();
    // The help and version options are expected although program() does not declare them. The
    // blank after each option demands a gap before its description.
    for (const char *expected : {"Użycie:\n  prog [opcje] KATALOG\n", "Opcje:\n", "  -h, --help ", "  -v, --version ",
                                 "  --words SŁOWA ", "  -f, --fullscreen ", "Argumenty:\n  KATALOG  Bardzo"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(expected))) << expected << "\n" << help.toStdString();
    }
    // The length is counted in QString characters, so a Polish letter counts once and not as its
    // two UTF-8 bytes. The two English words come from the help of Qt's own parser.
    for (const QString &line : help.split(u'\n')) {
        EXPECT_LE(line.size(), 80) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("Usage")) || line.contains(QStringLiteral("Displays")));
    }
    // The wrapped description goes on under its column.
    EXPECT_TRUE(help.contains(QStringLiteral("\n           ")));
}

struct WrongLine {
    // The arguments come without the program name, which the test puts in front because parse()
    // expects it first.
    QStringList arguments;
    const char *error;
};

void PrintTo(const WrongLine &c, std::ostream *os) { *os << c.arguments.join(u' ').toStdString(); }

class WrongCommandLines : public ::testing::TestWithParam<WrongLine> {};

TEST_P(WrongCommandLines, AreToldInPolishWithWhereHelpIs)
{
    CommandLine line = program();
    EXPECT_FALSE(line.parse(QStringList{QStringLiteral("prog")} + GetParam().arguments));
    // The table holds just the first line of the message; the hint about help is the same for
    // every row.
    EXPECT_EQ(line.errorText(), QString::fromUtf8(GetParam().error) + QStringLiteral("\nPomoc: prog --help"));
}

// The rows cover an unknown long and short option, a value missing at the end of the line, and a
// value given to a switch.
INSTANTIATE_TEST_SUITE_P(Table, WrongCommandLines,
                         ::testing::Values(WrongLine{{"--nieznana"}, "Nieznana opcja: --nieznana."},
                                           WrongLine{{"-x"}, "Nieznana opcja: -x."},
                                           WrongLine{{"KATALOG", "--words"}, "Po opcji --words podaj SŁOWA."},
                                           WrongLine{{"--fullscreen=tak"}, "Nie rozumiem wiersza polecenia."}));

TEST(CommandLines, TheToolkitsOwnOptionsAreKnownWithEitherDash)
{
    // Works on the raw arguments, program name included, with no parser set up.
    const auto has = [](std::initializer_list<const char *> arguments) {
        QStringList line{QStringLiteral("prog")};
        for (const char *argument : arguments)
            line.append(QString::fromUtf8(argument));
        return CommandLine::hasToolkitOption(line);
    };
    // The option is found in front of its value, joined to it by an equals sign, or after a folder
    // name.
    EXPECT_TRUE(has({"-platform", "xcb", "gra"}));
    EXPECT_TRUE(has({"--style=Fusion"}));
    EXPECT_TRUE(has({"gra", "-reverse"}));
    EXPECT_FALSE(has({"--nieznana"}));
    EXPECT_FALSE(has({"platform"})) << "a folder named so is no option";
    EXPECT_FALSE(has({"--", "-platform"})) << "after -- every argument is a folder";
}

TEST(CommandLines, HelpAndTheVersionAreAskedEitherWay)
{
    // KATALOG is absent from these lines and parse() still succeeds, so a missing folder is not a
    // parse error.
    for (const QStringList &arguments : {QStringList{"prog", "-h"}, QStringList{"prog", "--help"}}) {
        CommandLine line = program();
        ASSERT_TRUE(line.parse(arguments));
        EXPECT_TRUE(line.helpAsked());
    }
    CommandLine line = program();
    ASSERT_TRUE(line.parse({QStringLiteral("prog"), QStringLiteral("-v"), QStringLiteral("--words"),
                            QStringLiteral("koza,lody")}));
    EXPECT_TRUE(line.versionAsked());
    // The value is looked up by the option's name without dashes and comes back whole, with its
    // comma unsplit.
    EXPECT_EQ(line.value(QStringLiteral("words")), QStringLiteral("koza,lody"));
    // At least two groups of digits are needed: 1.2 and 1.2.3 match, but 1 or 1.2-beta does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$")).match(CommandLine::versionText()).hasMatch());
}

} // namespace
