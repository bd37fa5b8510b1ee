// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Board.h"

#include "board/BoardSettings.h"
#include "board/Truncated.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "seams/RandomSource.h"
#include "seams/SoundOutput.h"
#include "seams/Timer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace brelonka {

namespace {

using enum ControlId;

// The dashes' designed tops; they stand hidden until the split view places them.
constexpr std::array<int, kSyllableLabels> kDashTops{1, 12, 25, 52, 63, 76, 104, 115, 128, 140};
// Where the form puts the dashes and LMS (the label that measures a space):
// one column in the middle of the board; the split view moves the dashes.
constexpr int kDashColumnLeft = 416;
constexpr QPoint kLMSDesignPlace{kDashColumnLeft, 169};

} // namespace

Board::Board(Services services)
    : m_services(services)
{
}

void Board::create(const FittedLayout &fitted)
{
    for (int n = 1; n <= kSyllableLabels; ++n) {
        TextLabel &label = m_view.label(n);
        // Positions come from the layout here, but sizes come from setCaption, which measures the
        // caption with label.font. That is why the font is set before the caption for the labels,
        // the dashes and LMS alike.
        label.rect.moveTopLeft(fitted.layout.labels[static_cast<std::size_t>(n - 1)].topLeft());
        label.font = {QStringLiteral("Arial"), 0, 50, true};
        label.colour = colours::black;
        setCaption(label, QStringLiteral("Label%1").arg(n));

        TextLabel &dash = m_view.dash(n);
        dash.rect.moveTopLeft({kDashColumnLeft, kDashTops[static_cast<std::size_t>(n - 1)]});
        dash.font = {kFormFontName, 0, 27, true};
        dash.colour = kDefaultColour;
        setCaption(dash, QStringLiteral("- "));
    }
    m_view.LMS.rect.moveTopLeft(kLMSDesignPlace);
    m_view.LMS.font = {kFormFontName, 0, 8, false};
    m_view.LMS.visible = true;
    setCaption(m_view.LMS, QStringLiteral("LMS"));

    for (const ControlDesign &row : kControls)
        at(row.id).rect = fitted.layout[row.id];
    // Shown under a solved word only.
    at(BSplitter).visible = false;
    for (const ControlId id : kChoicePictures)
        at(id).visible = false;
    for (const ControlId id : kNumberButtons)
        at(id).visible = false;

    // Both are kept for later rounds: ResetBoard sends the labels back to m_homes, and the frame
    // is resized from m_frameBase rather than from its current size, so repeated changes do not
    // add up.
    m_homes = fitted.homes;
    m_frameBase = fitted.frameBase;
}

void Board::prepareFirstRound()
{
    // Hidden, but still in use: the top of ltrim is the line that syllables snap to, and layout
    // code throughout the board reads it.
    at(ltrim).visible = false;
    // From here on LMS holds a single space, so its width is the width of a space in its font. The
    // split view uses that width as its unit of spacing.
    setCaption(m_view.LMS, QStringLiteral(" "));
    forgetSolved();
}

// Clears the two flags only. The syllables, the placements and SolvedWord stay as they are until
// other methods replace them.
void Board::forgetSolved()
{
    m_word.Solved = false;
    m_word.SplitShown = false;
}

void Board::setCaption(TextLabel &label, const QString &caption)
{
    // The caption keeps its own case and only `shown` is capitalised. orderCheck joins captions,
    // so the capitals setting has no effect on whether a word counts as solved.
    label.caption = caption;
    label.shown = m_capitals ? caption.toUpper() : caption;
    // Setting the size keeps the top left corner, so a longer caption grows to the right. Callers
    // that need the label inside the frame or window must refit it afterwards.
    label.rect.setSize(m_services.measure.measure(label.shown, label.font));
}

void Board::setFont(TextLabel &label, const LabelFont &font)
{
    label.font = font;
    label.rect.setSize(m_services.measure.measure(label.shown, font));
}

void Board::setCapitals(bool on)
{
    m_capitals = on;
    // Passing each caption through setCaption again rebuilds the shown text and the size. Nothing
    // is moved here.
    for (auto *labels : {&m_view.labels, &m_view.dashes}) {
        for (TextLabel &label : *labels)
            setCaption(label, label.caption);
    }
    setCaption(m_view.LMS, m_view.LMS.caption);
}

// Covers the word's own syllables only; labels holding extra choices are not in the set.
quint16 Board::UsedLabels() const
{
    quint16 set = 0;
    for (const WordSyllable &syllable : m_word.syllables)
        set |= labelBit(syllable.LabelNo);
    return set;
}

// Returns 0 for an empty set, which works as "none" because labels count from 1. With equal left
// edges the lower number wins, since the comparison is strict. With label 3 at 200 and label 7 at
// 120 the result is 7.
int Board::LeftmostLabel(quint16 set) const
{
    int leftmost = 0;
    for (int n = 1; n <= kSyllableLabels; ++n) {
        if ((set & labelBit(n)) && (leftmost == 0 || m_view.label(n).left() < m_view.label(leftmost).left()))
            leftmost = n;
    }
    return leftmost;
}

void Board::ResetBoard()
{
    for (int n = 1; n <= kSyllableLabels; ++n) {
        TextLabel &label = m_view.label(n);
        setCaption(label, QString());
        label.visible = false;
        m_view.dash(n).visible = false;
        // Labels return to their home places because the last round may have dragged them or laid
        // them out in the frame. LayOutWord sets no positions of its own and relies on this.
        label.rect.moveTopLeft(m_homes[static_cast<std::size_t>(n - 1)]);
    }
    m_word.Placements.clear();
    m_word.Highlighted = 0;
    m_word.others.clear();
    setLabelsDraggable();
}

void Board::setLabelsDraggable()
{
    // Full is the mode that syllablesToPlace and takeBackLast ask for; a label in another mode is
    // passed over by both.
    for (TextLabel &label : m_view.labels)
        label.mode = LabelMode::Full;
    m_word.Dragging = false;
}

// Draws again until the number is neither 0 nor already in `used`. At least one label must be
// free, or the loop cannot end; both callers limit the number of syllables for that reason.
int Board::DrawFreeLabel(quint16 used)
{
    int r = 0;
    do {
        r = m_services.random.random(kSyllableLabels + 1);
    } while (r == 0 || (used & labelBit(r)));
    return r;
}

void Board::LayOutWord(const QString &fileName)
{
    // The folder check admits at most ten syllables; more would find no free label.
    QStringList syllables = syllablesOf(PictureNameOf(fileName));
    if (syllables.size() > kSyllableLabels)
        syllables.resize(kSyllableLabels);

    quint16 used = 0;
    std::vector<WordSyllable> laidOut;
    // The shuffle lies in which label a syllable gets, while m_word.syllables keeps the order of
    // the word. A word of three syllables may land on labels 7, 2 and 9; its first syllable is
    // then the entry with LabelNo 7.
    for (const QString &syllable : syllables) {
        const int r = DrawFreeLabel(used);
        used |= labelBit(r);
        laidOut.push_back({r, syllable});
        TextLabel &label = m_view.label(r);
        setCaption(label, syllable);
        label.visible = true;
    }
    // This has to wait until the captions are set, because they decide how far each label reaches
    // to the right.
    KeepRightLabelsInWindow();
    m_word.syllables = std::move(laidOut);
    m_word.others.clear();
}

void Board::addChoices(const QStringList &syllables)
{
    quint16 used = 0;
    // Labels of earlier choices count as taken too, so a second call adds to the first instead of
    // overwriting it.
    for (const auto &placed : {m_word.syllables, m_word.others}) {
        for (const WordSyllable &syllable : placed)
            used |= labelBit(syllable.LabelNo);
    }
    for (const QString &syllable : syllables) {
        // The word and its choices share one set of labels. With ten labels, a word of four
        // syllables leaves room for six choices, and the rest are dropped.
        if (static_cast<int>(m_word.syllables.size() + m_word.others.size()) >= kSyllableLabels)
            break;
        const int r = DrawFreeLabel(used);
        used |= labelBit(r);
        m_word.others.push_back({r, syllable});
        TextLabel &label = m_view.label(r);
        setCaption(label, syllable);
        label.visible = true;
    }
    KeepRightLabelsInWindow();
}

void Board::hideChoices()
{
    for (const WordSyllable &other : m_word.others) {
        m_view.label(other.LabelNo).visible = false;
        // A choice may have been greyed by markWrongChoice, and the label can carry a proper
        // syllable in the next round.
        m_view.label(other.LabelNo).colour = kDefaultColour;
    }
    m_word.others.clear();
}

void Board::markWrongChoice(int n, bool wrong)
{
    // Grey: no longer the colour a syllable under the finger takes, so that
    // a wrong choice never looks like one taken.
    constexpr Colour kWrongChoice = Colour::rgb(0x9e, 0x9e, 0x9e);
    // A number outside the label range, such as 0 for no label, is ignored.
    if (n >= 1 && n <= kSyllableLabels)
        m_view.label(n).colour = wrong ? kWrongChoice : kDefaultColour;
}

void Board::KeepInWindow(TextLabel &label, int margin)
{
    const WindowView &window = m_services.window;
    // How far the label's right edge passes the window's. With the window from 0 to 800 and a
    // label 100 wide at 750, the excess is 50; a margin of 20 then moves it to 680, so it ends at
    // 780. The left edge is not checked.
    const int excess = label.left() + label.width() - (window.pos.x() + window.size.width());
    if (excess > 0)
        label.moveLeft(label.left() - excess - margin);
}

void Board::KeepRightLabelsInWindow()
{
    for (TextLabel &label : m_view.labels) {
        if (label.visible)
            KeepInWindow(label, 20);
    }
}

int Board::letterSizeDrop() const
{
    return rowOf(m_services.settings.letterSize()).drop;
}

bool Board::IsLabelInFrame(const TextLabel &label) const
{
    return isInFrame(label.rect.topLeft());
}

bool Board::isInFrame(QPoint topLeft) const
{
    // Only one point near the label's top left corner is tested, so a long syllable may stick out
    // on the right and still count as in the frame. With ll at 100, a label at 90 is just inside
    // and one at 89 is not. The drop lowers the point according to the letter size.
    const int x = topLeft.x() + 10;
    const int y = topLeft.y() + letterSizeDrop() + 10;
    return at(ll).left() <= x && x <= at(lp).left() && at(lg).top() <= y && y <= at(ld).top();
}

bool Board::AreAllSyllablesInFrame() const
{
    // Extra choices are not looked at, so one lying in the frame does not stop the word from being
    // complete. A word without syllables gives true.
    return std::all_of(m_word.syllables.begin(), m_word.syllables.end(), [this](const WordSyllable &syllable) {
        return IsLabelInFrame(m_view.label(syllable.LabelNo));
    });
}

void Board::pressLabel(int n, QPoint cursor)
{
    // Starts a drag: dragLabel moves by the distance from LastCursorPos, and dropLabel passes
    // PressedFrom on as the place to which the syllable can be taken back.
    m_word.LastCursorPos = cursor;
    m_word.PressedFrom = m_view.label(n).rect.topLeft();
}

void Board::dragLabel(int n, QPoint cursor, bool leftButtonHeld)
{
    if (!leftButtonHeld)
        return;
    // Moves by the step since the last event, so the label keeps its offset from the cursor.
    // LastCursorPos must follow each time, or the earlier steps would be added again.
    m_view.label(n).rect.translate(cursor - m_word.LastCursorPos);
    m_word.LastCursorPos = cursor;
    m_word.Dragging = true;
}

void Board::leaveLabel(int n)
{
    m_view.label(n).colour = kDefaultColour;
    m_word.Dragging = false;
}

bool Board::colourOnEnter(int n)
{
    // While the solved word stands whole, labels do not light up; in the split view its syllables
    // do. The result tells the caller whether the colour was applied.
    if (m_word.Solved && !m_word.SplitShown)
        return false;
    m_view.label(n).colour = m_dragColour;
    return true;
}

void Board::rememberSpokenSyllable(int n)
{
    // The flag is only raised here; orderCheck lowers it. It lets a click on a syllable in a full
    // but wrongly ordered frame pass once without the answer "wrong".
    if (IsLabelInFrame(m_view.label(n)))
        m_word.ClickedInFrame = true;
    m_word.ClickedLabel = n;
}

QString Board::syllableOn(int n) const
{
    for (const auto *laid : {&m_word.syllables, &m_word.others}) {
        for (const WordSyllable &syllable : *laid) {
            if (syllable.LabelNo == n)
                return syllable.Text;
        }
    }
    return {};
}

// Gives the place of syllable n, counted from 1 among the word's syllables in the frame from left
// to right, if it cannot stand there. No value means that it fits, is not in the frame or does not
// belong to the word. Only its direct neighbours are compared.
std::optional<int> Board::misplacedAt(int n) const
{
    // Only the word's own syllables have a place in it.
    const bool ofTheWord = std::ranges::any_of(m_word.syllables, [n](const WordSyllable &s) { return s.LabelNo == n; });
    if (!ofTheWord || !IsLabelInFrame(m_view.label(n)))
        return std::nullopt;
    std::vector<int> inFrame;
    for (const WordSyllable &syllable : m_word.syllables) {
        if (IsLabelInFrame(m_view.label(syllable.LabelNo)))
            inFrame.push_back(syllable.LabelNo);
    }
    std::ranges::sort(inFrame, [this](int a, int b) { return m_view.label(a).left() < m_view.label(b).left(); });
    const auto place = static_cast<std::size_t>(std::ranges::find(inFrame, n) - inFrame.begin());
    // Whether a syllable reading `first` can stand `room` pixels to the left
    // of one reading `second`: it comes before it in the word, and the
    // syllables the word has between them could still go between them. A
    // child leaves room by eye, so half their width is room enough.
    const auto canPrecede = [this](const QString &first, const QString &second, int room) {
        const auto &syllables = m_word.syllables;
        for (std::size_t i = 0; i < syllables.size(); ++i) {
            // Syllables are compared by text, not by label, so two equal syllables in a word can
            // stand in for each other. Each occurrence of `first` is tried before the answer is
            // no.
            if (syllables[i].Text != first)
                continue;
            int between = 0;
            for (std::size_t j = i + 1; j < syllables.size(); ++j) {
                // Syllables that follow each other directly in the word need no room and may even
                // overlap. Otherwise, if the one missing between them is 60 wide, a gap of 30 is
                // enough, since 2 * 30 >= 60, and 29 is too little.
                if (syllables[j].Text == second && (j == i + 1 || 2 * room >= between))
                    return true;
                between += m_view.label(syllables[j].LabelNo).width();
            }
        }
        return false;
    };
    // Negative when the two labels overlap.
    const auto roomBetween = [this](int left, int right) {
        return m_view.label(right).left() - (m_view.label(left).left() + m_view.label(left).width());
    };
    const QString text = syllableOn(n);
    const bool fitsLeft =
        place == 0 || canPrecede(syllableOn(inFrame[place - 1]), text, roomBetween(inFrame[place - 1], n));
    const bool fitsRight = place + 1 == inFrame.size()
                           || canPrecede(text, syllableOn(inFrame[place + 1]), roomBetween(n, inFrame[place + 1]));
    if (fitsLeft && fitsRight)
        return std::nullopt;
    return static_cast<int>(place) + 1;
}

DropOutcome Board::dropLabel(int n)
{
    // The label is brought back first, because the frame test in settle and the note for taking
    // back must see its final place. Whether it arrives on the line is judged before settle moves
    // it there.
    bringBackOnBoard(m_view.label(n));
    const DropOutcome outcome = settle(n, m_view.label(n).top() != at(ltrim).top());
    notePlacement(n, m_word.PressedFrom);
    return outcome;
}

// A syllable let go past the board's edge would be out of the child's sight
// and reach, with only a new shuffle to bring it back; it lands just inside.
void Board::bringBackOnBoard(TextLabel &label) const
{
    const QSize board = m_services.window.boardSize();
    // std::clamp needs an upper limit no smaller than the lower one. For a label wider than the
    // board the limit becomes 0, so its beginning stays visible.
    label.moveLeft(std::clamp(label.left(), 0, std::max(0, board.width() - label.width())));
    label.moveTop(std::clamp(label.top(), 0, std::max(0, board.height() - label.height())));
}

// arriving: the label was not on the snap line before this drop.
DropOutcome Board::settle(int n, bool arriving)
{
    TextLabel &label = m_view.label(n);
    const bool allIn = AreAllSyllablesInFrame();
    if (m_services.settings.snapsToLine() && IsLabelInFrame(label)) {
        // The beep marks a syllable put on the line while others are still
        // out; the drop that completes the word is answered by the check.
        if (!allIn && m_services.settings.beepsOnSnap() && arriving)
            m_services.sound.beep();
        label.moveTop(at(ltrim).top());
    }
    // With all syllables in the frame, orderCheck decides the outcome, even if the drop only moved
    // a syllable within the frame. Otherwise the word is still unfinished and the drop gets no
    // answer.
    if (allIn)
        return orderCheck(n);
    at(BDalej).enabled = m_word.Solved;
    m_word.Dragging = false;
    return DropOutcome::Nothing;
}

void Board::notePlacement(int n, QPoint from)
{
    // Removing the old entry first keeps at most one per label, ordered by the latest placement.
    // Only a move from outside the frame to inside is noted, so `from` is a place to which the
    // syllable can go back out.
    std::erase_if(m_word.Placements, [n](const Placement &placement) { return placement.LabelNo == n; });
    if (IsLabelInFrame(m_view.label(n)) && !isInFrame(from))
        m_word.Placements.push_back({n, from});
}

std::vector<int> Board::syllablesToPlace() const
{
    std::vector<int> labels;
    // Once the word is solved nothing is left to place; highlighted() then gives 0 and
    // placeHighlighted does nothing.
    if (m_word.Solved)
        return labels;
    for (const auto *laid : {&m_word.syllables, &m_word.others}) {
        for (const WordSyllable &syllable : *laid) {
            const TextLabel &label = m_view.label(syllable.LabelNo);
            // Not by its visibility: the hint's blinking hides a syllable
            // that is there all the same.
            if (label.mode == LabelMode::Full && !IsLabelInFrame(label))
                labels.push_back(syllable.LabelNo);
        }
    }
    // Ordered by top and then by left, so the highlight walks through the syllables in rows, as
    // one reads.
    std::sort(labels.begin(), labels.end(), [this](int a, int b) {
        const QPoint pa = m_view.label(a).rect.topLeft();
        const QPoint pb = m_view.label(b).rect.topLeft();
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    return labels;
}

int Board::highlighted() const
{
    // The stored number can be out of date, for instance after the mouse has put that syllable in
    // the frame. It counts only while its label is still waiting to be placed; otherwise the
    // answer is 0.
    const std::vector<int> labels = syllablesToPlace();
    return std::ranges::find(labels, m_word.Highlighted) != labels.end() ? m_word.Highlighted : 0;
}

void Board::moveHighlight(int step)
{
    const std::vector<int> labels = syllablesToPlace();
    if (labels.empty()) {
        m_word.Highlighted = 0;
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(labels.size());
    const auto current = std::ranges::find(labels, m_word.Highlighted);
    // Without a valid highlight, a step forward starts at the first syllable and any other step at
    // the last.
    if (current == labels.end()) {
        m_word.Highlighted = step > 0 ? labels.front() : labels.back();
        return;
    }
    // In C++ the remainder of a negative number is negative or zero, hence the added count. With
    // three syllables and a step of -1 from index 0 this gives (0 - 1 + 3) % 3 = 2, the last one.
    const std::ptrdiff_t next = ((current - labels.begin()) + step % count + count) % count;
    m_word.Highlighted = labels[static_cast<std::size_t>(next)];
}

QPoint Board::nextFreePlace(int n) const
{
    // A narrow gap keeps the syllables apart while they still read as a word.
    const int gap = std::max(1, m_view.label(n).height() / 8);
    int left = at(ll).left() + 10;
    int lastLeft = std::numeric_limits<int>::min();
    for (const WordSyllable &syllable : m_word.syllables) {
        const TextLabel &label = m_view.label(syllable.LabelNo);
        if (syllable.LabelNo == n || !IsLabelInFrame(label))
            continue;
        // The new syllable goes after the one that reaches furthest right, so gaps further left
        // are not filled. Syllable n itself is skipped, as its old place does not matter.
        left = std::max(left, label.left() + label.width() + gap);
        lastLeft = std::max(lastLeft, label.left());
    }
    // A word wider than its frame still lands inside it, to the right of the
    // syllables before it: each further one overlaps the last by half of the
    // room that is left.
    const int rightmost = at(lp).left() - 10;
    // The limit is the last position that isInFrame still accepts, since it tests 10 pixels in.
    // With lp at 600 the limit is 590; if the last syllable starts at 500 and ends beyond it, the
    // new one goes to 500 + 90 / 2 = 545. The step of at least 1 keeps the left edges in order for
    // orderCheck.
    if (left > rightmost)
        left = lastLeft < rightmost ? lastLeft + std::max(1, (rightmost - lastLeft) / 2) : rightmost;
    return {left, at(ltrim).top()};
}

DropOutcome Board::placeHighlighted()
{
    const std::vector<int> labels = syllablesToPlace();
    const int n = highlighted();
    if (n == 0)
        return DropOutcome::Nothing;
    // The next highlight is chosen from the list made before the placing, because afterwards n is
    // no longer in it.
    const auto index = static_cast<std::size_t>(std::ranges::find(labels, n) - labels.begin());
    // The next syllable out of the frame; the last one names itself, and a
    // placed syllable is no highlight (highlighted()).
    m_word.Highlighted = labels[(index + 1) % labels.size()];
    return placeLabel(n);
}

DropOutcome Board::placeLabel(int n)
{
    TextLabel &label = m_view.label(n);
    // The old place must be read before the label moves, as notePlacement needs it to tell a new
    // arrival in the frame.
    const QPoint from = label.rect.topLeft();
    label.rect.moveTopLeft(nextFreePlace(n));
    const DropOutcome outcome = settle(n, true);
    notePlacement(n, from);
    return outcome;
}

bool Board::takeBackLast()
{
    if (m_word.Solved)
        return false;
    // Entries that no longer apply are thrown away until one can be undone, so a single call may
    // use up several. False means that nothing was moved.
    while (!m_word.Placements.empty()) {
        const Placement last = m_word.Placements.back();
        m_word.Placements.pop_back();
        TextLabel &label = m_view.label(last.LabelNo);
        // The mouse may have taken it out since.
        if (label.mode != LabelMode::Full || !IsLabelInFrame(label))
            continue;
        label.rect.moveTopLeft(last.from);
        // The syllable just taken back gets the highlight, so placing again starts with it.
        m_word.Highlighted = last.LabelNo;
        return true;
    }
    return false;
}

QString Board::expectedWord() const
{
    return spokenNameOf(PictureNameOf(m_services.pictures.selectedName()));
}

// Reads the captions from left to right by repeatedly taking the leftmost label out of the set.
// With "pa" on label 2 at 260 and "ma" on label 7 at 120 the text is "mapa", whatever the label
// numbers. Comparing text means that equal syllables can be swapped freely.
DropOutcome Board::orderCheck(int n)
{
    quint16 set = UsedLabels();
    QString text;
    // Filled again only when the order is right, so after a wrong order it is empty.
    m_word.SolvedWord.clear();
    while (set) {
        const int leftmost = LeftmostLabel(set);
        text += m_view.label(leftmost).caption;
        set &= static_cast<quint16>(~labelBit(leftmost));
    }
    const QString expected = expectedWord();
    // A caption may end in the hint's dash.
    text = withoutHyphens(text);

    if (text == expected) {
        // Solved takes effect at once and blocks placing and taking back. The syllables stay where
        // they are until the timer calls TimerOrderOkTimer, which puts the whole word in their
        // place.
        m_word.Solved = true;
        m_word.SplitShown = false;
        if (m_services.settings.beepsOnSnap())
            m_services.sound.beep();
        m_word.SolvedWord = expected;
        m_services.TimerOrderOk.switchOn();
        m_word.Dragging = false;
        return DropOutcome::Solved;
    }

    if (m_word.ClickedInFrame) {
        // The click is used up by this check whichever syllable it was for, so it cannot silence a
        // later one.
        m_word.ClickedInFrame = false;
        // The click has just said this syllable; "wrong" would drown it.
        if (n == m_word.ClickedLabel)
            return DropOutcome::Nothing;
    }
    m_word.Dragging = false;
    return DropOutcome::Wrong;
}

void Board::TimerOrderOkTimer()
{
    ShowSolvedWord(m_word.SolvedWord);
    FitLabelsIntoFrame();
    // Switched off in its own handler, so the word is shown once for each time it is solved.
    m_services.TimerOrderOk.switchOff();
    // ShowSolvedWord has frozen all labels, so this must come after it for the whole word to take
    // clicks again.
    m_view.label(1).mode = LabelMode::ClickOnly;
    at(BDalej).enabled = true;
    at(BPomin).visible = false;
    at(BTipForNextLabel).visible = false;
    at(BGraj).visible = true;
    at(BSylabizuj).visible = true;
}

void Board::showInFrame(const QString &text)
{
    for (int n = 1; n <= kSyllableLabels; ++n) {
        m_view.label(n).visible = false;
        m_view.dash(n).visible = false;
    }
    TextLabel &label = m_view.label(1);
    setCaption(label, text);
    label.moveLeft(at(ll).left() + 10);
    label.moveTop(at(ltrim).top());
    label.visible = !text.isEmpty();
    FreezeLabels();
    FitLabel1IntoFrame();
    // FitLabel1IntoFrame shows the splitter for a word of more than one syllable, so hiding it has
    // to come last.
    at(BSplitter).visible = false;
}

// Lays out the whole word from the left edge on each call, but shows only the first `shown`
// syllables and colours number `lit`. Label i now carries syllable i, so the shuffled LabelNo
// values no longer tell what a label shows.
void Board::showSyllablesInFrame(int shown, int lit)
{
    // Freezing also resets the colours, so it has to come before the lit syllable is coloured.
    FreezeLabels();
    const int g = SplitGap();
    const int u = m_view.LMS.width();
    const int dashWidth = m_view.dash(1).width();
    const int count = std::min(m_word.count(), kSyllableLabels);
    for (int i = 1; i <= kSyllableLabels; ++i) {
        TextLabel &label = m_view.label(i);
        TextLabel &dash = m_view.dash(i);
        dash.visible = false;
        if (i > count) {
            label.visible = false;
            continue;
        }
        setCaption(label, m_word.syllables[static_cast<std::size_t>(i - 1)].Text);
        label.moveTop(at(ltrim).top());
        if (i == 1) {
            label.moveLeft(at(ll).left() + 10);
        } else {
            const TextLabel &previous = m_view.label(i - 1);
            // The gap holds the dash and g spaces of width u. If the previous syllable ends at
            // 200, with u = 5, g = 3 and a dash 12 wide, the dash runs from 205 to 217 and this
            // syllable starts at 227.
            label.moveLeft(previous.left() + previous.width() + dashWidth + g * u);
            dash.moveTop(label.top());
            dash.moveLeft(previous.left() + previous.width() + u);
            dash.visible = i <= shown;
        }
        label.visible = i <= shown;
        if (i == lit)
            label.colour = m_dragColour;
    }
    FitLabelsIntoFrame();
    // FitLabelsIntoFrame may have placed and shown the splitter, so it is hidden after that call.
    at(BSplitter).visible = false;
}

void Board::markDone()
{
    at(BDalej).enabled = true;
    at(BPomin).visible = false;
}

void Board::ShowSolvedWord(const QString &word)
{
    const int n = LeftmostLabel(UsedLabels());
    TextLabel &whole = m_view.label(1);
    // The word appears where its first syllable was put. This is read before Label1 moves, because
    // Label1 may itself be that syllable.
    const int left = n ? m_view.label(n).left() : whole.left();
    whole.moveLeft(left);
    whole.moveTop(at(ltrim).top());
    setCaption(whole, word);
    // Label1 may be among these, which is why the whole word is made visible only after the loop.
    for (const WordSyllable &syllable : m_word.syllables)
        m_view.label(syllable.LabelNo).visible = false;
    // A syllable counts as in the frame from 10 pixels left of ll, so the word could start on or
    // before the frame's edge. With ll at 100, a start at 95 becomes 105.
    if (whole.left() < at(ll).left() + 10)
        whole.moveLeft(whole.left() + 10);
    whole.visible = true;
    FreezeLabels();
}

void Board::FreezeLabels()
{
    for (TextLabel &label : m_view.labels) {
        label.mode = LabelMode::Frozen;
        label.colour = kDefaultColour;
    }
}

void Board::FitLabelsIntoFrame()
{
    int right = std::numeric_limits<int>::min(); // no label visible yet
    for (const TextLabel &label : m_view.labels) {
        if (label.visible && label.left() + label.width() > right)
            right = label.left() + label.width();
    }
    const int d = right - at(lp).left();
    if (d > 0) {
        const auto shift = [this](int by) {
            for (int n = 1; n <= kSyllableLabels; ++n) {
                TextLabel &label = m_view.label(n);
                if (label.visible)
                    label.moveLeft(label.left() + by);
                // Hidden dashes move along too, so they keep their distance to the labels.
                m_view.dash(n).moveLeft(m_view.dash(n).left() + by);
            }
        };
        // Leaves 10 pixels free on the right: with lp at 600 and the text ending at 630, d is 30
        // and the shift is -40, so it ends at 590. If that pushes Label1 past the left edge, the
        // second shift puts it 10 pixels inside; the beginning of the word takes precedence over
        // its end.
        shift(-(d + 10));
        // In the solved word and the split view Label1 is the leftmost label.
        if (m_view.label(1).left() < at(ll).left())
            shift(at(ll).left() - m_view.label(1).left() + 10);
    }
    if (m_word.count() > 1)
        PlaceSplitter();
}

// For a word standing alone in Label1. Unlike FitLabelsIntoFrame, it does not pull the label back
// if the left edge leaves the frame.
void Board::FitLabel1IntoFrame()
{
    TextLabel &whole = m_view.label(1);
    const int e = whole.left() + whole.width() - at(lp).left();
    if (e > 0)
        whole.moveLeft(whole.left() - e - 10);
    if (m_word.count() > 1)
        PlaceSplitter();
}

void Board::PlaceSplitter()
{
    Control &splitter = at(BSplitter);
    splitter.moveTop(at(ld).top() + truncated(splitter.height() * 0.25L));
    // Centred under the whole word as Label1 would show it, even while the
    // split view shows one syllable there.
    const TextLabel &whole = m_view.label(1);
    const int wordWidth = m_services.measure.measure(m_word.SolvedWord, whole.font).width();
    // Half of left edge plus right edge is the middle of the word. For a word 100 wide at 200 and
    // a button 40 wide this gives 250 - 20 = 230.
    splitter.moveLeft(truncated((2 * whole.left() + wordWidth) * 0.5L - splitter.width() * 0.5L));
    const int wordEnd = whole.left() + wordWidth;
    const int m = at(BSylabizuj).left() + at(BSylabizuj).width() + 5;
    // Keeps the splitter clear of BSylabizuj on its left. The window check below comes later and
    // so wins when there is not room for both.
    if (splitter.left() <= m)
        splitter.moveLeft(m + 10);
    // A word wider than the window would put the button past its edge, out
    // of the mouse's reach: it stands under the word's visible end instead.
    const int boardWidth = m_services.window.boardSize().width();
    if (splitter.left() + splitter.width() > boardWidth)
        splitter.moveLeft(std::min(wordEnd, boardWidth) - splitter.width());
    splitter.visible = true;
}

// The result is a number of spaces, not pixels; callers multiply it by the width of LMS.
int Board::SplitGap() const
{
    const LetterSizeRow &row = rowOf(m_services.settings.letterSize());
    return m_services.settings.serifFont() ? row.splitGapSerif : row.splitGap;
}

void Board::setLabelsClickOnly()
{
    for (TextLabel &label : m_view.labels)
        label.mode = LabelMode::ClickOnly;
    m_word.Dragging = false;
}

void Board::BSplitterClick()
{
    // Works as a switch. Going back to the whole word hides the other labels and dashes but leaves
    // Label1 where the split view put it.
    if (m_word.SplitShown) {
        m_word.SplitShown = false;
        setCaption(m_view.label(1), expectedWord());
        m_view.label(2).visible = false;
        m_view.dash(2).visible = false;
        for (int n = 3; n <= m_word.count(); ++n) {
            m_view.label(n).visible = false;
            m_view.dash(n).visible = false;
        }
        return;
    }

    m_word.SplitShown = true;
    // Needed here for resetting the colours; setLabelsClickOnly replaces the frozen mode below.
    FreezeLabels();
    const int g = SplitGap();
    const int u = m_view.LMS.width();
    const int dashWidth = m_view.dash(1).width();
    for (int i = 1; i <= m_word.count(); ++i) {
        TextLabel &label = m_view.label(i);
        setCaption(label, m_word.syllables[static_cast<std::size_t>(i - 1)].Text);
        if (i > 1) {
            // Each syllable is placed from the one before it, which must already have its new
            // caption and width, so the loop has to run from left to right. Label1 stays in place
            // as the starting point.
            const TextLabel &previous = m_view.label(i - 1);
            label.moveTop(m_view.label(1).top());
            label.moveLeft(previous.left() + previous.width() + dashWidth + g * u);
            TextLabel &dash = m_view.dash(i);
            dash.moveTop(m_view.label(1).top());
            dash.moveLeft(previous.left() + previous.width() + u);
            dash.visible = true;
        }
        label.visible = true;
    }
    setLabelsClickOnly();
    FitLabelsIntoFrame();
}

// Each syllable beyond four adds a tenth of the base width: from 600, six syllables give 720. The
// largest letters widen the frame from four syllables on and add a further three tenths, so six
// give 900.
void Board::FitFrameToWord(int n)
{
    const bool huge = m_services.settings.letterSize() == LetterSize::RBHuge;
    const int base = m_frameBase.width();
    int width = base;
    if (n > (huge ? 3 : 4)) {
        // The factor is rounded to a double from extended precision, so a
        // product that should be whole can come out one pixel short.
        double f = static_cast<double>(static_cast<long double>(n - 4) / 10.0L);
        if (huge)
            f = static_cast<double>(static_cast<long double>(f) + 0.3L);
        width = base + truncated(static_cast<long double>(base) * static_cast<long double>(f));
        // A long word may ask for more than the window can hold, so the width stops 10 pixels
        // short of the window's.
        width = std::min(width, m_services.window.size.width() - 10);
    }
    at(lg).setWidth(width);
    at(ld).setWidth(width);
    // lp stands on the last pixel column of the frame, hence the - 1.
    at(lp).moveLeft(at(ll).left() + width - 1);
}

// Uses the width that lg has now, so the frame must be fitted to the word first. In a window 1000
// wide, a frame of 600 starts at 200 and lp stands at 799.
void Board::CentreFrameAndButtons()
{
    const int width = m_services.window.size.width();
    int left = truncated((width - at(lg).width()) * 0.5L);
    if (left < 0)
        left = 10;
    at(ll).moveLeft(left);
    at(lp).moveLeft(left + at(lg).width() - 1);
    at(lg).moveLeft(left);
    at(ld).moveLeft(left);

    const int buttonsWidth = at(BDalej).width() + at(BMieszaj).width() + 10;
    // The pair of buttons ends at the frame's right side, or at the window's edge if the frame
    // reaches further.
    at(BDalej).moveLeft(std::min(at(lp).left() - buttonsWidth, width - buttonsWidth));
    at(BMieszaj).moveLeft(at(BDalej).left() + at(BDalej).width() + 10);
    at(BGraj).moveLeft(left + 20);
    at(BSylabizuj).moveLeft(at(BGraj).left() + at(BGraj).width() + 10);
    // Shares its place with BGraj; when a word is solved, TimerOrderOkTimer hides this one and
    // shows the other.
    at(BTipForNextLabel).moveLeft(at(BGraj).left());
    at(BPodpowiedz).moveLeft(at(BTipForNextLabel).left() + at(BTipForNextLabel).width() + 10);
    at(BPomin).moveLeft(at(BPodpowiedz).left() + at(BPodpowiedz).width() + 10);
}

// The settings must already hold the new size, because FitFrameToWord, the frame test and the
// split gap read it from there and not from `size`.
void Board::applyLetterSize(LetterSize size)
{
    const LetterSizeRow &row = rowOf(size);
    at(ll).setHeight(m_frameBase.height() + row.frameExtra);
    at(lp).setHeight(at(ll).height());
    if (size == LetterSize::RBHuge)
        FitFrameToWord(m_word.count());

    const int oldBottom = at(ld).top();
    at(ld).moveTop(at(ll).top() + at(ll).height());
    // The splitter moves by as much as the bottom line did: if ld goes from 300 to 340, it drops
    // by 40 and keeps its distance.
    at(BSplitter).moveTop(at(BSplitter).top() + at(ld).top() - oldBottom);

    for (int i = 1; i <= kSyllableLabels; ++i) {
        for (TextLabel *label : {&m_view.label(i), &m_view.dash(i)}) {
            LabelFont font = label->font;
            font.pointSize = row.pointSize;
            setFont(*label, font);
        }
    }
    // Needs the new frame height and must come before resnapAndRefit, which moves labels to this
    // line. With lg at 100, a height of 200, a snapConstant of 120 and a lift of 5, the line is at
    // 100 + 20 - 5 = 115.
    at(ltrim).moveTop(at(lg).top() + truncated((at(lp).height() - row.snapConstant) * 0.25L) - row.lift);
    resnapAndRefit();
}

void Board::applyFontName(const QString &name)
{
    for (int i = 1; i <= kSyllableLabels; ++i) {
        // Hidden labels and dashes are changed too, so they have the right size when they are
        // shown later.
        for (TextLabel *label : {&m_view.label(i), &m_view.dash(i)}) {
            LabelFont font = label->font;
            font.family = name;
            setFont(*label, font);
        }
    }
    resnapAndRefit();
}

void Board::resnapAndRefit()
{
    for (int i = 1; i <= kSyllableLabels; ++i) {
        m_view.dash(i).moveTop(at(ltrim).top());
        // Only labels in the frame follow the line; those still waiting outside keep their height
        // on the board.
        if (IsLabelInFrame(m_view.label(i)))
            m_view.label(i).moveTop(at(ltrim).top());
    }
    if (!m_word.Solved) {
        KeepRightLabelsInWindow();
    } else if (!m_word.SplitShown) {
        FitLabel1IntoFrame();
    } else {
        // Clearing the flag makes BSplitterClick take its splitting branch, which lays the
        // syllables out again with their new widths instead of closing the split view.
        m_word.SplitShown = false;
        BSplitterClick();
    }
}

} // namespace brelonka
