#pragma once
// The interface parameter pages the host-service pages share (205 to 213), one level
// below the service page (snapshot level 2). Each reads the service being configured
// from the services data handler when it is set up; that picks the field of the copy
// it edits and its title icon, and a service without the field reads and writes
// nothing. Pages 205 to 212 are radio lists; Confirm hands the choice down to level 1.
// Page 205 checks the chosen interface against the stored services and devices and
// refuses Confirm while it is held. Page 213 takes a port of 1024 to 65535 that no other
// enabled network service uses.
// GUI thread only; owned by the screen manager, not stacked.

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_NumberKeyboard_C;
class SCR_VoshServiceSettingSnapshot_C;

class SCR_ServiceParameterListBase_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  using Choice = std::pair<int, QString>;

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void saveInSnapshot() override;

  int currentValue() const { return m_current; }
  int servicesType() const { return m_servicesType; }

 protected:
  explicit SCR_ServiceParameterListBase_C(int page);

  virtual QString title() const = 0;
  // The values offered, in display order, each with its text.
  virtual std::vector<Choice> choices() const = 0;
  // The field for the current services type; false when the service has none.
  virtual bool read(const SCR_VoshServiceSettingSnapshot_C& snapshot, int& value) const = 0;
  virtual bool write(SCR_VoshServiceSettingSnapshot_C& snapshot, int value) const = 0;
  // The title icon of a services type; null for one the page does not serve.
  virtual const char* iconOf(int servicesType) const;
  // A new choice; the default writes it.
  virtual void choose(int value);
  bool offered(int value) const;

  int m_current{-1};
  int m_servicesType{0};
};

class SCR_ServiceInterfacePresenter_C : public SCR_ServiceParameterListBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceInterfacePresenter_C(int page = 205);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  bool checkCurrentValueValid() override { return !m_held; }
  int checkAllValuesValid() override { return m_held ? 1 : 0; }

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  bool read(const SCR_VoshServiceSettingSnapshot_C& snapshot, int& value) const override;
  bool write(SCR_VoshServiceSettingSnapshot_C& snapshot, int value) const override;
  const char* iconOf(int servicesType) const override;
  void choose(int value) override;

 private:
  // The interface chosen last is held by another device or service.
  bool m_held{false};
  bool m_networkAvailable{false};
};

class SCR_ServiceCommandSetPresenter_C : public SCR_ServiceParameterListBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceCommandSetPresenter_C(int page = 206);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  bool read(const SCR_VoshServiceSettingSnapshot_C& snapshot, int& value) const override;
  bool write(SCR_VoshServiceSettingSnapshot_C& snapshot, int value) const override;
  const char* iconOf(int servicesType) const override;
};

class SCR_ServiceBaudratePresenter_C : public SCR_ServiceParameterListBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceBaudratePresenter_C(int page = 207);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  bool read(const SCR_VoshServiceSettingSnapshot_C& snapshot, int& value) const override;
  bool write(SCR_VoshServiceSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_ServiceBitParityPresenter_C : public SCR_ServiceParameterListBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceBitParityPresenter_C(int page = 208);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  bool read(const SCR_VoshServiceSettingSnapshot_C& snapshot, int& value) const override;
  bool write(SCR_VoshServiceSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_ServiceDataflowPresenter_C : public SCR_ServiceParameterListBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceDataflowPresenter_C(int page = 209);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  bool read(const SCR_VoshServiceSettingSnapshot_C& snapshot, int& value) const override;
  bool write(SCR_VoshServiceSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_ServiceStopbitPresenter_C : public SCR_ServiceParameterListBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceStopbitPresenter_C(int page = 210);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  bool read(const SCR_VoshServiceSettingSnapshot_C& snapshot, int& value) const override;
  bool write(SCR_VoshServiceSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_ServiceLineEndPresenter_C : public SCR_ServiceParameterListBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceLineEndPresenter_C(int page = 211);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  bool read(const SCR_VoshServiceSettingSnapshot_C& snapshot, int& value) const override;
  bool write(SCR_VoshServiceSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_ServiceCharacterSetPresenter_C : public SCR_ServiceParameterListBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceCharacterSetPresenter_C(int page = 212);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  bool read(const SCR_VoshServiceSettingSnapshot_C& snapshot, int& value) const override;
  bool write(SCR_VoshServiceSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_ServicePortPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServicePortPresenter_C(int page = 213);
  ~SCR_ServicePortPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void numberKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  bool checkCurrentValueValid() override;
  void saveInSnapshot() override;

  const QString& inputText() const { return m_text; }
  unsigned short port() const { return m_port; }

 private:
  void portTextChanged();
  void confirm();

  QString m_text;
  unsigned short m_port{0};
  int m_servicesType{0};
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

}  // namespace HMI
