#pragma once
// The ID type of a description, page 87 below page 85 (level 3, lowest level): Sample or
// Series as two radio items. Choosing Sample also switches the description's timestamp
// off. Outside descriptions 1 to 3 the page builds and saves nothing. GUI thread only.

#include <QPointer>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_IDTypeSettingPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_IDTypeSettingPresenter_C(int page = 87);

  void initializeData() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void saveInSnapshot() override;

  int selectedItem() const { return m_selectedItem; }

 private:
  SCR_ContextualSettingSnapshot_C* typeSnapshot(const char* function) const;

  int m_descriptionNumber{-1};
  int m_selectedItem{0};
  QPointer<QObject> m_container;
};

}  // namespace HMI
