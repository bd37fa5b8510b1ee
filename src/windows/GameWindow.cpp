#include "windows/GameWindow.h"

#include "app/GameLayout.h"
#include "platform/Dialogs.h"
#include "windows/PictureDecoding.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace brelonka {

namespace {

QFont buttonFont(int pixels)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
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

// The colour of a role, or the toolkit's own where the state asks for the default.
QColor shownColour(Colour colour, QPalette::ColorRole role)
{
    return colour == kDefaultColour ? QApplication::palette().color(role) : toQColor(colour);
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
    if (widget->text() != label.caption)
        widget->setText(label.caption);
    const QFont font = toQFont(label.font);
    if (widget->font() != font)
        widget->setFont(font);
    widget->setGeometry(label.rect);
    QPalette palette = widget->palette();
    const bool ghost = held && !label.visible;
    palette.setColor(QPalette::WindowText,
                     ghost ? QColor(Qt::transparent) : shownColour(label.colour, QPalette::WindowText));
    widget->setPalette(palette);
    if (label.mode == LabelMode::Frozen)
        widget->unsetCursor();
    else
        widget->setCursor(Qt::PointingHandCursor);
    widget->setVisible(label.visible || ghost);
}

} // namespace

QColor toQColor(Colour colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

GameWindow::GameWindow(const GameServices &services, QSize screen)
    : m_game({services.dialogs, services.clock, services.random, services.sound, m_measure, *this,
              services.shoutFile})
{
    buildControls();
    m_game.setOnChange([this] { render(); });
    m_created = m_game.FormCreate(screen);
    if (m_created) {
        resize(m_game.state().windowSize);
        render();
    }
}

GameWindow::~GameWindow()
{
    m_game.setOnChange({});
}

void GameWindow::start()
{
    m_game.FormShow();
    Dialogs &dialogs = m_game.dialogs();
    if (dialogs.programEnded())
        return;
    render();
    show();
}

QPushButton *GameWindow::makeButton(const QString &caption, int fontPixels, const QString &hint,
                                    std::function<void()> action)
{
    auto *button = new QPushButton(caption, m_board);
    button->setFont(buttonFont(fontPixels));
    button->setToolTip(hint);
    // Buttons are for the mouse; the keyboard must not press ">>>" by accident.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        render();
    });
    return button;
}

void GameWindow::buildControls()
{
    QMenuBar *menu = menuBar();
    menu->setFixedHeight(kMenuBarHeight);
    connect(menu->addAction(QStringLiteral("Ustawienia")), &QAction::triggered, this,
            &GameWindow::settingsRequested);
    menu->addAction(QString(23, QLatin1Char(' '))); // a spacer; it does nothing
    connect(menu->addAction(QStringLiteral("o programie")), &QAction::triggered, this,
            &GameWindow::aboutRequested);

    m_board = new QWidget(this);
    m_board->setAutoFillBackground(true);
    setCentralWidget(m_board);

    m_picture = new QLabel(m_board);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_lg = makeLine(m_board);
    m_ld = makeLine(m_board);
    m_ll = makeLine(m_board);
    m_lp = makeLine(m_board);
    m_ltrim = makeLine(m_board);
    m_LMS = new QLabel(m_board);
    for (QLabel *&dash : m_dashes)
        dash = new QLabel(m_board);
    // Child widgets, not top-level ones: only these size freely to their text.
    for (QLabel *&label : m_labels) {
        label = new QLabel(m_board);
        label->installEventFilter(this);
    }

    Game &game = m_game;
    m_BDalej = makeButton(QStringLiteral(">>>"), 27, {}, [&game] { game.BDalejClick(); });
    // Green while it can be pressed; a disabled ">>>" keeps the toolkit's grey.
    QPalette green = m_BDalej->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        green.setColor(group, QPalette::ButtonText, toQColor(0x008000));
    m_BDalej->setPalette(green);
    m_BMieszaj = makeButton(QStringLiteral("@"), 18, QStringLiteral("Mieszaj raz jeszcze"),
                            [&game] { game.BMieszajClick(); });
    m_BGraj = makeButton(QStringLiteral("SŁOWO"), 11, QStringLiteral("Powiedz wyraz"),
                         [&game] { game.speech().BGrajClick(); });
    m_BSylabizuj = makeButton(QStringLiteral("SY-LA-BY"), 11, QStringLiteral("Przesylabizuj"),
                              [&game] { game.speech().BSylabizujClick(); });
    m_BTipForNextLabel = makeButton(QStringLiteral("?"), 17, QStringLiteral("podpowiedz sylabę"),
                                    [&game] { game.hints().BTipForNextLabelClick(); });
    m_BPodpowiedz = makeButton(QStringLiteral("..."), 18, QStringLiteral("Wyświetl wyraz na belce okna"),
                               [&game] { game.hints().BPodpowiedzClick(); });
    m_BPomin = makeButton(QStringLiteral("X"), 18, {}, [&game] { game.BPominClick(); });
    m_BSplitter = makeButton(QStringLiteral("---"), 23, {}, [&game] { game.BSplitterClick(); });

    m_controls = {{m_picture, &GameState::Image1},
                  {m_lg, &GameState::lg},
                  {m_ld, &GameState::ld},
                  {m_ll, &GameState::ll},
                  {m_lp, &GameState::lp},
                  {m_ltrim, &GameState::ltrim},
                  {m_BDalej, &GameState::BDalej},
                  {m_BMieszaj, &GameState::BMieszaj},
                  {m_BGraj, &GameState::BGraj},
                  {m_BSylabizuj, &GameState::BSylabizuj},
                  {m_BTipForNextLabel, &GameState::BTipForNextLabel},
                  {m_BPodpowiedz, &GameState::BPodpowiedz},
                  {m_BPomin, &GameState::BPomin},
                  {m_BSplitter, &GameState::BSplitter}};
}

void GameWindow::render()
{
    // Hiding or moving a label under the pointer makes Qt send it a leave or
    // an enter; the child did not move the mouse, so those are not passed on.
    const QScopedValueRollback rendering(m_rendering, true);
    GameState &s = m_game.state();
    if (s.moveWindowTo) {
        move(*s.moveWindowTo);
        s.moveWindowTo.reset();
    }
    if (windowTitle() != s.title)
        setWindowTitle(s.title);

    QPalette background = m_board->palette();
    background.setColor(QPalette::Window, shownColour(s.background, QPalette::Window));
    m_board->setPalette(background);

    for (const auto &[widget, control] : m_controls)
        showControl(widget, s.*control);
    showLabel(m_LMS, s.LMS);
    for (int n = 1; n <= kSyllableLabels; ++n) {
        showLabel(dashLabel(n), s.dash(n));
        showLabel(syllableLabel(n), s.label(n), n == m_pressedLabel);
    }
}

void GameWindow::load(const QString &path)
{
    const QImage image = decodeForBox(path, m_game.state().Image1.rect.size());
    if (image.isNull())
        return;
    m_picture->setPixmap(QPixmap::fromImage(image));
    m_shownPicture = path;
}

QPushButton *GameWindow::button(GameButton which) const
{
    switch (which) {
    case GameButton::BDalej:
        return m_BDalej;
    case GameButton::BTipForNextLabel:
        return m_BTipForNextLabel;
    case GameButton::BPodpowiedz:
        return m_BPodpowiedz;
    case GameButton::BPomin:
        return m_BPomin;
    case GameButton::BGraj:
        return m_BGraj;
    case GameButton::BSylabizuj:
        return m_BSylabizuj;
    }
    return nullptr;
}

int GameWindow::labelNumber(QObject *object) const
{
    for (int n = 1; n <= kSyllableLabels; ++n) {
        if (syllableLabel(n) == object)
            return n;
    }
    return 0;
}

bool GameWindow::eventFilter(QObject *watched, QEvent *event)
{
    const int n = labelNumber(watched);
    if (n == 0 || (m_rendering && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)))
        return QMainWindow::eventFilter(watched, event);

    // Qt keeps sending the pressed label its moves and its release; labels
    // have no click, so one is made here, between the moves and the release.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // the second press of a double click
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressedLabel = n;
        m_game.labelPressed(n, mouse->globalPosition().toPoint());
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

void GameWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    m_game.state().windowPos = pos();
}

void GameWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_game.state().windowSize = size();
}

} // namespace brelonka
