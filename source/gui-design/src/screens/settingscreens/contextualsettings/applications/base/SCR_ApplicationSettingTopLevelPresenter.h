#pragma once
// The settings top level of the running weighing application: a tab view (Main, ID
// format, Weighing, Automation, Report) of setting items over the application settings
// snapshot at level 1. Toggles write the snapshot at once; the items that open a page
// leave the edit to it; Confirm applies level 1 to the business layer. The subclasses
// differ only by the row of the screen table (application, icon, which weighing and
// automation items) and by their own Main tab.
// Every click is checked here again: an item not built, or built inactive, does
// nothing, and every edit, page opening, print, message answer and save needs the
// configure right. GUI thread only; the container is a QPointer, so a page gone under
// a busy screen takes the "m_container is null" path.

#include <QList>
#include <QPointer>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualTopLevelPresenter.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;

class SCR_ApplicationSettingTopLevelPresenter_C : public SCR_ContextualTopLevelPresenter_C {
  Q_OBJECT

 public:
  // Which of the shared builders a screen uses.
  struct ScreenTraits_ST {
    int page;
    uint32_t application;  // the print type
    const char* icon;
    bool fullWeighingTab;  // false: only the profile and capture mode items
    bool automaticZero, automaticTare, presetTare, recall;
    bool automationTabNeedsZero;  // the tab only while automatic zero is configurable
  };

  explicit SCR_ApplicationSettingTopLevelPresenter_C(int page);
  ~SCR_ApplicationSettingTopLevelPresenter_C() override;

  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void showSaveMenu() override;

  virtual void setTargetTolContentItem();
  virtual void setIDFormatContentItems();
  virtual void handleMainSettingItemClick(int item);
  virtual void handleReportSettingItemClick(int item);
  virtual void handleAutomationSettingItemClick(int item);
  virtual void handleWeighingSettingItemClick(int item);
  virtual void handleIdentificationSettingItemClick(int item);
  virtual void createContainContent_Main();
  virtual void createContainContent_ID_Format();
  virtual void createContainContent_ID_Format_SampleID();
  virtual void createContainContent_ID_Format_Description(int number);
  virtual void createContainContent_Weighing();
  virtual void createContainContent_Automation();
  virtual void createContainContent_Report();
  virtual void updateAutomaticTareOnOff();
  virtual void initTabModel();
  virtual bool isAutomaticTabVisible();

  void createInfoUnitItem();
  void createWeighingProfileItem();
  void createCaptureModeItem();
  void createSeriesAndStatisticsItem();
  void createAutoZeroItem();
  void createAutoTareItem();
  void createPresetTareItem();
  void createRecallItem();
  // Marks the running number at the end of an identification: LOT0042 -> LOT[0042].
  static void changeDefaultValueFormat(std::string& text);
  // The difference unit of back and differential weighing from its bit set.
  static QString differenceUnitText(unsigned char bits);
  void updateContentItem(QML_KeyEvent_E tab);
  void handleContentTitleOfTabOne(BalanceBusiness::APP_ApplicationType_E application);
  // The answers of the "Continuous mode selected" message.
  void confirmDeactiveContinousMode();
  void cancelDeactiveContinousMode();
  void setPreloadScreenUpdateEnabled();

  QML_ControlState_E itemState() const { return m_itemState; }
  const ScreenTraits_ST& traits() const { return *m_traits; }

 protected:
  // The application snapshot; null after its FAIL line.
  SCR_ApplicationSettingSnapshot_C* applicationSnapshot(const char* function) const;
  // The container; null after "m_container is null".
  QObject* containerFor(const char* function) const;
  // Records a row of the current tab, so that its click can be checked; the container.
  QObject* row(int index, QML_ControlState_E state);
  // Empties the container and the record of its rows.
  void clearRows();
  // Opens a page when the user may configure.
  void openPage(int page, bool stack);
  // The "Unit" item with the main unit.
  void createMainUnitItem(int index);
  // A check-box item's text after a toggle.
  void showToggled(int item, bool on);
  static QString activeText(bool on);
  // A percentage with one decimal and " %".
  static QString percentText(double value);

  bool m_infoWeightShown{true};
  bool m_automaticTareOn{false};
  QString m_applicationTitle;
  QList<QString> m_idLabels;
  QList<QString> m_idValues;
  QList<bool> m_descActive;
  QList<bool> m_descIsSample;
  QList<bool> m_descAutoIncrement;
  QList<bool> m_descInputPrompt;
  QList<QList<QString>> m_idData;
  QML_ControlState_E m_itemState{State_AE};

 private:
  bool printOffered();
  void setCentreIcon(int state);

  const ScreenTraits_ST* m_traits;
  // The rows of the current tab by index, with their states.
  std::map<int, QML_ControlState_E> m_rows;
};

}  // namespace HMI
