// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ExercisesWindow.h"

#include "fakes/FakeRecord.h"
#include "fakes/WindowFixture.h"
#include "game/KeptExercises.h"
#include "windows/AccessWindow.h"

#include <QCheckBox>
#include <QPointingDevice>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Words of stages 2 (ma-ma), 3 (ko-za), 4 (kot) and 7 (kro-wa), ready
// before the windows are made in their folder.
struct StagedFolder {
    // The pictures are added first and the folder is entered last, so a derived type's members,
    // built after this constructor, already find all four words.
    StagedFolder()
    {
        for (const char *picture : {"ma-ma.jpg", "ko-za.jpg", "kot.jpg", "kro-wa.jpg"})
            dir.addPicture(QStringLiteral("Zasoby/") + QLatin1String(picture));
        dir.enter();
    }
    TempFolder dir;
};

// The real game window on them.
struct StagedOnScreen : StagedFolder {
    // The body runs after every member is built. The random script is therefore set once the
    // window is created and the settings window made, but before start(), which puts the first
    // word on the board.
    StagedOnScreen()
    {
        fakes.random.script = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        window.start();
    }
    // Only a path inside the temporary folder. No file stands there until a choice is kept, and
    // the first test relies on that.
    QString kept() const { return dir.file(QStringLiteral("cwiczenia.ini")); }

    // The order of these members matters: the window is built from the services of the fakes, and
    // the settings window from the game inside the window. Reordering them would use objects
    // before they exist.
    Fakes fakes;
    GameWindow window{fakes.services()};
    // An initialiser rather than a line in the constructor's body, so that create() runs after the
    // window is constructed and before the settings window is.
    bool created = window.create({1920, 1080});
    SettingsWindow settings{window.game(), fakes.dialogs, fakes.random};
};

// Sends a press and a release to the native window handle instead of a chosen widget, so Qt itself
// decides who gets the key, as it does with a real keyboard. The last argument says that it is not
// an auto-repeat.
void key(GameWindow &window, Qt::Key code)
{
    QTest::simulateEvent(window.windowHandle(), true, code, {}, QString(), false);
    QTest::simulateEvent(window.windowHandle(), false, code, {}, QString(), false);
}

// The file name of the latest sound without its folder. With nothing played it gives an empty
// string, so a comparison fails with a readable message instead of reading the back of an empty
// list.
QString lastHeard(const Fakes &fakes)
{
    return fakes.sound.playbacks.empty() ? QString() : QFileInfo(fakes.sound.playbacks.back().path).fileName();
}

// The texts in the order of the list, so a position in the result is also the index of the item in
// the box.
QStringList entries(const QComboBox *box)
{
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        all.append(box->itemText(i));
    return all;
}

} // namespace

// Each slot builds its own folder, fakes and windows, so no choice or kept file passes from one
// test to the next. List choices are made by emitting activated() by hand, because
// setCurrentIndex() moves the list without emitting it.
class ExercisesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A stage takes in the words of the stages below it, so the counts add up: stage 2 has ma-ma
    // alone, stage 4 has ma-ma, ko-za and kot, and stage 7 has all four.
    void eachStageSaysHowManyWordsItDealsAndAStageWithoutOneCannotBeChosen()
    {
        StagedOnScreen run;
        // An empty child id means that nobody in particular plays; choices then belong to
        // everyone.
        ExercisesWindow window(run.window.game(), run.fakes.dialogs, QString(), QString(), run.kept());
        window.show();
        const QStringList shown = entries(window.stage());
        QCOMPARE(shown.size(), 8);
        QCOMPARE(shown[0], QStringLiteral("wszystkie słowa (4 słowa)"));
        // The expected texts cover the Polish plural forms: 0 słów, 1 słowo, and 3 or 4 słowa.
        QCOMPARE(shown[1], QStringLiteral("do etapu 1: samogłoski (a, o, u, e, i, y; 0 słów)"));
        QCOMPARE(shown[2], QStringLiteral("do etapu 2: sylaby otwarte z p, m, b, l, f, w, t, d (ma, ta, po, bu; 1 słowo)"));
        QVERIFY(shown[4].endsWith(QStringLiteral("3 słowa)")));
        QVERIFY(shown[7].endsWith(QStringLiteral("4 słowa)")));
        // Whether one entry can be chosen is kept in the list's model, not in the box, so the
        // check needs the item itself. Index 1 is stage 1, which has no word here.
        const auto *model = qobject_cast<QStandardItemModel *>(window.stage()->model());
        QVERIFY(!model->item(1)->isEnabled());
        QVERIFY(model->item(2)->isEnabled());
        QCOMPARE(window.stage()->currentIndex(), 0);
        // Looking changes nothing and writes nothing.
        QVERIFY(!QFile::exists(run.kept()));
        QVERIFY(run.window.game().exercises().untouched());
    }

    void everyControlHasAPlaceOfItsOwn()
    {
        StagedOnScreen run;
        ExercisesWindow window(run.window.game(), run.fakes.dialogs, QStringLiteral("id-oli"), QStringLiteral("Ola"),
                               run.kept());
        window.show();
        // One below the other, in this order.
        const QList<QWidget *> controls{window.exercise(), window.stage(), window.capitals(), window.adaptive()};
        // Each control is compared with the one before it, and the first has none. geometry() is
        // in the parent's coordinates, so the comparison needs these controls to share a parent.
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QVERIFY(controls[i]->isVisible());
            if (i > 0)
                QVERIFY2(controls[i]->geometry().top() >= controls[i - 1]->geometry().bottom(),
                         qPrintable(controls[i]->objectName() + QStringLiteral(" over ") + controls[i - 1]->objectName()));
        }
        // Named as its menu item, each control findable by its name, and a
        // button that closes it below them all.
        QCOMPARE(window.windowTitle(), QStringLiteral("Ćwiczenia"));
        // findChild() returns a single widget for a name, so two controls sharing one name would
        // fail here for one of them.
        for (QWidget *control : controls)
            QCOMPARE(window.findChild<QWidget *>(control->objectName()), control);
        auto *buttons = window.findChild<QDialogButtonBox *>();
        QVERIFY(buttons && buttons->isVisible());
        // The loop above has shown that the last control is the lowest, so comparing the buttons
        // with it alone is enough.
        QVERIFY(buttons->geometry().top() >= controls.constLast()->geometry().bottom());
    }

    // "Dostępność" from "Ćwiczenia": each option kept at once as the child's
    // own, the letters of the syllable to find only beside the captions, and
    // the caption strip on the game's board as the sound starts.
    void theAccessWindowKeepsEachOptionForTheChildAndTheBoardShowsTheCaption()
    {
        StagedOnScreen run;
        ExercisesWindow window(run.window.game(), run.fakes.dialogs, QStringLiteral("id-oli"), QStringLiteral("Ola"),
                               run.kept());
        auto *open = window.findChild<QPushButton *>(QStringLiteral("access"));
        QVERIFY(open && open->text() == QStringLiteral("Dostępność…"));
        // The access window is reached directly, without pressing its button, so no dialog has to
        // be opened and closed here.
        AccessWindow *access = window.access();
        QCOMPARE(access->windowTitle(), QStringLiteral("Dostępność"));
        QCheckBox *captions = access->option(ExerciseOption::Captions);
        QCheckBox *letters = access->option(ExerciseOption::FindLetters);
        QVERIFY(captions && letters);
        QCOMPARE(captions->text(), QStringLiteral("Napisy do dźwięków"));
        // Both options start off, and the letters cannot be turned on before the captions are.
        QVERIFY(!captions->isChecked() && !letters->isEnabled());
        // There is no strip yet while the captions are off, so the pointer has to be fetched again
        // after the first captioned sound.
        QVERIFY(!run.window.captionStrip());

        // setChecked() emits toggled() but not clicked(), so the option has to follow the state of
        // the box and not only the mouse.
        captions->setChecked(true);
        QVERIFY(run.window.game().exercises().captions());
        QVERIFY(letters->isEnabled());
        {
            // A key under "dziecko-id-oli" belongs to that child and a bare key to everyone. Both
            // are looked at, so an option written for everyone by mistake would be noticed.
            const QSettings file(run.kept(), QSettings::IniFormat);
            QCOMPARE(file.value(QStringLiteral("dziecko-id-oli/captions")).toInt(), 1);
            QVERIFY(!file.contains(QStringLiteral("captions")));
        }
        // A syllable clicked is said, and written in the strip above the board.
        run.fakes.sound.playbacks.clear();
        // Which label holds the first syllable depends on how the word was dealt, so the number is
        // taken from the word, and the sound file is named after that label's caption.
        const int n = run.window.game().word().syllables[0].LabelNo;
        run.dir.addFile(QStringLiteral("Sylaby/") + run.window.game().view().label(n).caption + QStringLiteral(".wav"));
        QTest::mouseClick(run.window.syllableLabel(n), Qt::LeftButton);
        QLabel *strip = run.window.captionStrip();
        QVERIFY(strip && strip->isVisible());
        QCOMPARE(strip->text(), run.window.game().view().label(n).caption);
        // With this attribute mouse events pass through the strip to whatever lies under it, so
        // showing a caption takes no clicks from the game.
        QVERIFY(strip->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The strip goes by the fake clock, so moving that clock by 2000 is enough and nothing
        // really waits.
        run.fakes.clock.advance(2000);
        QVERIFY(!strip->isVisible());

        // The switches: a list of three, the scan's speed only for one.
        auto *switches = qobject_cast<QComboBox *>(access->control(ExerciseOption::Switches));
        auto *speed = qobject_cast<QSpinBox *>(access->control(ExerciseOption::ScanMs));
        QVERIFY(switches && speed);
        QCOMPARE(switches->count(), 3);
        // At index 0 there is no scan, so its speed cannot be set; index 1 below enables it.
        QVERIFY(!speed->isEnabled());
        switches->setCurrentIndex(1);
        emit switches->activated(1);
        QCOMPARE(run.window.game().exercises().switches(), 1);
        QVERIFY(speed->isEnabled());
        // A spin box emits valueChanged() from setValue(), so unlike the list above it needs no
        // signal sent by hand.
        speed->setValue(3000);
        QCOMPARE(run.window.game().exercises().scanMs(), 3000);
        const QSettings file(run.kept(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("dziecko-id-oli/switches")).toInt(), 1);
        QCOMPARE(file.value(QStringLiteral("dziecko-id-oli/scanMs")).toInt(), 3000);
    }

    // A stage that cannot serve the exercise brings the building back, and
    // the window shows it at once.
    void aStageTooSmallForTheExerciseShowsTheBuildingBackInTheWindow()
    {
        StagedOnScreen run;
        ExercisesWindow window(run.window.game(), run.fakes.dialogs, QStringLiteral("id-oli"), QStringLiteral("Ola"),
                               run.kept());
        window.show();
        // All four words are in play at this point, so Blend is accepted. The next check makes
        // sure of it, or the return to Build below would prove nothing.
        emit window.exercise()->activated(window.exercise()->findData(static_cast<int>(ExerciseId::Blend)));
        QCOMPARE(run.window.game().exercises().exercise(), ExerciseId::Blend);
        // Stage 3 leaves only ma-ma and ko-za, too few for Blend. The game goes back to Build, and
        // the list must show that without being reopened.
        window.stage()->setCurrentIndex(window.stage()->findData(3));
        emit window.stage()->activated(window.stage()->currentIndex());
        QCOMPARE(run.window.game().exercises().exercise(), ExerciseId::Build);
        QCOMPARE(window.exercise()->currentData().toInt(), static_cast<int>(ExerciseId::Build));
        const auto *model = qobject_cast<QStandardItemModel *>(window.exercise()->model());
        QVERIFY(!model->item(window.exercise()->findData(static_cast<int>(ExerciseId::Blend)))->isEnabled());
    }

    // Up to stage 3 the folder has two words: too few to choose among.
    void anExerciseTheWordsCannotServeIsGreyedWithWhyAndNeverKept()
    {
        StagedOnScreen run;
        ExercisesWindow window(run.window.game(), run.fakes.dialogs, QStringLiteral("id-oli"), QStringLiteral("Ola"),
                               run.kept());
        window.show();
        const auto *model = qobject_cast<QStandardItemModel *>(window.exercise()->model());
        // With the whole folder in play every exercise can be served, so any greying seen later
        // comes from the stage alone.
        for (int i = 0; i < window.exercise()->count(); ++i)
            QVERIFY(model->item(i)->isEnabled());
        QCOMPARE(window.exercise()->itemData(3, Qt::ToolTipRole).toString(),
                 QStringLiteral("Gra mówi i pokazuje sylabę, a dziecko wskazuje obrazek, którego słowo się od niej "
                                "zaczyna."));
        // The stage is looked up by its data and not by its position in the list.
        window.stage()->setCurrentIndex(window.stage()->findData(3));
        emit window.stage()->activated(window.stage()->currentIndex());
        window.hide();
        window.show();
        // These two exercises need at least three words, and the tooltip now gives that reason in
        // place of the description checked above.
        for (const int i : {3, 4}) {
            QVERIFY(!model->item(i)->isEnabled());
            QVERIFY2(window.exercise()->itemData(i, Qt::ToolTipRole).toString().contains(QStringLiteral("trzech")),
                     qPrintable(window.exercise()->itemData(i, Qt::ToolTipRole).toString()));
        }
        // Two words are still enough for this one, so the greying is decided for each exercise and
        // not for the whole list.
        QVERIFY(model->item(2)->isEnabled());
        // Chosen all the same (by a key in the list), it is said why and not taken.
        emit window.exercise()->activated(3);
        QCOMPARE(run.window.game().exercises().exercise(), ExerciseId::Build);
        QCOMPARE(run.fakes.dialogs.messages.size(), std::size_t(1));
        const QSettings file(run.kept(), QSettings::IniFormat);
        // A refused exercise must leave no trace in the file, or it would come back when the
        // child's choices are next applied.
        QVERIFY(!file.contains(QStringLiteral("dziecko-id-oli/exercise")));
    }

    void aChoiceTakesEffectAndIsKeptAtOnceForTheChildWhoPlays()
    {
        StagedOnScreen run;
        ExercisesWindow window(run.window.game(), run.fakes.dialogs, QStringLiteral("id-oli"), QStringLiteral("Ola"),
                               run.kept());
        window.show();
        window.stage()->setCurrentIndex(3);
        emit window.stage()->activated(3);
        QCOMPARE(run.window.game().exercises().stage(), 3);
        // The click lands near the left edge, on the box itself. A check box may be wider than the
        // part that reacts to the mouse, so a click in its middle could miss.
        QTest::mouseClick(window.capitals(), Qt::LeftButton, {}, QPoint(5, window.capitals()->height() / 2));
        QVERIFY(run.window.game().exercises().capitals());
        QCOMPARE(window.exercise()->itemText(1), QStringLiteral("Znajdź sylabę"));
        window.exercise()->setCurrentIndex(1);
        emit window.exercise()->activated(1);
        QCOMPARE(run.window.game().exercises().exercise(), ExerciseId::Find);
        // The board writes the word on it in capitals at once.
        const Word &word = run.window.game().word();
        // The expected text is built from the label's own caption, so the check holds for
        // whichever word was dealt.
        QCOMPARE(run.window.syllableLabel(word.syllables[0].LabelNo)->text(),
                 run.window.game().view().label(word.syllables[0].LabelNo).caption.toUpper());
        {
            const QSettings file(run.kept(), QSettings::IniFormat);
            QCOMPARE(file.value(QStringLiteral("dziecko-id-oli/stage")).toInt(), 3);
            QVERIFY(!file.contains(QStringLiteral("stage")));
            // Unlike the stage and the exercise, capitals are kept under the bare key, for
            // everyone, even while a child is named.
            QCOMPARE(file.value(QStringLiteral("capitals")).toInt(), 1);
            // The exercise is the child's own, as the stage is.
            QCOMPARE(file.value(QStringLiteral("dziecko-id-oli/exercise")).toInt(), 1);
            QVERIFY(!file.contains(QStringLiteral("exercise")));
        }
        // Find can still be played with the two words that stage 3 leaves, so neither choice is
        // refused and no message appears.
        QVERIFY(run.fakes.dialogs.messages.empty());
    }

    void theWordsChosenForTheChildAreTheirsAloneAndTheGameTellsTheirStage()
    {
        StagedOnScreen run;
        {
            // Without a child there is nobody to follow, so the option is disabled. The braces
            // close this window before the next one is opened on the same game.
            ExercisesWindow nobody(run.window.game(), run.fakes.dialogs, QString(), QString(), run.kept());
            nobody.show();
            QVERIFY(!nobody.adaptive()->isEnabled());
        }
        FakeFactStore store;
        FakeWallClock clock;
        run.window.game().keepRecord(store, clock, QStringLiteral("id-oli"));
        // A value holding an empty list stands for a child with no past words, which differs from
        // returning no value at all.
        run.window.game().readPastFrom([](QString *) { return std::optional(QList<PastWord>()); });
        ExercisesWindow window(run.window.game(), run.fakes.dialogs, QStringLiteral("id-oli"), QStringLiteral("Ola"),
                               run.kept());
        window.show();
        QVERIFY(window.adaptive()->isEnabled());
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("followed"))->isVisible());
        QTest::mouseClick(window.adaptive(), Qt::LeftButton, {}, QPoint(5, window.adaptive()->height() / 2));
        QVERIFY(run.window.game().followsChild());
        // A stage chosen by hand still limits the words the game chooses from.
        QVERIFY(window.stage()->isEnabled());
        QVERIFY(window.findChild<QLabel *>(QStringLiteral("followed"))->isVisible());
        {
            const QSettings file(run.kept(), QSettings::IniFormat);
            QCOMPARE(file.value(QStringLiteral("dziecko-id-oli/adaptive")).toInt(), 1);
            QVERIFY(!file.contains(QStringLiteral("adaptive")));
        }
        // The next word is the deck's, and the window says the stage the child
        // is learning: the folder's first, for a child new to the game.
        run.window.game().BDalejClick();
        // The window is closed and opened again before its text is read, since the word was
        // changed through the game and not through this window.
        window.hide();
        window.show();
        // Stage 1 has no word in this folder, so the first stage with something to learn is 2,
        // that of ma-ma.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("followed"))->text(),
                 QStringLiteral("Słowa dobiera gra (dziecko uczy się teraz etapu 2)."));
        QVERIFY(run.fakes.dialogs.messages.empty());
    }

    void aChildPlaysWithTheirOwnStageOrEveryonesAndAWrongValueIsLeftOut()
    {
        StagedOnScreen run;
        // The empty id keeps stage 2 for everyone, and the next line keeps stage 5 for one child,
        // so the three results below show which of the two wins.
        QVERIFY(keepExercise(run.kept(), QString(), ExerciseOption::Stage, 2));
        QVERIFY(keepExercise(run.kept(), QStringLiteral("id-oli"), ExerciseOption::Stage, 5));
        {
            // The braces end the life of this object, and QSettings writes its changes out when
            // destroyed, before the file is read again.
            QSettings file(run.kept(), QSettings::IniFormat);
            file.setValue(QStringLiteral("capitals"), 7); // past its limits
        }
        // The stage each would play with; -1 where a wrong value came through.
        const auto stageFor = [&](const QString &child) {
            // Fresh fakes and a fresh window for each call, so a stage applied for one child
            // cannot be mistaken for the next one's.
            Fakes fakes;
            GameWindow window{fakes.services()};
            window.create({1920, 1080});
            ExercisesWindow exercises(window.game(), fakes.dialogs, child, QString(), run.kept());
            exercises.applyKept();
            // The kept 7 must be dropped, leaving the capitals off. No stage is negative, so -1
            // cannot be taken for a real answer.
            return window.game().exercises().capitals() ? -1 : window.game().exercises().stage();
        };
        QCOMPARE(stageFor(QStringLiteral("id-oli")), 5);
        // This child has no stage of their own, so everyone's 2 applies, just as it does when
        // nobody is named.
        QCOMPARE(stageFor(QStringLiteral("id-ali")), 2);
        QCOMPARE(stageFor(QString()), 2);
    }

    void findTheSyllableOnTheRealWindowByMouseTouchAndKeyboard()
    {
        BananyOnScreen run; // ba on Label2, na on Label9, ny on Label4
        run.dir.addFile(QStringLiteral("Sylaby/ba.wav"));
        run.dir.addFile(QStringLiteral("Sylaby/ny.wav"));
        GameWindow &window = run.window;
        Game &game = window.game();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The script has to be ready before the exercise is chosen, because choosing it already
        // deals with the word and says "ba", as the check below shows.
        run.fakes.random.script = {2, 9, 4};
        game.setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Find));
        QCOMPARE(lastHeard(run.fakes), QStringLiteral("ba.wav"));
        // The height at which a syllable stands once it is in the frame. A label's y is compared
        // with it to tell a found syllable from one still waiting.
        const int line = game.view()[ControlId::ltrim].top();

        // The mouse on "na" when "ba" was said: "na" is said, and stays.
        QTest::mouseClick(window.syllableLabel(9), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(lastHeard(run.fakes), QStringLiteral("na.wav"));
        // A wrong syllable is said but not moved, so its label must not be at the height of the
        // line.
        QVERIFY(window.syllableLabel(9)->y() != line);

        // A finger taps "ba": it goes to the frame.
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        // The touch is sent to the window and not to the label, so the point is first turned into
        // the window's coordinates.
        const QPoint ba = window.syllableLabel(2)->mapTo(&window, QPoint(10, 10));
        // Each sequence is sent when its temporary object dies at the end of the statement, so the
        // press and the release arrive as two events.
        QTest::touchEvent(&window, screen.get()).press(0, ba, &window);
        QTest::touchEvent(&window, screen.get()).release(0, ba, &window);
        // Tries again while events are processed, so the syllable may reach the line a little
        // after the finger is lifted.
        QTRY_COMPARE(window.syllableLabel(2)->y(), line);

        // The arrows to "na", Space: found.
        for (int step = 0; step < 6 && game.board().highlighted() != 9; ++step)
            key(window, Qt::Key_Right);
        // The loop stops after six presses even if "na" was not reached; this check then fails
        // before Space is pressed on another syllable.
        QCOMPARE(game.board().highlighted(), 9);
        key(window, Qt::Key_Space);
        QCOMPARE(window.syllableLabel(9)->y(), line);

        // "ny" is the last of the three, so clicking it completes the word.
        QTest::mouseClick(window.syllableLabel(4), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(game.word().Solved);
    }

    void aFileThatCannotBeWrittenIsToldAndTheChoiceStaysForTheGame()
    {
        StagedOnScreen run;
        // The path runs through "plik", which the next line makes an ordinary file. No folder can
        // be created there, so writing fails whatever rights the user running the test has.
        const QString blocked = run.dir.file(QStringLiteral("plik/cwiczenia.ini"));
        run.dir.addFile(QStringLiteral("plik")); // a file where the folder should be
        ExercisesWindow window(run.window.game(), run.fakes.dialogs, QString(), QString(), blocked);
        window.show();
        QTest::mouseClick(window.capitals(), Qt::LeftButton, {}, QPoint(5, window.capitals()->height() / 2));
        // The choice reaches the game even though it could not be kept; only the file goes without
        // it.
        QVERIFY(run.window.game().exercises().capitals());
        QCOMPARE(run.fakes.dialogs.messages.size(), 1u);
        // Only the beginning is compared, so the rest of the message is free to vary.
        QVERIFY(run.fakes.dialogs.messages[0].text.startsWith(QStringLiteral("Nie można zapisać ćwiczeń")));
    }
};

// Supplies main() with an application object and runs the slots. The .moc file is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(ExercisesWindowTest)
#include "ExercisesWindowTest.moc"
