// Opening a web or mail link with the desktop's usual handler.
#pragma once

#include <QString>

namespace ulmir {

// "mailto:..." or a web address. Nothing is reported when no handler takes it.
void OpenLink(const QString& link);

}  // namespace ulmir
