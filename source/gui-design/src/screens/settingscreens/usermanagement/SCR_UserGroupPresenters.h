#pragma once
// The settings of one group: its rights (240), its name (241) and the applications it
// may run (242), on the group "User_DataHandler" names in editGroupIndex. Group 0, the
// administrators' group, is protected by its index: its name, rights and run flags
// change here for nobody, whatever the QML shows, so no one can take the user-management
// right from every administrator. Every action checks the user-management right again.
// GUI thread only; created by the page factory on each visit.

#include <QString>
#include <array>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_UserTextEntryPresenter.h"

namespace HMI {

// Page 240: the group's name, its users and its eight rights, toggled in place.
class SCR_UserManagementGroupTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserManagementGroupTopLevelPresenter_C(int page = 240);

  void initializeData() override;
  void setupScreen() override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;

  void setGroupContentItems();
  void updateRunAdjustmentsOnOff();
  void updateRunTestsOnOff();
  void updateConfigureApplicationsOnOff();
  void updateCancelResultsOnOff();
  void updateShowActivityLogOnOff();
  void updateQualityManagementOnOff();
  void updateUserManagementOnOff();
  void updateGeneralSettingOnOff();

  int group() const { return m_group; }

 protected:
  void leaveAfterSave() override;

 private:
  // Row 2 to 9: the right's flag, flipped, shown and written.
  void toggle(int row);

  int m_group{0};
  std::array<bool, 8> m_rights{};
};

// Page 241: the group's name, 1 to 22 characters, unique among the four exactly.
class SCR_UserEditGroupNamePresenter_C : public SCR_UserTextEntryPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserEditGroupNamePresenter_C(int page = 241);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setActionBar() override;
  void saveInSnapshot() override;
  void ConfirmButtonHandler() override;

 protected:
  QString title() const override { return tr("Group name"); }
  QString icon() const override { return QStringLiteral("user_group_header_dark"); }
  QString hint() const override { return tr("1...22 characters"); }
  QString initialText() const override;
  void finishSetup() override;

 private:
  int m_group{0};
};

// Page 242: the run flag of each application the balance offers.
class SCR_UserEditRunApplicationsPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserEditRunApplicationsPresenter_C(int page = 242);

  void initializeData() override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void createItemWithAppType(BalanceBusiness::APP_ApplicationType_E type, QObject* container,
                             const BalanceBusiness::CFG_UserManagement_Group_ST* group);

  // The flag a row shows now; false for a row not listed.
  bool rowChecked(int row) const;

 private:
  struct Row_ST {
    int row;
    bool on;
  };
  void toggle(int row);

  int m_group{0};
  std::vector<Row_ST> m_rows;
};

}  // namespace HMI
