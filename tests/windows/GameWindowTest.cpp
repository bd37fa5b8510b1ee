// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/GameWindow.h"

#include "fakes/WindowFixture.h"
#include "game/Game.h"

#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

class GameWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theOffscreenScreenIsFullHd()
    {
        // Other tests count on this screen: the whole-screen sizes come from it, and font sizes in
        // points turn into pixels by its resolution.
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->size(), QSize(1920, 1080));
        QCOMPARE(screen->logicalDotsPerInch(), 96.0);
    }

    void withoutZasobyOnlyTheWarningIsShownAndTheProgramEnds()
    {
        TempFolder dir;
        dir.enter();
        Fakes fakes;

        GameWindow window(fakes.services());
        window.create({1920, 1080});

        // create() returns normally after the refusal, so a caller has to ask created() before it
        // goes on.
        QVERIFY(!window.created());
        QCOMPARE(fakes.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(fakes.dialogs.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(fakes.dialogs.messages[0].text,
                 QStringLiteral("Problem z dostępem do katalogu Zasoby. Prawdopodobnie nie rozpakowałaś programu "
                                "do osobnego folderu. Program kończy pracę."));
        // The program's end is asked for through the dialogs service, where the fake just notes
        // the code; the test itself runs on.
        QCOMPARE(fakes.dialogs.exitCode, std::optional<int>(0));
        QVERIFY(!window.isVisible());
    }

    void theWindowIsFittedToTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("label2");
        // The label's place is in board coordinates, counted from below the menu, while the
        // window's size includes the menu.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1630, 894) << QPoint(1028, 449);
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1191, 708) << QPoint(887, 353);
    }

    void theWindowIsFittedToTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, label2);
        TempFolder dir;
        dir.addPicture(QStringLiteral("Zasoby/bu-ty.jpg"));
        dir.enter();
        Fakes fakes;

        GameWindow game(fakes.services());
        game.create(screen);
        game.show();
        // Sizes and places of the menu and the board are settled once the window is really shown,
        // so they are read after this.
        QVERIFY(QTest::qWaitForWindowExposed(&game));

        QVERIFY(game.created());
        QCOMPARE(game.size(), window);
        QCOMPARE(game.menuBar()->height(), 25);
        // Board coordinates start below the menu.
        QCOMPARE(QRect(game.board()->mapTo(&game, QPoint(0, 0)), game.board()->size()),
                 QRect(0, 25, window.width(), window.height() - 25));
        QCOMPARE(game.syllableLabel(2)->pos(), label2);
        QCOMPARE(game.picture()->geometry(), QRect(8, 26, 385, 377));
        // For the two rows this gives 1630 - 516 = 1114 and 1191 - 516 = 675.
        QCOMPARE(game.game().view()[lg].width(), window.width() - 516); // the frame's base width
        QVERIFY(fakes.dialogs.messages.empty());
    }

    // A notice for the adult stands in the menu's band, off the board: its
    // first line, the whole in its tooltip; the board keeps its place and
    // size, and no dialog waits to be clicked away.
    void aNoticeStandsInTheMenusBandOffTheBoard()
    {
        ButyOnScreen run({});
        GameWindow &window = run.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect board(window.board()->mapTo(&window, QPoint(0, 0)), window.board()->size());
        const QString text = QStringLiteral("Nie można połączyć się z serwerem szkoły: serwer nie odpowiada "
                                            "(timeout expired)\nGra toczy się dalej; postępy zostaną zapisane, "
                                            "gdy tylko będzie to możliwe.");
        window.showNotice(text);
        QLabel *notice = window.notice();
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        // What happened, in Polish; the server's own words only in the tooltip.
        QCOMPARE(notice->text(), QStringLiteral("⚠ Nie można połączyć się z serwerem szkoły: serwer nie odpowiada"));
        QVERIFY(!notice->text().contains(QStringLiteral("Gra toczy się dalej")));
        QCOMPARE(notice->toolTip(), text);
        const QRect band(notice->mapTo(&window, QPoint(0, 0)), notice->size());
        QVERIFY2(!band.intersects(board), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(band.x()).arg(band.y())
                                                            .arg(band.width()).arg(band.height())));
        QCOMPARE(QRect(window.board()->mapTo(&window, QPoint(0, 0)), window.board()->size()), board);
        QCOMPARE(window.menuBar()->height(), 25);
        QVERIFY(run.fakes.dialogs.messages.empty());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Written after all: the band goes.
        window.clearNotice();
        QTRY_VERIFY(!notice->isVisible());
    }

    // F11: the whole screen, the board in its middle and the rest in its
    // colour, the rules still knowing the window they placed the board by;
    // F11 again: the window as it was.
    void f11ShowsTheBoardInTheMiddleOfTheWholeScreen()
    {
        ButyOnScreen run({});
        GameWindow &window = run.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken before the first F11, as this is the place and size the window must come back to.
        const QRect normal = window.geometry();
        QTest::keyClick(&window, Qt::Key_F11);
        // The change of state and the new size arrive through later events, so both are waited for
        // and not read at once.
        QTRY_VERIFY(window.isFullScreen());
        QTRY_COMPARE(window.size(), QSize(1920, 1080));
        // The fitted board, 1630 x 869, in the middle of what lies below the menu.
        QCOMPARE(window.board()->size(), QSize(1630, 869));
        // Below the menu 1080 - 25 = 1055 remain, so the board stands at x = 145 and y = 25 + 93 =
        // 118.
        QCOMPARE(window.board()->mapTo(&window, QPoint(0, 0)), QPoint((1920 - 1630) / 2, 25 + (1055 - 869) / 2));
        QCOMPARE(window.centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
        // The game still has the fitted size and the old corner: were it told of the whole screen,
        // it would place labels for a board that is not there.
        QCOMPARE(window.game().window().size, QSize(1630, 894));
        QCOMPARE(window.game().window().pos, normal.topLeft());

        QTest::keyClick(&window, Qt::Key_F11);
        QTRY_VERIFY(!window.isFullScreen());
        QTRY_COMPARE(window.geometry(), normal);
        QCOMPARE(window.board()->mapTo(&window, QPoint(0, 0)), QPoint(0, 25));

        // Esc leaves the whole screen too, and does nothing in the window.
        QTest::keyClick(&window, Qt::Key_F11);
        QTRY_VERIFY(window.isFullScreen());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!window.isFullScreen());
        // Pressed once more with the window already normal, where a key that merely switched over
        // would bring the whole screen back.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isFullScreen());
        QTRY_COMPARE(window.geometry(), normal);
    }

    // A window made bigger, as a maximised one is, shows more around the
    // board; the next word is still laid out on the board, its frame in the
    // board's middle.
    void aBiggerWindowShowsMoreAroundTheSameBoard()
    {
        TempFolder dir;
        dir.addPicture(QStringLiteral("Zasoby/bu-ty.jpg"));
        dir.addPicture(QStringLiteral("Zasoby/ko-za.jpg"));
        dir.enter();
        Fakes fakes;
        GameWindow window(fakes.services());
        window.create({1920, 1080});
        // Built between create() and start(), so its defaults are in force when the first word is
        // laid out.
        SettingsWindow settings(window.game(), fakes.dialogs, fakes.random);
        window.start();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.resize(1900, 1040);
        QTRY_COMPARE(window.size(), QSize(1900, 1040));
        QCOMPARE(window.board()->size(), QSize(1630, 869));
        // Here 1040 - 25 = 1015 lie below the menu, which puts the board at x = 135 and y = 25 +
        // 73 = 98.
        QCOMPARE(window.board()->mapTo(&window, QPoint(0, 0)), QPoint((1900 - 1630) / 2, 25 + (1015 - 869) / 2));

        // The handler is called directly, since the button is disabled until the word is solved.
        window.game().BDalejClick();
        const Control &frame = window.game().view()[lg];
        // Centred in the board's 1630, not in the window's 1900; the wider figure would move the
        // frame 135 to the right.
        QCOMPARE(frame.left(), (1630 - frame.width()) / 2);
        QVERIFY(fakes.dialogs.messages.empty());
    }

    // The task bar shows the game's own drawing, wherever it is installed.
    void theWindowHasTheGamesIcon()
    {
        ButyOnScreen run({});
        // Set once the first frame is on the screen, which it does not hold back.
        QTRY_VERIFY(!run.window.windowIcon().isNull());
        const QImage shown = run.window.windowIcon().pixmap(64, 64).toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.size(), QSize(64, 64));
        // An icon can have the right size and still be empty, so its middle must not be
        // transparent.
        QVERIFY(shown.pixelColor(32, 32).alpha() > 0);
    }

    void theWordIsSaidThroughTheDelayTimer()
    {
        ButyOnScreen run({QStringLiteral("Zasoby/buty.wav")});
        // One step short of the 750 delay nothing may sound; the single step after it plays the
        // word exactly once.
        run.fakes.clock.advance(749);
        QVERIFY(run.fakes.sound.playbacks.empty());
        run.fakes.clock.advance(1);
        QCOMPARE(run.fakes.sound.playbacks.size(), std::size_t(1));
        // The word's recording is asked for by its full path, unlike a syllable's, which stays
        // relative to the current folder.
        QCOMPARE(run.fakes.sound.playbacks[0].path, run.dir.path() + QStringLiteral("/Zasoby/buty.wav"));
    }

    void theSettingsDefaultsSetTheGameWindowsButtons()
    {
        TempFolder dir;
        dir.addPicture(QStringLiteral("Zasoby/bu-ty.jpg"));
        dir.enter();
        Fakes fakes;
        GameWindow game(fakes.services());
        game.create({1920, 1080});

        // Building the settings window is enough to apply its defaults to the game window; it is
        // not shown, and the game is not started.
        SettingsWindow settings(game.game(), fakes.dialogs, fakes.random);
        game.show();

        // isHidden() tells whether the button itself was hidden, whatever the state of the windows
        // around it.
        QVERIFY(game.button(BTipForNextLabel)->isHidden());
        QVERIFY(game.button(BPodpowiedz)->isHidden());
        QVERIFY(game.button(BPomin)->isHidden());
        QVERIFY(!game.button(BGraj)->isHidden());
        QVERIFY(game.button(BDalej)->isEnabled());
        QCOMPARE(game.board()->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(game.syllableLabel(1)->font().pointSize(), 72);
        QCOMPARE(game.syllableLabel(1)->font().family(), QStringLiteral("Arial"));
        // The default sound file is held as a full path, built from the folder the game was opened
        // in.
        QCOMPARE(game.game().options().soundFiles().WrongFile, dir.path() + QStringLiteral("/Zasoby/zle.wav"));
        QVERIFY(settings.isHidden());
    }

    // The game window sees to its fonts' free twins itself: a syllable in
    // Century Gothic, which fontconfig maps to nothing of the kind, comes
    // out in URW Gothic, drawn to its widths.
    void theSyllablesShowInTheFontsFreeTwins()
    {
        ButyOnScreen run({});
        run.settings.form().choose(FontButton::RBCenturyGothic);
        // Brings the labels up to date with the font chosen just before, so the check reads the
        // new one.
        run.window.render();
        // QFontInfo tells the font really used; the label's own font would just repeat the name
        // that was asked for.
        const QFontInfo shown(run.window.syllableLabel(3)->font());
        // The family may carry its foundry in brackets, as in "URW Gothic [URW]"; the part before
        // " [" is compared.
        QCOMPARE(shown.family().section(QLatin1String(" ["), 0, 0), QStringLiteral("URW Gothic"));
    }

    void aWordIsSolvedByDraggingTheRealLabels()
    {
        ButyOnScreen run({QStringLiteral("Zasoby/oklaski.wav")});
        GameWindow &window = run.window;
        Game &game = window.game();
        Fakes &fakes = run.fakes;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.syllableLabel(3)->text(), QStringLiteral("bu"));
        QCOMPARE(window.syllableLabel(7)->text(), QStringLiteral("ty"));
        QVERIFY(!window.button(BDalej)->isEnabled());

        const BoardView &s = game.view();
        // A height inside the frame but not on the line, so that the label's final y shows the
        // snapping and not the drop.
        const int lineY = s[lg].top() + 20;
        dragLabel(window, 3, QPoint(s[ll].left() + 60, lineY));
        QCOMPARE(window.syllableLabel(3)->y(), s[ltrim].top()); // snapped to the line
        // Dropped to the right of "bu", at 400 against 60, so the syllables read "buty" from left
        // to right.
        dragLabel(window, 7, QPoint(s[ll].left() + 400, lineY));
        QVERIFY(game.word().Solved);

        // The joining of the syllables into one label is delayed, so the clock has to move before
        // the whole word can be looked for.
        fakes.clock.advance(700);
        QLabel *whole = window.syllableLabel(1);
        QVERIFY(whole->isVisible());
        QCOMPARE(whole->text(), QStringLiteral("buty"));
        // The whole word begins where its first syllable was dropped, 60 from the line's left end,
        // so it does not jump.
        QCOMPARE(whole->pos(), QPoint(s[ll].left() + 60, s[ltrim].top()));
        QVERIFY(!window.syllableLabel(3)->isVisible());
        QVERIFY(!window.syllableLabel(7)->isVisible());
        QVERIFY(window.button(BDalej)->isEnabled());
        // Green when it can be pressed, and plainly not while it cannot.
        const QPalette next = window.button(BDalej)->palette();
        // One palette holds the colours for both states, so the disabled look can be checked while
        // the button is enabled.
        QCOMPARE(next.color(QPalette::Active, QPalette::ButtonText), QColor(0, 0x80, 0));
        QVERIFY(next.color(QPalette::Disabled, QPalette::ButtonText) != QColor(0, 0x80, 0));
        QVERIFY(window.button(BSplitter)->isVisible());
        QCOMPARE(fakes.sound.playbacks.size(), std::size_t(1));
        QCOMPARE(fakes.sound.playbacks[0].path, run.dir.path() + QStringLiteral("/Zasoby/oklaski.wav"));
        // The label has to grow with its text; left at an older size it would cut the word or
        // catch clicks beside it.
        QCOMPARE(whole->size(), whole->sizeHint()); // as wide as its word
    }

    void picturesAreDecodedAtTheSizeOfTheirBox()
    {
        TempFolder dir;
        dir.makeFolder(QStringLiteral("Zasoby"));
        QImage photo(4000, 3000, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(dir.file(QStringLiteral("Zasoby/bu-ty.jpg")), "JPG"));
        dir.addFile(QStringLiteral("Zasoby/zepsuty.jpg"), "this is no picture");
        dir.enter();
        Fakes fakes;
        GameWindow window(fakes.services());
        window.create({1920, 1080});

        // Half of a real JPEG: its beginning is good, so the fault shows itself only while the
        // picture is being decoded.
        QFile whole(dir.file(QStringLiteral("Zasoby/bu-ty.jpg")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        dir.addFile(QStringLiteral("Zasoby/ucięty.jpg"), whole.read(whole.size() / 2));

        window.load(QStringLiteral("Zasoby/bu-ty.jpg"));
        // The box is 385 x 377 and the photo 4:3, so the width decides: 385 * 3 / 4 = 288.75, cut
        // to 288.
        QCOMPARE(window.picture()->pixmap().size(), QSize(385, 288));
        QCOMPARE(window.shownPicture(), QStringLiteral("Zasoby/bu-ty.jpg"));

        // A picture that cannot be shown whole empties the box: the last
        // word's picture must not stand beside the new word.
        for (const char *unusable : {"Zasoby/zepsuty.jpg", "Zasoby/brak.jpg", "Zasoby/ucięty.jpg"}) {
            // A good picture goes in before each bad one; otherwise the box would be empty from
            // the round before and the check would prove nothing.
            window.load(QStringLiteral("Zasoby/bu-ty.jpg"));
            window.load(QString::fromUtf8(unusable));
            QVERIFY2(window.picture()->pixmap().isNull(), unusable);
            QVERIFY2(window.shownPicture().isEmpty(), unusable);
        }
    }

    // However the file keeps its colours, the box shows them, at its size.
    void everyKindOfPictureIsShownInItsColours_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("one bit, as PNG") << QImage::Format_Mono << QByteArray("PNG");
        QTest::newRow("a colour table, as PNG") << QImage::Format_Indexed8 << QByteArray("PNG");
        QTest::newRow("grey, as JPEG") << QImage::Format_Grayscale8 << QByteArray("JPG");
        QTest::newRow("true colour, as JPEG") << QImage::Format_RGB32 << QByteArray("JPG");
    }

    void everyKindOfPictureIsShownInItsColours()
    {
        QFETCH(QImage::Format, format);
        QFETCH(QByteArray, kind);
        // A grey file cannot hold red, so that row expects a middle grey instead.
        const QColor colour = format == QImage::Format_Grayscale8 ? QColor(128, 128, 128) : QColor(Qt::red);
        QImage drawn(800, 600, format);
        // The one-bit and the colour-table formats store indexes, so they need a table: entry 0 is
        // the colour looked for, entry 1 is white.
        if (drawn.depth() <= 8 && format != QImage::Format_Grayscale8)
            drawn.setColorTable({colour.rgb(), qRgb(255, 255, 255)});
        // The number given to fill() is a raw pixel: index 0 for the formats with a table, the
        // full colour for RGB32. For grey the lowest byte counts, and as all three parts are 128
        // it is the right one.
        drawn.fill(format == QImage::Format_Grayscale8 || drawn.colorCount() == 0 ? colour.rgb() : 0u);
        // The name says JPEG whatever the file holds, as a parent's files may.
        TempFolder dir;
        dir.makeFolder(QStringLiteral("Zasoby"));
        QVERIFY(drawn.save(dir.file(QStringLiteral("Zasoby/bu-ty.jpg")), kind.constData()));
        // Makes sure that the file kept the format the row is named for; a conversion on saving
        // would quietly test another kind.
        QCOMPARE(QImageReader(dir.file(QStringLiteral("Zasoby/bu-ty.jpg"))).imageFormat(), format);
        dir.enter();
        Fakes fakes;
        GameWindow window(fakes.services());
        window.create({1920, 1080});

        window.load(QStringLiteral("Zasoby/bu-ty.jpg"));
        const QImage shown = window.picture()->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(385, 288));
        // Two opposite corners and the middle of 385 x 288, whose last pixel is at 384, 287, so a
        // picture that fills its box only partly is noticed.
        for (const QPoint at : {QPoint(0, 0), QPoint(192, 144), QPoint(384, 287)}) {
            const QColor pixel = shown.pixelColor(at);
            // JPEG changes colours slightly, so each channel may be off by up to 8.
            QVERIFY2(std::abs(pixel.red() - colour.red()) <= 8 && std::abs(pixel.green() - colour.green()) <= 8 &&
                         std::abs(pixel.blue() - colour.blue()) <= 8,
                     qPrintable(pixel.name()));
        }
    }

    void aDoubleClickSaysTheSyllableTwice()
    {
        // Sound on entering is switched off, so that the pointer coming over the label cannot add
        // a playback to the two counted below.
        ButyOnScreen run({QStringLiteral("Sylaby/bu.wav")}, [](SettingsForm &form) {
            form.set(Option::CBPlayOnMouseEnter, false);
        });
        GameWindow &window = run.window;
        Fakes &fakes = run.fakes;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // What a widget receives of a double click: press, release, double click, release.
        QLabel *label = window.syllableLabel(3);
        const QPoint point(5, 5);
        QTest::mouseClick(label, Qt::LeftButton, {}, point);
        // Stands for the second press, which Qt delivers as an event of its own kind; a label that
        // listened only for ordinary presses would stay silent here.
        QMouseEvent second(QEvent::MouseButtonDblClick, point, label->mapToGlobal(point), Qt::LeftButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(label, &second);
        QTest::mouseRelease(label, Qt::LeftButton, {}, point);

        QCOMPARE(fakes.sound.playbacks.size(), std::size_t(2));
        QCOMPARE(fakes.sound.playbacks[1].path, QStringLiteral("Sylaby/bu.wav"));
    }

    void aBlinkingSyllableCanStillBeDragged()
    {
        ButyOnScreen run({});
        GameWindow &window = run.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLabel *label = window.syllableLabel(3);
        window.game().BTipForNextLabelClick();
        const QPoint grip(10, 10);
        // Pressed before the blink begins, so the hiding meets a label that is already held.
        QTest::mousePress(label, Qt::LeftButton, {}, grip);
        run.fakes.clock.advance(150); // the blink hides "bu" in the state

        QVERIFY(!window.game().view().label(3).visible);
        QVERIFY(label->isVisible()); // the pressed widget keeps the mouse
        // The letters are made transparent instead of hiding the label: a hidden widget would lose
        // the mouse, and the drag would end with it.
        QCOMPARE(label->palette().color(QPalette::WindowText).alpha(), 0);

        // Dragged while hidden, into the frame: it follows the mouse and
        // snaps to the line as any syllable does.
        const BoardView &s = window.game().view();
        // Where the mouse is, in board coordinates: the label's corner plus the point at which it
        // is held.
        const QPoint start = label->pos() + grip;
        const QPoint target(s[ll].left() + 60, s[lg].top() + 20);
        const QPoint end = target + grip;
        // mouseMove() takes a point relative to the label, and the label moves along with the
        // mouse, so its present place is subtracted anew at each step.
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(label, start + (end - start) * step / 5 - label->pos());
        // The mouse ends at target + grip, so the held label's corner is exactly at the target,
        // not yet snapped.
        QCOMPARE(label->pos(), target);
        // The release does the snapping: x stays where it was dropped, and only y goes to the
        // line.
        QTest::mouseRelease(label, Qt::LeftButton, {}, end - label->pos());
        QCOMPARE(label->pos(), QPoint(target.x(), s[ltrim].top()));
        QCOMPARE(run.fakes.sound.beeps.size(), std::size_t(1)); // the snap's beep

        // The blink's next change has to give the letters back, although the label was moved and
        // dropped in between.
        run.fakes.clock.advance(150);
        QVERIFY(label->isVisible());
        QVERIFY(label->palette().color(QPalette::WindowText).alpha() > 0);
    }

    void spacesCountInTheMeasuredWidth()
    {
        QtTextMeasure measure;
        for (const LabelFont &font : {LabelFont{QStringLiteral("MS Sans Serif"), 0, 8, false},
                                      LabelFont{QStringLiteral("Arial"), 72, 0, true}}) {
            // A measure of the inked part alone would give a lone space no width and make "- " as
            // narrow as "-".
            QVERIFY(measure.measure(QStringLiteral(" "), font).width() > 0);
            QVERIFY(measure.measure(QStringLiteral("- "), font).width()
                    > measure.measure(QStringLiteral("-"), font).width());
        }
    }

    // Measures are kept, each for its own caption in its own font.
    void aKeptMeasureBelongsToItsFont()
    {
        QtTextMeasure measure;
        const QString caption = QStringLiteral("dżdżownica");
        const QSize small = measure.measure(caption, {QStringLiteral("Arial"), 12, 0, true});
        // The same caption and font asked for again must give the same size, whether measured or
        // kept.
        QCOMPARE(measure.measure(caption, {QStringLiteral("Arial"), 12, 0, true}), small);
        // The same caption in other fonts: a store that looked at the caption alone, or left out
        // the size, the last flag or the family, would hand back the small size for one of these.
        for (const LabelFont &other : {LabelFont{QStringLiteral("Arial"), 72, 0, true},
                                       LabelFont{QStringLiteral("Arial"), 0, 72, true},
                                       LabelFont{QStringLiteral("Arial"), 12, 0, false},
                                       LabelFont{QStringLiteral("Arial Black"), 12, 0, true}})
            QVERIFY2(measure.measure(caption, other) != small, qPrintable(other.family));
    }
};

QTEST_MAIN(GameWindowTest)
#include "GameWindowTest.moc"
