#pragma once
// The steps the main-settings snapshots that hold user-data items whole take alike:
// reading and storing the items, the checks before an apply, and taking over a
// snapshot of the same class on a load from the level below or an overwrite from the
// level above. What a class copies, resets or does besides stays with the class. A
// step's log line names the calling snapshot's source and the line of the call.
// Private to the snapshot sources.

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI::ItemSnapshot {

using BalanceBusiness::BALTypes;
using BalanceInterface::UI_SettingAccess_I;

struct Where {
  const char* src;
  int line;
};

// A user-data item and the record that holds it whole.
struct Item {
  uint16_t id;
  BALTypes* record;
};
using Items = std::initializer_list<Item>;

// Reads the items in order; false, logged for function, without access or at the first
// item that fails (the items after it are not read).
inline bool Read(UI_SettingAccess_I* access, Items items, const char* function, Where where) {
  if (access == nullptr) {
    Utilities::SYS_DEBUG_Message(where.src, where.line, Utilities::SYS_DEBUG_FAIL,
                                 "m_settingAccess is null, function: %s", function);
    return false;
  }
  for (const Item& item : items) {
    if (access->GetUserSettingData(item.id, *item.record) != 0) continue;
    Utilities::SYS_DEBUG_Message(where.src, where.line, Utilities::SYS_DEBUG_FAIL,
                                 "GetUserSettingData failed, function: %s, id: %d", function,
                                 static_cast<int>(item.id));
    return false;
  }
  return true;
}

// Stores the items in order; false, logged for function, at the first item that fails
// (the items after it are not stored).
inline bool Write(UI_SettingAccess_I& access, Items items, const char* function, Where where) {
  for (const Item& item : items) {
    if (access.SetUserSettingData(item.id, item.record) != 0) continue;
    Utilities::SYS_DEBUG_Message(where.src, where.line, Utilities::SYS_DEBUG_FAIL,
                                 "SetUserSettingData failed, function: %s, id: %d", function,
                                 static_cast<int>(item.id));
    return false;
  }
  return true;
}

// The answer of an apply that writes nothing: 1 when nothing was changed, 0 when the
// items were not read whole (a copy of zeros would replace what is stored); empty when
// the items are to be written.
inline std::optional<int> BeforeWrite(bool modified, const UI_SettingAccess_I* access, bool loaded, Where where) {
  if (!modified) {
    Utilities::SYS_DEBUG_Message(where.src, where.line, Utilities::SYS_DEBUG_INFO, "Not applying unmodified snapshot");
    return 1;
  }
  if (access == nullptr || !loaded) {
    Utilities::SYS_DEBUG_Message(where.src, where.line, Utilities::SYS_DEBUG_FAIL,
                                 "snapshot was not loaded, function: %s", "applySnapshot");
    return 0;
  }
  return std::nullopt;
}

// The apply of a snapshot that stores its items as they are: non-zero when stored or
// nothing was changed.
inline int Apply(bool modified, UI_SettingAccess_I* access, bool loaded, Items items, Where where) {
  if (const auto early = BeforeWrite(modified, access, loaded, where)) return *early;
  return Write(*access, items, "applySnapshot", where) ? 1 : 0;
}

// other as a snapshot of class S; null, logged for function, for one of another class.
template <typename S>
S* Same(SCR_BasicSnapshot_C* other, const char* function, Where where) {
  auto* same = dynamic_cast<S*>(other);
  if (same == nullptr)
    Utilities::SYS_DEBUG_Message(where.src, where.line, Utilities::SYS_DEBUG_FAIL,
                                 "dynamic_cast result is null, function: %s", function);
  return same;
}

// The load from source, the snapshot of the level below: take copies what the class
// keeps of it; 2, or -1 for a source of another class, which changes nothing.
template <typename S, typename Take>
int LoadFrom(SCR_BasicSnapshot_C* source, Where where, Take take) {
  const S* from = Same<S>(source, "loadSnapshot", where);
  if (from == nullptr) return -1;
  take(*from);
  return 2;
}

// The overwrite of self with changed, the snapshot one level up: take copies what the
// class keeps of it, then the changed flags follow. A null changed (logged by the base)
// or one of another class changes nothing.
template <typename S, typename Take>
void Overwrite(S& self, SCR_BasicSnapshot_C* changed, Where where, Take take) {
  if (changed == nullptr) {
    self.SCR_BasicSnapshot_C::overwriteSnapshot(changed);
    return;
  }
  const S* from = Same<S>(changed, "overwriteSnapshot", where);
  if (from == nullptr) return;
  take(*from);
  self.SCR_BasicSnapshot_C::overwriteSnapshot(changed);
}

}  // namespace HMI::ItemSnapshot
