// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"

#include "game/GameHost.h"

#include "catalogue/FolderCheck.h"
#include "catalogue/PictureName.h"
#include "catalogue/ResourceFolder.h"
#include "catalogue/SyllableStage.h"
#include "game/OptionButtons.h"
#include "seams/Dialogs.h"
#include "seams/PictureDisplay.h"
#include "seams/RandomSource.h"
#include "seams/SoundOutput.h"
#include "seams/Timer.h"

#include <QDir>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <utility>

namespace brelonka {

namespace {

using enum ControlId;

const QString kMissingResources = QStringLiteral(
    "Problem z dostępem do katalogu Zasoby. Prawdopodobnie nie rozpakowałaś programu do osobnego "
    "folderu. Program kończy pracę.");
const QString kProgramEnds = QStringLiteral("Program kończy pracę.");
const QString kNoWordOfTheStage = QStringLiteral(
    "W tym katalogu nie ma żadnego słowa z etapu %1 ani wcześniejszych. Gra pokaże wszystkie słowa.");
const QString kNoWordForTheExercise = QStringLiteral(
    "Żadnego słowa z tego katalogu (albo etapu) nie da się zagrać w ćwiczeniu „%1”. Gra pokaże układanie słowa.");
const QString kPastUnread = QStringLiteral(
    "Nie udało się odczytać, jak dziecku szło do tej pory (%1). Słowa będą dobierane od początku.");
const QString kAllPicturesShown = QStringLiteral(
    "Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.\n"
    "Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz\n"
    "opcję  'Nie powtarzaj obrazków'  w Ustawieniach.");

constexpr int kOrderOkMs = 700;
const QString kUnwrittenSyllable = QStringLiteral("♪");
const QString kRewardCaption = QStringLiteral("★ ★ ★");

// The round's buttons as the switch scan reaches them: ">>>" last, once the
// word is done.
std::vector<ControlId> roundButtons()
{
    std::vector<ControlId> buttons;
    for (const auto &[id, action] : kButtonActions) {
        if (id != ControlId::BDalej)
            buttons.push_back(id);
    }
    buttons.push_back(ControlId::BDalej);
    return buttons;
}

// steady_clock does not run backwards. The cast keeps the low 32 bits, so the count wraps after
// about 49.7 days, which does not matter for a seed.
std::uint32_t tickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

Game::Game(Services services)
    : m_services(std::move(services))
    , m_sound(m_services.sound)
    , m_options(m_services.shoutFile)
    , m_deck(m_services.random)
    , m_delay(m_services.clock.createTimer(TMediaPlayerSki::kDelayMs))
    , m_orderOk(m_services.clock.createTimer(kOrderOkMs))
    , m_blink(m_services.clock.createTimer(Hints::kBlinkMs))
    , m_player(m_sound, *m_delay)
    , m_board({m_services.measure, m_services.random, m_sound, *m_orderOk, m_options, m_pictures,
               m_window})
    , m_speech(m_pictures, m_player)
    , m_hints(m_board, m_pictures, *m_blink)
    , m_captions({m_board, m_services.clock, m_options, m_exercises, [this] { emit changed(); }})
    , m_scan({m_board, m_services.clock, m_exercises, roundButtons(), [this] { confirmKey(); },
              [this](ControlId id) { chooseControl(id); }, [this](ControlId id) { pressButton(id); },
              [this] { emit changed(); }})
{
    m_orderOk->setHandler([this] {
        m_board.TimerOrderOkTimer();
        m_exercise->afterSolvedShown();
        emit changed();
    });
    m_blink->setHandler([this] {
        m_hints.TBlinkSylabaTimer();
        emit changed();
    });
    m_sound.tellWhatIsHeard({[this](const QString &path) { m_captions.heard(path, {}); },
                             [this](const QString &text) { m_captions.heard({}, text); },
                             [this] { m_captions.beeped(); }});
    m_host = std::make_unique<Host>(*this);
    m_exercise = kindOf(m_exercises.exercise()).make(*m_host);
}

Game::~Game() = default;

void Game::endProgram(MessageIcon icon, const QString &text, int exitCode)
{
    m_services.dialogs.message(icon, text);
    m_exitCode = exitCode;
    m_services.dialogs.endProgram(*m_exitCode);
}

// False means the program is to end; the board has then not been created, so FormShow has nothing
// to work on.
bool Game::FormCreate(QSize screen)
{
    if (!resourceFolderExists()) {
        endProgram(MessageIcon::Warning, kMissingResources);
        return false;
    }
    const FittedLayout fitted = fitToScreen(GameLayout{}, screen);
    m_window.size = fitted.layout.window;
    m_board.create(fitted);
    return true;
}

void Game::FormShow()
{
    // Nothing to play: said as what it is, not as a deck that has ended.
    if (m_pictures.count() <= 0) {
        endProgram(MessageIcon::Warning, picturelessFolderMessage(m_pictures.folder()), 1);
        return;
    }
    if (const FolderVerdict verdict = SprawdzPoprawnoscZasobow(m_pictures); !verdict.ok) {
        m_services.dialogs.message(MessageIcon::Error, verdict.message);
        endProgram(MessageIcon::Error, kProgramEnds);
        return;
    }
    m_board.prepareFirstRound();
    m_window.startPosition = QPoint(10, 10);
    m_window.pos = m_window.startPosition;
    m_deck.forgetShown();
    m_services.random.seed(tickCount());
    m_window.titleShows = TitleShows::PictureCount;
    m_window.title = QStringLiteral("Liczba obrazkow : ") + QString::number(m_pictures.count());
    keepPlayableExercise();

    if (!DrawNextPicture())
        return;
    m_board.FitFrameToWord(m_board.word().count());
    sayAtWordStart();
    m_board.setDragColour(colourOf(m_options.dragColour()));
    m_options.choose(LetterSize::RBHuge);
    fontChosen(fontNameOf(FontButton::RBArial));
    setRoundButtons(RoundStart::FirstWord);
    m_options.setWrongFile(wrongFilePath(QDir::currentPath()));
    prepareSounds();
    m_board.CentreFrameAndButtons();
    m_exercise->framed();
}

std::optional<int> Game::drawPicture()
{
    std::optional<int> drawn;
    if (followsChild()) {
        // It brings words back on purpose: "no repeats" is not its rule.
        drawn = practice().next(m_wallClock->nowMs());
        if (drawn && m_exercises.stage() != 0)
            drawn = stagePictures().at(*drawn);
        return drawn;
    }
    const bool noRepeat = m_options.isOn(Option::CBNoRepeat);
    return m_exercises.stage() == 0 ? m_deck.draw(m_pictures.count(), noRepeat)
                                    : m_deck.draw(stagePictures(), noRepeat);
}

bool Game::DrawNextPicture()
{
    if (m_exercises.stage() != 0 && stagePictures().isEmpty()) {
        // A folder without a word of the stage plays every word rather than none.
        m_services.dialogs.message(MessageIcon::Information, kNoWordOfTheStage.arg(m_exercises.stage()));
        m_exercises.set(ExerciseOption::Stage, 0);
        m_practice.reset();
        keepPlayableExercise();
    }
    // A word the exercise cannot play (too few others to choose among) is
    // passed over; the folder as a whole can serve it, so another can.
    bool laidOut = false;
    for (int pass = 0; !laidOut && pass < 2 * m_pictures.count(); ++pass) {
        const std::optional<int> drawn = drawPicture();
        if (!drawn) {
            endProgram(MessageIcon::Information, kAllPicturesShown);
            return false;
        }
        m_pictures.select(*drawn);
        laidOut = m_exercise->layOut();
    }
    // A deck that keeps dealing such words: the first word that can be
    // played, else the building, which plays any.
    for (const int index : dealable()) {
        if (laidOut)
            break;
        m_pictures.select(index);
        laidOut = m_exercise->layOut();
    }
    if (!laidOut) {
        m_services.dialogs.message(MessageIcon::Information,
                                   kNoWordForTheExercise.arg(QString::fromUtf16(kindOf(m_exercises.exercise()).name)));
        m_exercises.set(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Build));
        replaceExercise(ExerciseId::Build);
        m_exercise->layOut();
    }
    m_services.display.load(m_pictures.pictureFolder() + m_pictures.selectedName());
    recordWordMet();
    return true;
}

void Game::recordWordMet()
{
    if (!m_record)
        return;
    const QString picture = m_pictures.selectedName();
    m_record->wordMet(QDir::cleanPath(QDir(m_pictures.pictureFolder()).absolutePath()),
                      spokenNameOf(PictureNameOf(picture)), picture, QLatin1String(kindOf(m_exercises.exercise()).word));
}

// Needed after each newly drawn word, once LayOutWord has filled the syllables whose captions are
// collected here.
void Game::prepareSounds()
{
    QStringList captions;
    for (const WordSyllable &syllable : m_board.word().syllables)
        captions.append(syllable.Text);
    const SoundFiles &files = m_options.soundFiles();
    m_speech.prepareWord(captions, {files.WrongFile, files.ApplauseFile, files.ShoutFile});
}

// The buttons a round starts with: those an option shows follow their
// table; ">>>" is disabled for a new word, while a shuffle keeps it, so a
// solved word laid out again can still be left; the splitter belongs to a
// solved word and goes with it (it starts hidden).
void Game::setRoundButtons(RoundStart start)
{
    const bool first = start == RoundStart::FirstWord;
    const bool shuffle = start == RoundStart::Shuffle;
    if (!shuffle)
        m_board.setEnabled(BDalej, false);
    for (const OptionButton &row : kOptionButtons) {
        const AtStart rule = first ? row.firstWord : shuffle ? row.shuffle : row.nextWord;
        const bool shown = shownByOptions(row);
        if (rule == AtStart::Set || (rule == AtStart::SetIfVoiced && !m_options.isOn(Option::CBNoGlos))
            || (rule == AtStart::ShowOnly && shown))
            m_board.setVisible(row.button, shown);
    }
    if (!first)
        m_board.setVisible(BSplitter, false);
    m_exercise->adjustButtons();
}

bool Game::shownByOptions(const OptionButton &row) const
{
    return m_options.isOn(row.option) == row.shownWhenOn
        && (!row.needsLevel || m_board.word().count() >= m_options.level());
}

void Game::leaveWord()
{
    // A right order found just before leaving must not land on the next word,
    // and a blink must not hide a label of it.
    m_orderOk->switchOff();
    m_hints.stopBlink();
    m_exercise->leave();
}

void Game::BDalejClick()
{
    leaveWord();
    m_board.ResetBoard();
    m_window.titleShows = TitleShows::Nothing;
    m_window.title.clear();
    if (!DrawNextPicture())
        return;
    prepareSounds();
    m_board.FitFrameToWord(m_board.word().count());
    m_board.forgetSolved();
    sayAtWordStart();
    setRoundButtons(RoundStart::NextWord);
    m_board.CentreFrameAndButtons();
    m_exercise->framed();
}

void Game::BPominClick()
{
    endWord(WordOutcome::Skipped);
    m_board.setVisible(BPomin, false);
    BDalejClick();
}

void Game::BMieszajClick()
{
    layOutAgain(false);
}

void Game::layOutAgain(bool newExercise)
{
    leaveWord();
    m_board.forgetSolved();
    m_board.ResetBoard();
    m_window.titleShows = TitleShows::Nothing;
    m_window.title.clear();
    // The word on the board may be one the exercise cannot play: another.
    if (!layOutWord()) {
        BDalejClick();
        return;
    }
    if (newExercise)
        recordWordMet();
    setRoundButtons(RoundStart::Shuffle);
    m_exercise->sayAtStart(false);
}

bool Game::layOutWord()
{
    return m_exercise->layOut();
}

// A new word is said as its exercise says it.
void Game::sayAtWordStart()
{
    m_exercise->sayAtStart(true);
}

void Game::recordHint(Hint hint)
{
    if (m_record)
        m_record->hintUsed(hint);
}

void Game::BSplitterClick()
{
    m_board.BSplitterClick();
    if (m_board.word().SplitShown)
        recordHint(Hint::SplitView);
}

void Game::BGrajClick()
{
    if (m_exercise->sayAgain())
        return;
    recordHint(Hint::SpokenWord);
    playWord();
}

void Game::playWord()
{
    if (!m_options.isOn(Option::CBNoGlos))
        m_speech.sayWord();
    if (m_options.isOn(Option::CBPodpZgas))
        m_board.setVisible(BGraj, false);
}

void Game::BSylabizujClick()
{
    recordHint(Hint::SpokenSyllables);
    m_speech.saySyllabified(m_board.word().count() == 1);
    if (m_options.isOn(Option::CBPodpZgas))
        m_board.setVisible(BSylabizuj, false);
}

void Game::BTipForNextLabelClick()
{
    recordHint(Hint::NextSyllable);
    m_hints.BTipForNextLabelClick();
}

void Game::BPodpowiedzClick()
{
    std::tie(m_window.titleShows, m_window.title) = m_hints.BPodpowiedzClick(m_window.titleShows);
    // The second press takes the word away again: no hint.
    if (m_window.titleShows == TitleShows::Word)
        recordHint(Hint::WrittenWord);
}

void Game::playReward()
{
    // A calm game answers every word alike, and quietly.
    if (m_exercises.calm())
        return;
    const SoundFiles &files = m_options.soundFiles();
    switch (m_options.reward()) {
    case RewardButton::RBNoAward:
        return;
    case RewardButton::RBOklaski:
        m_player.play(files.ApplauseFile);
        return;
    case RewardButton::RBOkrzyk:
        m_player.play(files.ShoutFile);
        return;
    case RewardButton::RBPrzeplot:
        m_player.play(m_services.random.random(2) == 0 ? files.ApplauseFile : files.ShoutFile);
        return;
    }
}

void Game::labelPressed(int n, QPoint cursor, bool touch)
{
    m_exercise->labelPressed(n, cursor, touch);
}

void Game::labelMoved(int n, QPoint cursor, bool leftButtonHeld)
{
    m_exercise->labelMoved(n, cursor, leftButtonHeld);
}

void Game::labelClicked(int n)
{
    m_exercise->labelClicked(n);
    completeAtOnce();
}

void Game::labelReleased(int n)
{
    m_exercise->labelReleased(n);
    completeAtOnce();
}

void Game::labelEntered(int n)
{
    m_exercise->labelEntered(n);
}

void Game::labelLeft(int n)
{
    m_exercise->labelLeft(n);
}

void Game::chooseControl(ControlId id)
{
    const Control &control = m_board.view()[id];
    if (control.visible && control.enabled)
        m_exercise->chosen(id);
}

void Game::boardClicked(QPoint at)
{
    m_exercise->boardClicked(at);
}

void Game::highlightNext()
{
    m_exercise->moveHighlight(1);
}

void Game::highlightPrevious()
{
    m_exercise->moveHighlight(-1);
}

// What the exercise leaves unanswered presses ">>>" once it can be pressed.
void Game::confirmKey()
{
    if (m_exercise->confirm()) {
        completeAtOnce();
        return;
    }
    const Control &next = m_board.view()[BDalej];
    if (next.visible && next.enabled)
        BDalejClick();
}

void Game::takeBackKey()
{
    m_exercise->takeBack();
}

void Game::setVisible(ControlId id, bool visible)
{
    m_board.setVisible(id, visible);
    // An option's button the exercise does not use stays hidden.
    m_exercise->adjustButtons();
    emit changed();
}

void Game::setEnabled(ControlId id, bool enabled)
{
    m_board.setEnabled(id, enabled);
    emit changed();
}

void Game::setBackgroundColour(Colour colour)
{
    m_chosenBackground = colour;
    m_window.background = m_exercises.calm() ? kDefaultColour : colour;
    emit changed();
}

void Game::setDragColour(Colour colour)
{
    m_board.setDragColour(colour);
}

// pictureFolderChanged has to come first, or the deck would still count indices shown from the old
// folder.
void Game::startInNewFolder()
{
    BDalejClick();
    emit changed();
}

void Game::letterSizeChosen(LetterSize size)
{
    m_board.applyLetterSize(size);
    emit changed();
}

void Game::fontChosen(const QString &fontName)
{
    m_board.applyFontName(fontName);
    emit changed();
}

void Game::pictureFolderChanged()
{
    // Indices of the old folder name other pictures now.
    m_deck.forgetShown();
    m_stagePictures.reset();
    m_allPictures.reset();
    m_practice.reset();
    keepPlayableExercise();
}

const QList<int> &Game::stagePictures()
{
    if (!m_stagePictures) {
        QList<int> up;
        for (int i = 0; i < m_pictures.count(); ++i) {
            if (wordStage(PictureNameOf(m_pictures.at(i))) <= m_exercises.stage())
                up.append(i);
        }
        m_stagePictures = std::move(up);
    }
    return *m_stagePictures;
}

void Game::setExerciseOption(ExerciseOption id, int value)
{
    // Before the folder is read there is nothing to ask: the first word asks.
    if (id == ExerciseOption::Exercise && m_pictures.count() > 0) {
        const auto wanted = static_cast<ExerciseId>(std::clamp(value, 0, static_cast<int>(kExercises.size()) - 1));
        if (const QString why = whyNotPlayable(wanted); !why.isEmpty()) {
            m_services.dialogs.message(MessageIcon::Information, why);
            return;
        }
    }
    if (!m_exercises.set(id, value))
        return;
    switch (id) {
    case ExerciseOption::Stage:
        m_stagePictures.reset();
        // The deck that follows the child deals from the stage's words only.
        m_practice.reset();
        keepPlayableExercise();
        break;
    case ExerciseOption::Capitals:
        m_board.setCapitals(m_exercises.capitals());
        // Wider letters need the word laid out again; a solved word stays.
        if (!m_board.word().syllables.empty() && !m_board.word().Solved)
            BMieszajClick();
        break;
    case ExerciseOption::Exercise:
        changeExercise(m_exercises.exercise());
        break;
    case ExerciseOption::Adaptive:
        // It deals from the next word on.
        break;
    case ExerciseOption::Captions:
        // Off, what is shown goes at once.
        if (!m_exercises.captions())
            m_captions.switchedOff();
        break;
    case ExerciseOption::FindLetters:
        break;
    case ExerciseOption::Calm:
        applyCalm();
        break;
    case ExerciseOption::Switches:
    case ExerciseOption::ScanMs:
        m_scan.restart();
        break;
    }
    emit changed();
}

QString Game::whyNotPlayable(ExerciseId id)
{
    return brelonka::whyNotPlayable(id, m_pictures, dealable());
}

void Game::replaceExercise(ExerciseId id)
{
    m_exercise->leave();
    m_exercise = kindOf(id).make(*m_host);
    // The round's buttons as the options show them: the last exercise may
    // have hidden some.
    for (const OptionButton &row : kOptionButtons)
        m_board.setVisible(row.button, shownByOptions(row));
    m_board.setVisible(BMieszaj, true);
}

void Game::changeExercise(ExerciseId id)
{
    replaceExercise(id);
    // The word on the board starts again in the other exercise, a word of
    // its own in the record.
    if (!m_board.word().syllables.empty())
        layOutAgain(true);
}

void Game::keepPlayableExercise()
{
    if (m_pictures.count() <= 0 || m_exercises.exercise() == ExerciseId::Build)
        return;
    if (const QString why = whyNotPlayable(m_exercises.exercise()); !why.isEmpty()) {
        m_services.dialogs.message(MessageIcon::Information, why);
        m_exercises.set(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Build));
        changeExercise(ExerciseId::Build);
    }
}

const QList<int> &Game::dealable()
{
    // Of the words the child may be dealt: a stage's own, or the folder's.
    if (m_exercises.stage() != 0 && !stagePictures().isEmpty())
        return stagePictures();
    if (!m_allPictures) {
        QList<int> all;
        all.reserve(m_pictures.count());
        for (int i = 0; i < m_pictures.count(); ++i)
            all.append(i);
        m_allPictures = std::move(all);
    }
    return *m_allPictures;
}

void Game::keepRecord(FactStore &store, const WallClock &clock, const QString &childId)
{
    m_record = std::make_unique<LearningRecord>(store, clock, childId);
    m_wallClock = &clock;
}

void Game::endWord(WordOutcome outcome)
{
    if (!m_record || !m_record->wordOpen())
        return;
    m_record->wordEnded(outcome);
    // The deck learns what the record now holds, as it would read it back.
    if (const std::optional<PastWord> word = m_record->lastWord(); word && m_past) {
        m_past->append(*word);
        if (m_practice)
            m_practice->answered(*word);
    }
}

bool Game::followsChild() const
{
    return m_exercises.adaptive() && m_record;
}

std::optional<int> Game::followedStage() const
{
    if (!followsChild() || !m_practice)
        return std::nullopt;
    return m_practice->stage();
}

PracticeScheduler &Game::practice()
{
    if (!m_past) {
        QString error;
        m_past = m_pastWords ? m_pastWords(&error) : QList<PastWord>();
        // A record that cannot be read never keeps a child from playing.
        if (!m_past) {
            m_services.dialogs.message(MessageIcon::Warning, kPastUnread.arg(error));
            m_past.emplace();
        }
    }
    if (!m_practice) {
        // "Etap" chosen by hand still limits the words, as in the game's own deck.
        QList<int> indices;
        if (m_exercises.stage() != 0) {
            indices = stagePictures();
        } else {
            for (int i = 0; i < m_pictures.count(); ++i)
                indices.append(i);
        }
        QList<DeckWord> words;
        words.reserve(indices.size());
        for (const int i : std::as_const(indices))
            words.append(deckWordOf(PictureNameOf(m_pictures.at(i))));
        m_practice.emplace(std::move(words), m_services.random);
        m_practice->replay(*m_past);
    }
    return *m_practice;
}

void Game::leaveGame()
{
    if (m_record)
        m_record->close();
}

// Applies the options to the word already on the board: the drag colour and the buttons are set
// again, but no picture is drawn.
void Game::keptOptionsApplied()
{
    m_board.setDragColour(colourOf(m_options.dragColour()));
    // Ticking "X" in the settings shows it on any word; a start shows it
    // only on a word long enough.
    setRoundButtons(RoundStart::FirstWord);
    // The first word is already waiting for the delay timer.
    if (m_options.isOn(Option::CBNoGlos))
        m_delay->switchOff();
}

} // namespace brelonka
