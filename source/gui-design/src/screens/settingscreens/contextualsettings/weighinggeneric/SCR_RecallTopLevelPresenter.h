#pragma once
// Recall of the last weight of the running application (page 112, below its settings
// top level at level 2): an on/off switch in the content title and the choice between
// automatic and manual recall. Switched off, both items are inactive and the choice
// stays in the snapshot for when the recall comes back on. GUI thread only.

#include <QString>
#include <cstdint>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_RecallTopLevelPresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT
  Q_PROPERTY(int ContentTitleType READ ContentTitleType WRITE set_ContentTitleType NOTIFY ContentTitleTypeChanged)
  Q_PROPERTY(QString ContentTitleMainText READ ContentTitleMainText WRITE set_ContentTitleMainText NOTIFY
                 ContentTitleMainTextChanged)
  Q_PROPERTY(QString TitleBarTopIcon READ TitleBarTopIcon WRITE set_TitleBarTopIcon NOTIFY TitleBarTopIconChanged)
  Q_PROPERTY(QString TitleBarTopBottomIcon READ TitleBarTopBottomIcon WRITE set_TitleBarTopBottomIcon NOTIFY
                 TitleBarTopBottomIconChanged)

 public:
  enum Entry : uint32_t { Automatic = 0, Manual = 1 };

  explicit SCR_RecallTopLevelPresenter_C(int page);

  void contentItemClicked(int tabIndex, int itemIndex) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  bool recallOn() const { return m_recallOn; }
  uint32_t selectedEntry() const { return m_selectedEntry; }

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
  SCR_ContextualSettingSnapshot_C* recallSnapshot(const char* function) const;

  bool m_recallOn{false};
  uint32_t m_selectedEntry{Automatic};
  QObject* m_listContainer{nullptr};
  int m_ContentTitleType{0};
  QString m_ContentTitleMainText;
  QString m_TitleBarTopIcon;
  QString m_TitleBarTopBottomIcon;
};

}  // namespace HMI
