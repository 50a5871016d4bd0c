#pragma once
// Every identification of one sample in full length (page 111): the stored sample at
// the shared position, or the sample under measurement where the page that opened it
// asks for that.
// GUI thread; owned by the screen manager. Every build reads a fresh snapshot of the
// series; a position the series no longer has shows an empty page.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_IDFullTextAreaPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_IDFullTextAreaPresenter_C(int page);

  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;

  void createApplicationIDContentItems();
  void createFormulationIDContentItems();
  void createDensityIDContentItems();
  void createBackWeighingIDContentItems();
  void createBackWeighingShortCutIDFullTextInfo();

 private:
  void buildPanel(const BalanceBusiness::APP_AppIdentificationsData_ST& ids);
  // The sample under measurement, for the builder named function.
  void buildSingleSample(const char* function);
  void leave();
};

}  // namespace HMI
