#pragma once

#include "seams/TextMeasure.h"

#include <QFont>
#include <QLabel>

namespace brelonka {

// The Qt font of a board font; "default" is the application's own font.
QFont toQFont(const LabelFont &font);

// Answers with the size a label takes for the caption, as the window's labels
// size themselves.
class QtTextMeasure final : public TextMeasure {
public:
    QSize measure(const QString &text, const LabelFont &font) override;

private:
    QLabel m_probe;
};

} // namespace brelonka
