#pragma once
// One description (task identification) of the running application's identification
// format, page 85 below the settings top level (level 2): on/off in the content title,
// which shows the label itself, then the ID type (page 87), the label (page 88), the
// default value (page 86), the timestamp of a Series description and the input prompt.
// editDescriptionIndex names the description; outside 1 to 3 the page builds and saves
// nothing. GUI thread only.

#include <QPointer>
#include <string>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;

class SCR_DescriptionsSettingPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DescriptionsSettingPresenter_C(int page = 85);

  void initializeData() override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  int descriptionNumber() const { return m_descriptionNumber; }
  bool automaticValue() const { return m_automaticValue; }
  bool inputPrompt() const { return m_inputPrompt; }

 private:
  // The snapshot while a description is named; null otherwise (logged once when the
  // page was loaded).
  SCR_ApplicationSettingSnapshot_C* descriptionSnapshot(const char* function) const;
  QML_ControlState_E itemState(int item) const;
  void showDefaultValue();
  void showPrompt();

  bool m_isSample{true};
  bool m_automaticValue{false};
  bool m_inputPrompt{false};
  std::string m_label;
  std::string m_defaultValue;
  int m_descriptionNumber{-1};
  int m_entry{-1};
  QPointer<QObject> m_container;
};

}  // namespace HMI
