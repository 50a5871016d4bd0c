#pragma once
// Recall of the last weight of the running application (page 112, below its settings
// top level at level 2): an on/off switch in the content title and the choice between
// automatic and manual recall. Switched off, both items are inactive and the choice
// stays in the snapshot for when the recall comes back on. GUI thread only.

#include <cstdint>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_RecallTopLevelPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  enum Entry : uint32_t { Automatic = 0, Manual = 1 };

  explicit SCR_RecallTopLevelPresenter_C(int page);

  void contentItemClicked(int tabIndex, int itemIndex) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  bool recallOn() const { return m_recallOn; }
  uint32_t selectedEntry() const { return m_selectedEntry; }

 private:
  SCR_ContextualSettingSnapshot_C* recallSnapshot(const char* function) const;

  bool m_recallOn{false};
  uint32_t m_selectedEntry{Automatic};
  QObject* m_listContainer{nullptr};
};

}  // namespace HMI
