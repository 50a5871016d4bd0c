#pragma once
// The keyboard screens of the test-weight catalogue: the name (the adding step 325/345
// and the editing screen 331/351), the test weight ID (332/352) and weight set ID
// (339/358), and the nominal weight (the adding step 327/347 and the editing screen
// 333/353) and actual weight (335/355). Every accepted key writes the snapshot level at
// once; the editing screens hand the level down on Confirm, the adding steps share
// one level and go on to the next step. Each screen owns its validator. GUI thread
// only.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

// The name of a single or combined weight: 1 to 22 characters, unique in the catalogue.
class SCR_TestWeightNameBase_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  SCR_TestWeightNameBase_C(int page, unsigned char level, bool adding);
  ~SCR_TestWeightNameBase_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setActionBar() override;
  void inputBarKeyHandle(int key) override;
  void alphaKeyHandle(QChar key) override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;
  void BackwardStepperClicked() override;
  void showSaveMenu() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;

  QString text() const { return m_text; }

 private:
  QString titleText() const;
  void refuse();

  const bool m_adding;
  int m_slot{0};
  bool m_single{true};
  int m_clash{10};
  QString m_text;
  std::unique_ptr<SCR_AlphaKeyboard_C> m_validator;
};

class SCR_AddTestWeightNamePresenter_C : public SCR_TestWeightNameBase_C {
  Q_OBJECT

 public:
  explicit SCR_AddTestWeightNamePresenter_C(int page);
  SCR_AddTestWeightNamePresenter_C(int page, unsigned char level);
};

class SCR_EditTestWeightNamePresenter_C : public SCR_TestWeightNameBase_C {
  Q_OBJECT

 public:
  explicit SCR_EditTestWeightNamePresenter_C(int page);
  SCR_EditTestWeightNamePresenter_C(int page, unsigned char level);
};

// An optional text of a single weight, 0 to 22 characters: its ID or its set ID. A
// combined weight has neither; nothing is stored for it.
class SCR_TestWeightTextBase_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  enum class Field { Id, SetId };
  SCR_TestWeightTextBase_C(int page, unsigned char level, Field field);
  ~SCR_TestWeightTextBase_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void inputBarKeyHandle(int key) override;
  void alphaKeyHandle(QChar key) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;

 private:
  QString titleText() const;

  const Field m_field;
  int m_slot{0};
  bool m_single{true};
  QString m_text;
  std::unique_ptr<SCR_AlphaKeyboard_C> m_validator;
};

class SCR_EditTestWeightIDPresenter_C : public SCR_TestWeightTextBase_C {
  Q_OBJECT

 public:
  explicit SCR_EditTestWeightIDPresenter_C(int page);
  SCR_EditTestWeightIDPresenter_C(int page, unsigned char level);
};

class SCR_EditTestWeightSetNumberPresenter_C : public SCR_TestWeightTextBase_C {
  Q_OBJECT

 public:
  explicit SCR_EditTestWeightSetNumberPresenter_C(int page);
  SCR_EditTestWeightSetNumberPresenter_C(int page, unsigned char level);
};

// A weight of a single weight between the balance's readability and its weighing
// range, in the weight's own unit: the nominal weight (adding or editing) or the
// actual weight, which may stay empty.
class SCR_TestWeightValueBase_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  enum class Kind { AddNominal, EditNominal, Actual };
  SCR_TestWeightValueBase_C(int page, unsigned char level, Kind kind);
  ~SCR_TestWeightValueBase_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;
  void BackwardStepperClicked() override;
  void showSaveMenu() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  // The combined weights holding the slot, told before their sums change.
  bool handleUsedInCombinedWeight();
  void WeightValueStringChanged();

  QString text() const { return m_text; }
  QString rangeHint() const { return m_hint; }

 private:
  uint32_t unit() const;

  const Kind m_kind;
  int m_slot{0};
  uint32_t m_unit{0};
  QString m_text;
  double m_lower{0.1};
  double m_upper{110.0};
  QString m_hint;
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

class SCR_AddTestWeightNominalWeightPresenter_C : public SCR_TestWeightValueBase_C {
  Q_OBJECT

 public:
  explicit SCR_AddTestWeightNominalWeightPresenter_C(int page);
  SCR_AddTestWeightNominalWeightPresenter_C(int page, unsigned char level);
};

class SCR_EditTestWeightNominalWeightPresenter_C : public SCR_TestWeightValueBase_C {
  Q_OBJECT

 public:
  explicit SCR_EditTestWeightNominalWeightPresenter_C(int page);
  SCR_EditTestWeightNominalWeightPresenter_C(int page, unsigned char level);
};

class SCR_EditTestWeightActualWeightPresenter_C : public SCR_TestWeightValueBase_C {
  Q_OBJECT

 public:
  explicit SCR_EditTestWeightActualWeightPresenter_C(int page);
  SCR_EditTestWeightActualWeightPresenter_C(int page, unsigned char level);
};

}  // namespace HMI
