#pragma once
// What the setting screens ask of the snapshot manager.

#include "screens/settingscreens/snapshot/SCR_SettingsType.h"

namespace HMI {

class SCR_BasicSnapshot_C;

class SnapshotManagerInterface_I {
 public:
  virtual ~SnapshotManagerInterface_I() = default;

  virtual void setParameterSnapshotType(SettingsType_E type) = 0;
  virtual void increaseSnapshotLevel() = 0;
  virtual void decreaseSnapshotLevel() = 0;
  virtual unsigned char getCurrentSnapshotLevel() = 0;
  virtual SCR_BasicSnapshot_C* getCurrentParameterSnapshot() = 0;
  virtual void loadCurrentParameterData() = 0;
  // SaveResult_E: 0 nothing was saved (the edits stay), 1 saved, 2 a commit runs on a
  // worker and reports through the commit observer.
  virtual int saveCurrentParameterData() = 0;
  virtual void discardCurrentParameterData() = 0;
  virtual void dropParameterSnapshotArray() = 0;
  virtual bool isSnapshotDataModified() = 0;
};

}  // namespace HMI
