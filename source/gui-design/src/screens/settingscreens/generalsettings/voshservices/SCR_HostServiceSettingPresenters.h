#pragma once
// The setting pages of four host services on the level-1 copy of the host services:
// the command service (page 198), Trovanelle (201), drop to cursor (203) and Vosh
// (204). Each shows the service's switch in its content title and its interface
// settings as rows that open the shared parameter pages; switching on checks the port
// and the interface against the stored services and devices and says what holds them.
// Switching off a service that publishing uses for "Transfer data" asks first; the
// Confirm key then turns "Transfer data" off at once (a refused write stays with the
// save-failure message). Confirm checks the right, the port and the interface again
// before it commits: through the apply page (198, 201) or here (203, 204), then page 172.
// GUI thread only; owned by the screen manager, kept on the screen stack.

#include <memory>
#include <vector>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_VoshServiceCommon.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_VoshServiceSettingSnapshot_C;

class SCR_HostServiceSettingBase_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  ~SCR_HostServiceSettingBase_C() override;

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void contentTitleOnOffSwitch(bool on) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  // The answer to the "Service in use" question: the service goes off.
  void handleContentTitleSwitchOff();

  bool switchOn() const { return m_contentOn; }
  VoshServices::Interface interfaceType() const { return m_interface; }
  bool portAvailable() const { return m_portAvailable; }
  bool interfaceFree() const { return m_interfaceFree; }
  bool networkAvailable() const { return m_networkAvailable; }

 protected:
  struct Row {
    int index;
    QString label;
    QString value;
    int page;  // 0: opens nothing
    QML_ControlState_E stateOn{State_AE};
  };

  SCR_HostServiceSettingBase_C(int page, VoshServices::Item item, const char* icon);

  // The service's rows as the copy holds them.
  virtual std::vector<Row> rows(const SCR_VoshServiceSettingSnapshot_C& snapshot) const = 0;
  virtual QString title() const = 0;
  // Reads the switch and what the checks need from the copy and the business layer.
  virtual void readState(const SCR_VoshServiceSettingSnapshot_C& snapshot) = 0;
  virtual void writeSwitch(SCR_VoshServiceSettingSnapshot_C& snapshot, bool on) = 0;
  // The transfer service of user data 60241 that uses this service; -1: none.
  virtual int transferService() const { return -1; }
  // After Confirm's checks: commit or open the apply page.
  virtual void commitConfirmed() = 0;
  // Confirm stays: the port is taken or the interface held (the network may come later).
  virtual bool confirmRefused() const;
  // The save button's checks on the unmodified page too.
  virtual bool checksUnmodified() const { return false; }

  // The port and interface checks that say why they fail, on switching on and on Confirm.
  void reportRefusal();
  void readPortAndInterface(int holderAsker, unsigned short port);
  void readTransfer();
  // "Transfer data" is on and publishes through this service.
  bool transferUsesService() const;
  void readNetwork();
  void updateContentListItems();
  // Which rows the current interface shows, from the last rows built.
  std::vector<Row> currentRows() const;
  // The stored record has the service on the converter: then the adapter list goes
  // unless the edit keeps it there.
  void clearAdapterListUnlessKept(bool storedOnConverter);

  const VoshServices::Item m_item;
  const char* const m_icon;
  VoshServices::Interface m_interface{};
  unsigned short m_port{0};
  bool m_networkAvailable{false};
  bool m_portAvailable{true};
  bool m_interfaceFree{true};
  VoshServices::Holder m_holder{};
  std::unique_ptr<BalanceBusiness::BALTypes> m_transfer;
  bool m_transferRead{false};
};

class SCR_QZKVELServiceSettingPresenter_C : public SCR_HostServiceSettingBase_C {
  Q_OBJECT

 public:
  explicit SCR_QZKVELServiceSettingPresenter_C(int page = 198);

  // A network that is down does not grey Save: the service serves once it is up.
  bool checkCurrentValueValid() override;

 protected:
  std::vector<Row> rows(const SCR_VoshServiceSettingSnapshot_C& snapshot) const override;
  QString title() const override;
  void readState(const SCR_VoshServiceSettingSnapshot_C& snapshot) override;
  void writeSwitch(SCR_VoshServiceSettingSnapshot_C& snapshot, bool on) override;
  int transferService() const override { return 1; }
  void commitConfirmed() override;
  bool checksUnmodified() const override { return true; }
};

class SCR_TrovanelleServiceSettingPresenter_C : public SCR_HostServiceSettingBase_C {
  Q_OBJECT

 public:
  explicit SCR_TrovanelleServiceSettingPresenter_C(int page = 201);

 protected:
  std::vector<Row> rows(const SCR_VoshServiceSettingSnapshot_C& snapshot) const override;
  QString title() const override;
  void readState(const SCR_VoshServiceSettingSnapshot_C& snapshot) override;
  void writeSwitch(SCR_VoshServiceSettingSnapshot_C& snapshot, bool on) override;
  int transferService() const override { return 2; }
  void commitConfirmed() override;
};

class SCR_DropToCursorServiceSettingPresenter_C : public SCR_HostServiceSettingBase_C {
  Q_OBJECT

 public:
  explicit SCR_DropToCursorServiceSettingPresenter_C(int page = 203);

  bool checkCurrentValueValid() override;

 protected:
  std::vector<Row> rows(const SCR_VoshServiceSettingSnapshot_C& snapshot) const override;
  QString title() const override;
  void readState(const SCR_VoshServiceSettingSnapshot_C& snapshot) override;
  void writeSwitch(SCR_VoshServiceSettingSnapshot_C& snapshot, bool on) override;
  int transferService() const override { return 0; }
  bool confirmRefused() const override { return false; }
  void commitConfirmed() override;
  void leaveAfterSave() override;

 private:
  bool m_bluetoothAvailable{false};
};

class SCR_VoshServiceSettingPresenter_C : public SCR_HostServiceSettingBase_C {
  Q_OBJECT

 public:
  explicit SCR_VoshServiceSettingPresenter_C(int page = 204);

  bool checkCurrentValueValid() override;

 protected:
  std::vector<Row> rows(const SCR_VoshServiceSettingSnapshot_C& snapshot) const override;
  QString title() const override;
  void readState(const SCR_VoshServiceSettingSnapshot_C& snapshot) override;
  void writeSwitch(SCR_VoshServiceSettingSnapshot_C& snapshot, bool on) override;
  void commitConfirmed() override;
  void leaveAfterSave() override;
};

}  // namespace HMI
