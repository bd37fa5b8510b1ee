// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace brelonka {

class Browser;
class Dialogs;

// Where the picture of the about window leads, and the name shown under it.
struct Homepage {
    QUrl address;
    QString name;
};

// The about window: who made the game, for whom, the pictures it was started
// with, and whose rights to respect. Its picture opens the homepage. Its
// controls are made when it is first shown or asked for.
class AboutWindow final : public QDialog {
    Q_OBJECT

public:
    // pictureCount: the pictures of the folder the game started with; the
    // text keeps that number for the whole run.
    AboutWindow(int pictureCount, Homepage homepage, Browser &browser, Dialogs &dialogs,
                QWidget *parent = nullptr);

    // The text for a start with this many pictures.
    static QString memoText(int pictureCount);

    // Asking for a control makes the controls, as showing the window does.
    QPlainTextEdit *memo() const { return built().m_memo; }
    QLabel *picture() const { return built().m_picture; }
    QLabel *link() const { return built().m_link; }
    QPushButton *closeButton() const { return built().m_close; }

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AboutWindow &build();
    const AboutWindow &built() const { return const_cast<AboutWindow *>(this)->build(); }
    void Image1Click();

    int m_pictureCount;
    Homepage m_homepage;
    Browser &m_browser;
    Dialogs &m_dialogs;
    QPlainTextEdit *m_memo = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_link = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace brelonka
