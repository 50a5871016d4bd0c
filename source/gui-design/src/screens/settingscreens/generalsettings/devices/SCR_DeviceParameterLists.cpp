/*
 * Builds seven radio lists out of one presenter class and seven constant descriptions, each naming
 * a title, an options function, a reader, a writer and an icon rule. Set-up copies the current
 * index and, where the description asks for it, the device entry; the options on offer are then
 * worked out from that copy, so they can differ by interface and printer model. The stored value
 * becomes the marked one when the items are created. A click has to pass the offered values and
 * the write right before it replaces the selection, and saving hands that selection to the
 * description's writer.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceParameterLists.h"

#include <QCoreApplication>
#include <algorithm>

#include "common/GUI_ScreenUtility.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Given to the log calls in place of __FILE__, so the path in the log does not depend on the build
// directory.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_DeviceParameterLists.cpp";
// Has to stay equal to the literal context in the QT_TRANSLATE_NOOP marks below. They only mark a
// text for extraction; the lookup happens at run time under this name, and a text filed under
// another context would appear untranslated.
constexpr const char* kContext = "HMI::SCR_DeviceParameterListPresenter_C";
using namespace BalanceBusiness;
using Options = std::vector<SCR_DeviceOption_ST>;
using Snapshot = SCR_DeviceSettingSnapshot_C;
using Q = GUI_QMLDefinitions_C;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// Untranslated texts such as "RX-20" or "<CR>" bypass the lookup and read the same in every
// language.
QString Text(const char* text, bool translated) {
  return translated ? QCoreApplication::translate(kContext, text) : QString::fromUtf8(text);
}

// ---------------------------------------------------------------- the seven lists

Options BaudOptions(const CFG_DeviceInfo_ST&) {
  // The numbers are the stored rate codes and not row numbers: they start at 2, so the first row
  // is 2 and "9600 bps" is 6. A stored 0 or 1 matches no row and leaves the list unmarked.
  return {{2, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "600 bps"), true},
          {3, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "1200 bps"), true},
          {4, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "2400 bps"), true},
          {5, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "4800 bps"), true},
          {6, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "9600 bps"), true},
          {7, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "19200 bps"), true},
          {8, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "38400 bps"), true},
          {9, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "57600 bps"), true},
          {10, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "115200 bps"), true}};
}

Options BitParityOptions(const CFG_DeviceInfo_ST&) {
  // Display order differs from the codes: the rows run 3, 2, 0, 1. Since the value travels with
  // its row, rows can be moved freely, but changing a number changes what is stored.
  return {{3, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "8/No"), true},
          {2, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "7/No"), true},
          {0, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "7/Even"), true},
          {1, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "7/Odd"), true}};
}

// The value 0 stands last here, so "None" is the bottom row although it has the lowest code.
Options DataflowOptions(const CFG_DeviceInfo_ST&) {
  return {{1, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Xon/Xoff"), true},
          {2, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "RTS/CTS"), true},
          {0, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "None"), true}};
}

Options StopBitOptions(const CFG_DeviceInfo_ST&) {
  // The code is one less than the number of stop bits: 0 is stored for "1 bit", 1 for "2 bit".
  return {{0, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "1 bit"), true},
          {1, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "2 bit"), true}};
}

// Any interface but the USB RS232 converter gets an empty list: no item is created, and the
// offered-value check in contentItemClicked then has nothing to match.
Options LineEndOptions(const CFG_DeviceInfo_ST& entry) {
  if (entry.interfaceType != CFG_INTERFACE_USB_RS232) return {};
  // The RX-30/31 on the converter ends its lines one way only.
  if (entry.printerModel == CFG_PRINTER_MODEL_RX30) return {{0, "<CR><LF>", false}};
  return {{0, "<CR><LF>", false}, {1, "<CR>", false}, {2, "<LF>", false}, {3, "<TAB>", false}};
}

Options ModelOptions(const CFG_DeviceInfo_ST& entry) {
  // Each interface has its own choice of models: the network drops the RX-10, the RS232 converter
  // drops the RX-30/31, and every other interface gets all three. The codes keep their meaning
  // across the cases, so RX-20 is 2 in each of them.
  switch (entry.interfaceType) {
    case CFG_INTERFACE_NETWORK:
      return {{2, "RX-20", false}, {3, "RX-30/31", false}};
    case CFG_INTERFACE_USB_RS232:
      return {{1, "RX-10", false}, {2, "RX-20", false}};
    default:
      return {{1, "RX-10", false}, {2, "RX-20", false}, {3, "RX-30/31", false}};
  }
}

Options FootswitchOptions(const CFG_DeviceInfo_ST&) {
  return {{0, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Zero"), true},
          {1, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Tare"), true},
          {2, QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Publish / Start / Proceed"), true}};
}

// Stores two fields for one choice. None of the seven lists edits the character set by itself, so
// a printer changed from RX-10 to RX-20 here also moves from ANSI to UTF-8; storing the model
// alone would leave the old set behind.
void StoreModel(Snapshot& s, int i, int value) {
  // The RX-10 prints ANSI/WIN, the others UTF-8.
  s.setDeviceCharacterSet(i, value == CFG_PRINTER_MODEL_RX10 ? CFG_CHARACTER_ANSI : CFG_CHARACTER_UTF8);
  s.setDeviceModel(i, static_cast<Snapshot::Model>(value));
}

// Tells setTitleBar to take the icon from the entry's own device type. A description using it
// needs readsEntry set to true, as m_entry otherwise holds only its default values.
constexpr auto kEntryIcon = CFG_DEVICE_NONE;

// The one list without an entry: reader and writer ignore the index because the foot switch
// function is a single value of the snapshot, and the icon is fixed because there is no entry to
// take a type from.
const SCR_DeviceListSpec_ST kFootswitchList{
    QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Function"),
    &FootswitchOptions,
    [](const Snapshot& s, int) { return static_cast<int>(s.getFootswitchFeature()); },
    [](Snapshot& s, int, int v) { s.setFootswitchFeature(static_cast<Snapshot::FootswitchFeature>(v)); },
    CFG_DEVICE_FOOT_SWITCH,
    false};
const SCR_DeviceListSpec_ST kLineEndList{
    QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Line end"),
    &LineEndOptions,
    [](const Snapshot& s, int i) { return static_cast<int>(s.getDeviceLineEnd(i)); },
    [](Snapshot& s, int i, int v) { s.setDeviceLineEnd(i, static_cast<Snapshot::LineEnd>(v)); },
    kEntryIcon,
    true};
// The writer is a named function and not a lambda like the others, since choosing a model also
// sets the character set.
const SCR_DeviceListSpec_ST kModelList{QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Model"),
                                       &ModelOptions,
                                       [](const Snapshot& s, int i) { return static_cast<int>(s.getDeviceModel(i)); },
                                       &StoreModel,
                                       kEntryIcon,
                                       true};
const SCR_DeviceListSpec_ST kBaudList{
    QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Baudrate"),
    &BaudOptions,
    [](const Snapshot& s, int i) { return static_cast<int>(s.getDeviceBaudrate(i)); },
    [](Snapshot& s, int i, int v) { s.setDeviceBaudrate(i, static_cast<Snapshot::Baudrate>(v)); },
    kEntryIcon,
    true};
const SCR_DeviceListSpec_ST kBitParityList{
    QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Bits and parity"),
    &BitParityOptions,
    [](const Snapshot& s, int i) { return static_cast<int>(s.getDeviceBitParity(i)); },
    [](Snapshot& s, int i, int v) { s.setDeviceBitParity(i, static_cast<Snapshot::BitsParity>(v)); },
    kEntryIcon,
    true};
const SCR_DeviceListSpec_ST kDataflowList{
    QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Data flow"),
    &DataflowOptions,
    [](const Snapshot& s, int i) { return static_cast<int>(s.getDeviceDataflow(i)); },
    [](Snapshot& s, int i, int v) { s.setDeviceDataflow(i, static_cast<Snapshot::Dataflow>(v)); },
    kEntryIcon,
    true};
const SCR_DeviceListSpec_ST kStopBitList{
    QT_TRANSLATE_NOOP("HMI::SCR_DeviceParameterListPresenter_C", "Stop bit"),
    &StopBitOptions,
    [](const Snapshot& s, int i) { return static_cast<int>(s.getDeviceStopBit(i)); },
    [](Snapshot& s, int i, int v) { s.setDeviceStopBit(i, static_cast<Snapshot::StopBit>(v)); },
    kEntryIcon,
    true};

}  // namespace

// The description is kept by reference, not copied, so it must outlive the presenter. The
// constants above have static storage and do; a temporary passed here would leave m_spec dangling.
SCR_DeviceParameterListPresenter_C::SCR_DeviceParameterListPresenter_C(int page, const SCR_DeviceListSpec_ST& spec)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Device), m_spec(spec) {
  setLowestLevel(true);
}

// The function name is the caller's, passed on with the request. The result can be null, and each
// caller then returns before touching the page's state.
SCR_DeviceSettingSnapshot_C* SCR_DeviceParameterListPresenter_C::snapshot(const char* function) const {
  return DeviceFlow::Snapshot(m_pCurrentSnapshot, function);
}

void SCR_DeviceParameterListPresenter_C::setupScreen() {
  auto* s = snapshot("setupScreen");
  if (s == nullptr) return;
  // Index and entry must be in place before the base set-up runs, because the title icon and the
  // options are derived from them.
  m_entryIndex = s->getCurrentIndex();
  // Starts from a default entry, so nothing from an earlier set-up of the same presenter stays
  // behind, also for a list that reads no entry.
  m_entry = CFG_DeviceInfo_ST{};
  if (m_spec.readsEntry) (void)s->getDeviceInfo(m_entryIndex, m_entry);
  SCR_OwnTitlePresenter_C::setupScreen();
}

void SCR_DeviceParameterListPresenter_C::setContentTitle() {
  showContentTitle(QCoreApplication::translate(kContext, m_spec.title));
}

void SCR_DeviceParameterListPresenter_C::setTitleBar() {
  // A fixed type in the description wins; otherwise the copy made in setupScreen decides, so this
  // depends on setupScreen having run.
  const auto type =
      m_spec.iconType != CFG_DEVICE_NONE ? m_spec.iconType : static_cast<CFG_DeviceType_E>(m_entry.deviceType);
  showTitleBar(GUI_ScreenUtility_C::getTitleIcon(type).toUtf8().constData());
}

void SCR_DeviceParameterListPresenter_C::setActionBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->SetActionBarTopTypeChanged(Q::QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(Q::QML_ActionBarCenter_E_NoneIconCenter);
  // Confirm is active from the start, before any option has been clicked. showSaveMenu leaves this
  // flag alone and in effect only exchanges Back for the blue X.
  data->set_saveButtonActive(true);
  data->SetActionBarBottomColorChanged(Q::QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(Q::QML_ActionBarBottom_E_BlueConfirm);
}

void SCR_DeviceParameterListPresenter_C::showSaveMenu() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->SetActionBarTopTypeChanged(Q::QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(Q::QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(Q::QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(Q::QML_ActionBarBottom_E_BlueConfirm);
}

// Worked out afresh from m_entry on each call, by the same function that fills the page, so the
// check in contentItemClicked agrees with the rows shown. Before setupScreen it answers for a
// default entry.
std::vector<int> SCR_DeviceParameterListPresenter_C::offeredValues() const {
  std::vector<int> values;
  for (const auto& option : m_spec.options(m_entry)) values.push_back(option.value);
  return values;
}

void SCR_DeviceParameterListPresenter_C::createGenericContentItems(QObject* container) {
  auto* s = snapshot("createGenericContentItems");
  if (s == nullptr) return;
  // The mark comes from the snapshot each time the items are built, not from the last click. With
  // 6 stored, the baud list marks "9600 bps"; with a value that is not on offer nothing is marked,
  // yet m_selected still holds it.
  m_selected = m_spec.stored(*s, m_entryIndex);
  // The option's value doubles as the item index, which is why contentItemClicked can treat the
  // index it receives as the value to store.
  for (const auto& option : m_spec.options(m_entry))
    createValueRightRadioNewItem(container, option.value, Text(option.text, option.translated),
                                 option.value == m_selected, State_AE);
}

void SCR_DeviceParameterListPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // A click on the option already selected ends here: no right is asked for and no change is
  // reported.
  if (item == m_selected) return;
  const auto offered = offeredValues();
  if (std::find(offered.begin(), offered.end(), item) == offered.end()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "contentItemClicked, no such option: %d", item);
    return;
  }
  // The right is asked last, for a real change to an offered value only. A refusal returns with
  // m_selected untouched, so the page keeps its old choice.
  if (!DeviceFlow::MayWrite("contentItemClicked")) return;
  // The selection has to be set before the change is reported, as saveInSnapshot takes the value
  // from m_selected.
  m_selected = item;
  valueChanged();
}

void SCR_DeviceParameterListPresenter_C::saveInSnapshot() {
  auto* s = snapshot("saveInSnapshot");
  if (s == nullptr) return;
  // Writes to the index noted in setupScreen. m_selected is -1 until createGenericContentItems has
  // read the stored value, so the items must have been created before anything is saved.
  m_spec.store(*s, m_entryIndex, m_selected);
}

// The seven classes differ only in their default page and the description they bind; all behaviour
// stays in the common presenter.
SCR_FootswitchFeaturePresenter_C::SCR_FootswitchFeaturePresenter_C(int page)
    : SCR_DeviceParameterListPresenter_C(page, kFootswitchList) {}
SCR_DevicesLineEndPresenter_C::SCR_DevicesLineEndPresenter_C(int page)
    : SCR_DeviceParameterListPresenter_C(page, kLineEndList) {}
SCR_DevicesModelPresenter_C::SCR_DevicesModelPresenter_C(int page)
    : SCR_DeviceParameterListPresenter_C(page, kModelList) {}
SCR_DeviceBaudratePresenter_C::SCR_DeviceBaudratePresenter_C(int page)
    : SCR_DeviceParameterListPresenter_C(page, kBaudList) {}
SCR_DeviceBitParityPresenter_C::SCR_DeviceBitParityPresenter_C(int page)
    : SCR_DeviceParameterListPresenter_C(page, kBitParityList) {}
SCR_DeviceDataflowPresenter_C::SCR_DeviceDataflowPresenter_C(int page)
    : SCR_DeviceParameterListPresenter_C(page, kDataflowList) {}
SCR_DeviceStopbitPresenter_C::SCR_DeviceStopbitPresenter_C(int page)
    : SCR_DeviceParameterListPresenter_C(page, kStopBitList) {}

}  // namespace HMI
