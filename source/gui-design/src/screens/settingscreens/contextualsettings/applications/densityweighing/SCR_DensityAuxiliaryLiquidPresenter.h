#pragma once
// The auxiliary liquid, page 426 below the density settings (level 2) and 427 from the
// density work screen (level 1, where Confirm applies it): distilled water or the
// user's own liquid, whose item opens its name page. Confirm leaves only once the
// level is saved; a failed save keeps the page with its save menu. GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityListPresenterBase.h"

namespace HMI {

class SCR_DensityAuxiliaryLiquidPresenter_C : public SCR_DensityListPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_DensityAuxiliaryLiquidPresenter_C(int page = 426, unsigned char level = 2);

  void contentItemClicked(int tabIndex, int itemIndex) override;
  void contentRadioClicked(int itemIndex) override;
  void setContentTitle() override;
  void setActionBar() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  int selectedLiquid() const { return m_selectedLiquid; }

 protected:
  void leaveAfterSave() override;

 private:
  bool fromWorkScreen() const { return getScreenId() == 427; }

  int m_selectedLiquid{1};
  QObject* m_listContainer{nullptr};
};

}  // namespace HMI
