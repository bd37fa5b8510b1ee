/*
 * Runs the rounds of a game in which a picture's word is put together from syllables, holding the
 * state that the board, speech and hints share. FormCreate has to come first, as it places the
 * controls for the screen; FormShow then resets the state and starts the first round. Each new
 * round goes through DrawNextPicture, which picks a picture, loads it and lays out its word, after
 * which the frame is fitted and the buttons are placed around it. Timer ticks and option setters
 * finish with changed(), which tells the owner to refresh.
 */
#include "windows/Game.h"

#include "app/GameLayout.h"
#include "catalogue/FolderCheck.h"
#include "catalogue/PictureName.h"
#include "catalogue/ResourceFolder.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "platform/Timer.h"
#include "windows/PictureDisplay.h"

#include <QDir>

#include <chrono>
#include <utility>
#include <cmath>

namespace brelonka {

namespace {

const QString kMissingResources = QStringLiteral(
    "Problem z dostępem do katalogu Zasoby. Prawdopodobnie nie rozpakowałaś programu do osobnego "
    "folderu. Program kończy pracę.");
const QString kProgramEnds = QStringLiteral("Program kończy pracę.");
const QString kAllPicturesShown = QStringLiteral(
    "Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.\n"
    "Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz\n"
    "opcję  'Nie powtarzaj obrazków'  w Ustawieniach.");

constexpr int kOrderOkMs = 700;

// The controls whose places the screen fitting gives.
constexpr std::array<std::pair<QRect GameLayout::*, Control GameState::*>, 13> kFittedControls{{
    {&GameLayout::Image1, &GameState::Image1},
    {&GameLayout::lg, &GameState::lg},
    {&GameLayout::ld, &GameState::ld},
    {&GameLayout::ll, &GameState::ll},
    {&GameLayout::lp, &GameState::lp},
    {&GameLayout::ltrim, &GameState::ltrim},
    {&GameLayout::BDalej, &GameState::BDalej},
    {&GameLayout::BMieszaj, &GameState::BMieszaj},
    {&GameLayout::BGraj, &GameState::BGraj},
    {&GameLayout::BSylabizuj, &GameState::BSylabizuj},
    {&GameLayout::BTipForNextLabel, &GameState::BTipForNextLabel},
    {&GameLayout::BPodpowiedz, &GameState::BPodpowiedz},
    {&GameLayout::BPomin, &GameState::BPomin},
}};
constexpr std::array<int, kSyllableLabels> kDashTops{1, 12, 25, 52, 63, 76, 104, 115, 128, 140};

// The milliseconds are cut to 32 bits and so wrap after about 49.7 days. The value only seeds the
// random source, where a wrap does no harm.
std::uint32_t tickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

// The order of the members matters: the timers must exist before the player, board and hints that
// are given references to them, and the player before the board and speech.
Game::Game(Services services)
    : m_services(std::move(services))
    , m_options(m_state.files, m_services.shoutFile)
    , m_deck(m_services.random)
    , m_delay(m_services.clock.createTimer(TMediaPlayerSki::kDelayMs))
    , m_orderOk(m_services.clock.createTimer(kOrderOkMs))
    , m_blink(m_services.clock.createTimer(Hints::kBlinkMs))
    , m_player(m_services.sound, *m_delay)
    , m_board(m_state, {m_services.measure, m_services.random, m_services.sound, m_player, *m_orderOk, m_options,
                        m_pictures})
    , m_speech(m_state, m_options, m_pictures, m_player, m_board)
    , m_hints(m_state, m_board, m_pictures, *m_blink)
{
    // Replaces the handler that the player's constructor put on this timer. The sound is still
    // played by PlayNow, and changed() is added after it.
    m_delay->setHandler([this] {
        m_player.PlayNow();
        changed();
    });
    m_orderOk->setHandler([this] {
        m_board.TimerOrderOkTimer();
        changed();
    });
    m_blink->setHandler([this] {
        m_hints.TBlinkSylabaTimer();
        changed();
    });
}

Game::~Game() = default;

// The callback may be unset, and then nothing is reported.
void Game::changed()
{
    if (m_onChange)
        m_onChange();
}

// Returns false when the resource folder is not there. The user has been told and the end of the
// program requested by then, and no control has been placed.
bool Game::FormCreate(QSize screen)
{
    if (!resourceFolderExists()) {
        m_services.dialogs.message(MessageIcon::Warning, kMissingResources);
        m_services.dialogs.endProgram(0);
        return false;
    }

    const FittedLayout fitted = fitToScreen(GameLayout{}, screen);
    const GameLayout &g = fitted.layout;
    m_state.windowSize = g.window;
    // Labels and dashes are numbered from 1, the layout arrays from 0, hence n - 1 in each lookup.
    for (int n = 1; n <= kSyllableLabels; ++n) {
        TextLabel &label = m_state.label(n);
        label.rect.moveTopLeft(g.labels[static_cast<std::size_t>(n - 1)].topLeft());
        label.font = {QStringLiteral("Arial"), 0, 50, true};
        label.colour = 0;
        m_board.setCaption(label, QStringLiteral("Label%1").arg(n));

        TextLabel &dash = m_state.dash(n);
        dash.rect.moveTopLeft({416, kDashTops[static_cast<std::size_t>(n - 1)]});
        dash.font = {QStringLiteral("MS Sans Serif"), 0, 27, true};
        dash.colour = kDefaultColour;
        m_board.setCaption(dash, QStringLiteral("- "));
    }
    m_state.LMS.rect.moveTopLeft({416, 169});
    m_state.LMS.font = {QStringLiteral("MS Sans Serif"), 0, 8, false};
    m_state.LMS.visible = true;
    m_board.setCaption(m_state.LMS, QStringLiteral("LMS"));

    // Each pair joins a rectangle of the fitted layout to the control of the state that takes it.
    // BSplitter is not in the table and gets its fixed place below.
    for (const auto &[designed, control] : kFittedControls)
        (m_state.*control).rect = g.*designed;
    m_state.BSplitter = {QRect(0, 0, 90, 42), false};

    m_state.HomeLeft = fitted.HomeLeft;
    m_state.HomeTop = fitted.HomeTop;
    m_state.FrameBaseWidth = fitted.FrameBaseWidth;
    m_state.FrameBaseHeight = fitted.FrameBaseHeight;
    return true;
}

void Game::FormShow()
{
    // A failed check ends the program before a picture is drawn, so the steps below can count on
    // checked resources.
    if (!SprawdzPoprawnoscZasobow(m_pictures, m_services.dialogs).ok) {
        m_services.dialogs.message(MessageIcon::Error, kProgramEnds);
        m_services.dialogs.endProgram(0);
        return;
    }
    m_state.ltrim.visible = false;
    m_board.setCaption(m_state.LMS, QStringLiteral(" "));
    m_state.Solved = false;
    m_state.SplitShown = false;
    m_state.moveWindowTo = QPoint(10, 10);
    m_state.windowPos = QPoint(10, 10);
    // Clearing the deck and seeding the random source both come before the first draw, so that it
    // starts with no picture marked as shown and does not repeat the order of an earlier start.
    m_deck.forgetShown();
    m_services.random.seed(tickCount());
    m_state.title = QStringLiteral("Liczba obrazkow : ") + QString::number(m_pictures.count());

    // On failure DrawNextPicture has already shown its message and asked for the end, and there is
    // no new word for the steps below.
    if (!DrawNextPicture())
        return;
    m_board.FitFrameToWord(m_state.SyllableCount);
    m_state.BDalej.enabled = false;
    if (!m_options.isOn(CheckBox::CBNoGlos))
        armWordSound();
    m_state.DragColour = colourOf(m_options.dragColour());
    m_options.choose(LetterSize::RBHuge);
    // This also calls changed(), so the owner is told once while the visibility of the buttons
    // below is still to be set.
    fontChosen(fontNameOf(FontButton::RBArial));
    m_state.Image1.visible = !m_options.isOn(CheckBox::CBNoObraz);
    m_state.BPodpowiedz.visible = m_options.isOn(CheckBox::CBPodpPismo);
    m_state.BGraj.visible = m_options.isOn(CheckBox::CBPodpGlos);
    m_state.BSylabizuj.visible = m_options.isOn(CheckBox::CBPodpGlos);
    // Skipping needs both the option and a word long enough: at level 3 a word of two syllables
    // hides the button and one of three shows it.
    m_state.BPomin.visible = m_options.isOn(CheckBox::CBPomin) && m_state.SyllableCount >= m_options.level();
    m_state.files.WrongFile = wrongFilePath(QDir::currentPath());
    // Comes last because the places depend on the frame's width, which fitting to the word may
    // have changed.
    CentreFrameAndButtons();
}

bool Game::DrawNextPicture()
{
    // The deck gives no index when it has nothing left to offer. The player is told so and the
    // program is ended; callers must stop on false.
    const std::optional<int> drawn = m_deck.draw(m_pictures.count(), m_options.isOn(CheckBox::CBNoRepeat));
    if (!drawn) {
        m_services.dialogs.message(MessageIcon::Information, kAllPicturesShown);
        m_services.dialogs.endProgram(0);
        return false;
    }
    // The selection comes first, because the folder and the name read below belong to the selected
    // picture.
    m_pictures.select(*drawn);
    m_services.display.load(m_pictures.pictureFolder() + m_pictures.at(*drawn));
    m_board.LayOutWord(m_pictures.selectedName());
    return true;
}

// The last argument asks for a delayed play, so the word is heard at the tick of m_delay and not
// at once.
void Game::armWordSound()
{
    playIfExists(m_player, wordSoundPath(m_pictures.pictureFolder(), m_pictures.selectedName()), true);
}

void Game::leaveWord()
{
    // A right order found just before leaving must not land on the next word,
    // and a blink must not hide a label of it.
    m_orderOk->switchOff();
    m_hints.stopBlink();
}

// The old word's timers are stopped and the board reset before the new word is laid out. Only then
// is the syllable count read to fit the frame, and the buttons are placed after that.
void Game::BDalejClick()
{
    leaveWord();
    m_board.ResetBoard();
    if (!DrawNextPicture())
        return;
    m_board.FitFrameToWord(m_state.SyllableCount);
    m_state.Solved = false;
    m_state.SplitShown = false;
    m_state.BDalej.enabled = false;
    // With the voice switched off no sound is armed, and the two sound buttons keep the visibility
    // they had.
    if (!m_options.isOn(CheckBox::CBNoGlos)) {
        armWordSound();
        m_state.BGraj.visible = m_options.isOn(CheckBox::CBPodpGlos);
        m_state.BSylabizuj.visible = m_options.isOn(CheckBox::CBPodpGlos);
    }
    m_state.BTipForNextLabel.visible = m_options.isOn(CheckBox::CBNextLabel);
    if (m_options.isOn(CheckBox::CBPomin) && m_state.SyllableCount >= m_options.level())
        m_state.BPomin.visible = true;
    m_state.BSplitter.visible = false;
    CentreFrameAndButtons();
}

void Game::BPominClick()
{
    // Hidden first because BDalejClick only ever turns this button on. It comes back if the next
    // word has enough syllables.
    m_state.BPomin.visible = false;
    BDalejClick();
}

// Starts the same word over. No picture is drawn from the deck, so the selection stays and its
// name is laid out anew on the reset board.
void Game::BMieszajClick()
{
    leaveWord();
    m_state.Solved = false;
    m_state.SplitShown = false;
    m_board.ResetBoard();
    if (m_options.isOn(CheckBox::CBNextLabel))
        m_state.BTipForNextLabel.visible = true;
    m_state.BGraj.visible = m_options.isOn(CheckBox::CBPodpGlos);
    m_state.BSylabizuj.visible = m_options.isOn(CheckBox::CBPodpGlos);
    m_board.LayOutWord(m_pictures.selectedName());
    m_state.BSplitter.visible = false;
}

void Game::BSplitterClick()
{
    m_board.BSplitterClick();
}

void Game::CentreFrameAndButtons()
{
    GameState &s = m_state;
    const int width = s.windowSize.width();
    // A window 1000 wide and a frame of 600 give 200. A frame of 700 in a window of 500 gives
    // -100, which becomes 10. A frame one pixel wider than the window gives -0.5, cut to 0, and so
    // stays at the edge.
    int left = static_cast<int>(std::trunc((width - s.lg.width()) * 0.5L));
    if (left < 0)
        left = 10;
    s.ll.setLeft(left);
    // One pixel back puts the right side on the frame's last column: left 200 and width 600 give
    // 799.
    s.lp.setLeft(left + s.lg.width() - 1);
    s.lg.setLeft(left);
    s.ld.setLeft(left);

    const int buttonsWidth = s.BDalej.width() + s.BMieszaj.width() + 10;
    // The pair normally ends at the frame's right side. When the frame reaches past the window,
    // the second limit holds the pair at the window's edge: with 210 for both, a window of 1000
    // and lp at 1209, BDalej goes to 790 and not 999.
    s.BDalej.setLeft(std::min(s.lp.left() - buttonsWidth, width - buttonsWidth));
    s.BMieszaj.setLeft(s.BDalej.left() + s.BDalej.width() + 10);
    // Each place is worked out from the button before it, so the order of these lines matters.
    // Hidden buttons take up their width as well, so the row does not shift when one appears.
    s.BGraj.setLeft(left + 20);
    s.BSylabizuj.setLeft(s.BGraj.left() + s.BGraj.width() + 10);
    s.BTipForNextLabel.setLeft(s.BGraj.left());
    s.BPodpowiedz.setLeft(s.BTipForNextLabel.left() + s.BTipForNextLabel.width() + 10);
    s.BPomin.setLeft(s.BPodpowiedz.left() + s.BPodpowiedz.width() + 10);
}

void Game::labelPressed(int n, QPoint cursor)
{
    // Pressing, moving and releasing reach the board only in Full mode. Clicking, entering and
    // leaving are passed on in every mode but Frozen, so a label that cannot be dragged may still
    // speak.
    if (m_state.label(n).mode == LabelMode::Full)
        m_board.Label1MouseDown(n, cursor);
}

void Game::labelMoved(int n, QPoint cursor, bool leftButtonHeld)
{
    if (m_state.label(n).mode == LabelMode::Full)
        m_board.Label1MouseMove(n, cursor, leftButtonHeld);
}

void Game::labelClicked(int n)
{
    if (m_state.label(n).mode != LabelMode::Frozen)
        m_speech.Label1Click(n);
}

void Game::labelReleased(int n)
{
    if (m_state.label(n).mode == LabelMode::Full)
        m_board.Label1MouseUp(n);
}

void Game::labelEntered(int n)
{
    if (m_state.label(n).mode != LabelMode::Frozen)
        m_speech.Label1MouseEnter(n);
}

void Game::labelLeft(int n)
{
    if (m_state.label(n).mode != LabelMode::Frozen)
        m_board.Label1MouseLeave(n);
}

// Returns a reference into the game state, so the setters below change the real control and not a
// copy.
Control &Game::control(GameButton button)
{
    switch (button) {
    case GameButton::BDalej:
        return m_state.BDalej;
    case GameButton::BTipForNextLabel:
        return m_state.BTipForNextLabel;
    case GameButton::BPodpowiedz:
        return m_state.BPodpowiedz;
    case GameButton::BPomin:
        return m_state.BPomin;
    case GameButton::BGraj:
        return m_state.BGraj;
    case GameButton::BSylabizuj:
        return m_state.BSylabizuj;
    }
    // Reached only by a value outside the enumeration; the switch covers the named buttons.
    return m_state.BDalej;
}

void Game::setButtonVisible(GameButton button, bool visible)
{
    control(button).visible = visible;
    changed();
}

void Game::setButtonEnabled(GameButton button, bool enabled)
{
    control(button).enabled = enabled;
    changed();
}

void Game::setPictureVisible(bool visible)
{
    m_state.Image1.visible = visible;
    changed();
}

void Game::setBackgroundColour(Colour colour)
{
    m_state.background = colour;
    changed();
}

void Game::letterSizeChosen(LetterSize size)
{
    m_board.RBSmallClick(size);
    changed();
}

void Game::fontChosen(const QString &fontName)
{
    m_board.applyFontName(fontName);
    changed();
}

void Game::pictureFolderChanged()
{
    // Indices of the old folder name other pictures now.
    m_deck.forgetShown();
}

} // namespace brelonka
