#include "qt/PictureDecoding.h"

#include <QImageReader>

namespace brelonka {

QImage decodeForBox(const QString &path, QSize box)
{
    // Decoding at the box's size, not the photo's, keeps a 12-megapixel
    // camera picture from costing tens of megabytes and milliseconds a round.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return {};
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize target = upright.scaled(box, Qt::KeepAspectRatio);
    reader.setScaledSize(turned ? target.transposed() : target);
    return reader.read();
}

} // namespace brelonka
