// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtPolish.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

using namespace brelonka;

class QtPolishTest : public QObject {
    Q_OBJECT

private slots:
    // Run first: once installed, the translation stays for the process.
    void withoutTheTranslationTheWordsStayEnglish()
    {
        QTemporaryDir empty;
        QVERIFY(!installQtPolish(*QCoreApplication::instance(), empty.path()));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }

    // The buttons of the questions a parent answers, and the file dialog's.
    void theToolkitsOwnWordsArePolish()
    {
        QVERIFY(installQtPolish(*QCoreApplication::instance()));
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Tak"));
        QCOMPARE(buttons.button(QDialogButtonBox::No)->text(), QStringLiteral("&Nie"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));

        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.labelText(QFileDialog::Reject), QStringLiteral("Anuluj"));
    }
};

QTEST_MAIN(QtPolishTest)
#include "QtPolishTest.moc"
