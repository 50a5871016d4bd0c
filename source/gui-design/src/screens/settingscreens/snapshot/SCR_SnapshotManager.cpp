#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <utility>

#include "common/GUI_HandOver.h"
#include "system/SYS_Debug.h"

namespace HMI {

std::array<SnapshotCreator_F, kSettingsTypeCount>& SnapshotAreaTable();

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/snapshot/SCR_SnapshotManager.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kNoDrop = 0;
constexpr int kDrop = 1;
constexpr int kDropWithReset = 2;

}  // namespace

SCR_SnapshotManager_C* SCR_SnapshotManager_C::Instance() {
  static auto* const instance = new SCR_SnapshotManager_C;
  return instance;
}

SCR_SnapshotManager_C::SCR_SnapshotManager_C() : m_guiThread(QThread::currentThread()) {}

SnapshotCreator_F SCR_SnapshotManager_C::setSnapshotCreator(SettingsType_E type, SnapshotCreator_F creator) {
  if (type < 0 || type >= kSettingsTypeCount) return nullptr;
  return std::exchange(SnapshotAreaTable()[type], creator);
}

bool SCR_SnapshotManager_C::onGuiThread(const char* function) const {
  const auto* app = QCoreApplication::instance();
  if (QThread::currentThread() == (app != nullptr ? app->thread() : m_guiThread)) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s refused: called off the GUI thread", function);
  return false;
}

SCR_BasicSnapshot_C* SCR_SnapshotManager_C::snapshotAt(unsigned char level) const {
  return level < generalParameterLevel ? m_snapshots[level].get() : nullptr;
}

void SCR_SnapshotManager_C::setParameterSnapshotType(SettingsType_E type) {
  if (!onGuiThread("setParameterSnapshotType") || type == m_currentSettingsType) return;
  if (m_commitPending) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s refused: a commit is running", "setParameterSnapshotType");
    return;
  }
  m_currentSnapshotLevel = 0;
  for (auto& slot : m_snapshots) slot.reset();
  m_currentSettingsType = type;
  loadCurrentParameterData();
}

void SCR_SnapshotManager_C::increaseSnapshotLevel() {
  if (!onGuiThread("increaseSnapshotLevel") || m_currentSnapshotLevel >= kTopLevel) return;
  ++m_currentSnapshotLevel;
  loadCurrentParameterData();
}

void SCR_SnapshotManager_C::decreaseSnapshotLevel() {
  if (!onGuiThread("decreaseSnapshotLevel") || m_currentSnapshotLevel == 0) return;
  --m_currentSnapshotLevel;
}

void SCR_SnapshotManager_C::setCurrentSnapshotLevel(unsigned char level) {
  if (!onGuiThread("setCurrentSnapshotLevel")) return;
  if (level > kTopLevel) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "setCurrentSnapshotLevel refused: level %d above %d", level,
                      kTopLevel);
    return;
  }
  m_currentSnapshotLevel = level;
}

void SCR_SnapshotManager_C::selectNoArea(unsigned char level) {
  if (!onGuiThread("selectNoArea")) return;
  if (m_commitPending) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s refused: a commit is running", "selectNoArea");
    return;
  }
  if (level > kTopLevel) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "selectNoArea refused: level %d above %d", level, kTopLevel);
    return;
  }
  for (auto& slot : m_snapshots) slot.reset();
  m_currentSettingsType = SettingsType_E_None;
  m_currentSnapshotLevel = level;
}

SCR_BasicSnapshot_C* SCR_SnapshotManager_C::getCurrentParameterSnapshot() {
  if (!onGuiThread("getCurrentParameterSnapshot")) return nullptr;
  if (m_currentSnapshotLevel > kTopLevel) {  // setCurrentSnapshotLevel keeps this from happening
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Stack overflow. No snapshot available.");
    return nullptr;
  }
  return m_snapshots[m_currentSnapshotLevel].get();
}

void SCR_SnapshotManager_C::applyMemoryForCurrentLevel() {
  auto& slot = m_snapshots[m_currentSnapshotLevel];
  if (slot) return;
  if (m_currentSettingsType == SettingsType_E_System) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "System snapshot missing");
    return;
  }
  const int type = m_currentSettingsType;
  const SnapshotCreator_F creator = type > 0 && type < kSettingsTypeCount ? SnapshotAreaTable()[type] : nullptr;
  slot.reset(creator != nullptr ? creator() : nullptr);
  if (!slot) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Snapshot is null!");
}

void SCR_SnapshotManager_C::loadCurrentParameterData() {
  if (!onGuiThread("loadCurrentParameterData") || m_currentSnapshotLevel > kTopLevel) return;
  if (m_commitPending && m_currentSnapshotLevel == 1) return;  // the copy being committed stays as it is
  applyMemoryForCurrentLevel();
  SCR_BasicSnapshot_C* current = m_snapshots[m_currentSnapshotLevel].get();
  if (current == nullptr) return;
  if (m_currentSnapshotLevel == 0) {
    current->dropSnapshot();
    current->loadSnapshot();
  } else if (m_currentSnapshotLevel == 1) {
    current->loadSnapshot();
  } else if (SCR_BasicSnapshot_C* below = m_snapshots[m_currentSnapshotLevel - 1].get()) {
    (void)current->loadSnapshot(below);
  }
}

int SCR_SnapshotManager_C::saveCurrentParameterData() { return saveCurrentParameterData(CommitExecutor_F{}); }

int SCR_SnapshotManager_C::saveCurrentParameterData(const CommitExecutor_F& executor) {
  if (!onGuiThread("saveCurrentParameterData")) return SaveResult_E_Failed;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Func=%s,Line=%d,currentSnapshotLevel=%d,generalParameterLevel:%d",
                    "saveCurrentParameterData", __LINE__, m_currentSnapshotLevel, generalParameterLevel);
  if (m_currentSnapshotLevel == 0 || m_currentSnapshotLevel > kTopLevel) return SaveResult_E_Saved;
  if (m_currentSnapshotLevel == 1) return commitLevelOne(executor);
  SCR_BasicSnapshot_C* current = m_snapshots[m_currentSnapshotLevel].get();
  SCR_BasicSnapshot_C* below = m_snapshots[m_currentSnapshotLevel - 1].get();
  if (current == nullptr || below == nullptr) return SaveResult_E_Failed;
  below->overwriteSnapshot(current);
  current->dropSnapshot();
  return SaveResult_E_Saved;
}

int SCR_SnapshotManager_C::commitLevelOne(const CommitExecutor_F& executor) {
  if (m_commitPending) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s refused: a commit is running", "saveCurrentParameterData");
    return SaveResult_E_Pending;
  }
  SCR_BasicSnapshot_C* one = m_snapshots[1].get();
  // Nothing changed: nothing to write, and nothing that could fail.
  if (one == nullptr || !one->isModified()) {
    dropAll(false);
    return SaveResult_E_Saved;
  }
  SCR_BasicSnapshot_C::ApplyJob job = one->takeApplyJob();
  if (job && QCoreApplication::instance() != nullptr) {
    m_commitPending = true;
    auto work = [job = std::move(job)] {
      const int result = job();
      GUI_RunOnGuiThread([result] { Instance()->commitFinished(result); });
    };
    if (executor)
      executor(std::move(work));
    else
      QThreadPool::globalInstance()->start(std::move(work));
    return SaveResult_E_Pending;
  }
  const int result = job ? job() : one->applySnapshot();
  if (result == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "applySnapshot failed, the edits are kept");
    return SaveResult_E_Failed;
  }
  dropAll(false);
  return SaveResult_E_Saved;
}

void SCR_SnapshotManager_C::commitFinished(int result) {
  m_commitPending = false;
  const int drop = std::exchange(m_dropAfterCommit, kNoDrop);
  if (drop != kNoDrop) {
    dropAll(drop == kDropWithReset);
  } else if (result != 0) {
    dropAll(false);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "applySnapshot failed, the edits are kept");
  }
  if (auto observer = std::exchange(m_commitObserver, {}))
    observer(result != 0 ? SaveResult_E_Saved : SaveResult_E_Failed);
}

void SCR_SnapshotManager_C::discardCurrentParameterData() {
  if (!onGuiThread("discardCurrentParameterData")) return;
  if (m_currentSnapshotLevel == 1) {
    dropAll(true);
  } else if (m_currentSnapshotLevel >= 2 && m_currentSnapshotLevel <= kTopLevel) {
    if (auto* current = m_snapshots[m_currentSnapshotLevel].get()) current->dropSnapshot();
  }
}

void SCR_SnapshotManager_C::dropParameterSnapshotArray() {
  if (onGuiThread("dropParameterSnapshotArray")) dropAll(false);
}

void SCR_SnapshotManager_C::dropParameterSnapshotArrayWithReset() {
  if (onGuiThread("dropParameterSnapshotArrayWithReset")) dropAll(true);
}

void SCR_SnapshotManager_C::dropAll(bool reset) {
  if (m_commitPending) {
    // The worker's records are copies; level 1 goes once its result is in.
    if (reset || m_dropAfterCommit == kNoDrop) m_dropAfterCommit = reset ? kDropWithReset : kDrop;
    return;
  }
  if (reset && m_snapshots[1]) m_snapshots[1]->restoreAfterDrop();
  for (auto& slot : m_snapshots) {
    if (!slot) continue;
    slot->dropSnapshot();
    slot.reset();
  }
  m_currentSettingsType = SettingsType_E_None;
  m_currentSnapshotLevel = 0;
}

bool SCR_SnapshotManager_C::isSnapshotDataModified() {
  if (!onGuiThread("isSnapshotDataModified")) return false;
  for (const auto& slot : m_snapshots) {
    if (slot && slot->isModified()) return true;
  }
  return false;
}

void SCR_SnapshotManager_C::saveCurrentParameterDataToHigherLevel(unsigned char target) {
  if (!onGuiThread("saveCurrentParameterDataToHigherLevel")) return;
  const unsigned char level = m_currentSnapshotLevel;
  if (level < 1 || level > kTopLevel || target < 1 || target >= level) return;
  SCR_BasicSnapshot_C* current = m_snapshots[level].get();
  SCR_BasicSnapshot_C* lower = m_snapshots[target].get();
  if (current == nullptr || lower == nullptr) return;
  lower->overwriteSnapshot(current);
  current->dropSnapshot();
}

void SCR_SnapshotManager_C::dropLevelsAbove(unsigned char level) {
  if (!onGuiThread("dropLevelsAbove") || level > kTopLevel) return;
  for (size_t i = static_cast<size_t>(level) + 1; i < m_snapshots.size(); ++i) {
    if (!m_snapshots[i]) continue;
    m_snapshots[i]->dropSnapshot();
    m_snapshots[i].reset();
  }
  if (m_currentSnapshotLevel > level) m_currentSnapshotLevel = level;
}

}  // namespace HMI
