/*
 * Logs a refresh request for the file-share page in the call recorder, with the screen id; nothing
 * on screen changes here.
 */
#include "screens/settingscreens/generalsettings/publishing/SCR_FileServiceSettingPresenter.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

void SCR_FileServiceSettingPresenter_C::updateInterfaceAndContentTitleOnOffState() {
  BalanceBusiness::SYS_CallRecorder::Record(
      "SCR_FileServiceSettingPresenter_C::updateInterfaceAndContentTitleOnOffState", m_screenId);
}

}  // namespace HMI
