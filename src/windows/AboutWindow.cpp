// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/AboutWindow.h"

#include "catalogue/CommandLine.h"
#include "qt/AppIcon.h"
#include "seams/Browser.h"
#include "seams/Dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#if BRELONKA_HAVE_SVG
#include <QSvgRenderer>
#endif

#include <utility>

namespace brelonka {

namespace {


// Polish puts a counted noun in one of three forms: 1 (one), 2-4 and 22-24...
// (few), the rest (many).
QString counted(int n, const char *one, const char *few, const char *many)
{
    // The last two digits are needed because 12 to 14 break the rule of the last one: 22 and 102
    // take few, but 112 leaves 12 here and takes many.
    const int tens = n % 100;
    const int units = n % 10;
    const char *form = many;
    // Only 1 itself is singular; 21 and 101 also end in 1 but keep many, as 0 does.
    if (n == 1)
        form = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        form = few;
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(form);
}

QPixmap iconPixmap(QSize box)
{
#if !BRELONKA_HAVE_SVG
    return QPixmap(kAppIconResource).scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
#else
    QSvgRenderer renderer(kAppIconResource);
    QSize size = renderer.defaultSize();
    // The drawing keeps its proportions inside the box: a square one in a box of 70 by 68 comes
    // out 68 by 68.
    size.scale(box, Qt::KeepAspectRatio);
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined, so without this fill the parts the drawing leaves
    // open would show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
#endif
}

} // namespace

QString AboutWindow::memoText(int pictureCount)
{
    // The same count is declined once for each noun: 22 gives "22 pary" and "22 obrazki", 5 gives
    // "5 par" and "5 obrazków".
    const QString pairs = counted(pictureCount, "parę", "pary", "par");
    const QString pictures = counted(pictureCount, "obrazek", "obrazki", "obrazków");
    // All three values go in through a single arg() call, so a percent sign inside one of them is
    // not taken for another placeholder.
    return QStringLiteral(
               "Brelonka, wersja %1 – program do układania wyrazów z sylab.\n"
               "\n"
               "Program powstał jako pomoc w nauce czytania sylabami dla małych dzieci, w domu i w szkole.\n"
               "\n"
               "Udostępniając program, jego autorzy mają nadzieję, że pomoże w nauce czytania wielu dzieciom, "
               "ale nie dają żadnej gwarancji. Program jest wolnym oprogramowaniem na licencji GNU GPL "
               "w wersji 3 lub późniejszej. Korzystanie z programu oznacza przyjęcie tego warunku.\n"
               "\n"
               "Zestaw obrazków i dźwięków, z którym uruchomiono program, zawiera %2 obrazek–dźwięk, czyli "
               "%3 z nagraniami; jeśli to przykładowy zestaw dołączony do programu, wszystkie jego elementy "
               "zrobiono na potrzeby programu: obrazki to emoji z zestawu Noto Color Emoji (licencja Apache 2.0, "
               "© Google Inc. i autorzy Noto Emoji), a słowa i sylaby wypowiada polski głos syntezatora mowy "
               "espeak-ng (wszystkie źródła wymienia plik CREDITS.md).\n"
               "\n"
               "Kto zmienia lub rozszerza zestaw, musi szanować prawa autorów dodawanych zdjęć i nagrań. "
               "Dotyczy to także rozpowszechniania zestawu, który ktoś sam przygotował lub od kogoś otrzymał.\n"
               "\n"
               "Autorzy programu nie ponoszą odpowiedzialności za naruszenie przez użytkownika praw osób "
               "trzecich.")
        .arg(programVersion(), pairs, pictures);
}

AboutWindow::AboutWindow(int pictureCount, Homepage homepage, Browser &browser, Dialogs &dialogs,
                         QWidget *parent)
    : QDialog(parent)
    , m_pictureCount(pictureCount)
    , m_homepage(std::move(homepage))
    , m_browser(browser)
    , m_dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("o programie..."));
    // The controls stand at fixed coordinates without a layout, so nothing would follow a change
    // of size.
    setFixedSize(810, 598);
}

void AboutWindow::setVisible(bool visible)
{
    // The controls must exist before the base class shows the window: a child added to a visible
    // parent stays hidden until it is shown itself. Both show() and exec() pass through here.
    if (visible)
        build();
    QDialog::setVisible(visible);
}

AboutWindow &AboutWindow::build()
{
    // The memo doubles as the mark that the controls are made. It is the first one created, so
    // later calls, from the accessors or from showing the window again, return here and make no
    // second set.
    if (m_memo)
        return *this;
    m_memo = new QPlainTextEdit(memoText(m_pictureCount), this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setAccessibleName(QStringLiteral("O programie"));
    m_memo->setReadOnly(true);
    QFont bold = QApplication::font();
    bold.setBold(true);
    m_memo->setFont(bold);
    // Designed 424 high, then lowered by 40 to leave the picture room.
    m_memo->setGeometry(16, 8, 784, 424 - 40);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(354, 448, 70, 68);
    m_picture->setAlignment(Qt::AlignCenter);
    // The icon is scaled to the label's size, so the geometry has to be set before this line.
    m_picture->setPixmap(iconPixmap(m_picture->size()));
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->setToolTip(m_homepage.address.toString());
    m_picture->setAccessibleName(QStringLiteral("Otwórz: ") + m_homepage.name);
    // A plain label has no clicked signal; its mouse events reach Image1Click() through
    // eventFilter().
    m_picture->installEventFilter(this);

    m_link = new QLabel(m_homepage.name, this);
    m_link->setObjectName(QStringLiteral("LWebLink1"));
    QFont linkFont = font();
    // The size is in pixels, like the coordinates around it, so the text keeps its proportion to
    // the fixed places.
    linkFont.setPixelSize(19);
    linkFont.setUnderline(true);
    m_link->setFont(linkFont);
    QPalette red = m_link->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));
    m_link->setPalette(red);
    m_link->setAlignment(Qt::AlignCenter);
    // A longer name than the form's keeps the same centre.
    const int width = std::max(115, m_link->sizeHint().width());
    // The centre stays at 329 + 57 = 386. A width of 115 starts at 329 again, while a name 201
    // wide starts at 386 - 100 = 286 and grows to both sides alike.
    m_link->setGeometry(329 + 115 / 2 - width / 2, 513, width, 23);
    m_link->setCursor(Qt::PointingHandCursor);
    // It looks like a link, and is one: the picture's page opens from either.
    m_link->setToolTip(m_homepage.address.toString());
    m_link->installEventFilter(this);

    m_close = new QPushButton(QStringLiteral("Zamknij"), this);
    m_close->setObjectName(QStringLiteral("Button1"));
    m_close->setGeometry(328, 549, 123, 33);
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPixelSize(16);
    serif.setBold(true);
    m_close->setFont(serif);
    QPalette black = m_close->palette();
    black.setColor(QPalette::ButtonText, Qt::black);
    m_close->setPalette(black);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    return *this;
}

void AboutWindow::Image1Click()
{
    // When the browser cannot be opened, the message spells out the address so that the user can
    // still reach the page by hand. toDisplayString() leaves out a password if the address holds
    // one.
    if (!m_browser.openUrl(m_homepage.address)) {
        m_dialogs.message(MessageIcon::Error,
                          QStringLiteral("Nie udało się otworzyć adresu:\n%1\n"
                                         "Otwórz go w przeglądarce samodzielnie.")
                              .arg(m_homepage.address.toDisplayString()));
    }
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_picture || watched == m_link) && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *clicked = static_cast<QWidget *>(watched);
        // The label that was pressed also receives the release when the pointer has moved off it.
        // Testing the position, which is relative to that label, lets the user cancel a click by
        // dragging away, as on a button.
        if (mouse->button() == Qt::LeftButton && clicked->rect().contains(mouse->position().toPoint())) {
            Image1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace brelonka
