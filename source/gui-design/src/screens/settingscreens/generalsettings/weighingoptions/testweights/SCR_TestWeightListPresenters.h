#pragma once
// The test-weight catalogue's list (pages 320 and 340), the type choice that starts
// adding a weight (323, 343) and the deletion list (324, 344). Each class serves both
// page sets; the shortcut set works one snapshot level lower, and its list commits the
// catalogue itself and returns to the page that opened it. GUI thread only.

#include <array>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_TestWeightsTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_TestWeightsTopLevelPresenter_C(int page);
  SCR_TestWeightsTopLevelPresenter_C(int page, unsigned char level);
  // The shortcut's return page goes back to 0.
  ~SCR_TestWeightsTopLevelPresenter_C() override;

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;
  void createCombineWeightsContentItems(QObject* container);
  void showSaveMenu() override;

 protected:
  void leaveAfterSave() override;

 private:
  void returnFromShortcut();
};

class SCR_TestWeightTypeSelectionPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_TestWeightTypeSelectionPresenter_C(int page);
  SCR_TestWeightTypeSelectionPresenter_C(int page, unsigned char level);

  void initializeData() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;
  void showSaveMenu() override {}
  void saveInSnapshot() override;

 private:
  int m_slot{0};
  bool m_single{true};
};

class SCR_DelTestWeightTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DelTestWeightTopLevelPresenter_C(int page);
  SCR_DelTestWeightTopLevelPresenter_C(int page, unsigned char level);

  void initializeData() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;
  void createCombineWeightsContentItems(QObject* container);
  // True when the ticked weights may go.
  bool checkTestWeight();
  void deleteTestWeight();

 private:
  unsigned short tickedMask() const;

  std::array<bool, 10> m_ticked{};
  std::array<bool, 10> m_usedAtEntry{};
  int m_completeCombined{0};
};

}  // namespace HMI
