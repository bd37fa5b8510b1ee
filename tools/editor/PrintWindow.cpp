// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/PrintWindow.h"

#include "catalogue/PictureName.h"
#include "catalogue/PolishCounts.h"
#include "catalogue/SyllableStage.h"
#include "editor/EditorDialogs.h"
#include "qt/QtRandomSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <random>
#include <utility>

namespace brelonka {

namespace {

// Each kind's name, in the order of the choice.
const std::pair<SheetKind, const char16_t *> kKinds[]{
    {SheetKind::Cards, u"Karty z sylabami"},
    {SheetKind::Table, u"Tabela sylab"},
    {SheetKind::Worksheet, u"Karty pracy z obrazkami"},
};

} // namespace

// Fills the choices from the pictures given at the start; later changes in the folder do not reach
// an open window. Each list entry carries its value as item data, which request() reads back, so
// the captions can change freely.
PrintWindow::PrintWindow(EditorDialogs &dialogs, QStringList pictures, QStringList chosen, QString pictureFolder,
                         QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_pictures(std::move(pictures))
    , m_chosen(std::move(chosen))
    , m_pictureFolder(std::move(pictureFolder))
{
    setWindowTitle(QStringLiteral("Drukuj"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kind"));
    for (const auto &[kind, name] : kKinds)
        m_kind->addItem(QString::fromUtf16(name), static_cast<int>(kind));
    form->addRow(QStringLiteral("Co wydrukować:"), m_kind);
    m_stage = new QComboBox(this);
    m_stage->setObjectName(QStringLiteral("stage"));
    // The first entry is the default and carries the last stage as its limit, so the stage filter
    // in request() works the same way for it as for the others.
    m_stage->addItem(QStringLiteral("wszystkie słowa (%1)").arg(wordCountText(static_cast<int>(m_pictures.size()))),
                     kLastStage);
    // A stage that adds no word to the one before is no other choice.
    qsizetype before = 0;
    for (const SyllableStage &stage : kSyllableStages) {
        const auto upTo = std::count_if(m_pictures.begin(), m_pictures.end(), [&stage](const QString &picture) {
            return wordStage(PictureNameOf(picture)) <= stage.number;
        });
        // With 9 pictures and running counts of 4, 4, 7 and 9, the first and third stages are
        // listed: the second adds nothing, and the fourth equals the entry for all words.
        const bool another = upTo > before && upTo < m_pictures.size();
        // Moved on for unlisted stages too, so each stage is compared with the one just before it.
        before = upTo;
        if (another)
            m_stage->addItem(QStringLiteral("do etapu %1: %2 (%3)")
                                 .arg(stage.number)
                                 .arg(QString::fromUtf16(stage.name), wordCountText(static_cast<int>(upTo))),
                             stage.number);
    }
    form->addRow(QStringLiteral("Słowa:"), m_stage);
    m_chosenOnly = new QCheckBox(
        QStringLiteral("tylko zaznaczone na liście (%1)").arg(wordCountText(static_cast<int>(m_chosen.size()))), this);
    m_chosenOnly->setObjectName(QStringLiteral("chosenOnly"));
    m_chosenOnly->setEnabled(!m_chosen.isEmpty());
    form->addRow(QString(), m_chosenOnly);
    m_capitals = new QCheckBox(QStringLiteral("WIELKIE LITERY"), this);
    m_capitals->setObjectName(QStringLiteral("capitals"));
    form->addRow(QString(), m_capitals);
    // Off: a worksheet with its answers under the pictures asks nothing.
    m_answers = new QCheckBox(QStringLiteral("słowo pod obrazkiem (odpowiedź)"), this);
    m_answers->setObjectName(QStringLiteral("answers"));
    m_answers->setToolTip(QStringLiteral("Karty pracy: pod każdym obrazkiem jego słowo"));
    // The box is only disabled for the other kinds and keeps its tick, so the choice is still
    // there when the worksheet is picked again.
    const auto worksheetOnly = [this] {
        m_answers->setEnabled(static_cast<SheetKind>(m_kind->currentData().toInt()) == SheetKind::Worksheet);
    };
    connect(m_kind, &QComboBox::currentIndexChanged, this, worksheetOnly);
    // Called once by hand, because the first kind was selected before the connection was made and
    // no signal will come for it.
    worksheetOnly();
    form->addRow(QString(), m_answers);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Buttons with the action role do not close the dialog, so several sheets can be printed or
    // saved in turn; Close arrives as rejected().
    QPushButton *preview = buttons->addButton(QStringLiteral("Podgląd i druk…"), QDialogButtonBox::ActionRole);
    preview->setObjectName(QStringLiteral("preview"));
    QPushButton *save = buttons->addButton(QStringLiteral("Zapisz PDF…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("savePdf"));
    connect(preview, &QPushButton::clicked, this, &PrintWindow::preview);
    connect(save, &QPushButton::clicked, this, &PrintWindow::savePdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The stage and the tick box narrow the list together: a chosen word of stage 3 is left out when
// the limit is stage 2. The order is that of m_pictures, not the order of choosing.
std::optional<SheetRequest> PrintWindow::request() const
{
    const int stage = m_stage->currentData().toInt();
    QStringList pictures;
    for (const QString &picture : m_pictures) {
        if (wordStage(PictureNameOf(picture)) > stage)
            continue;
        if (m_chosenOnly->isChecked() && !m_chosen.contains(picture))
            continue;
        pictures.append(picture);
    }
    if (pictures.isEmpty()) {
        m_dialogs.tell(QStringLiteral("Nie ma żadnego słowa do wydruku: żadne zaznaczone słowo nie jest z tego "
                                      "etapu ani wcześniejszych."));
        return std::nullopt;
    }
    const auto kind = static_cast<SheetKind>(m_kind->currentData().toInt());
    // The kind is tested again because a disabled answers box may still be ticked from an earlier
    // worksheet.
    return SheetRequest{kind,  sheetWordsOf(pictures), m_pictureFolder, m_capitals->isChecked(), stage,
                        kind == SheetKind::Worksheet && m_answers->isChecked()};
}

void PrintWindow::preview()
{
    const std::optional<SheetRequest> sheets = request();
    if (!sheets)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                      QPageLayout::Millimeter));
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    // The same shuffle on the screen and on paper.
    const std::uint32_t seed = std::random_device()();
    // The preview asks for painting again when the page setup changes and when it prints, so the
    // generator is made and seeded anew each time. Capturing the request by reference works
    // because exec() below returns before it goes out of scope.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&sheets, seed](QPrinter *paper) {
        QtRandomSource random;
        random.seed(seed);
        // Being local, the painter ends its work on the printer when the handler returns.
        QPainter painter(paper);
        paintSheets(painter, *paper, *sheets, random);
    });
    dialog.exec();
}

void PrintWindow::savePdf()
{
    const std::optional<SheetRequest> sheets = request();
    if (!sheets)
        return;
    // The suggested name is the caption of the chosen kind, such as "Tabela sylab.pdf" in the home
    // folder.
    const QString path = m_dialogs.chooseSaveFile(QStringLiteral("Zapisz do druku"),
                                                  QDir::home().filePath(m_kind->currentText() + QStringLiteral(".pdf")),
                                                  QStringLiteral("Plik PDF (*.pdf)"));
    // An empty path is taken as a cancelled choice, so the window goes back to waiting without a
    // message.
    if (path.isEmpty())
        return;
    // The error text lives only inside this if, and the message of success below is reached only
    // when the file was written.
    if (QString error; !saveSheetsPdf(path, *sheets, &error)) {
        m_dialogs.tell(error);
        return;
    }
    m_dialogs.tell(QStringLiteral("Zapisano w pliku %1.").arg(QDir::toNativeSeparators(path)));
}

} // namespace brelonka
