#include "ui/setup/start_up.h"

#include "ui/platform/win_rgn.h"
#include "ui/setup/frm_start.h"
#include "ui/setup/frm_work.h"

namespace ulmir {

void RunProgram(FrmWork& splash, FrmStart& setup, const QString& programDir, const StartUpParts& parts) {
  // The loading below handles no events, so the splash is painted before it starts.
  SetWinRgn(splash);
  CentreOnScreen(splash);
  splash.ShowNow();
  setup.FormLoad(programDir);
  if (parts.gameFormLoad) parts.gameFormLoad();
  if (parts.musicStart) parts.musicStart();
  splash.hide();
  setup.show();
}

}  // namespace ulmir
