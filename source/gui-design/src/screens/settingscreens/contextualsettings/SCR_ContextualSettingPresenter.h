#pragma once
// The base of the contextual setting screens (the settings of the running application,
// opened from its work screen): a setting screen that edits the application settings,
// or for the routine and adjustment tests their own areas, and that tells its pages
// whether the report tab shows. GUI thread only.

#include <QString>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_ContextualSettingPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ContextualSettingPresenter_C(int page);
  SCR_ContextualSettingPresenter_C(int page, unsigned char level);
  SCR_ContextualSettingPresenter_C(int page, unsigned char level, SettingsType_E type);

  void initializeData() override;

  // The settings area of the running application: the routine tests 7, the
  // adjustments 8, every other application 1.
  void initSnapshotTypeWithApplication();
  static QString getTagIconOnlyName(BalanceBusiness::BAL_Tolerance_Profile_Color_E colour);
  static QString getTagIcon(BalanceBusiness::BAL_Tolerance_Profile_Color_E colour);

  // Whether the user may change these settings: the right to configure quality
  // management for the routine-test and adjustment areas and while such a procedure is
  // the running application, the right to configure applications otherwise. A refusal
  // logs one line naming the function.
  bool mayConfigure(const char* function) const;

 protected:
  // The weighing-profile items at index and index + 1: the profile name (cut to 99
  // characters) with its tag when the tag is on, then the smallest net weight, not
  // operable, when that is on. The labels come translated in the screen's own context.
  // Whether the second item was built.
  struct ProfileLabels_ST {
    QString profile;
    QString smallestNetWeight;
  };
  bool createWeighingProfileItems(QObject* container, int index,
                                  const BalanceBusiness::CFG_Tolerance_Profile_ST& profile, QML_ControlState_E state,
                                  const ProfileLabels_ST& labels);

  // The current snapshot as a T; null after the FAIL line "m_pCurrentSnapshot is null"
  // or "dynamic_cast result is null" naming function.
  template <typename T>
  T* currentSnapshotAs(const char* function) const {
    if (!snapshotPresent(function)) return nullptr;
    auto* snapshot = dynamic_cast<T*>(m_pCurrentSnapshot);
    if (snapshot == nullptr) logSnapshotOfOtherClass(function);
    return snapshot;
  }

 private:
  bool snapshotPresent(const char* function) const;
  static void logSnapshotOfOtherClass(const char* function);
};

}  // namespace HMI
