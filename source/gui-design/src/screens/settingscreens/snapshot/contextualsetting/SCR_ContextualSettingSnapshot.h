#pragma once
// The edit copy of all settings records of the running application (its settings
// record, report layout, identifications, preset tare and the weighing-profile
// assignment), and of the routine tests and adjustments, which count as applications
// here. It loads them from the business layer or from the level below, hands its edits
// down a level with their flags, and commits each changed record on the save at level
// 1. The accessors of the general settings, density, preset tare, report and
// identifications sit here; the settings areas add their own on top.
//
// The records are kept as stored: every byte that no accessor touches is written back
// as it was read. Text setters keep at most the field's width in bytes of UTF-8 and
// never cut inside a character. GUI thread only, as the snapshot manager that owns it.

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_CaptureMode.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "weighing/WP_WeighingTypes.h"

namespace BalanceBusiness {
struct CFG_Tolerance_Profile_ST;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_ContextualSettingSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  using Unit = Utilities::WP_UNIT_tUnit;

  static constexpr uint32_t kNoApplication = 55;
  static constexpr uint16_t kProfileAssignmentItem = 60035;
  static constexpr uint16_t kProfileListItem = 60032;

  SCR_ContextualSettingSnapshot_C();
  ~SCR_ContextualSettingSnapshot_C() override;

  // Back to the empty state (no application, no views, no profiles, all flags clear).
  void dropSnapshot() override;
  // True when any of the four records was changed; the root flag is not consulted.
  bool isModified() const override;
  // Reads the profile list, takes the running application and reads its records.
  void loadSnapshot() override;
  // 2 after a copy of source, 1 after a read of the business layer, -1 when neither.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Writes the changed records in the order main record and profile assignment,
  // report, identifications, preset tare; 0 at the first write that fails (the flags
  // stay, so a retry writes them all again), 1 when everything needed was written.
  int applySnapshot() override;
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;

  // General weighing settings (the general view; setters set the main and root flags).
  int getWeighingProfileIndex() const;
  // index: an entry of the profile list (0 to 2); assigns the application to the
  // profile that entry stores. A bad index or stored profile number changes nothing.
  void setWeighingProfileIndex(int index);
  bool getStatisticSettingsEnabled() const;
  void setStatisticSettingsEnabled(bool on);
  bool getMeasurementSeriesOn() const;
  void setMeasurementSeriesOn(bool on);
  bool getStatisticsManualMode() const;
  void setStatisticsManualMode(bool on);
  unsigned short getStatisticsAcceptanceRange() const;
  void setStatisticsAcceptanceRange(unsigned short percent);
  bool getStatisticsRangeOn() const;
  void setStatisticsRangeOn(bool on);
  unsigned short getPublishInterval() const;
  void setPublishInterval(unsigned short seconds);
  Unit getMainUnit() const;
  QString getMainUnitString() const;
  void setMainUnit(Unit unit);
  Unit getSecondaryUnit() const;
  QString getSecondaryUnitString() const;
  void setSecondaryUnit(Unit unit);
  bool getSecondaryUnitOnOffStates() const;
  void setSecondaryUnitOnOffStates(bool on);
  BalanceBusiness::APP_CaptureMode_E getCaptureMode() const;
  void setCaptureMode(BalanceBusiness::APP_CaptureMode_E mode);
  bool getAutomaticTareOnOff() const;
  void setAutomaticTareOnOff(bool on);
  bool getAutomaticZeroOnOff() const;
  void setAutomaticZeroOnOff(bool on);
  bool getAutomaticZeroEmpty() const;
  void setAutomaticZeroEmpty(bool empty);
  std::string getAutomaticZeroValue() const;
  void setAutomaticZeroValue(std::string value);
  Unit getAutomaticZeroUnit() const;
  void setAutomaticZeroUnit(Unit unit);
  bool getRecallWeightOn() const;
  void setRecallWeightOn(bool on);
  bool getRecallWeightAutomatic() const;
  void setRecallWeightAutomatic(bool automatic);
  // Check weighing's threshold: written into the main record without a view.
  bool get_CheckWeighingThresholdOn() const;
  void set_CheckWeighingThresholdOn(bool on);
  bool get_CheckWeighingThresholdEmpty() const;
  void set_CheckWeighingThresholdEmpty(bool empty);
  int get_CheckWeighingThresholdValue() const;
  void set_CheckWeighingThresholdValue(int percent);

  // Density (the density view; setters set the main and root flags).
  int get_DensityDeterminationType() const;
  void set_DensityDeterminationType(int type);
  int get_DensityDecimalPlaces() const;
  void set_DensityDecimalPlace(int places);
  Unit get_DensityUnit() const;
  void set_DensityUnit(Unit unit);
  std::string get_DensityAuxiliaryLiquidName() const;
  void set_DensityAuxiliaryLiquidName(std::string name);
  double get_DensityTemperature() const;
  void set_DensityTemperature(double degrees);
  double getDensityCustomTemperature() const;
  void setDensityCustomTemperature(double degrees);
  // For distilled water (type 1) the density of water at the stored temperature.
  double get_DensityAuxiliaryLiquidDensity() const;
  void set_DensityAuxiliaryLiquidDensity(double density);
  double getDensityCustomAuxiliaryLiquidDensity() const;
  void setDensityCustomAuxiliaryLiquidDensity(double density);
  // 1 (distilled water) also without the view.
  int get_DensityAuxiliaryLiquidType() const;
  void set_DensityAuxiliaryLiquidType(int type);

  // Preset tare (setters set the preset-tare and root flags).
  bool getPresetTareOnOff() const;
  void setPresetTareOnOff(bool on);
  bool getPresetTareEmpty() const;
  void setPresetTareEmpty(bool empty);
  std::string getPresetTareValue() const;
  void setPresetTareValue(std::string value);
  Unit getPresetTareUnit() const;
  void setPresetTareUnit(Unit unit);

  // Report layout (a setter changes the field only when the value differs, and then
  // sets the report flag; the root flag stays as it is).
  std::string getReportHeaderTitle() const;
  // A title longer than its field is refused whole.
  void setReportHeaderTitle(std::string title);
  bool getReportHeaderTitleOn() const;
  void setReportHeaderTitleOn(bool on);
  bool getReportHeaderDateTimeOn() const;
  void setReportHeaderDateTimeOn(bool on);
  bool getReportHeaderUserOn() const;
  void setReportHeaderUserOn(bool on);
  bool getReportHeaderSignatureOn() const;
  void setReportHeaderSignatureOn(bool on);
  bool getReportFooterDateTimeOn() const;
  void setReportFooterDateTimeOn(bool on);
  bool getReportFooterSignatureOn() const;
  void setReportFooterSignatureOn(bool on);
  bool getReportFooterEmptyLineOn() const;
  void setReportFooterEmptyLineOn(bool on);
  unsigned short getReportFooterEmptyLineNumber() const;
  void setReportFooterEmptyLineNumber(unsigned short lines);
  bool getReportBalanceTypeOn() const;
  void setReportBalanceTypeOn(bool on);
  bool getReportBalanceIDOn() const;
  void setReportBalanceIDOn(bool on);
  bool getReportBalanceSNROn() const;
  void setReportBalanceSNROn(bool on);
  bool getReportSoftwareVersionOn() const;
  void setReportSoftwareVersionOn(bool on);
  bool getReportWeighingProfileOn() const;
  void setReportWeighingProfileOn(bool on);
  bool getReportAdjustDateTimeOn() const;
  void setReportAdjustDateTimeOn(bool on);
  bool getReportRoutineTestInfoOn() const;
  void setReportRoutineTestInfoOn(bool on);
  bool getReportResultStateOn() const;
  void setReportResultStateOn(bool on);
  bool getReportZRTStateOn() const;
  void setReportZRTStateOn(bool on);
  bool getReportLevelStateOn() const;
  void setReportLevelStateOn(bool on);
  bool getReportBrevoltStateOn() const;
  void setReportBrevoltStateOn(bool on);
  bool getReportToleranceStateOn() const;
  void setReportToleranceStateOn(bool on);
  bool getReportAppSettingsOn() const;
  void setReportAppSettingsOn(bool on);
  bool getReportMeasurementDetailsOn() const;
  void setReportMeasurementDetailsOn(bool on);
  bool getReportTareGrossWeightOn() const;
  void setReportTareGrossWeightOn(bool on);
  bool getReportInfoWeightOn() const;
  void setReportInfoWeightOn(bool on);
  bool getReportResultDateTimeOn() const;
  void setReportResultDateTimeOn(bool on);

  // Identifications (setters set the identification flag only): the sample
  // identification, and task identification i (0 to 2; another i is refused).
  std::string get_FixSampleIdentificationLabel() const;
  void set_FixSampleIdentificationLabel(std::string label);
  std::string get_FixSampleIdentificationDefaultValue() const;
  void set_FixSampleIdentificationDefaultValue(std::string value);
  bool get_FixSampleIdentificationActive() const;
  void set_FixSampleIdentificationActive(bool on);
  bool get_FixSampleIdentificationAutoIncrement() const;
  void set_FixSampleIdentificationAutoIncrement(bool on);
  bool get_FixSampleIdentificationInputManually() const;
  void set_FixSampleIdentificationInputManually(bool on);
  bool get_FixSampleIdentificationIsSample() const;
  std::string get_TaskIdentificationLabel(int i) const;
  void set_TaskIdentificationLabel(int i, std::string label);
  std::string get_TaskIdentificationDefaultValue(int i) const;
  void set_TaskIdentificationDefaultValue(int i, std::string value);
  bool get_TaskIdentificationActive(int i) const;
  void set_TaskIdentificationActive(int i, bool on);
  bool get_TaskIdentificationIsSample(int i) const;
  void set_TaskIdentificationIsSample(int i, bool sample);
  bool get_TaskIdentificationAutoIncrement(int i) const;
  void set_TaskIdentificationAutoIncrement(int i, bool on);
  bool get_TaskIdentificationInputManually(int i) const;
  void set_TaskIdentificationInputManually(int i, bool on);

  // The weighing profiles as loaded; entry i is null outside the list.
  int getWeighingProfileListSize() const;
  const BalanceBusiness::CFG_Tolerance_Profile_ST* getWeighingProfileData(int i) const;

  // Classes of the loaded application.
  bool isAppsWithTargetTolerance() const;
  bool isWorkflowApps() const;
  bool isRealApplication() const;
  bool isAppsWithTaskInformation() const;

 protected:
  struct Records;

  // The settings record (the main record) as loaded, its first main-record-length bytes
  // being the stored record.
  uint8_t* mainRecord();
  const uint8_t* mainRecord() const;
  uint32_t applicationType() const { return m_applicationType; }
  // A setter of the main record changed it.
  void markMain() {
    m_mainModified = true;
    m_isModified = true;
  }
  // Points the views into this copy's main record after a load, from the application
  // type; forgets them on a drop. An area with views of its own extends both.
  virtual void setViews();
  virtual void forgetViews();
  // False, with the log line "unit is invalid, fun: %s, unit: %d", for a unit of 32 or
  // more.
  static bool isValidUnit(Unit unit, const char* function);
  static QString unitText(Unit unit);

  BalanceBusiness::APP_GeneralSetting_ST* m_general{nullptr};
  BalanceBusiness::APP_TargetTolerancesData_ST* m_target{nullptr};
  BalanceBusiness::APP_DensityData_ST* m_density{nullptr};

 private:
  void InitStorageInfo();
  int readBusinessLayer();
  bool read(uint16_t id, void* record, size_t length, const char* what);
  bool write(uint16_t id, const void* record, size_t length);
  BalanceBusiness::APP_AppIdentification_ST* taskIdentification(int i, const char* function);
  const BalanceBusiness::APP_AppIdentification_ST* taskIdentification(int i, const char* function) const;
  bool reportFlag(size_t field) const;
  void setReportFlag(size_t field, bool on);
  void markIdentification() { m_identificationModified = true; }
  void markPresetTare() {
    m_presetTareModified = true;
    m_isModified = true;
  }

  std::unique_ptr<Records> m_records;
  uint32_t m_applicationType{kNoApplication};
  uint16_t m_mainId{0};
  uint16_t m_mainLength{0};
  uint16_t m_reportId{0};
  uint16_t m_presetTareId{0};
  uint16_t m_identificationId{0};
  // The records were read whole (from the business layer or a loaded copy): only then
  // are views set and may a commit write them back.
  bool m_loaded{false};
  bool m_mainModified{false};
  bool m_reportModified{false};
  bool m_identificationModified{false};
  bool m_presetTareModified{false};
};

}  // namespace HMI
