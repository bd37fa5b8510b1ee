#pragma once

#include <QImage>
#include <QString>

namespace brelonka {

// A 400 x 400 picture: the emoji drawn large and centred on white, or the
// word itself when there is no emoji. Gives a null image, and says why in
// fault, when the emoji font or one of its characters is missing: another
// font's drawing would make a different picture on every machine.
QImage drawPicture(const QString &emoji, const QString &word, QString *fault = nullptr);

} // namespace brelonka
