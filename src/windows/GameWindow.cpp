// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/GameWindow.h"

#include "qt/AppIcon.h"
#include "qt/Fonts.h"
#include "qt/PictureDecoding.h"
#include "qt/QtColour.h"
#include "seams/Text.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace brelonka {

namespace {

using enum ControlId;


// The menu's items, where each one's window opens, from this window's
// corner, and whether the long gap of blanks comes before it.
struct MenuItem {
    const char16_t *caption;
    QPoint offset;
    bool spaced;
};
constexpr std::array<MenuItem, 3> kMenuItems{{
    {u"Ustawienia", {8, 20}, false},
    {u"o programie", {10, 10}, true},
    {u"Ćwiczenia", {10, 10}, false},
}};
constexpr int kWindowFontPixels = 11;

// The keys that play the board. Keys that act once do not repeat while held:
// a held Space must not run through the words.
struct PlayKey {
    Qt::Key key;
    void (Game::*action)();
    bool repeats;
};
constexpr std::array<PlayKey, 10> kPlayKeys{{
    {Qt::Key_Right, &Game::highlightNext, true},
    {Qt::Key_Down, &Game::highlightNext, true},
    {Qt::Key_Tab, &Game::highlightNext, true},
    {Qt::Key_Left, &Game::highlightPrevious, true},
    {Qt::Key_Up, &Game::highlightPrevious, true},
    {Qt::Key_Backtab, &Game::highlightPrevious, true},
    {Qt::Key_Space, &Game::spaceKey, false},
    {Qt::Key_Return, &Game::enterKey, false},
    {Qt::Key_Enter, &Game::enterKey, false},
    {Qt::Key_Backspace, &Game::takeBackKey, false},
}};
// ">>>" is pressed by the keys that place the syllables, once none is left.
constexpr char16_t kNextKeys[] = u"spacja lub Enter";
// Around the highlighted syllable, outside its letters.
constexpr int kHighlightMargin = 10;
constexpr int kHighlightPen = 5;
// Between the two items; it does nothing.
constexpr int kMenuSpacerBlanks = 23;

// Keeps its one child, the board, in its middle.
class CentringStage final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->move(std::max(0, (width() - child->width()) / 2), std::max(0, (height() - child->height()) / 2));
    }
};

// The keyboard's highlight: a thick ring in two colours, seen on any background.
class HighlightRing final : public QWidget {
public:
    explicit HighlightRing(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF outer = QRectF(rect()).adjusted(kHighlightPen / 2.0, kHighlightPen / 2.0, -kHighlightPen / 2.0,
                                                     -kHighlightPen / 2.0);
        painter.setPen(QPen(QColor(0xff, 0x8c, 0x00), kHighlightPen));
        painter.drawRoundedRect(outer, 10, 10);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRoundedRect(outer.adjusted(kHighlightPen / 2.0 + 1, kHighlightPen / 2.0 + 1,
                                               -kHighlightPen / 2.0 - 1, -kHighlightPen / 2.0 - 1),
                                8, 8);
    }
};

QString keyText(std::u16string_view key)
{
    return QKeySequence(toQString(key)).toString(QKeySequence::NativeText);
}

// The button's tooltip, the form's own or, where the form gives none, what
// the button does, with the key that presses it, in one form for every
// button: "podpowiedz sylabę (klawisz: P)".
QString toolTipWithKey(const ControlDesign &row, const QString &key)
{
    const std::u16string_view text = row.toolTip.empty() ? row.spoken : row.toolTip;
    return toQString(text) + QStringLiteral(" (klawisz: ") + key + u')';
}

void (Game::*actionOf(ControlId id))()
{
    for (const auto &[button, action] : kButtonActions) {
        if (button == id)
            return action;
    }
    return nullptr;
}

QWidget *makeLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    return line;
}


void showControl(QWidget *widget, const Control &control)
{
    widget->setGeometry(control.rect);
    widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
}

// held: the label is pressed. Hiding a widget ends Qt's hold on the mouse,
// and the drag would lose its moves and its release, so a held label that
// the state hides (a blink) stays in place with its text made invisible.
void showLabel(QLabel *widget, const TextLabel &label, bool held = false)
{
    if (widget->text() != label.shown)
        widget->setText(label.shown);
    const QFont font = toQFont(label.font);
    if (widget->font() != font)
        widget->setFont(font);
    widget->setGeometry(label.rect);
    QPalette palette = widget->palette();
    const bool ghost = held && !label.visible;
    palette.setColor(QPalette::WindowText,
                     ghost ? QColor(Qt::transparent) : toQColor(label.colour, QPalette::WindowText));
    widget->setPalette(palette);
    if (label.mode == LabelMode::Frozen)
        widget->unsetCursor();
    else
        widget->setCursor(Qt::PointingHandCursor);
    widget->setVisible(label.visible || ghost);
}

} // namespace

GameWindow::GameWindow(const GameServices &services)
    : m_game({services.dialogs, services.clock, services.random, services.sound, m_measure, *this,
              services.shoutFile})
{
    // Before anything is measured: the board lays out its words in the
    // fonts' free twins on every machine.
    installFontSubstitutions();
    buildControls();
    connect(&m_game, &Game::changed, this, &GameWindow::render);
}

GameWindow::~GameWindow()
{
    disconnect(&m_game, nullptr, this, nullptr);
}

bool GameWindow::create(QSize screen)
{
    m_created = m_game.FormCreate(screen);
    if (m_created) {
        resize(m_game.window().size);
        m_board->resize(m_game.window().boardSize());
        render();
    }
    return m_created;
}

void GameWindow::start(bool fullScreen, const std::function<void()> &beforeShow)
{
    m_game.FormShow();
    if (m_game.exitCode())
        return;
    if (beforeShow)
        beforeShow();
    move(m_game.window().startPosition);
    render();
    if (fullScreen)
        toggleFullScreen();
    else
        show();
}

void GameWindow::toggleFullScreen()
{
    // The geometry is set as well: without a window manager (a kiosk, a
    // bare X server) nobody else would change it.
    if (m_fullScreen) {
        showNormal();
        setGeometry(m_windowGeometry);
        m_fullScreen = false;
        return;
    }
    m_fullScreen = true;
    m_windowGeometry = geometry();
    showFullScreen();
    setGeometry(screen()->geometry());
}

QWidget *GameWindow::makeControl(const ControlDesign &row)
{
    switch (row.kind) {
    case ControlKind::Picture: {
        auto *picture = new QLabel(m_board);
        picture->setAlignment(row.id == Image1 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
        picture->setAccessibleName(toQString(row.spoken));
        picture->installEventFilter(this);
        return picture;
    }
    case ControlKind::Line:
        return makeLine(m_board);
    case ControlKind::Button:
        break;
    }
    auto *button = new QPushButton(toQString(row.caption), m_board);
    QFont font(kFormFontName);
    font.setPixelSize(row.fontPixels);
    font.setBold(true);
    button->setFont(font);
    const QString key = row.id == BDalej ? toQString(kNextKeys) : keyText(row.key);
    button->setToolTip(toolTipWithKey(row, key));
    button->setAccessibleName(toQString(row.spoken));
    button->setAccessibleDescription(toolTipWithKey(row, key));
    // The keyboard reaches the buttons by their keys; taking the focus they
    // would take Space and Enter from the syllables.
    button->setFocusPolicy(Qt::NoFocus);
    // An exercise's own button is the exercise's to answer.
    const auto action = actionOf(row.id);
    // The ring of a scan or of the keys gives it the focus, for a screen
    // reader to say; its keys are the board's all the same.
    button->installEventFilter(this);
    const std::function<void()> press = action ? std::function<void()>([this, action] { (m_game.*action)(); })
                                               : std::function<void()>([this, id = row.id] { m_game.chooseControl(id); });
    {
        connect(button, &QPushButton::clicked, this, [this, press] {
            press();
            render();
        });
        if (!row.key.empty()) {
            // Only a button the child could press: shown and enabled.
            auto *shortcut = new QShortcut(QKeySequence(toQString(row.key)), this);
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, this, [this, id = row.id, press] {
                const Control &state = m_game.view()[id];
                if (!state.visible || !state.enabled)
                    return;
                press();
                render();
            });
        }
    }
    return button;
}

void GameWindow::buildControls()
{
    QFont font(kFormFontName);
    font.setPixelSize(kWindowFontPixels);
    setFont(font);

    QMenuBar *menu = menuBar();
    // A desktop's global menu would take the items out of the window.
    menu->setNativeMenuBar(false);
    menu->setFixedHeight(kMenuBarHeight);
    for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
        if (kMenuItems[i].spaced)
            menu->addAction(QString(kMenuSpacerBlanks, QLatin1Char(' ')));
        m_menuItems[i] = menu->addAction(toQString(kMenuItems[i].caption));
    }

    m_stage = new CentringStage(this);
    m_stage->setAutoFillBackground(true);
    setCentralWidget(m_stage);
    m_board = new QWidget(m_stage);
    m_board->setAutoFillBackground(true);
    m_board->installEventFilter(this);
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            &GameWindow::toggleFullScreen);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (m_fullScreen)
            toggleFullScreen();
    });

    // Created in stacking order: the picture and the frame, the labels over
    // them, the buttons on top.
    for (const ControlDesign &row : kControls) {
        if (row.kind != ControlKind::Button)
            m_controls[indexOf(row.id)] = makeControl(row);
    }
    m_LMS = new QLabel(m_board);
    for (QLabel *&dash : m_dashes)
        dash = new QLabel(m_board);
    m_highlight = new HighlightRing(m_board);
    // Child widgets, not top-level ones: only these size freely to their text.
    // The keyboard's highlight gives a syllable the focus, so a screen reader
    // says it. They keep the policy of no focus: no click takes it, the
    // window's Tab does not reach them, and a focus policy would make a
    // label taller than its measured size.
    for (QLabel *&label : m_labels) {
        label = new QLabel(m_board);
        label->installEventFilter(this);
    }
    for (const ControlDesign &row : kControls) {
        if (row.kind == ControlKind::Button)
            m_controls[indexOf(row.id)] = makeControl(row);
    }

    // ">>>" is green while it can be pressed; disabled, it keeps the toolkit's grey.
    QPushButton *next = button(BDalej);
    QPalette green = next->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        green.setColor(group, QPalette::ButtonText, toQColor(colours::green));
    next->setPalette(green);
}

void GameWindow::render()
{
    // Hiding or moving a label under the pointer makes Qt send it a leave or
    // an enter; the child did not move the mouse, so those are not passed on.
    const QScopedValueRollback rendering(m_rendering, true);
    const WindowView &window = m_game.window();
    const BoardView &view = m_game.view();
    if (windowTitle() != window.title)
        setWindowTitle(window.title);

    QPalette background = m_board->palette();
    background.setColor(QPalette::Window, toQColor(window.background, QPalette::Window));
    m_board->setPalette(background);
    m_stage->setPalette(background);

    for (const ControlDesign &row : kControls)
        showControl(control(row.id), view[row.id]);
    // A picture to choose is named by its place among those shown, never by its word.
    const auto shown = std::ranges::count_if(kChoicePictures, [&view](ControlId id) { return view[id].visible; });
    for (std::size_t i = 0; i < kChoicePictures.size(); ++i)
        control(kChoicePictures[i])->setAccessibleName(QStringLiteral("Obrazek %1 z %2").arg(i + 1).arg(shown));
    showLabel(m_LMS, view.LMS);
    // The focus moves before any label hides: a hidden focused label would
    // hand it to another syllable, and a screen reader would say that one.
    const int highlighted = m_game.board().highlighted();
    if (highlighted != 0)
        syllableLabel(highlighted)->setFocus(Qt::TabFocusReason);
    else if (labelNumber(focusWidget()) != 0)
        m_board->setFocus(Qt::OtherFocusReason);
    for (int n = 1; n <= kSyllableLabels; ++n) {
        showLabel(dashLabel(n), view.dash(n));
        showLabel(syllableLabel(n), view.label(n), n == m_pressedLabel || n == highlighted);
    }
    showCaption(view.caption);
    const std::optional<ControlId> highlightedControl = m_game.highlightedControl();
    if (highlightedControl)
        control(*highlightedControl)->setFocus(Qt::TabFocusReason);
    if (highlighted != 0 || highlightedControl) {
        const QRect rect = highlightedControl ? view[*highlightedControl].rect : view.label(highlighted).rect;
        m_highlight->setGeometry(
            rect.adjusted(-kHighlightMargin, -kHighlightMargin, kHighlightMargin, kHighlightMargin));
        m_highlight->raise();
        m_highlight->show();
    } else {
        m_highlight->hide();
    }
}

void GameWindow::load(const QString &path)
{
    showPicture(Image1, path);
}

// Yellow on black: the strongest contrast a colour gives (about 17:1). The
// strip lets the mouse through to the syllables under it.
void GameWindow::showCaption(const CaptionView &caption)
{
    constexpr QColor kCalm(0xff, 0x8f, 0x00); // amber, neither the red of a fault nor a flash
    const bool strip = caption.shown && caption.kind != CaptionKind::Wrong;
    if (!m_caption && !caption.shown && !caption.snapMarked)
        return;
    if (!m_caption) {
        m_caption = new QLabel(m_board);
        m_caption->setObjectName(QStringLiteral("caption"));
        m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_caption->setAlignment(Qt::AlignCenter);
        QFont font(kFormFontName);
        font.setPixelSize(44);
        font.setBold(true);
        m_caption->setFont(font);
        m_caption->setStyleSheet(QStringLiteral("QLabel { background: #000000; color: #ffeb3b; border-radius: 8px; "
                                                "padding: 4px 24px; }"));
    }
    m_caption->setText(caption.text);
    m_caption->setAccessibleName(caption.text);
    m_caption->adjustSize();
    m_caption->move((m_board->width() - m_caption->width()) / 2, 4);
    m_caption->setVisible(strip && !caption.text.isEmpty());
    m_caption->raise();
    // The wrong order: the frame's lines in the calm colour, and thicker.
    for (const ControlId line : {lg, ld, ll, lp}) {
        QWidget *widget = control(line);
        QPalette palette = widget->palette();
        const bool wrong = caption.shown && caption.kind == CaptionKind::Wrong;
        palette.setColor(QPalette::Window, wrong ? kCalm : QColor(Qt::black));
        widget->setPalette(palette);
        if (wrong) {
            const QRect rect = m_game.view()[line].rect;
            widget->setGeometry(line == lg || line == ld ? rect.adjusted(0, -2, 0, 2) : rect.adjusted(-2, 0, 2, 0));
        }
    }
    // The snap beep: the snap line shown for a moment in the same colour.
    QWidget *snap = control(ltrim);
    QPalette palette = snap->palette();
    palette.setColor(QPalette::Window, caption.snapMarked ? kCalm : QColor(Qt::black));
    snap->setPalette(palette);
    if (caption.snapMarked) {
        // Across the frame, where the syllables snap.
        const BoardView &view = m_game.view();
        snap->setGeometry(view[ll].left(), view[ltrim].top() - 2, view[lp].left() - view[ll].left() + 1, 5);
        snap->show();
    }
}

void GameWindow::loadChoice(int n, const QString &path)
{
    if (n >= 1 && n <= static_cast<int>(kChoicePictures.size()))
        showPicture(kChoicePictures[static_cast<std::size_t>(n - 1)], path);
}

void GameWindow::showPicture(ControlId box, const QString &path)
{
    auto *label = qobject_cast<QLabel *>(control(box));
    // Decoded at the screen's own pixels: on a 200 % screen a picture decoded
    // at the box's size would be stretched twice over and look blurred.
    const qreal ratio = devicePixelRatioF();
    QImage image = decodeForBox(path, m_game.view()[box].rect.size() * ratio);
    // A picture that cannot be shown leaves the box empty: the last word's
    // picture beside the new word would mislead the child.
    if (image.isNull()) {
        label->clear();
        if (box == Image1)
            m_shownPicture.clear();
        return;
    }
    image.setDevicePixelRatio(ratio);
    label->setPixmap(QPixmap::fromImage(image));
    if (box == Image1)
        m_shownPicture = path;
}

void GameWindow::setMenuWindows(QDialog *settings, QDialog *about, QDialog *exercises)
{
    const std::array<QDialog *, kMenuItems.size()> windows{settings, about, exercises};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QDialog *window = windows[i];
        m_menuItems[i]->setVisible(window != nullptr);
        if (!window)
            continue;
        const QPoint offset = kMenuItems[i].offset;
        connect(m_menuItems[i], &QAction::triggered, window, [this, window, offset] {
            window->move(pos() + offset);
            window->exec();
            render();
        });
    }
}

QPushButton *GameWindow::button(ControlId id) const
{
    return qobject_cast<QPushButton *>(control(id));
}

void GameWindow::showNotice(const QString &text)
{
    if (!m_notice) {
        m_notice = new QLabel(this);
        m_notice->setObjectName(QStringLiteral("notice"));
        // Amber, as a warning band reads, with letters dark enough for WCAG's AA.
        m_notice->setStyleSheet(
            QStringLiteral("QLabel { background: #fff3cd; color: #664d03; padding: 0 8px; border-radius: 3px; }"));
        menuBar()->setCornerWidget(m_notice, Qt::TopRightCorner);
    }
    // The band says what happened; where, and the server's own words, are
    // in brackets, kept for the tooltip.
    static const QRegularExpression bracketed(QStringLiteral(" \\([^()]*\\)"));
    QString first = text.section(QLatin1Char('\n'), 0, 0);
    // Brackets in brackets too: "(ERROR: ... (25006))".
    for (qsizetype before = -1; before != first.size();) {
        before = first.size();
        first.remove(bracketed);
    }
    // Half the window at most: the menu's own items keep their room.
    const int room = std::max(200, width() / 2);
    m_notice->ensurePolished();
    const QFontMetrics letters = m_notice->fontMetrics();
    const int padding = 2 * 8 + letters.horizontalAdvance(QStringLiteral("⚠ ")) + letters.averageCharWidth();
    m_notice->setText(QStringLiteral("⚠ ") + letters.elidedText(first, Qt::ElideRight, room - padding));
    m_notice->setToolTip(text);
    m_notice->setAccessibleName(text);
    m_notice->setMaximumWidth(room);
    m_notice->show();
    menuBar()->adjustSize();
}

void GameWindow::clearNotice()
{
    if (m_notice)
        m_notice->hide();
}

QLabel *GameWindow::picture() const
{
    return qobject_cast<QLabel *>(control(Image1));
}

int GameWindow::labelNumber(QObject *object) const
{
    for (int n = 1; n <= kSyllableLabels; ++n) {
        if (syllableLabel(n) == object)
            return n;
    }
    return 0;
}

bool GameWindow::playKey(QKeyEvent *event)
{
    // Shift comes with Backtab, the keypad's flag with its arrows and Enter.
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    for (const PlayKey &key : kPlayKeys) {
        if (key.key != event->key())
            continue;
        if (key.repeats || !event->isAutoRepeat()) {
            (m_game.*key.action)();
            render();
        }
        return true;
    }
    return false;
}

bool GameWindow::event(QEvent *event)
{
    // Before the window's own Tab handling, which would only move the focus.
    if (event->type() == QEvent::KeyPress && playKey(static_cast<QKeyEvent *>(event)))
        return true;
    // The frame is painted and flushed while this event is handled; what is
    // posted now comes after it. The icon is drawn from its SVG at every size
    // the window system asks for, which would hold back the first frame.
    if (event->type() == QEvent::Paint && !std::exchange(m_painted, true)) {
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(appIcon());
            emit firstFramePainted();
        });
    }
    return QMainWindow::event(event);
}

bool GameWindow::pressedAsButton(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == m_board) {
        m_game.boardClicked(mouse->position().toPoint());
        render();
        return true;
    }
    for (const ControlDesign &row : kControls) {
        if (row.kind == ControlKind::Picture && control(row.id) == watched
            && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint())) {
            m_game.chooseControl(row.id);
            render();
            return true;
        }
    }
    return false;
}

bool GameWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (pressedAsButton(watched, event))
        return true;
    // An exercise's control under the highlight has the focus, for a screen
    // reader to say; the keys still play the board, not the control.
    if (event->type() == QEvent::KeyPress && watched != m_board && labelNumber(watched) == 0)
        return playKey(static_cast<QKeyEvent *>(event));
    const int n = labelNumber(watched);
    if (n == 0 || (m_rendering && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)))
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return playKey(static_cast<QKeyEvent *>(event));

    // Qt keeps sending the pressed label its moves and its release; labels
    // have no click, so one is made here, between the moves and the release.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // the second press of a double click
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressedLabel = n;
        m_game.labelPressed(n, mouse->globalPosition().toPoint(),
                            mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen);
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_game.labelMoved(n, mouse->globalPosition().toPoint(), mouse->buttons() & Qt::LeftButton);
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool click = mouse->button() == Qt::LeftButton && m_pressedLabel == n
            && syllableLabel(n)->rect().contains(mouse->position().toPoint());
        m_pressedLabel = 0;
        if (click)
            m_game.labelClicked(n);
        m_game.labelReleased(n);
        break;
    }
    case QEvent::Enter:
        m_game.labelEntered(n);
        break;
    case QEvent::Leave:
        m_game.labelLeft(n);
        break;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
    render();
    return true;
}

// The rules place the board by the window they know; the whole screen around
// the board in full screen is no window of theirs. Its size is no news to
// them either: a window made bigger, like the whole screen, only shows more
// around the board they fitted.
void GameWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (!m_fullScreen)
        m_game.windowMoved(pos());
}

} // namespace brelonka
