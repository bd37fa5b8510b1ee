// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

using namespace brelonka;

namespace {

QString shownFamily(const QString &asked)
{
    QFont font(asked);
    font.setBold(true);
    font.setPointSize(72);
    // fontconfig names some faces with their foundry: "URW Gothic [urw]".
    return QFontInfo(font).family().section(QLatin1String(" ["), 0, 0);
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    // Debian's fontconfig already maps Arial, Times New Roman, Verdana and
    // Arial Black to the faces chosen here; these two it does not, so they
    // show that the substitutions are the game's own.
    void initTestCase()
    {
        const std::pair<QString, QString> unmapped[] = {{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
                                                        {QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic")}};
        for (const auto &[family, twin] : unmapped) {
            QVERIFY2(shownFamily(family) != twin,
                     qPrintable(family + QStringLiteral(" is mapped without the game's substitutions")));
        }
        installFontSubstitutions();
    }

    void boardFontsComeOutAsTheirFreeSubstitutes_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Arial") << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
        QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif") << QStringLiteral("Liberation Sans");
        QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
        QTest::newRow("Century Gothic") << QStringLiteral("Century Gothic") << QStringLiteral("URW Gothic");
        QTest::newRow("Verdana") << QStringLiteral("Verdana") << QStringLiteral("DejaVu Sans");
        QTest::newRow("Arial Black") << QStringLiteral("Arial Black") << QStringLiteral("DejaVu Sans");
    }

    void boardFontsComeOutAsTheirFreeSubstitutes()
    {
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        const QString got = shownFamily(asked);
        // A machine with the real font uses it; elsewhere the substitute, and
        // never whatever fontconfig happens to prefer today.
        if (got != asked)
            QCOMPARE(got, expected);
        // The game's own mapping, for systems whose fontconfig knows none.
        QVERIFY(QFont::substitutes(asked).contains(expected, Qt::CaseInsensitive));

        QFont font(asked);
        font.setBold(true);
        font.setPointSize(72);
        const QFontMetrics metrics(font);
        for (const QChar letter : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"))
            QVERIFY2(metrics.inFont(letter), qPrintable(QStringLiteral("%1 lacks %2").arg(got, letter)));
    }
};

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
