#pragma once
// Every identification of one sample in full length (page 111): the stored sample at
// the shared position, or the sample under measurement where the page that opened it
// asks for that.
// GUI thread; owned by the screen manager. Every build reads a fresh snapshot of the
// series; a position the series no longer has shows an empty page.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_IDFullTextAreaPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(int ContentTitleType READ ContentTitleType WRITE set_ContentTitleType NOTIFY ContentTitleTypeChanged)
  Q_PROPERTY(QString ContentTitleMainText READ ContentTitleMainText WRITE set_ContentTitleMainText NOTIFY
                 ContentTitleMainTextChanged)
  Q_PROPERTY(QString TitleBarTopIcon READ TitleBarTopIcon WRITE set_TitleBarTopIcon NOTIFY TitleBarTopIconChanged)
  Q_PROPERTY(QString TitleBarTopBottomIcon READ TitleBarTopBottomIcon WRITE set_TitleBarTopBottomIcon NOTIFY
                 TitleBarTopBottomIconChanged)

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

  int ContentTitleType() const { return m_ContentTitleType; }
  QString ContentTitleMainText() const { return m_ContentTitleMainText; }
  QString TitleBarTopIcon() const { return m_TitleBarTopIcon; }
  QString TitleBarTopBottomIcon() const { return m_TitleBarTopBottomIcon; }

 public slots:
  void set_ContentTitleType(int value);
  void set_ContentTitleMainText(const QString& value);
  void set_TitleBarTopIcon(const QString& value);
  void set_TitleBarTopBottomIcon(const QString& value);

 signals:
  void ContentTitleTypeChanged();
  void ContentTitleMainTextChanged();
  void TitleBarTopIconChanged();
  void TitleBarTopBottomIconChanged();

 private:
  void buildPanel(const BalanceBusiness::APP_AppIdentificationsData_ST& ids);
  // The sample under measurement, for the builder named function.
  void buildSingleSample(const char* function);
  void leave();

  int m_ContentTitleType{0};
  QString m_ContentTitleMainText;
  QString m_TitleBarTopIcon;
  QString m_TitleBarTopBottomIcon;
};

}  // namespace HMI
