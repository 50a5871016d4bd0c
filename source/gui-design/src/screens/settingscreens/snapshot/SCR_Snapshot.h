#pragma once
// The root of every settings snapshot: the flags that say whether the in-memory copy
// differs from what it was loaded from, and the setting access through which derived
// snapshots read and write the stored settings. GUI thread only.

namespace BalanceInterface {
class UI_SettingAccess_I;
}  // namespace BalanceInterface

namespace HMI {

class Snapshot_C {
 public:
  Snapshot_C();
  virtual ~Snapshot_C() = default;
  Snapshot_C(const Snapshot_C&) = delete;
  Snapshot_C& operator=(const Snapshot_C&) = delete;

  // Clears both flags.
  virtual void dropSnapshot();
  virtual bool isModified() const { return m_isModified; }
  virtual bool isTimeSyncModified() const { return m_isTimeSyncModified; }

 protected:
  bool m_isModified{false};
  // Only the date, time and language area sets it, when its network-time settings change.
  bool m_isTimeSyncModified{false};
  BalanceInterface::UI_SettingAccess_I* m_settingAccess{nullptr};
};

}  // namespace HMI
