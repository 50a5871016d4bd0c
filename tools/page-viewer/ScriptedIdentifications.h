#pragma once
// The viewer's balance access when the command line asks for the identification pages
// (--identifications): basic weighing's next sample carries a counting sample ID, a
// task ID of type series and two of type sample, one of them to be prompted and one
// without a value; the identification settings record (61300) and the series switch
// (61102) are seeded to match. Every other call is the real implementation's.
// Installed for the whole run; never destroyed, since the screens keep the pointer.

#include <QByteArray>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balanceinterface/IMP_BalanceAccess.h"

namespace Viewer {

class ScriptedIdentifications final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  bool getNextSampleIdInfo(BalanceBusiness::APP_AppIdentificationsData_ST& ids) override;
  bool setSampleIdPromptValue(BalanceBusiness::APP_AppIdentificationsData_ST&) override { return true; }
  bool setSampleIdShortCut(BalanceBusiness::APP_AppIdentificationsData_ST&) override { return true; }

  // The next sample's identifications.
  static BalanceBusiness::APP_AppIdentificationsData_ST Next();
  // The identification settings record the overview reads: the same flags, the
  // counter's default "Batch".
  static QByteArray Settings();
};

}  // namespace Viewer
