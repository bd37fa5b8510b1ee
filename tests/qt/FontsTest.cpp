#include "qt/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

using namespace brelonka;

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void boardFontsComeOutAsTheirFreeSubstitutes_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("expected");
        for (const char *family : {"Arial", "MS Sans Serif", "Times New Roman", "Century Gothic", "Verdana",
                                   "Arial Black"}) {
            QTest::newRow(family) << QString::fromLatin1(family) << substituteFor(QString::fromLatin1(family));
        }
    }

    void boardFontsComeOutAsTheirFreeSubstitutes()
    {
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        QFont font(asked);
        font.setBold(true);
        font.setPointSize(72);
        const QString got = QFontInfo(font).family();
        // A machine with the real font uses it; elsewhere the substitute, and
        // never whatever fontconfig happens to prefer today.
        if (got != asked)
            QCOMPARE(got.section(QLatin1String(" ["), 0, 0), expected);

        const QFontMetrics metrics(font);
        for (const QChar letter : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"))
            QVERIFY2(metrics.inFont(letter), qPrintable(QStringLiteral("%1 lacks %2").arg(got, letter)));
    }
};

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
