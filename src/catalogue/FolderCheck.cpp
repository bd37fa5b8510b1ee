// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/FolderCheck.h"

#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace brelonka {

namespace {

bool isBadlyFormed(const QString &name)
{
    // "-.JPG" from a camera's upper-case names too: a hyphen before the
    // extension would lay out an empty syllable that can never be placed.
    return name.startsWith(QLatin1Char('-')) || name.contains(QLatin1String("-.jpg"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("--")) || name.contains(QLatin1Char(' '))
        // No word at all, and "*", which ends the word early when it is laid out.
        || PictureNameOf(name).isEmpty() || name.contains(QLatin1Char('*'));
}

QString badNameMessage(const QString &name)
{
    return QStringLiteral("Wykryto błędną nzwę obrazka : \n") + QString(12, QLatin1Char(' ')) + name
        + QStringLiteral("\nPopraw i uruchom aplikację ponownie lub wybierz inny katalog z obrazkami.");
}

QString tooManySyllablesMessage(const QString &name, int count)
{
    return QStringLiteral("Wykryto zbyt dużą liczbę sylab (") + QString::number(count)
        + QStringLiteral(") w wyrazie : \n") + name
        + QStringLiteral("\nMaksymalna liczba sylab to 10. Popraw i uruchom aplikację ponownie lub "
                         "wybierz inny katalog z obrazkami.");
}

} // namespace

QString pictureNameFault(const QString &fileName)
{
    if (isBadlyFormed(fileName))
        return badNameMessage(fileName);
    const int count = syllableCountOf(fileName);
    if (count > MaxSyllables)
        return tooManySyllablesMessage(fileName, count);
    return {};
}

QString pictureNameFaultForTools(const QString &fileName)
{
    const bool control = std::any_of(fileName.begin(), fileName.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    return control ? badNameMessage(fileName) : pictureNameFault(fileName);
}

FolderVerdict SprawdzPoprawnoscZasobow(PictureList &list)
{
    // The same names get the same verdict: a big folder is checked once.
    if (const auto &checked = list.checked()) {
        list.select(checked->selected);
        return checked->verdict;
    }
    FolderVerdict verdict;
    for (int i = 0; i < list.count(); ++i) {
        list.select(i);
        const QString name = list.selectedName();
        if (const QString fault = pictureNameFault(name); !fault.isEmpty()) {
            verdict = {false, name, fault};
            break;
        }
    }
    list.setChecked({verdict, list.selectedIndex()});
    return verdict;
}

namespace {

// A folder's x right lets its files be opened; Windows has no such right
// (and calls only programs executable).
bool mayEnter(const QFileInfo &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return true;
#else
    return folder.isExecutable();
#endif
}

} // namespace

QString picturelessFolderMessage(const QString &folder)
{
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    // Why it cannot be opened, as a parent reads it; the file system is
    // asked through Qt, whose paths are whole on Windows too.
    QString fault;
    if (!info.exists())
        fault = QStringLiteral("taki katalog nie istnieje");
    else if (!info.isDir())
        fault = QStringLiteral("to nie jest katalog");
    else if (!info.isReadable() || !mayEnter(info))
        fault = QStringLiteral("brak uprawnień do jego odczytu");
    if (!fault.isEmpty()) {
        return QStringLiteral("Nie można otworzyć katalogu z obrazkami:\n%1\n(%2).\n"
                              "Sprawdź, czy jest na miejscu i czy wolno go czytać, albo uruchom grę w innym "
                              "katalogu gry. Program kończy pracę.")
            .arg(shown, fault);
    }
    QString other;
    QDirIterator files(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (other.isEmpty() && files.hasNext())
        other = files.nextFileInfo().fileName();
    const QString besides =
        other.isEmpty() ? QString()
                        : QStringLiteral("Są w nim inne pliki (np. %1), ale gra pokazuje tylko obrazki .jpg.\n").arg(other);
    return QStringLiteral("W katalogu z obrazkami nie ma jeszcze żadnego obrazka JPG:\n%1\n%2"
                          "Dodaj obrazki w programie „Brelonka: obrazki i nagrania” (brelonka-edytor) albo uruchom "
                          "grę w innym katalogu gry. Program kończy pracę.")
        .arg(shown, besides);
}

} // namespace brelonka
