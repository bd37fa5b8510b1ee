/*
 * Finds installed data relative to the program's own folder, so QCoreApplication must exist before
 * either path is asked for.
 */
#include "app/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace brelonka {

QString dataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/brelonka"));
}

QString shoutFilePath()
{
    return dataFolder() + QStringLiteral("/okrzyk.wav");
}

} // namespace brelonka
