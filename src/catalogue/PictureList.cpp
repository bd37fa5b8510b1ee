#include "catalogue/PictureList.h"

#include "catalogue/ResourceFolder.h"

#include <QDir>

namespace brelonka {

void PictureList::setFolder(const QString &folder)
{
    m_folder = QDir::cleanPath(folder);
    // Hidden files stay out, as in every file manager: "._bu-ty.jpg" left by
    // another system on a memory stick is no picture.
    m_names = QDir(m_folder).entryList({kPictureMask}, QDir::Files, QDir::Name);
    m_selected = m_names.isEmpty() ? -1 : 0;
}

QString PictureList::pictureFolder() const
{
    return m_folder + kSeparator;
}

} // namespace brelonka
