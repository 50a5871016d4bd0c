#pragma once
// The list pages of the density settings (425, 426, 427): their content title and
// title-bar icons are the presenter's own properties, which the plain list page binds,
// mirrored into RegularScreenData. The title bar is the methods icon over the settings
// modifier. GUI thread only.

#include <QString>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_DensityListPresenterBase_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT
  Q_PROPERTY(int ContentTitleType READ ContentTitleType WRITE set_ContentTitleType NOTIFY ContentTitleTypeChanged)
  Q_PROPERTY(QString ContentTitleMainText READ ContentTitleMainText WRITE set_ContentTitleMainText NOTIFY
                 ContentTitleMainTextChanged)
  Q_PROPERTY(QString TitleBarTopIcon READ TitleBarTopIcon WRITE set_TitleBarTopIcon NOTIFY TitleBarTopIconChanged)
  Q_PROPERTY(QString TitleBarTopBottomIcon READ TitleBarTopBottomIcon WRITE set_TitleBarTopBottomIcon NOTIFY
                 TitleBarTopBottomIconChanged)

 public:
  SCR_DensityListPresenterBase_C(int page, unsigned char level);

  void setTitleBar() override;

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

 protected:
  // Type 0 with the text, here and in RegularScreenData.
  void showContentTitle(const QString& text);
  // Unchanged: the top button, no centre, the blue Confirm on the lowest level or the
  // green OK; changed: the save menu. Then the save button.
  void showActionBar(int top);
  // The snapshot is there; else its FAIL line.
  bool present(const char* function) const;

 private:
  int m_ContentTitleType{0};
  QString m_ContentTitleMainText;
  QString m_TitleBarTopIcon;
  QString m_TitleBarTopBottomIcon;
};

}  // namespace HMI
