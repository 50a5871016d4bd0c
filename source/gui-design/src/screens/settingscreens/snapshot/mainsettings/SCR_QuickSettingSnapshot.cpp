/*
 * Holds one settings record twice: the copy being edited, and the copy as last loaded. The getters
 * read the edit copy, and the setters reach it through three helpers that raise the modified flag
 * when a value differs. Applying hands the edit copy to the store, while dropping the edits sends
 * the loaded copy to the hardware and leaves both copies alone. The loaded copy changes only in a
 * load, so a load has to come before either of these has something to work with.
 */
#include "screens/settingscreens/snapshot/mainsettings/SCR_QuickSettingSnapshot.h"

#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BALTypes;
using Record = BalanceBusiness::CFG_QuickSettings_ST;
namespace F = ItemFields;
namespace I = ItemSnapshot;

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_QuickSettingSnapshot.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

// Byte offsets into the raw record. The field's width decides the helper: brightness values and
// switches are single bytes, while volume and colour are 32-bit words, of which setByte would
// change only one byte.
constexpr size_t kScreen = offsetof(Record, screenBrightness);
constexpr size_t kChamberLight = offsetof(Record, chamberLightBrightness);
constexpr size_t kChamberLightOn = offsetof(Record, chamberLightOn);
constexpr size_t kVolume = offsetof(Record, beepVolume);
constexpr size_t kStabilityBeep = offsetof(Record, stabilityBeepOn);
constexpr size_t kFeedbackBeep = offsetof(Record, feedbackBeepOn);
constexpr size_t kKeyBeep = offsetof(Record, keyBeepOn);
constexpr size_t kGlimbarOn = offsetof(Record, glimbarOn);
constexpr size_t kGlimbarColor = offsetof(Record, glimbarColor);
constexpr size_t kGlimbarBrightness = offsetof(Record, glimbarBrightness);

// The message names restoreAfterDrop as the failing function, so a call from elsewhere would log
// the wrong place.
void Refused(int line, const char* what) {
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_FAIL, "%s failed, function: %s", what, "restoreAfterDrop");
}

}  // namespace

SCR_QuickSettingSnapshot_C::SCR_QuickSettingSnapshot_C()
    : m_edit(std::make_unique<BALTypes>()), m_loadedCopy(std::make_unique<BALTypes>()) {
  // Until a load succeeds the getters return zeros and switches that are off.
  std::memset(m_edit->bytes, 0, sizeof m_edit->bytes);
  std::memset(m_loadedCopy->bytes, 0, sizeof m_loadedCopy->bytes);
}

// Defined here because the header only forward-declares BALTypes, and unique_ptr needs the
// complete type to delete it.
SCR_QuickSettingSnapshot_C::~SCR_QuickSettingSnapshot_C() = default;

// ---- Snapshot operations ----

void SCR_QuickSettingSnapshot_C::loadSnapshot() { (void)loadSnapshot(nullptr); }

int SCR_QuickSettingSnapshot_C::loadSnapshot(SCR_BasicSnapshot_C* source) {
  // Cleared before the outcome is known, so a failed load also leaves nothing marked as changed.
  m_isModified = false;
  if (source != nullptr) {
    // The source's edits, stored or not, become the starting point here, which is why both copies
    // are filled from its edit copy.
    return I::LoadFrom<SCR_QuickSettingSnapshot_C>(source, {kSrc, __LINE__}, [this](const auto& from) {
      *m_edit = *from.m_edit;
      *m_loadedCopy = *m_edit;
      // Taken over from the source: a copy of a snapshot that never loaded must not count as
      // loaded either.
      m_loaded = from.m_loaded;
    });
  }
  m_loaded = I::Read(m_settingAccess, {{kItem, m_edit.get()}}, "loadSnapshot", {kSrc, __LINE__});
  // The loaded copy keeps its earlier content here, but m_loaded is now false, so restoreAfterDrop
  // will not use it.
  if (!m_loaded) return -1;
  *m_loadedCopy = *m_edit;
  return 1;
}

// The loaded copy is left out so that a later drop still returns to the values this snapshot
// loaded itself.
void SCR_QuickSettingSnapshot_C::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  I::Overwrite(*this, changed, {kSrc, __LINE__},
               [this](const SCR_QuickSettingSnapshot_C& from) { *m_edit = *from.m_edit; });
}

int SCR_QuickSettingSnapshot_C::applySnapshot() {
  return I::Apply(m_isModified, m_settingAccess, m_loaded, {{kItem, m_edit.get()}}, {kSrc, __LINE__});
}

void SCR_QuickSettingSnapshot_C::restoreAfterDrop() {
  // Without a loaded copy there is nothing known to put back.
  if (m_settingAccess == nullptr || !m_loaded) return;
  auto* access = m_settingAccess;
  const BALTypes& loaded = *m_loadedCopy;
  // Each call stands alone: a refused one is logged and the remaining values are still put back.
  if (!access->SetScreenBrightness(loaded.bytes[kScreen])) Refused(__LINE__, "SetScreenBrightness");
  // The light's switch and percentage go out as one number: a stored 40 is sent as 40 when the
  // switch is on and as 0 when it is off.
  const unsigned int light = F::Switch(loaded, kChamberLightOn) ? loaded.bytes[kChamberLight] : 0;
  if (!access->SetWeighingChamberLightBrightness(light)) Refused(__LINE__, "SetWeighingChamberLightBrightness");
  if (!access->SetBeepsVolume(static_cast<unsigned int>(F::Get<int32_t>(loaded, kVolume))))
    Refused(__LINE__, "SetBeepsVolume");
  if (!access->SetGlimbarOnOff(F::Switch(loaded, kGlimbarOn))) Refused(__LINE__, "SetGlimbarOnOff");
  if (!access->SetGlimbarBrightness(loaded.bytes[kGlimbarBrightness])) Refused(__LINE__, "SetGlimbarBrightness");
  // The hardware call only knows green on or off, so every other stored colour value switches
  // green off.
  if (!access->SetGlimbarGreenOnOff(F::Get<int32_t>(loaded, kGlimbarColor) ==
                                    BalanceBusiness::GLIMBAR_COLOR_WITH_GREEN))
    Refused(__LINE__, "SetGlimbarGreenOnOff");
}

// ---- Accessors ----

void SCR_QuickSettingSnapshot_C::setByte(size_t at, uint8_t value) {
  // Writing the same value again must not mark the record changed, or applying would store it for
  // nothing.
  if (m_edit->bytes[at] == value) return;
  m_edit->bytes[at] = value;
  m_isModified = true;
}
void SCR_QuickSettingSnapshot_C::setSwitch(size_t at, bool on) {
  // A stored non-zero byte other than 1 is on as well, and stays as it is.
  if (F::Switch(*m_edit, at) == on) return;
  // Reached only when the state really flips: with 5 stored, setting on returns above and keeps
  // the 5, while setting off gets here.
  F::PutSwitch(*m_edit, at, on);
  m_isModified = true;
}
void SCR_QuickSettingSnapshot_C::setWord(size_t at, int32_t value) {
  // Compares all four bytes of the field; the enumeration setters pass their value in as a plain
  // number.
  if (F::Get<int32_t>(*m_edit, at) == value) return;
  F::Put(*m_edit, at, value);
  m_isModified = true;
}

void SCR_QuickSettingSnapshot_C::getScreenBrightness(unsigned char& level) const { level = m_edit->bytes[kScreen]; }
void SCR_QuickSettingSnapshot_C::setScreenBrightness(unsigned char level) { setByte(kScreen, level); }
// Gives the stored percentage even while the light is switched off; the switch is a separate
// field.
void SCR_QuickSettingSnapshot_C::GetWeighingChamberLightBrightness(unsigned char& percent) const {
  percent = m_edit->bytes[kChamberLight];
}
void SCR_QuickSettingSnapshot_C::SetWeighingChamberLightBrightness(unsigned char percent) {
  setByte(kChamberLight, percent);
}
void SCR_QuickSettingSnapshot_C::getWeighingChamberLightBrightnessOn(bool& on) const {
  on = F::Switch(*m_edit, kChamberLightOn);
}
void SCR_QuickSettingSnapshot_C::setWeighingChamberLightBrightnessOn(bool on) { setSwitch(kChamberLightOn, on); }
void SCR_QuickSettingSnapshot_C::getBeepsVolume(BalanceBusiness::BeepVolume& volume) const {
  // The cast checks nothing, so a stored number outside the enumeration reaches the caller as it
  // is.
  volume = static_cast<BalanceBusiness::BeepVolume>(F::Get<int32_t>(*m_edit, kVolume));
}
void SCR_QuickSettingSnapshot_C::setBeepsVolume(BalanceBusiness::BeepVolume volume) { setWord(kVolume, volume); }
void SCR_QuickSettingSnapshot_C::getStabilityBeep(bool& on) const { on = F::Switch(*m_edit, kStabilityBeep); }
void SCR_QuickSettingSnapshot_C::setStabilityBeep(bool on) { setSwitch(kStabilityBeep, on); }
void SCR_QuickSettingSnapshot_C::getFeedbackBeep(bool& on) const { on = F::Switch(*m_edit, kFeedbackBeep); }
void SCR_QuickSettingSnapshot_C::setFeedbackBeep(bool on) { setSwitch(kFeedbackBeep, on); }
void SCR_QuickSettingSnapshot_C::getKeyBeep(bool& on) const { on = F::Switch(*m_edit, kKeyBeep); }
void SCR_QuickSettingSnapshot_C::setKeyBeep(bool on) { setSwitch(kKeyBeep, on); }
void SCR_QuickSettingSnapshot_C::getGlimbarColor(BalanceBusiness::GlimbarColor& colour) const {
  colour = static_cast<BalanceBusiness::GlimbarColor>(F::Get<int32_t>(*m_edit, kGlimbarColor));
}
void SCR_QuickSettingSnapshot_C::setGlimbarColor(BalanceBusiness::GlimbarColor colour) {
  setWord(kGlimbarColor, colour);
}
void SCR_QuickSettingSnapshot_C::getGlimbarOnOff(bool& on) const { on = F::Switch(*m_edit, kGlimbarOn); }
void SCR_QuickSettingSnapshot_C::setGlimbarOnOff(const bool& on) { setSwitch(kGlimbarOn, on); }
void SCR_QuickSettingSnapshot_C::getGlimbarBrightness(unsigned char& level) const {
  level = m_edit->bytes[kGlimbarBrightness];
}
void SCR_QuickSettingSnapshot_C::setGlimbarBrightness(unsigned char level) { setByte(kGlimbarBrightness, level); }

}  // namespace HMI
