#pragma once
// Page 194, the Bluetooth device chosen for the new entry of the device copy (level 1):
// its identification (the address when it has no name, shown as plain text) and its
// pairing code, which page 197 edits. Next goes on to the pairing page, the back icon to
// the list of devices found, Cancel asks before the whole flow is dropped.
// GUI thread only; owned by the screen manager.

#include <QString>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_BluetoothAuthenticationPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_BluetoothAuthenticationPresenter_C(int page = 194);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  // What the page shows for the device: its name, else its address.
  QString identification() const { return m_name.isEmpty() ? m_address : m_name; }

 private:
  int m_index{0};
  int m_connection{0};
  QString m_name;
  QString m_address;
  // Shown as a value like any other; the page is the user's own entry of it.
  QString m_code;
};

}  // namespace HMI
