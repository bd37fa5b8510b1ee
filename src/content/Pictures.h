#pragma once

#include <QImage>
#include <QString>

namespace brelonka {

// A 400 x 400 picture: the emoji drawn large and centred on white, or the
// word itself when there is no emoji.
QImage drawPicture(const QString &emoji, const QString &word);

} // namespace brelonka
