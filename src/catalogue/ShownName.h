// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

// The longest name shown whole: the editor takes names of 40 characters,
// the longest Polish words are about 30. A longer one can only have been
// put into a file by hand.
inline constexpr qsizetype kLongestShownName = 60;

// A name from outside (a child's, a picture's word, a syllable) as a window
// or a page shows it: whole, on one line, in its own direction. A line or
// paragraph separator or a control character in it would break the line it
// stands on and lose the rest: each becomes a space. The name is isolated
// (U+2068 ... U+2069), so that a right-to-left name, or a direction override
// left open in it, cannot turn the text after it around. A name longer than
// kLongestShownName keeps its beginning and its end around "…", so that no
// message, heading or file name grows past what holds it.
inline QString shownName(const QString &name)
{
    constexpr char16_t kFirstStrongIsolate = 0x2068;
    constexpr char16_t kPopIsolate = 0x2069;
    QString kept = name;
    if (name.size() > kLongestShownName) {
        // Cut between characters, never inside a pair of surrogates.
        const auto cut = [&name](qsizetype at) { return name.at(at - 1).isHighSurrogate() ? at - 1 : at; };
        const qsizetype head = cut(kLongestShownName * 2 / 3);
        const qsizetype tail = name.size() - cut(name.size() - (kLongestShownName - kLongestShownName * 2 / 3 - 1));
        kept = name.left(head) + QChar(0x2026) + name.right(tail);
    }
    QString shown;
    shown.reserve(kept.size() + 2);
    shown.append(QChar(kFirstStrongIsolate));
    // The name's own isolates are closed within it, and a close of its own
    // left out, so that the last one closes the name's isolate.
    int open = 0;
    for (const QChar c : kept) {
        const char16_t code = c.unicode();
        if (code >= 0x2066 && code <= 0x2068) {
            ++open;
        } else if (code == kPopIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        const QChar::Category category = c.category();
        const bool breaks = category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph;
        shown.append(breaks ? QChar(u' ') : c);
    }
    shown.append(QString(open, QChar(kPopIsolate)));
    shown.append(QChar(kPopIsolate));
    return shown;
}

} // namespace brelonka
