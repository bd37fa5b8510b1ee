// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Browser.h"

namespace brelonka {

// The desktop's own handler for the address (xdg-open on Linux desktops).
class QtBrowser final : public Browser {
public:
    bool openUrl(const QUrl &url) override;
};

} // namespace brelonka
