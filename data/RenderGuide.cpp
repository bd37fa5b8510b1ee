// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-render-guide: the parents' guide as a page a browser shows, made
// at build time from the Polish part of the README ("## Dla rodziców i
// nauczycieli" up to the next part), with Qt's own Markdown reader.
// Usage: brelonka-render-guide README.md GUIDE.html
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() != 2) {
        std::fputs("Usage: brelonka-render-guide README.md GUIDE.html\n", stderr);
        return 2;
    }
    QFile readme(args[0]);
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(args[0]));
        return 1;
    }
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## Dla rodziców i nauczycieli"));
    if (start < 0) {
        std::fprintf(stderr, "%s: no part \"Dla rodziców i nauczycieli\"\n", qPrintable(args[0]));
        return 1;
    }
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("\n## ")), start + 1);
    // The part's heading becomes the page's title.
    QString part = text.mid(start + 1, end < 0 ? -1 : end - start - 1);
    part.replace(0, part.indexOf(u'\n'), QStringLiteral("# Brelonka: poradnik dla rodziców i nauczycieli"));

    QTextDocument guide;
    // Big enough to read at arm's length; the page's width is the browser's.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSize(13);
    guide.setDefaultFont(font);
    guide.setMarkdown(part);
    guide.setMetaInformation(QTextDocument::DocumentTitle,
                             QStringLiteral("Brelonka: poradnik dla rodziców i nauczycieli"));
    QString html = guide.toHtml();
    // In Polish, in lines short enough to read.
    html.replace(QStringLiteral("<html>"), QStringLiteral("<html lang=\"pl\">"));
    html.replace(QStringLiteral("</style>"),
                 QStringLiteral("body { max-width: 46em; margin: 1em auto; padding: 0 1em; }\n</style>"));
    QSaveFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(html.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s: cannot be written\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
