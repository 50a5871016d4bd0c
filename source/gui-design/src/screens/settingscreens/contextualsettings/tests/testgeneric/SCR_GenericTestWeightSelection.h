#pragma once
// The choice of the catalogue weight for the running test point (pages 141 to 144, the
// routine tests) or the external adjustment (page 170): the suitable weights as the
// business layer lists and flags them, sorted, one radio row each. No snapshot: a
// confirmed choice is written straight into the test's settings record, the record read
// whole, its one byte set and written back; a refused write says so and the page stays
// with the choice. The catalogue (page 340) is a shortcut for users who may configure
// quality management. GUI thread only.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

#include "balance/applications/APP_StateData.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestWeightOrder.h"

namespace HMI {

class SCR_GenericTestWeightSelelection_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(int ContentTitleType READ ContentTitleType NOTIFY ContentTitleTypeChanged)
  Q_PROPERTY(QString ContentTitleMainText READ ContentTitleMainText NOTIFY ContentTitleMainTextChanged)
  Q_PROPERTY(QString TitleBarTopIcon READ TitleBarTopIcon NOTIFY TitleBarTopIconChanged)
  Q_PROPERTY(QString TitleBarTopBottomIcon READ TitleBarTopBottomIcon NOTIFY TitleBarTopBottomIconChanged)

 public:
  enum Kind_E { Kind_Sensitivity = 0, Kind_Repeatability = 1, Kind_Eccentricity = 2, Kind_ExternalAdjustment = 3 };

  explicit SCR_GenericTestWeightSelelection_C(int page);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void updateConentTitle(const QString& text, QML_ContentTitleType_E type);
  void setTitleBar() override;
  void setActionBar() override;
  void showSaveMenu();
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;
  // The chosen slot into the record's byte; false when the record could not be read or
  // written.
  [[nodiscard]] bool saveInSnapshot();

  static const char* getIcon(bool single);
  void getSensitivityTestWeightInfo();
  void getExternalTestWeightInfo();
  void getSortedTestWeightList() { SortTestWeightsByName(m_list); }
  void getSortAdjustmentTestWeightList() { SortTestWeightsByNominal(m_list); }

  int kind() const { return m_kind; }
  int testPoint() const { return m_testPoint; }
  uint16_t recordId() const { return m_recordId; }
  size_t recordByte() const { return m_recordByte; }
  const TestWeightList& list() const { return m_list; }
  uint8_t selectedIndex() const { return m_selectedIndex; }
  bool changed() const { return m_changed; }

  int ContentTitleType() const { return m_ContentTitleType; }
  QString ContentTitleMainText() const { return m_ContentTitleMainText; }
  QString TitleBarTopIcon() const { return m_TitleBarTopIcon; }
  QString TitleBarTopBottomIcon() const { return m_TitleBarTopBottomIcon; }

 signals:
  void ContentTitleTypeChanged();
  void ContentTitleMainTextChanged();
  void TitleBarTopIconChanged();
  void TitleBarTopBottomIconChanged();

 private:
  const BalanceBusiness::APP_TestSupportTestWeightData_ST* entryAt(int slot) const;
  void setOwnTitle(int type, const QString& text);
  void setOwnIcons(const QString& top, const QString& bottom);

  int m_kind{Kind_Sensitivity};
  int m_testPoint{1};
  uint16_t m_recordId{0};
  size_t m_recordByte{0};
  BalanceBusiness::APP_RoutineTestStateData_ST m_routineState{};
  BalanceBusiness::APP_AdjustmentStateData_ST m_adjustmentState{};
  TestWeightList m_list;
  uint8_t m_selectedIndex{0};
  bool m_anySelected{false};  // a list without a flagged entry has no selected slot
  bool m_changed{false};
  QPointer<QObject> m_container;

  int m_ContentTitleType{0};
  QString m_ContentTitleMainText;
  QString m_TitleBarTopIcon;
  QString m_TitleBarTopBottomIcon;
};

}  // namespace HMI
