#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_ContextualSettingDataHandler_C* SCR_ContextualSettingDataHandler_C::Instance() {
  static SCR_ContextualSettingDataHandler_C* instance = new SCR_ContextualSettingDataHandler_C;
  return instance;
}

void SCR_ContextualSettingDataHandler_C::set_resultSampleSearchValue(const QString& text) {
  if (m_resultSampleSearchValue == text) return;
  m_resultSampleSearchValue = text;
  BalanceBusiness::SYS_CallRecorder::Record("SCR_ContextualSettingDataHandler_C::set_resultSampleSearchValue " +
                                            text.toStdString());
  emit resultSampleSearchValueChanged();
}

}  // namespace HMI
