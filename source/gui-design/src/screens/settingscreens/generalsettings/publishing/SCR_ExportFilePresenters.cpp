/*
 * Builds the pages that edit the export part of the publishing settings: a main page with an
 * on/off switch, and three radio lists it opens for storage, file type and csv delimiter. The
 * pages exchange values only through the publishing snapshot, which they read when they initialize
 * or build rows and write in saveInSnapshot. On a radio page a click updates m_held, then runs
 * heldChanged and valueChanged in that order. Storage and file type are tied: the file share
 * offers only xml and pdf, so choosing another storage also resets the type.
 */
#include "screens/settingscreens/generalsettings/publishing/SCR_ExportFilePresenters.h"

#include <iterator>

#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_PublishingSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/publishing/SCR_ExportFilePresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Snapshot = SCR_PublishingSettingSnapshot_C;
using BalanceBusiness::BAL_PublishExportStorage_E;
using BalanceBusiness::BAL_PublishFieldDelimiterType_E;
using BalanceBusiness::BAL_PublishFileType_E;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

constexpr unsigned char kFileLevel = 2;
constexpr unsigned char kChoiceLevel = 3;
// On either of these events the main page and the storage page work out their availability texts
// again.
constexpr uint32_t kDevicesChanged = 69;
constexpr uint32_t kServicesChanged = 86;
// These numbers are both the stored enum values and the item indexes of the radio rows. A clicked
// row can therefore be kept in m_held and cast straight back, and changing a number would alter
// the stored meaning and the row together.
constexpr int kUsb = 0;
constexpr int kFileShare = 1;
constexpr int kPdf = 0;
constexpr int kXml = 1;
constexpr int kCsv = 2;
constexpr int kTxt = 3;

// Gives null both for a missing snapshot and for one of another settings area, with a different
// log text for each. Callers stop on null without a further message.
Snapshot* Cast(SCR_BasicSnapshot_C* snapshot, const char* function) {
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* publishing = dynamic_cast<Snapshot*>(snapshot);
  if (publishing == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return publishing;
}

// Asks whether the channel is configured, not whether it is ready at this moment. Without a
// settings access object the answer is false, and the pages show "Not available".
bool ChannelExists(PlatformCore::QZ_DEVICE_LogicalType_E channel) {
  auto* settings = GUI_ScreenUtility_C::getSettingAccessInstance();
  return settings != nullptr && settings->isPublishChannelExist(channel);
}

int Storage(const Snapshot& snapshot) {
  // Starts at 0, which equals kUsb, so the result is defined even if the getter leaves it
  // untouched.
  BAL_PublishExportStorage_E storage{};
  snapshot.getExportStorage(storage);
  return static_cast<int>(storage);
}

int FileType(const Snapshot& snapshot) {
  // Starts at 0, which equals kPdf, for the same reason as in Storage.
  BAL_PublishFileType_E type{};
  snapshot.getFileType(type);
  return static_cast<int>(type);
}

}  // namespace

// ================================================================ the export file (260)

SCR_ExportFilePresenter_C::SCR_ExportFilePresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, kFileLevel, SettingsType_E_Publishing) {}

void SCR_ExportFilePresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* snapshot = Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  bool on = false;
  snapshot->getIsExportFile(on);
  m_contentOn = on;
}

void SCR_ExportFilePresenter_C::setTitleBar() { showTitleBar("save_header_dark"); }

void SCR_ExportFilePresenter_C::setContentTitle() {
  set_ContentTitleMainText(tr("Export file"));
  Data()->setContentTitleMainText(ContentTitleMainText());
  if (!m_built) return;  // the type and the switch come with the list
  set_ContentTitleType(QML_ContentTitleType_E_WithOneControl);
  Data()->setContentTitleType(ContentTitleType());
}

// Serves both the building of row 0 and its refresh after an event, so the two can't disagree. An
// unknown storage number and a missing settings object both end in "Not available".
QString SCR_ExportFilePresenter_C::storageText() const {
  auto* snapshot = Cast(m_pCurrentSnapshot, "storageText");
  if (snapshot == nullptr) return tr("Not available");
  const int storage = Storage(*snapshot);
  if (storage == kFileShare)
    return ChannelExists(PlatformCore::QZ_DEVICE_LOGICAL_FILE_SHARE) ? tr("File server") : tr("Not available");
  if (storage == kUsb) {
    // Only this page asks for a stick ready now; the others judge by the configuration.
    auto* settings = GUI_ScreenUtility_C::getSettingAccessInstance();
    const bool ready =
        settings != nullptr && settings->isPublishChannelAvailable(PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE);
    return ready ? tr("USB storage") : tr("Not available");
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Get publish export storage error.\r");
  return tr("Not available");
}

void SCR_ExportFilePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  auto* snapshot = Cast(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  m_container = container;
  // Cleared before the early returns below, so a build that stops halfway can't leave item 2
  // opening the delimiter page on the strength of an earlier csv list.
  m_hasDelimiterRow = false;
  const int storage = Storage(*snapshot);
  // An unknown storage ends the build with no rows, and this run doesn't set m_built, so it adds
  // no switch to the title either.
  if (storage != kUsb && storage != kFileShare) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Get publish export storage error.\r");
    return;
  }
  // The icon follows the chosen storage even when the text says "Not available", so the user still
  // sees which one is set.
  createLabelValueRightIconNewItem(container, 0, tr("Export to"), storageText(),
                                   storage == kFileShare ? "remote_storage_header" : "usb_storage_header", State_AE);
  const int type = FileType(*snapshot);
  // The range check comes before the cast, so the name lookup below only receives a type from kPdf
  // to kTxt.
  if (type < kPdf || type > kTxt) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Get publish exportfile type error.\r");
    return;
  }
  createLabelValueNewItem(container, 1, tr("File type"),
                          GUI_ScreenUtility_C::getPublishFileTypeName(static_cast<BAL_PublishFileType_E>(type)),
                          State_AE);
  if (type == kCsv) {
    BAL_PublishFieldDelimiterType_E delimiter{};
    snapshot->getCsvFieldDelimiterType(delimiter);
    // Pressable like the rows above it: its click opens the delimiter choice.
    createLabelValueNewItem(container, 2, tr("Field delimiter"),
                            GUI_ScreenUtility_C::getPublishFieldDelimiterName(delimiter), State_AE);
    // Remembered because contentItemClicked and showOnOffState both depend on whether position 2
    // is the delimiter or the top of the panel.
    m_hasDelimiterRow = true;
  }
  createPanelItemTop(container, State_AN);
  createPanelCenterHeadlineTexts(container, 4, tr("File location"), State_AN);
  createPanelCenterSecondaryTexts(container, 5, QStringLiteral("\\QUORBEL PRALDE\\Results"), State_AN);
  createPanelItemBottom(container, State_AN);

  // Set only after all rows exist; from here on setContentTitle also sets the title type that
  // carries the switch.
  m_built = true;
  set_ContentTitleType(QML_ContentTitleType_E_WithOneControl);
  auto* data = Data();
  data->setContentTitleType(ContentTitleType());
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  bool on = false;
  snapshot->getIsExportFile(on);
  // The switch state is taken from the snapshot again, since showOnOffState below derives the
  // state of every row from it.
  m_contentOn = on;
  showOnOffState();
}

void SCR_ExportFilePresenter_C::showOnOffState() {
  auto* data = Data();
  data->SetContentOnoffChanged(m_contentOn);
  if (data->titleBarActive() != m_contentOn) data->set_titleBarActive(m_contentOn);
  // Before a list exists only the title switch and the title bar follow the state; there are no
  // rows to update.
  if (m_container == nullptr) return;
  // The rows that open a choice page, then the file-location panel, which only informs.
  const int choices = m_hasDelimiterRow ? 3 : 2;
  // The panel adds four list items: top, headline, text and bottom. With csv, choices is 3 and
  // positions 0 to 6 are updated, 0 to 2 being pressable. Without it, choices is 2 and the loop
  // ends at 5.
  const int last = choices + 3;
  for (int position = 0; position <= last; ++position)
    updateOneListItemStatus(position, !m_contentOn ? State_IN : position < choices ? State_AE : State_AN);
}

void SCR_ExportFilePresenter_C::contentTitleOnOffSwitch(bool on) {
  // Stored first, because showOnOffState and saveInSnapshot both read this member.
  m_contentOn = on;
  showOnOffState();
  valueChanged();
}

void SCR_ExportFilePresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (item == 0)
    Screens()->showScreen(261, false);
  else if (item == 1)
    Screens()->showScreen(262, false);
  else if (item == 2 && m_hasDelimiterRow)
    Screens()->showScreen(263, false);
}

// Only the text of row 0 depends on connected devices and services, so the rest of the list stays
// as it is. Both events end here, and all others go on to the base presenter.
void SCR_ExportFilePresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  const auto number = static_cast<uint32_t>(event);
  if (number != kDevicesChanged && number != kServicesChanged) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  if (m_container != nullptr && Cast(m_pCurrentSnapshot, "updateExportToItem") != nullptr)
    updateListItemValueText(m_container, 0, storageText());
}

void SCR_ExportFilePresenter_C::saveInSnapshot() {
  auto* snapshot = Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // Writes nothing but the switch; storage, type and delimiter are written by their own pages.
  snapshot->setIsExportFile(m_contentOn);
}

// ================================================================ the choice pages

SCR_ExportChoiceBase_C::SCR_ExportChoiceBase_C(int page, int held)
    : SCR_OwnTitlePresenter_C(page, kChoiceLevel, SettingsType_E_Publishing), m_held(held) {
  setLowestLevel(true);
}

void SCR_ExportChoiceBase_C::setTitleBar() { showTitleBar("save_header_dark"); }

void SCR_ExportChoiceBase_C::contentItemClicked(int /*tab*/, int item) {
  if (Cast(m_pCurrentSnapshot, "contentItemClicked") == nullptr) return;
  // Clicking the row already chosen must do nothing. Otherwise, with USB storage and pdf set,
  // pressing USB again would run heldChanged and turn the type into csv.
  if (item == m_held) return;
  m_held = item;
  // Runs after m_held is set, because the storage page reads it there, and before valueChanged, so
  // that the snapshot already has the matching file type by then.
  heldChanged();
  valueChanged();
}

// ---------------------------------------------------------------- export to (261)

SCR_ExportToPresenter_C::SCR_ExportToPresenter_C(int page) : SCR_ExportChoiceBase_C(page, kUsb) {}

void SCR_ExportToPresenter_C::initializeData() {
  SCR_ExportChoiceBase_C::initializeData();
  // Without a publishing snapshot m_held keeps its earlier value, at first kUsb from the
  // constructor.
  if (auto* snapshot = Cast(m_pCurrentSnapshot, "initializeData"); snapshot != nullptr) m_held = Storage(*snapshot);
}

void SCR_ExportToPresenter_C::setContentTitle() { showContentTitle(tr("Export to")); }

// Both rows stay pressable when their channel is missing; the row only says so. A storage can thus
// be chosen before it is set up.
void SCR_ExportToPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  if (Cast(m_pCurrentSnapshot, "createGenericContentItems") == nullptr) return;
  m_container = container;
  const QString missing = tr("Not available");
  createLeftIconValueValueRightRadioNewItem(
      container, kUsb, "usb_storage_header", tr("USB storage"),
      ChannelExists(PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE) ? QString() : missing, m_held == kUsb, State_AE);
  createLeftIconValueValueRightRadioNewItem(
      container, kFileShare, "remote_storage_header", tr("File server"),
      ChannelExists(PlatformCore::QZ_DEVICE_LOGICAL_FILE_SHARE) ? QString() : missing, m_held == kFileShare, State_AE);
}

// The former type is overwritten even when the new storage offers it too: pdf on USB becomes xml
// after a change to the file share, and xml there becomes csv after a change back.
void SCR_ExportToPresenter_C::heldChanged() {
  // A new storage starts on its first offered type, so the file share never keeps csv or txt.
  if (auto* snapshot = Cast(m_pCurrentSnapshot, "contentItemClicked"); snapshot != nullptr)
    snapshot->setFileType(static_cast<BAL_PublishFileType_E>(m_held == kFileShare ? kXml : kCsv));
}

void SCR_ExportToPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  const auto number = static_cast<uint32_t>(event);
  if (number != kDevicesChanged && number != kServicesChanged) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  if (m_container == nullptr) return;
  // The old rows go first, or the rebuild would add a second pair. The selection survives because
  // the new rows are drawn from m_held, not from the snapshot.
  removeAllItems(m_container);
  createGenericContentItems(m_container);
}

void SCR_ExportToPresenter_C::saveInSnapshot() {
  auto* snapshot = Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setExportStorage(static_cast<BAL_PublishExportStorage_E>(m_held));
  const int type = FileType(*snapshot);
  // Catches a file share whose type is still csv or txt without a click on this page having reset
  // it. Pdf passes unchanged, since the file share offers it.
  if (m_held == kFileShare && (type == kCsv || type == kTxt))
    snapshot->setFileType(static_cast<BAL_PublishFileType_E>(kXml));
}

// ---------------------------------------------------------------- file type (262)

SCR_FileTypePresenter_C::SCR_FileTypePresenter_C(int page) : SCR_ExportChoiceBase_C(page, kXml) {}

void SCR_FileTypePresenter_C::initializeData() {
  SCR_ExportChoiceBase_C::initializeData();
  if (auto* snapshot = Cast(m_pCurrentSnapshot, "initializeData"); snapshot != nullptr) m_held = FileType(*snapshot);
}

void SCR_FileTypePresenter_C::setContentTitle() { showContentTitle(tr("File type")); }

// The rows depend on the storage held in the snapshot. Each row's index is the type's number, not
// its place: the first USB row is csv with index 2, so a click on it puts 2 into m_held. A held
// type that isn't offered leaves every radio unmarked.
void SCR_FileTypePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  auto* snapshot = Cast(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  static constexpr int kShareTypes[] = {kXml, kPdf};
  static constexpr int kUsbTypes[] = {kCsv, kTxt, kXml, kPdf};
  const bool share = Storage(*snapshot) == kFileShare;
  const int* first = share ? std::begin(kShareTypes) : std::begin(kUsbTypes);
  const int* last = share ? std::end(kShareTypes) : std::end(kUsbTypes);
  for (const int* type = first; type != last; ++type)
    createValueRightRadioNewItem(container, *type,
                                 GUI_ScreenUtility_C::getPublishFileTypeName(static_cast<BAL_PublishFileType_E>(*type)),
                                 *type == m_held, State_AE);
}

void SCR_FileTypePresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // The choice of types follows the stored storage and not what is plugged in, so a device change
  // needs no update here. A service change still goes to the base presenter.
  if (static_cast<uint32_t>(event) == kDevicesChanged) return;
  SCR_BasePresenter_C::handleBalanceEvent(event);
}

void SCR_FileTypePresenter_C::saveInSnapshot() {
  auto* snapshot = Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setFileType(static_cast<BAL_PublishFileType_E>(m_held));
}

// ---------------------------------------------------------------- CSV field delimiter (263)

SCR_CSVFieldPresenter_C::SCR_CSVFieldPresenter_C(int page) : SCR_ExportChoiceBase_C(page, 1) {}

void SCR_CSVFieldPresenter_C::initializeData() {
  SCR_ExportChoiceBase_C::initializeData();
  auto* snapshot = Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  BAL_PublishFieldDelimiterType_E delimiter{};
  snapshot->getCsvFieldDelimiterType(delimiter);
  // A stored value outside 1 to 4 matches none of the rows, so no radio is marked until the user
  // picks one.
  m_held = static_cast<int>(delimiter);
}

void SCR_CSVFieldPresenter_C::setContentTitle() { showContentTitle(tr("Field delimiter")); }

void SCR_CSVFieldPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // The rows are drawn from m_held alone, but without a snapshot none are shown, as
  // contentItemClicked would ignore a click on them anyway.
  if (Cast(m_pCurrentSnapshot, "createGenericContentItems") == nullptr) return;
  // "None" exists but is never offered.
  for (int delimiter = 1; delimiter <= 4; ++delimiter)
    createValueRightRadioNewItem(
        container, delimiter,
        GUI_ScreenUtility_C::getPublishFieldDelimiterName(static_cast<BAL_PublishFieldDelimiterType_E>(delimiter)),
        delimiter == m_held, State_AE);
}

void SCR_CSVFieldPresenter_C::saveInSnapshot() {
  auto* snapshot = Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // The held number is the row index given when the list was built, so the cast needs no
  // translation as long as the rows are numbered by delimiter value.
  snapshot->setCsvFieldDelimiterType(static_cast<BAL_PublishFieldDelimiterType_E>(m_held));
}

}  // namespace HMI
