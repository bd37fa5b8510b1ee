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
// with, and whose rights to respect. Its picture opens the homepage.
class AboutWindow final : public QDialog {
    Q_OBJECT

public:
    // pictureCount: the pictures of the folder the game started with; the
    // text keeps that number for the whole run.
    AboutWindow(int pictureCount, Homepage homepage, Browser &browser, Dialogs &dialogs,
                QWidget *parent = nullptr);

    // The text for a start with this many pictures.
    static QString memoText(int pictureCount);

    QPlainTextEdit *memo() const { return m_memo; }
    QLabel *picture() const { return m_picture; }
    QLabel *link() const { return m_link; }
    QPushButton *closeButton() const { return m_close; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Image1Click();

    Homepage m_homepage;
    Browser &m_browser;
    Dialogs &m_dialogs;
    QPlainTextEdit *m_memo = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_link = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace brelonka
