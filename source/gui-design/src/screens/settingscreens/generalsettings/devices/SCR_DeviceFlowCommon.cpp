/*
 * Gives the pages of the device flow their common guards, their action bar and their handling of
 * found Bluetooth names. Snapshot and MayWrite log a failure themselves, so a caller only has to
 * stop on null or false. SetActionBar writes the whole bar through the shared regular-screen data
 * handler, so a later call replaces what an earlier page set. The two name functions are separate:
 * CutBluetoothName limits the bytes to be stored, while BluetoothDisplayName decodes without any
 * limit.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"

#include <QStringDecoder>

#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI::DeviceFlow {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.cpp";
using Q = GUI_QMLDefinitions_C;
using Utilities::SYS_DEBUG_Message;

// The length of the well-formed UTF-8 sequence at i (no overlong form, no surrogate,
// nothing beyond U+10FFFF); 0 when the bytes there are not one.
size_t Utf8SequenceLength(const std::string& text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = 0;
  char32_t c = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as broken; this check also keeps the loop
  // below inside the string.
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts with c = 0x2, becomes 0x82 and ends as
    // 0x20AC.
    c = (c << 6) | (next & 0x3F);
  }
  // Indexed by sequence length, the smallest code point that needs that many bytes. C0 AF decodes
  // to 0x2F, below 0x80 for length 2, and is refused as overlong.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

SCR_DeviceSettingSnapshot_C* Snapshot(SCR_BasicSnapshot_C* current, const char* function) {
  if (current == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  // The cast is checked at run time because the current snapshot may belong to another settings
  // area.
  auto* snapshot = dynamic_cast<SCR_DeviceSettingSnapshot_C*>(current);
  if (snapshot == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return snapshot;
}

bool MayWrite(const char* what) {
  if (GUI_UserManagement_C::Instance()->canGeneralSettings()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "refused without the right: %s", what);
  return false;
}

BalanceInterface::UI_DeviceAccess_I* Devices() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
}

QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

void SetActionBar(Q::QML_ActionBarBottom_E bottom, const char* centerIcon, Q::QML_ControlState_E centerState,
                  bool saveOn) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->SetActionBarTopTypeChanged(Q::QML_ActionBarTop_E_BlueXButton);
  // Without an icon, centerState is ignored and the former icon source and state stay set but
  // unused.
  if (centerIcon == nullptr) {
    data->SetActionBarCenterTypeChanged(Q::QML_ActionBarCenter_E_NoneIconCenter);
  } else {
    data->set_ActionBarOneCenterIconSource(Icon(centerIcon));
    data->set_ActionBarOneCenterIconState(centerState);
    data->SetActionBarCenterTypeChanged(Q::QML_ActionBarCenter_E_OneIconCenter);
  }
  data->SetActionBarBottomColorChanged(Q::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(bottom);
  data->set_saveButtonActive(saveOn);
}

std::string CutBluetoothName(const std::string& name, size_t max) {
  // Decoded by hand: QString::fromUtf8 drops a leading byte order mark, which would
  // change a valid name.
  static constexpr char kReplacement[] = "\xEF\xBF\xBD";
  std::string cut;
  size_t i = 0;
  while (i < name.size()) {
    const size_t length = Utf8SequenceLength(name, i);
    // A broken byte is charged three bytes, the size of its replacement, so the result can be
    // longer than the input but not than max.
    const size_t bytes = length == 0 ? 3 : length;
    // With max 31 and 30 bytes kept, a two-byte character would make 32, so the loop ends and the
    // result stays at 30.
    if (cut.size() + bytes > max) break;
    if (length == 0) {
      cut.append(kReplacement, 3);
      // Only one byte is skipped, so a valid character right after a broken lead byte is still
      // kept.
      i += 1;
    } else {
      cut.append(name, i, length);
      i += length;
    }
  }
  return cut;
}

QString BluetoothDisplayName(const std::string& name, const std::string& address) {
  const std::string& shown = name.empty() ? address : name;
  // Kept, not skipped: a leading byte order mark is part of the name.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder(QByteArrayView(shown.data(), static_cast<qsizetype>(shown.size())));
}

}  // namespace HMI::DeviceFlow
