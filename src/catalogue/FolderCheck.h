#pragma once

#include <QString>

namespace brelonka {

class Dialogs;
class PictureList;

inline constexpr int MaxSyllables = 10;

struct FolderVerdict {
    bool ok = true;
    QString badName;
};

// Why a picture's file name is refused, or an empty text when it is fine.
QString pictureNameFault(const QString &fileName);

// Tests every name of the list in order and reports the first bad one in a
// message box. Leaves the list's selection on the bad name, or on the last
// entry when all pass.
FolderVerdict SprawdzPoprawnoscZasobow(PictureList &list, Dialogs &dialogs);

} // namespace brelonka
