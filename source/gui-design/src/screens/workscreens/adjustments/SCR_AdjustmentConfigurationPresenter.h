#pragma once
// The adjustment strategy (page 44, from the activity area's adjustment configuration
// tile): which adjustment the activity area offers, none, the internal or the external
// one, the first byte of user data 61156. Edited in a copy of the record; only Confirm,
// by a user who may configure quality management, writes it. Every way out returns to
// the activity area's adjustments tab. GUI thread only.

#include <memory>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_AdjustmentConfigurationPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AdjustmentConfigurationPresenter_C(int page = 44);
  SCR_AdjustmentConfigurationPresenter_C(int page, unsigned char level);

  void initializeData() override;
  void contentItemClicked(int tabIndex, int itemIndex) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  // The strategy being edited: 0 none, 1 internal, 2 external.
  int strategy() const { return m_configuration->bytes[0]; }
  // Whether the last save reached the user data.
  bool saved() const { return m_saved; }

 private:
  std::vector<BalanceBusiness::APP_ApplicationType_E> selectableAdjustments();
  static void showAdjustmentsTab();

  std::unique_ptr<BalanceBusiness::BALTypes> m_configuration;
  bool m_saved{false};
};

}  // namespace HMI
