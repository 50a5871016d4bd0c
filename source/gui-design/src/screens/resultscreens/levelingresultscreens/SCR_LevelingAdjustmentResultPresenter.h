#pragma once
// Page 411: the level sensor's centre has been adjusted. The page shows who did it and
// when, and records that in the activity log. The user and the clock are read once, at
// the first build, so what is shown is what is recorded; the entry is written once per
// page shown (a rebuild, after a language change, writes none).
// GUI thread; owned by the screen manager.

#include <QString>
#include <string>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "system/SYS_Clock.h"

namespace HMI {

class SCR_LevelingAdjustmentResultPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(int ContentTitleType READ ContentTitleType WRITE set_ContentTitleType NOTIFY ContentTitleTypeChanged)
  Q_PROPERTY(QString ContentTitleMainText READ ContentTitleMainText WRITE set_ContentTitleMainText NOTIFY
                 ContentTitleMainTextChanged)
  Q_PROPERTY(QString TitleBarTopIcon READ TitleBarTopIcon WRITE set_TitleBarTopIcon NOTIFY TitleBarTopIconChanged)
  Q_PROPERTY(QString TitleBarTopBottomIcon READ TitleBarTopBottomIcon WRITE set_TitleBarTopBottomIcon NOTIFY
                 TitleBarTopBottomIconChanged)

 public:
  explicit SCR_LevelingAdjustmentResultPresenter_C(int page);

  void initializeData() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;

  int ContentTitleType() const { return m_ContentTitleType; }
  const QString& ContentTitleMainText() const { return m_ContentTitleMainText; }
  const QString& TitleBarTopIcon() const { return m_TitleBarTopIcon; }
  const QString& TitleBarTopBottomIcon() const { return m_TitleBarTopBottomIcon; }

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
  // The user and the clock of the first build, recorded then.
  void takeAndRecord();

  int m_ContentTitleType{0};
  QString m_ContentTitleMainText;
  QString m_TitleBarTopIcon;
  QString m_TitleBarTopBottomIcon;
  bool m_taken{false};
  std::string m_userName;
  Utilities::SYS_Clock_ST m_clock{};
};

}  // namespace HMI
