#pragma once
// Keeps one snapshot of the settings area being edited per nesting level (0 a fresh
// view for display, 1 the copy that is committed, n the copy of a screen nested n-1
// deep), creates them through the area table and loads, saves, discards and drops
// them. A failed commit keeps level 1 with its edits. A slow area's commit runs on a
// worker over copies of its records; the result comes back queued to the GUI thread,
// where level 1 is dropped or kept, and a drop asked for meanwhile runs after it.
// GUI thread only (calls from another thread are refused and logged); a process-wide
// singleton, never destroyed.

#include <array>
#include <functional>
#include <memory>

#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManagerInterface.h"

class QThread;

namespace HMI {

enum SaveResult_E : int {
  SaveResult_E_Failed = 0,
  SaveResult_E_Saved = 1,
  SaveResult_E_Pending = 2,
};

// Runs a slow area's commit work somewhere off the GUI thread.
using CommitExecutor_F = std::function<void(std::function<void()>)>;

// Makes the snapshot of one settings area; null when it has none.
using SnapshotCreator_F = SCR_BasicSnapshot_C* (*)();

class SCR_SnapshotManager_C : public SnapshotManagerInterface_I {
 public:
  static constexpr int generalParameterLevel = 15;

  static SCR_SnapshotManager_C* Instance();

  void setParameterSnapshotType(SettingsType_E type) override;
  void increaseSnapshotLevel() override;
  void decreaseSnapshotLevel() override;
  unsigned char getCurrentSnapshotLevel() override { return m_currentSnapshotLevel; }
  SCR_BasicSnapshot_C* getCurrentParameterSnapshot() override;
  void loadCurrentParameterData() override;
  int saveCurrentParameterData() override;
  void discardCurrentParameterData() override;
  void dropParameterSnapshotArray() override;
  bool isSnapshotDataModified() override;

  // As saveCurrentParameterData; a slow area's commit work goes to executor instead of
  // the global pool (an empty one means the pool).
  int saveCurrentParameterData(const CommitExecutor_F& executor);
  void saveCurrentParameterDataToHigherLevel(unsigned char target);
  // Drops every copy above level, which becomes the current level, so that no stale
  // copy is taken over later.
  void dropLevelsAbove(unsigned char level);
  void dropParameterSnapshotArrayWithReset();
  // Levels above 14 are refused.
  void setCurrentSnapshotLevel(unsigned char level);
  // For a screen that edits no settings (area 0): the area left as the selection of
  // another area leaves it (every level's snapshot deleted) and the level set to the
  // screen's, with nothing created or loaded, since area 0 has no snapshot. Refused
  // while a commit runs and for a level above 14.
  void selectNoArea(unsigned char level);
  int getCurrentTestWeightIndex() const { return m_currentTestWeightIndex; }
  void setCurrentTestWeightIndex(int index) { m_currentTestWeightIndex = index; }

  SettingsType_E getParameterSnapshotType() const { return m_currentSettingsType; }
  // The snapshot a level holds, without the level check of getCurrentParameterSnapshot.
  SCR_BasicSnapshot_C* snapshotAt(unsigned char level) const;
  // True while a commit runs on a worker.
  bool isCommitPending() const { return m_commitPending; }
  // Told the result of a commit that ran on a worker, on the GUI thread, after the
  // manager dropped or kept level 1; one observer, replaced by the next save.
  void setCommitObserver(std::function<void(int)> observer) { m_commitObserver = std::move(observer); }

  // The area table: one creator per area, filled by the areas; an empty row makes no
  // snapshot. Returns the row it replaces; for tests and the areas' registration.
  static SnapshotCreator_F setSnapshotCreator(SettingsType_E type, SnapshotCreator_F creator);

 private:
  SCR_SnapshotManager_C();
  ~SCR_SnapshotManager_C() = default;

  static constexpr unsigned char kTopLevel = generalParameterLevel - 1;

  // False (and logged) off the GUI thread.
  bool onGuiThread(const char* function) const;
  void applyMemoryForCurrentLevel();
  void dropAll(bool reset);
  int commitLevelOne(const CommitExecutor_F& executor);
  void commitFinished(int result);

  unsigned char m_currentSnapshotLevel{0};
  SettingsType_E m_currentSettingsType{SettingsType_E_None};
  std::array<std::unique_ptr<SCR_BasicSnapshot_C>, generalParameterLevel> m_snapshots{};
  int m_currentTestWeightIndex{0};
  QThread* m_guiThread{nullptr};
  bool m_commitPending{false};
  // A drop asked for while a commit runs: 0 none, 1 plain, 2 with reset.
  int m_dropAfterCommit{0};
  std::function<void(int)> m_commitObserver;
};

}  // namespace HMI
