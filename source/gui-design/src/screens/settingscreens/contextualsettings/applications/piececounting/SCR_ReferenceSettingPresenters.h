#pragma once
// The reference of piece counting: the number of reference pieces (pages 413 and 414),
// the average piece weight typed by hand (415 and 416) and its unit (417 and 418). The
// pages reached from the settings work one level deeper than those reached from the
// work screen. A new count discards the average weight; a typed average weight is the
// weight of one piece. GUI thread only.

#include <QString>
#include <memory>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_UnitSelectionPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;
class SCR_NumberKeyboard_C;

class SCR_ReferencePCSSettingPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_ReferencePCSSettingPresenter_C(int page = 413, unsigned char level = 3);
  ~SCR_ReferencePCSSettingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;

  QString rangeText() const { return m_rangeText; }
  unsigned short pieceCount() const { return m_pieceCount; }

 private:
  void PieceNumberStringChanged();
  void showText();

  std::unique_ptr<SCR_NumberKeyboard_C> m_valueKeyboard;
  QString m_pieceText;
  QString m_rangeText;
  unsigned short m_pieceCount{0};
  unsigned short m_maxPieceCount{999};
  unsigned short m_minPieceCount{1};
  unsigned short m_approvalRestrictions{0};
};

class SCR_ReferenceAverageWeightSettingPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_ReferenceAverageWeightSettingPresenter_C(int page = 415, unsigned char level = 3);
  ~SCR_ReferenceAverageWeightSettingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void ConfirmButtonHandler() override;
  void showSaveMenu() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;

  QString rangeText() const { return m_rangeText; }

 protected:
  void leaveAfterSave() override;
  void stayAfterFailedCommit() override;

 private:
  bool fromWorkScreen() const;
  // The typed text as stored: without a trailing point, with the unit's decimals plus
  // two; false when it cannot be stored whole.
  bool storedText(const QString& typed, std::string& stored);
  void showValidity();

  std::unique_ptr<SCR_NumberKeyboard_C> m_valueKeyboard;
  QString m_weightText;
  QString m_rangeText;
  Utilities::WP_UNIT_tUnit m_weightUnit{0};
  double m_weightUpperLimit{0};
  double m_weightLowerLimit{0};
  bool m_limitsKnown{false};
};

class SCR_ReferenceAverageWeightUnitSettingPresenter_C : public SCR_UnitSelectionPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ReferenceAverageWeightUnitSettingPresenter_C(int page);
  SCR_ReferenceAverageWeightUnitSettingPresenter_C(int page, unsigned char level);

  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
};

}  // namespace HMI
