/*
 * Lets the user choose where results are sent and in which form, working on a publishing snapshot.
 * Page 264 draws its rows according to the chosen service, writes its switch and flags to the
 * snapshot at once, and opens a choice page for the other values. The choice pages share one base,
 * which loads a number through read, draws choices(), keeps the clicked value in m_held and passes
 * it to write in saveInSnapshot; the subclasses supply the title, the list and the conversions. A
 * service event refreshes availability texts, and a lost channel sends a page that depends on it
 * back to 254.
 */
#include "screens/settingscreens/generalsettings/publishing/SCR_TransferDataPresenters.h"

#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/transfer/PUB_TransferSettings.h"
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
    "./source/gui-design/src/screens/settingscreens/generalsettings/publishing/SCR_TransferDataPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Snapshot = SCR_PublishingSettingSnapshot_C;
using namespace BalanceBusiness;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// Page 264 edits snapshot level 2, and the choice pages it opens edit level 3.
constexpr unsigned char kTransferLevel = 2;
constexpr unsigned char kChoiceLevel = 3;
constexpr uint32_t kDevicesChanged = 69;
constexpr uint32_t kServicesChanged = 86;
constexpr int kTopLevelPage = 254;
// Service numbers as stored in the snapshot, cast to int. Services 0 and 1 have rows of their own
// on page 264; service 2 shows only "Transfer to". kServices is the count and so the exclusive
// upper bound of the range tests.
constexpr int kDropToCursor = 0;
constexpr int kKvel = 1;
constexpr int kServices = 3;
// Passed to the choice base as the channel a page depends on. A page that passes 0 instead watches
// no channel.
constexpr int kDropToCursorChannel = PlatformCore::QZ_DEVICE_LOGICAL_DROP_TO_CURSOR;
constexpr int kHostCommandChannel = PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND;
// Indexed by service number, so the order has to follow those numbers. Both users stay in range:
// page 264 tests m_service first, and page 265 loops below kServices.
constexpr const char* kServiceIcons[kServices] = {"remote_client_header", "remote_command_header",
                                                  "remote_client_connection_header"};

// Gives null for a missing snapshot and for one of another type, each logged with the calling
// function's name, so a single null test covers both.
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

// Without setting access every service counts as missing, which the pages show as "Not available".
bool ServiceExists(int service) {
  auto* settings = GUI_ScreenUtility_C::getSettingAccessInstance();
  return settings != nullptr && settings->isPublishServiceExist(static_cast<BAL_PublishTransferServiceType_E>(service));
}

QString ServiceName(int service) {
  return GUI_ScreenUtility_C::getPublishTransferServiceName(static_cast<BAL_PublishTransferServiceType_E>(service));
}

// Borrows the translation context of page 264, since a free function has no tr of its own.
QString Active(bool on) {
  return on ? SCR_TransferDataPresenter_C::tr("Active") : SCR_TransferDataPresenter_C::tr("Inactive");
}

// The drop-to-cursor flags by row.
struct Flag {
  // The row index on page 264, and the key by which FlagOf finds the entry.
  int item;
  // The untranslated source text. The table is constant, so the macro only marks the text for
  // extraction and tr(flag.label) translates it when a row is built; the context in the macro has
  // to name the class whose tr is called.
  const char* label;
  // With the getter and setter held as member pointers, flagRow and flip each need one piece of
  // code for all the flags.
  void (Snapshot::*get)(bool&) const;
  void (Snapshot::*set)(bool);
};
// Rows 11, 12, 15 and 16 are absent because they open choice pages and are not toggled. A new flag
// needs an entry here and a flagRow call in createGenericContentItems.
constexpr Flag kFlags[] = {
    {4, QT_TRANSLATE_NOOP("HMI::SCR_TransferDataPresenter_C", "Sample ID"), &Snapshot::getIsEnableSampleID,
     &Snapshot::setIsEnableSampleID},
    {5, QT_TRANSLATE_NOOP("HMI::SCR_TransferDataPresenter_C", "Description ID 1"), &Snapshot::getIsEnableDescriptionID1,
     &Snapshot::setIsEnableDescriptionID1},
    {6, QT_TRANSLATE_NOOP("HMI::SCR_TransferDataPresenter_C", "Description ID 2"), &Snapshot::getIsEnableDescriptionID2,
     &Snapshot::setIsEnableDescriptionID2},
    {7, QT_TRANSLATE_NOOP("HMI::SCR_TransferDataPresenter_C", "Description ID 3"), &Snapshot::getIsEnableDescriptionID3,
     &Snapshot::setIsEnableDescriptionID3},
    {8, QT_TRANSLATE_NOOP("HMI::SCR_TransferDataPresenter_C", "Date"), &Snapshot::getIsEnableDate,
     &Snapshot::setIsEnableDate},
    {9, QT_TRANSLATE_NOOP("HMI::SCR_TransferDataPresenter_C", "Time"), &Snapshot::getIsEnableTime,
     &Snapshot::setIsEnableTime},
    {10, QT_TRANSLATE_NOOP("HMI::SCR_TransferDataPresenter_C", "Weight status"), &Snapshot::getIsEnableWeightStatus,
     &Snapshot::setIsEnableWeightStatus},
    {13, QT_TRANSLATE_NOOP("HMI::SCR_TransferDataPresenter_C", "Net indicator"), &Snapshot::getIsEnableNetIndicator,
     &Snapshot::setIsEnableNetIndicator},
    {14, QT_TRANSLATE_NOOP("HMI::SCR_TransferDataPresenter_C", "Unit"), &Snapshot::getIsEnableUnit,
     &Snapshot::setIsEnableUnit},
};

// Gives null for a row that is no flag, and flip relies on that. createGenericContentItems
// dereferences the result untested, so the entries 4 to 10, 13 and 14 have to stay in the table.
const Flag* FlagOf(int item) {
  for (const Flag& flag : kFlags)
    if (flag.item == item) return &flag;
  return nullptr;
}

}  // namespace

// ================================================================ data transfer (264)

SCR_TransferDataPresenter_C::SCR_TransferDataPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, kTransferLevel, SettingsType_E_Publishing) {}

// Loads the switch and the service into members. The service is kept as an int, and a number
// outside 0 to 2 is only logged: serviceText then shows "Not available" and no service-specific
// rows are built.
void SCR_TransferDataPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* snapshot = Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  bool on = false;
  snapshot->getIsTransferData(on);
  m_contentOn = on;
  BAL_PublishTransferServiceType_E service{};
  snapshot->getTransferType(service);
  m_service = static_cast<int>(service);
  if (m_service < 0 || m_service >= kServices)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Get publish transfer service type error.\r");
}

void SCR_TransferDataPresenter_C::setTitleBar() { showTitleBar("transfer_header_dark"); }

// The switch is drawn from m_contentOn, so the stored state appears only if initializeData ran
// before. The data handler gets copies of the type and text set on this presenter.
void SCR_TransferDataPresenter_C::setContentTitle() {
  set_ContentTitleType(QML_ContentTitleType_E_WithOneControl);
  set_ContentTitleMainText(tr("Transfer data"));
  auto* data = Data();
  data->setContentTitleType(ContentTitleType());
  data->setContentTitleMainText(ContentTitleMainText());
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_contentOn);
}

// The range test comes first, so a stored 5 gives "Not available" without a lookup. A known
// service that does not exist at the moment gives the same text.
QString SCR_TransferDataPresenter_C::serviceText() const {
  if (m_service < 0 || m_service >= kServices || !ServiceExists(m_service)) return tr("Not available");
  return ServiceName(m_service);
}

// Row 0 is drawn for every service, and the rest depends on m_service. Service 0 adds the data and
// format rows up to index 16, service 1 adds row 1 or rows 1 to 3, and service 2 adds nothing. The
// row numbers have to match those tested in contentItemClicked.
void SCR_TransferDataPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  m_container = container;
  // One state for all rows that depend on the transfer switch; the section titles keep State_AN
  // whether it is on or off.
  const QML_ControlState_E state = m_contentOn ? State_AE : State_IN;
  // A stored service outside the three has no icon of its own; the first one stands in.
  const char* icon = m_service >= 0 && m_service < kServices ? kServiceIcons[m_service] : kServiceIcons[0];
  createLabelValueRightIconNewItem(container, 0, tr("Transfer to"), serviceText(), icon, state);
  auto* snapshot = Cast(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  if (m_service == kDropToCursor) {
    createContentTitleSectionItem(container, 1, tr("Type of data"), QString(), "", State_AN);
    // Draws one checkbox row from its table entry. The captures by reference are valid because the
    // lambda is used only inside this call.
    auto flagRow = [&](const Flag& flag) {
      bool on = false;
      (snapshot->*flag.get)(on);
      createLabelValueCheckboxIconNewItem(container, flag.item, tr(flag.label), Active(on), on, state);
    };
    for (int item = 4; item <= 9; ++item) flagRow(*FlagOf(item));
    // The section title takes index 6 after "Description ID 2", so updates by 6 reach that row.
    createContentTitleSectionItem(container, 6, tr("Field configuration"), QString(), "", State_AN);
    flagRow(*FlagOf(10));
    bool always = false;
    snapshot->getIsAlwaysSign(always);
    createLabelValueNewItem(container, 11, tr("Sign"), always ? tr("Always") : tr("Only negative values"), state);
    BAL_PublishDecimalDelimiterType_E decimal{};
    snapshot->getDecimalDelimiterType(decimal);
    // 0 is shown as a comma and any other number as a point, in line with the values 0 and 1 that
    // page 267 offers.
    createLabelValueNewItem(container, 12, tr("Decimal delimiter"),
                            static_cast<int>(decimal) == 0 ? QStringLiteral(",") : QStringLiteral("."), state);
    flagRow(*FlagOf(13));
    flagRow(*FlagOf(14));
    BAL_PublishFieldDelimiterType_E field{};
    snapshot->getFieldDelimiterType(field);
    createLabelValueNewItem(container, 15, tr("Field delimiter"),
                            GUI_ScreenUtility_C::getPublishFieldDelimiterName(field), state);
    BAL_PublishEndCharacterType_E end{};
    snapshot->getEndOfCharacterType(end);
    createLabelValueNewItem(container, 16, tr("End of line character"),
                            GUI_ScreenUtility_C::getPublishEndOfCharacterName(end), state);
  } else if (m_service == kKvel) {
    BAL_PublishTransferOutputMode_E mode{};
    snapshot->getTransferDataOutMode(mode);
    // Mode 1 is continuous output, and only then do the rate and format rows exist. Their numbers
    // 2 and 3 matter, because contentItemClicked derives the page to open from them.
    if (static_cast<int>(mode) == 1) {
      createLabelValueNewItem(container, 1, tr("Output mode"), tr("Continuous"), state);
      unsigned char rate = 0;
      snapshot->getUpdateSeconds(rate);
      // The unsigned char is promoted to int, so a rate of 5 is printed as the digit "5" and not
      // as a character code.
      createLabelValueNewItem(container, 2, tr("Updates/sec."), QString::number(rate), state);
      BAL_PublishTransferOutputFormat_E format{};
      snapshot->getTransferOutputFormat(format);
      createLabelValueNewItem(container, 3, tr("Format"),
                              GUI_ScreenUtility_C::getPublishTransferOutputFormatName(format), state);
    } else {
      createLabelValueNewItem(container, 1, tr("Output mode"), tr("Single weights"), state);
    }
  }
}

// Toggles one flag directly in the snapshot. Rows without a table entry, such as the section title
// 1, are ignored, and a missing container ends the method before anything is changed. For row 8
// with the date on, the getter delivers true, the setter receives false and the row shows
// "Inactive".
void SCR_TransferDataPresenter_C::flip(Snapshot& snapshot, int item) {
  const Flag* flag = FlagOf(item);
  if (flag == nullptr || m_container == nullptr) return;
  bool on = false;
  (snapshot.*flag->get)(on);
  on = !on;
  (snapshot.*flag->set)(on);
  updateListItemValueText(m_container, item, Active(on));
  valueChanged();
}

// Row 0 opens the service choice whatever service is set. The other numbers mean different things
// per service: row 1 is a section title for service 0 but the output mode for service 1, so
// m_service has to be tested before the row.
void SCR_TransferDataPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (item == 0) {
    Screens()->showScreen(265, false);
    return;
  }
  auto* snapshot = Cast(m_pCurrentSnapshot, "contentItemClicked");
  if (snapshot == nullptr) return;
  if (m_service == kDropToCursor) {
    switch (item) {
      case 11:
        Screens()->showScreen(266, false);
        return;
      case 12:
        Screens()->showScreen(267, false);
        return;
      case 15:
        Screens()->showScreen(268, false);
        return;
      case 16:
        Screens()->showScreen(269, false);
        return;
      default:
        flip(*snapshot, item);
        return;
    }
  }
  // The page follows from the row: 1 opens 270 (output mode), 2 opens 271 (update rate) and 3
  // opens 272 (format).
  if (m_service == kKvel && item >= 1 && item <= 3) Screens()->showScreen(269 + item, false);
}

// Sets the member and also writes the switch to the snapshot here, where the printout page waits
// for saveInSnapshot. Without a publishing snapshot only the page itself changes.
void SCR_TransferDataPresenter_C::contentTitleOnOffSwitch(bool on) {
  m_contentOn = on;
  notifyToChangeState();
  valueChanged();
  if (auto* snapshot = Cast(m_pCurrentSnapshot, "contentTitleOnOffSwitch"); snapshot != nullptr)
    snapshot->setIsTransferData(on);
}

// Only the text is renewed. The icon belongs to the chosen service, which does not change when a
// service appears or goes away.
void SCR_TransferDataPresenter_C::updateTransferToItem() {
  if (m_container == nullptr) return;
  updateListItemValueText(m_container, 0, serviceText());
}

void SCR_TransferDataPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (static_cast<uint32_t>(event) != kServicesChanged) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  updateTransferToItem();
}

// ================================================================ the choice pages (265-272)

SCR_TransferChoiceBase_C::SCR_TransferChoiceBase_C(int page, int held, int channel)
    : SCR_OwnTitlePresenter_C(page, kChoiceLevel, SettingsType_E_Publishing), m_held(held), m_channel(channel) {
  setLowestLevel(true);
}

// read is the subclass's conversion from the snapshot to a number. Without a publishing snapshot
// m_held keeps the start value given to the constructor.
void SCR_TransferChoiceBase_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  if (auto* snapshot = Cast(m_pCurrentSnapshot, "initializeData"); snapshot != nullptr) m_held = read(*snapshot);
}

void SCR_TransferChoiceBase_C::setTitleBar() { showTitleBar("transfer_header_dark"); }

void SCR_TransferChoiceBase_C::setContentTitle() { showContentTitle(title()); }

// Marks the row whose value equals m_held. If no choice has that value, no row is marked: a stored
// rate of 10 leaves all three rows of page 271 unmarked.
void SCR_TransferChoiceBase_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  if (Cast(m_pCurrentSnapshot, "createGenericContentItems") == nullptr) return;
  m_container = container;
  // The vector returned by choices() lives until the loop ends, because the range-based for binds
  // it.
  for (const Choice& choice : choices())
    createValueRightRadioNewItem(container, choice.item, choice.text, choice.value == m_held, State_AE);
}

// Looks the row up in the same list that choices() supplies for drawing, so rows and values cannot
// drift apart. The bool is needed because 0 is a real value on several pages and could not signal
// an unknown row.
std::pair<bool, int> SCR_TransferChoiceBase_C::valueOf(int item) const {
  for (const Choice& choice : choices())
    if (choice.item == item) return {true, choice.value};
  return {false, 0};
}

// The row number is not always the value, so it goes through valueOf: row 2 on page 271 stands for
// 5. An unknown row, or the value already held, returns before valueChanged and does not count as
// an edit.
void SCR_TransferChoiceBase_C::contentItemClicked(int /*tab*/, int item) {
  if (Cast(m_pCurrentSnapshot, "contentItemClicked") == nullptr) return;
  const auto [known, value] = valueOf(item);
  if (!known || value == m_held) return;
  m_held = value;
  valueChanged();
}

// Writes m_held whether or not a row was clicked. A loaded value that no row offers therefore goes
// back unchanged.
void SCR_TransferChoiceBase_C::saveInSnapshot() {
  auto* snapshot = Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  write(*snapshot, m_held);
}

// Leaves the page when the channel it configures has disappeared. Pages with channel 0 hand the
// event to the base. While the channel still exists the event ends here and the page stays;
// missing setting access is treated like a lost channel.
void SCR_TransferChoiceBase_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (static_cast<uint32_t>(event) != kDevicesChanged || m_channel == 0) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  auto* settings = GUI_ScreenUtility_C::getSettingAccessInstance();
  if (settings != nullptr &&
      settings->isPublishChannelExist(static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(m_channel)))
    return;
  // Page 254 is on the stack: showing it drops this page and 264, and it starts again at
  // level 1, so levels 2 and 3 are not taken over.
  Screens()->showScreen(kTopLevelPage, true);
}

// ---------------------------------------------------------------- service (265)

SCR_TransferServiceTypePresenter_C::SCR_TransferServiceTypePresenter_C(int page)
    : SCR_TransferChoiceBase_C(page, 0, 0) {}

QString SCR_TransferServiceTypePresenter_C::title() const { return tr("Transfer to"); }

// Row and value are the same number here. The base uses this list to resolve clicks through
// valueOf, while the rows are drawn by this class itself.
std::vector<SCR_TransferChoiceBase_C::Choice> SCR_TransferServiceTypePresenter_C::choices() const {
  std::vector<Choice> list;
  for (int service = 0; service < kServices; ++service) list.push_back({service, ServiceName(service), service});
  return list;
}

// Replaces the base version to add an icon and an availability text to each row. The row numbers
// have to match choices(), through which clicks are resolved. A service that is not available
// keeps State_AE like the others and is only labelled as such.
void SCR_TransferServiceTypePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  if (Cast(m_pCurrentSnapshot, "createGenericContentItems") == nullptr) return;
  m_container = container;
  for (int service = 0; service < kServices; ++service)
    createLeftIconValueValueRightRadioNewItem(container, service, kServiceIcons[service], ServiceName(service),
                                              ServiceExists(service) ? QString() : tr("Not available"),
                                              service == m_held, State_AE);
}

// The availability text is part of each row, so the list is rebuilt. The old rows have to go
// first, or the new ones would be added to them. m_held is not reloaded, so a choice not yet saved
// stays marked.
void SCR_TransferServiceTypePresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (static_cast<uint32_t>(event) != kServicesChanged) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  if (m_container == nullptr) return;
  removeAllItems(m_container);
  createGenericContentItems(m_container);
}

// The number is not range-checked; one outside 0 to 2 simply leaves every row unmarked.
int SCR_TransferServiceTypePresenter_C::read(const Snapshot& snapshot) const {
  BAL_PublishTransferServiceType_E service{};
  snapshot.getTransferType(service);
  return static_cast<int>(service);
}

void SCR_TransferServiceTypePresenter_C::write(Snapshot& snapshot, int value) const {
  snapshot.setTransferType(static_cast<BAL_PublishTransferServiceType_E>(value));
}

// ---------------------------------------------------------------- sign (266)

SCR_DropToCursorSignPresenter_C::SCR_DropToCursorSignPresenter_C(int page)
    : SCR_TransferChoiceBase_C(page, 0, kDropToCursorChannel) {}

QString SCR_DropToCursorSignPresenter_C::title() const { return tr("Sign"); }

// Row and value run in opposite directions: row 0, "Always", has the value 1, and row 1 has 0,
// because the value mirrors the snapshot's always-sign flag.
std::vector<SCR_TransferChoiceBase_C::Choice> SCR_DropToCursorSignPresenter_C::choices() const {
  return {{0, tr("Always"), 1}, {1, tr("Only negative values"), 0}};
}

// Works the value out without the list and accepts every row as known: row 0 gives 1 and any other
// row gives 0.
std::pair<bool, int> SCR_DropToCursorSignPresenter_C::valueOf(int item) const { return {true, item == 0 ? 1 : 0}; }

int SCR_DropToCursorSignPresenter_C::read(const Snapshot& snapshot) const {
  bool always = false;
  snapshot.getIsAlwaysSign(always);
  return always ? 1 : 0;
}

// Turns the number back into the flag that read converted; anything but 0 means the sign is always
// sent.
void SCR_DropToCursorSignPresenter_C::write(Snapshot& snapshot, int value) const {
  snapshot.setIsAlwaysSign(value != 0);
}

// ---------------------------------------------------------------- decimal delimiter (267)

SCR_DropToCursorDecimalPresenter_C::SCR_DropToCursorDecimalPresenter_C(int page)
    : SCR_TransferChoiceBase_C(page, 1, kDropToCursorChannel) {}

QString SCR_DropToCursorDecimalPresenter_C::title() const { return tr("Decimal delimiter"); }

// The numbers have to agree with row 12 on page 264, which shows 0 as a comma.
std::vector<SCR_TransferChoiceBase_C::Choice> SCR_DropToCursorDecimalPresenter_C::choices() const {
  return {{0, QStringLiteral(","), 0}, {1, QStringLiteral("."), 1}};
}

int SCR_DropToCursorDecimalPresenter_C::read(const Snapshot& snapshot) const {
  BAL_PublishDecimalDelimiterType_E delimiter{};
  snapshot.getDecimalDelimiterType(delimiter);
  return static_cast<int>(delimiter);
}

void SCR_DropToCursorDecimalPresenter_C::write(Snapshot& snapshot, int value) const {
  snapshot.setDecimalDelimiterType(static_cast<BAL_PublishDecimalDelimiterType_E>(value));
}

// ---------------------------------------------------------------- field delimiter (268)

SCR_DropToCursorFieldPresenter_C::SCR_DropToCursorFieldPresenter_C(int page)
    : SCR_TransferChoiceBase_C(page, 1, kDropToCursorChannel) {}

QString SCR_DropToCursorFieldPresenter_C::title() const { return tr("Field delimiter"); }

// Takes the texts from the same function as row 15 on page 264, so both pages name a delimiter
// alike. Row and value are equal, from 0 to 4.
std::vector<SCR_TransferChoiceBase_C::Choice> SCR_DropToCursorFieldPresenter_C::choices() const {
  std::vector<Choice> list;
  for (int value = 0; value <= 4; ++value)
    list.push_back(
        {value, GUI_ScreenUtility_C::getPublishFieldDelimiterName(static_cast<BAL_PublishFieldDelimiterType_E>(value)),
         value});
  return list;
}

int SCR_DropToCursorFieldPresenter_C::read(const Snapshot& snapshot) const {
  BAL_PublishFieldDelimiterType_E delimiter{};
  snapshot.getFieldDelimiterType(delimiter);
  return static_cast<int>(delimiter);
}

void SCR_DropToCursorFieldPresenter_C::write(Snapshot& snapshot, int value) const {
  snapshot.setFieldDelimiterType(static_cast<BAL_PublishFieldDelimiterType_E>(value));
}

// ---------------------------------------------------------------- end of line (269)

SCR_DropToCursorEndPresenter_C::SCR_DropToCursorEndPresenter_C(int page)
    : SCR_TransferChoiceBase_C(page, 3, kDropToCursorChannel) {}

QString SCR_DropToCursorEndPresenter_C::title() const { return tr("End of line character"); }

std::vector<SCR_TransferChoiceBase_C::Choice> SCR_DropToCursorEndPresenter_C::choices() const {
  // CRLF, CR and LF are not offered.
  std::vector<Choice> list;
  // The row numbers start at 3, as they equal the values. A stored value from 0 to 2 marks no row
  // and is kept until another row is clicked.
  for (int value = 3; value <= 5; ++value)
    list.push_back(
        {value, GUI_ScreenUtility_C::getPublishEndOfCharacterName(static_cast<BAL_PublishEndCharacterType_E>(value)),
         value});
  return list;
}

int SCR_DropToCursorEndPresenter_C::read(const Snapshot& snapshot) const {
  BAL_PublishEndCharacterType_E end{};
  snapshot.getEndOfCharacterType(end);
  return static_cast<int>(end);
}

void SCR_DropToCursorEndPresenter_C::write(Snapshot& snapshot, int value) const {
  snapshot.setEndOfCharacterType(static_cast<BAL_PublishEndCharacterType_E>(value));
}

// ---------------------------------------------------------------- output mode (270)

SCR_TransferOutputModePresenter_C::SCR_TransferOutputModePresenter_C(int page)
    : SCR_TransferChoiceBase_C(page, 0, kHostCommandChannel) {}

QString SCR_TransferOutputModePresenter_C::title() const { return tr("Output mode"); }

// The value 1 for continuous output is the one page 264 tests before it adds the rate and format
// rows.
std::vector<SCR_TransferChoiceBase_C::Choice> SCR_TransferOutputModePresenter_C::choices() const {
  return {{0, tr("Single weights"), 0}, {1, tr("Continuous"), 1}};
}

// Every row counts as known; row 0 gives single weights and any other row continuous output.
std::pair<bool, int> SCR_TransferOutputModePresenter_C::valueOf(int item) const { return {true, item == 0 ? 0 : 1}; }

int SCR_TransferOutputModePresenter_C::read(const Snapshot& snapshot) const {
  BAL_PublishTransferOutputMode_E mode{};
  snapshot.getTransferDataOutMode(mode);
  return static_cast<int>(mode);
}

void SCR_TransferOutputModePresenter_C::write(Snapshot& snapshot, int value) const {
  snapshot.setTransferDataOutMode(static_cast<BAL_PublishTransferOutputMode_E>(value));
}

// ---------------------------------------------------------------- update rate (271)

SCR_TransferUpdateSecPresenter_C::SCR_TransferUpdateSecPresenter_C(int page)
    : SCR_TransferChoiceBase_C(page, 6, kHostCommandChannel) {}

QString SCR_TransferUpdateSecPresenter_C::title() const { return tr("Updates/sec."); }

// The value is the rate itself and differs from the row number: rows 0, 1 and 2 stand for 1, 2 and
// 5 updates per second.
std::vector<SCR_TransferChoiceBase_C::Choice> SCR_TransferUpdateSecPresenter_C::choices() const {
  return {{0, QStringLiteral("1"), 1}, {1, QStringLiteral("2"), 2}, {2, QStringLiteral("5"), 5}};
}

int SCR_TransferUpdateSecPresenter_C::read(const Snapshot& snapshot) const {
  unsigned char rate = 0;
  snapshot.getUpdateSeconds(rate);
  return rate;
}

// The rate is stored as an unsigned char, so a new choice has to stay within 255 or the cast would
// cut it off.
void SCR_TransferUpdateSecPresenter_C::write(Snapshot& snapshot, int value) const {
  snapshot.setUpdateSeconds(static_cast<unsigned char>(value));
}

// ---------------------------------------------------------------- output format (272)

SCR_TransferOutputFormatPresenter_C::SCR_TransferOutputFormatPresenter_C(int page)
    : SCR_TransferChoiceBase_C(page, 0, kHostCommandChannel) {}

QString SCR_TransferOutputFormatPresenter_C::title() const { return tr("Format"); }

// Offers the formats 0 to 2 under the names that row 3 on page 264 also shows, with row and value
// equal.
std::vector<SCR_TransferChoiceBase_C::Choice> SCR_TransferOutputFormatPresenter_C::choices() const {
  std::vector<Choice> list;
  for (int value = 0; value <= 2; ++value)
    list.push_back(
        {value,
         GUI_ScreenUtility_C::getPublishTransferOutputFormatName(static_cast<BAL_PublishTransferOutputFormat_E>(value)),
         value});
  return list;
}

int SCR_TransferOutputFormatPresenter_C::read(const Snapshot& snapshot) const {
  BAL_PublishTransferOutputFormat_E format{};
  snapshot.getTransferOutputFormat(format);
  return static_cast<int>(format);
}

// Casts the held number back to the enum without a check; the rows supply 0 to 2, and an untouched
// page returns what read delivered.
void SCR_TransferOutputFormatPresenter_C::write(Snapshot& snapshot, int value) const {
  snapshot.setTransferOutputFormat(static_cast<BAL_PublishTransferOutputFormat_E>(value));
}

}  // namespace HMI
