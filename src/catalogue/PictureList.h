#pragma once

#include <QString>
#include <QStringList>

namespace brelonka {

// The pictures of one folder: its "*.jpg" files (letter case ignored), in
// Polish alphabetical order with case ignored, as bare file names. The
// selected entry is the picture on show.
class PictureList {
public:
    // Points the list at a folder and reads it again. A missing or unreadable
    // folder gives an empty list.
    void setFolder(const QString &folder);
    // Points the list at a folder with names already read, kept in their order.
    void setNames(const QString &folder, QStringList names);

    QString folder() const { return m_folder; }
    // The folder followed by the separator: the prefix of every picture and
    // word-sound path.
    QString pictureFolder() const;

    int count() const { return static_cast<int>(m_names.size()); }
    QString at(int index) const { return m_names.value(index); }
    const QStringList &names() const { return m_names; }

    int selectedIndex() const { return m_selected; }
    void select(int index) { m_selected = index; }
    QString selectedName() const { return m_names.value(m_selected); }

private:
    QString m_folder;
    QStringList m_names;
    int m_selected = -1;
};

} // namespace brelonka
