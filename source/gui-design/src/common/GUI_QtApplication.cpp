/*
 * Filters the GUI thread's events and routes the keys. Terminal bar keys become signals to the GUI
 * manager; the others take the keyboard path or the barcode path, chosen by the reader's device
 * name. The keyboard path passes on each character at once, while the barcode path collects
 * characters in m_barcodeInput and acts on Return according to the current page. The power key
 * spans three handlers: the press starts two timers, timerEvent notes which ran out, and the
 * release decides about standby. A handler that returns true consumes the event; false lets it
 * travel on to its target.
 */
#include "common/GUI_QtApplication.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimerEvent>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_DeviceUtility.h"
#include "common/GUI_HandOver.h"
#include "common/GUI_TextEntryPages.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/common/GUI_QtApplication.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Key = GUI_QMLDefinitions_C;

// Both times count from the same press. A release after 100 ms does nothing, one after 500 ms asks
// for standby, and at 2000 ms the long press is reported without waiting for the release.
constexpr int kPowerSaveMs = 2000;
constexpr int kStandbyMs = 150;
constexpr int kGraveAccent = 96;
constexpr int kInputBarDelete = 1;
constexpr int kInputBarClear = 2;

constexpr uint16_t kGeneralSettingsItem = 60027;
constexpr size_t kCommunicationSwitch = 12;
constexpr uint16_t kLevelingWarningItem = 60123;

constexpr int kDifferentialWorkPage = 511;
constexpr int kDifferentialResultOverviewPage = 520;
constexpr int kDifferentialSampleNavigationPage = 528;
constexpr int kSearchedSampleNavigationPage = 542;
constexpr int kSearchedSampleNavigationFromNavigationPage = 543;
constexpr int kSearchedResultOverviewPage = 544;
const auto kUncompletedSamples = static_cast<Utilities::ADP_DifferentialWeighing_SearchPage_E>(1);

// The reader's device name: the NUL-terminated text at byte 176 of its record.
constexpr size_t kDeviceNameOffset = 176;
// Ties the offset used by IsExternalKeyboard to the field itself: a changed record layout stops
// the build instead of silently yielding a wrong name.
static_assert(offsetof(BalanceBusiness::CFG_DeviceInfo_ST, barcodeModel) == kDeviceNameOffset);

BalanceInterface::UI_InterfaceProvider_C* Provider() { return BalanceInterface::UI_InterfaceProvider_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_KeyboardDataHandler_C* Keyboard() { return SCR_KeyboardDataHandler_C::Instance(); }

// The result is never null, so callers index its bytes without a check. When there is no settings
// interface they get the freshly made item.
std::unique_ptr<BalanceBusiness::BALTypes> ReadItem(uint16_t id) {
  auto item = std::make_unique<BalanceBusiness::BALTypes>();
  if (auto* settings = Provider()->GetSettingAccessIface())
    (void)settings->GetUserSettingData(id, *item);  // an unreadable item reads as zeros
  return item;
}

// The communication switch of the general settings blocks every keyboard and barcode.
bool CommunicationOn() {
  // Zero means blocked, so an item that cannot be read blocks the input too.
  if (ReadItem(kGeneralSettingsItem)->bytes[kCommunicationSwitch] != 0) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Balance communication blocked.");
  return false;
}

// A barcode reader whose name says "keyboard" is a USB keyboard.
bool IsExternalKeyboard() {
  // The record is fetched again at each call, so the choice between keyboard and barcode handling
  // is not cached. An empty name does not contain the word and therefore counts as a barcode
  // reader.
  BalanceBusiness::CFG_DeviceInfo_ST record{};
  if (auto* devices = Provider()->GetDeviceAccessIface())
    (void)devices->getDeviceSettings(BalanceBusiness::CFG_DEVICE_BARCODE_READER, record);  // none: an empty name
  // The name need not end before the record does; it is read no further.
  const char* name = reinterpret_cast<const char*>(&record) + kDeviceNameOffset;
  const size_t length = strnlen(name, sizeof record - kDeviceNameOffset);
  return QString::fromLatin1(name, static_cast<qsizetype>(length))
      .contains(QLatin1String("keyboard"), Qt::CaseInsensitive);
}

// The event's first character; false for none, or one outside a single UTF-16 unit.
bool FirstCharacter(const QKeyEvent* event, QChar& character) {
  // toUcs4 joins surrogate pairs, so a character such as U+1F600 arrives as one code above 0xFFFF
  // and is refused rather than cut in half. Keys without text, such as Shift, are refused as well.
  const QList<uint> codes = event->text().toUcs4();
  if (codes.isEmpty() || codes.front() > 0xFFFF) return false;
  character = QChar(static_cast<char16_t>(codes.front()));
  return true;
}

// Qt's key codes up to 255 equal the Latin-1 codes, while Return and the other special keys lie
// far above. The grave accent (96) is left out because the callers swallow it separately.
bool IsCharacterKey(int key) { return (key >= 32 && key < kGraveAccent) || (key > kGraveAccent && key <= 255); }

// Anything that would stop a sample from starting on the differential-weighing work
// page: no series running, the level forced and not met, no valid weight.
bool DifferentialSearchBlocked() {
  // The state starts at zero, so a missing application state model blocks the search in the test
  // below.
  BalanceBusiness::APP_DifferentialStateData_ST process{};
  GUI_ModelManager_C* models = GUI_ModelManager_C::Instance();
  if (auto* appState = models->GetAppStateModel()) appState->getDifferentialWeighingProcessInfoData(process);
  if (process.state == 0 || process.state == 5) return true;
  auto* settings = Provider()->GetSettingAccessIface();
  const bool level = settings != nullptr && settings->GetLevelingStatus() == 1;
  const auto warning = ReadItem(kLevelingWarningItem);
  // Leveling is forced when the first byte is set and the second is zero: bytes 1, 0 block an
  // unlevel balance, bytes 1, 1 do not. Without a settings interface the balance counts as not
  // level.
  const bool forcedLeveling = warning->bytes[0] != 0 && warning->bytes[1] == 0;
  if (forcedLeveling && !level) return true;
  BalanceBusiness::APP_WeighingInfo_ST weight{};
  if (auto* weighing = models->GetWeighingModle()) weight = weighing->GetCurrentWeight();
  const int status = static_cast<int>(weight.weightStatus);
  return status >= 1 && status <= 4;
}

}  // namespace

GUI_QtApplication_C::GUI_QtApplication_C(int& argc, char** argv) : QGuiApplication(argc, argv) {
  // A filter on the application object sees the events of all objects in its thread before they
  // do, which is why no window needs a filter of its own.
  installEventFilter(this);
  GUI_GuiManager_C* manager = GUI_GuiManager_C::Instance();
  // These connections are matched by text at run time: a renamed signal or slot still compiles and
  // only fails to connect. The signal carries the key as a plain int for the same reason.
  connect(this, SIGNAL(terminalBarKeyPressed(int)), manager, SLOT(handleTerminalBarKeyPressed(int)));
  connect(this, SIGNAL(qtApplicationKeyPressed()), manager, SLOT(handleQtApplicationKeyPressed()));
}

GUI_QtApplication_C::~GUI_QtApplication_C() { m_barcodeInput.clear(); }

void GUI_QtApplication_C::emit_TerminalBarKeyPressed(GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "emit_TerminalBarKeyPressed, event: %d", static_cast<int>(key));
  emit terminalBarKeyPressed(key);
}

// Keeps the low 16 bits of the key code and ignores the event's text: the A key (0x41) gives "A"
// with or without Shift.
QString GUI_QtApplication_C::hexadecimalToACharacter(QKeyEvent* event) {
  return QString(QChar(static_cast<char16_t>(event->key())));
}

bool GUI_QtApplication_C::eventFilter(QObject* object, QEvent* event) {
  // Every event of the GUI thread passes here first, those posted by other threads too.
  GUI_HandOverAcquire(event);
  switch (event->type()) {
    // Consumed before the signal below, so the double-click event itself is not reported as
    // another press.
    case QEvent::MouseButtonDblClick:
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
      emit qtApplicationKeyPressed();
      break;
    case QEvent::KeyPress:
      // Emitted before the key is handled, so consumed keys and repeats are reported too; releases
      // are not.
      emit qtApplicationKeyPressed();
      if (handleKeyPress(static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::KeyRelease:
      if (handleKeyRelease(static_cast<QKeyEvent*>(event))) return true;
      break;
    default:
      break;
  }
  return QGuiApplication::eventFilter(object, event);
}

// The terminal bar keys are decided first, so they work on every page and even while the
// communication switch blocks keyboards and barcodes.
bool GUI_QtApplication_C::handleKeyPress(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Home:
      (void)GUI_DeviceUtility_C::Instance()->beepOnKey();  // a silent buzzer changes nothing
      emit_TerminalBarKeyPressed(Key::QML_KeyEvent_E_Home);
      return true;
    case Qt::Key_F11:
      (void)GUI_DeviceUtility_C::Instance()->beepOnKey();
      emit_TerminalBarKeyPressed(Key::QML_KeyEvent_E_Tare);
      return true;
    case Qt::Key_F12:
      (void)GUI_DeviceUtility_C::Instance()->beepOnKey();
      emit_TerminalBarKeyPressed(Key::QML_KeyEvent_E_Zero);
      return true;
    case Qt::Key_F10:
      // Held, the key repeats: only its first press starts the timing.
      if (event->isAutoRepeat()) return true;
      (void)GUI_DeviceUtility_C::Instance()->beepOnKey();
      // An id of -1 means no timer is running. The check keeps a second press without a release
      // from overwriting, and so losing, the id of a running timer.
      if (m_timerId_powersave == -1) m_timerId_powersave = startTimer(kPowerSaveMs);
      if (m_timerId_standby == -1) m_timerId_standby = startTimer(kStandbyMs);
      return true;
    default:
      break;
  }
  if (IsExternalKeyboard()) {
    // A keyboard types on the release and on each repeat, not on the first press.
    return event->isAutoRepeat() && HandleExternalKeyboardEvent(event);
  }
  // A barcode reader's characters are taken on the press, so handleKeyRelease has nothing to do
  // for them.
  return HandleBarcodeReaderEvent(event);
}

bool GUI_QtApplication_C::handleKeyRelease(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10) {
    // A held key also produces repeated releases; they are consumed without ending the timing, and
    // only the real release does that.
    if (!event->isAutoRepeat()) handlePowerKeyRelease();
    return true;
  }
  return IsExternalKeyboard() && HandleExternalKeyboardEvent(event);
}

// timerEvent sets the id of an expired timer to -1, so only timers still running are killed here.
// It is safe to call with none running.
void GUI_QtApplication_C::stopPowerKeyTimers() {
  if (m_timerId_powersave != -1) killTimer(m_timerId_powersave);
  if (m_timerId_standby != -1) killTimer(m_timerId_standby);
  m_timerId_powersave = -1;
  m_timerId_standby = -1;
}

void GUI_QtApplication_C::handlePowerKeyRelease() {
  stopPowerKeyTimers();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "m_longPressed_StandBy: %d, m_powerLongPressed_PowerSave: %d",
                    m_longPressed_StandBy ? 1 : 0, m_powerLongPressed_PowerSave ? 1 : 0);
  // Standby needs the short time reached and the long one not. After 500 ms only
  // m_longPressed_StandBy is set and the power key is sent; after 2500 ms both are set and nothing
  // more follows, because timerEvent has already sent the long press.
  if (m_longPressed_StandBy && !m_powerLongPressed_PowerSave) {
    if (Screens()->canDoPower()) {
      emit_TerminalBarKeyPressed(Key::QML_KeyEvent_E_Power);
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "cannot do standby.");
    }
  }
  // Cleared even when standby was refused, so the next press is judged by its own duration alone.
  m_longPressed_StandBy = false;
  m_powerLongPressed_PowerSave = false;
}

void GUI_QtApplication_C::timerEvent(QTimerEvent* event) {
  const int id = event->timerId();
  // Timers that are not the power key's belong to the base class and must be passed on.
  if (id == -1 || (id != m_timerId_powersave && id != m_timerId_standby)) {
    QGuiApplication::timerEvent(event);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "Power key long pressed!, m_timerId_powersave: %d, timerId: %d, m_timerId_standby: %d",
                    m_timerId_powersave, id, m_timerId_standby);
  // Qt timers repeat until killed; this makes each one fire once per press.
  killTimer(id);
  if (id == m_timerId_powersave) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Power key pressed, power save.");
    m_powerLongPressed_PowerSave = true;
    m_timerId_powersave = -1;
    // While the key is still held.
    emit_TerminalBarKeyPressed(Key::QML_KeyEvent_E_LongPress_Power);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Power key pressed, stand by.");
    // Only noted here, since the key may still be held long enough for power save; the release
    // acts on it.
    m_longPressed_StandBy = true;
    m_timerId_standby = -1;
  }
}

// ---------------------------------------------------------------- character input

bool GUI_QtApplication_C::HandleExternalKeyboardEvent(QKeyEvent* event, bool /*flag*/) {
  if (!CommunicationOn()) return false;
  if (!GUI_IsTextEntryPage(Screens()->getCurrentScreenID())) return false;
  const int key = event->key();
  if (key == kGraveAccent) return true;
  if (key == Qt::Key_Space) {
    Keyboard()->onKeyBoardAlphaKeyPressed(QChar(u' '));
    return true;
  }
  if (key < Qt::Key_Space) return false;
  // The key code only selects this branch; the character typed comes from the event's text. The A
  // key without Shift has code 65 but text "a", so "a" is typed.
  if (key <= 255) {
    QChar character;
    if (!FirstCharacter(event, character)) return false;
    Keyboard()->onKeyBoardAlphaKeyPressed(character);
    return true;
  }
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      Keyboard()->onInputBarKeyPressed(kInputBarDelete);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Screens()->onGlobalKeyPress(Key::QML_KeyEvent_E_Regular_Confirm);
      return true;
    default:
      return false;
  }
}

void GUI_QtApplication_C::bufferBarcodeCharacter(QKeyEvent* event) {
  QChar character;
  if (!FirstCharacter(event, character)) return;
  // Characters 1 to 256 are kept. The 257th logs the warning and sets the flag, and later ones are
  // dropped without a log line. The kept part is still used at Return.
  if (m_barcodeInput.size() >= kBarcodeInputLimit) {
    if (!m_barcodeOverflow) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                        "barcode input longer than %d characters, the rest is dropped until Return",
                        kBarcodeInputLimit);
    }
    m_barcodeOverflow = true;
    return;
  }
  m_barcodeInput.append(character);
}

// Hands over the buffer and empties it, so call it once per Return: a second call gives an empty
// text. Resetting the flag lets the next overlong barcode be logged again.
QString GUI_QtApplication_C::takeBarcodeInput() {
  QString text;
  for (const QChar character : m_barcodeInput) text.append(character);
  m_barcodeInput.clear();
  m_barcodeOverflow = false;
  return text;
}

// Runs on key presses. Characters are collected and consumed until Return, whose effect depends on
// the page: typing into the field, searching for a sample, or opening a results page.
bool GUI_QtApplication_C::HandleBarcodeReaderEvent(QKeyEvent* event) {
  if (!CommunicationOn()) return false;
  const int page = Screens()->getCurrentScreenID();
  const int key = event->key();
  if (GUI_IsTextEntryPage(page)) {
    if (IsCharacterKey(key)) {
      bufferBarcodeCharacter(event);
      return true;
    }
    if (key == kGraveAccent) return true;
    if (key != Qt::Key_Return) return false;
    // The field is cleared first so that the scan replaces its content instead of being appended,
    // and the confirm comes last so that it applies to the complete text.
    Keyboard()->onInputBarKeyPressed(kInputBarClear);
    for (const QChar character : takeBarcodeInput()) Keyboard()->onKeyBoardAlphaKeyPressed(character);
    Screens()->onGlobalKeyPress(Key::QML_KeyEvent_E_Regular_Confirm);
    return true;
  }
  if (page == kDifferentialWorkPage) {
    // Tested on every key, so while a sample cannot start, characters are swallowed without being
    // collected and Return starts no search.
    if (DifferentialSearchBlocked()) return true;
    if (IsCharacterKey(key)) {
      bufferBarcodeCharacter(event);
      return true;
    }
    if (key == kGraveAccent) return true;
    if (key != Qt::Key_Return) return false;
    auto* balance = Provider()->GetBalanceAccessIface();
    if (balance == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                        "HandleBarcodeReaderEvent");
      return false;
    }
    const QString text = takeBarcodeInput();
    // The application rebuilds its list of uncompleted samples on this call.
    BalanceBusiness::BALApplicationResult scratch{};
    (void)balance->GetUncompleteResult(scratch);
    BalanceBusiness::BALSearchResult found{};
    (void)balance->GetSearchResult(kUncompletedSamples, true, text.toStdString(), found);  // none found: no list
    // One single match starts at once. With a total of 0 or 3, say, the search page opens with the
    // text instead. The count and the list are checked as well because the first entry is
    // dereferenced.
    if (found.total == 1 && found.count >= 1 && found.list != nullptr) {
      const auto* first = static_cast<const BalanceBusiness::APP_DifferentialUncompleted_ST*>(found.list);
      (void)balance->StartByIndex(first->number, true);  // reported by events
    } else {
      SCR_ContextualSettingDataHandler_C::Instance()->set_resultSampleSearchValue(text);
      Screens()->showScreen(kSearchedSampleNavigationPage, false);
    }
    return true;
  }
  if (page == kDifferentialResultOverviewPage || page == kDifferentialSampleNavigationPage) {
    if (IsCharacterKey(key)) {
      bufferBarcodeCharacter(event);
      return true;
    }
    if (key == kGraveAccent) return true;
    if (key != Qt::Key_Return) return false;
    // The search text is stored before the page is shown, so it is already in place when the page
    // opens. Page 520 leads to 544, page 528 to 543.
    SCR_ContextualSettingDataHandler_C::Instance()->set_resultSampleSearchValue(takeBarcodeInput());
    Screens()->showScreen(page == kDifferentialResultOverviewPage ? kSearchedResultOverviewPage
                                                                  : kSearchedSampleNavigationFromNavigationPage,
                          false);
    return true;
  }
  return false;
}

}  // namespace HMI
