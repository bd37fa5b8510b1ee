// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace brelonka {

// A colour of the game's own, or the toolkit's default colour.
class Colour {
public:
    // Black.
    constexpr Colour() = default;

    // From the numbers of the form's tables, 0x00BBGGRR: red in the low byte.
    static constexpr Colour fromBgr(quint32 bgr) { return Colour(bgr & 0xFFFFFF); }
    static constexpr Colour rgb(int red, int green, int blue)
    {
        return Colour(quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16);
    }
    // The toolkit's own colour for where it is used (text, a window, a
    // button's face), which the desktop's theme may change.
    static constexpr Colour toolkitDefault() { return Colour(kToolkitDefault); }

    constexpr bool isToolkitDefault() const { return m_bgr == kToolkitDefault; }
    constexpr int red() const { return static_cast<int>(m_bgr & 0xFF); }
    constexpr int green() const { return static_cast<int>((m_bgr >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>((m_bgr >> 16) & 0xFF); }

    constexpr bool operator==(const Colour &) const = default;

private:
    // Beyond every 24-bit colour.
    static constexpr quint32 kToolkitDefault = 0x20000000;

    constexpr explicit Colour(quint32 bgr)
        : m_bgr(bgr)
    {
    }

    quint32 m_bgr = 0;
};

inline constexpr Colour kDefaultColour = Colour::toolkitDefault();

namespace colours {

inline constexpr Colour black = Colour::rgb(0, 0, 0);
inline constexpr Colour white = Colour::rgb(255, 255, 255);
inline constexpr Colour red = Colour::rgb(255, 0, 0);
inline constexpr Colour green = Colour::rgb(0, 128, 0);
inline constexpr Colour blue = Colour::rgb(0, 0, 255);
inline constexpr Colour maroon = Colour::rgb(128, 0, 0);
inline constexpr Colour fuchsia = Colour::rgb(255, 0, 255);
inline constexpr Colour grey = Colour::rgb(128, 128, 128);

} // namespace colours

} // namespace brelonka
