#pragma once
// The indicator of one weighing profile as one screen of two tabs on snapshot level 3:
// the colour with the indicator's switch (page 308) and its text of one to three
// characters (page 309). A tab touch replaces the page; an indicator switched on
// without a text cannot be confirmed. GUI thread only.

#include <QString>
#include <cstdint>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"
#include "screens/settingscreens/keyboard/SCR_TextEntry.h"

namespace HMI {

class SCR_WeighingProfileTagColorPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_WeighingProfileTagColorPresenter_C(int page);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void contentTitleOnOffSwitch(bool on) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void saveInSnapshot() override;
  int checkAllValuesValid() override;

  int32_t colour() const { return m_colour; }

 private:
  bool textMissing() const { return m_on && m_text.isEmpty(); }

  int m_profile{0};
  int32_t m_colour{0};
  bool m_on{false};
  QString m_text;
};

class SCR_WeighingProfileTagNamePresenter_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_WeighingProfileTagNamePresenter_C(int page);
  // The keyboard's tabs go back to none for the next keyboard page.
  ~SCR_WeighingProfileTagNamePresenter_C() override;

  void setupScreen() override;
  void setTabIndex() override;
  void setContentTitle() override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  // A text the keyboard's inactive save button refuses is not confirmed either.
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }

  QString text() const { return m_entry.text(); }

 private:
  int m_profile{0};
  int32_t m_colour{0};
  SCR_TextEntry_C m_entry;
};

}  // namespace HMI
