#pragma once
// The screens that show one test weight whole: the summary that ends adding a single
// weight (329/349) and the overview of an existing one (321/341), which open the
// editing screens per row; and the member selection of a combined weight, when adding
// it (330/350) and for an existing one (322/342), whose nominal and actual weights are
// the sums of its two or three members. Confirm hands the level down to the list and
// shows it again. GUI thread only.

#include <QObject>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_SingleWeightSummaryBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  SCR_SingleWeightSummaryBase_C(int page, unsigned char level, bool overview);

  void initializeData() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;
  void showSaveMenu() override {}
  // The overview's Confirm: every combined weight holding the slot summed again over
  // its members that still qualify.
  void updateSelectedNominalWeight();

 private:
  const bool m_overview;
  int m_slot{0};
};

class SCR_AddSimpleWeightSettingPresenter_C : public SCR_SingleWeightSummaryBase_C {
  Q_OBJECT

 public:
  explicit SCR_AddSimpleWeightSettingPresenter_C(int page);
  SCR_AddSimpleWeightSettingPresenter_C(int page, unsigned char level);
};

class SCR_SimpleWeightTopLevelPresenter_C : public SCR_SingleWeightSummaryBase_C {
  Q_OBJECT

 public:
  explicit SCR_SimpleWeightTopLevelPresenter_C(int page);
  SCR_SimpleWeightTopLevelPresenter_C(int page, unsigned char level);
};

class SCR_CombinedWeightBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  SCR_CombinedWeightBase_C(int page, unsigned char level, bool adding);

  void initializeData() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;
  void showSaveMenu() override;
  bool checkCurrentValueValid() override;

  // Ticks or unticks the member of list item item (slot + 4).
  void updateSelectedNominalWeightList(int item);
  void updateSelectedNominalWeightListView();
  void updateSelectedNominalWeightView();
  unsigned short mask() const { return m_mask; }
  int count() const { return m_count; }

 private:
  bool eligible(int32_t weightClass) const;

  const bool m_adding;
  int m_slot{0};
  unsigned short m_mask{0};
  int m_count{0};
  uint32_t m_unit{0};
  int32_t m_minimum{4};
};

class SCR_CombinedWeightTopLevelPresenter_C : public SCR_CombinedWeightBase_C {
  Q_OBJECT

 public:
  explicit SCR_CombinedWeightTopLevelPresenter_C(int page);
  SCR_CombinedWeightTopLevelPresenter_C(int page, unsigned char level);
};

class SCR_AddCombinedWeightSettingPresenter_C : public SCR_CombinedWeightBase_C {
  Q_OBJECT

 public:
  explicit SCR_AddCombinedWeightSettingPresenter_C(int page);
  SCR_AddCombinedWeightSettingPresenter_C(int page, unsigned char level);
};

}  // namespace HMI
