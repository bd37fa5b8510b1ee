// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/RecordPlace.h"
#include "record/ProgressFigures.h"
#include "seams/Record.h"

#include <QDate>
#include <QDialog>

#include <memory>
#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace brelonka {

class EditorDialogs;
class RecordDatabase;

// "Postępy": how each child is doing, for parents, teachers and speech
// therapists. The summary of this week against the weeks before, the charts,
// the hardest words and the syllables out of place, and a sortable table of
// every word; exported as CSV and as a one-page PDF report; a child removed
// with their record after a question. It only reads the record until then.
class ProgressWindow final : public QDialog {
    Q_OBJECT

public:
    // givenAddress: the server named on the command line, which wins over
    // the kept one; today decides what "this week" is.
    ProgressWindow(EditorDialogs &dialogs, QString givenAddress, QDate today, QWidget *parent = nullptr);
    ~ProgressWindow() override;

    QListWidget *children() const { return m_children; }
    QTableWidget *summary() const { return m_summary; }
    QTableView *words() const { return m_words; }
    QListWidget *hardestWords() const { return m_hardest; }
    QListWidget *misplacedSyllables() const { return m_syllables; }
    QChartView *wordsPerDay() const { return m_perDay; }
    QChartView *firstTry() const { return m_firstTry; }
    QLabel *heading() const { return m_heading; }
    // The figures of one exercise, or of all ("Wszystkie ćwiczenia").
    QComboBox *exercise() const { return m_exercise; }
    // "Sylaby": what the deck that follows the child knows of them, and what it deals next.
    QLabel *knowledge() const { return m_knowledge; }
    QPushButton *button(const QString &name) const;
    const std::optional<ProgressFigures> &figures() const { return m_figures; }

    // Shows the child with that name; false when there is none.
    bool showChild(const QString &name);
    void exportCsv();
    void exportPdf();
    void removeChild();

private:
    void readChildren();
    void showSelected();
    void showFigures();
    void showKnowledge(const Child &child, const QList<WordProgress> &rows);
    const Child *selected() const;

    EditorDialogs &m_dialogs;
    QDate m_today;
    RecordPlace m_place;
    std::unique_ptr<RecordDatabase> m_record;
    QList<Child> m_list;
    std::optional<ProgressFigures> m_figures;
    QListWidget *m_children = nullptr;
    QLabel *m_heading = nullptr;
    QComboBox *m_exercise = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTableWidget *m_summary = nullptr;
    QChartView *m_perDay = nullptr;
    QChartView *m_firstTry = nullptr;
    QListWidget *m_hardest = nullptr;
    QListWidget *m_syllables = nullptr;
    QStandardItemModel *m_wordModel = nullptr;
    QTableView *m_words = nullptr;
    QLabel *m_knowledge = nullptr;
};

} // namespace brelonka
