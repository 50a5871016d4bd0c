#pragma once
// The operations every settings area implements on its snapshot: load from the
// business layer or from the level below, apply to the business layer, take over the
// edits of the level above, and undo side effects of a dropped edit. GUI thread only;
// the snapshot manager owns every snapshot.

#include <functional>
#include <memory>

#include "screens/settingscreens/snapshot/SCR_Snapshot.h"

namespace HMI {

class SCR_BasicSnapshot_C : public Snapshot_C {
 public:
  // Work of a commit split off the GUI thread: runs the business calls over copies of
  // the records on a worker and returns the apply result (non-zero: written).
  using ApplyJob = std::function<int()>;

  // Reads the business layer.
  virtual void loadSnapshot() { (void)loadSnapshot(nullptr); }
  // With a source: copies it (the level below) and clears this one's flags; without:
  // reads the business layer.
  virtual int loadSnapshot(SCR_BasicSnapshot_C* source) {
    (void)source;
    return -1;
  }
  // Writes the changed parts to the business layer; non-zero when they were written.
  virtual int applySnapshot() { return 0; }
  // Takes over the edits of the snapshot one level up, with its flags.
  virtual void overwriteSnapshot(SCR_BasicSnapshot_C* changed);
  virtual void restoreAfterDrop() {}
  // A slow area hands out its commit as a job instead of applying on the GUI thread;
  // empty (the default): the manager calls applySnapshot.
  virtual ApplyJob takeApplyJob() { return {}; }

  // Expires when this snapshot is deleted; what a borrowed reference watches.
  std::weak_ptr<const void> lifetime() const { return m_lifetime; }

 private:
  std::shared_ptr<const void> m_lifetime{std::make_shared<const char>(0)};
};

}  // namespace HMI
