#include "qt/QtBrowser.h"

#include <QDesktopServices>

namespace brelonka {

bool QtBrowser::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace brelonka
