#pragma once
// The presenter of the file-share settings page 200. Stands in until that screen is
// built: it keeps its page like the other stand-ins and records the refresh after the
// connection test.

#include "common/GUI_StubPresenter.h"

namespace HMI {

class SCR_FileServiceSettingPresenter_C : public SCR_StubPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_FileServiceSettingPresenter_C(int page) : SCR_StubPresenter_C(page) {}

  void updateInterfaceAndContentTitleOnOffState();
  // The service switched off from the service-in-use question.
  void handleContentTitleSwitchOff() {
    recordCallback("SCR_FileServiceSettingPresenter_C::handleContentTitleSwitchOff", {});
  }
};

}  // namespace HMI
