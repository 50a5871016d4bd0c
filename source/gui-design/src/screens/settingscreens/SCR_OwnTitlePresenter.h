#pragma once
// A panel screen whose content title and title bar are the presenter's own QML-facing
// properties (ContentTitleType, ContentTitleMainText, TitleBarTopIcon,
// TitleBarTopBottomIcon; each written, and signalled, only on a change), mirrored into
// RegularScreenData, which the list page draws its bars from.
// GUI thread; owned by the screen manager.

#include <QString>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_OwnTitlePresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(int ContentTitleType READ ContentTitleType WRITE set_ContentTitleType NOTIFY ContentTitleTypeChanged)
  Q_PROPERTY(QString ContentTitleMainText READ ContentTitleMainText WRITE set_ContentTitleMainText NOTIFY
                 ContentTitleMainTextChanged)
  Q_PROPERTY(QString TitleBarTopIcon READ TitleBarTopIcon WRITE set_TitleBarTopIcon NOTIFY TitleBarTopIconChanged)
  Q_PROPERTY(QString TitleBarTopBottomIcon READ TitleBarTopBottomIcon WRITE set_TitleBarTopBottomIcon NOTIFY
                 TitleBarTopBottomIconChanged)

 public:
  // A panel page below no snapshot level.
  explicit SCR_OwnTitlePresenter_C(int page);
  // A setting page of that level and settings area; a list page that is a lowest level
  // drops its edits on Cancel without a question.
  SCR_OwnTitlePresenter_C(int page, unsigned char level, SettingsType_E type, bool lowestLevel = false);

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
  // The icon by name, no bottom icon and no tabs, here and in RegularScreenData.
  void showTitleBar(const char* icon);
  // The bar of a top-level settings page: Back and OK, or the save bar once the snapshot
  // holds a change; the save button on.
  void showTopLevelActionBar();

 private:
  int m_ContentTitleType{0};
  QString m_ContentTitleMainText;
  QString m_TitleBarTopIcon;
  QString m_TitleBarTopBottomIcon;
};

}  // namespace HMI
