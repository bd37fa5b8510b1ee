// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

namespace brelonka {

// The desktop's way of opening an address: a web page in the default
// browser, a local file in its viewer.
class Browser {
public:
    virtual ~Browser() = default;
    // False when nothing could open it.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace brelonka
