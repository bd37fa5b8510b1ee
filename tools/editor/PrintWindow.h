// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/SheetPdf.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;

namespace brelonka {

class EditorDialogs;

// "Drukuj": cards, the syllable table or worksheets of the folder's words,
// all, those up to a stage, or those chosen in the list, in capitals when
// asked; seen in a print preview and printed on a printer, or saved as PDF.
class PrintWindow final : public QDialog {
    Q_OBJECT

public:
    // pictures: the folder's pictures' file names; chosen: those chosen in its list.
    PrintWindow(EditorDialogs &dialogs, QStringList pictures, QStringList chosen, QString pictureFolder,
                QWidget *parent = nullptr);

    QComboBox *kind() const { return m_kind; }
    QComboBox *stage() const { return m_stage; }
    QCheckBox *chosenOnly() const { return m_chosenOnly; }
    QCheckBox *capitals() const { return m_capitals; }
    QCheckBox *answers() const { return m_answers; }

    // What the choices print; nothing, after saying so, when no word is chosen.
    std::optional<SheetRequest> request() const;
    // "Podgląd i druk…" and "Zapisz PDF…".
    void preview();
    void savePdf();

private:
    EditorDialogs &m_dialogs;
    QStringList m_pictures;
    QStringList m_chosen;
    QString m_pictureFolder;
    QComboBox *m_kind = nullptr;
    QComboBox *m_stage = nullptr;
    QCheckBox *m_chosenOnly = nullptr;
    QCheckBox *m_capitals = nullptr;
    QCheckBox *m_answers = nullptr;
};

} // namespace brelonka
