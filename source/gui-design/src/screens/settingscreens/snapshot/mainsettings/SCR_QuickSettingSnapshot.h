#pragma once
// The snapshot of the quick settings (settings area 2): screen brightness, the
// weighing-chamber light, the beeps and the status light of user data 60024, as an
// edit copy and the copy as loaded. The setting screens preview their edits on the
// hardware; dropping the edits puts the hardware back to the loaded copy. A setter
// changes the copy, and marks it changed, only for a value other than the current one;
// no range is checked. The record is kept whole: bytes no accessor touches are written
// back as stored. GUI thread only, as the snapshot manager that owns it.

#include <cstdint>
#include <memory>

#include "balance/system/core/SYS_SettingsRecords.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_QuickSettingSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kItem = 60024;

  SCR_QuickSettingSnapshot_C();
  ~SCR_QuickSettingSnapshot_C() override;

  // Reads the record; it is then the loaded copy too and nothing is changed.
  void loadSnapshot() override;
  // 2 after a copy of source (its edit copy, which becomes the loaded copy here too), 1
  // after a read of the business layer, -1 for a source of another class or a failed
  // read.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Stores the edit copy when changed; non-zero when stored or nothing was to store.
  int applySnapshot() override;
  // Takes the edit copy and the modified flag, not the loaded copy.
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;
  // Screen brightness, chamber light (0 when it was off), beep volume, status light on,
  // its brightness and its green light back as loaded, in this order. The beep
  // switches have no live effect and are left.
  void restoreAfterDrop() override;

  void getScreenBrightness(unsigned char& level) const;
  void setScreenBrightness(unsigned char level);
  void GetWeighingChamberLightBrightness(unsigned char& percent) const;
  void SetWeighingChamberLightBrightness(unsigned char percent);
  void getWeighingChamberLightBrightnessOn(bool& on) const;
  void setWeighingChamberLightBrightnessOn(bool on);
  void getBeepsVolume(BalanceBusiness::BeepVolume& volume) const;
  void setBeepsVolume(BalanceBusiness::BeepVolume volume);
  void getStabilityBeep(bool& on) const;
  void setStabilityBeep(bool on);
  void getFeedbackBeep(bool& on) const;
  void setFeedbackBeep(bool on);
  void getKeyBeep(bool& on) const;
  void setKeyBeep(bool on);
  void getGlimbarColor(BalanceBusiness::GlimbarColor& colour) const;
  void setGlimbarColor(BalanceBusiness::GlimbarColor colour);
  void getGlimbarOnOff(bool& on) const;
  void setGlimbarOnOff(const bool& on);
  void getGlimbarBrightness(unsigned char& level) const;
  void setGlimbarBrightness(unsigned char level);

 private:
  void setByte(size_t at, uint8_t value);
  void setSwitch(size_t at, bool on);
  void setWord(size_t at, int32_t value);

  std::unique_ptr<BalanceBusiness::BALTypes> m_edit;
  std::unique_ptr<BalanceBusiness::BALTypes> m_loadedCopy;
  // The record was read whole: only then is it written back or put on the hardware.
  bool m_loaded{false};
};

}  // namespace HMI
