// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"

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
const QString kPastUnread = QStringLiteral(
    "Nie udało się odczytać, jak dziecku szło do tej pory (%1). Słowa będą dobierane od początku.");
const QString kAllPicturesShown = QStringLiteral(
    "Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.\n"
    "Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz\n"
    "opcję  'Nie powtarzaj obrazków'  w Ustawieniach.");

constexpr int kOrderOkMs = 700;
// How long a wrong choice stays grey in "Znajdź sylabę": a moment, once.
constexpr int kWrongChoiceMs = 800;
// "Znajdź sylabę" offers at least this many syllables to choose among.
constexpr int kLeastChoices = 3;

std::uint32_t tickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

Game::Game(Services services)
    : m_services(std::move(services))
    , m_options(m_services.shoutFile)
    , m_deck(m_services.random)
    , m_delay(m_services.clock.createTimer(TMediaPlayerSki::kDelayMs))
    , m_orderOk(m_services.clock.createTimer(kOrderOkMs))
    , m_blink(m_services.clock.createTimer(Hints::kBlinkMs))
    , m_wrongChoice(m_services.clock.createTimer(kWrongChoiceMs))
    , m_player(m_services.sound, *m_delay)
    , m_board({m_services.measure, m_services.random, m_services.sound, *m_orderOk, m_options, m_pictures,
               m_window})
    , m_speech(m_pictures, m_player)
    , m_hints(m_board, m_pictures, *m_blink)
{
    m_orderOk->setHandler([this] {
        m_board.TimerOrderOkTimer();
        // A word found by ear ends with the word heard whole, in place of a
        // reward that would cut it off.
        if (finding())
            m_speech.sayFoundWord();
        else
            playReward();
        emit changed();
    });
    m_blink->setHandler([this] {
        m_hints.TBlinkSylabaTimer();
        emit changed();
    });
    m_wrongChoice->setHandler([this] {
        m_wrongChoice->switchOff();
        m_board.markWrongChoice(std::exchange(m_greyed, 0), false);
        emit changed();
    });
}

Game::~Game() = default;

void Game::endProgram(MessageIcon icon, const QString &text, int exitCode)
{
    m_services.dialogs.message(icon, text);
    m_exitCode = exitCode;
    m_services.dialogs.endProgram(*m_exitCode);
}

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
}

bool Game::DrawNextPicture()
{
    std::optional<int> drawn;
    if (m_exercises.stage() != 0 && stagePictures().isEmpty()) {
        // A folder without a word of the stage plays every word rather than none.
        m_services.dialogs.message(MessageIcon::Information, kNoWordOfTheStage.arg(m_exercises.stage()));
        m_exercises.set(ExerciseOption::Stage, 0);
        m_practice.reset();
    }
    if (followsChild()) {
        // It brings words back on purpose: "no repeats" is not its rule.
        drawn = practice().next(m_wallClock->nowMs());
        if (drawn && m_exercises.stage() != 0)
            drawn = stagePictures().at(*drawn);
    } else {
        const bool noRepeat = m_options.isOn(Option::CBNoRepeat);
        drawn = m_exercises.stage() == 0 ? m_deck.draw(m_pictures.count(), noRepeat)
                                         : m_deck.draw(stagePictures(), noRepeat);
    }
    if (!drawn) {
        endProgram(MessageIcon::Information, kAllPicturesShown);
        return false;
    }
    m_pictures.select(*drawn);
    m_services.display.load(m_pictures.pictureFolder() + m_pictures.at(*drawn));
    layOutWord();
    if (m_record) {
        const QString picture = m_pictures.selectedName();
        m_record->wordMet(QDir::cleanPath(QDir(m_pictures.pictureFolder()).absolutePath()),
                          spokenNameOf(PictureNameOf(picture)), picture,
                          QLatin1String(nameOf(m_exercises.exercise()).word));
    }
    return true;
}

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
        const bool shown = m_options.isOn(row.option) == row.shownWhenOn
            && (!row.needsLevel || m_board.word().count() >= m_options.level());
        if (rule == AtStart::Set || (rule == AtStart::SetIfVoiced && !m_options.isOn(Option::CBNoGlos))
            || (rule == AtStart::ShowOnly && shown))
            m_board.setVisible(row.button, shown);
    }
    if (!first)
        m_board.setVisible(BSplitter, false);
}

void Game::leaveWord()
{
    // A right order found just before leaving must not land on the next word,
    // and a blink must not hide a label of it.
    m_orderOk->switchOff();
    m_hints.stopBlink();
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
}

void Game::BPominClick()
{
    endWord(WordOutcome::Skipped);
    m_board.setVisible(BPomin, false);
    BDalejClick();
}

void Game::BMieszajClick()
{
    leaveWord();
    m_board.forgetSolved();
    m_board.ResetBoard();
    m_window.titleShows = TitleShows::Nothing;
    m_window.title.clear();
    layOutWord();
    setRoundButtons(RoundStart::Shuffle);
    if (finding()) {
        // Laid out again, the word is found again from its first syllable.
        m_found = 0;
        sayToFind(false);
    }
}

// The word's syllables on the board; a word to find of fewer than three
// syllables gets syllables of the folder's other words beside them, so
// that the child chooses, and never finds the one syllable there is.
namespace {

// A syllable as it sounds, so that none offered beside a word sounds like
// one of its own: ó is u, rz is ż, ch is h.
QString soundOf(const QString &syllable)
{
    QString sound = syllable.toLower();
    sound.replace(QStringLiteral("ó"), QStringLiteral("u"));
    sound.replace(QStringLiteral("rz"), QStringLiteral("ż"));
    sound.replace(QStringLiteral("ch"), QStringLiteral("h"));
    return sound;
}

} // namespace

void Game::layOutWord()
{
    m_wrongChoice->switchOff();
    m_board.markWrongChoice(std::exchange(m_greyed, 0), false);
    m_board.LayOutWord(m_pictures.selectedName());
    if (!finding() || m_board.word().count() >= kLeastChoices)
        return;
    QStringList taken;
    for (const WordSyllable &syllable : m_board.word().syllables)
        taken.append(soundOf(syllable.Text));
    QStringList others;
    const int wanted = kLeastChoices - m_board.word().count();
    // Of the words the child may be dealt: a stage's own, or the folder's.
    const bool staged = m_exercises.stage() != 0 && !stagePictures().isEmpty();
    const int count = staged ? static_cast<int>(stagePictures().size()) : m_pictures.count();
    // A few tries at random: a folder of thousands is never read whole, and
    // one of a word or two gives what it has.
    for (int attempt = 0; attempt < 8 * kLeastChoices && others.size() < wanted && count > 1; ++attempt) {
        const int drawn = m_services.random.random(count);
        const QStringList syllables =
            syllablesOf(PictureNameOf(m_pictures.at(staged ? stagePictures().at(drawn) : drawn)));
        if (syllables.isEmpty())
            continue;
        const QString syllable = syllables.at(m_services.random.random(static_cast<int>(syllables.size())));
        if (!taken.contains(soundOf(syllable))) {
            taken.append(soundOf(syllable));
            others.append(syllable);
        }
    }
    m_board.addChoices(others);
}

bool Game::finding() const
{
    return m_exercises.exercise() == Exercise::Find;
}

// A new word is said, unless the options keep it unsaid; one to find says
// its first syllable instead.
void Game::sayAtWordStart()
{
    m_found = 0;
    if (finding())
        sayToFind(true);
    else if (!m_options.isOn(Option::CBNoGlos))
        m_speech.sayWord(true);
}

void Game::sayToFind(bool delayed)
{
    const Word &word = m_board.word();
    if (m_found < word.count())
        m_speech.sayToFind(word.syllables[static_cast<std::size_t>(m_found)].Text, delayed);
}

// "Znajdź sylabę": the syllable heard, touched. The right one goes to its
// place in the frame, and the next is said; a wrong one is said itself. The
// last one found lays the word whole, which the order check answers as a
// solved word.
void Game::answerFind(int n)
{
    const Word &word = m_board.word();
    const std::vector<int> out = m_board.syllablesToPlace();
    if (word.Solved || m_found >= word.count() || std::ranges::find(out, n) == out.end())
        return;
    const QString wanted = word.syllables[static_cast<std::size_t>(m_found)].Text;
    if (m_record)
        m_record->syllableTouched(m_board.syllableOn(n), wanted);
    // Equal syllables (ma-ma) stand for each other: either is the one heard.
    if (m_board.syllableOn(n) != wanted) {
        m_speech.sayToFind(m_board.view().label(n).caption, false);
        // Greyed for a moment: a wrong choice looks like none taken.
        m_board.markWrongChoice(std::exchange(m_greyed, n), false);
        m_board.markWrongChoice(n, true);
        m_wrongChoice->switchOff();
        m_wrongChoice->switchOn();
        return;
    }
    ++m_found;
    if (m_board.placeLabel(n) == DropOutcome::Solved) {
        m_board.hideChoices();
        endWord(WordOutcome::Solved);
        return;
    }
    // The line's own beep, when its options give one, says it already.
    if (!m_options.isOn(Option::CBGrid) || !m_options.isOn(Option::CBBeep))
        m_services.sound.beep();
    sayToFind(true);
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

void Game::sayClickedLabel(int n)
{
    const Word &word = m_board.word();
    // The solved word clicked is said again, as by "SŁOWO", but the child
    // asked for no hint: it is read already.
    if (n == 1 && word.Solved && !word.SplitShown) {
        playWord();
        return;
    }
    // The release that ends a drag is no request to hear the syllable.
    if (word.Dragging)
        return;
    if (m_speech.saySyllable(m_board.view().label(n).caption, word.count() == 1))
        m_board.rememberSpokenSyllable(n);
}

void Game::labelPressed(int n, QPoint cursor, bool touch)
{
    m_pressedByTouch = touch;
    if (m_board.view().label(n).mode == LabelMode::Full)
        m_board.pressLabel(n, cursor);
}

void Game::labelMoved(int n, QPoint cursor, bool leftButtonHeld)
{
    // A syllable to find is touched, not moved.
    if (!finding() && m_board.view().label(n).mode == LabelMode::Full)
        m_board.dragLabel(n, cursor, leftButtonHeld);
}

void Game::labelClicked(int n)
{
    if (finding()) {
        m_saidOnEnter = 0;
        answerFind(n);
        return;
    }
    const bool saidByTheTap = m_pressedByTouch && m_saidOnEnter == n;
    m_saidOnEnter = 0;
    if (m_board.view().label(n).mode != LabelMode::Frozen && !saidByTheTap)
        sayClickedLabel(n);
}

void Game::labelReleased(int n)
{
    if (finding() || m_board.view().label(n).mode != LabelMode::Full)
        return;
    // A release without a drag is a click, which put nothing anywhere.
    const bool moved = m_board.word().Dragging;
    answerDrop(n, m_board.dropLabel(n), moved);
}

void Game::answerDrop(int n, DropOutcome outcome, bool moved)
{
    if (outcome == DropOutcome::Wrong && m_player.play(m_options.soundFiles().WrongFile))
        m_board.setEnabled(BDalej, false);
    // A click on a placed syllable is answered as a drop, but it changed
    // no order: the record keeps only what the child did.
    if (!m_record || !moved)
        return;
    if (const std::optional<int> place = m_board.misplacedAt(n))
        m_record->wrongPlace(m_board.syllableOn(n), *place);
    if (outcome == DropOutcome::Wrong)
        m_record->wrongOrder();
    else if (outcome == DropOutcome::Solved)
        endWord(WordOutcome::Solved);
}

void Game::highlightNext()
{
    m_board.moveHighlight(1);
    highlightMoved();
}

void Game::highlightPrevious()
{
    m_board.moveHighlight(-1);
    highlightMoved();
}

// The keyboard's pointer: reaching a syllable says it as the mouse's does
// when the option asks for that.
void Game::highlightMoved()
{
    const int n = m_board.highlighted();
    // A syllable to find must not be said by pointing at it.
    if (n != 0 && m_options.isOn(Option::CBPlayOnMouseEnter) && !finding())
        m_speech.saySyllable(m_board.view().label(n).caption, m_board.word().count() == 1);
}

void Game::confirmKey()
{
    if (const int n = m_board.highlighted(); n != 0) {
        if (finding())
            answerFind(n);
        else
            answerDrop(n, m_board.placeHighlighted(), true);
        return;
    }
    if (!m_board.syllablesToPlace().empty()) {
        highlightNext();
        return;
    }
    const Control &next = m_board.view()[BDalej];
    if (next.visible && next.enabled)
        BDalejClick();
}

void Game::takeBackKey()
{
    m_board.takeBackLast();
}

void Game::labelEntered(int n)
{
    if (m_board.view().label(n).mode == LabelMode::Frozen || !m_board.colourOnEnter(n))
        return;
    if (m_options.isOn(Option::CBPlayOnMouseEnter) && !finding()) {
        sayClickedLabel(n);
        m_saidOnEnter = n;
    }
}

void Game::labelLeft(int n)
{
    m_saidOnEnter = 0;
    if (m_board.view().label(n).mode != LabelMode::Frozen)
        m_board.leaveLabel(n);
}

void Game::setVisible(ControlId id, bool visible)
{
    m_board.setVisible(id, visible);
    emit changed();
}

void Game::setEnabled(ControlId id, bool enabled)
{
    m_board.setEnabled(id, enabled);
    emit changed();
}

void Game::setBackgroundColour(Colour colour)
{
    m_window.background = colour;
    emit changed();
}

void Game::setDragColour(Colour colour)
{
    m_board.setDragColour(colour);
}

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
    m_practice.reset();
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
    if (!m_exercises.set(id, value))
        return;
    switch (id) {
    case ExerciseOption::Stage:
        m_stagePictures.reset();
        // The deck that follows the child deals from the stage's words only.
        m_practice.reset();
        break;
    case ExerciseOption::Capitals:
        m_board.setCapitals(m_exercises.capitals());
        // Wider letters need the word laid out again; a solved word stays.
        if (!m_board.word().syllables.empty() && !m_board.word().Solved)
            BMieszajClick();
        break;
    case ExerciseOption::Exercise:
        // The word on the board starts again in the other exercise.
        if (!m_board.word().syllables.empty())
            BMieszajClick();
        break;
    case ExerciseOption::Adaptive:
        // It deals from the next word on.
        break;
    }
    emit changed();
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
