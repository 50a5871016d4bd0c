/*
 * Replaces the business layer's access objects while GUI code runs under test. An override records
 * its call as text through SYS_CallRecorder, answers from a value the test has scripted, or does
 * both, and many fall through to the IMP_ base class when nothing is scripted. The scripted values
 * live in public members of the doubles, mostly optionals, maps and flags, and some setters write
 * back into them so that a later getter sees the change. Doubles() builds the one shared set on
 * first use and installs it in the interface provider, so it has to run before the code under test
 * asks the provider for access. AccessDoubles::Reset() puts the scripted state back to its
 * defaults between tests.
 */
#include "GuiAccessDoubles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/publish/PUB_PublishTypes.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace GuiTest {

using BalanceBusiness::SYS_CallRecorder;

namespace {
// Returns true so that an override can record its call and report success in a single return
// expression.
bool Note(const std::string& call) {
  SYS_CallRecorder::Record(call);
  return true;
}
}  // namespace

// Flattens the filter into one recorded line, with the user names joined by a bar. Users "ann" and
// "bob" with both kinds 1 give "PrintHistory 1 1 ann|bob". With no users the line still ends in
// the space after the second number, which an expected string has to include.
bool RecordingBalanceAccess::PrintHistory(BalanceBusiness::CFG_HistoryAndLogType_E kind,
                                          BalanceBusiness::CFG_HistoryFilter_ST filter) {
  std::string names;
  // The separator depends on whether any text has been gathered yet, not on the position in the
  // list, so an empty name at the front adds neither text nor a bar.
  for (const std::string& name : filter.users) names += (names.empty() ? "" : "|") + name;
  SYS_CallRecorder::Record("PrintHistory " + std::to_string(kind) + " " + std::to_string(filter.kind) + " " + names);
  return true;
}

// Both overloads record under the same name, and only the number of arguments tells them apart in
// the recorder: type and event here, the event alone in the other one.
bool RecordingBalanceAccess::ExecuteProcessing(AppType type, AppEvent event) {
  SYS_CallRecorder::Record("ExecuteProcessing", type, event);
  return true;
}

bool RecordingBalanceAccess::ActiveApplication(AppType type) {
  SYS_CallRecorder::Record("ActiveApplication", type);
  return true;
}

bool RecordingBalanceAccess::ExecuteProcessing(AppEvent event) {
  SYS_CallRecorder::Record("ExecuteProcessing", event);
  return true;
}

// The kind is written even when no process is ongoing, so only the return value tells the caller
// whether it counts. The query is not recorded.
bool RecordingBalanceAccess::GetOngoingProcessInfo(BalanceInterface::OngoingProcessType_E& kind) {
  kind = script.process;
  return script.ongoing;
}

// This group records regardless of any script flag and does not run the base class, so no real
// sleep, power save or service state changes. Other mode calls further down, such as
// enterPowerSaveMode and exitServiceMode, are recorded only when their flag is set.
bool RecordingBalanceAccess::IncreaseNumberKeyPress() { return Note("IncreaseNumberKeyPress"); }
bool RecordingBalanceAccess::enterSleepMode() { return Note("enterSleepMode"); }
bool RecordingBalanceAccess::exitSleepMode() { return Note("exitSleepMode"); }
bool RecordingBalanceAccess::enterPowerSaveModeByKey() { return Note("enterPowerSaveModeByKey"); }
bool RecordingBalanceAccess::exitPowerSaveMode() { return Note("exitPowerSaveMode"); }
bool RecordingBalanceAccess::enterServiceMode() { return Note("enterServiceMode"); }
bool RecordingBalanceAccess::quitPlymouth() { return Note("quitPlymouth"); }

// Answers from the script in every case and does not consult the base class. The scripted error is
// stored in another type than the enum, hence the cast.
BalanceBusiness::SYS_GeneralErrorCode_E RecordingBalanceAccess::GetLastFatalError(unsigned int& source,
                                                                                  unsigned int& event) const {
  source = script.fatalSource;
  event = script.fatalEvent;
  return static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(script.fatalError);
}

// A complete scripted result takes precedence. Without one only the result field is written, and
// the other fields keep what the caller passed in. Either way the answer is true and the base
// class is not asked.
bool RecordingBalanceAccess::GetTriggerInternalAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) {
  if (script.triggerAdjustment) {
    result = *script.triggerAdjustment;
    return true;
  }
  result.result = script.triggerAdjustmentResult;
  return true;
}

// ---------------------------------------------------------------- adjustment result pages

bool RecordingBalanceAccess::GetAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) {
  // The pattern used by most getters here: an unset script entry means the real implementation
  // answers, a set one is copied out and reported as success. These reads leave no trace in the
  // recorder.
  if (!script.adjustment) return IMP_BalanceAccess_C::GetAdjustmentResult(result);
  result = *script.adjustment;
  return true;
}

bool RecordingBalanceAccess::GetTestResult(BalanceBusiness::BALRoutineTestResult& result) {
  if (!script.routineTest) return IMP_BalanceAccess_C::GetTestResult(result);
  result = *script.routineTest;
  return true;
}

RecordingBalanceAccess::AppType RecordingBalanceAccess::GetLastActiveApplication() {
  // The test is on whether a value was scripted, not on the value itself, so an application type
  // equal to zero can be scripted too.
  return script.lastActiveApplication ? *script.lastActiveApplication : IMP_BalanceAccess_C::GetLastActiveApplication();
}

bool RecordingBalanceAccess::PrintActivityResult(AppType type) {
  SYS_CallRecorder::Record("PrintActivityResult", type);
  return true;
}
bool RecordingBalanceAccess::ActiveNoneApplication() { return Note("ActiveNoneApplication"); }
// Both limits come from a single scripted pair, low first, so a test cannot script one limit and
// leave the other to the base class.
bool RecordingBalanceAccess::getExternalAdjustmentWeightRange(float& low, float& high) {
  if (!script.externalAdjustmentRange) return IMP_BalanceAccess_C::getExternalAdjustmentWeightRange(low, high);
  low = script.externalAdjustmentRange->first;
  high = script.externalAdjustmentRange->second;
  return true;
}

bool RecordingBalanceAccess::RestoreLastApplicationAfterQuickAdjustment() {
  return Note("RestoreLastApplicationAfterQuickAdjustment");
}
bool RecordingBalanceAccess::BlockBalance(BalanceInterface::BalanceBlockReason_E reason) {
  SYS_CallRecorder::Record("BlockBalance", reason);
  return true;
}

// Tells three cases apart: scripted true, scripted false, and not scripted. A scripted false is
// returned as false and does not fall through to the base class. The other one-line overrides of
// this shape follow the same rule.
bool ScriptedSettingAccess::isTestAdjustmentResultPublishEnable() {
  return testAdjustmentPublish ? *testAdjustmentPublish : IMP_SettingAccess_C::isTestAdjustmentResultPublishEnable();
}

// Records the user and the time in a single line instead of writing a history entry. User "ann" at
// 7:08:09 on 5 March 2024 is recorded as "RecordLevelSensorAdjustmentPerformedHistory
// ann|2024-03-05 07:08:09".
bool ScriptedSettingAccess::RecordLevelSensorAdjustmentPerformedHistory(const std::string& user,
                                                                        const Utilities::SYS_Clock_ST& clock) {
  char when[32];
  // The brace conversions hand %u the unsigned int it expects and refuse to compile if a clock
  // field ever gets a type that could not be converted without narrowing. The usual text has 19
  // characters and fits the buffer; a longer one would be cut by snprintf.
  std::snprintf(when, sizeof when, "%04u-%02u-%02u %02u:%02u:%02u", unsigned{clock.date.year},
                unsigned{clock.date.month}, unsigned{clock.date.day}, unsigned{clock.time.hour},
                unsigned{clock.time.minute}, unsigned{clock.time.second});
  return Note("RecordLevelSensorAdjustmentPerformedHistory " + user + "|" + when);
}

bool RecordingBalanceAccess::getTestRetryInfo(BalanceBusiness::CFG_RoutineTestType_E type,
                                              BalanceBusiness::CFG_TestRetry_ST& info) {
  // The type indexes the scripted table, so kRoutineTestTypes and anything above it is turned away
  // before the access. In that case info stays untouched.
  if (type >= BalanceBusiness::kRoutineTestTypes) return false;
  info = script.testRetry[type];
  return true;
}

bool RecordingBalanceAccess::getAdjustmentRetryInfo(BalanceBusiness::CFG_AdjustmentRetry_ST& info) {
  info = script.adjustmentRetry;
  return true;
}

// Only the call is recorded. The result stays as the caller passed it although the answer is true.
bool RecordingBalanceAccess::GetUncompleteResult(BalanceBusiness::BALApplicationResult& /*result*/) {
  return Note("GetUncompleteResult");
}

// Builds the search result from the scripted sample numbers. The query text, page and byId flag
// are recorded but do not filter anything, so each search returns all of script.found. What
// differs by page is the entry type and who owns the memory behind result.list: the double itself
// for page 1, the result for the others.
bool RecordingBalanceAccess::GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E page, bool byId,
                                             std::string text, BalanceBusiness::BALSearchResult& result) {
  SYS_CallRecorder::Record("GetSearchResult " + std::to_string(page) + " " + std::to_string(byId) + " " + text);
  // The total has 16 bits and the count 32, so the two agree only while the script holds at most
  // 65535 numbers.
  result.total = static_cast<uint16_t>(script.found.size());
  result.count = static_cast<uint32_t>(script.found.size());
  // Page 1 lists entries of the samples not completed, pages 0 and 2 whole samples.
  if (page == 1) {
    // The page 1 entries live in a member of the double, so a list pointer handed out earlier
    // stops being usable once the next page 1 search rebuilds this vector.
    m_found.clear();
    for (const uint16_t number : script.found) {
      // The empty braces value-initialise the entry, so only the number carries scripted data.
      BalanceBusiness::APP_DifferentialUncompleted_ST sample{};
      sample.number = number;
      m_found.push_back(sample);
    }
    // The pointer is taken after the loop because push_back may move the entries. An empty search
    // yields an explicit null, since data() of an empty vector is not guaranteed to be null.
    result.list = m_found.empty() ? nullptr : m_found.data();
    return true;
  }
  // Shared ownership lets these samples live as long as the result, or a copy of its held pointer,
  // and a later search does not disturb them.
  auto samples = std::make_shared<std::vector<BalanceBusiness::ADP_DifferentialWeighingSample_ST>>();
  for (const uint16_t number : script.found) {
    BalanceBusiness::ADP_DifferentialWeighingSample_ST sample{};
    sample.number = number;
    sample.finalCount = 1;
    samples->push_back(sample);
  }
  // The data pointer has to be read before the next line moves from samples, which leaves the
  // local shared pointer null. The vector itself does not move, so the list stays valid.
  result.list = samples->empty() ? nullptr : samples->data();
  result.held = std::move(samples);
  return true;
}

bool RecordingBalanceAccess::StartByIndex(unsigned short index, bool start) {
  SYS_CallRecorder::Record("StartByIndex", index, start);
  return true;
}

bool RecordingBalanceAccess::GetAdjustmentTestWeights(
    std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights) {
  if (!script.adjustmentTestWeights) return IMP_BalanceAccess_C::GetAdjustmentTestWeights(weights);
  weights = *script.adjustmentTestWeights;
  return true;
}

// Name and date are scripted as one pair. The date pointer is written without a check, so a caller
// has to supply both outputs when the script is set.
bool RecordingBalanceAccess::GetDueTestWeightIndex(char* name, Utilities::SYS_Date_ST* date) {
  if (!script.dueTestWeight) return IMP_BalanceAccess_C::GetDueTestWeightIndex(name, date);
  // The limit of 90 includes the terminator: a name of 100 characters arrives as its first 89. A
  // shorter name writes only its own length plus one byte and leaves the rest of the buffer alone.
  std::snprintf(name, 90, "%s", script.dueTestWeight->first.c_str());  // the business layer's 89 bytes and more
  *date = script.dueTestWeight->second;
  return true;
}

// Point is counted from 1 and selects one of two scripted lists: point 1 reads index 0, point 2
// reads index 1. The call is recorded whether the script or the base class answers. Unit and
// weight class play no part in a scripted answer.
bool RecordingBalanceAccess::GetSupportTestWeights(
    char* nominal, Unit unit, Utilities::WP_WEIGHT_SYSTEM_CLASS weightClass,
    std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights, int point) {
  // Building a string from nominal requires a non-null, terminated text.
  SYS_CallRecorder::Record("GetSupportTestWeights " + std::string(nominal) + " " + std::to_string(point));
  // The range test comes first, so the table is indexed only with 0 or 1. Any other point, and a
  // point without a scripted list, goes to the base class.
  if (point < 1 || point > 2 || !script.supportTestWeights[point - 1])
    return IMP_BalanceAccess_C::GetSupportTestWeights(nominal, unit, weightClass, weights, point);
  weights = *script.supportTestWeights[point - 1];
  return true;
}

// The answer is scripted so that a test can have the event turned down. A declined event is
// recorded just like an accepted one.
bool RecordingBalanceAccess::onTriggerExecuteEvent(AppEvent event) {
  SYS_CallRecorder::Record("onTriggerExecuteEvent", event);
  return script.triggerEventAccepted;
}

bool RecordingBalanceAccess::EnforceExecuteApplication(AppType type, BalanceBusiness::APP_StartMode_E mode) {
  SYS_CallRecorder::Record("EnforceExecuteApplication", type, mode);
  return true;
}

bool RecordingBalanceAccess::StartCapture(AppType type) {
  SYS_CallRecorder::Record("StartCapture", type);
  return true;
}

bool RecordingBalanceAccess::CancelCapture() { return Note("CancelCapture"); }
bool RecordingBalanceAccess::LogOut() { return Note("LogOut"); }
// Any user name is accepted and nobody is really logged in; the name appears in the recorded line
// for the test to compare.
bool RecordingBalanceAccess::LogIn(std::string user) { return Note("LogIn " + user); }
bool RecordingBalanceAccess::UnblockBalance(std::string user) { return Note("UnblockBalance " + user); }
bool RecordingBalanceAccess::releaseCapture() { return Note("releaseCapture"); }

// Fills all four texts from the script and ignores the range. Each output has to hold length
// bytes, and length has to be at least 1 because one byte is kept for the terminator.
bool RecordingBalanceAccess::BuildBalanceInfoString(char* minLoad, char* maxLoad, char* resolution, char* e,
                                                    unsigned int length, unsigned short range) {
  if (!script.rangeTexts)
    return IMP_BalanceAccess_C::BuildBalanceInfoString(minLoad, maxLoad, resolution, e, length, range);
  // Clears the whole output first and copies at most length - 1 characters, so the text ends in a
  // zero even when it is cut. With a length of 8, "0.00001 g" arrives as "0.00001".
  const auto put = [length](char* out, const std::string& text) {
    std::memset(out, 0, length);
    std::memcpy(out, text.data(), std::min<size_t>(text.size(), length - 1));
  };
  put(minLoad, script.rangeTexts->min);
  put(maxLoad, script.rangeTexts->max);
  put(resolution, script.rangeTexts->d);
  put(e, script.rangeTexts->e);
  // The return value is the scripted grams flag, not a sign of success, so a false here still
  // comes with four filled texts.
  return script.rangeTexts->grams;
}

// Returns the length of the text that ended up in the buffer, after any cut, and not the length of
// the scripted text. A 6-character text with a length of 5 gives 4. Digits and unit are ignored
// when a text is scripted, and length has to be at least 1.
uint32_t RecordingBalanceAccess::BuildResolutionString(unsigned short digits, Unit unit, char* out,
                                                       unsigned int length) {
  if (!script.resolution) return IMP_BalanceAccess_C::BuildResolutionString(digits, unit, out, length);
  std::memset(out, 0, length);
  std::memcpy(out, script.resolution->data(), std::min<size_t>(script.resolution->size(), length - 1));
  return static_cast<uint32_t>(std::strlen(out));
}

bool RecordingBalanceAccess::GetInclinationControlBehavior(unsigned short& behavior) {
  if (!script.inclination) return IMP_BalanceAccess_C::GetInclinationControlBehavior(behavior);
  behavior = *script.inclination;
  return true;
}

// A mask scripted as 0 is a real answer with no bit set; only an unset mask lets the base class
// decide.
uint16_t ScriptedSettingAccess::GetEnvironmentMask() {
  return environmentMask ? *environmentMask : IMP_SettingAccess_C::GetEnvironmentMask();
}

uint32_t ScriptedSettingAccess::GetWeighingModeMask() {
  return weighingModeMask ? *weighingModeMask : IMP_SettingAccess_C::GetWeighingModeMask();
}

uint16_t ScriptedSettingAccess::GetValueReleaseMask() {
  return valueReleaseMask ? *valueReleaseMask : IMP_SettingAccess_C::GetValueReleaseMask();
}

// A scripted empty list is still an answer: the caller gets no resolutions and true.
bool ScriptedSettingAccess::GetSelectableWeightResolutions(std::vector<unsigned short>& list) {
  if (!resolutions) return IMP_SettingAccess_C::GetSelectableWeightResolutions(list);
  list = *resolutions;
  return true;
}

bool ScriptedSettingAccess::isPublishPrinterExist() {
  return printerExists ? *printerExists : IMP_SettingAccess_C::isPublishPrinterExist();
}

// Scripted per storage, so a test can fix the answer for one storage and leave the others to the
// base class.
bool ScriptedSettingAccess::isPublishStorageExist(BalanceBusiness::BAL_PublishExportStorage_E storage) {
  // Using find keeps the lookup from adding entries. Indexing the map would insert a false for an
  // unscripted storage, and that entry would then hide the base class from later calls.
  const auto it = storageExists.find(static_cast<int>(storage));
  return it != storageExists.end() ? it->second : IMP_SettingAccess_C::isPublishStorageExist(storage);
}

bool ScriptedSettingAccess::isPublishServiceExist(BalanceBusiness::BAL_PublishTransferServiceType_E service) {
  const auto it = serviceExists.find(static_cast<int>(service));
  return it != serviceExists.end() ? it->second : IMP_SettingAccess_C::isPublishServiceExist(service);
}

bool ScriptedSettingAccess::isPublishChannelExist(PlatformCore::QZ_DEVICE_LogicalType_E type) {
  const auto it = channelExists.find(static_cast<int>(type));
  return it != channelExists.end() ? it->second : IMP_SettingAccess_C::isPublishChannelExist(type);
}

// Availability has its own map, apart from the one for existence. A test can thus script a channel
// that exists but is not available, and scripting one of the two does not change the other.
bool ScriptedSettingAccess::isPublishChannelAvailable(PlatformCore::QZ_DEVICE_LogicalType_E type) {
  const auto it = channelAvailable.find(static_cast<int>(type));
  return it != channelAvailable.end() ? it->second : IMP_SettingAccess_C::isPublishChannelAvailable(type);
}

bool RecordingBalanceAccess::isApprovedBalance() {
  return script.approved ? *script.approved : IMP_BalanceAccess_C::isApprovedBalance();
}

uint32_t RecordingBalanceAccess::getBalanceLFTMode() {
  return script.lftMode ? *script.lftMode : IMP_BalanceAccess_C::getBalanceLFTMode();
}

bool RecordingBalanceAccess::GetTargetTolerancesInfo(BalanceBusiness::APP_TargetTolerancesInfo_ST& info) {
  if (!script.targetTolerances) return IMP_BalanceAccess_C::GetTargetTolerancesInfo(info);
  info = *script.targetTolerances;
  return true;
}

bool RecordingBalanceAccess::GetSelectedWeighingProfileSettingData(BalanceBusiness::CFG_Tolerance_Profile_ST& profile) {
  if (!script.profile) return IMP_BalanceAccess_C::GetSelectedWeighingProfileSettingData(profile);
  profile = *script.profile;
  return true;
}

bool RecordingBalanceAccess::getNextSampleIdInfo(BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  if (!script.nextIds) return IMP_BalanceAccess_C::getNextSampleIdInfo(ids);
  ids = *script.nextIds;
  return true;
}

// Copies raw bytes into the generic settings buffer. The buffer is cleared first, so a scripted
// vector shorter than the buffer leaves zeros behind it, and a longer one is cut at the buffer's
// size.
bool RecordingBalanceAccess::GetAPPGeneralSettingData(BalanceBusiness::BALTypes& settings) {
  if (!script.appSettings) return IMP_BalanceAccess_C::GetAPPGeneralSettingData(settings);
  std::memset(settings.bytes, 0, sizeof settings.bytes);
  std::memcpy(settings.bytes, script.appSettings->data(), std::min(script.appSettings->size(), sizeof settings.bytes));
  return true;
}

// Setting resultSamples is what switches this answer on; resultFinished and resultSum have no
// effect without it. Unlike many other calls, this one is recorded only when the script answers.
bool RecordingBalanceAccess::GetApplicationResult(BalanceBusiness::BALApplicationResult& result, AppType type) {
  if (!script.resultSamples) return IMP_BalanceAccess_C::GetApplicationResult(result, type);
  // Starts from a fresh result so that nothing the caller passed in shows through in fields the
  // script does not cover.
  result = BalanceBusiness::BALApplicationResult{};
  result.sampleCount = *script.resultSamples;
  result.finishedCount = script.resultFinished;
  // strncpy adds no terminator when the text fills its limit, so the last byte of sum has to be
  // the zero left by the reset above.
  std::strncpy(result.sum, script.resultSum.c_str(), sizeof result.sum - 1);
  SYS_CallRecorder::Record("GetApplicationResult", type);
  return true;
}

bool RecordingBalanceAccess::deleteLastSample() {
  SYS_CallRecorder::Record("deleteLastSample");
  return true;
}

// Looks the code up in the scripted details. A code that is not listed gives source 0, event 1 and
// false, so both outputs are written in either case.
bool RecordingBalanceAccess::GetSpecifiedErrorSourceEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& code,
                                                          unsigned int& source, unsigned int& event) const {
  SYS_CallRecorder::Record("GetSpecifiedErrorSourceEvent", code);
  const auto known = script.errorDetails.find(code);
  if (known == script.errorDetails.end()) {
    source = 0;
    event = 1;
    return false;
  }
  source = known->second.first;
  event = known->second.second;
  return true;
}

uint32_t RecordingBalanceAccess::getInteradjustmentTriggerType() {
  return script.triggerType ? *script.triggerType : IMP_BalanceAccess_C::getInteradjustmentTriggerType();
}

// The test scripts the time unpacked, and PackTriggerTime turns it into the 32-bit value that
// callers of this getter receive.
uint32_t RecordingBalanceAccess::getInteradjustmentTriggerTimer() {
  return script.triggerTime ? BalanceInterface::PackTriggerTime(*script.triggerTime)
                            : IMP_BalanceAccess_C::getInteradjustmentTriggerTimer();
}

bool RecordingBalanceAccess::GetServiceDueInfo(BalanceInterface::ServiceDueInfo_ST& info) {
  if (!script.serviceDue) return IMP_BalanceAccess_C::GetServiceDueInfo(info);
  info = *script.serviceDue;
  return true;
}

// An empty table means the base class answers. As soon as one weight is scripted, the table is the
// whole truth: with only index 2 present, index 2 returns 1 and index 3 returns 0 without touching
// the entry, and the base class is no longer asked.
int RecordingBalanceAccess::getTestWeightInfo(unsigned char index, BalanceBusiness::BALArrayTypes& entry) {
  if (script.testWeights.empty()) return IMP_BalanceAccess_C::getTestWeightInfo(index, entry);
  const auto weight = script.testWeights.find(index);
  if (weight == script.testWeights.end()) return 0;
  std::memset(entry.bytes, 0, sizeof entry.bytes);
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes. A weight scripted without bytes therefore reads as all zeros and still returns 1.
  if (!weight->second.empty())
    std::memcpy(entry.bytes, weight->second.data(), std::min(weight->second.size(), sizeof entry.bytes));
  return 1;
}

// Copies at most 30 characters of each limit and adds no terminator, so the end of the text
// depends on zeros the caller has already placed in its buffers.
bool RecordingBalanceAccess::GetAdjustmentTestWeightRange(char* low, char* high) {
  if (!script.testWeightRange) return IMP_BalanceAccess_C::GetAdjustmentTestWeightRange(low, high);
  constexpr size_t kLimit = 30;
  std::memcpy(low, script.testWeightRange->first.data(), std::min(script.testWeightRange->first.size(), kLimit));
  std::memcpy(high, script.testWeightRange->second.data(), std::min(script.testWeightRange->second.size(), kLimit));
  return true;
}

// Works like the test weight range above: up to 30 characters each, ended by whatever zeros the
// caller's buffers already hold.
bool RecordingBalanceAccess::getStatisticMinMaxValue(char* min, char* max) {
  if (!script.statisticRange) return IMP_BalanceAccess_C::getStatisticMinMaxValue(min, max);
  constexpr size_t kLimit = 30;
  std::memcpy(min, script.statisticRange->first.data(), std::min(script.statisticRange->first.size(), kLimit));
  std::memcpy(max, script.statisticRange->second.data(), std::min(script.statisticRange->second.size(), kLimit));
  return true;
}

// Reads an item in a fixed order: a refused id fails, a scripted item is copied out, and anything
// else comes from the base class. SetUserSettingData stores its accepted writes in the same items
// map, so a written value is read back here.
int ScriptedSettingAccess::GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) {
  // Checked before the items, so a read can be made to fail even for an id that has a scripted
  // value. The buffer is cleared as well, so no earlier content survives the failed read.
  if (refusedReads.count(id) != 0) {
    std::memset(value.bytes, 0, sizeof value.bytes);
    return 0;
  }
  const auto item = items.find(id);
  if (item == items.end()) return IMP_SettingAccess_C::GetUserSettingData(id, value);
  std::memset(value.bytes, 0, sizeof value.bytes);
  if (!item->second.empty())
    std::memcpy(value.bytes, item->second.data(), std::min(item->second.size(), sizeof value.bytes));
  return 1;
}

// Intercepts writes only for ids listed in recordedWrites; other ids, and a null value, go to the
// base class. An intercepted write is recorded, may then be refused, and otherwise lands in items,
// where GetUserSettingData finds it.
int ScriptedSettingAccess::SetUserSettingData(unsigned short id, BalanceBusiness::BALTypes* value) {
  if (recordedWrites.count(id) == 0 || value == nullptr) return IMP_SettingAccess_C::SetUserSettingData(id, value);
  // Recorded ahead of the refusal checks, so a test also sees the attempts that failed. The line
  // carries the first byte only: item 60027 with first byte 1 reads "SetUserSettingData 60027 1".
  BalanceBusiness::SYS_CallRecorder::Record("SetUserSettingData " + std::to_string(id) + " " +
                                            std::to_string(value->bytes[0]));
  // A writeResult of 0 refuses all intercepted ids, refusedWrites only single ones. Writes refused
  // here do not use up the countdown below.
  if (writeResult == 0 || refusedWrites.count(id) != 0) return 0;
  // Counts down the writes an id still accepts. Starting at 2, the first two writes succeed and
  // leave 1 and then 0, and the third and later ones return 0. An id without an entry has no such
  // limit.
  if (const auto left = writesBeforeRefusal.find(id); left != writesBeforeRefusal.end()) {
    if (left->second == 0) return 0;
    --left->second;
  }
  // Stores the whole buffer and not just the bytes the caller filled, so a scripted short item
  // becomes a full-size one after its first write.
  items[id] = std::vector<uint8_t>(value->bytes, value->bytes + sizeof value->bytes);
  return writeResult;
}

// Serves a window of a scripted array, all of it or nothing. Entries are padded with zeros or cut
// to the size of the output, just like single items.
int ScriptedSettingAccess::GetSettingDataByOffset(unsigned short id, BalanceBusiness::BALArrayTypes* entries,
                                                  unsigned short offset, unsigned short count) {
  const auto array = arrays.find(id);
  if (array == arrays.end()) return IMP_SettingAccess_C::GetSettingDataByOffset(id, entries, offset, count);
  // The window has to end within the array: with 5 entries, offset 3 and count 2 fit, while count
  // 3 would reach 6 and returns 0 before anything is written. The sum is formed in size_t so that
  // it cannot wrap at 16 bits.
  if (entries == nullptr || size_t{offset} + count > array->second.size()) return 0;
  for (unsigned short k = 0; k < count; ++k) {
    const std::vector<uint8_t>& entry = array->second[offset + k];
    std::memset(entries[k].bytes, 0, sizeof entries[k].bytes);
    if (!entry.empty()) std::memcpy(entries[k].bytes, entry.data(), std::min(entry.size(), sizeof entries[k].bytes));
  }
  return 1;
}

// Records and refuses writes by script, but passes accepted ones to the base class and does not
// store them in arrays. An id scripted there keeps returning its scripted entries through
// GetSettingDataByOffset after an update.
int ScriptedSettingAccess::UpdateArraySettingData(unsigned short id, unsigned char index,
                                                  BalanceBusiness::BALArrayTypes* entry) {
  // Recording is opt-in per id, and the recorded byte is the entry's second one, not the first as
  // for single items. A null entry is not recorded because there is no byte to read, but it is
  // still passed on.
  if (recordedArrayWrites.count(id) != 0 && entry != nullptr) {
    SYS_CallRecorder::Record("UpdateArraySettingData " + std::to_string(id) + " " + std::to_string(index) + " " +
                             std::to_string(entry->bytes[1]));
  }
  // Refusal is keyed by id and index together, so one row of an array can fail while its
  // neighbours are written.
  if (refusedArrayWrites.count({id, index}) != 0) return 0;
  return IMP_SettingAccess_C::UpdateArraySettingData(id, index, entry);
}

bool ScriptedSettingAccess::GetSystemDateTime(BalanceInterface::SystemDateTime_ST& dateTime) {
  // The base class has to run first, because it fills the whole structure and would overwrite a
  // scripted clock set before it.
  const bool read = IMP_SettingAccess_C::GetSystemDateTime(dateTime);  // the formats of item 60023
  // Only the clock is replaced. The return value remains that of the base read, so a scripted
  // clock does not turn a failed read into a success.
  if (clock) dateTime.clock = *clock;
  return read;
}

bool ScriptedSettingAccess::GetBalanceId(char* buffer, unsigned char size) {
  // When the id is scripted as unreadable the base call is skipped, and the buffer keeps its
  // former content.
  return !balanceIdUnreadable && IMP_SettingAccess_C::GetBalanceId(buffer, size);
}

// Recording and answering are switched separately. With recordClock alone the call is noted and
// the real update still runs; a clockCall takes the place of the update whether or not recording
// is on.
bool ScriptedSettingAccess::UpdateDateTimeSettings(const BalanceBusiness::BALTypes& record) {
  if (recordClock) {
    // Only whether bytes 16 and 17 are nonzero is recorded, each as 0 or 1, so different nonzero
    // values give the same line.
    SYS_CallRecorder::Record("UpdateDateTimeSettings " + std::to_string(record.bytes[16] != 0) + " " +
                             std::to_string(record.bytes[17] != 0));
  }
  if (clockCall) return clockCall();
  return IMP_SettingAccess_C::UpdateDateTimeSettings(record);
}

// Follows the same two switches as UpdateDateTimeSettings, and the same clockCall answers for
// both. The parameter named record is just passed on and written into the text; it does not
// control the recording here.
bool ScriptedSettingAccess::SetSystemDateTime(const BalanceInterface::SystemDateTime_ST& dateTime, bool record,
                                              bool async) {
  if (recordClock) {
    const Utilities::SYS_Clock_ST& c = dateTime.clock;
    char text[64];
    // Date and time come first, then the two formats, record and async as numbers. For example,
    // "SetSystemDateTime 2024-03-05 07:08:09 1 0 1 0" stands for date format 1, time format 0,
    // record true and async false.
    std::snprintf(text, sizeof text, "SetSystemDateTime %04d-%02d-%02d %02d:%02d:%02d %d %d %d %d", c.date.year,
                  c.date.month, c.date.day, c.time.hour, c.time.minute, c.time.second,
                  static_cast<int>(dateTime.dateFormat), static_cast<int>(dateTime.timeFormat), record, async);
    SYS_CallRecorder::Record(text);
  }
  if (clockCall) return clockCall();
  return IMP_SettingAccess_C::SetSystemDateTime(dateTime, record, async);
}

namespace {
// Recorded as "<name> <value>" and answered true when recording; else the real call.
template <typename Real>
bool Peripheral(bool recording, const char* name, unsigned int value, Real real) {
  // The real call arrives as a callable so that it runs only on this path. Passing its result
  // instead would have switched the hardware before the recording flag was looked at.
  if (!recording) return real();
  SYS_CallRecorder::Record(std::string(name) + " " + std::to_string(value));
  return true;
}
}  // namespace

// When recording, the level is also kept in peripherals if that is scripted, so
// GetScreenBrightness returns what was set last. With recording off the value goes to the base
// class and the scripted state stays as it was.
bool ScriptedSettingAccess::SetScreenBrightness(unsigned int level) {
  if (recordPeripherals && peripherals) peripherals->brightness = level;
  return Peripheral(recordPeripherals, "SetScreenBrightness", level,
                    [&] { return IMP_SettingAccess_C::SetScreenBrightness(level); });
}
bool ScriptedSettingAccess::SetWeighingChamberLightBrightness(unsigned int percent) {
  if (recordPeripherals && peripherals) peripherals->chamberLight = percent;
  return Peripheral(recordPeripherals, "SetWeighingChamberLightBrightness", percent,
                    [&] { return IMP_SettingAccess_C::SetWeighingChamberLightBrightness(percent); });
}
bool ScriptedSettingAccess::SetBeepsVolume(unsigned int volume) {
  if (recordPeripherals && peripherals) peripherals->volume = volume;
  return Peripheral(recordPeripherals, "SetBeepsVolume", volume,
                    [&] { return IMP_SettingAccess_C::SetBeepsVolume(volume); });
}
// The switch state is recorded as a number, so turning it on reads "SetGlimbarOnOff 1".
bool ScriptedSettingAccess::SetGlimbarOnOff(bool on) {
  if (recordPeripherals && peripherals) peripherals->lightOn = on;
  return Peripheral(recordPeripherals, "SetGlimbarOnOff", on, [&] { return IMP_SettingAccess_C::SetGlimbarOnOff(on); });
}
// Depends on peripherals alone and not on recordPeripherals, so a test can script readings while
// setters still reach the base class. If readable is false, the call is recorded, level stays
// untouched and the answer is false.
bool ScriptedSettingAccess::GetScreenBrightness(unsigned int& level) {
  if (!peripherals) return IMP_SettingAccess_C::GetScreenBrightness(level);
  SYS_CallRecorder::Record("GetScreenBrightness");
  if (peripherals->readable) level = peripherals->brightness;
  return peripherals->readable;
}
bool ScriptedSettingAccess::GetWeighingChamberLightBrightness(unsigned int& percent) {
  if (!peripherals) return IMP_SettingAccess_C::GetWeighingChamberLightBrightness(percent);
  SYS_CallRecorder::Record("GetWeighingChamberLightBrightness");
  if (peripherals->readable) percent = peripherals->chamberLight;
  return peripherals->readable;
}
bool ScriptedSettingAccess::GetBeepsVolume(unsigned int& volume) {
  if (!peripherals) return IMP_SettingAccess_C::GetBeepsVolume(volume);
  SYS_CallRecorder::Record("GetBeepsVolume");
  if (peripherals->readable) volume = peripherals->volume;
  return peripherals->readable;
}
bool ScriptedSettingAccess::GetGlimbarOnOff(bool& on) {
  if (!peripherals) return IMP_SettingAccess_C::GetGlimbarOnOff(on);
  SYS_CallRecorder::Record("GetGlimbarOnOff");
  if (peripherals->readable) on = peripherals->lightOn;
  return peripherals->readable;
}
// Has no counterpart in peripherals: while recording, the level shows up only in the recorder.
bool ScriptedSettingAccess::SetGlimbarBrightness(unsigned int level) {
  return Peripheral(recordPeripherals, "SetGlimbarBrightness", level,
                    [&] { return IMP_SettingAccess_C::SetGlimbarBrightness(level); });
}
bool ScriptedSettingAccess::SetGlimbarGreenOnOff(bool on) {
  return Peripheral(recordPeripherals, "SetGlimbarGreenOnOff", on,
                    [&] { return IMP_SettingAccess_C::SetGlimbarGreenOnOff(on); });
}

uint32_t ScriptedSettingAccess::GetLevelingHardwareStatus() {
  return levelingHardware ? *levelingHardware : IMP_SettingAccess_C::GetLevelingHardwareStatus();
}

bool ScriptedSettingAccess::GetHistoryUserNameList(HistoryKind kind, std::vector<std::string>& users) {
  if (!historyUserNames) return IMP_SettingAccess_C::GetHistoryUserNameList(kind, users);
  users = *historyUserNames;
  return true;
}

bool ScriptedSettingAccess::IsPublishIconShowInScreen() {
  return publishIconShown ? *publishIconShown : IMP_SettingAccess_C::IsPublishIconShowInScreen();
}

bool ScriptedSettingAccess::IsTriplePrintingSelectable() {
  return triplePrinting ? *triplePrinting : IMP_SettingAccess_C::IsTriplePrintingSelectable();
}

bool ScriptedSettingAccess::isSingleWeighingPublishEnable() {
  return singlePublish ? *singlePublish : IMP_SettingAccess_C::isSingleWeighingPublishEnable();
}

bool ScriptedSettingAccess::isAutomaticTareVisible() {
  return automaticTareVisible ? *automaticTareVisible : IMP_SettingAccess_C::isAutomaticTareVisible();
}

bool ScriptedSettingAccess::startScanBluetoothDevices() {
  SYS_CallRecorder::Record("startScanBluetoothDevices");
  // The scan request is recorded in both cases, but the real scan starts only if a test sets
  // bluetoothScan. Otherwise the caller is told it succeeded and no devices are searched for.
  return bluetoothScan ? IMP_SettingAccess_C::startScanBluetoothDevices() : true;
}
bool ScriptedSettingAccess::stopScanBluetoothDevices() {
  SYS_CallRecorder::Record("stopScanBluetoothDevices");
  return bluetoothScan ? IMP_SettingAccess_C::stopScanBluetoothDevices() : true;
}
bool ScriptedSettingAccess::IsCommunicationActive() {
  return communicationActive ? *communicationActive : IMP_SettingAccess_C::IsCommunicationActive();
}

// ---------------------------------------------------------------- the adjustment settings

bool ScriptedSettingAccess::GetKorbIsPermissible() {
  // One scripted object answers this and the following korb questions together. A test that sets
  // it for one answer has to fill in the others too, since none of them falls back to the base
  // class any more.
  return korb ? korb->permissible : IMP_SettingAccess_C::GetKorbIsPermissible();
}
bool ScriptedSettingAccess::GetKorbIsTemperatureOn() {
  return korb ? korb->temperatureOn : IMP_SettingAccess_C::GetKorbIsTemperatureOn();
}
bool ScriptedSettingAccess::GetKorbIsTimeAdjustable() {
  return korb ? korb->timeAdjustable : IMP_SettingAccess_C::GetKorbIsTimeAdjustable();
}
bool ScriptedSettingAccess::GetPowerOnKorbIsEnable() {
  return korb ? korb->powerOnEnable : IMP_SettingAccess_C::GetPowerOnKorbIsEnable();
}
bool ScriptedSettingAccess::GetTemperKorbIsEnable() {
  return korb ? korb->temperatureEnable : IMP_SettingAccess_C::GetTemperKorbIsEnable();
}

// ---------------------------------------------------------------- the settings top levels

bool ScriptedSettingAccess::isAutomaticZeroVisible() {
  return automaticZeroVisible ? *automaticZeroVisible : IMP_SettingAccess_C::isAutomaticZeroVisible();
}

bool ScriptedSettingAccess::isSettingPublishEnable() {
  return settingPublishEnable ? *settingPublishEnable : IMP_SettingAccess_C::isSettingPublishEnable();
}

// Scripted per selection, so the list for one kind of unit can be fixed while another still comes
// from the base class.
bool ScriptedSettingAccess::GetSelectableWeightUnits(std::vector<BalanceInterface::WeightUnits_ST>& units,
                                                     Utilities::WP_UNIT_tUnitSelection selection) {
  const auto scripted = selectableUnits.find(selection);
  if (scripted == selectableUnits.end()) return IMP_SettingAccess_C::GetSelectableWeightUnits(units, selection);
  units = scripted->second;
  return true;
}

bool RecordingBalanceAccess::PrintContextualSetting(AppType type) {
  BalanceBusiness::SYS_CallRecorder::Record("PrintContextualSetting " + std::to_string(static_cast<uint32_t>(type)));
  return true;
}

// Recorded in both cases. A scripted answer replaces the activation, so the base class then
// applies no tare.
bool RecordingBalanceAccess::ActiveCurrentPresetTareValue() {
  BalanceBusiness::SYS_CallRecorder::Record("ActiveCurrentPresetTareValue");
  return script.presetTareApplied ? *script.presetTareApplied : IMP_BalanceAccess_C::ActiveCurrentPresetTareValue();
}

// Has no scripted answer: the call is noted and the base class still clears its value, which keeps
// the real preset tare state moving.
bool RecordingBalanceAccess::ClearPresetTareValue() {
  BalanceBusiness::SYS_CallRecorder::Record("ClearPresetTareValue");
  return IMP_BalanceAccess_C::ClearPresetTareValue();
}

// Setting publishType switches the scripted answer on; publishSamples and publishApplication are
// ignored without it. The structure is cleared first, so its other fields do not keep the caller's
// values.
bool RecordingBalanceAccess::GetPublishInfo(BalanceInterface::PublishInfo_ST& info) {
  if (!script.publishType) return IMP_BalanceAccess_C::GetPublishInfo(info);
  info = {};
  info.publishType = *script.publishType;
  info.number = script.publishSamples;
  info.applicationType = script.publishApplication;
  return true;
}

unsigned short RecordingBalanceAccess::GetAddBackWeighingsSampleCount() {
  return script.addedBackWeighings ? *script.addedBackWeighings : IMP_BalanceAccess_C::GetAddBackWeighingsSampleCount();
}

// The cast hands the count to the recorder as an unsigned int and not as a character type. The
// answer is scripted so that a test can have the samples declined after the call was noted.
bool RecordingBalanceAccess::AddSamples(unsigned char total) {
  SYS_CallRecorder::Record("AddSamples", static_cast<unsigned>(total));
  return script.addSamplesAccepted;
}

bool RecordingBalanceAccess::GetSingleSampleResult(BalanceBusiness::BALSingleSampleResult& result) {
  if (!script.differentialSample) return IMP_BalanceAccess_C::GetSingleSampleResult(result);
  // Copies the scripted sample as raw memory, so its type has to be trivially copyable and no
  // larger than the byte buffer. Bytes behind the sample keep what the caller had there.
  std::memcpy(result.bytes, &*script.differentialSample, sizeof *script.differentialSample);
  return true;
}

bool ScriptedSettingAccess::isExistUSBStorage() {
  return usbStorage ? *usbStorage : IMP_SettingAccess_C::isExistUSBStorage();
}

// Counts only the checks answered by the script, so fileServerChecks stays put while the base
// class answers. The three flags have no influence on a scripted answer.
bool ScriptedSettingAccess::checkFileServerStateIsConnected(bool reconnect, bool check, bool testStorage) {
  if (!fileServerConnected) return IMP_SettingAccess_C::checkFileServerStateIsConnected(reconnect, check, testStorage);
  ++fileServerChecks;
  return *fileServerConnected;
}

// --- the message answers' business calls ---------------------------------------------------------

bool RecordingBalanceAccess::restartBalance(bool longDelay) {
  // With recordAnswers set, the restart is noted and not carried out. The same flag guards the
  // other calls that follow from a message answer, such as restoring or leaving the software.
  return script.recordAnswers ? Note("restartBalance " + std::to_string(longDelay ? 1 : 0))
                              : IMP_BalanceAccess_C::restartBalance(longDelay);
}
bool RecordingBalanceAccess::restoreBalance() {
  return script.recordAnswers ? Note("restoreBalance") : IMP_BalanceAccess_C::restoreBalance();
}
bool RecordingBalanceAccess::resetPowerSaveMode() {
  // The logical or binds tighter than the conditional operator, so either flag is enough to
  // record. Message answers and notifications both lead to this call, which is why two flags
  // apply.
  return script.recordAnswers || script.recordNotifications ? Note("resetPowerSaveMode")
                                                            : IMP_BalanceAccess_C::resetPowerSaveMode();
}
bool RecordingBalanceAccess::SetTriggerPause(bool pause) {
  return script.recordAnswers || script.recordNotifications ? Note("SetTriggerPause " + std::to_string(pause ? 1 : 0))
                                                            : IMP_BalanceAccess_C::SetTriggerPause(pause);
}
bool RecordingBalanceAccess::ShowSolidGlimbar(BalanceBusiness::GlimbarType colour) {
  return script.recordNotifications ? Note("ShowSolidGlimbar " + std::to_string(static_cast<int>(colour)))
                                    : IMP_BalanceAccess_C::ShowSolidGlimbar(colour);
}
bool RecordingBalanceAccess::enterPowerSaveMode() {
  return script.recordNotifications ? Note("enterPowerSaveMode") : IMP_BalanceAccess_C::enterPowerSaveMode();
}
bool RecordingBalanceAccess::EnableTimingPowerSaveMode() {
  return script.recordNotifications ? Note("EnableTimingPowerSaveMode")
                                    : IMP_BalanceAccess_C::EnableTimingPowerSaveMode();
}
bool RecordingBalanceAccess::SaveBlockBalanceReason(BalanceInterface::BalanceBlockReason_E reason) {
  return script.recordNotifications ? Note("SaveBlockBalanceReason " + std::to_string(static_cast<int>(reason)))
                                    : IMP_BalanceAccess_C::SaveBlockBalanceReason(reason);
}
bool RecordingBalanceAccess::isUSBDeviceNodeTypeMemoryStickConnected() {
  // The flag for recording notifications also makes this query answer from the script. The query
  // itself is not recorded.
  return script.recordNotifications ? script.memoryStick
                                    : IMP_BalanceAccess_C::isUSBDeviceNodeTypeMemoryStickConnected();
}
// A scripted due date wins regardless of the flags and is the same for each routine test type.
// Without one, recordNotifications yields false with both outputs untouched, and only with that
// flag off is the base class asked.
bool RecordingBalanceAccess::GetNextDueInfo(BalanceBusiness::CFG_RoutineTestType_E type, Utilities::SYS_Clock_ST& due,
                                            unsigned short& hours) {
  if (!script.nextDue)
    return script.recordNotifications ? false : IMP_BalanceAccess_C::GetNextDueInfo(type, due, hours);
  due = script.nextDue->first;
  hours = script.nextDue->second;
  return true;
}
bool ScriptedSettingAccess::setContinusModeStart(bool start) {
  return recordContinuousMode ? Note("setContinusModeStart " + std::to_string(start ? 1 : 0))
                              : IMP_SettingAccess_C::setContinusModeStart(start);
}
bool RecordingBalanceAccess::AddBackWeighings(unsigned short count) {
  return script.recordAnswers ? Note("AddBackWeighings " + std::to_string(count))
                              : IMP_BalanceAccess_C::AddBackWeighings(count);
}
// Appends the sample numbers in list order: samples 2 and 5 give "ResetSamples 2 5", and an empty
// list gives just the name.
bool RecordingBalanceAccess::ResetSamples(std::list<unsigned short> samples) {
  if (!script.recordAnswers) return IMP_BalanceAccess_C::ResetSamples(std::move(samples));
  std::string call = "ResetSamples";
  for (const unsigned short sample : samples) call += " " + std::to_string(sample);
  return Note(call);
}
bool RecordingBalanceAccess::CancelPublishByLogicalType(PlatformCore::QZ_DEVICE_LogicalType_E type) {
  return script.recordAnswers ? Note("CancelPublishByLogicalType " + std::to_string(static_cast<int>(type)))
                              : IMP_BalanceAccess_C::CancelPublishByLogicalType(type);
}
bool RecordingBalanceAccess::CancelLongtermPublishing() {
  return script.recordAnswers ? Note("CancelLongtermPublishing") : IMP_BalanceAccess_C::CancelLongtermPublishing();
}
bool RecordingBalanceAccess::EnableLeaveSoftwareAndBackUp() {
  return script.recordAnswers ? Note("EnableLeaveSoftwareAndBackUp")
                              : IMP_BalanceAccess_C::EnableLeaveSoftwareAndBackUp();
}
bool RecordingBalanceAccess::EULAAccepted() {
  return script.recordAnswers ? Note("EULAAccepted") : IMP_BalanceAccess_C::EULAAccepted();
}
// Needs recordAnswers, unlike enterServiceMode, which is recorded at all times. Without the flag
// the base class handles the exit.
bool RecordingBalanceAccess::exitServiceMode() {
  return script.recordAnswers ? Note("exitServiceMode") : IMP_BalanceAccess_C::exitServiceMode();
}
bool RecordingBalanceAccess::DisableEnterSoftwareAndBackUp() {
  return script.recordAnswers ? Note("DisableEnterSoftwareAndBackUp")
                              : IMP_BalanceAccess_C::DisableEnterSoftwareAndBackUp();
}
bool RecordingBalanceAccess::setPive3Connection(bool connected) {
  return script.recordAnswers ? Note("setPive3Connection " + std::to_string(connected ? 1 : 0))
                              : IMP_BalanceAccess_C::setPive3Connection(connected);
}
// With recordAnswers set there are two outcomes: no scripted list returns false and leaves names
// alone, while a scripted list, even an empty one, returns true.
bool RecordingBalanceAccess::getUpdateFileNameList(std::vector<std::string>& names) {
  if (!script.recordAnswers) return IMP_BalanceAccess_C::getUpdateFileNameList(names);
  if (!script.updateFiles) return false;
  names = *script.updateFiles;
  return true;
}

// Chooses the source in order: the real settings when realDevices is set, a named barcode reader
// from readerName, and otherwise the first device of that type in links. Without links such a
// lookup fails. A barcode reader with an empty readerName is looked up in links like any other
// device.
bool ScriptedDeviceAccess::getDeviceSettings(Device type, BalanceBusiness::CFG_DeviceInfo_ST& info) {
  if (realDevices) return IMP_DeviceAccess_C::getDeviceSettings(type, info);
  if (type != BalanceBusiness::CFG_DEVICE_BARCODE_READER || readerName.empty()) {
    if (!links) return false;
    for (const auto& device : links->devices) {
      if (device.deviceType != type) continue;
      info = device;
      return true;
    }
    return false;
  }
  // The name is placed by its byte offset in the structure, and its length is limited so that it
  // cannot run past the end. No terminator is added, and the bytes around the name stay as the
  // caller passed them.
  constexpr size_t kName = 176;
  char* bytes = reinterpret_cast<char*>(&info);
  std::memcpy(bytes + kName, readerName.data(), std::min(readerName.size(), sizeof info - kName));
  return true;
}

// A process may run unless it is in the refused list. Reset empties that list, so by default each
// query is recorded and answered with true.
bool ScriptedKeyControl::GetProcessIsExecutable(BalanceInterface::APP_OperationEvent_E process) {
  SYS_CallRecorder::Record("GetProcessIsExecutable", process);
  return std::find(refused.begin(), refused.end(), process) == refused.end();
}

bool ScriptedSettingAccess::GetSelectableApplications(std::vector<AppType>& applications) {
  if (!selectableApplications) return IMP_SettingAccess_C::GetSelectableApplications(applications);
  applications = *selectableApplications;
  return true;
}

bool ScriptedSettingAccess::GetSelectableAdjustments(std::vector<AppType>& adjustments) {
  if (!selectableAdjustments) return IMP_SettingAccess_C::GetSelectableAdjustments(adjustments);
  adjustments = *selectableAdjustments;
  return true;
}

// Recorded whether or not a capture is scripted, and the scripted capture replaces the real change
// of mode. script.capture belongs to the balance double only; the settings double has its own
// capture, so a test that needs both sides to agree has to set both.
bool RecordingBalanceAccess::ChangeToTargetCaptureMode(Unit unit, unsigned short range) {
  SYS_CallRecorder::Record("ChangeToTargetCaptureMode", unit, range);
  return script.capture ? true : IMP_BalanceAccess_C::ChangeToTargetCaptureMode(unit, range);
}

bool RecordingBalanceAccess::ExitTargetCaptureMode() {
  // The result of Note is dropped on purpose, because the answer comes from the scripted capture
  // or the base class.
  Note("ExitTargetCaptureMode");
  return script.capture ? true : IMP_BalanceAccess_C::ExitTargetCaptureMode();
}

double RecordingBalanceAccess::GetUnitFactor(Unit unit) {
  // A scripted capture has a single factor, returned for any unit asked for.
  return script.capture ? script.capture->unitFactor : IMP_BalanceAccess_C::GetUnitFactor(unit);
}

unsigned short RecordingBalanceAccess::GetUnitDP(Unit unit) {
  return script.capture ? script.capture->unitDecimals : IMP_BalanceAccess_C::GetUnitDP(unit);
}

// The resolution is optional inside the capture, so a test can script the remaining capture values
// and still get the resolution from the base class.
double RecordingBalanceAccess::GetUnitRangeResolution(Unit unit, unsigned short range) {
  if (script.capture && script.capture->resolution) return *script.capture->resolution;
  return IMP_BalanceAccess_C::GetUnitRangeResolution(unit, range);
}

bool RecordingBalanceAccess::GetBalanceWeightRange(double& low, double& high) {
  if (!script.capture) return IMP_BalanceAccess_C::GetBalanceWeightRange(low, high);
  low = script.capture->low;
  high = script.capture->high;
  return true;
}

uint16_t RecordingBalanceAccess::getApprovalBracketsSettings() {
  return script.capture ? script.capture->brackets : IMP_BalanceAccess_C::getApprovalBracketsSettings();
}

// Multiplies by the scripted factor and prints with the scripted number of decimals. A value of
// 1.23456 with factor 1000 and 1 decimal becomes "1234.6". No unit is appended, unit and flag are
// ignored, and the text is cut at 39 characters.
std::string RecordingBalanceAccess::WeightToString(double value, Unit unit, bool flag) {
  if (!script.capture) return IMP_BalanceAccess_C::WeightToString(value, unit, flag);
  char text[40] = {};
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(script.capture->unitDecimals),
                value * script.capture->unitFactor);
  return text;
}

// Uses the settings double's own capture, which is separate from balance.script.capture. The range
// is ignored when it is set.
double ScriptedSettingAccess::GetD(unsigned short range) {
  return capture ? capture->d : IMP_SettingAccess_C::GetD(range);
}

unsigned short ScriptedSettingAccess::GetCurrentReadbility() {
  return readability ? *readability : IMP_SettingAccess_C::GetCurrentReadbility();
}

unsigned short ScriptedSettingAccess::GetBalanceDecimalPlaces() {
  return capture ? capture->decimals : IMP_SettingAccess_C::GetBalanceDecimalPlaces();
}

int ScriptedSettingAccess::getApprovalRestrictionsBehavior(unsigned short& behavior) {
  // The scripted path reports success as 1, the same convention the setting reads above use for
  // their int results.
  if (!capture) return IMP_SettingAccess_C::getApprovalRestrictionsBehavior(behavior);
  behavior = capture->approval;
  return 1;
}

bool ScriptedSettingAccess::getPresetTareRange(double& low, double& high) {
  if (!capture) return IMP_SettingAccess_C::getPresetTareRange(low, high);
  low = capture->presetTareLow;
  high = capture->presetTareHigh;
  return true;
}

// ---------------------------------------------------------------- general settings top level

bool RecordingBalanceAccess::PrintMainSetting(AppType type) {
  SYS_CallRecorder::Record("PrintMainSetting", type);
  return true;
}

// The list is copied out even when listFails makes the call return false, so a test can catch
// callers that use it without checking. Each scripted read raises listReads.
bool ScriptedDeviceAccess::getDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) {
  if (!links) return IMP_DeviceAccess_C::getDeviceSettingsList(list);
  ++links->listReads;
  list = links->devices;
  return !links->listFails;
}

bool ScriptedDeviceAccess::getNetworkStatus() {
  return links ? links->networkUp : IMP_DeviceAccess_C::getNetworkStatus();
}

bool ScriptedDeviceAccess::isInterfaceAvailable(const Interface& interface) {
  if (!links) return IMP_DeviceAccess_C::isInterfaceAvailable(interface);
  // Only network and Bluetooth can be scripted as missing; any other interface counts as available
  // once links is set.
  if (interface == BalanceBusiness::CFG_INTERFACE_NETWORK) return links->networkAvailable;
  if (interface == BalanceBusiness::CFG_INTERFACE_BLUETOOTH) return links->bluetoothAvailable;
  return true;
}

bool ScriptedDeviceAccess::isBluetoothConnected() {
  return links ? links->bluetooth : IMP_DeviceAccess_C::isBluetoothConnected();
}

bool ScriptedDeviceAccess::getDevicesServiceList(const Interface& interface, std::vector<Device>& devices,
                                                 std::vector<Service>& services) {
  if (!links) return IMP_DeviceAccess_C::getDevicesServiceList(interface, devices, services);
  // Both outputs are cleared first, so an interface other than network or Bluetooth ends with two
  // empty lists and false. The answer is true as soon as one of the lists has an entry.
  devices.clear();
  services.clear();
  if (interface == BalanceBusiness::CFG_INTERFACE_NETWORK) {
    devices = links->networkDevices;
    services = links->networkServices;
  }
  if (interface == BalanceBusiness::CFG_INTERFACE_BLUETOOTH) {
    devices = links->bluetoothDevices;
    services = links->bluetoothServices;
  }
  return !devices.empty() || !services.empty();
}

bool ScriptedDeviceAccess::isBluetoothPrinterConnected() {
  return links ? links->bluetoothPrinter : IMP_DeviceAccess_C::isBluetoothPrinterConnected();
}

bool ScriptedDeviceAccess::checkBluetoothPrinterConnected(BalanceInterface::BluetoothConnected_E& state) {
  if (!links) return IMP_DeviceAccess_C::checkBluetoothPrinterConnected(state);
  // Whether Bluetooth is in use is decided first, so a printer flag of true still gives "not
  // configured" when it is not. isBluetoothPrinterConnected looks at the printer flag alone and
  // can therefore answer true for the same script.
  state = !links->bluetoothInUse    ? BalanceInterface::BLUETOOTH_NOT_CONFIGURED
          : links->bluetoothPrinter ? BalanceInterface::BLUETOOTH_CONNECTED
                                    : BalanceInterface::BLUETOOTH_DISCONNECTED;
  return true;
}

bool ScriptedDeviceAccess::getUSBDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) {
  if (!links) return IMP_DeviceAccess_C::getUSBDeviceSettingsList(list);
  list = links->usb;
  return true;
}

// Takes the device out of the scripted list, so later lookups and list reads no longer find that
// entry. The call is recorded first, and a type that is not in the list, or a missing links,
// returns false.
bool ScriptedDeviceAccess::removeDeviceSettings(Device type) {
  SYS_CallRecorder::Record("removeDeviceSettings", static_cast<int>(type));
  if (realDevices) return IMP_DeviceAccess_C::removeDeviceSettings(type);
  if (!links) return false;
  auto& devices = links->devices;
  const auto found =
      std::find_if(devices.begin(), devices.end(), [type](const auto& d) { return d.deviceType == type; });
  if (found == devices.end()) return false;
  // Removes the first match only; if the type was scripted twice, the second entry is found by the
  // next lookup.
  devices.erase(found);
  return true;
}

// With links set, the call is recorded and accepted but the device is not added to links->devices,
// so a later list read does not show it. Without links the base class stores it.
bool ScriptedDeviceAccess::setDeviceSettings(Device type, const BalanceBusiness::CFG_DeviceInfo_ST& info) {
  SYS_CallRecorder::Record("setDeviceSettings", static_cast<int>(type), static_cast<int>(info.interfaceType));
  return links ? true : IMP_DeviceAccess_C::setDeviceSettings(type, info);
}

bool ScriptedDeviceAccess::clearUSBRS232AdapaterIDList() {
  SYS_CallRecorder::Record("clearUSBRS232AdapaterIDList");
  return links ? true : IMP_DeviceAccess_C::clearUSBRS232AdapaterIDList();
}

// The scripted write test is a callable that receives the renew flag, so its answer can depend on
// it. The call is recorded only in that case.
bool ScriptedDeviceAccess::fileServerTest(bool renew) {
  if (!shareTestWrite) return IMP_DeviceAccess_C::fileServerTest(renew);
  SYS_CallRecorder::Record("fileServerTest", renew ? 1 : 0);
  return shareTestWrite(renew);
}

bool ScriptedDeviceAccess::getServiceStatus(Service type, BalanceBusiness::CFG_ServiceStatus_E& status) {
  if (!shareStatus) return IMP_DeviceAccess_C::getServiceStatus(type, status);
  SYS_CallRecorder::Record("getServiceStatus", static_cast<int>(type));
  // One scripted status is returned for any service type; the type asked for appears only in the
  // recorded line.
  status = *shareStatus;
  return true;
}

// With realDevices set the base class prints. Otherwise the result is the scripted printed flag,
// and without links the print counts as failed.
bool ScriptedDeviceAccess::printTestPage() {
  SYS_CallRecorder::Record("printTestPage");
  if (realDevices) return IMP_DeviceAccess_C::printTestPage();
  return links && links->printed;
}

// The answer comes from a callable instead of a fixed value, so a caller that polls can get false
// a few times before it gets true. Each scripted poll is recorded.
bool ScriptedSettingAccess::IsDeviceSettingFinished() {
  if (!deviceSettingFinished) return IMP_SettingAccess_C::IsDeviceSettingFinished();
  SYS_CallRecorder::Record("IsDeviceSettingFinished");
  return deviceSettingFinished();
}

bool ScriptedSettingAccess::deviceOrServiceInterfaceIsAvailable(BalanceBusiness::CFG_DeviceAndServiceType_E who,
                                                                BalanceBusiness::CFG_DeviceInterfaceType_E interface,
                                                                BalanceBusiness::CFG_DeviceAndServiceType_E& user) {
  // Recorded before the choice of source, so the query shows up for base class answers too.
  SYS_CallRecorder::Record("deviceOrServiceInterfaceIsAvailable", static_cast<int>(who), static_cast<int>(interface));
  if (!interfaceHolders) return IMP_SettingAccess_C::deviceOrServiceInterfaceIsAvailable(who, interface, user);
  // Maps an interface to the one who holds it. An interface without an entry is free: true, with
  // user untouched. A held one returns false and names the holder in user. The holder is not
  // compared with who, so an interface held by the asking device also comes back as taken.
  const auto held = interfaceHolders->find(static_cast<int>(interface));
  if (held == interfaceHolders->end()) return true;
  user = static_cast<BalanceBusiness::CFG_DeviceAndServiceType_E>(held->second);
  return false;
}

// ---------------------------------------------------------------- the general balance settings

bool RecordingBalanceAccess::GetAutoShutOffIsEnabled() {
  // This value sits directly in the double and not in script, so clearing the script does not
  // reset it and Reset handles it separately.
  return autoShutOffEnabled ? *autoShutOffEnabled : IMP_BalanceAccess_C::GetAutoShutOffIsEnabled();
}

// Records the call and still runs the base class, so the real effect of switching user management
// takes place.
bool RecordingBalanceAccess::onUserManagementOnOff() {
  SYS_CallRecorder::Record("onUserManagementOnOff");
  return IMP_BalanceAccess_C::onUserManagementOnOff();
}

bool ScriptedSettingAccess::isAutomaticSleepVisible() {
  return automaticSleepVisible ? *automaticSleepVisible : IMP_SettingAccess_C::isAutomaticSleepVisible();
}

bool ScriptedSettingAccess::SetBalanceId(const char* id) {
  // A null id is recorded as an empty text, because a string must not be built from a null
  // pointer. The base class still receives the original pointer.
  SYS_CallRecorder::Record(std::string("SetBalanceId ") + (id != nullptr ? id : ""));
  return IMP_SettingAccess_C::SetBalanceId(id);
}

// --- the maintenance pages ------------------------------------------------------------------

bool RecordingBalanceAccess::getPive3ConnectionChannelStatus() {
  // Reads the state that EnablePiveConnectionChannel and DisablePiveConnectionChannel change
  // below, so a page that switches the channel sees the new state on its next query.
  return script.recordMaintenance ? script.piveChannel : IMP_BalanceAccess_C::getPive3ConnectionChannelStatus();
}
bool RecordingBalanceAccess::EnablePiveConnectionChannel() {
  if (!script.recordMaintenance) return IMP_BalanceAccess_C::EnablePiveConnectionChannel();
  // Writes into the script itself: the value a test set beforehand is replaced by what the code
  // under test does.
  script.piveChannel = true;
  return Note("EnablePiveConnectionChannel");
}
bool RecordingBalanceAccess::DisablePiveConnectionChannel() {
  if (!script.recordMaintenance) return IMP_BalanceAccess_C::DisablePiveConnectionChannel();
  script.piveChannel = false;
  return Note("DisablePiveConnectionChannel");
}
bool RecordingBalanceAccess::setApprovedMode(bool approved) {
  return script.recordMaintenance ? Note("setApprovedMode " + std::to_string(approved ? 1 : 0))
                                  : IMP_BalanceAccess_C::setApprovedMode(approved);
}

// The maintenance object switches this and the following file operations to scripted answers. Each
// operation can have its own callback, which receives the arguments; without one the operation
// returns 0, the value the file information calls below return after filling their output.
int ScriptedSettingAccess::backupRepairDataToFile(Storage storage, const std::string& folderName,
                                                  const std::string& fileName) {
  if (!maintenance) return IMP_SettingAccess_C::backupRepairDataToFile(storage, folderName, fileName);
  Note("backupRepairDataToFile " + std::to_string(storage) + " " + folderName + " " + fileName);
  return maintenance->backup ? maintenance->backup(storage, folderName, fileName) : 0;
}
int ScriptedSettingAccess::restoreRepairDataFromFile(Storage storage, const std::string& folderName) {
  if (!maintenance) return IMP_SettingAccess_C::restoreRepairDataFromFile(storage, folderName);
  Note("restoreRepairDataFromFile " + std::to_string(storage) + " " + folderName);
  return maintenance->restore ? maintenance->restore(storage, folderName) : 0;
}
bool ScriptedSettingAccess::USBStorageWriteProtected() {
  if (!maintenance) return IMP_SettingAccess_C::USBStorageWriteProtected();
  Note("USBStorageWriteProtected");
  return maintenance->writeProtected;
}
// Without a callback there is enough memory for any request. The requested amount is recorded in
// either case, so a test can check what the page asked for.
bool ScriptedSettingAccess::haveEnoughFreeMemory(unsigned long long mebibytes) {
  if (!maintenance) return IMP_SettingAccess_C::haveEnoughFreeMemory(mebibytes);
  Note("haveEnoughFreeMemory " + std::to_string(mebibytes));
  return maintenance->enoughFree ? maintenance->enoughFree(mebibytes) : true;
}
bool ScriptedSettingAccess::verifyFileServerIsAvailable(bool testWrite, bool reconnect, bool shortWait) {
  if (!maintenance) return IMP_SettingAccess_C::verifyFileServerIsAvailable(testWrite, reconnect, shortWait);
  Note("verifyFileServerIsAvailable " + std::to_string(testWrite) + " " + std::to_string(reconnect) + " " +
       std::to_string(shortWait));
  return maintenance->verifyShare ? maintenance->verifyShare(testWrite, reconnect, shortWait) : true;
}
bool ScriptedSettingAccess::stopVerifyFileServer() {
  if (!maintenance) return IMP_SettingAccess_C::stopVerifyFileServer();
  Note("stopVerifyFileServer");
  // The callback lets a test react to the stop, for instance to end a scripted verification. Its
  // result, if any, is not used.
  if (maintenance->stopVerify) maintenance->stopVerify();
  return true;
}
int ScriptedSettingAccess::getRestoreFileName(Storage storage, std::vector<std::string>& names) {
  if (!maintenance) return IMP_SettingAccess_C::getRestoreFileName(storage, names);
  // The list is emptied when no folders are scripted, so names from an earlier call do not remain.
  // A scripted but empty list is a different case: it returns 0, while missing folders return 1.
  // The query is not recorded.
  names = maintenance->folders.value_or(std::vector<std::string>{});
  return maintenance->folders ? 0 : 1;
}
int ScriptedSettingAccess::getRestoreFileInfo(Storage storage, const std::string& folderName,
                                              BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) {
  if (!maintenance) return IMP_SettingAccess_C::getRestoreFileInfo(storage, folderName, info);
  Note("getRestoreFileInfo " + std::to_string(storage) + " " + folderName);
  info = maintenance->info;
  return 0;
}
// The four choices are written without spaces in the order balance, users, applications, quality.
// Storage 1 with all but users chosen and the file "a" is recorded as "exportSettingsToFile 1 1011
// a".
int ScriptedSettingAccess::exportSettingsToFile(Storage storage, bool balance, bool users, bool applications,
                                                bool quality, const std::string& fileName) {
  if (!maintenance)
    return IMP_SettingAccess_C::exportSettingsToFile(storage, balance, users, applications, quality, fileName);
  Note("exportSettingsToFile " + std::to_string(storage) + " " + std::to_string(balance) + std::to_string(users) +
       std::to_string(applications) + std::to_string(quality) + " " + fileName);
  return maintenance->exportSettings
             ? maintenance->exportSettings(storage, balance, users, applications, quality, fileName)
             : 0;
}
bool ScriptedSettingAccess::GetSerialNumber(char* buffer, size_t size) {
  if (!serialNumber) return IMP_SettingAccess_C::GetSerialNumber(buffer, size);
  // A size of 0 has to be turned away before the next line, where size - 1 would wrap round to a
  // huge limit.
  if (buffer == nullptr || size == 0) return false;
  // Leaves room for the terminator, which string::copy does not write. With a size of 5 the serial
  // number "1234567" arrives as "1234", and a size of 1 gives an empty text.
  const size_t length = std::min(size - 1, serialNumber->size());
  serialNumber->copy(buffer, length);
  buffer[length] = '\0';
  return true;
}
// Follows getRestoreFileName but reads importFiles, so import files and restore folders are
// scripted independently of each other.
int ScriptedSettingAccess::getImportFileName(Storage storage, std::vector<std::string>& names) {
  if (!maintenance) return IMP_SettingAccess_C::getImportFileName(storage, names);
  names = maintenance->importFiles.value_or(std::vector<std::string>{});
  return maintenance->importFiles ? 0 : 1;
}
int ScriptedSettingAccess::getImportFileInfo(Storage storage, const std::string& fileName,
                                             BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) {
  if (!maintenance) return IMP_SettingAccess_C::getImportFileInfo(storage, fileName, info);
  Note("getImportFileInfo " + std::to_string(storage) + " " + fileName);
  // The same scripted info also answers getRestoreFileInfo, and neither call checks the name it is
  // given. A test that needs different contents for the two has to change it between the calls.
  info = maintenance->info;
  return 0;
}
int ScriptedSettingAccess::getImportDataInfo(Storage storage, const std::string& fileName,
                                             BalanceBusiness::CFG_ImportExportDataSettingsType_ST& info) {
  if (!maintenance) return IMP_SettingAccess_C::getImportDataInfo(storage, fileName, info);
  Note("getImportDataInfo " + std::to_string(storage) + " " + fileName);
  info = maintenance->dataInfo;
  return 0;
}
// The recorded line has the layout of exportSettingsToFile, with the four choices as one group of
// digits in the same order.
int ScriptedSettingAccess::importSettingsFromFile(Storage storage, bool balance, bool users, bool applications,
                                                  bool quality, const std::string& fileName) {
  if (!maintenance)
    return IMP_SettingAccess_C::importSettingsFromFile(storage, balance, users, applications, quality, fileName);
  Note("importSettingsFromFile " + std::to_string(storage) + " " + std::to_string(balance) + std::to_string(users) +
       std::to_string(applications) + std::to_string(quality) + " " + fileName);
  return maintenance->importSettings
             ? maintenance->importSettings(storage, balance, users, applications, quality, fileName)
             : 0;
}
bool ScriptedSettingAccess::saveSupportFileToFile(Storage storage, const std::string& xmlFileName,
                                                  const std::string& fileName) {
  if (!maintenance) return IMP_SettingAccess_C::saveSupportFileToFile(storage, xmlFileName, fileName);
  Note("saveSupportFileToFile " + std::to_string(storage) + " " + xmlFileName + " " + fileName);
  // The missing callback stands for success here as well, but as true, since this call returns a
  // bool and not an int code.
  return maintenance->saveSupport ? maintenance->saveSupport(storage, xmlFileName, fileName) : true;
}
bool ScriptedSettingAccess::UpdateTouchFirmware() {
  if (!maintenance) return IMP_SettingAccess_C::UpdateTouchFirmware();
  Note("UpdateTouchFirmware");
  return maintenance->touchUpdate ? maintenance->touchUpdate() : true;
}

bool RecordingBalanceAccess::GetIdForPositionAndFeet(short& id) {
  // Comes before the scripted id, so the read fails even if positionAndFeet is set. The caller's
  // id is left alone.
  if (script.variantUnreadable) return false;
  if (!script.positionAndFeet) return IMP_BalanceAccess_C::GetIdForPositionAndFeet(id);
  id = *script.positionAndFeet;
  return true;
}

bool RecordingBalanceAccess::GetLevelingBoardInstallAngle(short& angle) {
  if (!script.boardAngle) return IMP_BalanceAccess_C::GetLevelingBoardInstallAngle(angle);
  angle = *script.boardAngle;
  return true;
}

bool RecordingBalanceAccess::SetLevelingIsDone() {
  // recordLeveling decides for this and the following levelling and pop-up calls whether they are
  // only noted or really carried out.
  return script.recordLeveling ? Note("SetLevelingIsDone") : IMP_BalanceAccess_C::SetLevelingIsDone();
}

bool RecordingBalanceAccess::StartLevelCenterAdjustment() {
  return script.recordLeveling ? Note("StartLevelCenterAdjustment") : IMP_BalanceAccess_C::StartLevelCenterAdjustment();
}

bool RecordingBalanceAccess::EndLevelCenterAdjustment() {
  return script.recordLeveling ? Note("EndLevelCenterAdjustment") : IMP_BalanceAccess_C::EndLevelCenterAdjustment();
}

bool RecordingBalanceAccess::ShowPopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) {
  if (!script.recordLeveling) return IMP_BalanceAccess_C::ShowPopUpScreen(type);
  return Note("ShowPopUpScreen " + std::to_string(static_cast<int>(type)));
}

bool RecordingBalanceAccess::HidePopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) {
  if (!script.recordLeveling) return IMP_BalanceAccess_C::HidePopUpScreen(type);
  return Note("HidePopUpScreen " + std::to_string(static_cast<int>(type)));
}

void RecordingBalanceAccess::SetSecondDisplayNoData(bool noData) {
  // The base call returns nothing, so the choice is written out with an early return instead of
  // the conditional expression used for the bool calls.
  if (!script.recordLeveling) {
    IMP_BalanceAccess_C::SetSecondDisplayNoData(noData);
    return;
  }
  (void)Note(std::string("SetSecondDisplayNoData ") + (noData ? "1" : "0"));
}

bool ScriptedSettingAccess::GetLevelingData(unsigned char* buffer) {
  if (!levelingData) return IMP_SettingAccess_C::GetLevelingData(buffer);
  if (buffer == nullptr) return false;
  // No size is passed in, so the caller's buffer has to be at least as large as the scripted data.
  std::memcpy(buffer, levelingData->data(), levelingData->size());
  return true;
}

bool ScriptedSettingAccess::ExecuteLevelAdjustCommand(unsigned short command) {
  if (!recordLevelAdjust) return IMP_SettingAccess_C::ExecuteLevelAdjustCommand(command);
  return Note("ExecuteLevelAdjustCommand " + std::to_string(command));
}

// Puts the scripted state of all four doubles back to its defaults without replacing the objects,
// so pointers handed out earlier stay valid. It does not clear the recorder. A new scripted member
// outside balance.script needs its own line here, or its value carries over into the next test.
void AccessDoubles::Reset() {
  settings.printerExists.reset();
  settings.storageExists.clear();
  settings.serviceExists.clear();
  settings.channelExists.clear();
  settings.channelAvailable.clear();
  // Replaces the whole script at once, so a member added to it is covered without further work
  // here.
  balance.script = {};
  balance.autoShutOffEnabled.reset();
  settings.automaticSleepVisible.reset();
  settings.operatingMode = 0;
  settings.levelingStatus = 1;
  settings.items.clear();
  settings.clock.reset();
  settings.levelingHardware.reset();
  settings.recordContinuousMode = false;
  settings.publishIconShown.reset();
  settings.triplePrinting.reset();
  settings.historyUserNames.reset();
  settings.singlePublish.reset();
  settings.automaticTareVisible.reset();
  settings.recordedWrites.clear();
  settings.refusedWrites.clear();
  settings.bluetoothScan = false;
  settings.writesBeforeRefusal.clear();
  settings.refusedReads.clear();
  // Nonzero, so that recorded writes are accepted by default; SetUserSettingData treats 0 as a
  // refusal.
  settings.writeResult = 1;
  settings.arrays.clear();
  settings.recordedArrayWrites.clear();
  settings.refusedArrayWrites.clear();
  settings.autoZeroSwitchable.reset();
  settings.korb.reset();
  settings.recordClock = false;
  settings.clockCall = nullptr;
  settings.recordPeripherals = false;
  settings.peripherals.reset();
  settings.usbStorage.reset();
  settings.fileServerConnected.reset();
  settings.fileServerChecks = 0;
  devices.shareTestWrite = nullptr;
  devices.shareStatus.reset();
  settings.balanceIdUnreadable = false;
  settings.communicationActive.reset();
  settings.automaticZeroVisible.reset();
  settings.settingPublishEnable.reset();
  settings.selectableUnits.clear();
  settings.selectableApplications.reset();
  settings.selectableAdjustments.reset();
  settings.capture.reset();
  settings.readability.reset();
  settings.environmentMask.reset();
  settings.weighingModeMask.reset();
  settings.valueReleaseMask.reset();
  settings.resolutions.reset();
  settings.testAdjustmentPublish.reset();
  settings.maintenance.reset();
  settings.levelingData.reset();
  settings.recordLevelAdjust = false;
  settings.serialNumber.reset();
  // These two items are filled in after items was cleared above, so each test starts with them
  // scripted. Reads of 60027 and 60123 therefore do not reach the base class unless a test erases
  // the entries.
  std::vector<uint8_t> general(13, 0);
  general[12] = 1;  // communication on
  settings.items[60027] = general;
  settings.items[60123] = {0, 0};  // no levelling warning
  devices.readerName.clear();
  devices.links.reset();
  devices.realDevices = false;
  settings.interfaceHolders.reset();
  settings.deviceSettingFinished = nullptr;
  keyControl.refused.clear();
}

// Returns the same set on every call. The first call creates, resets and installs it; later calls
// only return it and do not reset it, so a test that needs fresh defaults has to call Reset
// itself.
AccessDoubles& Doubles() {
  static AccessDoubles* const doubles = [] {
    auto* made = new AccessDoubles;  // never destroyed: presenters and models keep the pointers
    // Runs before the installation below, so the defaults are already in place when the provider
    // first hands out these objects.
    made->Reset();
    using Provider = BalanceInterface::UI_InterfaceProvider_C;
    // The provider gets the addresses of members of the one AccessDoubles object, so scripting
    // made->balance directly changes what GUI code sees through its access pointer.
    Provider::SetBalanceAccessForTest(&made->balance);
    Provider::SetSettingAccessForTest(&made->settings);
    Provider::SetDeviceAccessForTest(&made->devices);
    Provider::SetKeyControlAccessForTest(&made->keyControl);
    return made;
  }();
  return *doubles;
}

}  // namespace GuiTest
