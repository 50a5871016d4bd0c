#pragma once
// The list pages of the density settings (425, 426, 427): their content title and
// title-bar icons are the presenter's own properties, which the plain list page binds,
// mirrored into RegularScreenData. The title bar is the methods icon over the settings
// modifier. GUI thread only.

#include <QString>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_DensityListPresenterBase_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  SCR_DensityListPresenterBase_C(int page, unsigned char level);

  void setTitleBar() override;

 protected:
  // Type 0 with the text, here and in RegularScreenData.
  void showContentTitle(const QString& text);
  // Unchanged: the top button, no centre, the blue Confirm on the lowest level or the
  // green OK; changed: the save menu. Then the save button.
  void showActionBar(int top);
  // The snapshot is there; else its FAIL line.
  bool present(const char* function) const;
};

}  // namespace HMI
