#pragma once
// The base of the contextual setting screens (the settings of the running application,
// opened from its work screen): a setting screen that edits the application settings,
// or for the routine and adjustment tests their own areas, and that tells its pages
// whether the report tab shows. Its content title and title bar are its own properties
// (SCR_OwnTitlePresenter_C). GUI thread only.

#include <QList>
#include <QString>
#include <vector>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"

namespace BalanceBusiness {
struct CFG_Tolerance_Profile_ST;
}  // namespace BalanceBusiness
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_ContextualSettingPresenter_C : public SCR_OwnTitlePresenter_C {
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

  static bool profileHasSmallestNetWeight(const BalanceBusiness::CFG_Tolerance_Profile_ST& profile);
  // Whether a tab bar's model ([key, caption, icon] per tab) holds the tab: key "keyN"
  // is Regular_Tab1 + N - 1.
  static bool tabInModel(const std::vector<QList<QString>>& model, QML_KeyEvent_E tab);
  // Whether a list row in this state takes clicks.
  static bool takesClicks(QML_ControlState_E state) { return state != State_AN && state != State_IN; }

 protected:
  // The rows of a weighing profile: its name (with its coloured tag when on) at
  // nameItem in state, and while its smallest-net-weight check is on the smallest net
  // weight at smallestItem, read-only. The labels come translated from the caller.
  void createProfileRows(const BalanceBusiness::CFG_Tolerance_Profile_ST& profile, QObject* container, int nameItem,
                         int smallestItem, QML_ControlState_E state, const QString& profileLabel,
                         const QString& smallestLabel);

  // The current snapshot as a T; null after the FAIL line "m_pCurrentSnapshot is null"
  // or "dynamic_cast result is null" naming function.
  template <typename T>
  T* currentSnapshotAs(const char* function) const {
    if (!snapshotPresent(function)) return nullptr;
    auto* snapshot = dynamic_cast<T*>(m_pCurrentSnapshot.get());
    if (snapshot == nullptr) logSnapshotOfOtherClass(function);
    return snapshot;
  }

 private:
  bool snapshotPresent(const char* function) const;
  static void logSnapshotOfOtherClass(const char* function);
};

}  // namespace HMI
