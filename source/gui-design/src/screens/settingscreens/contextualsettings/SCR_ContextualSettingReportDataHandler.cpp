#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingReportDataHandler.h"

#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"

namespace HMI {

SCR_ContextualSettingReportDataHandler_C::SCR_ContextualSettingReportDataHandler_C()
    : m_titleInformationLabelText(tr("Title information")),
      m_titleInformationValueText(tr("Inactive")),
      m_balanceInformationLabelText(tr("Balance information")),
      m_balanceInformationValueText(tr("Inactive")),
      m_taskInformationLabelText(tr("Task information")),
      m_taskInformationValueText(tr("Inactive")) {}

SCR_ContextualSettingReportDataHandler_C* SCR_ContextualSettingReportDataHandler_C::Instance() {
  // A function-local static: its first construction is synchronised by the language.
  static SCR_ContextualSettingReportDataHandler_C* instance = new SCR_ContextualSettingReportDataHandler_C;
  return instance;
}

int SCR_ContextualSettingReportDataHandler_C::getCurrentReportSettingsType() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  const uint32_t application = model != nullptr ? model->getCurrentApplication() : 0;
  if (application >= 29 && application <= 31) return SettingsType_E_RoutineTest;
  if (application == 40 || application == 41) return SettingsType_E_AdjustmentTest;
  return SettingsType_E_Application;
}

#define SCR_RDH_SETTER(name)                                                        \
  void SCR_ContextualSettingReportDataHandler_C::set_##name(const QString& value) { \
    if (m_##name == value) return;                                                  \
    m_##name = value;                                                               \
    emit name##Changed();                                                           \
  }
SCR_REPORT_DATA_TEXTS(SCR_RDH_SETTER)
#undef SCR_RDH_SETTER

}  // namespace HMI
