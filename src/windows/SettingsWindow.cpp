// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/SettingsWindow.h"

#include "game/Game.h"
#include "qt/QtColour.h"
#include "qt/QtTextMeasure.h"
#include "seams/Dialogs.h"
#include "seams/Text.h"
#include "windows/ColourList.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace brelonka {

namespace {

using enum SettingsKind;

// A radio button that tells when the mouse button is released over it,
// after it has taken the click; choosing it with the keyboard tells nothing.
class MouseUpRadio final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    std::function<void()> onMouseUp;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QRadioButton::mouseReleaseEvent(event);
        if (onMouseUp && rect().contains(event->position().toPoint()))
            onMouseUp();
    }
};

QFont rowFont(const QFont &windowFont, const SettingsRow &row)
{
    QFont font = windowFont;
    font.setBold(row.bold);
    if (row.pixels > 0)
        font.setPixelSize(row.pixels);
    return font;
}

// A control designed without a size is as large as its contents; one with a
// size keeps it unless its caption would not fit.
void place(QWidget *widget, QPoint at, const SettingsRow &row)
{
    QSize size = row.rect.size();
    if (size.isEmpty())
        size = widget->sizeHint();
    else if (row.kind == Check || row.kind == Radio)
        size = size.expandedTo(widget->sizeHint());
    widget->setGeometry(QRect(at, size));
}

} // namespace

SettingsWindow::SettingsWindow(Game &game, Dialogs &dialogs, RandomSource &random, QWidget *parent,
                               const std::shared_future<QStringList> &resourceNames)
    : QDialog(parent)
    , m_game(game)
    , m_form(game, dialogs, random)
    , m_dialogs(dialogs)
    , m_random(random)
{
    setWindowTitle(QStringLiteral("Ustawienia"));
    // No buttons in the title bar: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font(kFormFontName);
    font.setPixelSize(kSettingsFontPixels);
    setFont(font);
    setFixedSize(kSettingsClientSize);
    connect(&m_form, &SettingsForm::changed, this, &SettingsWindow::showOptions);
    connect(&m_form, &SettingsForm::picturesChanged, this, &SettingsWindow::showPictures);
    m_form.FormCreate(resourceNames);
    showOptions();
}

QWidget *SettingsWindow::make(const SettingsRow &row, QWidget *parent)
{
    const QString caption = toQString(row.caption);
    switch (row.kind) {
    case Group:
    case RadioColumn: {
        auto *group = new QGroupBox(caption, parent);
        if (row.kind == RadioColumn) {
            auto *column = new QVBoxLayout(group);
            column->setContentsMargins(kRadioColumnMargin, kRadioColumnMargin, kRadioColumnMargin,
                                       kRadioColumnMargin);
            column->setSpacing(0);
        }
        return group;
    }
    case Check: {
        auto *check = new QCheckBox(caption, parent);
        const Option box = *row.option;
        connect(check, &QCheckBox::toggled, this, [this, box](bool on) { m_form.set(box, on); });
        m_bound.push_back({&row, check});
        return check;
    }
    case Radio: {
        auto *radio = new MouseUpRadio(caption, parent);
        if (row.option == Option::RewardButtons)
            radio->onMouseUp = [this] { m_form.rewardReleased(); };
        bindRadio(radio, row);
        return radio;
    }
    case Text:
        return new QLabel(caption, parent);
    case Count:
        m_count = new QLabel(caption, parent);
        return m_count;
    case Button: {
        auto *button = new QPushButton(caption, parent);
        // Enter belongs to the folder's text, never to a button.
        button->setAutoDefault(false);
        return button;
    }
    case Level: {
        m_level = new QLineEdit(parent);
        m_level->setReadOnly(true);
        m_level->setFocusPolicy(Qt::NoFocus);
        m_level->setAlignment(Qt::AlignCenter);
        return m_level;
    }
    case List: {
        m_list = new QListWidget(parent);
        m_list->setSelectionMode(QAbstractItemView::NoSelection);
        m_list->setFocusPolicy(Qt::NoFocus);
        // Only a view of the folder: the names cannot be picked here.
        m_list->viewport()->setCursor(Qt::ForbiddenCursor);
        return m_list;
    }
    case Folder: {
        auto *holder = new QWidget(parent);
        m_folder = new QLineEdit(holder);
        m_folder->setObjectName(toQString(row.name));
        m_folder->setGeometry(0, 0, row.rect.width() - kFolderButtonWidth, row.rect.height());
        auto *browse = new QToolButton(holder);
        browse->setObjectName(toQString(row.name) + QStringLiteral("Button"));
        browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        browse->setGeometry(row.rect.width() - kFolderButtonWidth, 0, kFolderButtonWidth, row.rect.height());
        // A typed path counts once it is committed: each keystroke would
        // name a folder of its own, most of them without pictures.
        connect(m_folder, &QLineEdit::editingFinished, this, &SettingsWindow::commitFolder);
        connect(browse, &QToolButton::clicked, this, &SettingsWindow::browseFolder);
        return holder;
    }
    case Preview:
        m_preview = new QLabel(caption, parent);
        return m_preview;
    case Colours: {
        m_colours = new ColourList(m_random, parent);
        m_colours->setPlaceholderText(caption);
        m_colours->addItems(SettingsForm::backgroundEntries());
        m_colours->setCurrentIndex(-1);
        connect(m_colours, &QComboBox::activated, this, [this](int index) { m_form.chooseBackground(index); });
        return m_colours;
    }
    }
    return nullptr;
}

void SettingsWindow::bindRadio(QAbstractButton *radio, const SettingsRow &row)
{
    const Option option = *row.option;
    const int value = row.value;
    connect(radio, &QAbstractButton::toggled, this, [this, option, value](bool on) {
        if (on)
            m_form.set(option, value);
    });
    if (row.paint) {
        // Buttons fill with their Button role; the window's role is taken
        // so that only the background changes, not the indicator.
        radio->setAutoFillBackground(true);
        radio->setBackgroundRole(QPalette::Window);
        QPalette palette = radio->palette();
        palette.setColor(QPalette::Window,
                         toQColor(*row.paint, QPalette::Button, palette));
        radio->setPalette(palette);
    }
    m_bound.push_back({&row, radio});
}

void SettingsWindow::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    build();
    showOptions();
    showPictures();
}

void SettingsWindow::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

void SettingsWindow::build()
{
    for (const SettingsRow &row : kSettingsRows) {
        QWidget *parent = row.parent.empty() ? this : findChild<QWidget *>(toQString(row.parent));
        QWidget *widget = make(row, parent);
        if (widget->objectName().isEmpty())
            widget->setObjectName(toQString(row.name));
        widget->setFont(rowFont(font(), row));
        if (auto *group = qobject_cast<QGroupBox *>(parent); group && group->layout()) {
            widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            group->layout()->addWidget(widget);
            continue;
        }
        // Within a frame, places count from its client area, below its title.
        const QPoint origin = parent == this ? QPoint() : parent->contentsRect().topLeft();
        place(widget, origin + row.rect.topLeft(), row);
    }

    const std::array<std::pair<const char *, std::function<void()>>, 4> actions{{
        {"BOK", [this] { closeWithOk(); }},
        {"BDomyslne", [this] { m_form.BDomyslneClick(); }},
        {"BPlus", [this] { m_form.BPlusClick(); }},
        {"BMinus", [this] { m_form.BMinusClick(); }},
    }};
    for (const auto &[name, action] : actions)
        connect(findChild<QPushButton *>(QString::fromLatin1(name)), &QPushButton::clicked, this, action);
    // The folder's holder and its text share a name; both are named.
    for (const auto &[name, spoken] : kSpokenNames) {
        for (QWidget *widget : findChildren<QWidget *>(toQString(name)))
            widget->setAccessibleName(toQString(spoken));
    }
}

void SettingsWindow::showOptions()
{
    if (!m_built)
        return;
    const Options &options = m_form.options();
    for (const auto &[row, button] : m_bound) {
        if (row->kind == Check) {
            button->setChecked(options.isOn(*row->option));
        } else if (options.value(*row->option) == row->value) {
            // Choosing one radio button un-chooses the others of its frame.
            button->setChecked(true);
        }
    }
    m_level->setText(QString::number(options.level()));
    if (m_colours->currentIndex() != options.backgroundIndex())
        m_colours->setCurrentIndex(options.backgroundIndex());
    // A path being typed stays as it is until it is committed.
    if (!m_folder->isModified() && m_folder->text() != options.folderText())
        m_folder->setText(options.folderText());
    // The preview keeps its designed font until the board's size is chosen.
    if (m_form.previewPointSize() == 0)
        return;
    const QFont preview = toQFont({m_form.previewFontName(), m_form.previewPointSize(), 0, true});
    if (m_preview->font() != preview) {
        m_preview->setFont(preview);
        // As large as its letters, so the preview is never cut off.
        m_preview->adjustSize();
    }
}

void SettingsWindow::showPictures()
{
    if (!m_built)
        return;
    m_count->setText(m_form.countText());
    m_count->adjustSize();
    m_list->clear();
    m_list->addItems(m_form.listLines());
}

void SettingsWindow::commitFolder()
{
    m_folder->setModified(false);
    m_form.chooseFolder(m_folder->text());
}

void SettingsWindow::browseFolder()
{
    const QString start = m_folder->text().isEmpty() ? QDir::currentPath() : m_folder->text();
    const QString chosen = m_dialogs.chooseFolder(start);
    if (chosen.isEmpty())
        return;
    m_folder->setText(QDir::toNativeSeparators(chosen));
    commitFolder();
}

void SettingsWindow::closeWithOk()
{
    if (!m_form.BOKClick())
        return;
    m_form.keep();
    accept();
}

void SettingsWindow::reject()
{
    closeWithOk();
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    m_form.FormShow();
    QDialog::showEvent(event);
}

void SettingsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brelonka
