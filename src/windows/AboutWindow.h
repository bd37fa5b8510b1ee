#pragma once

#include <QDialog>

namespace brelonka {

class AboutWindow final : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
};

} // namespace brelonka
