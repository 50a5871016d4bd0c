// Identification records as the host's identification commands or an import may leave
// them (any bytes, texts without terminators) through the sample identification page
// (84), a description page (85) and the top level's default-value format: texts are read
// within their fields and converted from UTF-8, every page builds, and nothing reads or
// writes outside the record.
//
// Input: one byte naming the description page 85 edits (its value modulo 5, so 0 and 4
// name none), then the 3624-byte record (missing bytes are zero).

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_DescriptionsSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_SampleIDSettingPresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"

using BalanceBusiness::APP_AppIdentification_ST;
using BalanceBusiness::APP_AppIdentificationsData_ST;

namespace {

HMI::SCR_SnapshotManager_C* Manager() { return HMI::SCR_SnapshotManager_C::Instance(); }

template <size_t N>
std::string Field(const char (&field)[N]) {
  return std::string(field, N);
}

// The record into the top level's snapshot, field by field as the setters take it.
void Fill(HMI::SCR_ContextualSettingSnapshot_C& snapshot, const APP_AppIdentificationsData_ST& record) {
  const APP_AppIdentification_ST& sample = record.entries[3];
  snapshot.set_FixSampleIdentificationLabel(Field(sample.label));
  snapshot.set_FixSampleIdentificationDefaultValue(Field(sample.value));
  snapshot.set_FixSampleIdentificationActive(sample.active != 0);
  snapshot.set_FixSampleIdentificationAutoIncrement(sample.timeStampDefault != 0);
  snapshot.set_FixSampleIdentificationInputManually(sample.prompt != 0);
  for (int i = 0; i < 3; ++i) {
    const APP_AppIdentification_ST& entry = record.entries[i];
    snapshot.set_TaskIdentificationLabel(i, Field(entry.label));
    snapshot.set_TaskIdentificationDefaultValue(i, Field(entry.value));
    snapshot.set_TaskIdentificationActive(i, entry.active != 0);
    snapshot.set_TaskIdentificationAutoIncrement(i, entry.timeStampDefault != 0);
    snapshot.set_TaskIdentificationInputManually(i, entry.prompt != 0);
    snapshot.set_TaskIdentificationIsSample(i, entry.type != 0);
  }
}

template <typename Presenter>
void Build() {
  QObject container;
  Presenter page;
  page.initializeData();
  page.setupScreen();
  page.createContentItems(&container, HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1);
  // The toggles only: the other items open pages.
  page.contentItemClicked(21, 3);
  page.contentItemClicked(21, 4);
  page.contentTitleOnOffSwitch(true);
  page.saveInSnapshot();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  FuzzSupport::quietLog();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QCoreApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  auto record = std::make_unique<APP_AppIdentificationsData_ST>();
  std::memset(record.get(), 0, sizeof *record);
  std::memcpy(record.get(), data + 1, std::min(size - 1, sizeof *record));

  Manager()->dropParameterSnapshotArray();
  Manager()->setParameterSnapshotType(HMI::SettingsType_E_Application);
  Manager()->increaseSnapshotLevel();
  auto* top = dynamic_cast<HMI::SCR_ContextualSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  if (top == nullptr) return 0;
  Fill(*top, *record);

  auto* context = HMI::SCR_ContextualSettingDataHandler_C::Instance();
  context->set_editDescriptionIndex(0);
  Build<HMI::SCR_SampleIDSettingPresenter_C>();
  Manager()->decreaseSnapshotLevel();
  context->set_editDescriptionIndex(data[0] % 5);
  Build<HMI::SCR_DescriptionsSettingPresenter_C>();
  Manager()->decreaseSnapshotLevel();

  std::string value = top->get_FixSampleIdentificationDefaultValue();
  HMI::SCR_ApplicationSettingTopLevelPresenter_C::changeDefaultValueFormat(value);
  for (int i = 0; i < 3; ++i) {
    value = top->get_TaskIdentificationDefaultValue(i);
    HMI::SCR_ApplicationSettingTopLevelPresenter_C::changeDefaultValueFormat(value);
  }
  Manager()->dropParameterSnapshotArray();
  return 0;
}
