// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures what a child and a parent wait for in the running game: the real
// game window and settings window on the real Qt seams, each cost beside its
// floor measured in the same run. Run from a game folder (one holding
// "Zasoby"), under an X server; scripts/bench.sh runs every mode.
//   brelonka-bench-game folder PICTURE_FOLDER   listing, name check, folder change
//   brelonka-bench-game next ROUNDS             ">>>" to the new picture painted
//   brelonka-bench-game rounds ROUNDS           resident memory over the rounds
//   brelonka-bench-game drag MOVES              one mouse move of a dragged label
//   brelonka-bench-game sound TRIALS            touch to sound (PulseAudio's nullspk)
// and makes the folders it measures:
//   brelonka-bench-game make-folder FOLDER COUNT PICTURE.jpg   COUNT well-named links to one picture
//   brelonka-bench-game make-photos FOLDER COUNT               COUNT 12-megapixel camera-like photos
// Each mode prints "name=value" lines; times are medians in milliseconds.
#include "Listener.h"
#include "Measures.h"
#include "catalogue/AppPaths.h"
#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"
#include "catalogue/ResourceFolder.h"
#include "qt/PictureDecoding.h"
#include "qt/QtRandomSource.h"
#include "qt/QtSoundOutput.h"
#include "qt/QtTimer.h"
#include "windows/GameWindow.h"
#include "windows/SettingsWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QProcess>
#include <QSoundEffect>
#include <QThread>
#include <QtEndian>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace brelonka;
using brelonka::bench::median;

namespace {

class QuietDialogs final : public Dialogs {
public:
    void message(MessageIcon, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void errorDialog(const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    QString chooseFolder(const QString &) override { return {}; }
    void endProgram(int) override { std::fprintf(stderr, "the game ended\n"); }
};

class SilentSound final : public SoundOutput {
public:
    bool play(const QString &) override { return true; }
    void beep() override {}
};

double elapsedMs(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return elapsedMs(timer);
}

// What the program holds: the allocator's free pages go back to the system
// first, so that a picture freed last round is not counted as growth.
double residentMiB()
{
    malloc_trim(0);
    return bench::residentMiB(QCoreApplication::applicationPid());
}

void print(const char *name, double value)
{
    std::printf("%s=%.2f\n", name, value);
    std::fflush(stdout);
}

// The game as main() starts it, in the working folder.
struct Session {
    explicit Session(SoundOutput &sound)
        : window({dialogs, clock, random, sound, shoutFilePath()})
    {
        window.create(QGuiApplication::primaryScreen()->size());
        settings = std::make_unique<SettingsWindow>(window.game(), dialogs, random, &window);
        window.start();
        settle();
    }

    Game &game() { return window.game(); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Every picture comes again: the rounds never run out.
    void repeatPictures() { settings->form().set(Option::CBNoRepeat, false); }
    QSize pictureBox() { return game().view()[ControlId::Image1].rect.size() * window.devicePixelRatioF(); }

    QuietDialogs dialogs;
    QtClock clock;
    QtRandomSource random;
    GameWindow window;
    std::unique_ptr<SettingsWindow> settings;
};

void sendMouse(QWidget *target, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The first label that holds a syllable of the word.
QLabel *visibleLabel(const GameWindow &window)
{
    int n = 1;
    while (n < kSyllableLabels && !window.syllableLabel(n)->isVisible())
        ++n;
    return window.syllableLabel(n);
}

int labelNumber(const GameWindow &window, const QLabel *label)
{
    for (int n = 1; n <= kSyllableLabels; ++n) {
        if (window.syllableLabel(n) == label)
            return n;
    }
    return 0;
}

int folderMode(const QString &folder)
{
    constexpr int kRuns = 7;
    std::vector<double> listing, scan, change;
    for (int i = 0; i < kRuns; ++i) {
        listing.push_back(timeMs([&] {
            const QStringList names = QDir(folder).entryList({kPictureMask}, QDir::Files, QDir::Unsorted);
            Q_UNUSED(names)
        }));
        scan.push_back(timeMs([&] {
            PictureList list;
            list.setFolder(folder);
            SprawdzPoprawnoscZasobow(list);
        }));
    }
    SilentSound sound;
    Session session(sound);
    SettingsForm &form = session.settings->form();
    const QString home = form.options().folderText();
    for (int i = 0; i < kRuns; ++i) {
        change.push_back(timeMs([&] {
            form.chooseFolder(folder);
            session.window.render();
            session.window.repaint();
        }));
        form.chooseFolder(home);
    }
    print("pictures", QDir(folder).entryList({kPictureMask}, QDir::Files).size());
    print("listing_ms", median(listing));
    print("scan_and_check_ms", median(scan));
    print("folder_change_ms", median(change));
    return 0;
}

int nextMode(int rounds)
{
    SilentSound sound;
    Session session(sound);
    session.repeatPictures();
    std::vector<double> next, floor;
    for (int i = 0; i < rounds; ++i) {
        next.push_back(timeMs([&] {
            session.game().BDalejClick();
            session.window.render();
            session.window.repaint();
        }));
        const QString shown = session.window.shownPicture();
        floor.push_back(timeMs([&] { decodeForBox(shown, session.pictureBox()); }));
        Session::settle();
    }
    print("next_picture_ms", median(next));
    print("decode_floor_ms", median(floor));
    const QPixmap pixmap = session.window.picture()->pixmap();
    print("picture_pixels_wide", pixmap.width());
    print("picture_box_wide", session.game().view()[ControlId::Image1].rect.width());
    return 0;
}

int roundsMode(int rounds)
{
    SilentSound sound;
    Session session(sound);
    session.repeatPictures();
    double after50 = 0;
    for (int i = 1; i <= rounds; ++i) {
        session.game().BDalejClick();
        session.window.render();
        session.window.repaint();
        Session::settle();
        if (i == 50)
            after50 = residentMiB();
    }
    print("rss_after_50_mib", after50);
    print("rss_at_end_mib", residentMiB());
    print("growth_mib", residentMiB() - after50);
    return 0;
}

// Counts the widgets painted while it is installed.
class PaintCounter final : public QObject {
public:
    std::map<QString, int> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            const QString name = (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                  : widget->objectName())
                + QStringLiteral(" (%1 x %2), the part repainted: %3 x %4")
                      .arg(widget->width())
                      .arg(widget->height())
                      .arg(static_cast<QPaintEvent *>(event)->region().boundingRect().width())
                      .arg(static_cast<QPaintEvent *>(event)->region().boundingRect().height());
            ++painted[name];
        }
        return false;
    }
};

int dragMode(int moves)
{
    SilentSound sound;
    Session session(sound);
    session.window.board()->setObjectName(QStringLiteral("board"));
    QLabel *label = visibleLabel(session.window);
    label->setObjectName(QStringLiteral("dragged label"));
    QPoint at = label->mapToGlobal(label->rect().center());
    sendMouse(label, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Session::settle();

    PaintCounter counter;
    std::vector<double> times;
    for (int i = 0; i < moves; ++i) {
        at += QPoint(i % 2 ? 3 : -2, 1);
        if (i == moves / 2)
            qApp->installEventFilter(&counter);
        times.push_back(timeMs([&] {
            sendMouse(label, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            QApplication::processEvents();
        }));
        if (i == moves / 2)
            qApp->removeEventFilter(&counter);
    }
    sendMouse(label, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    print("move_to_drawn_ms", median(times));
    for (const auto &[name, count] : counter.painted)
        std::printf("painted: %s x%d\n", qPrintable(name), count);
    return 0;
}

int soundMode(int trials)
{
    QtSoundOutput output(beepFilePath());
    Session session(output);
    Game &game = session.game();
    session.settings->form().set(Option::CBPlayOnMouseEnter, true);
    session.settings->form().set(Option::CBBeep, true);
    bench::Listener listener;
    if (!listener.ready()) {
        std::fprintf(stderr, "nothing heard from nullspk.monitor: is the null sink there?\n");
        return 1;
    }
    // A word of two syllables or more: each has its own recording.
    session.repeatPictures();
    while (game.word().count() < 2) {
        game.BDalejClick();
        session.window.render();
        Session::settle();
    }
    // Let the word's delayed sound come and go.
    listener.onsetAfter(listener.mark(), 2500);

    QLabel *label = visibleLabel(session.window);
    const int n = labelNumber(session.window, label);
    const QString syllable = existingSpelling(syllableSoundPath(game.view().label(n).caption));
    if (!QFileInfo::exists(syllable) || !QFileInfo::exists(beepFilePath())) {
        std::fprintf(stderr, "no recording of \"%s\" or no beep\n", qPrintable(game.view().label(n).caption));
        return 1;
    }
    constexpr int kQuietMs = 1200;

    // The floor: an effect of the same file, loaded and never played.
    const auto readyEffect = [](const QString &path) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        QElapsedTimer loading;
        loading.start();
        while (effect->status() != QSoundEffect::Ready && effect->status() != QSoundEffect::Error
               && loading.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return effect;
    };
    if (readyEffect(syllable)->status() != QSoundEffect::Ready || readyEffect(beepFilePath())->status() != QSoundEffect::Ready) {
        std::fprintf(stderr, "the floor's sounds did not load\n");
        return 1;
    }

    std::map<std::string, std::vector<double>> heard;
    const QPoint centre = label->mapToGlobal(label->rect().center());
    for (int i = 0; i < trials; ++i) {
        auto loaded = readyEffect(syllable);
        qsizetype mark = listener.mark();
        loaded->play();
        heard["floor_syllable"].push_back(listener.onsetAfter(mark, kQuietMs));

        mark = listener.mark();
        sendMouse(label, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        sendMouse(label, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
        heard["click"].push_back(listener.onsetAfter(mark, kQuietMs));

        mark = listener.mark();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), centre);
        QApplication::sendEvent(label, &enter);
        heard["hover"].push_back(listener.onsetAfter(mark, kQuietMs));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
    }
    // Each drop ends with the syllables laid out anew, on other labels.
    for (int i = 0; i < trials; ++i) {
        auto loadedBeep = readyEffect(beepFilePath());
        qsizetype mark = listener.mark();
        loadedBeep->play();
        heard["floor_beep"].push_back(listener.onsetAfter(mark, kQuietMs));

        game.BMieszajClick();
        session.window.render();
        Session::settle();
        QLabel *dropped = visibleLabel(session.window);
        // The middle of the frame, between its four lines.
        const BoardView &view = game.view();
        const QPoint middle((view[ControlId::ll].rect.left() + view[ControlId::lp].rect.right()) / 2,
                            (view[ControlId::lg].rect.top() + view[ControlId::ld].rect.bottom()) / 2);
        const QPoint target = session.window.board()->mapToGlobal(middle);
        const QPoint start = dropped->mapToGlobal(dropped->rect().center());
        sendMouse(dropped, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        sendMouse(dropped, QEvent::MouseMove, (start + target) / 2, Qt::NoButton, Qt::LeftButton);
        sendMouse(dropped, QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
        mark = listener.mark();
        sendMouse(dropped, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
        heard["drop_beep"].push_back(listener.onsetAfter(mark, kQuietMs));
    }
    // A trial in which nothing was heard is left out of the median and counted.
    for (auto &[name, onsets] : heard) {
        for (double onset : onsets)
            std::fprintf(stderr, "%s: %.1f\n", name.c_str(), onset);
        const auto missed = std::erase_if(onsets, [](double onset) { return onset < 0; });
        print((name + "_ms").c_str(), median(onsets));
        print((name + "_missed").c_str(), static_cast<double>(missed));
    }
    return 0;
}

// Names the folder check accepts, in Polish letters, each one different:
// "ba-bę-ci-1.jpg" ... from three syllables and a number.
QString pictureName(int i)
{
    static const QStringList syllables = QString::fromUtf8("ba bę ci dź fo gą hi ja ką la mó ńe pa ry sa śo ta wu za źe żu ło")
                                             .split(QLatin1Char(' '));
    const auto count = static_cast<int>(syllables.size());
    return syllables[i % count] + QLatin1Char('-') + syllables[(i / count) % count] + QLatin1Char('-')
        + syllables[(i / count / count) % count] + QString::number(i / count / count / count) + QStringLiteral(".jpg");
}

int makeFolder(const QString &folder, int count, const QString &picture)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(pictureName(i));
        // Hard links: a real collection holds files, not symbolic links.
        if (!QFile::exists(path) && ::link(QFile::encodeName(picture).constData(), QFile::encodeName(path).constData()) != 0)
            return 1;
    }
    return 0;
}

// Smooth gradients with grain, which JPEG cannot squeeze to nothing the way
// it would a flat colour: a phone camera's 4000 x 3000 photo.
int makePhotos(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(pictureName(i));
        if (QFile::exists(path))
            continue;
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grain = (x * 7 + y * 13 + i * 31) % 6;
                line[x] = qRgb((x / 16 + i * 40 + grain) & 0xFF, (y / 12 + grain) & 0xFF, ((x + y) / 28 + grain) & 0xFF);
            }
        }
        if (!image.save(path, "JPG", 90))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelonka"));
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString argument = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == QLatin1String("make-folder") && argc > 4)
        return makeFolder(argument, std::atoi(argv[3]), QString::fromLocal8Bit(argv[4]));
    if (mode == QLatin1String("make-photos") && argc > 3)
        return makePhotos(argument, std::atoi(argv[3]));
    if (!QDir(kResourceFolder).exists()) {
        std::fprintf(stderr, "run from a game folder: one holding \"Zasoby\"\n");
        return 2;
    }
    if (mode == QLatin1String("folder"))
        return folderMode(argument);
    if (mode == QLatin1String("next"))
        return nextMode(argument.toInt());
    if (mode == QLatin1String("rounds"))
        return roundsMode(argument.toInt());
    if (mode == QLatin1String("drag"))
        return dragMode(argument.toInt());
    if (mode == QLatin1String("sound"))
        return soundMode(argument.toInt());
    std::fprintf(stderr, "usage: %s folder|next|rounds|drag|sound|make-folder|make-photos ARGUMENTS...\n", argv[0]);
    return 2;
}
