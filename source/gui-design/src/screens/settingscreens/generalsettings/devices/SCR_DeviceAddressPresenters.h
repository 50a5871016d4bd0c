#pragma once
// A network device's address: its IPv4 address on the IP keyboard, from the details
// and overview pages (189, snapshot level 2) or in the add-device flow (190, level 1,
// whose Next goes on to the overview only with all four segments filled), and its port
// on the number keyboard (191, level 2, 1024 to 65535). Every accepted key writes the
// entry being edited in the device snapshot; keys re-check the general settings right.
// GUI thread only; owned by the screen manager.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_IPSegmentEditor.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_DeviceSettingSnapshot_C;

// What pages 189 and 190 share.
class SCR_DeviceIpAddressBase_C : public SCR_IPKeyboardBase_C {
  Q_OBJECT

 public:
  SCR_DeviceIpAddressBase_C(int page, unsigned char level);

  void setContentTitle() override;
  void numberKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  bool checkCurrentValueValid() override { return m_editor.complete(); }
  // The base Confirm refuses an address with an empty segment.
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }
  void saveInSnapshot() override;

  const SCR_IPSegmentEditor_C& editor() const { return m_editor; }
  int entryIndex() const { return m_entryIndex; }

 protected:
  // The stored address split at "." (empty parts kept); "0.0.0.0" for an empty one.
  // False without a device snapshot.
  [[nodiscard]] bool readAddress(QStringList& parts);
  // The title bar with the icon's path.
  void showTitleBar(const QString& icon);
  SCR_DeviceSettingSnapshot_C* snapshot(const char* function) const;

  SCR_IPSegmentEditor_C m_editor;
  int m_entryIndex{0};
};

// Page 189.
class SCR_DeviceIpAddressPresenter_C : public SCR_DeviceIpAddressBase_C {
  Q_OBJECT

 public:
  explicit SCR_DeviceIpAddressPresenter_C(int page = 189);

  void setupScreen() override;
  void setTitleBar() override;
  void setActionBar() override;
  void showSaveMenu() override;
};

// Page 190.
class SCR_DeviceAddProcessIpAddressPresenter_C : public SCR_DeviceIpAddressBase_C {
  Q_OBJECT

 public:
  explicit SCR_DeviceAddProcessIpAddressPresenter_C(int page = 190);

  void setupScreen() override;
  void setTitleBar() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
};

// Page 191.
class SCR_DevicePortPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_DevicePortPresenter_C(int page = 191);
  ~SCR_DevicePortPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void numberKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  bool checkCurrentValueValid() override;
  // The base Confirm refuses a port outside 1024 to 65535.
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }
  void saveInSnapshot() override;
  // Publishes the port text and reads the port value from it.
  void PortStringChanged();

  QString portText() const { return m_text; }
  unsigned short portValue() const { return m_port; }

 private:
  void showHint(bool filled);
  SCR_DeviceSettingSnapshot_C* snapshot(const char* function) const;

  QString m_text;
  unsigned short m_port{0};
  int m_entryIndex{0};
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

}  // namespace HMI
