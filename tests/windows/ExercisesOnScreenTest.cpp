// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/GameWindow.h"

#include "fakes/WindowFixture.h"
#include "game/Game.h"
#include "windows/SettingsWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// Four pictures whose words begin apart, on the real window, in an exercise.
struct FourPictures {
    FourPictures()
    {
        for (const char *picture : {"ko-za.jpg", "ma-ma.jpg", "lo-dy.jpg", "ry-ba.jpg"})
            dir.addPicture(QStringLiteral("Zasoby/") + QLatin1String(picture));
        dir.enter();
    }
    TempFolder dir;
};

struct ChoiceOnScreen : FourPictures {
    explicit ChoiceOnScreen(ExerciseId exercise)
    {
        window.game().setExerciseOption(ExerciseOption::Exercise, static_cast<int>(exercise));
        window.start();
        window.activateWindow();
    }

    QLabel *choice(int n) const { return qobject_cast<QLabel *>(window.control(kChoicePictures[n - 1])); }
    Fakes fakes;
    GameWindow window{fakes.services()};
    bool created = window.create({1920, 1080});
    SettingsWindow settings{window.game(), fakes.dialogs, fakes.random};
};

} // namespace

class ExercisesOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    // A screen reader names each picture by its place, never by its word;
    // a click chooses it, and the keyboard's ring gives it the focus.
    void aPictureToChooseIsNamedByItsPlaceClickedOrReachedByTheKeys()
    {
        ChoiceOnScreen run(ExerciseId::First);
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        for (int n = 1; n <= 4; ++n) {
            QLabel *picture = run.choice(n);
            QVERIFY(picture->isVisible());
            QCOMPARE(picture->accessibleName(), QStringLiteral("Obrazek %1 z 4").arg(n));
            QVERIFY(!picture->pixmap().isNull());
        }
        QVERIFY(!run.window.picture()->isVisible());
        QTest::keyClick(&run.window, Qt::Key_Right);
        QCOMPARE(run.window.game().highlightedControl(), std::optional(Choice1));
        QCOMPARE(QApplication::focusWidget(), run.choice(1));
        // The keys reach the game while a picture has the focus.
        QTest::keyClick(run.choice(1), Qt::Key_Right);
        QCOMPARE(run.window.game().highlightedControl(), std::optional(Choice2));
        QCOMPARE(QApplication::focusWidget(), run.choice(2));

        QPushButton *next = run.window.button(BDalej);
        for (int n = 1; n <= 4 && !next->isEnabled(); ++n)
            QTest::mouseClick(run.choice(n), Qt::LeftButton);
        QVERIFY(next->isEnabled());
        int shown = 0;
        for (int n = 1; n <= 4; ++n)
            shown += run.choice(n)->isVisible() ? 1 : 0;
        QCOMPARE(shown, 1);
    }

    // "Policz sylaby": the number's key and its button answer alike; taps on
    // the picture are marked in the frame.
    void aNumberIsAnsweredByItsKeyOrItsButtonAndTapsAreMarked()
    {
        ChoiceOnScreen run(ExerciseId::Count);
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QPushButton *two = run.window.button(BLiczba2);
        QVERIFY(two->isVisible());
        QCOMPARE(two->accessibleName(), QStringLiteral("Dwie sylaby"));
        // The ring on a number gives it the focus; the arrows still move the ring.
        QTest::keyClick(&run.window, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), run.window.button(BLiczba1));
        QTest::keyClick(run.window.button(BLiczba1), Qt::Key_Right);
        QCOMPARE(run.window.game().highlightedControl(), std::optional(BLiczba2));
        QTest::keyClick(run.window.button(BLiczba2), Qt::Key_Left);
        QTest::keyClick(run.window.button(BLiczba1), Qt::Key_Left);
        QCOMPARE(run.window.game().highlightedControl(), std::optional(BLiczba6));
        QTest::mouseClick(run.window.picture(), Qt::LeftButton);
        QTest::mouseClick(run.window.picture(), Qt::LeftButton);
        QCOMPARE(run.window.syllableLabel(1)->text(), QStringLiteral("● ●"));
        QVERIFY(run.window.syllableLabel(1)->isVisible());
        QTest::keyClick(&run.window, Qt::Key_2);
        run.fakes.clock.advance(5000);
        QVERIFY(run.window.button(BDalej)->isEnabled());
        QTest::keyClick(&run.window, Qt::Key_Return);
        QVERIFY(!run.window.button(BDalej)->isEnabled());
        QTest::mouseClick(run.window.button(BLiczba2), Qt::LeftButton);
        run.fakes.clock.advance(5000);
        QVERIFY(run.window.button(BDalej)->isEnabled());
    }
};

QTEST_MAIN(ExercisesOnScreenTest)
#include "ExercisesOnScreenTest.moc"
