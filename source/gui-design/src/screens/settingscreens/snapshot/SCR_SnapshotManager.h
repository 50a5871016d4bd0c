#pragma once
// The levels of settings snapshots the setting screens edit. Stands in until the
// snapshots are built: no level holds a change unless a test says so, and dropping
// them is recorded. GUI thread; a process-wide singleton, never destroyed.

namespace HMI {

class SCR_SnapshotManager_C {
 public:
  static SCR_SnapshotManager_C* Instance();

  // True when a level holds a change that is not saved.
  bool isSnapshotDataModified() const { return m_modified; }
  // Throws every level away, the first level undoing its side effects first.
  void dropParameterSnapshotArrayWithReset();

  // Until the snapshots exist: tests make a level look changed.
  void setModifiedForTest(bool modified) { m_modified = modified; }

 private:
  SCR_SnapshotManager_C() = default;

  bool m_modified{false};
};

}  // namespace HMI
