// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/SettingsWindow.h"

#include "catalogue/AppPaths.h"
#include "game/OptionSchema.h"
#include "fakes/WindowFixture.h"
#include "seams/Browser.h"
#include "windows/AboutWindow.h"
#include "windows/ColourList.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

#include <set>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// Drives the settings window and the about window by mouse and keys, beside a game window that
// plays from scratch folders, and checks what the controls, the game's options and the board then
// show. SettingsOpen gives a test a running game with the settings open. NextStart makes a later
// start, which reads back what an earlier one kept. Dialogs, browser, clock and random numbers are
// fakes that record calls or follow a script, so a test sets the script before the click that uses
// it. The settings file at keptSettingsPath() outlives a window, so tests that write it also
// remove it.
class FakeBrowser final : public Browser {
public:
    // Notes the address before answering, so a call that is told to fail is still listed in
    // opened.
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return works;
    }
    QList<QUrl> opened;
    // Set to false, it makes the next openUrl() report failure, which is how a test reaches the
    // about window's message.
    bool works = true;
};

// "bu-ty" on screen with the settings window open beside it, and folders to
// switch to: "inne" with "ko-za", "puste" without pictures, "zle" with a bad name.
struct SettingsOpen : ButyOnScreen {
    // The base has already started the game from its own folder, so these additions do not alter
    // the first word or the count of 1. The double hyphen in "ko--za.jpg" is what makes that name
    // a bad one.
    SettingsOpen()
        : ButyOnScreen({})
    {
        dir.addPicture(QStringLiteral("inne/ko-za.jpg"));
        dir.makeFolder(QStringLiteral("puste"));
        dir.addPicture(QStringLiteral("zle/ko--za.jpg"));
        settings.show();
    }

    // Callers use the result without a null check, so the name must be one the settings window has
    // and T must fit that control.
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return settings.control<T>(QString::fromLatin1(name));
    }
    // Presses near the top left corner, where a check box or radio button has its indicator. The
    // default of mouseClick is the centre, which in a wide control can lie beyond the caption.
    void click(const char *name) const { QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(6, 8)); }
    QString folder(const char *name) const { return dir.file(QString::fromLatin1(name)); }
    QString count() const { return control<QLabel>("LCount")->text(); }
    QStringList listed() const
    {
        QStringList names;
        auto *list = control<QListWidget>("ListBox1");
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text());
        return names;
    }
    // Types a path into the folder's text as a user would, replacing it.
    void type(const QString &text) const
    {
        // Ctrl+A and Backspace clear the old path before the new one goes in key by key. No Enter
        // is sent: a caller that wants the path committed presses Return itself, which lets a test
        // look at the state in between.
        QLineEdit *edit = settings.folderEdit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Reads the control's own hidden flag, so the answer does not depend on whether the windows
    // around it are on screen.
    bool visible(ControlId id) const { return !window.control(id)->isHidden(); }
};

// Every option as one line of text, named as the settings window names its
// controls, so that two starts compare whole and a difference reads plainly.
QString everyOption(const Options &options)
{
    // These five tables are indexed by the enum values, so their order must stay that of the
    // enums. A name out of place would report one option under another's name. With the defaults
    // the line holds CBGrid=tak, RBPink, RBPrzeplot, RBArial, RBHuge, EPoziom=4 and ComboBox1=8.
    static const char *const checks[] = {"CBNoGlos",  "CBNoObraz", "CBNextLabel", "CBPodpGlos",
                                         "CBPodpPismo", "CBPodpZgas", "CBPomin",   "CBNoRepeat",
                                         "CBGrid",    "CBBeep",    "CBPlayOnMouseEnter", "CBRemember"};
    static const char *const drags[] = {"RBBlack", "RBBlue", "RBMaroon", "RBGreen", "RBRed", "RBPink"};
    static const char *const rewards[] = {"RBOkrzyk", "RBOklaski", "RBPrzeplot", "RBNoAward"};
    static const char *const fonts[] = {"RBDefault", "RBArial", "RBArialBlack", "RBCenturyGothic", "RBVerdana",
                                        "RBSerif"};
    static const char *const sizes[] = {"RBSmall", "RBMedium", "RBBig", "RBHuge"};
    QStringList parts;
    // The length of the name table bounds the loop, and each index is cast to an Option: a new
    // check box option needs its name added here or it is left out of the comparison.
    for (int i = 0; i < static_cast<int>(std::size(checks)); ++i)
        parts.append(QStringLiteral("%1=%2").arg(QLatin1String(checks[i]),
                                                 options.isOn(static_cast<Option>(i)) ? "tak" : "nie"));
    parts.append(QLatin1String(drags[static_cast<int>(options.dragColour())]));
    parts.append(QLatin1String(rewards[static_cast<int>(options.reward())]));
    parts.append(QLatin1String(fonts[static_cast<int>(options.font())]));
    parts.append(QLatin1String(sizes[static_cast<int>(options.letterSize())]));
    parts.append(QStringLiteral("EPoziom=%1").arg(options.level()));
    parts.append(QStringLiteral("ComboBox1=%1").arg(options.backgroundIndex()));
    // The folder goes last on purpose: it differs between starts, and a test drops it by cutting
    // the line at " DEKatalog=".
    parts.append(QStringLiteral("DEKatalog=") + options.folderText());
    return parts.join(u' ');
}

// A start as the game makes it: the kept options come back before the
// first window shows.
struct NextStart : ButyFolder {
    // Runs after the members below are built, so the callback can already use settings. The sound
    // file has to exist before start(), because restoring the options happens inside that call.
    // The true passed to restoreKept() lets a kept folder take effect.
    NextStart()
    {
        dir.addFile(QStringLiteral("okrzyk.wav")); // the fixture's shout, which a kept shout needs
        window.start(false, [this] { settings.form().restoreKept(true); });
    }
    Fakes fakes;
    GameWindow window{fakes.services()};
    // Initialising this member is what calls create(). Members are built in the order they are
    // declared, so it must stay between window and settings to keep the sequence create, settings
    // window, start.
    bool created = window.create({1920, 1080});
    SettingsWindow settings{window.game(), fakes.dialogs, fakes.random};
};

// Compared whole with what the fake dialogs recorded, so it has to equal the window's message
// letter for letter, line break included.
const QString kNoPictures = QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.\n"
                                           "Wybierz inny katalog lub naciśnij klawisz 'Wartosści domyślne' !");

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test: it
// fills the table for the slot of the same name, which then runs once per row. init() runs before
// each of those runs.
class SettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt warns of what it ignores (a font size of 0, a layout given twice);
    // here a warning is a fault, not noise, but for the offscreen screen's
    // own note that it has no window manager to tell a size to.
    void init()
    {
        // The lookahead matches a message that does not begin with the offscreen note, so that
        // note alone passes. Qt Test forgets this setting when a test function ends, which is why
        // it is made again in init().
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints)")));
    }

    // A game that is only played never pays for the settings' controls at
    // start; they are there, showing the options, once the window opens.
    void theControlsAreMadeWhenTheWindowFirstOpens()
    {
        ButyOnScreen run({});
        // Must come before show(), since showing the window is what creates the controls.
        QVERIFY(run.settings.findChildren<QWidget *>().isEmpty());
        run.settings.show();
        auto *level = run.settings.findChild<QLineEdit *>(QStringLiteral("EPoziom"));
        QVERIFY(level);
        QCOMPARE(level->text(), QStringLiteral("4"));
        QCOMPARE(run.settings.findChild<QLabel *>(QStringLiteral("LCount"))->text(), QStringLiteral("1"));
    }

    // A screen reader says something of every control of the three windows,
    // in Polish; a syllable reads as itself and the picture does not give
    // the word away.
    void everyControlHasANameForScreenReaders()
    {
        ButyOnScreen run({});
        FakeBrowser browser;
        // The about window is handed the fake browser and the fake dialogs, so both are declared
        // before it and outlive it.
        AboutWindow about(1, {QUrl(QStringLiteral("https://example.org/")), QStringLiteral("example.org")}, browser,
                          run.fakes.dialogs);
        // Without this the settings window has no controls yet and the loop below would find none
        // in it.
        run.settings.show();
        about.show();
        // Roles whose widgets must carry a name. A widget with another role is passed over by the
        // loop, so a syllable's name is checked by itself further down.
        const std::set<QAccessible::Role> named{QAccessible::PushButton, QAccessible::CheckBox,
                                                 QAccessible::RadioButton, QAccessible::EditableText,
                                                 QAccessible::List, QAccessible::ComboBox, QAccessible::Graphic};
        int checked = 0;
        for (QWidget *root : std::initializer_list<QWidget *>{&run.window, &run.settings, &about}) {
            for (QWidget *widget : root->findChildren<QWidget *>()) {
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
                // isVisibleTo(root) asks whether the widget would show if root did, which leaves
                // out controls hidden at the moment, such as buttons for hints that are switched
                // off.
                if (!face || !widget->isVisibleTo(root) || !named.contains(face->role()))
                    continue;
                ++checked;
                QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className()));
            }
        }
        // A loop that skipped everything would pass without a single check. This floor turns that
        // into a failure while leaving room for a few controls to go.
        QVERIFY2(checked >= 45, qPrintable(QString::number(checked))); // the loop read the windows, 48 controls

        const auto nameOf = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QCOMPARE(nameOf(run.window.button(BDalej)), QStringLiteral("Następny wyraz"));
        QCOMPARE(nameOf(run.window.syllableLabel(3)), QStringLiteral("bu"));
        QCOMPARE(nameOf(run.window.picture()), QStringLiteral("Obrazek"));
        QVERIFY(QAccessible::queryAccessibleInterface(run.window.picture())->text(QAccessible::Description).isEmpty());
        QCOMPARE(nameOf(run.settings.control(QStringLiteral("BPlus"))), QStringLiteral("Podnieś poziom"));
        QCOMPARE(nameOf(run.settings.folderEdit()), QStringLiteral("Katalog z obrazkami i dźwiękami"));
        QCOMPARE(nameOf(about.picture()), QStringLiteral("Otwórz: example.org"));
    }

    // Triggering a menu item does not return until the window it opens is closed. What must be
    // seen while the window is up is therefore gathered by a timer set beforehand, and compared
    // afterwards.
    void theWindowOpensFromTheMenuBesideTheGameWindowAndModal()
    {
        ButyOnScreen run({});
        FakeBrowser browser;
        AboutWindow about(1, {QUrl(QStringLiteral("https://example.org/")), QStringLiteral("example.org")},
                          browser, run.fakes.dialogs);
        // Two windows are given and the last menu entry gets none, which is why that entry is
        // expected to be hidden.
        run.window.setMenuWindows(&run.settings, &about);
        run.window.move(200, 100);
        const QList<QAction *> items = run.window.menuBar()->actions();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->text(), QStringLiteral("Ustawienia"));
        QCOMPARE(items[2]->text(), QStringLiteral("o programie"));
        QCOMPARE(items[3]->text(), QStringLiteral("Ćwiczenia"));
        QVERIFY(!items[3]->isVisible()); // no window given for it

        QPoint settingsAt;
        bool modal = false;
        // Queued before trigger(), so it fires inside the modal window's own event loop. It stores
        // what it sees instead of comparing there, as a failed QCOMPARE would return from the
        // lambda and leave the window open. The click on BOK is what lets trigger() return.
        QTimer::singleShot(0, &run.settings, [&] {
            settingsAt = run.settings.pos();
            modal = run.settings.isModal() && QApplication::activeModalWidget() == &run.settings;
            QTest::mouseClick(run.settings.control(QStringLiteral("BOK")), Qt::LeftButton);
        });
        items[0]->trigger();
        // The window opens 8 to the right of the game window and 20 below its top: 200 + 8 and 100
        // + 20.
        QCOMPARE(settingsAt, QPoint(208, 120));
        QVERIFY(modal);
        QVERIFY(run.settings.isHidden());

        QPoint aboutAt;
        // Same arrangement as for the settings: the timer must be set first, and it must close the
        // window or trigger() would not come back. The about window opens 10 by 10 from the game
        // window's corner.
        QTimer::singleShot(0, &about, [&] {
            aboutAt = about.pos();
            QTest::mouseClick(about.closeButton(), Qt::LeftButton);
        });
        items[2]->trigger();
        QCOMPARE(aboutAt, QPoint(210, 110));
        QVERIFY(about.isHidden());
    }

    // Checks the defaults by group and then the layout in pixels. The sizes hold for the font set
    // on the window, so a change of font or caption can show up here as a moved control.
    void everyControlShowsItsDefault()
    {
        SettingsOpen run;
        QCOMPARE(run.settings.size(), QSize(1117, 592));
        QCOMPARE(run.settings.windowTitle(), QStringLiteral("Ustawienia"));
        QCOMPARE(run.settings.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(run.settings.font().pixelSize(), 11);

        // The control's name is passed as the message, so a failure tells which box of the loop
        // was wrong.
        for (const char *on : {"CBPodpGlos", "CBNoRepeat", "CBGrid", "CBBeep", "CBPlayOnMouseEnter"})
            QVERIFY2(run.control<QCheckBox>(on)->isChecked(), on);
        for (const char *off : {"CBNoGlos", "CBNoObraz", "CBNextLabel", "CBPodpPismo", "CBPodpZgas", "CBPomin"})
            QVERIFY2(!run.control<QCheckBox>(off)->isChecked(), off);
        // One button from each of the four radio groups: drag colour, reward, font and letter
        // size.
        for (const char *chosen : {"RBPink", "RBPrzeplot", "RBArial", "RBHuge"})
            QVERIFY2(run.control<QRadioButton>(chosen)->isChecked(), chosen);
        QCOMPARE(run.control<QLineEdit>("EPoziom")->text(), QStringLiteral("4"));
        QCOMPARE(run.control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("Domyślny"));
        QCOMPARE(run.settings.folderEdit()->text(), run.dir.path() + QStringLiteral("/Zasoby"));
        QCOMPARE(run.count(), QStringLiteral("1"));
        QCOMPARE(run.listed(), QStringList{QStringLiteral("bu-ty.jpg")});

        // Captions as the form has them, trailing blanks and all.
        QCOMPARE(run.control<QCheckBox>("CBPomin")->text(),
                 QStringLiteral("Zezwalaj na pominięcie obrazka bez układania wyrazu,"));
        QCOMPARE(run.control<QRadioButton>("RBGreen")->text(), QStringLiteral("Zielony        "));
        QCOMPARE(run.control<QPushButton>("BDomyslne")->text(), QStringLiteral("Wartości domyśne"));
        QCOMPARE(run.control<QLabel>("LLitera")->text(), QStringLiteral("wie-ża"));
        QCOMPARE(run.control<QLabel>("LLitera")->font().family(), QStringLiteral("Arial"));
        // 72 points is the size that goes with RBHuge, the default. The small letters are 30
        // points and the big ones 44.
        QCOMPARE(run.control<QLabel>("LLitera")->font().pointSize(), 72);
        // The preview grows to its letters from its designed corner.
        QCOMPARE(run.control("LLitera")->pos(), QPoint(658, 213));
        QCOMPARE(run.control("LLitera")->size(), run.control("LLitera")->sizeHint());

        // Places and sizes in the window's client area.
        QCOMPARE(run.control("BOK")->geometry(), QRect(36, 482, 111, 52));
        QCOMPARE(run.control("ListBox1")->geometry(), QRect(368, 27, 248, 189));
        QCOMPARE(run.control("EPoziom")->geometry(), QRect(317, 289, 26, 28));
        QCOMPARE(run.control("CBPomin")->pos(), QPoint(7, 271));
        QCOMPARE(run.control("ComboBox1")->geometry(), QRect(792, 385, 120, 19));
        // mapTo() gives the place in the window whatever widget the edit sits in, where pos()
        // would give the place in its parent.
        QCOMPARE(run.settings.folderEdit()->mapTo(&run.settings, QPoint()), QPoint(368, 245));
        // The text and its button share one width of 254, so with the button at 23 the text has
        // 231.
        QCOMPARE(run.settings.folderEdit()->width() + run.control("DEKatalogButton")->width(), 254);
        QCOMPARE(run.control("DEKatalogButton")->width(), 23);
        // Within a frame, below its title.
        QWidget *group = run.control("GroupBox2");
        QCOMPARE(group->geometry(), QRect(23, 118, 293, 138));
        // The exact height of a frame's title depends on the style, so the first box is only
        // required to lie below it. The distance between two boxes is fixed at 29.
        QVERIFY(run.control("CBNextLabel")->y() > 6);
        QCOMPARE(run.control("CBPodpGlos")->y() - run.control("CBNextLabel")->y(), 29);
        // In an item view the mouse is over the viewport, so the cursor has to be set and read
        // there.
        QCOMPARE(run.control<QListWidget>("ListBox1")->viewport()->cursor().shape(), Qt::ForbiddenCursor);
    }

    // A drag colour waits for OK, unlike the letter size or the font, which other tests see change
    // at the click. OK must not draw a new word while the folder is the same, so the picture and
    // the syllable are compared with those before.
    void okWithoutAFolderChangeKeepsTheWordAndAppliesTheDragColour()
    {
        SettingsOpen run;
        const QString shown = run.window.shownPicture();
        run.click("RBBlack");
        QVERIFY(run.control<QRadioButton>("RBBlack")->isChecked());
        // Colours are written blue, green, red: 0xFF00FF has blue and red full and no green, the
        // colour that goes with RBPink.
        QCOMPARE(run.window.game().board().dragColour(), Colour::fromBgr(0xFF00FF)); // not before OK

        run.click("BOK");
        QVERIFY(run.settings.isHidden());
        QCOMPARE(run.window.game().board().dragColour(), Colour::fromBgr(0x000000));
        QCOMPARE(run.window.shownPicture(), shown);
        QCOMPARE(run.window.syllableLabel(3)->text(), QStringLiteral("bu"));
    }

    // Follows a path through its three stages: typed, when nothing changes; committed by Enter,
    // when the option, the count and the list change; and accepted by OK, when the game window
    // moves to a word from the new folder.
    void aTypedPathCountsOnlyWhenEnterCommitsItThenOkDrawsFromIt()
    {
        SettingsOpen run;
        const QString before = run.window.game().options().folderText();
        run.type(run.folder("inne"));
        // Half a path names a folder that does not exist, so checking at each key would have
        // raised an error here.
        QVERIFY(run.fakes.dialogs.errors.isEmpty());
        QVERIFY(run.fakes.dialogs.messages.empty());
        QCOMPARE(run.window.game().options().folderText(), before);
        QCOMPARE(run.listed(), QStringList{QStringLiteral("bu-ty.jpg")});

        QTest::keyClick(run.settings.folderEdit(), Qt::Key_Return);
        QVERIFY2(run.settings.isVisible(), "Enter belongs to the path, not to OK");
        QCOMPARE(run.window.game().options().folderText(), run.folder("inne"));
        QCOMPARE(run.count(), QStringLiteral("1"));
        QCOMPARE(run.listed(), QStringList{QStringLiteral("ko-za.jpg")});
        QVERIFY(run.fakes.dialogs.errors.isEmpty());

        // Set before the click, because OK draws the new word and uses random numbers to do it.
        run.fakes.random.script = {0, 4, 8};
        run.click("BOK");
        QVERIFY(run.settings.isHidden());
        QCOMPARE(run.window.shownPicture(), run.folder("inne") + QStringLiteral("/ko-za.jpg"));
        QStringList captions;
        // Labels are numbered from 1. Which of them carry the syllables depends on the random
        // numbers, so the visible captions are collected and sorted, and the comparison does not
        // rest on the places.
        for (int n = 1; n <= kSyllableLabels; ++n) {
            if (run.window.syllableLabel(n)->isVisible())
                captions.append(run.window.syllableLabel(n)->text());
        }
        captions.sort();
        QCOMPARE(captions, QStringList({QStringLiteral("ko"), QStringLiteral("za")}));
    }

    // Kept only when a parent asks; back at the next start, before the first
    // window shows; forgotten once the parent no longer asks.
    void theSettingsAreKeptOnlyWhenAskedAndComeBackAtTheNextStart()
    {
        const QString kept = keptSettingsPath();
        QVERIFY2(kept.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")), "a test never touches the user's own");
        // A file left by an earlier run would spoil the check further down that nothing is kept
        // unless asked.
        QFile::remove(kept);
        // Declared outside the blocks so that the folder still exists at the second start. A
        // folder inside the first run's scratch folder would not serve, as that run ends with its
        // block.
        TempFolder own;
        own.addPicture(QStringLiteral("Zasoby/ko-za.jpg"));
        const QString ownPictures = own.file(QStringLiteral("Zasoby"));
        {
            // Each block is one start of the game: its windows are gone before the next one is
            // made, so the options can pass between them through the file alone.
            SettingsOpen run;
            run.click("RBSmall");
            run.click("CBBeep");
            run.click("BPlus");
            // Two steps up from the default 4 give the 6 expected at the next start.
            run.click("BPlus");
            run.type(ownPictures);
            QTest::keyClick(run.settings.folderEdit(), Qt::Key_Return);
            run.click("BOK");
            QVERIFY2(!QFile::exists(kept), "nothing is kept unless asked");
            // OK has hidden the window, so it is opened again to tick CBRemember. The changes made
            // before are still in force and are kept by this second OK.
            run.settings.show();
            run.click("CBRemember");
            run.click("BOK");
            QVERIFY(QFile::exists(kept));
        }
        {
            SettingsOpen next;
            const Options &options = next.window.game().options();
            // Before the kept options are read, the new start has the default. This shows that the
            // small size below comes from the file.
            QCOMPARE(options.letterSize(), LetterSize::RBHuge);
            next.settings.form().restoreKept(true);
            QCOMPARE(options.letterSize(), LetterSize::RBSmall);
            QVERIFY(!options.isOn(Option::CBBeep));
            QCOMPARE(options.level(), 6);
            QVERIFY(options.isOn(Option::CBRemember));
            QCOMPARE(options.folderText(), ownPictures);
            // Restoring a kept folder also moves the game to a word from it, without a press of
            // OK.
            QCOMPARE(next.window.shownPicture(), ownPictures + QStringLiteral("/ko-za.jpg"));
            QCOMPARE(next.window.syllableLabel(1)->font().pointSize(), 30); // the small letters on the board
            QVERIFY(next.fakes.dialogs.messages.empty());

            // The box came back ticked, so one click clears it. OK then deletes the file instead
            // of writing it.
            next.click("CBRemember");
            next.click("BOK");
            QVERIFY(!QFile::exists(kept));
        }
        SettingsOpen third;
        // With no file to read, restoreKept() leaves the defaults as they are.
        third.settings.form().restoreKept(true);
        QCOMPARE(third.window.game().options().letterSize(), LetterSize::RBHuge);
    }

    // Each option a parent can change, changed alone, is what the next start
    // shows, and nothing else moves with it.
    void everyOptionComesBackAtTheNextStart_data()
    {
        QTest::addColumn<QString>("change"); // the controls clicked; keys: the colour list's keys; folder: one typed
        QTest::addColumn<QString>("shown");  // what the options say afterwards
        // Boxes that are off by default, so one click must leave them "tak". The next loop holds
        // those that are on by default and must end as "nie".
        for (const char *check : {"CBNoGlos", "CBNoObraz", "CBNextLabel", "CBPodpPismo", "CBPomin"})
            QTest::newRow(check) << QString::fromLatin1(check) << QStringLiteral("%1=tak").arg(QLatin1String(check));
        for (const char *check : {"CBPodpGlos", "CBNoRepeat", "CBGrid", "CBBeep", "CBPlayOnMouseEnter"})
            QTest::newRow(check) << QString::fromLatin1(check) << QStringLiteral("%1=nie").arg(QLatin1String(check));
        // Two boxes are clicked here, so the test later takes CBPodpPismo=tak out of the
        // differences it found.
        QTest::newRow("CBPodpZgas") << QStringLiteral("CBPodpPismo CBPodpZgas") << QStringLiteral("CBPodpZgas=tak");
        // The four default buttons, RBPink, RBPrzeplot, RBArial and RBHuge, have no row: clicking
        // them would change nothing and there would be no difference to look for.
        for (const char *radio : {"RBBlack", "RBBlue", "RBMaroon", "RBGreen", "RBRed", "RBOkrzyk", "RBOklaski",
                                  "RBNoAward", "RBDefault", "RBArialBlack", "RBCenturyGothic", "RBVerdana", "RBSerif",
                                  "RBSmall", "RBMedium", "RBBig"})
            QTest::newRow(radio) << QString::fromLatin1(radio) << QString::fromLatin1(radio);
        // Seven steps from 4 would reach 11; the last one has no effect and the level stays at 10.
        QTest::newRow("the highest level") << QStringLiteral("BPlus BPlus BPlus BPlus BPlus BPlus BPlus")
                                           << QStringLiteral("EPoziom=10");
        // Three steps bring 4 down to 1 and the fourth has no effect.
        QTest::newRow("the lowest level") << QStringLiteral("BMinus BMinus BMinus BMinus")
                                          << QStringLiteral("EPoziom=1");
        QTest::newRow("the first colour") << QStringLiteral("keys:Home") << QStringLiteral("ComboBox1=0");
        // The list starts at entry 8, so five steps up end at entry 3.
        QTest::newRow("random colours") << QStringLiteral("keys:Up Up Up Up Up") << QStringLiteral("ComboBox1=3");
        // The folder's path is not known until the test has made it, so this is the beginning of
        // the expected text and the test adds the path.
        QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("DEKatalog=");
    }

    // Makes one change, keeps it and compares three snapshots of the options: before the change,
    // after OK, and at the next start. The first two show that nothing else moved; the last two
    // show that the file carries the whole set.
    void everyOptionComesBackAtTheNextStart()
    {
        QFETCH(QString, change);
        QFETCH(QString, shown);
        QFile::remove(keptSettingsPath());
        // A folder kept must still be there at the next start.
        TempFolder own;
        own.addPicture(QStringLiteral("Zasoby/ko-za.jpg"));
        QString kept;
        {
            SettingsOpen run;
            // Without this file a click on RBOkrzyk is refused and the choice goes to RBOklaski,
            // so that row would fail.
            run.dir.addFile(QStringLiteral("okrzyk.wav"));
            const QString before = everyOption(run.window.game().options());
            if (change == QStringLiteral("folder")) {
                const QString folder = own.file(QStringLiteral("Zasoby"));
                shown += folder;
                run.type(folder);
                QTest::keyClick(run.settings.folderEdit(), Qt::Key_Return);
            } else if (change.startsWith(QStringLiteral("keys:"))) {
                auto *colours = run.control<QComboBox>("ComboBox1");
                colours->setFocus();
                // mid(5) drops the "keys:" in front. A key other than Home is taken as Up, so a
                // row that needs a third key needs a case here.
                for (const QString &key : change.mid(5).split(u' '))
                    QTest::keyClick(colours, key == QStringLiteral("Home") ? Qt::Key_Home : Qt::Key_Up);
            } else {
                for (const QString &name : change.split(u' '))
                    run.click(qPrintable(name));
            }
            // Ticking the box does not write the file by itself; the OK that follows does.
            run.click("CBRemember");
            run.click("BOK");
            kept = everyOption(run.window.game().options());
            QVERIFY2(kept.split(u' ').contains(shown), qPrintable(kept));
            // Only the option named (and the check box that keeps them) changed.
            QStringList changed;
            // The line is cut at its blanks into parts such as EPoziom=4. A part that was not
            // there before is a change, and the order of the parts does not matter.
            const QStringList was = before.split(u' ');
            for (const QString &part : kept.split(u' ')) {
                if (!was.contains(part))
                    changed.append(part);
            }
            // This change belongs to the keeping and not to the row, so it is taken out before the
            // differences are compared.
            changed.removeAll(QStringLiteral("CBRemember=tak"));
            if (change == QStringLiteral("CBPodpPismo CBPodpZgas"))
                changed.removeAll(QStringLiteral("CBPodpPismo=tak"));
            QCOMPARE(changed, QStringList{shown});
        }
        // Made after the block has closed, so the first game is gone and the file is the one link
        // between the two.
        NextStart next;
        // Removed as soon as the start has read it, ahead of the comparisons: a failed comparison
        // returns at once and would leave the file for the tests that follow.
        QFile::remove(keptSettingsPath());
        QString shownNext = everyOption(next.window.game().options());
        if (change != QStringLiteral("folder")) {
            // Each start plays in its own scratch folder.
            const auto withoutFolder = [](const QString &options) { return options.left(options.indexOf(QStringLiteral(" DEKatalog="))); };
            kept = withoutFolder(kept);
            shownNext = withoutFolder(shownNext);
        }
        QCOMPARE(shownNext, kept);
    }

    // Every option of the schema at once, each away from its default, is
    // what the next start shows.
    void everyOptionAwayFromItsDefaultComesBackTogether()
    {
        // Where the test before changes options one by one, this one goes through the schema, so
        // an option added there is covered without a new row here.
        QFile::remove(keptSettingsPath());
        TempFolder own;
        own.addPicture(QStringLiteral("Zasoby/ko-za.jpg"));
        QString kept;
        {
            SettingsOpen run;
            for (const OptionRow &row : kOptionSchema) {
                if (row.kind == OptionKind::Folder) {
                    run.type(own.file(QStringLiteral("Zasoby")));
                    QTest::keyClick(run.settings.folderEdit(), Qt::Key_Return);
                } else {
                    // Steps one up from the default, or one down if the default is already the
                    // highest: a level of 4 with a highest of 10 becomes 5. The step also ticks
                    // CBRemember, which is what makes OK write the file, so no separate click is
                    // needed.
                    run.settings.form().set(row.id, row.byDefault < row.most ? row.byDefault + 1 : row.byDefault - 1);
                }
            }
            run.click("BOK");
            kept = everyOption(run.window.game().options());
        }
        NextStart next;
        QFile::remove(keptSettingsPath());
        const Options &options = next.window.game().options();
        QCOMPARE(everyOption(options), kept);
        // Two starts that both showed the defaults would also compare equal. This loop makes sure
        // that the values really are the changed ones.
        for (const OptionRow &row : kOptionSchema) {
            if (row.kind != OptionKind::Folder)
                QVERIFY2(options.value(row.id) != row.byDefault, row.key.data());
        }
        // The folder has no number to compare with a default, so its path is checked by itself.
        QCOMPARE(options.folderText(), own.file(QStringLiteral("Zasoby")));
    }

    // What the start took from the defaults before the kept options came
    // back follows them: a first word not to be said stays quiet, a dragged
    // syllable takes the kept colour without a visit to the settings, and
    // "X" waits for a word as long as the kept level.
    void theFirstWordFollowsTheKeptOptions()
    {
        // The start is put together by hand, since the sound and the settings file must both be in
        // place before start() runs.
        ButyFolder dir;
        // The recording exists, so the silence checked below comes from CBNoGlos and not from a
        // missing file.
        dir.dir.addFile(QStringLiteral("Zasoby/buty.wav"));
        {
            // QSettings writes its changes out at the latest when it is destroyed, so this block
            // has to close before the game starts and reads the file.
            QSettings kept(keptSettingsPath(), QSettings::IniFormat);
            kept.clear();
            kept.setValue(QStringLiteral("CBRemember"), true);
            kept.setValue(QStringLiteral("CBNoGlos"), true);
            // A radio group is kept under the group's name, with the chosen button's name as its
            // value.
            kept.setValue(QStringLiteral("GroupBox4"), QStringLiteral("RBGreen"));
            kept.setValue(QStringLiteral("CBPomin"), true);
            kept.setValue(QStringLiteral("EPoziom"), 4); // the default: no step of the level hides "X"
        }
        Fakes fakes;
        GameWindow window(fakes.services());
        // The same order as in NextStart: create, then the settings window, then start with the
        // callback that restores.
        window.create({1920, 1080});
        SettingsWindow settings(window.game(), fakes.dialogs, fakes.random);
        window.start(false, [&] { settings.form().restoreKept(true); });
        QFile::remove(keptSettingsPath());

        // Lets the fake clock run on, so that a sound put off until after the start would have
        // been played by now.
        fakes.clock.advance(5000);
        QVERIFY(fakes.sound.playbacks.empty());
        QCOMPARE(window.game().board().dragColour(), Colour::fromBgr(0x008000));
        QCOMPARE(window.game().options().level(), 4);
        // CBPomin is on, but "X" is offered at a level no higher than the word's syllables. Here
        // the level is 4 and the word has 2, so it stays hidden.
        QVERIFY2(window.button(BPomin)->isHidden(), "bu-ty has two syllables");
    }

    // A stick taken out since: the game stays in its folder, silently; and a
    // folder named on the command line wins over the kept one.
    void aKeptFolderIsLeftOutWhenItIsGoneOrAnotherIsNamed()
    {
        const QString kept = keptSettingsPath();
        // Writes a small settings file naming the folder given. The path is made first, as no
        // window may have kept anything yet, and clear() drops keys from an earlier call. RBBig
        // differs from the default and so shows whether the file was read, even when the folder is
        // left out.
        const auto keepFolder = [&](const QString &folder) {
            QDir().mkpath(QFileInfo(kept).path());
            QSettings settings(kept, QSettings::IniFormat);
            settings.clear();
            settings.setValue(QStringLiteral("CBRemember"), true);
            settings.setValue(QStringLiteral("RadioGroup1"), QStringLiteral("RBBig"));
            settings.setValue(QStringLiteral("DEKatalog"), folder);
        };
        {
            SettingsOpen run;
            const QString before = run.window.game().options().folderText();
            // This folder is never made, so it stands for one that has gone since it was kept.
            keepFolder(run.dir.file(QStringLiteral("usuniety")));
            run.settings.form().restoreKept(true);
            QCOMPARE(run.window.game().options().letterSize(), LetterSize::RBBig);
            QCOMPARE(run.window.game().options().folderText(), before);
            QVERIFY(run.fakes.dialogs.messages.empty());
            QVERIFY(run.fakes.dialogs.errors.isEmpty());
        }
        SettingsOpen named;
        const QString before = named.window.game().options().folderText();
        keepFolder(named.folder("inne"));
        // With false the kept folder is left out although it exists, while the other options are
        // still taken: the letter size changes and the folder does not.
        named.settings.form().restoreKept(false);
        QCOMPARE(named.window.game().options().letterSize(), LetterSize::RBBig);
        QCOMPARE(named.window.game().options().folderText(), before);

        // A file that says not to remember is not read.
        SettingsOpen unasked;
        keepFolder(unasked.folder("inne"));
        // The temporary object writes this one key at the end of the statement. The rest of the
        // file stays, so what stops the restore is CBRemember alone.
        QSettings(kept, QSettings::IniFormat).setValue(QStringLiteral("CBRemember"), false);
        unasked.settings.form().restoreKept(true);
        QCOMPARE(unasked.window.game().options().letterSize(), LetterSize::RBHuge);
        QFile::remove(kept);
    }

    // A refused folder still stands in the text and counts as 0 pictures, so the parent sees what
    // was chosen. The error comes once at the choice and again at OK, which keeps the window open;
    // the defaults bring back a folder with pictures.
    void aFolderWithoutPicturesIsRefusedUntilTheDefaultsRescueIt()
    {
        SettingsOpen run;
        run.fakes.dialogs.chosenFolders = {run.folder("puste")};
        QTest::mouseClick(run.control("DEKatalogButton"), Qt::LeftButton);
        // The folder dialog opens at the folder in force before the choice.
        QCOMPARE(run.fakes.dialogs.folderDialogStarts, QStringList{run.dir.path() + QStringLiteral("/Zasoby")});
        QCOMPARE(run.settings.folderEdit()->text(), run.folder("puste"));
        QCOMPARE(run.fakes.dialogs.errors, QStringList{kNoPictures});
        QCOMPARE(run.count(), QStringLiteral("0"));
        QVERIFY(!run.window.button(BDalej)->isEnabled());

        run.click("BOK");
        QCOMPARE(run.fakes.dialogs.errors, QStringList(2, kNoPictures));
        QVERIFY(run.settings.isVisible());

        run.click("BDomyslne");
        QCOMPARE(run.settings.folderEdit()->text(), run.dir.path() + QStringLiteral("/Zasoby"));
        QVERIFY(run.window.button(BDalej)->isEnabled());
        run.fakes.random.script = {3, 7};
        run.click("BOK");
        QVERIFY(run.settings.isHidden());
        // Still the two errors from before: neither the defaults nor the last OK added one.
        QCOMPARE(run.fakes.dialogs.errors.size(), 2);
    }

    // The two checks report by different ways: Enter shows a message that names the file, and OK
    // raises an error with the full text. That is why errors holds a single entry after both.
    void aFolderWithABadNameIsRefusedWithTheName()
    {
        SettingsOpen run;
        run.type(run.folder("zle"));
        QTest::keyClick(run.settings.folderEdit(), Qt::Key_Return);
        QCOMPARE(run.fakes.dialogs.messages.size(), std::size_t(1));
        QVERIFY(run.fakes.dialogs.messages[0].text.contains(QStringLiteral("ko--za.jpg")));

        run.click("BOK");
        QVERIFY(run.settings.isVisible());
        QCOMPARE(run.fakes.dialogs.errors,
                 QStringList{QStringLiteral("Wykryto błędną nazwę obrazka w wybranym katalogu.\n"
                                            "        ko--za.jpg\n"
                                            "Popraw lub wybierz inny katalog !")});
    }

    void escapeAndTheCloseButtonDoNotSlipPastOk()
    {
        SettingsOpen run;
        run.fakes.dialogs.chosenFolders = {run.folder("puste")};
        QTest::mouseClick(run.control("DEKatalogButton"), Qt::LeftButton);
        // Escape neither closes the window nor runs OK's checks, so the count of errors stays at
        // the one from choosing the folder.
        QTest::keyClick(&run.settings, Qt::Key_Escape);
        QVERIFY(run.settings.isVisible());
        QCOMPARE(run.fakes.dialogs.errors.size(), 1);

        run.settings.close();
        QVERIFY(run.settings.isVisible());
        QCOMPARE(run.fakes.dialogs.errors, QStringList(2, kNoPictures)); // the close ran OK's checks

        run.click("BDomyslne");
        // With a good folder back, closing does what OK does, so the numbers OK may draw are
        // scripted here too.
        run.fakes.random.script = {3, 7};
        run.settings.close();
        QVERIFY(run.settings.isHidden());
    }

    // The rule for "X" while CBPomin is on: a step of the level shows it when the word has at
    // least as many syllables as the level. For "bu-ty" that is 2 syllables, so it shows at 2 and
    // hides at 3.
    void theLevelStopsAtTenAndOneAndMovesXOnlyWhileXIsOffered()
    {
        SettingsOpen run;
        auto *level = run.control<QLineEdit>("EPoziom");
        for (int i = 0; i < 3; ++i)
            run.click("BMinus");
        QCOMPARE(level->text(), QStringLiteral("1"));
        run.click("BMinus");
        QCOMPARE(level->text(), QStringLiteral("1"));
        QVERIFY2(!run.visible(BPomin), "CBPomin is off");

        run.click("CBPomin");
        QVERIFY(run.visible(BPomin));
        run.click("BPlus");
        QVERIFY2(run.visible(BPomin), "bu-ty has 2 syllables");
        run.click("BPlus");
        QCOMPARE(level->text(), QStringLiteral("3"));
        QVERIFY(!run.visible(BPomin));
        // Seven steps from 3 reach 10 exactly; the click after the loop tries to pass it.
        for (int i = 0; i < 7; ++i)
            run.click("BPlus");
        QCOMPARE(level->text(), QStringLiteral("10"));
        run.click("BPlus");
        QCOMPARE(level->text(), QStringLiteral("10"));

        // At level 10 a word of 2 syllables would not get "X" by a step of the level. Switching
        // the box off and on shows it all the same, since that click does not look at the level.
        run.click("CBPomin");
        QVERIFY(!run.visible(BPomin));
        run.click("CBPomin");
        QVERIFY2(run.visible(BPomin), "turning it on shows X whatever the level");
    }

    // A reward whose sound is missing is refused with an error, and both the button and the option
    // move to RBOklaski. The paths are worked out at the click, so the working folder at that
    // moment counts.
    void theRewardButtonsCheckTheirSoundsOnTheMouseRelease()
    {
        SettingsOpen run;
        const Options &options = run.window.game().options();
        // The shout named by the fixture, "okrzyk.wav" in the working folder, is not there.
        run.click("RBOkrzyk");
        QCOMPARE(run.fakes.dialogs.errors,
                 QStringList{QStringLiteral("Nie mogę znaleźć odpowiednigo pliku na tym komputerze!")});
        QVERIFY(run.control<QRadioButton>("RBOklaski")->isChecked());
        QCOMPARE(options.reward(), RewardButton::RBOklaski);

        // With the file there the same click is accepted, and the count of errors stays at 1. The
        // name is kept as it was, relative to the working folder.
        run.dir.addFile(QStringLiteral("okrzyk.wav"));
        run.click("RBOkrzyk");
        QVERIFY(run.control<QRadioButton>("RBOkrzyk")->isChecked());
        QCOMPARE(options.soundFiles().ShoutFile, QStringLiteral("okrzyk.wav"));
        QCOMPARE(run.fakes.dialogs.errors.size(), 1);

        // The defaults pointed the applause at the first working folder's Zasoby.
        run.dir.makeFolder(QStringLiteral("inne"));
        QDir::setCurrent(run.dir.file(QStringLiteral("inne")));
        // RBPrzeplot leaves the applause path as the defaults made it, although the working folder
        // has changed. The click on RBOklaski below is what builds it again from the new one.
        run.click("RBPrzeplot");
        QCOMPARE(options.soundFiles().ApplauseFile, run.dir.path() + QStringLiteral("/Zasoby/oklaski.wav"));
        run.click("RBOklaski");
        QCOMPARE(options.soundFiles().ApplauseFile, run.dir.path() + QStringLiteral("/inne/Zasoby/oklaski.wav"));
    }

    void everyCheckBoxActsOnTheGameWindow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<int>>("shown");  // controls shown after the click
        QTest::addColumn<QList<int>>("hidden"); // controls hidden after the click
        // Turns the control ids into plain numbers, since the columns hold QList<int>. The test
        // casts them back.
        const auto ids = [](std::initializer_list<ControlId> list) {
            QList<int> out;
            for (ControlId id : list)
                out.append(static_cast<int>(id));
            return out;
        };
        QTest::newRow("CBNoObraz") << "CBNoObraz" << ids({}) << ids({Image1});
        QTest::newRow("CBNextLabel") << "CBNextLabel" << ids({BTipForNextLabel}) << ids({});
        QTest::newRow("CBPodpGlos") << "CBPodpGlos" << ids({}) << ids({BGraj, BSylabizuj});
        QTest::newRow("CBPodpPismo") << "CBPodpPismo" << ids({BPodpowiedz}) << ids({});
        // BPodpowiedz is hidden from the start, as the row above requires, so this row shows that
        // the click does not bring it out.
        QTest::newRow("CBPodpZgas") << "CBPodpZgas" << ids({}) << ids({BPodpowiedz});
        QTest::newRow("CBPomin") << "CBPomin" << ids({BPomin}) << ids({});
    }

    void everyCheckBoxActsOnTheGameWindow()
    {
        QFETCH(QString, box);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, hidden);
        SettingsOpen run;
        // A control expected to appear must be hidden beforehand, or finding it visible after the
        // click would prove nothing.
        for (int id : shown)
            QVERIFY(!run.visible(static_cast<ControlId>(id)));
        run.click(qPrintable(box));
        // CBPodpGlos starts ticked, so its click clears it; the others start clear and end ticked.
        // The comparison covers both cases in one line.
        QVERIFY(run.control<QCheckBox>(qPrintable(box))->isChecked() != (box == QStringLiteral("CBPodpGlos")));
        for (int id : shown)
            QVERIFY2(run.visible(static_cast<ControlId>(id)), qPrintable(QString::number(id)));
        for (int id : hidden)
            QVERIFY2(!run.visible(static_cast<ControlId>(id)), qPrintable(QString::number(id)));
    }

    void theOtherCheckBoxesSetTheirOptions()
    {
        SettingsOpen run;
        const Options &options = run.window.game().options();
        const std::array<std::pair<const char *, Option>, 5> boxes{{
            {"CBNoGlos", Option::CBNoGlos},
            {"CBNoRepeat", Option::CBNoRepeat},
            {"CBGrid", Option::CBGrid},
            {"CBBeep", Option::CBBeep},
            {"CBPlayOnMouseEnter", Option::CBPlayOnMouseEnter},
        }};
        for (const auto &[name, box] : boxes) {
            // Compared with its state before the click, so the loop works for boxes that start on
            // and for those that start off.
            const bool before = options.isOn(box);
            run.click(name);
            QVERIFY2(options.isOn(box) != before, name);
        }
    }

    // Label 3 is dragged into the frame and label 7 stays outside. A new letter size must move the
    // one in the frame to the new line and leave the place of the other alone, while a new font
    // reaches both.
    void aLetterSizeAndAFontFollowAWordHalfInTheFrame()
    {
        SettingsOpen run;
        const BoardView &s = run.window.game().view();
        const QPoint outside = run.window.syllableLabel(7)->pos();
        dragLabel(run.window, 3, QPoint(s[ll].left() + 60, s[lg].top() + 20));
        // A copy, whereas s is a reference to the live view: after the click s gives the new line
        // and this still gives the old one.
        const int hugeLine = s[ltrim].top();
        QCOMPARE(run.window.syllableLabel(3)->y(), hugeLine);

        run.click("RBSmall");
        QCOMPARE(run.window.syllableLabel(3)->font().pointSize(), 30);
        QCOMPARE(run.control<QLabel>("LLitera")->font().pointSize(), 30);
        QVERIFY(s[ltrim].top() != hugeLine);
        QCOMPARE(run.window.syllableLabel(3)->y(), s[ltrim].top());
        QCOMPARE(run.window.syllableLabel(7)->pos(), outside);

        run.click("RBVerdana");
        QCOMPARE(run.window.syllableLabel(3)->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(run.window.syllableLabel(7)->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(run.control<QLabel>("LLitera")->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(run.window.syllableLabel(3)->y(), s[ltrim].top());
    }

    // Once the word is solved it stands whole in label 1, and the splitter divides it again.
    // Letter size and font are changed in both states, because each has its own layout to follow.
    void aLetterSizeAndAFontFollowTheSolvedWordAndItsSplit()
    {
        SettingsOpen run;
        Game &game = run.window.game();
        const BoardView &s = game.view();
        dragLabel(run.window, 3, QPoint(s[ll].left() + 60, s[lg].top() + 20));
        dragLabel(run.window, 7, QPoint(s[ll].left() + 400, s[lg].top() + 20));
        // Gives the game the time it waits after the last syllable is dropped before it counts the
        // word as solved.
        run.fakes.clock.advance(700);
        QVERIFY(game.word().Solved);

        run.click("RBSmall");
        QLabel *whole = run.window.syllableLabel(1);
        QCOMPARE(whole->font().pointSize(), 30);
        QCOMPARE(whole->y(), s[ltrim].top());
        QVERIFY(whole->geometry().right() < run.window.control(lp)->x());
        QVERIFY(run.window.button(BSplitter)->isVisible());

        QTest::mouseClick(run.window.button(BSplitter), Qt::LeftButton);
        QVERIFY(game.word().SplitShown);
        // The change comes while the split is showing. The dash between the syllables has to take
        // the new size along with them.
        run.click("RBBig");
        run.click("RBSerif");
        QVERIFY2(game.word().SplitShown, "the split view is laid out again and stays");
        QCOMPARE(whole->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(whole->font().pointSize(), 44);
        QCOMPARE(run.window.dashLabel(1)->font().pointSize(), 44);
        QVERIFY(whole->isVisible());
    }

    void theColourListPaintsItsSwatches()
    {
        // Entries 13 high, as the list draws them: swatch from x 2 to 19, y 1 to 11.
        const auto paint = [](int index, RandomSource &random) {
            QImage image(120, kColourItemHeight, QImage::Format_RGB32);
            QPainter painter(&image);
            drawColourEntry(painter, image.rect(), index, QStringLiteral("Wpis"), QBrush(Qt::white), Qt::black,
                            random);
            return image;
        };
        ScriptedRandom random;
        const QImage teal = paint(0, random);
        // The black border runs through the corners (2, 1) and (19, 11), which leaves x 3 to 18
        // and y 2 to 10 for the colour. The pixels just outside must stay white.
        QCOMPARE(teal.pixelColor(2, 1), QColor(Qt::black));
        QCOMPARE(teal.pixelColor(19, 11), QColor(Qt::black));
        QCOMPARE(teal.pixelColor(3, 2), QColor(0, 0x80, 0x80));
        QCOMPARE(teal.pixelColor(18, 10), QColor(0, 0x80, 0x80));
        QCOMPARE(teal.pixelColor(1, 5), QColor(Qt::white));
        QCOMPARE(teal.pixelColor(20, 5), QColor(Qt::white));
        QCOMPARE(teal.pixelColor(10, 12), QColor(Qt::white));
        bool textFrom22 = false;
        for (int x = 0; x < teal.width(); ++x) {
            for (int y = 0; y < teal.height(); ++y) {
                // Column 21 alone meets this condition: it is the gap between the swatch and the
                // text.
                if (x > 20 && x < 22)
                    QCOMPARE(teal.pixelColor(x, y), QColor(Qt::white));
                // Collected over the whole image, since which pixels the letters touch depends on
                // the font.
                textFrom22 |= x >= 22 && teal.pixelColor(x, y) != QColor(Qt::white);
            }
        }
        QVERIFY(textFrom22);

        QCOMPARE(paint(7, random).pixelColor(10, 6), QColor(0x80, 0x80, 0x80)); // Szary's swatch is grey
        QCOMPARE(paint(5, random).pixelColor(10, 6), QColor(0xFF, 0xFF, 0));    // Żółty

        // Losowy: one random colour per row of the swatch's inside, anew at every painting.
        random.script = {0x0000FF, 0x00FF00, 0xFF0000, 0, 0, 0, 0, 0, 0x123456};
        const QImage first = paint(3, random);
        QCOMPARE(first.pixelColor(3, 2), QColor(0xFF, 0, 0));
        QCOMPARE(first.pixelColor(18, 3), QColor(0, 0xFF, 0));
        QCOMPARE(first.pixelColor(10, 4), QColor(0, 0, 0xFF));
        QCOMPARE(first.pixelColor(10, 10), QColor(0x56, 0x34, 0x12));
        QCOMPARE(random.draws, 9);
        // A second painting draws nine more, 18 in all, so the colours are not remembered from the
        // first.
        paint(3, random);
        QCOMPARE(random.draws, 18);
    }

    // The form sets a few captions in bold: those and no other.
    void theBoldCaptionsAreTheFormsOwn()
    {
        SettingsOpen run;
        QStringList bold;
        for (const QWidget *widget : run.settings.findChildren<QWidget *>()) {
            // Widgets that Qt makes inside its own controls have no name or one beginning with
            // "qt_". They are not captions of the form and are left out.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))
                && widget->font().bold())
                bold.append(widget->objectName());
        }
        // Sorting makes the result independent of the order in which the children are found.
        // Capitals sort before small letters, so "LLitera" stands before "Label2" in the expected
        // list.
        bold.sort();
        QCOMPARE(bold, QStringList({"BMinus", "BOK", "BPlus", "CBPomin", "EPoziom", "LCount", "LLitera", "Label2",
                                    "Label6", "Label7", "RBBlack"}));
    }

    // Closed, the list shows its chosen entry as the open list does: with
    // its swatch.
    void theClosedColourListShowsTheChosenSwatch()
    {
        SettingsOpen run;
        auto *colours = run.control<QComboBox>("ComboBox1");
        colours->setFocus();
        // Three steps up from entry 8 reach entry 5, the yellow one.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(colours, Qt::Key_Up);
        QCOMPARE(colours->currentText(), QStringLiteral("Żółty"));
        const QImage shown = colours->grab().toImage();
        int yellow = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                yellow += shown.pixelColor(x, y) == QColor(0xFF, 0xFF, 0);
        // The inside of a swatch is 16 by 9, or 144 pixels. A floor of 100 asks for a real patch
        // of yellow and still allows for a frame or a mark drawn over it.
        QVERIFY2(yellow >= 100, qPrintable(QString::number(yellow)));
    }

    void theBackgroundListColoursTheGameWindow()
    {
        SettingsOpen run;
        auto *colours = run.control<QComboBox>("ComboBox1");
        colours->setFocus();
        // Reads the palette anew at each call, so the same lambda serves after each key.
        const auto background = [&run] { return run.window.board()->palette().color(QPalette::Window); };
        QTest::keyClick(colours, Qt::Key_Up);
        QCOMPARE(colours->currentText(), QStringLiteral("Szary"));
        // For "Szary" the window takes the desktop's own window colour, not the grey of the
        // swatch. The check after it makes sure the two differ, or the test could not tell them
        // apart.
        QCOMPARE(background(), QApplication::palette().color(QPalette::Window));
        QVERIFY(background() != QColor(0x80, 0x80, 0x80));
        QTest::keyClick(colours, Qt::Key_Up);
        QCOMPARE(background(), QColor(0xFF, 0, 0xFF));

        // Set before the keys: the third step lands on "Losowy", and the background takes the
        // first number. Read as blue, green, red, 0x102030 is red 0x30, green 0x20, blue 0x10.
        run.fakes.random.script = {0x102030, 0x405060};
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(colours, Qt::Key_Up);
        QCOMPARE(colours->currentText(), QStringLiteral("Losowy"));
        QCOMPARE(background(), QColor(0x30, 0x20, 0x10));
    }

    // Moves a control of each kind away from its default, then presses the button once. The
    // controls, the board's labels and the game window are all checked, because the defaults have
    // to reach the game and not just the form.
    void theDefaultsPutEveryControlBack()
    {
        SettingsOpen run;
        for (const char *name : {"CBNextLabel", "CBPomin", "CBGrid", "RBBlack", "RBOklaski", "RBSmall", "RBVerdana"})
            run.click(name);
        run.click("BPlus");
        auto *colours = run.control<QComboBox>("ComboBox1");
        colours->setFocus();
        QTest::keyClick(colours, Qt::Key_Up);

        run.click("BDomyslne");
        for (const char *name : {"CBNextLabel", "CBPomin"})
            QVERIFY2(!run.control<QCheckBox>(name)->isChecked(), name);
        // This box is on by default, so the click above cleared it and the defaults must tick it
        // again.
        QVERIFY(run.control<QCheckBox>("CBGrid")->isChecked());
        for (const char *name : {"RBPink", "RBPrzeplot", "RBHuge", "RBArial"})
            QVERIFY2(run.control<QRadioButton>(name)->isChecked(), name);
        QCOMPARE(run.control<QLineEdit>("EPoziom")->text(), QStringLiteral("4"));
        QCOMPARE(colours->currentText(), QStringLiteral("Domyślny"));
        QCOMPARE(run.window.syllableLabel(3)->font().pointSize(), 72);
        QCOMPARE(run.window.syllableLabel(3)->font().family(), QStringLiteral("Arial"));
        QCOMPARE(run.window.board()->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!run.visible(BTipForNextLabel));
        QVERIFY(!run.visible(BPomin));
    }

    // The about window takes the number of pictures when it is made and does not follow later
    // changes of folder. Its link and its picture both lead to the homepage, and a browser that
    // fails ends in a message.
    void theAboutWindowKeepsTheStartCountAndOpensTheHomepage()
    {
        SettingsOpen run;
        FakeBrowser browser;
        const QUrl home(QStringLiteral("https://example.org/brelonka"));
        AboutWindow about(run.window.game().pictures().count(), {home, QStringLiteral("example.org")}, browser,
                          run.fakes.dialogs);
        QCOMPARE(about.windowTitle(), QStringLiteral("o programie..."));
        QCOMPARE(about.size(), QSize(810, 598));
        QCOMPARE(about.memo()->geometry(), QRect(16, 8, 784, 384));
        QVERIFY(about.memo()->isReadOnly());
        QVERIFY(about.memo()->toPlainText().contains(QStringLiteral("zawiera 1 parę obrazek–dźwięk, czyli 1 obrazek")));
        // Paragraphs are parted by an empty line, so six pieces mean five such gaps.
        QCOMPARE(about.memo()->toPlainText().split(QStringLiteral("\n\n")).size(), 6);
        QCOMPARE(about.closeButton()->font().family(), QStringLiteral("Times New Roman"));
        QVERIFY(about.closeButton()->font().bold());
        QCOMPARE(about.picture()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about.link()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about.link()->text(), QStringLiteral("example.org"));
        QVERIFY(!about.picture()->pixmap().isNull());
        // Where the form puts them, in its colours; a longer name than the
        // form's keeps the link's centre.
        QCOMPARE(about.picture()->geometry(), QRect(354, 448, 70, 68));
        // The link's place for the form's own text. A longer text may widen it, but its centre,
        // top and height are measured against this.
        const QRect formLink(329, 513, 115, 23);
        QVERIFY(about.link()->width() >= formLink.width());
        // Centred to a pixel: halves of odd widths round.
        QVERIFY(qAbs(about.link()->geometry().center().x() - formLink.center().x()) <= 1);
        QCOMPARE(about.link()->y(), formLink.y());
        QCOMPARE(about.link()->height(), formLink.height());
        QCOMPARE(about.link()->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        QCOMPARE(about.closeButton()->geometry(), QRect(328, 549, 123, 33));
        {
            // The close button's caption stays black on a dark desktop.
            QPalette dark = QApplication::palette();
            dark.setColor(QPalette::ButtonText, Qt::white);
            const QPalette before = QApplication::palette();
            // The dark palette is in force just while the window is built. It is put back before
            // the checks, as a failed one returns at once and would leave the later tests with
            // white captions.
            QApplication::setPalette(dark);
            AboutWindow longer(1, {home, QStringLiteral("strona-o-czytaniu-sylabami.example.org")}, browser,
                               run.fakes.dialogs);
            QApplication::setPalette(before);
            QCOMPARE(longer.closeButton()->palette().color(QPalette::ButtonText), QColor(Qt::black));
            QVERIFY(longer.link()->width() > about.link()->width());
            QVERIFY(qAbs(longer.link()->geometry().center().x() - formLink.center().x()) <= 1);
        }

        run.type(run.folder("inne"));
        QTest::keyClick(run.settings.folderEdit(), Qt::Key_Return);
        run.dir.addPicture(QStringLiteral("inne/ro-wer.jpg"));
        // The trailing slash makes the text differ from the path already committed. Enter then
        // reads the folder again and finds the picture added in the meantime.
        run.type(run.dir.path() + QStringLiteral("/inne/"));
        QTest::keyClick(run.settings.folderEdit(), Qt::Key_Return);
        QCOMPARE(run.count(), QStringLiteral("2"));
        QVERIFY(about.memo()->toPlainText().contains(QStringLiteral("zawiera 1 parę")));

        about.show();
        // The underlined name opens the page as the picture does.
        QTest::mouseClick(about.link(), Qt::LeftButton);
        QCOMPARE(browser.opened, QList<QUrl>{home});
        QTest::mouseClick(about.picture(), Qt::LeftButton);
        QCOMPARE(browser.opened, QList<QUrl>({home, home}));

        // The window stays open after the failure, and the message holds the full address so that
        // it can be used by hand.
        browser.works = false;
        QTest::mouseClick(about.picture(), Qt::LeftButton);
        QVERIFY(about.isVisible());
        QCOMPARE(run.fakes.dialogs.messages.size(), std::size_t(1));
        QVERIFY(run.fakes.dialogs.messages[0].text.contains(home.toString()));
    }

    // Polish has three forms here: one for 1 alone, one for numbers ending in 2, 3 or 4 except
    // those ending in 12, 13 or 14, and one for the rest. So 22 takes "pary", while 12, 21 and 101
    // take "par".
    void theAboutTextCountsInPolish_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("words");
        QTest::newRow("1") << 1 << QStringLiteral("1 parę obrazek–dźwięk, czyli 1 obrazek");
        QTest::newRow("2") << 2 << QStringLiteral("2 pary obrazek–dźwięk, czyli 2 obrazki");
        QTest::newRow("5") << 5 << QStringLiteral("5 par obrazek–dźwięk, czyli 5 obrazków");
        QTest::newRow("12") << 12 << QStringLiteral("12 par obrazek–dźwięk, czyli 12 obrazków");
        QTest::newRow("22") << 22 << QStringLiteral("22 pary obrazek–dźwięk, czyli 22 obrazki");
        QTest::newRow("45") << 45 << QStringLiteral("45 par obrazek–dźwięk, czyli 45 obrazków");
        // Each edge of the three forms.
        const struct {
            int count;
            const char *pairs;
            const char *pictures;
        } forms[] = {{3, "pary", "obrazki"},    {4, "pary", "obrazki"},    {11, "par", "obrazków"},
                     {13, "par", "obrazków"},   {14, "par", "obrazków"},   {21, "par", "obrazków"},
                     {23, "pary", "obrazki"},   {24, "pary", "obrazki"},   {25, "par", "obrazków"},
                     {101, "par", "obrazków"},  {102, "pary", "obrazki"},  {112, "par", "obrazków"},
                     {113, "par", "obrazków"},  {114, "par", "obrazków"},  {122, "pary", "obrazki"}};
        // The first arg() fills both places marked %1 with the count. The second takes its two
        // texts together and puts them in %2 and %3. fromUtf8 is needed for the accented letter in
        // "obrazków".
        for (const auto &form : forms)
            QTest::newRow(QByteArray::number(form.count).constData())
                << form.count
                << QStringLiteral("%1 %2 obrazek–dźwięk, czyli %1 %3")
                       .arg(form.count)
                       .arg(QString::fromUtf8(form.pairs), QString::fromUtf8(form.pictures));
    }

    // memoText() is called without a window, so the rows test the wording alone.
    void theAboutTextCountsInPolish()
    {
        QFETCH(int, count);
        QFETCH(QString, words);
        QVERIFY2(AboutWindow::memoText(count).contains(words), qPrintable(AboutWindow::memoText(count)));
    }
};

// Supplies main() with a QApplication, which widgets need before they are built. The moc file is
// included after it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
