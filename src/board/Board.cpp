#include "board/Board.h"

#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "platform/RandomSource.h"
#include "platform/Timer.h"
#include "settings/Options.h"
#include "sound/MediaPlayer.h"
#include "sound/SoundOutput.h"


#include <cmath>

namespace brelonka {

namespace {

int truncated(long double value) { return static_cast<int>(std::trunc(value)); }

struct LetterSizeRow {
    int frameExtra; // added to the frame's base height
    int snapConstant;
    int lift;
};

LetterSizeRow rowOf(LetterSize size)
{
    switch (size) {
    case LetterSize::RBSmall:
        return {0, 35, 0};
    case LetterSize::RBMedium:
        return {20, 42, 0};
    case LetterSize::RBBig:
        return {40, 48, 10};
    case LetterSize::RBHuge:
        return {60, 64, 20};
    }
    return {60, 64, 20};
}

} // namespace

Board::Board(GameState &state, Services services)
    : m_state(state)
    , m_services(services)
{
}

void Board::setCaption(TextLabel &label, const QString &caption)
{
    label.caption = caption;
    label.rect.setSize(m_services.measure.measure(caption, label.font));
}

void Board::setFont(TextLabel &label, const LabelFont &font)
{
    label.font = font;
    label.rect.setSize(m_services.measure.measure(label.caption, font));
}

quint16 Board::UsedLabels() const
{
    quint16 set = 0;
    for (int i = 1; i <= m_state.SyllableCount; ++i)
        set |= labelBit(m_state.WordSyllables[static_cast<std::size_t>(i)].LabelNo);
    return set;
}

int Board::LeftmostLabel(quint16 set) const
{
    int leftmost = 0;
    for (int n = 1; n <= kSyllableLabels; ++n) {
        if ((set & labelBit(n)) && (leftmost == 0 || m_state.label(n).left() < m_state.label(leftmost).left()))
            leftmost = n;
    }
    return leftmost;
}

void Board::ResetBoard()
{
    for (int n = 1; n <= kSyllableLabels; ++n) {
        TextLabel &label = UchwytDoEtyk(n);
        setCaption(label, QString());
        label.visible = false;
        UchwytDoKreski(n).visible = false;
        label.rect.moveTopLeft({m_state.HomeLeft[static_cast<std::size_t>(n - 1)],
                                m_state.HomeTop[static_cast<std::size_t>(n - 1)]});
    }
    m_state.title.clear();
    AttachLabelHandlers();
}

void Board::AttachLabelHandlers()
{
    for (TextLabel &label : m_state.labels)
        label.mode = LabelMode::Full;
    m_state.Dragging = false;
}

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
    int k = 0;
    for (const QString &syllable : syllables) {
        ++k;
        const int r = DrawFreeLabel(used);
        used |= labelBit(r);
        m_state.WordSyllables[static_cast<std::size_t>(k)] = {r, syllable};
        TextLabel &label = UchwytDoEtyk(r);
        setCaption(label, syllable);
        label.visible = true;
    }
    KeepRightLabelsInWindow();
    m_state.SyllableCount = k;
}

void Board::KeepInWindow(TextLabel &label, int margin)
{
    const int excess = label.left() + label.width() - (m_state.windowPos.x() + m_state.windowSize.width());
    if (excess > 0)
        label.setLeft(label.left() - excess - margin);
}

void Board::KeepRightLabelsInWindow()
{
    // Label5 and Label10 have the rightmost homes; no other label can reach the edge.
    for (int n : {5, 10}) {
        if (UchwytDoEtyk(n).visible)
            KeepInWindow(UchwytDoEtyk(n), 20);
    }
}

int Board::letterSizeDrop() const
{
    switch (m_services.options.letterSize()) {
    case LetterSize::RBHuge:
        return 40;
    case LetterSize::RBBig:
        return 10;
    default:
        return 0;
    }
}

bool Board::IsLabelInFrame(const TextLabel &label) const
{
    const int x = label.left() + 10;
    const int y = label.top() + letterSizeDrop() + 10;
    return m_state.ll.left() <= x && x <= m_state.lp.left() && m_state.lg.top() <= y && y <= m_state.ld.top();
}

bool Board::AreAllSyllablesInFrame() const
{
    for (int i = 1; i <= m_state.SyllableCount; ++i) {
        if (!IsLabelInFrame(m_state.label(m_state.WordSyllables[static_cast<std::size_t>(i)].LabelNo)))
            return false;
    }
    return true;
}

void Board::Label1MouseDown(int, QPoint cursor)
{
    m_state.LastCursorPos = cursor;
}

void Board::Label1MouseMove(int n, QPoint cursor, bool leftButtonHeld)
{
    if (!leftButtonHeld)
        return;
    m_state.NewCursorPos = cursor;
    TextLabel &label = UchwytDoEtyk(n);
    label.rect.translate(m_state.NewCursorPos - m_state.LastCursorPos);
    m_state.LastCursorPos = cursor;
    m_state.Dragging = true;
}

void Board::Label1MouseLeave(int n)
{
    UchwytDoEtyk(n).colour = kDefaultColour;
    m_state.Dragging = false;
}

bool Board::colourOnEnter(int n)
{
    if (m_state.Solved && !m_state.SplitShown)
        return false;
    UchwytDoEtyk(n).colour = m_state.DragColour;
    return true;
}

void Board::Label1MouseUp(int n)
{
    TextLabel &label = UchwytDoEtyk(n);
    const bool allIn = AreAllSyllablesInFrame();
    if (m_services.options.isOn(CheckBox::CBGrid) && IsLabelInFrame(label)) {
        // The beep marks a syllable put on the line while others are still
        // out; the drop that completes the word is answered by the check.
        if (!allIn && m_services.options.isOn(CheckBox::CBBeep) && label.top() != m_state.ltrim.top())
            m_services.sound.beep();
        label.setTop(m_state.ltrim.top());
    }
    if (allIn) {
        orderCheck(n);
        return;
    }
    m_state.BDalej.enabled = m_state.Solved;
    m_state.Dragging = false;
}

QString Board::expectedWord() const
{
    return spokenNameOf(PictureNameOf(m_services.pictures.selectedName()));
}

void Board::orderCheck(int n)
{
    quint16 set = UsedLabels();
    QString text;
    m_state.SolvedWord.clear();
    while (set) {
        const int leftmost = LeftmostLabel(set);
        text += m_state.label(leftmost).caption;
        set &= static_cast<quint16>(~labelBit(leftmost));
    }
    const QString expected = expectedWord();
    // A caption may end in the hint's dash.
    text = withoutHyphens(text);

    if (text == expected) {
        m_state.Solved = true;
        m_state.SplitShown = false;
        if (m_services.options.isOn(CheckBox::CBBeep))
            m_services.sound.beep();
        m_state.SolvedWord = expected;
        m_services.TimerOrderOk.switchOn();
        m_state.Dragging = false;
        return;
    }

    if (m_state.ClickedInFrame) {
        m_state.ClickedInFrame = false;
        // The click has just said this syllable; "wrong" would drown it.
        if (n == m_state.ClickedLabel)
            return;
    }
    if (playIfExists(m_services.player, m_state.files.WrongFile))
        m_state.BDalej.enabled = false;
    m_state.Dragging = false;
}

void Board::TimerOrderOkTimer()
{
    ShowSolvedWord(m_state.SolvedWord);
    FitLabelsIntoFrame();
    m_services.TimerOrderOk.switchOff();
    m_state.label(1).mode = LabelMode::ClickOnly;
    m_state.BDalej.enabled = true;
    m_state.BPomin.visible = false;
    m_state.BTipForNextLabel.visible = false;
    m_state.BGraj.visible = true;
    m_state.BSylabizuj.visible = true;
}

void Board::ShowSolvedWord(const QString &word)
{
    const int n = LeftmostLabel(UsedLabels());
    TextLabel &whole = m_state.label(1);
    const int left = n ? m_state.label(n).left() : whole.left();
    whole.setLeft(left);
    whole.setTop(m_state.ltrim.top());
    setCaption(whole, word);
    for (int i = 1; i <= m_state.SyllableCount; ++i)
        m_state.label(m_state.WordSyllables[static_cast<std::size_t>(i)].LabelNo).visible = false;
    if (whole.left() < m_state.ll.left() + 10)
        whole.setLeft(whole.left() + 10);
    whole.visible = true;
    FreezeLabels();

    const Options &options = m_services.options;
    if (options.reward() == RewardButton::RBNoAward)
        return;
    QString reward;
    if (options.reward() == RewardButton::RBOklaski)
        reward = m_state.files.ApplauseFile;
    else if (options.reward() == RewardButton::RBOkrzyk)
        reward = m_state.files.ShoutFile;
    else
        reward = m_services.random.random(2) == 0 ? m_state.files.ApplauseFile : m_state.files.ShoutFile;
    playIfExists(m_services.player, reward);
}

void Board::FreezeLabels()
{
    for (TextLabel &label : m_state.labels) {
        label.mode = LabelMode::Frozen;
        label.colour = kDefaultColour;
    }
}

void Board::FitLabelsIntoFrame()
{
    int right = -9999;
    for (const TextLabel &label : m_state.labels) {
        if (label.visible && label.left() + label.width() > right)
            right = label.left() + label.width();
    }
    const int d = right - m_state.lp.left();
    if (d > 0) {
        const auto shift = [this](int by) {
            for (int n = 1; n <= kSyllableLabels; ++n) {
                TextLabel &label = m_state.label(n);
                if (label.visible)
                    label.setLeft(label.left() + by);
                m_state.dash(n).setLeft(m_state.dash(n).left() + by);
            }
        };
        shift(-(d + 10));
        // In the solved word and the split view Label1 is the leftmost label.
        if (m_state.label(1).left() < m_state.ll.left())
            shift(m_state.ll.left() - m_state.label(1).left() + 10);
    }
    if (m_state.SyllableCount > 1)
        PlaceSplitter();
}

void Board::FitLabel1IntoFrame()
{
    TextLabel &whole = m_state.label(1);
    const int e = whole.left() + whole.width() - m_state.lp.left();
    if (e > 0)
        whole.setLeft(whole.left() - e - 10);
    if (m_state.SyllableCount > 1)
        PlaceSplitter();
}

void Board::PlaceSplitter()
{
    Control &splitter = m_state.BSplitter;
    splitter.setTop(m_state.ld.top() + truncated(splitter.height() * 0.25L));
    // Centred under the whole word, even while the split view shows one syllable on Label1.
    TextLabel &whole = m_state.label(1);
    const QString keep = whole.caption;
    setCaption(whole, m_state.SolvedWord);
    splitter.setLeft(truncated((2 * whole.left() + whole.width()) * 0.5L - splitter.width() * 0.5L));
    setCaption(whole, keep);
    const int m = m_state.BSylabizuj.left() + m_state.BSylabizuj.width() + 5;
    if (splitter.left() <= m)
        splitter.setLeft(m + 10);
    splitter.visible = true;
}

int Board::SplitGap() const
{
    switch (m_services.options.letterSize()) {
    case LetterSize::RBSmall:
        return 4;
    case LetterSize::RBMedium:
        return 5;
    case LetterSize::RBBig:
        return 7;
    case LetterSize::RBHuge:
        return m_services.options.font() == FontButton::RBSerif ? 10 : 12;
    }
    return 0;
}

void Board::AttachClickHandlers()
{
    for (TextLabel &label : m_state.labels)
        label.mode = LabelMode::ClickOnly;
    m_state.Dragging = false;
}

void Board::BSplitterClick()
{
    if (m_state.SplitShown) {
        m_state.SplitShown = false;
        setCaption(m_state.label(1), expectedWord());
        m_state.label(2).visible = false;
        m_state.dash(2).visible = false;
        for (int n = 3; n <= m_state.SyllableCount; ++n) {
            m_state.label(n).visible = false;
            m_state.dash(n).visible = false;
        }
        return;
    }

    m_state.SplitShown = true;
    FreezeLabels();
    const int g = SplitGap();
    const int u = m_state.LMS.width();
    const int dashWidth = m_state.dash(1).width();
    for (int i = 1; i <= m_state.SyllableCount; ++i) {
        TextLabel &label = m_state.label(i);
        setCaption(label, m_state.WordSyllables[static_cast<std::size_t>(i)].Text);
        if (i > 1) {
            const TextLabel &previous = m_state.label(i - 1);
            label.setTop(m_state.label(1).top());
            label.setLeft(previous.left() + previous.width() + dashWidth + g * u);
            TextLabel &dash = m_state.dash(i);
            dash.setTop(m_state.label(1).top());
            dash.setLeft(previous.left() + previous.width() + u);
            dash.visible = true;
        }
        label.visible = true;
    }
    AttachClickHandlers();
    FitLabelsIntoFrame();
}

void Board::FitFrameToWord(int n)
{
    const bool huge = m_services.options.letterSize() == LetterSize::RBHuge;
    const int base = m_state.FrameBaseWidth;
    int width = base;
    if (n > (huge ? 3 : 4)) {
        // The factor is rounded to a double from extended precision, so a
        // product that should be whole can come out one pixel short.
        double f = static_cast<double>(static_cast<long double>(n - 4) / 10.0L);
        if (huge)
            f = static_cast<double>(static_cast<long double>(f) + 0.3L);
        width = base + truncated(static_cast<long double>(base) * static_cast<long double>(f));
        width = std::min(width, m_state.windowSize.width() - 10);
    }
    m_state.lg.setWidth(width);
    m_state.ld.setWidth(width);
    m_state.lp.setLeft(m_state.ll.left() + width - 1);
}

void Board::RBSmallClick(LetterSize size)
{
    const LetterSizeRow row = rowOf(size);
    m_state.ll.setHeight(m_state.FrameBaseHeight + row.frameExtra);
    m_state.lp.setHeight(m_state.ll.height());
    if (size == LetterSize::RBHuge)
        FitFrameToWord(m_state.SyllableCount);

    const int oldBottom = m_state.ld.top();
    m_state.ld.setTop(m_state.ll.top() + m_state.ll.height());
    m_state.BSplitter.setTop(m_state.BSplitter.top() + m_state.ld.top() - oldBottom);

    for (int i = 1; i <= kSyllableLabels; ++i) {
        for (TextLabel *label : {&m_state.label(i), &m_state.dash(i)}) {
            LabelFont font = label->font;
            font.pointSize = pointSizeOf(size);
            setFont(*label, font);
        }
    }
    m_state.ltrim.setTop(m_state.lg.top() + truncated((m_state.lp.height() - row.snapConstant) * 0.25L) - row.lift);
    resnapAndRefit();
}

void Board::applyFontName(const QString &name)
{
    for (int i = 1; i <= kSyllableLabels; ++i) {
        for (TextLabel *label : {&m_state.label(i), &m_state.dash(i)}) {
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
        m_state.dash(i).setTop(m_state.ltrim.top());
        if (IsLabelInFrame(m_state.label(i)))
            m_state.label(i).setTop(m_state.ltrim.top());
    }
    if (!m_state.Solved) {
        KeepRightLabelsInWindow();
    } else if (!m_state.SplitShown) {
        FitLabel1IntoFrame();
    } else {
        m_state.SplitShown = false;
        BSplitterClick();
    }
}

} // namespace brelonka
