#pragma once
// Preset tare of the running application: the value typed or captured on page 71 (level
// 2, below the settings top level) or page 72 (level 1, from the work screen's preset
// tare key), with the on/off switch in the content title, bounded by the range that the
// weighing module reports, and its unit chosen on page 73 or 74, where a change drops
// the value. On page 72 a measurement flow or a user without the configure right leaves
// only Apply, which puts the stored preset tare on the balance again. GUI thread only.

#include <QList>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_SwitchedNumberEntry.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_UnitSelectionPresenter.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_PresetTarePresenter_C : public SCR_SwitchedNumberEntryBase_C {
  Q_OBJECT

 public:
  SCR_PresetTarePresenter_C(int page, unsigned char level);

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void saveInSnapshot() override;
  // An invalid value is never confirmed, whenever the key arrives.
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }

  // Page 72 while a measurement flow runs or the user may not configure applications.
  bool inhibited() const;

 protected:
  // Page 72 puts the saved preset tare on the balance before it leaves.
  void leaveAfterSave() override;

 private:
  bool fromWorkScreen() const { return m_screenId == kWorkScreenPage; }
  SCR_ContextualSettingSnapshot_C* tareSnapshot(const char* function) const;
  // Whether an edit may run; a refusal logs one line naming function.
  bool mayEdit(const char* function) const;
  // The unchanged page 72's Apply: the stored preset tare on the balance again.
  void applyStored();

  static constexpr int kWorkScreenPage = 72;

  QList<int> m_statusIcons;
};

// The unit list of the preset tare: the main unit's selection of the business layer.
class SCR_PresetTareUnitPresenter_C : public SCR_UnitSelectionPresenter_C {
  Q_OBJECT

 public:
  SCR_PresetTareUnitPresenter_C(int page, unsigned char level);

  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
};

}  // namespace HMI
