// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorWindow.h"

#include "content/Audit.h"
#include "content/StaleRecordings.h"
#include "sound/Voice.h"
#include "content/Wav.h"
#include "editor/EditorDialogs.h"
#include "editor/NewWordWindow.h"
#include "tools/editor/ScriptedDialogs.h"
#include "fakes/CameraPhoto.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/ImmovableFile.h"
#include "fakes/TempFolder.h"

#include <QDirIterator>
#include <QImageReader>
#include <QAccessible>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>
#include <deque>
#include <map>
#include <optional>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// A voice that needs no speech engine: it returns the same short tone for any text. Since the
// sound does not tell recordings apart, tests check spoken, which lists the requests in the order
// they were made.
class HummingVoice final : public Voice {
public:
    std::vector<short> speak(const QString &text, bool ssml) override
    {
        // The prefix lets one list show both what was said and how: a syllable appears as "ty",
        // the syllabified reading as "ssml:<speak>bu<break time=\"400ms\"/>ty</speak>".
        spoken.append(ssml ? QStringLiteral("ssml:") + text : text);
        std::vector<short> samples(kVoiceRate / 4);
        // A sine wave with a period of about 50 samples (2π times 8). Its peak of 8000 is well
        // inside the range of a short, so the cast cannot overflow.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<short>(8000 * std::sin(static_cast<double>(i) / 8));
        return samples;
    }
    QStringList spoken;
};

// A parent's game folder: "bu-ty" with its word recorded, the syllable "bu"
// broken, "ty" and the syllabified reading missing; and a badly named picture.
struct EditorOnFolder {
    // The files are laid out before openFolder(), which is what reads them into the list. A failed
    // QVERIFY here records the failure and leaves the constructor, but the test that is building
    // the fixture still carries on.
    EditorOnFolder()
    {
        dir.addPicture(QStringLiteral("gra/Zasoby/bu-ty.jpg"));
        // This name and the next break the naming rules in different ways, a doubled hyphen and a
        // line break. Neither may give a row in the word list, yet both must be reported as
        // problems.
        dir.addPicture(QStringLiteral("gra/Zasoby/bu--ty.jpg"));
        dir.addPicture(QStringLiteral("gra/Zasoby/ry\nba.jpg"));
        writeWav(dir.file(QStringLiteral("gra/Zasoby/buty.wav")), std::vector<short>(4410, 3000));
        // The file exists but cannot be read as a recording, which keeps "damaged" apart from
        // "missing" in the tests.
        dir.addFile(QStringLiteral("gra/Sylaby/bu.wav"), "RIFF, but nothing more");
        // The desktop trash lives under XDG_DATA_HOME, so removed files land in dane/Trash inside
        // the temporary folder, not in the user's own trash, and tests can look for them there.
        // The variable belongs to the whole process; each new fixture points it at its own folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("dane"))));
        QVERIFY(window.openFolder(dir.file(QStringLiteral("gra"))));
    }
    // Without an argument the path has no trailing slash, so it can be compared directly with the
    // root that the window reports.
    QString game(const QString &relative = {}) const
    {
        return relative.isEmpty() ? dir.file(QStringLiteral("gra")) : dir.file(QStringLiteral("gra/") + relative);
    }
    void click(const char *button) { QTest::mouseClick(window.button(QString::fromLatin1(button)), Qt::LeftButton); }
    // "Dodaj słowo…" opens the new word's window.
    NewWordWindow *openNewWord()
    {
        click("add");
        return window.findChild<NewWordWindow *>();
    }
    // Types into a field of it as a parent does, key by key, after clearing it.
    static void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // Flattens the tree into "first column | second column" lines, with a word's recordings
    // indented by two spaces beneath it. Collapsed branches are included, because the items are
    // read and not what is painted. The tests compare these lines literally, so the indent and the
    // separator matter.
    QStringList rows() const
    {
        QStringList lines;
        QTreeWidget *list = window.list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            lines.append(item->text(0) + QStringLiteral(" | ") + item->text(1));
            for (int c = 0; c < item->childCount(); ++c)
                lines.append(QStringLiteral("  ") + item->child(c)->text(0) + QStringLiteral(" | ")
                             + item->child(c)->text(1));
        }
        return lines;
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the window, which uses the three fakes, comes last and goes first, and the
    // folder outlives everything that works in it.
    TempFolder dir;
    ScriptedDialogs dialogs;
    HummingVoice voice;
    FakeSoundOutput sound;
    EditorWindow window{dialogs, voice, sound};
};

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the one it is named after. Each test builds its own EditorOnFolder, so files never carry
// over; the clipboard, the environment and the remembered folders belong to the process and do.
class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listsEveryPictureWithTheStateOfEachRecordingAndTheFoldersProblems()
    {
        EditorOnFolder run;
        // The summary counts the rows below it: ty.wav and the syllabified reading are the two
        // missing, bu.wav the one damaged. Comparing the whole list also proves that the two badly
        // named pictures gave no word.
        QCOMPARE(run.rows(), QStringList({
                                 QStringLiteral("buty (bu-ty) | brakuje nagrań: 2, uszkodzone: 1"),
                                 QStringLiteral("  słowo: Zasoby/buty.wav | jest"),
                                 QStringLiteral("  sylaba: Sylaby/bu.wav | uszkodzone"),
                                 QStringLiteral("  sylaba: Sylaby/ty.wav | brak"),
                                 QStringLiteral("  sylabizacja: Sylabizacja/bu-ty.wav | brak"),
                             }));
        const QListWidget *problems = run.window.problemList();
        QStringList lines;
        for (int i = 0; i < problems->count(); ++i)
            lines.append(problems->item(i)->text());
        // filter() keeps the lines that contain the text, so a size of 1 means the fault is
        // reported, and reported once.
        QVERIFY2(lines.filter(QStringLiteral("bu--ty.jpg: Wykryto błędną nzwę obrazka")).size() == 1,
                 qPrintable(lines.join(u'\n')));
        // A name with a newline is a bad name too, on one line, and no word.
        QVERIFY2(lines.filter(QStringLiteral("ry\\nba.jpg: Wykryto błędną nzwę obrazka : ry\\nba.jpg Zmień nazwę")).size() == 1,
                 qPrintable(lines.join(u'\n')));
        // The editor's own advice, not the game's to restart it.
        QVERIFY2(lines.filter(QStringLiteral("uruchom")).isEmpty(), qPrintable(lines.join(u'\n')));
        QVERIFY(lines.filter(QStringLiteral("Sylaby/bu.wav")).size() == 1);

        // A present recording plays; a missing one cannot be played but can be made.
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg"), 0));
        QVERIFY(run.window.button(QStringLiteral("play"))->isEnabled());
        run.click("play");
        QCOMPARE(run.sound.playbacks.size(), std::size_t(1));
        // The fake output notes the path it was asked to play, which shows that the selected row
        // decides the file.
        QCOMPARE(run.sound.playbacks[0].path, run.game(QStringLiteral("Zasoby/buty.wav")));
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg"), 2));
        QVERIFY(!run.window.button(QStringLiteral("play"))->isEnabled());
        QVERIFY(run.window.button(QStringLiteral("fill"))->isEnabled());
        // The picture as the game shows it: fitted whole into its box.
        QVERIFY(!run.window.preview()->pixmap().isNull());
    }

    void aWordIsAddedFromAPngTurnedAndFittedWithTheSyllablesSuggested()
    {
        EditorOnFolder run;
        // Fully transparent but for one red pixel, because a JPEG has no transparency: the
        // see-through part has to be given a colour when the picture is saved, and the test
        // expects white.
        QImage portrait(300, 600, QImage::Format_ARGB32);
        portrait.fill(Qt::transparent);
        portrait.setPixelColor(150, 300, Qt::red);
        const QString png = run.dir.file(QStringLiteral("zdjecia/kaczka.png"));
        // QImage::save() does not create folders, so this one must exist before the picture is
        // written.
        run.dir.makeFolder(QStringLiteral("zdjecia"));
        QVERIFY(portrait.save(png, "PNG"));
        NewWordWindow *add = run.openNewWord();
        QVERIFY(add && add->isVisible());
        QVERIFY(!add->button(QStringLiteral("save"))->isEnabled());
        // The path has to be queued before the click, since the button asks for it at once.
        run.dialogs.images = {png};
        QTest::mouseClick(add->button(QStringLiteral("choosePicture")), Qt::LeftButton);
        EditorOnFolder::type(add->wordEdit(), QStringLiteral("kaczka"));
        // Only the word was typed; the split is the window's own suggestion and follows the word
        // field.
        QCOMPARE(add->syllablesEdit()->text(), QStringLiteral("kacz-ka"));
        QCOMPARE(add->rules()->text(), QStringLiteral("Słowo i sylaby są dobre. Można zapisać."));
        const QColor good = add->rules()->palette().color(QPalette::WindowText);
        // Compares the channels instead of one exact shade, so the colour may be adjusted as long
        // as it is clearly green. The refusal test does the same for red.
        QVERIFY2(good.green() > 2 * good.red(), "all well reads green");
        // The preview is the picture as it will be saved: see-through shows white.
        const QImage preview = add->preview()->pixmap().toImage();
        // A pixel near the corner, far from the red one in the middle, so it shows what became of
        // the transparent background.
        QCOMPARE(preview.pixelColor(2, 2), QColor(Qt::white));
        QTest::mouseClick(add->button(QStringLiteral("save")), Qt::LeftButton);

        QVERIFY2(run.dialogs.told.isEmpty(), qPrintable(run.dialogs.told.join(u'\n')));
        QImageReader written(run.game(QStringLiteral("Zasoby/kacz-ka.jpg")));
        // Asks what the file really contains: a PNG merely copied under a .jpg name would not
        // pass.
        QCOMPARE(written.format(), QByteArray("jpeg"));
        const QImage picture = written.read();
        // The size is unchanged because 300 by 600 already fits; a larger picture would be made
        // smaller.
        QCOMPARE(picture.size(), QSize(300, 600));
        QCOMPARE(picture.pixelColor(5, 5), QColor(Qt::white));
        // Four are missing: the word, the syllables "kacz" and "ka", and the syllabified reading.
        QVERIFY(run.rows().contains(QStringLiteral("kaczka (kacz-ka) | brakuje nagrań: 4")));
        // Saving a word does not start the voice by itself; recordings are made when a button asks
        // for them.
        QVERIFY(run.voice.spoken.isEmpty());
        // The new word is the one chosen: its row, not one of its recordings.
        const QTreeWidgetItem *chosen = run.window.list()->currentItem();
        // Word rows are top-level items and recordings are their children, so having no parent
        // identifies a word's row.
        QVERIFY(chosen && !chosen->parent());
        QCOMPARE(chosen->text(0), QStringLiteral("kaczka (kacz-ka)"));
        // The next photo is looked for where the last came from.
        QCOMPARE(NewWordWindow::lastPhotoFolder(), run.dir.file(QStringLiteral("zdjecia")));
    }

    // A drawing kept in one-bit colours, too big for the game, dropped from a
    // file manager: the preview and the picture written keep its colour when
    // they are made smaller.
    void aOneBitDrawingDroppedKeepsItsColour()
    {
        EditorOnFolder run;
        QImage drawing(2000, 1500, QImage::Format_Mono);
        // Index 0 is red and fill(0u) sets each pixel to index 0, so the whole drawing is red
        // although the format is often thought of as black and white.
        drawing.setColorTable({qRgb(255, 0, 0), qRgb(255, 255, 255)});
        drawing.fill(0u);
        const QString png = run.dir.file(QStringLiteral("flaga.png"));
        QVERIFY(drawing.save(png, "PNG"));
        NewWordWindow *add = run.openNewWord();
        // The events below only point to this object, so it has to live until both have been
        // delivered.
        QMimeData dragged;
        dragged.setUrls({QUrl::fromLocalFile(png)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(add, &enter);
        // A drop follows only an accepted drag, so the window must accept the enter event; sending
        // the drop by hand would otherwise hide that fault.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(add, &drop);
        EditorOnFolder::type(add->wordEdit(), QStringLiteral("flaga"));
        QTest::mouseClick(add->button(QStringLiteral("save")), Qt::LeftButton);

        QVERIFY2(run.dialogs.told.isEmpty(), qPrintable(run.dialogs.told.join(u'\n')));
        // Read from the editor's main window after saving, so it also shows that the new word was
        // selected there.
        const QImage preview = run.window.preview()->pixmap().toImage();
        const QImage written(run.game(QStringLiteral("Zasoby/fla-ga.jpg")));
        // Scaled to fit with its proportions kept: 2000 by 1500 becomes 1280 wide, and 1500 × 1280
        // / 2000 gives 960.
        QCOMPARE(written.size(), QSize(1280, 960));
        for (const QImage &shown : {preview, written}) {
            const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
            // JPEG is lossy, so pure red does not come back exactly; the limits allow for that and
            // still reject black, white or a washed-out colour.
            QVERIFY2(middle.red() > 240 && middle.green() < 16 && middle.blue() < 16, qPrintable(middle.name()));
        }
    }

    void aCameraPhotoIsTurnedAsTheCameraMeantIt()
    {
        EditorOnFolder run;
        const QString photo = run.dir.file(QStringLiteral("IMG_0001.JPG"));
        run.dir.addFile(QStringLiteral("IMG_0001.JPG"), sidewaysPhoto({80, 40}, Qt::green));
        // Checks the fixture itself: the pixels are stored 80 by 40 with a note to turn them by 90
        // degrees. Without the note the rest of the test would prove nothing.
        QCOMPARE(QImageReader(photo).transformation(), QImageIOHandler::TransformationRotate90);
        NewWordWindow *add = run.openNewWord();
        QVERIFY(add->setPicture(photo));
        EditorOnFolder::type(add->wordEdit(), QStringLiteral("trawa"));
        QTest::mouseClick(add->button(QStringLiteral("save")), Qt::LeftButton);
        QVERIFY2(run.dialogs.told.isEmpty(), qPrintable(run.dialogs.told.join(u'\n')));
        // QImageReader::size() gives the stored size and ignores any orientation note, so 40 by 80
        // means the pixels themselves were turned.
        QCOMPARE(QImageReader(run.game(QStringLiteral("Zasoby/tra-wa.jpg"))).size(), QSize(40, 80));
    }

    // A pasted picture, the recordings made with the voice in the window
    // before anything is saved, and all of it written by Save.
    void aPastedPictureAndItsVoiceRecordingsAreSavedTogether()
    {
        EditorOnFolder run;
        QImage copied(64, 48, QImage::Format_RGB32);
        copied.fill(Qt::yellow);
        // The clipboard is shared by the whole process, so it is filled just before the button
        // that reads it.
        QGuiApplication::clipboard()->setImage(copied);
        NewWordWindow *add = run.openNewWord();
        QTest::mouseClick(add->button(QStringLiteral("pastePicture")), Qt::LeftButton);
        // Typed and then replaced, so the split and the recordings must follow the second word;
        // nothing of "kura" may be left in what is spoken or saved.
        EditorOnFolder::type(add->wordEdit(), QStringLiteral("kura"));
        // "bu" is the folder's already: shared, not made again.
        EditorOnFolder::type(add->wordEdit(), QStringLiteral("bura"));
        QTest::mouseClick(add->button(QStringLiteral("synthMissing")), Qt::LeftButton);
        // The order is the word, the missing syllable, then the whole word in syllables with
        // pauses. "bu" is absent even though the folder's bu.wav is damaged: a file that exists is
        // not replaced here.
        QCOMPARE(run.voice.spoken, QStringList({"bura", "ra", "ssml:<speak>bu<break time=\"400ms\"/>ra</speak>"}));
        QVERIFY2(!QFileInfo::exists(run.game(QStringLiteral("Zasoby/bura.wav"))), "nothing before Save");
        QTest::mouseClick(add->button(QStringLiteral("save")), Qt::LeftButton);
        QVERIFY2(run.dialogs.told.isEmpty(), qPrintable(run.dialogs.told.join(u'\n')));
        for (const char *file : {"Zasoby/bu-ra.jpg", "Zasoby/bura.wav", "Sylaby/ra.wav", "Sylabizacja/bu-ra.wav"})
            QVERIFY2(QFileInfo::exists(run.game(QString::fromUtf8(file))), file);
        // A picture smaller than the limit keeps its size; it is not enlarged.
        QCOMPARE(QImage(run.game(QStringLiteral("Zasoby/bu-ra.jpg"))).size(), QSize(64, 48));
    }

    void aRenamedWordTakesItsOwnRecordingsAlong()
    {
        EditorOnFolder run;
        // The fixture has no syllabified reading, so one is added here; otherwise the rename would
        // have just the word's own recording to move.
        run.dir.makeFolder(QStringLiteral("gra/Sylabizacja"));
        writeWav(run.game(QStringLiteral("Sylabizacja/bu-ty.wav")), std::vector<short>(4410, 3000));
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg")));
        // The first answer is the new word, the second accepts the split offered for it, which
        // gives ko-zy.jpg.
        run.dialogs.texts = {QStringLiteral("kozy"), QString()};
        run.dialogs.choices = {2}; // the old recordings kept
        run.click("rename");
        QCOMPARE(run.dialogs.asked, QStringList{QStringLiteral("Nagrania słowa „buty” mówią stare słowo. Co z nimi "
                                                               "zrobić?")});
        QVERIFY2(run.dialogs.told.isEmpty(), qPrintable(run.dialogs.told.join(u'\n')));
        QVERIFY(QFileInfo::exists(run.game(QStringLiteral("Zasoby/ko-zy.jpg"))));
        QVERIFY(QFileInfo::exists(run.game(QStringLiteral("Zasoby/kozy.wav"))));
        QVERIFY(QFileInfo::exists(run.game(QStringLiteral("Sylabizacja/ko-zy.wav"))));
        QVERIFY(!QFileInfo::exists(run.game(QStringLiteral("Zasoby/bu-ty.jpg"))));
        QVERIFY(!QFileInfo::exists(run.game(QStringLiteral("Zasoby/buty.wav"))));
        // The syllables' recordings belong to any word that has them.
        QVERIFY(QFileInfo::exists(run.game(QStringLiteral("Sylaby/bu.wav"))));
        // It stays chosen under its new name.
        const QTreeWidgetItem *chosen = run.window.list()->currentItem();
        QVERIFY(chosen && !chosen->parent());
        QCOMPARE(chosen->text(0), QStringLiteral("kozy (ko-zy)"));
    }

    // Kept after a rename, the word's recordings say the old word: marked
    // stale in the editor, after a restart, and by the content check, until
    // each is replaced.
    void keptRecordingsAreStaleUntilReplaced()
    {
        EditorOnFolder run;
        run.dir.makeFolder(QStringLiteral("gra/Sylabizacja"));
        writeWav(run.game(QStringLiteral("Sylabizacja/bu-ty.wav")), std::vector<short>(4410, 3000));
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg")));
        run.dialogs.texts = {QStringLiteral("buciki"), QString()};
        run.dialogs.choices = {2};
        run.click("rename");
        QVERIFY2(run.dialogs.told.isEmpty(), qPrintable(run.dialogs.told.join(u'\n')));
        // The two stale ones are the word and its reading, which moved to the new name. "ci" and
        // "ki" are new syllables and missing; "bu" is shared by both words, so it stays damaged
        // and is not stale.
        const QStringList expected{
            QStringLiteral("buciki (bu-ci-ki) | brakuje nagrań: 2, uszkodzone: 1, nieaktualne: 2"),
            QStringLiteral("  słowo: Zasoby/buciki.wav | nieaktualne"),
            QStringLiteral("  sylaba: Sylaby/bu.wav | uszkodzone"),
            QStringLiteral("  sylaba: Sylaby/ci.wav | brak"),
            QStringLiteral("  sylaba: Sylaby/ki.wav | brak"),
            QStringLiteral("  sylabizacja: Sylabizacja/bu-ci-ki.wav | nieaktualne"),
        };
        QCOMPARE(run.rows(), expected);

        // A restart of the editor, and the content check, find the marks.
        ScriptedDialogs dialogs;
        // Fresh fakes for the second window, so its questions and spoken texts are not mixed with
        // those of the first window, which is still open.
        HummingVoice voice;
        FakeSoundOutput sound;
        EditorWindow again(dialogs, voice, sound);
        QVERIFY(again.openFolder(run.game()));
        QCOMPARE(again.folder().find(QStringLiteral("bu-ci-ki.jpg"))->count(RecordingState::Stale), 2);
        QStringList named;
        // The content check works from the folder alone, without a window, so the marks must be on
        // disk. Its message names "buty", so the old word is kept along with the mark.
        for (const Problem &problem : auditFolder(ContentFolders::of(run.game())))
            named.append(problemLine(problem));
        QCOMPARE(named.filter(QStringLiteral("nagranie jest nieaktualne: mówi jeszcze „buty”")).size(), 2);

        // The word's recording made again with the voice, after the question.
        QVERIFY(again.select(QStringLiteral("bu-ci-ki.jpg"), 0));
        // Replacing a recording that exists needs a yes; without this queued answer the stale file
        // would stay.
        dialogs.confirms = {true};
        QTest::mouseClick(again.button(QStringLiteral("fill")), Qt::LeftButton);
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("Nagranie buciki.wav jest nieaktualne. Zastąpić je nagraniem "
                                                           "polskim głosem?")});
        QCOMPARE(voice.spoken, QStringList{QStringLiteral("buciki")});
        const EditorWord *word = again.folder().find(QStringLiteral("bu-ci-ki.jpg"));
        QCOMPARE(word->recordings[0].state, RecordingState::Present);
        // Only the recording made again loses its mark; the syllabified reading still says the old
        // word.
        QCOMPARE(word->count(RecordingState::Stale), 1);
        // A file replaced outside the editor is no longer stale either.
        writeWav(run.game(QStringLiteral("Sylabizacja/bu-ci-ki.wav")), std::vector<short>(4410, 2000));
        QVERIFY(again.openFolder(run.game()));
        // Looked up again instead of through word, because openFolder() has read the folder anew
        // since that pointer was taken.
        QCOMPARE(again.folder().find(QStringLiteral("bu-ci-ki.jpg"))->count(RecordingState::Stale), 0);
    }

    // Not kept, the old word's recordings go to the trash; the new word is
    // recorded with the voice, or left ready for the microphone.
    void aRenameCanLeaveTheOldRecordingsBehind_data()
    {
        // The column names and types must match the QFETCH lines in the test. The third answer,
        // keeping the old recordings, is covered by the tests above.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("record anew") << 0 << QStringList{};
        QTest::newRow("with the voice")
            << 1 << QStringList{"kozy", "ko", "zy", "ssml:<speak>ko<break time=\"400ms\"/>zy</speak>"};
    }

    void aRenameCanLeaveTheOldRecordingsBehind()
    {
        QFETCH(int, choice);
        QFETCH(QStringList, spoken);
        EditorOnFolder run;
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg")));
        run.dialogs.texts = {QStringLiteral("kozy"), QString()};
        run.dialogs.choices = {choice};
        run.click("rename");
        QVERIFY2(run.dialogs.told.isEmpty(), qPrintable(run.dialogs.told.join(u'\n')));
        QVERIFY(QFileInfo::exists(run.game(QStringLiteral("Zasoby/ko-zy.jpg"))));
        QVERIFY(!QFileInfo::exists(run.game(QStringLiteral("Zasoby/buty.wav"))));
        // filesUnder() maps relative paths to contents, so count() is 1 when the file is there.
        // Looking in the trash shows that the old recording was moved and not deleted.
        QVERIFY(filesUnder(run.dir.file(QStringLiteral("dane/Trash/files"))).count(QStringLiteral("buty.wav")));
        QCOMPARE(run.voice.spoken, spoken);
        // Holds both ways: with the voice the new recording must exist, and with the microphone
        // nothing may have been made yet.
        QCOMPARE(QFileInfo::exists(run.game(QStringLiteral("Zasoby/kozy.wav"))), choice == 1);
        // Nothing old was kept under the new name, so there must be no file of stale marks.
        QVERIFY(!QFileInfo::exists(StaleRecordings::markFile(ContentFolders::of(run.game()))));
        // Record anew: the new word's own recording is chosen, for the microphone.
        const QTreeWidgetItem *chosen = run.window.list()->currentItem();
        QVERIFY(chosen);
        // A chosen row with a parent is a recording, expected for choice 0; with the voice the
        // word's own row is chosen.
        QCOMPARE(chosen->parent() != nullptr, choice == 0);
    }

    void aRemovedWordGoesToTheTrashWithItsOwnRecordings()
    {
        EditorOnFolder run;
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg")));
        run.dialogs.confirms = {true};
        run.click("remove");
        QVERIFY2(run.dialogs.told.isEmpty(), qPrintable(run.dialogs.told.join(u'\n')));
        QVERIFY(!QFileInfo::exists(run.game(QStringLiteral("Zasoby/bu-ty.jpg"))));
        QVERIFY(!QFileInfo::exists(run.game(QStringLiteral("Zasoby/buty.wav"))));
        // The syllable's file stays although the removed word was the only one listed, because
        // syllables are shared between words.
        QVERIFY(QFileInfo::exists(run.game(QStringLiteral("Sylaby/bu.wav"))));
        const std::map<QString, QByteArray> trash = filesUnder(run.dir.file(QStringLiteral("dane/Trash/files")));
        QVERIFY(trash.count(QStringLiteral("bu-ty.jpg")));
        QVERIFY(trash.count(QStringLiteral("buty.wav")));
        // The rows are joined so that one search covers the word's row and its recordings.
        QVERIFY(!run.rows().join(u'\n').contains(QStringLiteral("buty")));
    }

    void oneMissingRecordingIsMadeWithTheVoiceAndNothingElse()
    {
        EditorOnFolder run;
        // The files are read with their contents, so a rewritten file would be noticed as well as
        // an added or removed one.
        const std::map<QString, QByteArray> before = filesUnder(run.game());
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg"), 2));
        // No answer is queued: making a missing recording needs no question, unlike replacing a
        // damaged or stale one.
        run.click("fill");
        QCOMPARE(run.voice.spoken, QStringList{QStringLiteral("ty")});
        QCOMPARE(wavFault(run.game(QStringLiteral("Sylaby/ty.wav"))), QString());
        std::map<QString, QByteArray> after = filesUnder(run.game());
        // With the one expected file taken out, the rest must match the earlier state byte for
        // byte.
        after.erase(QStringLiteral("Sylaby/ty.wav"));
        QVERIFY(after == before);
        QVERIFY(run.rows().contains(QStringLiteral("  sylaba: Sylaby/ty.wav | jest")));
    }

    void aBadOrTakenNameIsRefusedWithNothingWritten_data()
    {
        // An empty syllables column leaves the suggested split in place, an empty inTheWay blocks
        // nothing, and told is a part of the message, not the whole of it.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("syllables");
        QTest::addColumn<QString>("inTheWay"); // a folder made in the game folder first
        QTest::addColumn<QString>("told");
        QTest::newRow("a slash") << QStringLiteral("ko/ty") << QString() << QString() << QStringLiteral("tylko litery");
        QTest::newRow("a digit") << QStringLiteral("kozy2") << QString() << QString() << QStringLiteral("tylko litery");
        QTest::newRow("a doubled hyphen") << QStringLiteral("kozy") << QStringLiteral("ko--zy") << QString()
                                          << QStringLiteral("stawiaj jeden łącznik");
        QTest::newRow("a hyphen at the end") << QStringLiteral("kozy") << QStringLiteral("kozy-") << QString()
                                             << QStringLiteral("nie na początku ani na końcu");
        QTest::newRow("a hyphen at the start") << QStringLiteral("kozy") << QStringLiteral("-ko-zy") << QString()
                                               << QStringLiteral("nie na początku ani na końcu");
        // One over the limit of 10, so this row fixes where the limit lies.
        QTest::newRow("eleven syllables") << QStringLiteral("kokokokokokokokokokoko")
                                          << QStringLiteral("ko-ko-ko-ko-ko-ko-ko-ko-ko-ko-ko") << QString()
                                          // A quoted word's hyphens never break a line.
                                          << QStringLiteral("najwyżej z 10 sylab, a „ko\u2011ko\u2011ko\u2011ko\u2011ko\u2011"
                                                            "ko\u2011ko\u2011ko\u2011ko\u2011ko\u2011ko” ma ich 11");
        QTest::newRow("the word is there") << QStringLiteral("buty") << QString() << QString()
                                           << QStringLiteral("Słowo „buty” już jest w tym katalogu (bu-ty.jpg)");
        // The same word counts as taken whatever its split, and in the next row whatever its
        // capitals: its recording would go by the same name in each case.
        QTest::newRow("the word is there, split otherwise")
            << QStringLiteral("buty") << QStringLiteral("but-y") << QString()
            << QStringLiteral("Słowo „buty” już jest w tym katalogu (bu-ty.jpg)");
        QTest::newRow("the word is there in capitals")
            << QStringLiteral("Buty") << QStringLiteral("Bu-ty") << QString()
            << QStringLiteral("Słowo „Buty” już jest w tym katalogu (bu-ty.jpg)");
        QTest::newRow("a folder where the picture goes") << QStringLiteral("kozy") << QString()
                                                         << QStringLiteral("Zasoby/ko-zy.jpg")
                                                         << QStringLiteral("Plik ko-zy.jpg już istnieje.");
        // The syllables joined must give the word: "dziew" and "czyn" make "dziewczyn", which
        // lacks the final "ka".
        QTest::newRow("a split edited into another word")
            << QStringLiteral("dziewczynka") << QStringLiteral("dziew-czyn") << QString()
            << QStringLiteral("Sylaby „dziew\u2011czyn” nie składają się na słowo „dziewczynka”");
        // The game keeps its own sounds as Zasoby/oklaski.wav and Zasoby/zle.wav, exactly where
        // the recording of a word with that name would go.
        QTest::newRow("a game sound") << QStringLiteral("oklaski") << QString() << QString()
                                      << QStringLiteral("nazwę dźwięku gry");
        QTest::newRow("the other game sound") << QStringLiteral("zle") << QString() << QString()
                                              << QStringLiteral("nazwę dźwięku gry");
    }

    // Every rule is told as the name is typed, before anything is saved; a
    // refusal keeps the window, the photo and what was typed, and the name
    // put right saves it.
    void aBadOrTakenNameIsRefusedWithNothingWritten()
    {
        QFETCH(QString, word);
        QFETCH(QString, syllables);
        QFETCH(QString, inTheWay);
        QFETCH(QString, told);
        EditorOnFolder run;
        if (!inTheWay.isEmpty())
            run.dir.makeFolder(QStringLiteral("gra/") + inTheWay);
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        const QString jpeg = run.dir.file(QStringLiteral("zdjecie.jpg"));
        QVERIFY(photo.save(jpeg, "JPG"));
        // Taken after the blocking folder is made, so whatever differs later was done by the
        // editor.
        const std::map<QString, QByteArray> before = filesUnder(run.game());
        NewWordWindow *add = run.openNewWord();
        QVERIFY(add->setPicture(jpeg));
        EditorOnFolder::type(add->wordEdit(), word);
        if (!syllables.isEmpty())
            EditorOnFolder::type(add->syllablesEdit(), syllables);
        // The rule shows while typing, before Save is tried.
        QVERIFY2(add->rules()->text().contains(told), qPrintable(add->rules()->text()));
        const QColor fault = add->rules()->palette().color(QPalette::WindowText);
        QVERIFY2(fault.red() > 2 * fault.green(), "a fault reads red");
        QVERIFY(!add->button(QStringLiteral("save"))->isEnabled());
        // The record buttons are found by name, so a null result means that no such button exists
        // yet.
        QVERIFY2(!add->button(QStringLiteral("record:0")), "nothing is recorded under a name refused");
        // Save is disabled, so this click must do nothing; the checks after it confirm that the
        // window stays, no message appears and no file changes.
        QTest::mouseClick(add->button(QStringLiteral("save")), Qt::LeftButton);
        QVERIFY(add->isVisible());
        QVERIFY(run.dialogs.told.isEmpty());
        QVERIFY(filesUnder(run.game()) == before);
        // For the row with a folder in the way, the folder must still be a folder and not have
        // been replaced by a picture; for the other rows nothing may be there.
        QVERIFY(QFileInfo(run.game(QStringLiteral("Zasoby/ko-zy.jpg"))).isDir() == !inTheWay.isEmpty());

        // Put right in the same window, with the same photo.
        if (!inTheWay.isEmpty())
            return;
        EditorOnFolder::type(add->wordEdit(), QStringLiteral("kotek"));
        // The split is typed as well as the word, so a faulty split entered for this row cannot
        // remain.
        EditorOnFolder::type(add->syllablesEdit(), QStringLiteral("ko-tek"));
        QTest::mouseClick(add->button(QStringLiteral("save")), Qt::LeftButton);
        QVERIFY(QFileInfo::exists(run.game(QStringLiteral("Zasoby/ko-tek.jpg"))));
    }

    // A rename is whole or not at all: a file where one of the new names
    // goes, even a dangling link (a move would write where it points),
    // refuses it before anything moves; a file that will not move gives
    // every file moved before it its old name back.
    void aRenameThatCannotFinishPutsEveryFileBack_data()
    {
        // The blocked path is relative to the game folder. In the "file" and "link" rows it is one
        // of the new names, in the "immovable" row one of the old, and %1 in the message becomes
        // its full path.
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("how"); // a file, a link or immovable
        QTest::addColumn<QString>("told");
        QTest::newRow("a recording where the word's goes")
            << QStringLiteral("Zasoby/kozy.wav") << QStringLiteral("file")
            << QStringLiteral("Plik %1 już istnieje; nie zastąpię go.");
        QTest::newRow("a dangling link where the word's recording goes")
            << QStringLiteral("Zasoby/kozy.wav") << QStringLiteral("link")
            << QStringLiteral("Plik %1 już istnieje; nie zastąpię go.");
        QTest::newRow("a dangling link where the syllabified reading goes")
            << QStringLiteral("Sylabizacja/ko-zy.wav") << QStringLiteral("link")
            << QStringLiteral("Plik %1 już istnieje; nie zastąpię go.");
        QTest::newRow("a syllabified reading that will not move")
            << QStringLiteral("Sylabizacja/bu-ty.wav") << QStringLiteral("immovable")
            << QStringLiteral("Nie mogę zmienić nazwy %1. Czy katalog jest tylko do odczytu?");
    }

    void aRenameThatCannotFinishPutsEveryFileBack()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, how);
        QFETCH(QString, told);
        EditorOnFolder run;
        run.dir.makeFolder(QStringLiteral("gra/Sylabizacja"));
        writeWav(run.game(QStringLiteral("Sylabizacja/bu-ty.wav")), std::vector<short>(4410, 3000));
        const QString path = run.game(blocked);
        // Nothing may ever appear at this path. It is where the link points, so a file here would
        // mean that a move had written through the link.
        const QString pointedAt = run.game(QStringLiteral("nie-ma-takiego-pliku"));
        // QFileInfo::exists() follows links and answers no for a dangling one, so a check made
        // with it alone would take the name for free.
        if (how == QStringLiteral("link"))
            QVERIFY(QFile::link(pointedAt, path));
        else if (how == QStringLiteral("file"))
            run.dir.addFile(QStringLiteral("gra/") + blocked, "RIFF");
        // Optional, because one row alone needs it. Declared after run, so it is destroyed before
        // the temporary folder is.
        std::optional<ImmovableFile> immovable;
        if (how == QStringLiteral("immovable")) {
            immovable.emplace(path);
            // Some file systems or accounts do not allow this; the row is then skipped, since
            // without the hold the rename would simply succeed.
            if (!immovable->held())
                QSKIP("this file system cannot make a file immovable");
        }
        // Taken once the obstacle is in place, so the comparison after the rename covers the
        // obstacle too.
        const std::map<QString, QByteArray> before = filesUnder(run.game());
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg")));
        run.dialogs.texts = {QStringLiteral("kozy"), QString()};
        run.dialogs.choices = {2}; // the old recordings kept
        run.click("rename");
        // Exactly one message, naming the very file that stood in the way.
        QCOMPARE(run.dialogs.told, QStringList{told.arg(path)});
        QVERIFY(filesUnder(run.game()) == before);
        QVERIFY(!QFileInfo::exists(pointedAt));
        QVERIFY(run.rows().join(u'\n').contains(QStringLiteral("buty")));
    }

    // A removal is whole or not at all: when one of the word's files will not
    // go to the trash, those that went come back, and the trash forgets them.
    void aRemovalThatCannotFinishPutsEveryFileBack()
    {
        EditorOnFolder run;
        const std::map<QString, QByteArray> before = filesUnder(run.game());
        // Holds the word's recording while the picture can still be moved, so the removal is able
        // to start but not to finish. Declared after run, so it ends before the folder does.
        ImmovableFile immovable(run.game(QStringLiteral("Zasoby/buty.wav")));
        if (!immovable.held())
            QSKIP("this file system cannot make a file immovable");
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg")));
        run.dialogs.confirms = {true};
        run.click("remove");
        QCOMPARE(run.dialogs.told,
                 QStringList{QStringLiteral("Nie mogę przenieść %1 do kosza. Nic nie zostało usunięte.")
                                 .arg(run.game(QStringLiteral("Zasoby/buty.wav")))});
        QVERIFY(filesUnder(run.game()) == before);
        // Not one file may be left under the data folder: neither a trashed file nor the note the
        // trash keeps about where it came from.
        QVERIFY(filesUnder(run.dir.file(QStringLiteral("dane"))).empty());
        QVERIFY(run.rows().join(u'\n').contains(QStringLiteral("buty")));
    }

    void aFileThatIsNoPictureIsNamed()
    {
        EditorOnFolder run;
        // The suffix says PNG but the contents do not, so the refusal has to come from reading the
        // file.
        run.dir.addFile(QStringLiteral("notatka.png"), "not a picture at all");
        run.dialogs.images = {run.dir.file(QStringLiteral("notatka.png"))};
        NewWordWindow *add = run.openNewWord();
        QTest::mouseClick(add->button(QStringLiteral("choosePicture")), Qt::LeftButton);
        QCOMPARE(run.dialogs.told.size(), 1);
        QVERIFY(run.dialogs.told[0].startsWith(QStringLiteral("Nie mogę odczytać obrazka")));
        QVERIFY(add->isVisible());
        QVERIFY(!add->button(QStringLiteral("save"))->isEnabled());
    }

    void theGameStartsInTheOpenFolderOnEveryWordOrTheChosenOnes()
    {
        EditorOnFolder run;
        run.dir.addPicture(QStringLiteral("gra/Zasoby/ko-za.jpg"));
        run.dir.addPicture(QStringLiteral("gra/Zasoby/ża-ba.jpg"));
        // No starter has been set yet, so there is nothing the button could start.
        QVERIFY(!run.window.button(QStringLiteral("game"))->isEnabled());
        QStringList started;
        // Stands in for launching the game: it notes the folder and the words it is given and
        // reports success.
        run.window.setGameStarter([&started](const QString &root, const QStringList &words) {
            started.append(root + QStringLiteral(" | ") + words.join(u','));
            return true;
        });
        // Opened again so that the two pictures just added are in the list and the game button,
        // now that a starter is set, can be used.
        run.window.openFolder(run.game());
        // An empty list of words asks for the game on the whole folder, hence the first expected
        // line ends after the separator.
        run.click("game");
        QVERIFY(!run.window.button(QStringLiteral("gameWords"))->isEnabled());
        // Two words chosen, one of them twice (its row and a recording).
        QVERIFY(run.window.select(QStringLiteral("ko-za.jpg")));
        for (const char *file : {"ża-ba.jpg", "ko-za.jpg"}) {
            for (int i = 0; i < run.window.list()->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = run.window.list()->topLevelItem(i);
                // Each word's row carries its picture's file name as user data, which identifies
                // it whatever text the row shows.
                if (item->data(0, Qt::UserRole).toString() == QString::fromUtf8(file))
                    (file[0] == 'k' ? item->child(0) : item)->setSelected(true);
            }
        }
        run.click("gameWords");
        // Three rows are selected but two words are passed on: "koza" is named once, although its
        // row and its recording are both chosen.
        QCOMPARE(started, QStringList({run.game() + QStringLiteral(" | "),
                                       run.game() + QStringLiteral(" | koza,żaba")}));
    }

    // What a word lacks is what a parent looks for: such words come first,
    // in colour, alone when asked; a problem line leads to its word; the
    // buttons act on a chosen word's first missing recording; the list stays
    // as it was after a recording.
    void theWordsToCompleteComeFirstAndLeadTheButtons()
    {
        EditorOnFolder run;
        run.dir.addPicture(QStringLiteral("gra/Zasoby/a-ku-ku.jpg"));
        run.dir.makeFolder(QStringLiteral("gra/Sylabizacja"));
        // One ku.wav serves both syllables "ku" of a-ku-ku, so these four files make that word
        // complete.
        for (const char *wav : {"Zasoby/akuku.wav", "Sylaby/a.wav", "Sylaby/ku.wav", "Sylabizacja/a-ku-ku.wav"})
            writeWav(run.game(QString::fromUtf8(wav)), std::vector<short>(4410, 3000));
        run.window.openFolder(run.game());
        // Reads the list afresh at each call, because the filter and the recordings change it
        // between the checks.
        const auto tops = [&run] {
            QStringList words;
            for (int i = 0; i < run.window.list()->topLevelItemCount(); ++i)
                words.append(run.window.list()->topLevelItem(i)->text(0));
            return words;
        };
        // By the alphabet "akuku" would come first; "buty" leads because it still lacks
        // recordings.
        QCOMPARE(tops(), QStringList({"buty (bu-ty)", "akuku (a-ku-ku)"}));
        // Asks merely for some colour other than black, leaving the shade free.
        QVERIFY(run.window.list()->topLevelItem(0)->foreground(1).color() != QColor(Qt::black));
        run.window.toDoOnly()->setChecked(true);
        QCOMPARE(tops(), QStringList{"buty (bu-ty)"});
        run.window.toDoOnly()->setChecked(false);

        // The line about the broken syllable chooses it.
        QListWidget *problems = run.window.problemList();
        for (int i = 0; i < problems->count(); ++i) {
            // Choosing the line is enough; no double click or button is needed to reach the
            // recording.
            if (problems->item(i)->text().contains(QStringLiteral("Sylaby/bu.wav")))
                problems->setCurrentRow(i);
        }
        const QTreeWidgetItem *chosen = run.window.list()->currentItem();
        QVERIFY(chosen && chosen->parent());
        QCOMPARE(chosen->text(0), QStringLiteral("sylaba: Sylaby/bu.wav"));

        // The word's row alone leads the buttons to its first lack; the list
        // keeps it open after the recording is made.
        QVERIFY(run.window.select(QStringLiteral("bu-ty.jpg")));
        run.window.list()->topLevelItem(0)->setExpanded(true);
        // The first lack in the order of the rows, and a damaged recording counts as one: "bu"
        // comes before the missing "ty".
        QCOMPARE(run.window.target()->text(), QStringLiteral("Wybrane nagranie: sylaba „bu” (uszkodzone)"));
        // "bu" has a damaged file, so filling it replaces something and needs a yes.
        run.dialogs.confirms = {true};
        run.click("fill");
        QCOMPARE(run.voice.spoken, QStringList{QStringLiteral("bu")});
        QVERIFY(run.window.list()->topLevelItem(0)->isExpanded());
        // With "bu" made, the same word's row now leads to its next lack.
        QCOMPARE(run.window.target()->text(), QStringLiteral("Wybrane nagranie: sylaba „ty” (brak)"));
    }

    // Filling makes what is missing, replaces nothing, and says what it left.
    void fillingAllNamesWhatItLeftAlone()
    {
        EditorOnFolder run;
        // The damaged file's bytes are kept for the last check, which shows that filling did not
        // touch it.
        const QByteArray broken = filesUnder(run.game()).at(QStringLiteral("Sylaby/bu.wav"));
        run.click("fillAll");
        // The word's recording exists and "bu" is merely damaged, so just two are made: the
        // syllable "ty" and the syllabified reading. That is also the 2 in the message, and "bu"
        // is its 1.
        QCOMPARE(run.voice.spoken,
                 QStringList({"ty", "ssml:<speak>bu<break time=\"400ms\"/>ty</speak>"}));
        QCOMPARE(run.dialogs.told, QStringList{QStringLiteral("Nowych nagrań: 2. Uszkodzonych albo nieaktualnych "
                                                              "nagrań zostało: 1. Wybierz każde z nich i nagraj je od "
                                                              "nowa (z mikrofonu albo polskim głosem).")});
        QCOMPARE(filesUnder(run.game()).at(QStringLiteral("Sylaby/bu.wav")), broken);
    }

    void everyButtonSaysWhatItDoesToAScreenReader()
    {
        EditorOnFolder run;
        // Walks through the window's buttons instead of naming them, so one added later without a
        // description fails here, under its object name.
        for (QPushButton *button : run.window.findChildren<QPushButton *>()) {
            QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(button);
            QVERIFY2(seen && !seen->text(QAccessible::Description).isEmpty(), qPrintable(button->objectName()));
        }
        QAccessibleInterface *filter = QAccessible::queryAccessibleInterface(run.window.toDoOnly());
        QCOMPARE(filter->text(QAccessible::Name), QStringLiteral("tylko do uzupełnienia"));
    }

    void filesChangedByAnotherProgramShowAtOnce()
    {
        EditorOnFolder run;
        writeWav(run.game(QStringLiteral("Sylaby/ty.wav")), std::vector<short>(4410, 3000));
        // News of a changed file arrives through the event loop. QTRY_VERIFY keeps that loop
        // running and checks again until the row appears or time runs out; a plain QVERIFY would
        // look too early.
        QTRY_VERIFY(run.rows().contains(QStringLiteral("  sylaba: Sylaby/ty.wav | jest")));
        run.dir.addPicture(QStringLiteral("gra/Zasoby/ko-za.jpg"));
        // The picture is new, so the word, "ko", "za" and the syllabified reading are all missing.
        QTRY_VERIFY(run.rows().contains(QStringLiteral("koza (ko-za) | brakuje nagrań: 4")));
    }

    void aNewGameFolderIsMadeAndOpened()
    {
        EditorOnFolder run;
        // The folder does not exist yet; the editor has to create it together with its parts.
        const QString made = run.dir.file(QStringLiteral("nowa"));
        run.dialogs.folders = {made};
        run.click("newFolder");
        QCOMPARE(run.window.folder().folders().root, made);
        // Besides the three folders, the game's two sounds must be put in place.
        for (const char *part : {"Zasoby/zle.wav", "Zasoby/oklaski.wav", "Sylaby", "Sylabizacja"})
            QVERIFY2(QFileInfo::exists(made + QLatin1Char('/') + QString::fromUtf8(part)), part);
        // Here the one message reports success, so told is expected to hold it.
        QCOMPARE(run.dialogs.told.size(), 1);
        QVERIFY(run.dialogs.told[0].startsWith(QStringLiteral("Katalog gry")));
        QVERIFY(run.window.folder().problems().isEmpty() || run.window.folder().problems().size() == 1);
    }

    void aFolderWithoutZasobyIsRefusedAndTheLastOneIsRemembered()
    {
        EditorOnFolder run;
        QCOMPARE(EditorWindow::lastFolder(), run.game());
        // The temporary folder itself holds "gra" but no Zasoby of its own, so it is one level too
        // high to be a game folder.
        run.dialogs.folders = {run.dir.path()};
        run.click("open");
        QCOMPARE(run.dialogs.told.size(), 1);
        QVERIFY(run.dialogs.told[0].contains(QStringLiteral("nie ma katalogu Zasoby")));
        // The refusal leaves the folder opened before in place, so work can go on there.
        QCOMPARE(run.window.folder().folders().root, run.game());
    }
};

// Supplies main() with the application object that the widgets need and runs the slots above. The
// .moc file is included below because a Q_OBJECT class declared in a .cpp file needs its generated
// code in the same file.
QTEST_MAIN(EditorWindowTest)
#include "EditorWindowTest.moc"
