#pragma once
// The software update wizard: page 382 shows the installed versions, 386 lists the
// bundles on the stick and takes the choice, 383 has the business layer analyse it
// (and gives up after a time-out of its own), 384 compares the bundle's versions with
// the installed ones, 385 starts the installation and follows its three phases across
// the restarts by balance events, 387 shows the result and ends the update with a
// restart or a balance reset. The wizard's shared state is MaintenanceData's.
// GUI thread only; owned by the screen manager.

#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

// What the pages ask of the maintenance update and the file system besides the access
// interfaces; tests put in their own.
class SCR_SoftwareUpdatePort_I {
 public:
  virtual ~SCR_SoftwareUpdatePort_I() = default;
  virtual uint32_t operatingMode() = 0;
  virtual bool needDataMigration() = 0;
  virtual bool fiveDecimals() = 0;
  virtual bool coolingVersion(std::string& version) = 0;
  virtual bool loadCellVersionFromFile(std::string& version) = 0;
  virtual bool levelingVersionFromFile(std::string& version) = 0;
  virtual void deleteQmlCache() = 0;
};
SCR_SoftwareUpdatePort_I& SCR_SoftwareUpdatePort();
// Not owned; null puts back the real one.
void SCR_SetSoftwareUpdatePortForTest(SCR_SoftwareUpdatePort_I* port);

// The steps' common frame: title bar, step text, the USB events of pages 382, 386, 384.
class SCR_SoftwareUpdateStepPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  SCR_SoftwareUpdateStepPresenter_C(int page, unsigned char level);

  void initializeData() override;
  void setTitleBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

 protected:
  void actionBar(int top, int center, int step, int bottom, bool active);
  // The balance's installed submodule versions, "" when unread.
  std::string loadCellVersion();
  std::string levelingVersion();
  // Event 89 while message 165 or 81 shows: back to the menu.
  void stickBackWhileWarned();
  void leaveTo(int page, bool keep);
  virtual bool logsFirstPage() const { return false; }
};

// Page 382.
class SCR_SoftwareUpdateInfoPresenter_C : public SCR_SoftwareUpdateStepPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SoftwareUpdateInfoPresenter_C(int page = 382);

  void setupScreen() override;
  void setContentTitle() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

 protected:
  bool logsFirstPage() const override { return true; }
};

// Page 386.
class SCR_SoftwareUpdateSelectSWPresenter_C : public SCR_SoftwareUpdateStepPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SoftwareUpdateSelectSWPresenter_C(int page = 386);

  void setContentTitle() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  const std::vector<std::string>& packages() const { return m_packages; }
  int selectedIndex() const { return m_selectedIndex; }

 protected:
  bool logsFirstPage() const override { return true; }

 private:
  // False when the stick's list cannot be read.
  bool setContentItems();

  std::vector<std::string> m_packages;
  int m_selectedIndex{255};
};

// Page 383.
class SCR_SoftwareUpdateCheckingPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  static constexpr int kDefaultTimeoutMs = 180000;

  explicit SCR_SoftwareUpdateCheckingPresenter_C(int page = 383);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  // The time-out of pages shown from now on; 0 puts back the default. For tests.
  static void SetTimeoutMsForTest(int ms);

 private:
  void ended();

  QTimer m_timeout;
  bool m_ended{false};
};

// Page 384.
class SCR_SoftwareUpdateCheckPresenter_C : public SCR_SoftwareUpdateStepPresenter_C {
  Q_OBJECT

 public:
  enum CheckTarget_E { kMainSystem = 0, kLoadCell = 1, kLeveling = 2, kCooling = 3 };

  explicit SCR_SoftwareUpdateCheckPresenter_C(int page = 384);

  void setupScreen() override;
  void setContentTitle() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  // The direction icon's path of installing offered over installed; empty for none.
  static QString versionCheck(const std::string& installed, const std::string& offered, CheckTarget_E target);
};

// Page 385.
class SCR_SoftwareUpdateInstallationPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  static constexpr int kDefaultTimeoutMs = 900000;

  explicit SCR_SoftwareUpdateInstallationPresenter_C(int page = 385);
  ~SCR_SoftwareUpdateInstallationPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  static void SetTimeoutMsForTest(int ms);
  bool timerRunning() const { return m_timer != nullptr && m_timer->isActive(); }

 private:
  bool phaseRunning() const;
  void setSoftwareInstallationContentItems();
  void updateActionBarWhenInstallating();
  void updateActionBarWhenSoftwareUpdateFinished();
  void setSoftwareInstallationCompeletedContentItems();
  void mainSystemDone();
  void mainSystemFailed();
  void timedOut();
  // 615 or 616 after the time-out, while the page is still shown.
  void lateMainSystemResult(BalanceInterface::BalanceEvent_E event);
  void restart();

  std::string m_packageName;
  std::unique_ptr<QTimer> m_timer;
  bool m_gaveUp{false};  // the time-out ended the main-system phase
};

// Page 387.
class SCR_SoftwareUpdateFinishPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SoftwareUpdateFinishPresenter_C(int page = 387);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E) override {}

 private:
  void finish();
};

}  // namespace HMI
