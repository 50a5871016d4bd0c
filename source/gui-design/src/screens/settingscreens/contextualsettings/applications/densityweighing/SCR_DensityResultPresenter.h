#pragma once
// Page 425, the decimal places of the density result: one radio item per number of
// places the balance's definition unit offers (1 to n, or the single 0 when it has
// none); only an offered item changes the snapshot. The list page binds its content
// title and title-bar icons to this presenter's own properties. GUI thread only.

#include <QString>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_DensityResultPresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT
  Q_PROPERTY(int ContentTitleType READ ContentTitleType WRITE set_ContentTitleType NOTIFY ContentTitleTypeChanged)
  Q_PROPERTY(QString ContentTitleMainText READ ContentTitleMainText WRITE set_ContentTitleMainText NOTIFY
                 ContentTitleMainTextChanged)
  Q_PROPERTY(QString TitleBarTopIcon READ TitleBarTopIcon WRITE set_TitleBarTopIcon NOTIFY TitleBarTopIconChanged)
  Q_PROPERTY(QString TitleBarTopBottomIcon READ TitleBarTopBottomIcon WRITE set_TitleBarTopBottomIcon NOTIFY
                 TitleBarTopBottomIconChanged)

 public:
  explicit SCR_DensityResultPresenter_C(int page = 425, unsigned char level = 2);

  void initializeData() override;
  void contentItemClicked(int tabIndex, int itemIndex) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  // "%n decimal place(s)" for 0 to 5, empty from 6 on.
  QString get_DensityResultStr(int places) const;
  int selection() const { return m_selection; }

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
  bool offered(int places) const;
  // The snapshot is there; else its FAIL line.
  bool present(const char* function) const;

  int m_ContentTitleType{0};
  QString m_ContentTitleMainText;
  QString m_TitleBarTopIcon;
  QString m_TitleBarTopBottomIcon;
  int m_selection{3};
  // The places the balance offered when the items were built; -1 before.
  int m_offered{-1};
  QObject* m_listContainer{nullptr};
};

}  // namespace HMI
