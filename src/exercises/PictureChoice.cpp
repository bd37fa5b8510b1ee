// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/PictureChoice.h"

#include "board/Board.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "seams/PictureDisplay.h"
#include "seams/RandomSource.h"
#include "seams/Timer.h"
#include "sound/Speech.h"

#include <QSet>

#include <algorithm>

namespace brelonka {

namespace {

using enum ControlId;

// Runs the choice of the dealt picture among others: a subclass supplies the others and the
// prompt, and layOut puts the dealt one among them at a random place. Touches and keys both end in
// choose, which either greys a wrong picture and sets the timer that repeats the prompt, or ends
// the word and sets the timer for the reward. m_choices, m_wrong and kChoicePictures share one
// index, the place in the row, so layOut has to succeed before the rest is used.
constexpr int kGap = 20;

QString wordOf(const PictureList &pictures, int index)
{
    return spokenNameOf(PictureNameOf(pictures.at(index)));
}

} // namespace

PictureChoice::PictureChoice(ExerciseHost &host)
    : Exercise(host)
    , m_again(host.clock().createTimer(kAgainMs))
    , m_reward(host.clock().createTimer(kRewardMs))
{
    // Both handlers switch their timer off first, so that one switchOn leads to one call.
    m_again->setHandler([this] {
        m_again->switchOff();
        prompt(false);
        this->host().boardChanged();
    });
    m_reward->setHandler([this] {
        m_reward->switchOff();
        this->host().reward();
    });
}

PictureChoice::~PictureChoice() = default;

QList<int> PictureChoice::pick(QList<std::pair<int, int>> rankedCandidates, int dealt, int wanted)
{
    const PictureList &pictures = host().pictures();
    RandomSource &random = host().random();
    // Shuffled, then in rank order: the same rank comes in a random order.
    for (qsizetype i = rankedCandidates.size() - 1; i > 0; --i)
        std::swap(rankedCandidates[i], rankedCandidates[random.random(static_cast<int>(i + 1))]);
    // The sort has to be stable: an ordinary one may reorder equal ranks and spoil the shuffle.
    std::stable_sort(rankedCandidates.begin(), rankedCandidates.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    // Starts with the dealt word, so that a second picture of the same word, in whatever letter
    // case, is not offered as a wrong answer.
    QSet<QString> words{wordOf(pictures, dealt).toLower()};
    QList<int> picked;
    for (const auto &[index, rank] : std::as_const(rankedCandidates)) {
        if (picked.size() >= wanted)
            break;
        const QString word = wordOf(pictures, index).toLower();
        if (index == dealt || words.contains(word))
            continue;
        words.insert(word);
        picked.append(index);
    }
    // May hold fewer than wanted when the candidates run out.
    return picked;
}

bool PictureChoice::layOut()
{
    m_again->switchOff();
    m_reward->switchOff();
    m_done = false;
    m_highlight = -1;
    const PictureList &pictures = host().pictures();
    const int dealt = pictures.selectedIndex();
    QList<int> others = othersFor(dealt);
    // The 1 is the dealt picture: a single other makes two, below the least of three, and the word
    // is refused before the board is touched.
    if (others.size() + 1 < kLeastChoices)
        return false;
    if (others.size() + 1 > kMostChoices)
        others.resize(kMostChoices - 1);
    // With three others the place is 0 to 3, and inserting at 3 appends the dealt picture.
    m_right = host().random().random(static_cast<int>(others.size() + 1));
    m_choices = others;
    m_choices.insert(m_right, dealt);
    m_wrong.assign(static_cast<std::size_t>(m_choices.size()), false);
    Board &board = host().board();
    // The syllables are laid out as the word's, to be written in the frame.
    board.LayOutWord(pictures.selectedName());
    writeInFrame(QString());
    place();
    return true;
}

void PictureChoice::writeInFrame(const QString &text)
{
    m_inFrame = text;
    host().board().showInFrame(text);
}

void PictureChoice::framed()
{
    host().board().showInFrame(m_inFrame);
}

// In a row above the frame, as large as the room allows, in the middle.
void PictureChoice::place()
{
    Board &board = host().board();
    const int count = static_cast<int>(m_choices.size());
    const int top = board.view()[Image1].top();
    const int bottom = board.view()[lg].top() - kGap;
    const int width = host().boardSize().width();
    // On a board 800 wide, three pictures get (800 - 4 * 20) / 3 = 240 each, less if the height is
    // smaller, and the row starts at (800 - 720 - 40) / 2 = 20. The side never drops below 40.
    const int side = std::max(40, std::min((width - (count + 1) * kGap) / count, bottom - top));
    const int left = (width - count * side - (count - 1) * kGap) / 2;
    const PictureList &pictures = host().pictures();
    for (std::size_t i = 0; i < kChoicePictures.size(); ++i) {
        const ControlId id = kChoicePictures[i];
        const bool shown = static_cast<int>(i) < count;
        board.setVisible(id, shown);
        // Undoes the greying left by the word before.
        board.setEnabled(id, true);
        if (!shown)
            continue;
        board.setRect(id, QRect(left + static_cast<int>(i) * (side + kGap), top, side, side));
        host().display().loadChoice(static_cast<int>(i) + 1,
                                    pictures.pictureFolder() + pictures.at(m_choices.at(static_cast<qsizetype>(i))));
    }
}

void PictureChoice::adjustButtons()
{
    Board &board = host().board();
    // The pictures to choose among take the picture's place.
    for (const ControlId id : {Image1, BPodpowiedz, BSylabizuj, BTipForNextLabel, BMieszaj, BSplitter})
        board.setVisible(id, false);
    // "SŁOWO" says again what to choose by.
    board.setVisible(BGraj, true);
}

bool PictureChoice::sayAgain()
{
    if (!m_done)
        prompt(false);
    // Claimed even when the word is done, so that the round flow does not count a hint.
    return true;
}

void PictureChoice::leave()
{
    // A timer left on would bring this word's prompt or reward into the next one.
    m_again->switchOff();
    m_reward->switchOff();
    for (const ControlId id : kChoicePictures)
        host().board().setVisible(id, false);
}

void PictureChoice::chosen(ControlId id)
{
    const auto at = std::ranges::find(kChoicePictures, id);
    if (at != kChoicePictures.end())
        choose(static_cast<int>(at - kChoicePictures.begin()));
}

void PictureChoice::choose(int place)
{
    // Presses after the end, on an unused place or on a greyed picture change nothing and are not
    // recorded.
    if (m_done || place < 0 || place >= m_choices.size() || m_wrong[static_cast<std::size_t>(place)])
        return;
    stopPrompt();
    const PictureList &pictures = host().pictures();
    Board &board = host().board();
    const int dealt = m_choices.at(m_right);
    host().answered(wordOf(pictures, m_choices.at(place)), wordOf(pictures, dealt));
    if (place != m_right) {
        // Greyed for the rest of the word: it was tried.
        m_wrong[static_cast<std::size_t>(place)] = true;
        board.setEnabled(kChoicePictures[static_cast<std::size_t>(place)], false);
        // Comes after the place is marked wrong, so that the search passes over it.
        if (m_highlight == place)
            moveHighlight(1);
        host().playWrong();
        // Off and on again, so that the pause counts from the latest wrong choice.
        m_again->switchOff();
        m_again->switchOn();
        return;
    }
    m_done = true;
    m_highlight = -1;
    // A wrong choice shortly before may have left the prompt waiting, and it would break into the
    // word said below.
    m_again->switchOff();
    // Only the right one stays, with its word in the frame, said.
    for (std::size_t i = 0; i < kChoicePictures.size(); ++i)
        board.setVisible(kChoicePictures[i], board.view()[kChoicePictures[i]].visible && static_cast<int>(i) == m_right);
    writeInFrame(wordOf(pictures, dealt));
    host().speech().sayWordByEar(false);
    board.markDone();
    host().solved();
    m_reward->switchOn();
}

void PictureChoice::moveHighlight(int step)
{
    if (m_done)
        return;
    const int count = static_cast<int>(m_choices.size());
    int at = m_highlight;
    for (int tried = 0; tried < count; ++tried) {
        // With no highlight, a step forward starts at the first place and a step back at the last.
        // The second modulo keeps the result from being negative: of three pictures, one step back
        // from 0 gives (-1 + 3) % 3 = 2.
        at = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
        if (!m_wrong[static_cast<std::size_t>(at)]) {
            m_highlight = at;
            return;
        }
    }
    m_highlight = -1;
}

bool PictureChoice::confirm()
{
    if (m_done)
        return false;
    // With nothing highlighted, the first press only lights a picture, and the next one answers.
    if (m_highlight >= 0)
        choose(m_highlight);
    else
        moveHighlight(1);
    return true;
}

std::optional<ControlId> PictureChoice::highlightedControl() const
{
    if (m_done || m_highlight < 0)
        return std::nullopt;
    return kChoicePictures[static_cast<std::size_t>(m_highlight)];
}

} // namespace brelonka
