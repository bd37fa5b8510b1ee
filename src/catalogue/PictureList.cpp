#include "catalogue/PictureList.h"

#include "catalogue/ResourceFolder.h"

#include <QCollator>
#include <QDir>

#include <algorithm>
#include <utility>

namespace brelonka {

void PictureList::setFolder(const QString &folder)
{
    // Hidden files stay out, as in every file manager: "._bu-ty.jpg" left by
    // another system on a memory stick is no picture.
    // Qt leaves out names that are not UTF-8, which could not be opened by
    // the name it would read; the content tool's check reports them.
    QStringList names = QDir(QDir::cleanPath(folder)).entryList({kPictureMask}, QDir::Files, QDir::Unsorted);
    // As a Polish reader orders words: "ćma" after "cebula", "Ala" beside "ala".
    QCollator polish{QLocale(QLocale::Polish, QLocale::Poland)};
    polish.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&polish](const QString &a, const QString &b) {
        return polish.compare(a, b) < 0;
    });
    setNames(folder, std::move(names));
}

void PictureList::setNames(const QString &folder, QStringList names)
{
    m_folder = QDir::cleanPath(folder);
    m_names = std::move(names);
    m_selected = m_names.isEmpty() ? -1 : 0;
}

QString PictureList::pictureFolder() const
{
    return m_folder + kSeparator;
}

} // namespace brelonka
