#pragma once
// Page 362, the maintenance menu: the jobs the logged-in user may start, by rights, the
// communication-active flag, the operating mode and whether the service tool is
// connected, and in a "Service menu" section the backup, restore and approved mode. The
// lists go to "MaintenanceData"; a click names a key id, and only a key id the lists
// offer active, worked out again at the click with the user's rights of that moment,
// does anything.
// GUI thread only; owned by the screen manager.

#include <QString>
#include <vector>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

// One menu row as the lists publish it.
struct SCR_MaintenanceItem_ST {
  int keyId{0};
  QString icon;  // the base name
  QString text;
  int state{0};  // QML_ControlState_E
};

struct SCR_MaintenanceItems_ST {
  std::vector<SCR_MaintenanceItem_ST> main;
  std::vector<SCR_MaintenanceItem_ST> service;
  bool showService{false};
};

class SCR_MaintenancePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  enum KeyId_E {
    kImportExport = 0,
    kSoftwareUpdate = 1,
    kReset = 2,
    kSupportFile = 4,
    kBackup = 5,
    kRestore = 6,
    kApprovedMode = 7,
    kLevelCenter = 8,
    kServiceTool = 11,
    kTestScreen = 12,
  };

  explicit SCR_MaintenancePresenter_C(int page = 362);

  void initializeData() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void contentItemClicked(int tabIndex, int keyId) override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  virtual void setMaintenanceContentItems();
  void busyForTouchscreenUpdate();

  // The menu for the user, settings and balance of this moment, the mode as read at
  // initialisation.
  SCR_MaintenanceItems_ST buildItems();
  int operatingMode() const { return m_operatingMode; }

 private:
  // The USB stick or the file share can take a job.
  bool storageAvailable();
  // The item of the key id, active, on the fresh lists; null when none is.
  static const SCR_MaintenanceItem_ST* Offered(const SCR_MaintenanceItems_ST& items, int keyId);

  int m_operatingMode{0};
};

}  // namespace HMI
