#pragma once
// The base of every screen that edits settings: binds a list screen to the snapshot
// manager. Each screen knows its nesting level and its settings area; on opening it
// brings the manager to its level and borrows that level's snapshot, shows the save
// menu once the copy is modified, commits on Confirm, discards on Back and Cancel and
// drops every level on Home. A failed commit keeps the screen, its save menu and the
// edits, and says so in a message; Confirm tries again.
// GUI thread only; the snapshot is the manager's and valid until it drops the level.

#include <string>
#include <vector>

#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/SCR_FileNameSort.h"
#include "screens/settingscreens/snapshot/SCR_SettingsType.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotRef.h"

namespace HMI {

class SCR_SettingBasePresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(
      int ActionBarCenterType READ ActionBarCenterType WRITE set_ActionBarCenterType NOTIFY ActionBarCenterTypeChanged)
  Q_PROPERTY(int ActionBarBottomColor READ ActionBarBottomColor WRITE set_ActionBarBottomColor NOTIFY
                 ActionBarBottomColorChanged)
  Q_PROPERTY(int ActionBarTopType READ ActionBarTopType WRITE set_ActionBarTopType NOTIFY ActionBarTopTypeChanged)
  Q_PROPERTY(
      int ActionBarBottomType READ ActionBarBottomType WRITE set_ActionBarBottomType NOTIFY ActionBarBottomTypeChanged)
  Q_PROPERTY(bool SaveButtonActive READ SaveButtonActive WRITE set_SaveButtonActive NOTIFY SaveButtonActiveChanged)

 public:
  SCR_SettingBasePresenter_C(int page, unsigned char level, SettingsType_E type, bool lowestLevel);
  ~SCR_SettingBasePresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleHomeKey() override;
  void setActionBar() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  void ForwardStepperClicked() override {}
  void BackwardStepperClicked() override {}
  // Derived screens call it after every edit.
  virtual void valueChanged();
  virtual void InterfaceInUserConfirm() {}
  // Brings the manager to the screen's level and takes that level's snapshot; a screen
  // of area 0 (no settings) only sets the level, nothing is loaded.
  virtual void initScreenSnapshot();
  virtual void showSaveMenu();
  // Derived screens write their edit into m_pCurrentSnapshot here.
  virtual void saveInSnapshot() {}
  virtual bool checkCurrentValueValid() { return true; }
  virtual bool checkOthersValueValid() {
    m_othersValueValid = true;
    return true;
  }
  // Non-zero blocks the save.
  virtual int checkAllValuesValid() { return 0; }
  // False on a page whose content is no list (the keyboards).
  virtual bool hasContentList() const { return true; }

  // Set on a lowest-level screen while the manager is above level 1.
  bool getLowestLevel() const;
  // A true flag is refused on a screen of level 0 or 1.
  void setLowestLevel(bool flag);
  // The content switch's state on the switch and the title bar, and on the list's rows
  // where the page has a list.
  void notifyToChangeState();
  static void getSortedFileName(std::vector<std::string>& names);

  unsigned char screenLevel() const { return m_screenLevel; }
  SettingsType_E settingsType() const { return m_settingsType; }
  SCR_BasicSnapshot_C* currentSnapshot() const { return m_pCurrentSnapshot.get(); }

  int ActionBarCenterType() const { return m_ActionBarCenterType; }
  int ActionBarBottomColor() const { return m_ActionBarBottomColor; }
  int ActionBarTopType() const { return m_ActionBarTopType; }
  int ActionBarBottomType() const { return m_ActionBarBottomType; }
  bool SaveButtonActive() const { return m_SaveButtonActive; }

 public slots:
  void set_ActionBarCenterType(int value);
  void set_ActionBarBottomColor(int value);
  void set_ActionBarTopType(int value);
  void set_ActionBarBottomType(int value);
  void set_SaveButtonActive(bool value);

 signals:
  void ActionBarCenterTypeChanged();
  void ActionBarBottomColorChanged();
  void ActionBarTopTypeChanged();
  void ActionBarBottomTypeChanged();
  void SaveButtonActiveChanged();

 protected:
  void setSettingsType(SettingsType_E type) { m_settingsType = type; }
  // The screen's settings area selected at the manager and its level's snapshot taken,
  // as on opening; a screen of area 0 edits no settings and takes none.
  void openSettings(SettingsType_E type);
  // saveButtonActive of RegularScreenData from the validity hooks.
  void updateSaveButton();
  // The action bar of a settings top level: the back arrow with the green OK until the
  // snapshot changes, then the save menu with its cancel. False, and a log line, without
  // a snapshot; the save button is the caller's.
  bool showTopLevelActionBar();
  // Commits through the manager; leaves the screen when saved, otherwise stays with
  // the save menu and shows the message.
  void commitAndLeave();
  // Where a saved commit leaves to; the previous screen unless a screen says otherwise.
  virtual void leaveAfterSave();
  // Where a screen stays after a failed commit, before the message: by default on
  // level 1, which keeps the edits, with the save menu.
  virtual void stayAfterFailedCommit();

  int m_ActionBarCenterType{0};
  int m_ActionBarBottomColor{0};
  int m_ActionBarTopType{0};
  int m_ActionBarBottomType{0};
  bool m_SaveButtonActive{false};
  unsigned char m_screenLevel;
  SettingsType_E m_settingsType;
  // Borrowed from the manager; reads null once the manager has dropped it.
  SCR_SnapshotRef_C m_pCurrentSnapshot;
  bool m_currentValueValid{false};
  bool m_othersValueValid{true};
  bool m_contentOn{true};
  bool m_lowestLevel;

 private:
  void commitFinished(int result);
  void setActionBarTypes(int top, int bottomColor, int bottom);
};

}  // namespace HMI
