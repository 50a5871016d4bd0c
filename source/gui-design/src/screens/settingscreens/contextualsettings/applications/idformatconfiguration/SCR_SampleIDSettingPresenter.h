#pragma once
// The sample identification of the running application's identification format, page
// 84 below the settings top level (level 2): on/off in the content title, then the
// label, the default value (opens page 86), the automatic value and the input prompt.
// The counter runs exactly when a default value exists and the prompt can be chosen
// only without one; building the list writes those corrections into the snapshot.
// GUI thread only.

#include <QPointer>
#include <string>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;

class SCR_SampleIDSettingPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SampleIDSettingPresenter_C(int page = 84);

  void initializeData() override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  // Pushes the on/off state to the title and the list.
  void notifyToChangeState();

  bool inputPrompt() const { return m_inputPrompt; }
  bool automaticValue() const { return m_automaticValue; }

 private:
  SCR_ApplicationSettingSnapshot_C* sampleSnapshot(const char* function) const;
  bool hasDefaultValue() const { return !m_defaultValue.empty(); }
  QML_ControlState_E promptState() const;

  bool m_inputPrompt{false};
  bool m_automaticValue{false};
  std::string m_defaultValue;
  QPointer<QObject> m_container;
};

}  // namespace HMI
