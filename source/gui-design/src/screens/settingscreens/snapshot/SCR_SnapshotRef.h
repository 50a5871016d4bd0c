#pragma once
// A screen's borrowed pointer to a snapshot the manager owns. The manager deletes its
// snapshots on a drop (Home, logout, a commit at level 1) while the screen may still be
// current or have a set-up queued; the reference then reads null instead of pointing
// at freed memory. GUI thread only, as the snapshots.

#include <cstddef>
#include <memory>

#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"

namespace HMI {

class SCR_SnapshotRef_C {
 public:
  // Assigned and read as the raw pointer it replaces.
  SCR_SnapshotRef_C() = default;
  SCR_SnapshotRef_C(std::nullptr_t) {}
  SCR_SnapshotRef_C(SCR_BasicSnapshot_C* snapshot) : m_snapshot(snapshot) {
    if (snapshot != nullptr) m_lifetime = snapshot->lifetime();
  }

  // Null once the snapshot is gone.
  SCR_BasicSnapshot_C* get() const { return m_lifetime.expired() ? nullptr : m_snapshot; }
  operator SCR_BasicSnapshot_C*() const { return get(); }
  SCR_BasicSnapshot_C* operator->() const { return get(); }

 private:
  SCR_BasicSnapshot_C* m_snapshot{nullptr};
  std::weak_ptr<const void> m_lifetime;
};

}  // namespace HMI
