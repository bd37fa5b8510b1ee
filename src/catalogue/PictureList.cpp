#include "catalogue/PictureList.h"

#include "catalogue/ResourceFolder.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace brelonka {

void PictureList::setFolder(const QString &folder)
{
    m_folder = QDir::cleanPath(folder);
    // Hidden files stay out, as in every file manager: "._bu-ty.jpg" left by
    // another system on a memory stick is no picture.
    m_names = QDir(m_folder).entryList({kPictureMask}, QDir::Files, QDir::Unsorted);
    // As a Polish reader orders words: "ćma" after "cebula", "Ala" beside "ala".
    QCollator polish{QLocale(QLocale::Polish, QLocale::Poland)};
    polish.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(m_names.begin(), m_names.end(), [&polish](const QString &a, const QString &b) {
        return polish.compare(a, b) < 0;
    });
    m_selected = m_names.isEmpty() ? -1 : 0;
}

QString PictureList::pictureFolder() const
{
    return m_folder + kSeparator;
}

} // namespace brelonka
