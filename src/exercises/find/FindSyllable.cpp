// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/find/FindSyllable.h"

#include "board/Board.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "exercises/Exercises.h"
#include "exercises/SoundsAlike.h"
#include "seams/RandomSource.h"
#include "seams/SoundOutput.h"
#include "seams/Timer.h"
#include "sound/Speech.h"

#include <algorithm>
#include <utility>

namespace brelonka {

std::unique_ptr<Exercise> makeFindSyllable(ExerciseHost &host)
{
    return std::make_unique<FindSyllable>(host);
}

FindSyllable::FindSyllable(ExerciseHost &host)
    : Exercise(host)
    , m_wrongChoice(host.clock().createTimer(kWrongChoiceMs))
{
    m_wrongChoice->setHandler([this] {
        m_wrongChoice->switchOff();
        this->host().board().markWrongChoice(std::exchange(m_greyed, 0), false);
        this->host().boardChanged();
    });
}

FindSyllable::~FindSyllable() = default;

bool FindSyllable::layOut()
{
    m_wrongChoice->switchOff();
    Board &board = host().board();
    board.markWrongChoice(std::exchange(m_greyed, 0), false);
    board.LayOutWord(host().pictures().selectedName());
    m_found = 0;
    if (board.word().count() < kLeastChoices)
        addOtherSyllables();
    return true;
}

// A syllable greyed a moment ago is given its colour back.
void FindSyllable::leave()
{
    m_wrongChoice->switchOff();
    host().board().markWrongChoice(std::exchange(m_greyed, 0), false);
}

// A word of fewer than three syllables gets syllables of the folder's other
// words beside them, so that the child chooses, and never finds the one
// syllable there is.
void FindSyllable::addOtherSyllables()
{
    Board &board = host().board();
    QStringList taken;
    for (const WordSyllable &syllable : board.word().syllables)
        taken.append(soundOf(syllable.Text));
    QStringList others;
    const int wanted = kLeastChoices - board.word().count();
    // Of the words the child may be dealt: a stage's own, or the folder's.
    const QList<int> &dealable = host().dealable();
    const int count = static_cast<int>(dealable.size());
    RandomSource &random = host().random();
    // A few tries at random: a folder of thousands is never read whole, and
    // one of a word or two gives what it has.
    for (int attempt = 0; attempt < 8 * kLeastChoices && others.size() < wanted && count > 1; ++attempt) {
        const int drawn = random.random(count);
        const QStringList syllables = syllablesOf(PictureNameOf(host().pictures().at(dealable.at(drawn))));
        if (syllables.isEmpty())
            continue;
        const QString syllable = syllables.at(random.random(static_cast<int>(syllables.size())));
        if (!taken.contains(soundOf(syllable))) {
            taken.append(soundOf(syllable));
            others.append(syllable);
        }
    }
    board.addChoices(others);
}

// The syllable to find is said in place of the word: at a new word's
// delay, at once after a shuffle, and the word is found from its first
// syllable again.
void FindSyllable::sayAtStart(bool newWord)
{
    m_found = 0;
    sayToFind(newWord);
}

void FindSyllable::sayToFind(bool delayed)
{
    const Word &word = host().board().word();
    if (m_found < word.count())
        host().speech().sayToFind(word.syllables[static_cast<std::size_t>(m_found)].Text, delayed);
}

// A word found by ear ends with the word heard whole, in place of a reward
// that would cut it off.
void FindSyllable::afterSolvedShown()
{
    host().speech().sayFoundWord();
}

// The right one goes to its place in the frame, and the next is said; a
// wrong one is said itself. The last one found lays the word whole, which
// the order check answers as a solved word.
void FindSyllable::answer(int n)
{
    Board &board = host().board();
    const Word &word = board.word();
    const std::vector<int> out = board.syllablesToPlace();
    if (word.Solved || m_found >= word.count() || std::ranges::find(out, n) == out.end())
        return;
    const QString wanted = word.syllables[static_cast<std::size_t>(m_found)].Text;
    host().answered(board.syllableOn(n), wanted, true);
    // Equal syllables (ma-ma) stand for each other: either is the one heard.
    if (board.syllableOn(n) != wanted) {
        host().speech().sayToFind(board.view().label(n).caption, false);
        // Greyed for a moment: a wrong choice looks like none taken.
        board.markWrongChoice(std::exchange(m_greyed, n), false);
        board.markWrongChoice(n, true);
        m_wrongChoice->switchOff();
        m_wrongChoice->switchOn();
        return;
    }
    ++m_found;
    if (board.placeLabel(n) == DropOutcome::Solved) {
        board.hideChoices();
        host().solved();
        return;
    }
    // The line's own beep, when its options give one, says it already.
    if (!host().snapBeeps())
        host().sound().beep();
    sayToFind(true);
}

void FindSyllable::labelPressed(int n, QPoint cursor, bool touch)
{
    Q_UNUSED(touch)
    if (host().board().view().label(n).mode == LabelMode::Full)
        host().board().pressLabel(n, cursor);
}

void FindSyllable::labelClicked(int n)
{
    answer(n);
}

// A syllable to find must not be said by pointing at it: it only colours.
void FindSyllable::labelEntered(int n)
{
    if (host().board().view().label(n).mode != LabelMode::Frozen)
        host().board().colourOnEnter(n);
}

void FindSyllable::labelLeft(int n)
{
    if (host().board().view().label(n).mode != LabelMode::Frozen)
        host().board().leaveLabel(n);
}

void FindSyllable::moveHighlight(int step)
{
    host().board().moveHighlight(step);
}

bool FindSyllable::confirm()
{
    Board &board = host().board();
    if (const int n = board.highlighted(); n != 0) {
        answer(n);
        return true;
    }
    if (!board.syllablesToPlace().empty()) {
        moveHighlight(1);
        return true;
    }
    return false;
}

// A syllable found stays found: taken back, it could never be found again,
// for the next one is asked for.
void FindSyllable::takeBack() {}

} // namespace brelonka
