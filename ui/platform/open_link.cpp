/*
 * Hands the strictly parsed link to QDesktopServices and ignores the result.
 */
#include "ui/platform/open_link.h"

#include <QDesktopServices>
#include <QUrl>

namespace ulmir {

void OpenLink(const QString& link) { QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode)); }

}  // namespace ulmir
