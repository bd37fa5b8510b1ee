// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/count/CountSyllables.h"

#include "board/Board.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "exercises/Exercises.h"
#include "seams/SoundOutput.h"
#include "sound/Speech.h"

#include <algorithm>

namespace brelonka {

namespace {

using enum ControlId;

// Between the number buttons, and around them.
constexpr int kGap = 20;
constexpr int kLargestNumber = 150;
// One mark a tap, in the frame.
const QString kTap = QStringLiteral("●");

} // namespace

std::unique_ptr<Exercise> makeCountSyllables(ExerciseHost &host)
{
    return std::make_unique<CountSyllables>(host);
}

CountSyllables::CountSyllables(ExerciseHost &host)
    : Exercise(host)
    , m_steps(host.clock())
{
}

// The old word's steps, taps and highlight are cleared before the length is checked, so that a
// refused word leaves none of them behind. The board itself is changed only once the word is
// accepted.
bool CountSyllables::layOut()
{
    m_steps.stop();
    m_taps = 0;
    m_done = false;
    m_highlight = -1;
    Board &board = host().board();
    // A word longer than the numbers could be answered by taps alone.
    if (syllablesOf(PictureNameOf(host().pictures().selectedName())).size()
        > static_cast<qsizetype>(kNumberButtons.size()))
        return false;
    // The word is laid out to be shown split, never scattered.
    board.LayOutWord(host().pictures().selectedName());
    board.showInFrame(QString());
    placeNumbers();
    return true;
}

// Three a row to the right of the picture, as large as the room allows.
void CountSyllables::placeNumbers()
{
    Board &board = host().board();
    const QRect picture = board.view()[Image1].rect;
    const int left = picture.right() + 2 * kGap;
    const int right = host().boardSize().width() - kGap;
    // Two gaps lie between three columns. With left at 440 and right at 780, 300 remain and each
    // side is 100, so the columns start at 440, 560 and 680. A wider room stops at 150, a narrow
    // one at 60.
    const int side = std::clamp((right - left - 2 * kGap) / 3, 60, kLargestNumber);
    for (std::size_t i = 0; i < kNumberButtons.size(); ++i) {
        const int column = static_cast<int>(i % 3);
        const int row = static_cast<int>(i / 3);
        board.setRect(kNumberButtons[i],
                      QRect(left + column * (side + kGap), picture.top() + kGap + row * (side + kGap), side, side));
        board.setVisible(kNumberButtons[i], true);
        board.setEnabled(kNumberButtons[i], true);
    }
}

void CountSyllables::adjustButtons()
{
    Board &board = host().board();
    for (const ControlId id : {BPodpowiedz, BSylabizuj, BTipForNextLabel, BMieszaj, BSplitter})
        board.setVisible(id, false);
    // "SŁOWO" says the word again: the child counts what is heard.
    board.setVisible(BGraj, true);
}

void CountSyllables::sayAtStart(bool newWord)
{
    host().speech().sayWordByEar(newWord);
}

bool CountSyllables::sayAgain()
{
    // While the syllables are being said one by one, the whole word is not said over them; the
    // request still counts as handled.
    if (!m_steps.running())
        host().speech().sayWordByEar(false);
    return true;
}

// The steps end first, as their handlers would still write to the board of the next exercise.
void CountSyllables::leave()
{
    m_steps.stop();
    for (const ControlId id : kNumberButtons)
        host().board().setVisible(id, false);
}

// A tap on the picture is one syllable more, shown in the frame.
void CountSyllables::chosen(ControlId id)
{
    // A tap during the correction would start a count that the child cannot yet answer with.
    if (m_done || m_steps.running())
        return;
    if (id == Image1) {
        if (m_taps >= kMostTaps)
            return;
        ++m_taps;
        host().sound().beep();
        QStringList marks;
        for (int i = 0; i < m_taps; ++i)
            marks.append(kTap);
        host().board().showInFrame(marks.join(QLatin1Char(' ')));
        return;
    }
    // The buttons stand in the order of their numbers, so the third one found, at index 2, answers
    // 3. Other controls answer nothing.
    const auto number = std::ranges::find(kNumberButtons, id);
    if (number != kNumberButtons.end())
        answer(static_cast<int>(number - kNumberButtons.begin()) + 1);
}

// The taps are given as the answer by a touch of the frame, or of what it holds.
void CountSyllables::boardClicked(QPoint at)
{
    const BoardView &view = host().board().view();
    const QRect frame(QPoint(view[ll].left(), view[lg].top()), QPoint(view[lp].left(), view[ld].top()));
    // An answer sets the taps back to zero, so a second touch of the frame gives nothing until the
    // picture is tapped again.
    if (m_taps > 0 && frame.contains(at))
        answer(m_taps);
}

void CountSyllables::labelClicked(int n)
{
    // Whichever label is touched, the answer is the number of taps.
    Q_UNUSED(n)
    if (m_taps > 0)
        answer(m_taps);
}

// Steps count from 1, syllables from 0. At step 2 of a three-syllable word, a lit step shows all
// three with the second lit; an unlit one shows the first two and lights none.
void CountSyllables::sayStep(int n, bool lit)
{
    Board &board = host().board();
    board.showSyllablesInFrame(lit ? board.word().count() : n, lit ? n : 0);
    host().speech().sayToFind(board.word().syllables[static_cast<std::size_t>(n - 1)].Text, false);
    host().boardChanged();
}

// Buttons, taps and keys all end here. The answer is reported before it is judged, so wrong ones
// are told to the host as well.
void CountSyllables::answer(int count)
{
    if (m_done || m_steps.running())
        return;
    Board &board = host().board();
    const int wanted = board.word().count();
    host().answered(QString::number(count), QString::number(wanted));
    m_taps = 0;
    if (count != wanted) {
        // m_done stays false, so the child may answer again, but only when the last step is over:
        // until then the running steps turn answers away.
        m_steps.run(wanted, [this](int n) { sayStep(n, true); }, [this] {
            host().board().showSyllablesInFrame(host().board().word().count());
            host().boardChanged();
        });
        return;
    }
    // Set before the steps start, so that no further answer gets in once they end.
    m_done = true;
    // Only the right number stays enabled; the clamp keeps the index within the first six buttons.
    for (const ControlId id : kNumberButtons)
        board.setEnabled(id, id == kNumberButtons[static_cast<std::size_t>(std::clamp(count, 1, 6) - 1)]);
    // The host hears of the solved word only after its last syllable, so that the reward does not
    // cut the syllables off.
    m_steps.run(wanted, [this](int n) { sayStep(n, false); }, [this] {
        host().board().markDone();
        host().solved();
        host().reward();
        host().boardChanged();
    });
}

void CountSyllables::moveHighlight(int step)
{
    if (m_done)
        return;
    const int count = static_cast<int>(kNumberButtons.size());
    // The first move enters at the end it comes from: forward at the first number, back at the
    // last.
    if (m_highlight < 0)
        m_highlight = step > 0 ? 0 : count - 1;
    else
        m_highlight = ((m_highlight + step) % count + count) % count;
}

bool CountSyllables::confirm()
{
    if (m_done)
        return false;
    // A highlighted number goes before the taps; with neither, the key only brings the highlight
    // to the first number.
    if (m_highlight >= 0) {
        answer(m_highlight + 1);
        return true;
    }
    if (m_taps > 0) {
        answer(m_taps);
        return true;
    }
    moveHighlight(1);
    return true;
}

std::optional<ControlId> CountSyllables::highlightedControl() const
{
    // m_highlight keeps its value after the right answer, so m_done must hide it here.
    if (m_done || m_highlight < 0)
        return std::nullopt;
    return kNumberButtons[static_cast<std::size_t>(m_highlight)];
}

} // namespace brelonka
