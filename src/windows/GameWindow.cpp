#include "windows/GameWindow.h"

#include "catalogue/ResourceFolder.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "sound/MediaPlayer.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace brelonka {

namespace {

const QString kMissingResources = QStringLiteral(
    "Problem z dostępem do katalogu Zasoby. Prawdopodobnie nie rozpakowałaś programu do osobnego "
    "folderu. Program kończy pracę.");

QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QPushButton *makeButton(QWidget *parent, const QString &caption, int fontPixels, const QString &hint = {})
{
    auto *button = new QPushButton(caption, parent);
    button->setFont(pixelFont(QStringLiteral("MS Sans Serif"), fontPixels));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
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

} // namespace

QColor toQColor(Colour colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

GameWindow::GameWindow(GameServices services, QSize screen)
    : m_services(services)
{
    buildControls();
    FormCreate(screen);
}

GameWindow::~GameWindow() = default;

void GameWindow::FormCreate(QSize screen)
{
    // Painting goes through Qt's back buffer already.
    if (!resourceFolderExists()) {
        m_services.dialogs.message(MessageIcon::Warning, kMissingResources);
        m_services.dialogs.endProgram(0);
        return;
    }
    m_fitted = fitToScreen(GameLayout{}, screen);
    placeControls();

    m_delay = m_services.clock.createTimer(TMediaPlayerSki::kDelayMs);
    m_player = std::make_unique<TMediaPlayerSki>(m_services.sound, *m_delay);
    m_delay->setHandler([this] { m_player->PlayNow(); });
    m_created = true;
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

    // Child widgets, not top-level ones: only these size freely to their text.
    for (int n = 0; n < kSyllableLabels; ++n) {
        auto *label = new QLabel(QStringLiteral("Label%1").arg(n + 1), m_board);
        label->setFont(pixelFont(QStringLiteral("Arial"), 50));
        label->setCursor(Qt::PointingHandCursor);
        label->hide();
        m_labels[static_cast<std::size_t>(n)] = label;
    }

    m_lg = makeLine(m_board);
    m_ld = makeLine(m_board);
    m_ll = makeLine(m_board);
    m_lp = makeLine(m_board);
    m_ltrim = makeLine(m_board);

    m_BDalej = makeButton(m_board, QStringLiteral(">>>"), 27);
    QPalette green = m_BDalej->palette();
    green.setColor(QPalette::ButtonText, toQColor(0x008000));
    m_BDalej->setPalette(green);
    m_BMieszaj = makeButton(m_board, QStringLiteral("@"), 18, QStringLiteral("Mieszaj raz jeszcze"));
    m_BGraj = makeButton(m_board, QStringLiteral("SŁOWO"), 11, QStringLiteral("Powiedz wyraz"));
    m_BSylabizuj = makeButton(m_board, QStringLiteral("SY-LA-BY"), 11, QStringLiteral("Przesylabizuj"));
    m_BTipForNextLabel = makeButton(m_board, QStringLiteral("?"), 17, QStringLiteral("podpowiedz sylabę"));
    m_BPodpowiedz
        = makeButton(m_board, QStringLiteral("..."), 18, QStringLiteral("Wyświetl wyraz na belce okna"));
    m_BPomin = makeButton(m_board, QStringLiteral("X"), 18);
}

void GameWindow::placeControls()
{
    const GameLayout &g = m_fitted.layout;
    resize(g.window);
    m_picture->setGeometry(g.Image1);
    for (int n = 0; n < kSyllableLabels; ++n)
        m_labels[static_cast<std::size_t>(n)]->setGeometry(g.labels[static_cast<std::size_t>(n)]);
    m_lg->setGeometry(g.lg);
    m_ld->setGeometry(g.ld);
    m_ll->setGeometry(g.ll);
    m_lp->setGeometry(g.lp);
    m_ltrim->setGeometry(g.ltrim);
    m_BDalej->setGeometry(g.BDalej);
    m_BMieszaj->setGeometry(g.BMieszaj);
    m_BGraj->setGeometry(g.BGraj);
    m_BSylabizuj->setGeometry(g.BSylabizuj);
    m_BTipForNextLabel->setGeometry(g.BTipForNextLabel);
    m_BPodpowiedz->setGeometry(g.BPodpowiedz);
    m_BPomin->setGeometry(g.BPomin);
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

void GameWindow::setButtonVisible(GameButton which, bool visible) { button(which)->setVisible(visible); }
void GameWindow::setButtonEnabled(GameButton which, bool enabled) { button(which)->setEnabled(enabled); }
void GameWindow::setPictureVisible(bool visible) { m_picture->setVisible(visible); }

void GameWindow::setBackgroundColour(Colour colour)
{
    QPalette palette = m_board->palette();
    palette.setColor(QPalette::Window,
                     colour == kDefaultColour ? QApplication::palette().color(QPalette::Window) : toQColor(colour));
    m_board->setPalette(palette);
}

void GameWindow::letterSizeChosen(LetterSize size)
{
    for (QLabel *label : m_labels) {
        QFont font = label->font();
        font.setPointSize(pointSizeOf(size));
        label->setFont(font);
    }
}

void GameWindow::fontChosen(const QString &fontName)
{
    const QString family = fontName == kDefaultFontName ? QApplication::font().family() : fontName;
    for (QLabel *label : m_labels) {
        QFont font = label->font();
        font.setFamily(family);
        label->setFont(font);
    }
}

} // namespace brelonka
