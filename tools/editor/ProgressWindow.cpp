// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/ProgressWindow.h"

#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "catalogue/PolishCounts.h"
#include "catalogue/SyllableStage.h"
#include "catalogue/ShownName.h"
#include "editor/ChildrenWindow.h"
#include "editor/EditorDialogs.h"
#include "exercises/Exercises.h"
#include "game/KeptExercises.h"
#include "game/PracticeScheduler.h"
#include "seams/RandomSource.h"
#include "progress/ProgressCharts.h"
#include "progress/ProgressPdf.h"
#include "record/ProgressReport.h"
#include "record/RecordDatabase.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSaveFile>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <utility>

namespace brelonka {

namespace {

// Builds a dialog that shows one child's progress at a time and can export it or remove the child.
// readChildren opens the record and fills m_list and the visible list in the same order, so a row
// number in one is an index into the other. A change of row or a pick of exercise runs
// showSelected, which reads m_figures, has showFigures fill the heading, summary, charts, lists
// and word table, and then has showKnowledge write the syllables tab. Code that calls readChildren
// must call showSelected after it, because the list's signals are blocked while it is refilled.
// The helpers above the class build widgets, file names and coloured HTML cells.
struct ProgressButton {
    const char16_t *name;
    const char16_t *caption;
    const char16_t *tooltip;
    // Serves twice: the constructor connects the button's click to it, and showFigures compares it
    // to find the one button that needs no progress.
    void (ProgressWindow::*action)();
};

// The names become object names, by which button() finds the widgets again, so they have to be
// unique within the window.
const std::array<ProgressButton, 3> kProgressButtons{{
    {u"exportCsv", u"Zapisz jako CSV…",
     u"Zapisuje każde słowo, które dziecko spotkało, w pliku dla arkusza kalkulacyjnego",
     &ProgressWindow::exportCsv},
    {u"exportPdf", u"Raport PDF…", u"Zapisuje raport na jedną stronę A4, do wydruku na zebranie z rodzicami",
     &ProgressWindow::exportPdf},
    {u"removeChild", u"Usuń dziecko…", u"Usuwa dziecko i cały zapis jego postępów, po pytaniu",
     &ProgressWindow::removeChild},
}};

// Nothing in the list can be selected, yet it takes the focus by Tab, so the keyboard can still
// reach and scroll it.
QListWidget *listOf(const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setAccessibleName(name);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::TabFocus);
    return list;
}

// Puts a bold title over the content. The layout moves the content into the new box, whatever
// parent it was made with, and gives it all the spare height.
QWidget *titled(const QString &title, QWidget *content, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The label reads its text as HTML, so the title is escaped first: a "<" in it would otherwise
    // start a tag.
    auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), box);
    label->setBuddy(content);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    return box;
}

QChartView *chartView(const QString &name, QWidget *parent)
{
    auto *view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(name);
    view->setMinimumHeight(220);
    return view;
}

// The chart view takes the new chart and lets go of the old one.
void replaceChart(QChartView *view, QChart *chart)
{
    // The old chart has to be fetched before setChart, as chart() gives the new one afterwards.
    // Once replaced, it belongs to the caller, so without the delete each refresh would leak a
    // chart.
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

// Gives the path first offered in the save dialog, in the user's documents folder: a child
// "Ala/Ola" exported as "csv" gets "postępy-Ala-Ola.csv". Characters are replaced one for one, so
// the name keeps its length after the cut to kLongestShownName.
QString fileName(const QString &child, const char *extension)
{
    // A name is a child's, not a path: a slash in it stays out of the
    // folder, and what no file name may hold on Windows or Linux, nor a name
    // too long for one, stays out of the file's name.
    QString safe;
    for (const QChar c : child.left(kLongestShownName))
        safe.append(c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c) ? QChar(u'-') : c);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Both values go in with one arg call, which fills the markers in a single pass: a child's
    // name that holds "%2" stays as it is.
    return QDir(folder).filePath(QStringLiteral("postępy-%1.%2").arg(safe, QLatin1String(extension)));
}

// The deck's ties are the game's to break: the view lists them in order.
class FirstOfTies final : public RandomSource {
public:
    // The same answer at each draw, so chance has no part in what the tab lists.
    int random(int) override { return 0; }
    void seed(std::uint32_t) override {}
};

// The colours of an estimate, as the legend under the table names them.
struct EstimateColour {
    // The lower bound of the band, itself included; the upper bound is the entry before it.
    double from;
    const char *colour;
    const char16_t *meaning;
};
constexpr std::array<EstimateColour, 4> kEstimateColours{{
    {0.95, "#a5d6a7", u"zna (95 % i więcej)"},
    {0.80, "#dcedc8", u"prawie (80-95 %)"},
    {0.60, "#fff59d", u"uczy się (60-80 %)"},
    {0.00, "#ffcc80", u"trudne (poniżej 60 %)"},
}};
constexpr char kNotMetColour[] = "#eeeeee";

// Walks the bands from the top: 0.80 fails against 0.95, meets 0.80 and gives "#dcedc8"; 0.79 goes
// on to "#fff59d".
QString colourOf(double chance)
{
    for (const EstimateColour &entry : kEstimateColours) {
        if (chance >= entry.from)
            return QLatin1String(entry.colour);
    }
    // Reached only by a value that meets no bound, one below zero or not a number; it gets the
    // lowest band's colour.
    return QLatin1String(kEstimateColours.back().colour);
}

// Makes one table cell of coloured syllables. With met false the chance is not looked at: the
// syllable stands without a number, on the grey of kNotMetColour. An empty list gives a dash, so
// the cell is not blank.
QString syllablesCell(const QList<SyllableKnown> &syllables, bool met)
{
    QStringList parts;
    const QLocale polish(QLocale::Polish);
    for (const SyllableKnown &syllable : syllables) {
        // The number is rounded to a whole percent, while the colour below is chosen from the
        // unrounded chance: 0.874 reads "87 %" on the colour for 80-95 %. The last "%" has no
        // digit after it, so arg leaves it as text.
        const QString text = met ? QStringLiteral("%1&nbsp;%2&nbsp;%")
                                       .arg(syllable.syllable.toHtmlEscaped(),
                                            polish.toString(std::round(100 * syllable.chance)))
                                 : syllable.syllable.toHtmlEscaped();
        parts.append(QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span>")
                         .arg(met ? colourOf(syllable.chance) : QLatin1String(kNotMetColour), text));
    }
    return parts.isEmpty() ? QStringLiteral("–") : parts.join(QLatin1Char(' '));
}

} // namespace

// Builds the widgets first and reads the record last, since readChildren and showSelected write
// into nearly all of them. The widgets have Qt parents that delete them, so the member pointers
// own nothing.
ProgressWindow::ProgressWindow(EditorDialogs &dialogs, QString givenAddress, QDate today, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_today(today)
{
    setWindowTitle(QStringLiteral("Postępy"));
    auto *layout = new QVBoxLayout(this);
    auto *splitter = new QSplitter(this);
    m_children = new QListWidget(splitter);
    m_children->setAccessibleName(QStringLiteral("Dzieci"));
    m_children->setIconSize({24, 24});
    splitter->addWidget(m_children);

    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_heading = new QLabel(right);
    m_heading->setWordWrap(true);
    m_heading->setTextFormat(Qt::RichText);
    // A name of one unbroken word as wide as many screens (put into the
    // file by hand) must not widen the window: the heading takes the width
    // it is given, and such a name runs past its edge.
    m_heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rightLayout->addWidget(m_heading);
    // The figures of one exercise's words, or of all of them.
    m_exercise = new QComboBox(right);
    m_exercise->setObjectName(QStringLiteral("exercise"));
    m_exercise->setAccessibleName(QStringLiteral("Ćwiczenie"));
    m_exercise->addItem(QStringLiteral("Wszystkie ćwiczenia"), QString());
    // Each item carries the exercise's word as its data, and showSelected hands the current item's
    // data to readProgress; the name is only for display.
    for (const ExerciseKind &kind : kExercises)
        m_exercise->addItem(QString::fromUtf16(kind.name), QLatin1String(kind.word));
    auto *exerciseRow = new QHBoxLayout;
    auto *exerciseLabel = new QLabel(QStringLiteral("&Ćwiczenie:"), right);
    exerciseLabel->setBuddy(m_exercise);
    exerciseRow->addWidget(exerciseLabel);
    exerciseRow->addWidget(m_exercise);
    exerciseRow->addStretch(1);
    rightLayout->addLayout(exerciseRow);
    // activated comes only when the user picks an item. Code that sets the combo box's index
    // itself has to see to the refresh.
    connect(m_exercise, &QComboBox::activated, this, [this] { showSelected(); });
    m_tabs = new QTabWidget(right);
    rightLayout->addWidget(m_tabs, 1);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({150, 930});
    layout->addWidget(splitter, 1);

    auto *overview = new QWidget(m_tabs);
    auto *overviewLayout = new QVBoxLayout(overview);
    m_summary = new QTableWidget(overview);
    m_summary->setAccessibleName(QStringLiteral("Podsumowanie: ten tydzień i wcześniejsze"));
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->setFocusPolicy(Qt::TabFocus);
    m_summary->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_summary->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // No scroll bars are needed here, because showFigures fixes the table's height to exactly its
    // header and rows.
    m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overviewLayout->addWidget(m_summary);
    auto *charts = new QHBoxLayout;
    m_perDay = chartView(QStringLiteral("Wykres: słowa dziennie"), overview);
    m_firstTry = chartView(QStringLiteral("Wykres: ułożone za pierwszym razem, tydzień po tygodniu"), overview);
    charts->addWidget(m_perDay);
    charts->addWidget(m_firstTry);
    overviewLayout->addLayout(charts, 1);
    auto *lists = new QHBoxLayout;
    m_hardest = listOf(QStringLiteral("Najtrudniejsze słowa"), overview);
    m_syllables = listOf(QStringLiteral("Sylaby najczęściej nie na miejscu"), overview);
    lists->addWidget(titled(QStringLiteral("Najtrudniejsze słowa (złe ułożenia i podpowiedzi)"), m_hardest, overview));
    lists->addWidget(titled(QStringLiteral("Sylaby najczęściej nie na miejscu"), m_syllables, overview));
    overviewLayout->addLayout(lists);
    m_tabs->addTab(overview, QStringLiteral("Podsumowanie"));

    m_wordModel = new QStandardItemModel(this);
    // The cells show text in Polish format but sort by the raw value kept under this role. Sorted
    // as text, "10,5" would come before "9,0".
    m_wordModel->setSortRole(Qt::UserRole);
    QStringList headers;
    for (const WordColumn &column : kWordColumns)
        headers.append(QString::fromUtf16(column.header));
    m_wordModel->setHorizontalHeaderLabels(headers);
    // Has to follow setHorizontalHeaderLabels, which creates the header items; before it
    // horizontalHeaderItem gives null.
    for (int column = 0; column < static_cast<int>(kWordColumns.size()); ++column)
        m_wordModel->horizontalHeaderItem(column)->setToolTip(QString::fromUtf16(kWordColumns[column].tooltip));
    m_words = new QTableView(m_tabs);
    m_words->setAccessibleName(QStringLiteral("Słowa"));
    m_words->setModel(m_wordModel);
    m_words->setSortingEnabled(true);
    m_words->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_words->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_words->verticalHeader()->hide();
    m_words->verticalHeader()->setDefaultSectionSize(m_words->fontMetrics().height() + 8);
    // The counts as wide as they need, the word with the rest: at the
    // window's own size no column is left past its right edge.
    m_words->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Overrides the mode set for all columns a line above, so it has to come second.
    m_words->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_words->horizontalHeader()->setMinimumSectionSize(40);
    m_tabs->addTab(m_words, QStringLiteral("Słowa"));

    auto *scroll = new QScrollArea(m_tabs);
    // Lets the label follow the width of the view, so its text wraps there and scrolls only up and
    // down when it is long.
    scroll->setWidgetResizable(true);
    m_knowledge = new QLabel(scroll);
    m_knowledge->setObjectName(QStringLiteral("knowledge"));
    m_knowledge->setTextFormat(Qt::RichText);
    m_knowledge->setWordWrap(true);
    m_knowledge->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_knowledge->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_knowledge->setAccessibleName(QStringLiteral("Sylaby: co dziecko zna, czego się uczy i co dalej"));
    m_knowledge->setMargin(8);
    scroll->setWidget(m_knowledge);
    m_tabs->addTab(scroll, QStringLiteral("Sylaby"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    for (const ProgressButton &entry : kProgressButtons) {
        auto *button = buttons->addButton(QString::fromUtf16(entry.caption), QDialogButtonBox::ActionRole);
        button->setObjectName(QString::fromUtf16(entry.name));
        button->setToolTip(QString::fromUtf16(entry.tooltip));
        // Push buttons in a QDialog are auto-default, so Enter could press one of them. Turned
        // off, an export or a removal does not start from a stray Enter.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, entry.action);
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1180, 760);

    QString error;
    // An address that cannot be used does not stop the window: the reason is told and the place is
    // looked up again without that address.
    if (!recordPlaceOf(givenAddress, &m_place, &error)) {
        m_dialogs.tell(error);
        recordPlaceOf(QString(), &m_place, &error);
    }
    readChildren();
    // Connected only after the first fill. The direct call below shows the first child, and also
    // sets up the empty state when there are no children and no row ever changes.
    connect(m_children, &QListWidget::currentRowChanged, this, &ProgressWindow::showSelected);
    showSelected();
}

// Defined here rather than in the header, because the unique_ptr needs the whole RecordDatabase
// type to delete it and the header only declares its name.
ProgressWindow::~ProgressWindow() = default;

// Gives null for a name no button has. showFigures uses the result unchecked, which holds because
// both it and the constructor take the names from kProgressButtons.
QPushButton *ProgressWindow::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

// Opens the record anew and refills the list, keeping the same child selected by id where it is
// still there. If the record cannot be opened or read, the error is told and the list stays empty.
void ProgressWindow::readChildren()
{
    // The id is copied before m_list is cleared, since selected() points into that list.
    const QString current = selected() ? selected()->id : QString();
    m_list.clear();
    m_record = std::make_unique<RecordDatabase>();
    // Read only: looking at the progress makes and changes nothing.
    if (!m_record->open(m_place, RecordDatabase::Access::Read))
        m_dialogs.tell(m_record->error());
    else if (const std::optional<QList<Child>> all = m_record->children())
        m_list = *all;
    else
        m_dialogs.tell(m_record->error());
    // clear and the row changes below would each emit currentRowChanged and run showSelected on a
    // half-filled list. The blocker holds until the end of the method.
    const QSignalBlocker quiet(m_children);
    m_children->clear();
    for (const Child &child : std::as_const(m_list)) {
        // Giving the list as parent appends the item, so row n stays the child at m_list[n], as
        // selected() and showChild expect.
        auto *item = new QListWidgetItem(childSwatch(child.colour), shownName(child.name), m_children);
        if (child.id == current)
            m_children->setCurrentItem(item);
    }
    // Applies at the first fill and after the selected child was removed: the first child is
    // taken. With an empty list the current row stays -1.
    if (!m_children->currentItem() && m_children->count() > 0)
        m_children->setCurrentRow(0);
}

// The pointer leads into m_list and holds only until readChildren refills it. Null means no row is
// selected.
const Child *ProgressWindow::selected() const
{
    const int row = m_children ? m_children->currentRow() : -1;
    return row >= 0 && row < m_list.size() ? &m_list.at(row) : nullptr;
}

// Spaces around the given name and letter case do not count, so " ala " finds "Ala"; of several
// matches the first is taken. The row change itself runs showSelected; if that child is already
// current, nothing is read again.
bool ProgressWindow::showChild(const QString &name)
{
    for (int row = 0; row < m_list.size(); ++row) {
        if (m_list.at(row).name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            m_children->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

void ProgressWindow::showSelected()
{
    // Emptied first, so a failed read cannot leave the previous child's figures under the new
    // name.
    m_figures.reset();
    const Child *child = selected();
    if (child) {
        // m_record needs no check of its own: a child can be selected only if readChildren opened
        // the record and filled m_list from it.
        m_figures = readProgress(*m_record, child->name, m_today, m_exercise->currentData().toString());
        if (!m_figures)
            m_dialogs.tell(m_record->error());
    }
    showFigures();
    m_knowledge->clear();
    if (child && m_figures && m_figures->all().met > 0) {
        // These rows are asked for by name alone, without the chosen exercise. The choice still
        // matters above: with no word met in that exercise, the tab stays empty.
        if (const std::optional<QList<WordProgress>> rows = m_record->progress(child->name))
            showKnowledge(*child, *rows);
    }
}

// Fills everything but the syllables tab from m_figures. "Played" means that at least one word was
// met in the chosen exercise; without it the tabs are disabled and shown blank, and only the
// removal stays enabled for a selected child.
void ProgressWindow::showFigures()
{
    const Child *child = selected();
    const bool played = m_figures && m_figures->all().met > 0;
    for (const ProgressButton &entry : kProgressButtons)
        button(QString::fromUtf16(entry.name))->setEnabled(child && (played || entry.action == &ProgressWindow::removeChild));
    m_tabs->setEnabled(played);
    if (!child) {
        m_heading->setText(m_list.isEmpty() ? QStringLiteral("Nie ma jeszcze dzieci: dodaj je w oknie „Dzieci…”.")
                                            : QString());
    } else {
        m_heading->setText(QStringLiteral("<b style=\"font-size:large\">%1</b><br>%2")
                               .arg(shownName(child->name).toHtmlEscaped(),
                                    (m_figures ? playedText(*m_figures) : QString()).toHtmlEscaped()));
    }

    // Stands in when there is nothing to show, so the table, charts and lists below take the same
    // path and lose the last child's data. It lives to the end of the method, as the reference to
    // it needs.
    const ProgressFigures empty({}, {}, m_today);
    const ProgressFigures &figures = played ? *m_figures : empty;
    const QList<SummaryLine> lines = progressSummary(figures);
    const QStringList headers = summaryHeaders();
    // clear also drops the header items, so both headers are set again on each refresh.
    m_summary->clear();
    m_summary->setColumnCount(3);
    m_summary->setRowCount(static_cast<int>(lines.size()));
    // The first header is left out because the line labels stand in the vertical header; the other
    // three name the columns filled below.
    m_summary->setHorizontalHeaderLabels(headers.mid(1));
    for (int row = 0; row < lines.size(); ++row) {
        const SummaryLine &line = lines[row];
        auto *label = new QTableWidgetItem(line.label);
        label->setToolTip(line.tooltip);
        m_summary->setVerticalHeaderItem(row, label);
        const QStringList cells{line.thisWeek, line.weeksBefore, line.all};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(played ? cells[column] : QString());
            item->setTextAlignment(Qt::AlignCenter);
            m_summary->setItem(row, column, item);
        }
    }
    // As tall as its rows: the charts take the rest.
    m_summary->setFixedHeight(m_summary->horizontalHeader()->sizeHint().height() + m_summary->verticalHeader()->length()
                              + 2 * m_summary->frameWidth());
    replaceChart(m_perDay, wordsPerDayChart(figures));
    replaceChart(m_firstTry, firstTryChart(figures));

    m_hardest->clear();
    for (const WordFigures &word : figures.hardestWords(10))
        m_hardest->addItem(hardWordText(word));
    // Tells a child who played without mistakes from one who has not played: the first gets this
    // line, the second an empty list.
    if (played && m_hardest->count() == 0)
        m_hardest->addItem(QStringLiteral("Żadne: bez złych ułożeń i podpowiedzi."));
    m_syllables->clear();
    for (const Counted &counted : figures.misplacedSyllables(10))
        m_syllables->addItem(countedText(counted));
    if (played && m_syllables->count() == 0)
        m_syllables->addItem(QStringLiteral("Żadna."));

    m_words->setSortingEnabled(false);
    m_wordModel->setRowCount(0);
    const QLocale polish(QLocale::Polish);
    const QList<WordFigures> &words = figures.words();
    for (int row = 0; row < words.size(); ++row) {
        QList<QStandardItem *> cells;
        for (const WordColumn &column : kWordColumns) {
            const QVariant value = column.value(words[row]);
            auto *item = new QStandardItem;
            if (value.typeId() == QMetaType::QString) {
                item->setText(shownName(value.toString()));
                // The word's place in words() is the sort key instead of its text: compared by
                // character code, "ćma" would come after "zebra".
                item->setData(row, Qt::UserRole); // the Polish alphabet's order
            } else {
                item->setText(!value.isValid()                          ? QString()
                              : value.typeId() == QMetaType::Double ? polish.toString(value.toDouble(), 'f', 1)
                                                                    : polish.toString(value.toInt()));
                // A missing value shows as blank and sorts as -1, so in ascending order it comes
                // before a true 0 instead of mixing with it.
                item->setData(value.isValid() ? value : QVariant(-1.0), Qt::UserRole);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            cells.append(item);
        }
        m_wordModel->appendRow(cells);
    }
    // Turning sorting on sorts at once by whatever column the header last had; the next line then
    // returns to the word order, so each refresh starts from the same view.
    m_words->setSortingEnabled(true);
    m_words->sortByColumn(0, Qt::AscendingOrder);
}

// Rebuilds the deck from the folder's pictures, replays the child's past words through it and
// writes what it then says as HTML: the next words, a table of syllables by stage and the legend.
void ProgressWindow::showKnowledge(const Child &child, const QList<WordProgress> &rows)
{
    // The folder the child played last, with this machine's stage for the
    // child, as the game would deal from it now.
    QList<PastWord> past;
    for (const WordProgress &row : rows)
        past.append(pastWordOf(row));
    const QString folder = rows.isEmpty() ? QString() : rows.constLast().folder;
    // 0 means no limit. If the kept exercises hold the stage more than once, the last one counts.
    int stage = 0;
    for (const auto &[id, value] : readKeptExercises(keptExercisesPath(), child.id)) {
        if (id == ExerciseOption::Stage)
            stage = value;
    }
    const QStringList pictures = folder.isEmpty() ? QStringList() : PictureList::readNames(folder);
    QList<DeckWord> words;
    for (const QString &picture : pictures) {
        const QString name = PictureNameOf(picture);
        // With stage 2, words of stages 1 and 2 go in and one of stage 3 is left out; with 0 every
        // picture's word goes in.
        if (stage == 0 || wordStage(name) <= stage)
            words.append(deckWordOf(name));
    }
    FirstOfTies ties;
    PracticeScheduler deck(words, ties);
    // Has to come before ranked and syllablesByStage, whose answers are meant to rest on what the
    // child has done so far.
    deck.replay(past);

    QString html;
    if (words.isEmpty()) {
        html += QStringLiteral("<p><b>Co dalej:</b> katalogu gry %1, w którym dziecko grało ostatnio, nie ma na tym "
                               "komputerze albo nie ma w nim obrazków.</p>")
                    .arg(shownName(QDir::toNativeSeparators(folder)).toHtmlEscaped());
    } else {
        QStringList next;
        // The deck answers with at most five indexes into words, so that list must keep the order
        // in which the deck was given it.
        for (const int index : deck.ranked(QDateTime::currentMSecsSinceEpoch(), 5))
            next.append(shownName(words.at(index).word).toHtmlEscaped());
        html += QStringLiteral("<p><b>Co dalej:</b> %1.<br><small>Tak gra dobierze słowa z katalogu %2, gdy w "
                               "„Ćwiczeniach” są włączone „Słowa dobierane do dziecka”%3.</small></p>")
                    .arg(next.join(QStringLiteral(", ")),
                         shownName(QDir::toNativeSeparators(folder)).toHtmlEscaped(),
                         stage ? QStringLiteral(" (do etapu %1)").arg(stage) : QString());
    }
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">"
                           "<tr><th>Etap</th><th>Zna</th><th>Uczy się</th><th>Jeszcze nie spotkało</th></tr>");
    for (const StageSyllables &of : deck.syllablesByStage()) {
        // A stage with nothing in any of its three groups gets no row.
        if (of.known.isEmpty() && of.learning.isEmpty() && of.notMet.isEmpty())
            continue;
        // The stage goes in alone, as a number cannot bring in a new marker. The other four go in
        // with one call, so the percent signs already in the cells are not read as markers.
        html += QStringLiteral("<tr><td>%1. %2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                    .arg(of.stage)
                    .arg(QString::fromUtf16(stageNumbered(of.stage).name).toHtmlEscaped(),
                         syllablesCell(of.known, true), syllablesCell(of.learning, true),
                         syllablesCell(of.notMet, false));
    }
    html += QStringLiteral("</table><p><small>");
    QStringList legend;
    for (const EstimateColour &entry : kEstimateColours)
        legend.append(QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span>")
                          .arg(QLatin1String(entry.colour), QString::fromUtf16(entry.meaning)));
    legend.append(QStringLiteral("<span style=\"background-color:%1\">&nbsp;jeszcze nie spotkało&nbsp;</span>")
                      .arg(QLatin1String(kNotMetColour)));
    html += QStringLiteral("Liczba przy sylabie to szansa, że dziecko położy ją dobrze, według tego, co zrobiło "
                           "dotąd: ") + legend.join(QLatin1Char(' ')) + QStringLiteral("</small></p>");
    m_knowledge->setText(html);
}

// Writes all the child's words, whichever exercise is chosen in the window, as they are read from
// the record after the file is picked. Closing the file dialog ends it without a message.
void ProgressWindow::exportCsv()
{
    const Child *child = selected();
    if (!child)
        return;
    const QString path = m_dialogs.chooseSaveFile(QStringLiteral("Zapisz postępy jako CSV"),
                                                  fileName(child->name, "csv"),
                                                  QStringLiteral("Plik CSV (*.csv)"));
    if (path.isEmpty())
        return;
    const std::optional<QList<WordProgress>> rows = m_record->progress(child->name);
    if (!rows) {
        m_dialogs.tell(m_record->error());
        return;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place only at commit. If a step fails,
    // the later ones are skipped and a file already at that path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(progressCsv(*rows)) < 0 || !file.commit()) {
        m_dialogs.tell(QStringLiteral("Nie można zapisać pliku %1: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    m_dialogs.tell(QStringLiteral("Zapisano %1 w pliku %2.")
                       .arg(wordCountText(static_cast<int>(rows->size())), QDir::toNativeSeparators(path)));
}

// Unlike the CSV, the report is made from m_figures, so it covers the exercise chosen in the
// window. After a failed read there are no figures and nothing is asked.
void ProgressWindow::exportPdf()
{
    const Child *child = selected();
    if (!child || !m_figures)
        return;
    const QString path = m_dialogs.chooseSaveFile(QStringLiteral("Zapisz raport postępów"),
                                                  fileName(child->name, "pdf"), QStringLiteral("Plik PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QString error; !saveProgressPdf(path, child->name, *m_figures, m_today, &error)) {
        m_dialogs.tell(error);
        return;
    }
    m_dialogs.tell(QStringLiteral("Raport zapisano w pliku %1.").arg(QDir::toNativeSeparators(path)));
}

// Asks first, then removes the child through a separate connection opened for writing, and reads
// the list anew whether or not that worked.
void ProgressWindow::removeChild()
{
    const Child *child = selected();
    if (!child)
        return;
    // A copy, so the name and id do not depend on m_list while the question is open and the
    // removal runs.
    const Child removed = *child;
    if (!m_dialogs.confirm(childRemovalQuestion(removed.name)))
        return;
    // Closes the read connection before the same place is opened for writing. m_record is null
    // from here until readChildren, so nothing that reads the record may be called in between.
    m_record.reset();
    bool nobodyLeft = false;
    {
        // The inner block closes this connection before the file may be deleted and before
        // readChildren opens the record again.
        RecordDatabase record;
        // The checks stop at the first failure, so nothing is removed from a record that did not
        // open or cannot be written, and the error told is that step's.
        if (!record.open(m_place, RecordDatabase::Access::Write) || !record.checkWritable()
            || !record.removeChild(removed.id)) {
            m_dialogs.tell(record.error());
        } else {
            const std::optional<QList<Child>> left = record.children();
            // True only if the list was read and is empty. A failed read leaves it false, so the
            // file is kept when in doubt.
            nobodyLeft = left && left->isEmpty();
        }
    }
    if (nobodyLeft)
        removeEmptyRecordFile(m_place);
    readChildren();
    // Called directly because readChildren blocks the signal that would otherwise show the newly
    // selected child.
    showSelected();
}

} // namespace brelonka
