#pragma once
// Pages 500 and 501: the busy page while the business layer publishes (prints, exports or
// transfers). It names what is published, read once when it opens, and goes back to the
// page below when publishing ends (event 133). Cancel asks whether to cancel; Home is
// ignored. GUI thread only; owned by the screen manager.

#include <QString>

#include "balance/publish/PUB_PublishTypes.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

class SCR_PublishBusyIndicatorPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(bool publishFinished READ publishFinished WRITE set_publishFinished NOTIFY publishFinishedChanged)

 public:
  static constexpr uint32_t kPublishOverEvent = 133;

  explicit SCR_PublishBusyIndicatorPresenter_C(int page = 501);

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void setBusyText();

  bool publishFinished() const { return m_publishFinished; }
  const QString& publishObjectName() const { return m_objectName; }

 public slots:
  void set_publishFinished(bool finished);

 signals:
  void publishFinishedChanged();

 private:
  bool m_publishFinished{false};
  BalanceInterface::PublishInfo_ST m_info;
  QString m_objectName;
};

}  // namespace HMI
