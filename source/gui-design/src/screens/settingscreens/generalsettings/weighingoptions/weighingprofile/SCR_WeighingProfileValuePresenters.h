#pragma once
// The value screens of one weighing profile (snapshot level 3, the profile the editor's
// tab showed): the name (page 307) and the choice lists of the environment (310), the
// weighing mode (311), the value release (312) and the display readability (313), each
// offering only what the balance does. Confirm hands the level down to the editor.
// GUI thread only.

#include <QString>
#include <cstdint>
#include <vector>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"
#include "screens/settingscreens/keyboard/SCR_TextEntry.h"

namespace HMI {

class SCR_WeighingOptionsSettingSnapshot_C;

class SCR_WeighingProfileNamePresenter_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_WeighingProfileNamePresenter_C(int page);

  void setupScreen() override;
  void setTabIndex() override;
  void setContentTitle() override;
  void inputBarKeyHandle(int key) override;
  void alphaKeyHandle(QChar key) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  // A text the keyboard's inactive save button refuses is not confirmed either.
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }

  QString text() const { return m_entry.text(); }

 private:
  int m_profile{0};
  bool m_started{false};
  // The name stored when the page opened: the factory's is kept when its translation is.
  QString m_opened;
  SCR_TextEntry_C m_entry;
};

// One choice list: the offered values as radios, the stored one selected; a click on
// another offered value stores it.
class SCR_WeighingProfileChoiceBase_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_WeighingProfileChoiceBase_C(int page);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void saveInSnapshot() override;

  int selected() const { return m_selected; }

  struct Option {
    int value;
    QString text;
  };

 protected:
  virtual QString title() const = 0;
  virtual std::vector<Option> options() const = 0;
  virtual int stored(const SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile) const = 0;
  virtual void store(SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile, int value) const = 0;

  int m_profile{0};
  int m_selected{-1};
};

class SCR_WeighingProfileEnvironmentPresenter_C : public SCR_WeighingProfileChoiceBase_C {
  Q_OBJECT

 public:
  using SCR_WeighingProfileChoiceBase_C::SCR_WeighingProfileChoiceBase_C;

 protected:
  QString title() const override;
  std::vector<Option> options() const override;
  int stored(const SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile) const override;
  void store(SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile, int value) const override;
};

class SCR_WeighingProfileWeighingModePresenter_C : public SCR_WeighingProfileChoiceBase_C {
  Q_OBJECT

 public:
  using SCR_WeighingProfileChoiceBase_C::SCR_WeighingProfileChoiceBase_C;

 protected:
  QString title() const override;
  std::vector<Option> options() const override;
  int stored(const SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile) const override;
  void store(SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile, int value) const override;
};

class SCR_WeighingProfileValueReleaseModePresenter_C : public SCR_WeighingProfileChoiceBase_C {
  Q_OBJECT

 public:
  using SCR_WeighingProfileChoiceBase_C::SCR_WeighingProfileChoiceBase_C;

 protected:
  QString title() const override;
  std::vector<Option> options() const override;
  int stored(const SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile) const override;
  void store(SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile, int value) const override;
};

class SCR_WeighingProfileReadabilityPresenter_C : public SCR_WeighingProfileChoiceBase_C {
  Q_OBJECT

 public:
  using SCR_WeighingProfileChoiceBase_C::SCR_WeighingProfileChoiceBase_C;

 protected:
  QString title() const override;
  std::vector<Option> options() const override;
  int stored(const SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile) const override;
  void store(SCR_WeighingOptionsSettingSnapshot_C& snapshot, int profile, int value) const override;
};

}  // namespace HMI
