// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/CommandLine.h"

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

namespace brelonka {

// Reads a program's arguments into Qt strings, parses them, builds Polish help and error texts,
// and writes text to a console, a pipe or a file. One table, the common options followed by the
// program's own, feeds both the parser and the help. parse has to run before errorText, which
// looks at the parser's state and at the arguments parse kept. helpText, errorText and usageError
// only return strings; printOut and printError escape a text with terminalText and hand it to
// writeText, which picks the encoding.
QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
#ifdef Q_OS_WIN
    // argv is in the 8-bit code page, which may not have a name's letters.
    Q_UNUSED(argv);
    int count = 0;
    // On failure the result is null, and the argv loop below still gives the arguments, read as
    // 8-bit text.
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments.append(QString::fromWCharArray(wide[i]));
        // The array and its strings are one block that the caller has to free; the names were
        // copied into QStrings above.
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void writeText(const QString &text, FILE *stream)
{
#ifdef Q_OS_WIN
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console, so its success, not the mode it reads, tells a
    // console from a pipe or a file.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // WriteConsoleW goes past the stream's buffer, so text already waiting there has to go out
        // first to keep the order.
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    std::fputs(text.toUtf8().constData(), stream);
#else
    std::fputs(qPrintable(text), stream);
#endif
}

QString terminalText(const QString &text, LineBreaks lineBreaks)
{
    // A line break is decided first, by the caller's choice: the range test after it would count
    // it among the control characters.
    const auto obeyed = [lineBreaks](char16_t c) {
        if (c == u'\n')
            return lineBreaks == LineBreaks::Escaped;
        return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e)
            || (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f || c == 0x061c;
    };
    if (std::none_of(text.cbegin(), text.cend(), [&obeyed](QChar c) { return obeyed(c.unicode()); }))
        return text;
    QString shown;
    shown.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!obeyed(c.unicode())) {
            shown.append(c);
        } else {
            const bool byte = c.unicode() <= 0xff;
            shown += (byte ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                + QString::number(c.unicode(), 16).toUpper().rightJustified(byte ? 2 : 4, QLatin1Char('0'));
        }
    }
    return shown;
}

void printOut(const QString &text)
{
    writeText(terminalText(text) + QLatin1Char('\n'), stdout);
}

void printError(const QString &text)
{
    writeText(terminalText(text) + QLatin1Char('\n'), stderr);
}

namespace {

constexpr qsizetype kWidth = 80;
// A term longer than this puts its description on the next line.
constexpr qsizetype kWidestTerm = 26;

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString termOf(const CommandOption &option)
{
    // Gives "-h, --help", with the value's name after a space when the option takes one.
    QStringList names;
    for (const QString &name : option.names)
        names.append(dashed(name));
    QString term = names.join(QStringLiteral(", "));
    if (!option.valueName.isEmpty())
        term += QLatin1Char(' ') + option.valueName;
    return term;
}

// Words of the text on lines no wider than the page, each after the indent.
QString wrapped(const QString &text, qsizetype indent, qsizetype firstColumn)
{
    QString out;
    qsizetype column = firstColumn;
    bool lineEmpty = true;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word: from column 70 a word of 9 letters ends at 80 and
        // stays, one of 10 moves to the next line. A word that is first on its line is never
        // moved, so one wider than the page runs over the edge.
        if (!lineEmpty && column + 1 + word.size() > kWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out;
}

QString entriesText(const QList<HelpEntry> &entries)
{
    // Only terms within the limit set the column, so one long term does not push every description
    // to the right.
    qsizetype termWidth = 0;
    for (const HelpEntry &entry : entries) {
        if (entry.term.size() <= kWidestTerm)
            termWidth = std::max(termWidth, entry.term.size());
    }
    // Two spaces before the term and two after it: if "-v, --version" (13) is the widest,
    // descriptions start at column 17 and "-h, --help" (10) is followed by 5 spaces.
    const qsizetype indent = 2 + termWidth + 2;
    QString out;
    for (const HelpEntry &entry : entries) {
        out += QStringLiteral("  ") + entry.term;
        // Only a term over kWidestTerm can be wider than termWidth, since all the others were
        // measured into it.
        if (entry.term.size() > termWidth)
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
        else
            out += QString(indent - 2 - entry.term.size(), QLatin1Char(' '));
        out += wrapped(entry.description, indent, indent) + QLatin1Char('\n');
    }
    return out;
}

// These stand first in every program's table, and so first in its help; the empty last field means
// that they take no value.
const QList<CommandOption> kEveryProgramsOptions{
    {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Pokazuje tę pomoc."), {}},
    {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Pokazuje wersję programu."), {}},
};

} // namespace

QString programVersion()
{
    return QStringLiteral(BRELONKA_VERSION);
}

CommandLine::CommandLine(QString program, CommandHelp help, QList<CommandOption> options)
    : m_program(std::move(program))
    , m_help(std::move(help))
    , m_options(kEveryProgramsOptions + options)
{
    // An empty value name makes the parser treat the option as a plain switch.
    for (const CommandOption &option : m_options)
        m_parser.addOption(QCommandLineOption(option.names, option.description, option.valueName));
}

bool CommandLine::parse(const QStringList &arguments)
{
    // Kept for errorText, which needs the last argument as it was typed.
    m_arguments = arguments;
    return m_parser.parse(arguments);
}

bool CommandLine::hasToolkitOption(const QStringList &arguments)
{
    // As the toolkit's manual (qt6options) lists them, with X11's own.
    static const QStringList kToolkitOptions{
        QStringLiteral("style"),           QStringLiteral("stylesheet"),      QStringLiteral("widgetcount"),
        QStringLiteral("reverse"),         QStringLiteral("qmljsdebugger"),   QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),     QStringLiteral("qwindowtitle"),
        QStringLiteral("session"),         QStringLiteral("display"),         QStringLiteral("geometry"),
        QStringLiteral("dialogs"),         QStringLiteral("fontengine"),      QStringLiteral("name"),
        QStringLiteral("title"),           QStringLiteral("visual"),          QStringLiteral("ncols"),
        QStringLiteral("cmap"),            QStringLiteral("nograb"),          QStringLiteral("dograb"),
        QStringLiteral("sync"),
    };
    // Skips the program's own name; after "--" everything is positional, whatever it starts with.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(u'-'))
            continue;
        // One or two hyphens and anything from "=" on are cut off, so "-platform" and
        // "--platform=xcb" both give "platform".
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        if (kToolkitOptions.contains(name))
            return true;
    }
    return false;
}

QString CommandLine::helpText() const
{
    QString out = QStringLiteral("Użycie:\n");
    for (const QString &line : m_help.usage)
        out += QStringLiteral("  ") + m_program + QLatin1Char(' ') + line + QLatin1Char('\n');
    out += QLatin1Char('\n') + wrapped(m_help.description, 0, 0) + QStringLiteral("\n\nOpcje:\n");
    QList<HelpEntry> options;
    for (const CommandOption &option : m_options)
        options.append({termOf(option), option.description});
    out += entriesText(options);
    for (const HelpSection &section : m_help.sections)
        out += QLatin1Char('\n') + section.title + QStringLiteral(":\n") + entriesText(section.entries);
    return out;
}

QString CommandLine::errorText() const
{
    // Unknown options are answered first, and only the first of them is named.
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return usageError(QStringLiteral("Nieznana opcja: %1.").arg(dashed(unknown.constFirst())));
    // The toolkit's only other complaint: an option's value is missing,
    // which happens only at the end of the line.
    for (const CommandOption &option : m_options) {
        for (const QString &name : option.names) {
            // The last argument is compared with each spelling, so the message repeats the one
            // that was typed. The size test keeps the program's own name from being taken for an
            // option.
            if (!option.valueName.isEmpty() && m_arguments.size() > 1 && m_arguments.constLast() == dashed(name))
                return usageError(QStringLiteral("Po opcji %1 podaj %2.").arg(dashed(name), option.valueName));
        }
    }
    return usageError(QStringLiteral("Nie rozumiem wiersza polecenia."));
}

QString CommandLine::usageError(const QString &what) const
{
    return what + QStringLiteral("\nPomoc: ") + m_program + QStringLiteral(" --help");
}

} // namespace brelonka
