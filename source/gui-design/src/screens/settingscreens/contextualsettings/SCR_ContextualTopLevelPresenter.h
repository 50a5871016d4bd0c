#pragma once
// The base of the contextual settings top levels (the applications' and the
// adjustments'): the tab model and publishing state the vertical tab bar binds to, the
// one list container, the tab whose rows it shows, the check that a clicked tab is one
// the model offers, and a commit that needs the configure right again. GUI thread only;
// the container is a QPointer, so a page gone under a busy screen leaves it null.

#include <QList>
#include <QPointer>
#include <QString>
#include <vector>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_ContextualTopLevelPresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT
  Q_PROPERTY(
      std::vector<QList<QString>> tabListModel READ get_tabListModel WRITE set_tabListModel NOTIFY tabListModelChanged)
  Q_PROPERTY(bool publishStart READ get_publishStart WRITE set_publishStart NOTIFY publishStartChanged)

 public:
  SCR_ContextualTopLevelPresenter_C(int page, unsigned char level);
  SCR_ContextualTopLevelPresenter_C(int page, unsigned char level, SettingsType_E type);

  // Confirm without a change only leaves; a commit needs the right.
  void ConfirmButtonHandler() override;

  std::vector<QList<QString>> get_tabListModel() const { return m_tabListModel; }
  bool get_publishStart() const { return m_publishStart; }
  QObject* container() const { return m_container.data(); }

 public slots:
  void set_tabListModel(std::vector<QList<QString>> model);
  // The end of a publication builds the current tab again.
  void set_publishStart(bool start);

 signals:
  void tabListModelChanged();
  void publishStartChanged();

 protected:
  // Whether the clicked tab may be shown: one of the model, not while publishing, with a
  // container. Otherwise logged, and the tab RegularScreenData has moved to already is
  // put back to the one shown.
  bool acceptTab(QML_KeyEvent_E tab);

  std::vector<QList<QString>> m_tabListModel;
  bool m_publishStart{false};
  QPointer<QObject> m_container;
  // The tab whose rows the container shows.
  QML_KeyEvent_E m_shownTab{QML_KeyEvent_E_Regular_Tab1};
};

}  // namespace HMI
