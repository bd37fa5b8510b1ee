// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ChildChoiceWindow.h"

#include "catalogue/ShownName.h"

#include <QColor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace brelonka {

namespace {

// As big as the game's own letters: the child reads their name here.
constexpr int kNamePointSize = 30;
constexpr QSize kButtonSize{260, 130};
constexpr int kMostColumns = 4;
// A name of 40 letters wraps onto at most this many lines on any screen.
constexpr int kMostLines = 4;

struct NameOnButton {
    QString text;
    bool whole = true;
};

// The name as shown (shownName) on the lines of its button, broken where
// Polish text breaks, each line isolated as the whole name was; one cut line
// when it would take more than kMostLines.
NameOnButton nameOnLines(const QString &name, const QFont &font, int width)
{
    const QString shown = shownName(name);
    const QString inner = shown.mid(1, shown.size() - 2);
    QTextLayout layout(inner, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() <= kMostLines;
         line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(shown.front() + inner.mid(line.textStart(), line.textLength()).trimmed() + shown.back());
    }
    layout.endLayout();
    if (lines.size() > kMostLines)
        return {QFontMetrics(font).elidedText(shown, Qt::ElideMiddle, width), false};
    return {lines.join(QLatin1Char('\n')), name.size() <= kLongestShownName};
}

// White letters on a dark colour, black on a light one, by the colour's
// luminance as the eye sees it (WCAG): yellow is light, blue is dark.
QColor lettersOn(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
    // Where black and white letters stand out equally.
    return luminance > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

// The keyboard's choice is ringed in the game's orange, as its syllables
// are; on a button of an orange of its own, in black.
QColor focusRingOn(const QColor &colour)
{
    const QColor orange(0xff, 0x8c, 0x00);
    const int hueApart = std::abs(colour.hsvHue() - orange.hsvHue());
    const bool orangeToo = colour.hsvSaturation() > 100 && std::min(hueApart, 360 - hueApart) < 25;
    return orangeToo ? QColor(Qt::black) : orange;
}

} // namespace

ChildChoiceWindow::ChildChoiceWindow(QList<Child> children, QWidget *parent)
    : QDialog(parent)
    , m_children(std::move(children))
{
    setWindowTitle(QStringLiteral("Kto gra?"));
    setAccessibleName(QStringLiteral("Kto gra?"));
    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(QStringLiteral("Kto gra?"), this);
    QFont questionFont = question->font();
    questionFont.setPointSize(kNamePointSize);
    questionFont.setBold(true);
    question->setFont(questionFont);
    question->setAlignment(Qt::AlignCenter);
    layout->addWidget(question);

    auto *grid = new QGridLayout;
    grid->setSpacing(20);
    const auto count = static_cast<int>(m_children.size());
    QFont font = this->font();
    font.setPointSize(kNamePointSize);
    font.setBold(true);
    const QFontMetrics letters(font);
    // Long names take fewer columns, so that a row of them stays on the
    // screen, and wrap; a name longer than lines can hold (put into the file
    // by hand) is cut in the middle and whole in its tooltip.
    constexpr int kAroundName = 80; // the button's frame and the grid's spacing
    // The toolkit opens a dialog at most two thirds of the screen wide.
    const int widest = screen()->availableGeometry().width() * 2 / 3;
    int widestName = 0;
    for (const Child &child : std::as_const(m_children))
        widestName = std::max(widestName, letters.horizontalAdvance(shownName(child.name)));
    m_columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count))), 1, kMostColumns);
    while (m_columns > 1 && m_columns * (widestName + kAroundName) > widest)
        --m_columns;
    const int roomForName = std::max(kButtonSize.width(), widest / m_columns - kAroundName);
    for (int i = 0; i < count; ++i) {
        const Child &child = m_children.at(i);
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("child%1").arg(i));
        button->setAccessibleName(child.name);
        button->setMinimumSize(kButtonSize);
        button->setFont(font);
        const NameOnButton onButton = nameOnLines(child.name, font, roomForName);
        button->setText(onButton.text);
        if (!onButton.whole)
            button->setToolTip(shownName(child.name));
        const QColor colour(child.colour);
        if (colour.isValid()) {
            // The focus shows as a thick frame, so the keyboard's choice is
            // seen on any colour.
            button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 4px solid %1;"
                                                 " border-radius: 16px; }"
                                                 "QPushButton:focus { border: 8px solid %3; }")
                                      .arg(colour.name(), lettersOn(colour).name(), focusRingOn(colour).name()));
        }
        button->setAutoDefault(false);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_chosen = m_children.at(i);
            accept();
        });
        grid->addWidget(button, i / m_columns, i % m_columns);
        m_buttons.append(button);
    }
    layout->addLayout(grid);
    if (!m_buttons.isEmpty())
        m_buttons.constFirst()->setFocus();
}

// The arrows move through the grid as they look: left and right along a
// row, up and down a column; Enter chooses as Space does.
bool ChildChoiceWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto index = static_cast<int>(m_buttons.indexOf(qobject_cast<QPushButton *>(watched)));
    if (index < 0)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const auto count = static_cast<int>(m_buttons.size());
    int next = index;
    switch (key) {
    case Qt::Key_Right:
        next = (index + 1) % count;
        break;
    case Qt::Key_Left:
        next = (index + count - 1) % count;
        break;
    case Qt::Key_Down:
        next = index + m_columns < count ? index + m_columns : index % m_columns;
        break;
    case Qt::Key_Up:
        next = index >= m_columns ? index - m_columns
                                  : index + m_columns * ((count - 1 - index) / m_columns);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_buttons.at(index)->click();
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
    m_buttons.at(next)->setFocus(Qt::TabFocusReason);
    return true;
}

QString alongsideQuestion(const QString &childName, bool onServer)
{
    const QString where = onServer ? QStringLiteral("w innym oknie Brelonki albo na innym komputerze, który "
                                                    "zapisuje postępy na tym samym serwerze szkoły")
                                   : QStringLiteral("w innym oknie Brelonki na tym komputerze");
    return QStringLiteral("%1 już gra %2.\nGdy zagra też tutaj, słowa obu gier pomieszają się w postępach "
                          "dziecka.\n\nGrać mimo to?")
        .arg(shownName(childName), where);
}

bool playAlongsideAnotherGame(const QString &childName, bool onServer, QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brelonka"), alongsideQuestion(childName, onServer),
                    QMessageBox::NoButton, parent);
    QPushButton *play = box.addButton(QStringLiteral("Graj mimo to"), QMessageBox::AcceptRole);
    QPushButton *stop = box.addButton(QStringLiteral("Nie graj"), QMessageBox::RejectRole);
    box.setDefaultButton(stop);
    box.setEscapeButton(stop);
    box.exec();
    return box.clickedButton() == play;
}

} // namespace brelonka
