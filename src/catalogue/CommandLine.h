// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace brelonka {

// One option of a program's command line, for its parser and its help alike.
struct CommandOption {
    QStringList names; // a letter and a word: {"h", "help"}
    QString description;
    QString valueName; // empty: the option takes no value
};

// A line of a help section: an argument or a command, and what it is.
struct HelpEntry {
    QString term;
    QString description;
};

struct HelpSection {
    QString title;
    QList<HelpEntry> entries;
};

// What a program's help says besides its options.
struct CommandHelp {
    QStringList usage; // the lines after "Użycie:", each after the program's name
    QString description;
    QList<HelpSection> sections;
};

// Text for a terminal. A name from outside may hold characters a terminal
// obeys (escape sequences that retitle or recolour it, a carriage return
// that writes over the line) or that turn or break the text around them
// (bidirectional controls, line separators): each is shown as \xHH or
// \uHHHH instead. Line breaks of the program's own text stay when kept.
enum class LineBreaks { Kept, Escaped };
QString terminalText(const QString &text, LineBreaks lineBreaks = LineBreaks::Kept);
// Text as it is on standard output or standard error (stdout, stderr): on
// Windows a console is written in UTF-16, whatever its code page, and a pipe
// or a file gets UTF-8, as on Linux.
void writeText(const QString &text, FILE *stream);
// The text and a line break, through terminalText, on standard output or
// standard error.
void printOut(const QString &text);
void printError(const QString &text);

// The program's arguments, argv[0] first, as the user typed them: on
// Windows from the wide command line.
QStringList commandLineArguments(int argc, char *argv[]);

// The digits and dots of this version of the game and its tools.
QString programVersion();

// A program's command line, parsed by the toolkit's parser, answered in
// Polish: the toolkit's help and its error messages are English whatever
// the locale, so they are written here, from the same table as the parser.
// Every program takes -h/--help and -v/--version besides its own options.
class CommandLine {
public:
    CommandLine(QString program, CommandHelp help, QList<CommandOption> options);

    // arguments: as the program got them, its own name first. False on a
    // wrong command line; errorText() says what is wrong.
    bool parse(const QStringList &arguments);
    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }

    // Whether the arguments hold one of the toolkit's own options (-platform,
    // -style ...), which only the application object understands: a line
    // without one that the parser refuses is wrong, window system or not.
    static bool hasToolkitOption(const QStringList &arguments);

    bool helpAsked() const { return isSet(QStringLiteral("help")); }
    bool versionAsked() const { return isSet(QStringLiteral("version")); }

    // The help, wrapped to 80 columns, and the version: for standard output.
    QString helpText() const;
    static QString versionText() { return programVersion(); }
    // What is wrong with the last command line, and where help is.
    QString errorText() const;
    // A wrong use that the parser cannot see (two folders, no command), with
    // where help is.
    QString usageError(const QString &what) const;

private:
    QString m_program;
    CommandHelp m_help;
    QList<CommandOption> m_options;
    QStringList m_arguments;
    QCommandLineParser m_parser;
};

} // namespace brelonka
