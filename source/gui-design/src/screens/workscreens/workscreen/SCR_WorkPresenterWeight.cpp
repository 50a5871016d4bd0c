// The live weight of the work presenter: from the weighing record the model holds to
// the texts, icons and states of the value panel.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "balance/system/core/APP_WeighingInfo.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "models/GUI_ModelManager.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"
#include "util/UTL_Olgorithm.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/workscreen/SCR_WorkPresenterWeight.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint32_t kStatusNoWeight = 7;
constexpr uint32_t kStatusInvalid = 8;
constexpr uint32_t kExternalAdjustment = 40;
constexpr uint32_t kInternalAdjustment = 41;

int PanelStatus(uint32_t status) { return SCR_ValuePanelStatus(status); }

// The size caps the length, so a field filled to its last byte needs no closing zero.
QString Field(const char* text, size_t size) { return QString::fromUtf8(text, static_cast<int>(strnlen(text, size))); }

}  // namespace

bool SCR_WorkPresenter_C::VerifyWeightInformationChecksum(const BalanceBusiness::APP_WeighingInfo_ST& record) {
  // The byte image the business layer sealed, with the checksum field zero.
  unsigned char image[sizeof record];
  // The checksum covers the padding between the fields as well, so the record must reach this
  // point as an exact copy of its bytes. The work is done on an image because the record's own
  // checksum is still needed for the comparison.
  std::memcpy(image, &record, sizeof image);
  std::memset(image + offsetof(BalanceBusiness::APP_WeighingInfo_ST, checksum), 0, sizeof record.checksum);
  if (SecurityCore::UTL_Olgorithm_I::VerifyDataChecksum(image, sizeof image, record.checksum)) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Weight information crc wrong[%d]",
                    static_cast<int>(record.checksum));
  return false;
}

void SCR_WorkPresenter_C::updateWorkValuePanel() { updateWeightValueExecution(); }

void SCR_WorkPresenter_C::updateWeightValue() { updateWeightValueExecution(); }

void SCR_WorkPresenter_C::updateWeightValueExecution() {
  constexpr const char* kFunction = "updateWeightValueExecution";
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  BalanceBusiness::APP_WeighingInfo_ST record;
  GUI_WeighingModel_C::ReadInfo read;
  // The record is not initialised above; its fields may be read only once GetCurrentWeight has
  // returned true.
  if (weights == nullptr || !weights->GetCurrentWeight(record, read)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", kFunction);
    return;
  }
  if (!balanceAccessReady(kFunction)) return;
  // A record already found untrustworthy is not checked (nor logged) again.
  const bool sealed = read.invalid || VerifyWeightInformationChecksum(record);
  const bool hardwareFailed = GetLevelingHardwareErrorState() == 3;
  const bool criticalError = m_balanceAccess->IsCriticalErrorOccured();
  if (read.invalid || !sealed || hardwareFailed || criticalError) {
    // Changes the local copy, and only after the checksum test: the status is part of the sealed
    // bytes, so setting it earlier would make the test fail. The method then goes on, so that the
    // panel shows the invalid status.
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(kStatusInvalid);
    // Marks the record read, not whichever came in since.
    if (!read.invalid) weights->MarkInvalid(read.sequence);
  }
  m_workScreen->updateRangeIndex(record.weighingRange);
  const int fifth = static_cast<int>(record.toleranceData2);
  // While a user message is on, only the range index and the track follow the weight. Weight
  // status, text and tare state wait until the message is gone.
  if (m_workScreen->isUserMessageOn()) {
    updateUserMessage();
    m_workScreen->setTrackInformation(record.indicatorFraction, record.targetPosition,
                                      static_cast<int>(record.toleranceZone), static_cast<int>(record.toleranceData1),
                                      fifth);
    return;
  }
  m_workScreen->setInfoUnitOn(record.secondUnitShown != 0);
  // Stores the status in m_weightStatus, which the next line tests, so the two must stay in this
  // order.
  updateValuePanelWeightStatus(record.weightStatus, record.furtherData[0] != 0);
  // Without a weight the last text, unit and tare state stay set; the change of status has already
  // been passed on. An invalid weight, status 8, does go on.
  if (m_weightStatus == kStatusNoWeight) return;

  QString text = Field(record.mainValue, sizeof record.mainValue);
  const uint32_t application = currentApplication();
  if ((application == kExternalAdjustment || application == kInternalAdjustment) &&
      m_workScreen->getIsWorkflowStart() && !text.isEmpty()) {
    // The weight at the resolution of range 1 in grams, read as a double: a float
    // loses the last digit from seven significant digits on.
    char resolution[21] = {};
    (void)m_balanceAccess->BuildResolutionString(1, 0, resolution, 20);
    // The decimals are the characters behind the point: a resolution of 0.0001 gives 4, so
    // 200.00012 becomes 200.0001. Without a point there are none.
    const char* point = std::strchr(resolution, '.');
    const int decimals = point != nullptr ? static_cast<int>(std::strlen(point + 1)) : 0;
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    // A text that is not a number, such as dashes, is shown as it came.
    if (number) text = QString::number(value, 'f', decimals);
  }
  m_workScreen->set_mainWeightValueDP(static_cast<int>(record.mainDecimals));
  // A blank text does not overwrite the last value.
  if (!text.trimmed().isEmpty()) m_workScreen->setLastWeightValue(text);
  m_workScreen->setLastWeightUnit(Field(record.mainUnit, sizeof record.mainUnit));
  m_workScreen->setStableStatus(record.displayFlag != 0);
  m_workScreen->setTrackInformation(record.indicatorFraction, record.targetPosition,
                                    static_cast<int>(record.toleranceZone), static_cast<int>(record.toleranceData1),
                                    fifth);
  // spare75: the calculated-value flag, which no application sets yet.
  const bool calculated = record.spare75 != 0;
  // A weighed tare goes before a preset one. With a preset tare the calculation icon is on
  // whatever the flag says.
  if (record.tared != 0) {
    m_workScreen->setNetStatus(true);
    m_workScreen->setCalculationIconStatus(calculated);
    m_tareMode = 1;
  } else if (record.presetTare != 0) {
    m_workScreen->setNetStatus(true);
    m_workScreen->setCalculationIconStatus(true);
    m_tareMode = 2;
  } else {
    m_workScreen->setNetStatus(false);
    m_workScreen->setCalculationIconStatus(calculated);
    m_tareMode = 0;
  }
  // Records arrive with each weight, so the centre buttons are refreshed only when tare mode or
  // status differs from the last record.
  if (m_tareMode != m_lastTareMode || record.weightStatus != m_lastWeightStatus) {
    updateActionBarCenterButton();
    m_lastTareMode = m_tareMode;
    m_lastWeightStatus = record.weightStatus;
  }
  // When the second unit is off, the empty text removes what stood there before.
  m_workScreen->set_workTitleInfoUnitValue(
      record.secondUnitShown != 0 ? Field(record.secondValue, sizeof record.secondValue) + QStringLiteral(" ") +
                                        Field(record.secondUnit, sizeof record.secondUnit)
                                  : QString());
}

void SCR_WorkPresenter_C::updateValuePanelWeightStatus(WeightStatus status, bool brevolt) {
  // The panel, buttons and coaching text are refreshed on a change of status alone, with the new
  // status stored first. The icon below can change while the status stays the same, so it is sent
  // each time.
  if (status != m_weightStatus) {
    m_weightStatus = status;
    m_workScreen->setValuePanelWeightStatus(PanelStatus(status));
    updateActionBarCenterButtonForWeightStatus();
    updateActionBarRightButtonState();
    updateWorkCoachText();
  }
  m_workScreen->setBrevoltIconStatus(brevolt);
}

}  // namespace HMI
