// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ChildChoiceWindow.h"

#include <QAccessible>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace brelonka;

namespace {

// Each key and how many times it is pressed.
using Keys = QList<std::pair<Qt::Key, int>>;

QList<Child> fiveChildren()
{
    QList<Child> children;
    for (const char *name : {"Ala", "Bartek", "Celina", "Darek", "Ela"})
        children.append({QString::fromLatin1(name), QString::fromLatin1(name), QStringLiteral("#1e88e5")});
    return children;
}

// Runs the window as the program does, with the keys pressed once it shows.
std::optional<Child> chooseWithKeys(const Keys &keys)
{
    ChildChoiceWindow window(fiveChildren());
    QTimer::singleShot(0, &window, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (const auto &[key, times] : keys) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(QApplication::focusWidget(), key);
        }
    });
    window.exec();
    return window.chosen();
}

} // namespace

class ChildChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void eachChildIsABigButtonReadAsTheirName()
    {
        ChildChoiceWindow window(fiveChildren());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Kto gra?"));
        QCOMPARE(window.buttons().size(), 5);
        for (QPushButton *button : window.buttons()) {
            // Read as the name; shown isolated, in its own direction.
            QCOMPARE(QChar(0x2068) + QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name) + QChar(0x2069),
                     button->text());
            QVERIFY(button->width() >= 200 && button->height() >= 100);
        }
        QCOMPARE(QApplication::focusWidget(), window.buttons().first());
    }

    // A name as long as the editor takes (40 letters), or one of 10,000 put
    // into the file by hand: the window stays on the screen, the first name
    // whole, the other cut in the middle and whole in its tooltip.
    void longNamesKeepTheWindowOnTheScreen()
    {
        const QString forty = QStringLiteral("Maria Magdalena Konstancja Wielkopolska");
        const QString huge(10000, QLatin1Char('a'));
        ChildChoiceWindow window({{QStringLiteral("1"), forty, QStringLiteral("#1e88e5")},
                                  {QStringLiteral("2"), huge, QStringLiteral("#e53935")}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.frameGeometry().width() <= window.screen()->availableGeometry().width(),
                 qPrintable(QStringLiteral("%1 px wide").arg(window.frameGeometry().width())));
        // Each name, whole or cut, fits its button, every line of it.
        for (QPushButton *button : window.buttons()) {
            QVERIFY(window.rect().contains(button->geometry()));
            for (const QString &line : button->text().split(QLatin1Char('\n')))
                QVERIFY(button->fontMetrics().horizontalAdvance(line) < button->width());
        }
        QCOMPARE(window.buttons().at(0)->text(), QChar(0x2068) + forty + QChar(0x2069));
        QVERIFY(window.buttons().at(1)->text().contains(QChar(0x2026)));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.buttons().at(1))->text(QAccessible::Name), huge);
    }

    // A name of 40 letters too wide for a line wraps, at its spaces, and is
    // whole on its button: nothing of it cut at either end.
    void aLongNameWrapsWhole()
    {
        // Forty of the widest letters: too wide for one line even on this
        // full HD screen, as a long name is on a school's 1366 × 768 one.
        const QString wide = QStringLiteral("WWWWWWWWWWWW WWWWWWWWWWWWW ŁWWWWWWWWWWWW");
        QCOMPARE(wide.size(), 40);
        ChildChoiceWindow window({{QStringLiteral("1"), wide, QStringLiteral("#1e88e5")},
                                  {QStringLiteral("2"), QStringLiteral("Ola 🦄"), QStringLiteral("#e53935")}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPushButton *button = window.buttons().at(0);
        const QStringList lines = button->text().split(QLatin1Char('\n'));
        QVERIFY2(lines.size() > 1, qPrintable(button->text()));
        QString joined;
        for (const QString &line : lines) {
            QVERIFY(line.startsWith(QChar(0x2068)) && line.endsWith(QChar(0x2069)));
            QVERIFY(button->fontMetrics().horizontalAdvance(line) < button->width());
            joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + line.mid(1, line.size() - 2);
        }
        QCOMPARE(joined, wide);
        QVERIFY(button->toolTip().isEmpty());
        QCOMPARE(window.buttons().at(1)->text(), QChar(0x2068) + QStringLiteral("Ola 🦄") + QChar(0x2069));
    }

    // Five children stand in a grid of three columns: Ala Bartek Celina / Darek Ela.
    void theArrowsMoveThroughTheGridAndEnterOrSpaceChoose_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Enter on the first") << Keys{{Qt::Key_Return, 1}} << "Ala";
        QTest::newRow("right twice, Space")
            << Keys{{Qt::Key_Right, 2}, {Qt::Key_Space, 1}} << "Celina";
        QTest::newRow("down")
            << Keys{{Qt::Key_Down, 1}, {Qt::Key_Enter, 1}} << "Darek";
        QTest::newRow("up from the top to the bottom of its column")
            << Keys{{Qt::Key_Right, 1}, {Qt::Key_Up, 1}, {Qt::Key_Return, 1}} << "Ela";
        QTest::newRow("left round to the last")
            << Keys{{Qt::Key_Left, 1}, {Qt::Key_Return, 1}} << "Ela";
        QTest::newRow("Tab") << Keys{{Qt::Key_Tab, 3}, {Qt::Key_Space, 1}} << "Darek";
    }
    void theArrowsMoveThroughTheGridAndEnterOrSpaceChoose()
    {
        QFETCH(Keys, keys);
        QFETCH(QString, chosen);
        const std::optional<Child> child = chooseWithKeys(keys);
        QVERIFY(child);
        QCOMPARE(child->name, chosen);
    }

    // Black letters on yellow, white on blue: the name is read on any colour.
    void aNameStandsOutOnALightColourAndOnADarkOne_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("darkLetters");
        QTest::newRow("yellow") << "#ffff00" << true;
        QTest::newRow("light green") << "#9ccc65" << true;
        QTest::newRow("dark blue") << "#1565c0" << false;
        QTest::newRow("purple") << "#8e24aa" << false;
    }
    void aNameStandsOutOnALightColourAndOnADarkOne()
    {
        QFETCH(QString, colour);
        QFETCH(bool, darkLetters);
        ChildChoiceWindow window({{QStringLiteral("1"), QStringLiteral("Łucja"), colour}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage face = window.buttons().first()->grab().toImage();
        int letterPixels = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                const int lightness = QColor(face.pixel(x, y)).lightness();
                letterPixels += darkLetters ? lightness < 40 : lightness > 235;
            }
        }
        QVERIFY2(letterPixels > 100, qPrintable(QString::number(letterPixels)));
    }

    void aTapChoosesAndClosingChoosesNobody()
    {
        {
            ChildChoiceWindow window(fiveChildren());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
            const QPoint bartek = window.buttons().at(1)->mapTo(&window, window.buttons().at(1)->rect().center());
            QTest::touchEvent(&window, screen.get()).press(0, bartek, &window);
            QTest::touchEvent(&window, screen.get()).release(0, bartek, &window);
            QTRY_COMPARE(window.chosen().value_or(Child{}).name, QStringLiteral("Bartek"));
        }
        QVERIFY(!chooseWithKeys({{Qt::Key_Escape, 1}}));
    }
};

QTEST_MAIN(ChildChoiceTest)
#include "ChildChoiceTest.moc"
