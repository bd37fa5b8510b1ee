// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtBrowser.h"

#include <QDesktopServices>

namespace brelonka {

bool QtBrowser::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace brelonka
