#pragma once
// The history filter pages: the choice by date or by user (390), the date range (391),
// the user names (392) and the date picker of one end of the range (393). Each edits
// the data handler's filter, queries the list's history again on Apply or Reset and
// goes back to the list, which shows the new records. Shown without being pushed.
// GUI thread; owned by the screen manager.

#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/picker/SCR_DatePicker.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryPresenterBase.h"

namespace HMI {

// The pages drawn by "RegularScreenSimple.qml": their title and action bar go to
// RegularScreenData as well as to the presenter's own properties.
class SCR_HistoryFilterPageBase_C : public SCR_HistoryPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_HistoryFilterPageBase_C(int page) : SCR_HistoryPresenterBase_C(page) {}

  void CancelButtonHandler() override;

 protected:
  void showTitle(const char* icon, const QString& text);
  void showActionBar(int top, int center, int bottom);
  // Re-query with the filter as it stands; false (logged) without a setting access.
  bool requery(const char* function);
  QPointer<QObject> m_container;
};

class SCR_HistoryFilterChoicePresenter_C : public SCR_HistoryFilterPageBase_C {
  Q_OBJECT

 public:
  explicit SCR_HistoryFilterChoicePresenter_C(int page = 390) : SCR_HistoryFilterPageBase_C(page) {}

  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void contentRadioClicked(int item) override;
  void ConfirmButtonHandler() override;
};

class SCR_HistoryFilterTimePresenter_C : public SCR_HistoryFilterPageBase_C {
  Q_OBJECT

 public:
  explicit SCR_HistoryFilterTimePresenter_C(int page = 391) : SCR_HistoryFilterPageBase_C(page) {}

  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
  void resetFilterTime();

  // Two centre icons (Reset, back to the choice) or the Reset icon alone.
  bool twoCentreIcons() const;
};

class SCR_HistoryFilterUserPresenter_C : public SCR_HistoryFilterPageBase_C {
  Q_OBJECT

 public:
  explicit SCR_HistoryFilterUserPresenter_C(int page = 392) : SCR_HistoryFilterPageBase_C(page) {}

  void initializeData() override { m_flags.clear(); }
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
  void resetFilterUser();

  static std::vector<std::string> userNameListUnique(const std::vector<std::string>& names);
  static std::vector<std::string> userNameListSequence(std::vector<std::string> names);
  const std::vector<std::string>& names() const { return m_names; }

 private:
  std::vector<std::string> m_names;
  // One selection flag per listed name, in list order.
  std::vector<uint8_t> m_flags;
};

class SCR_HistoryFilterSettingsDatePresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_HistoryFilterSettingsDatePresenter_C(int page = 393);
  ~SCR_HistoryFilterSettingsDatePresenter_C() override;

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) override;
  void setupDatePicker(SCR_DatePicker_C* picker);
  void BackButtonHandler() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;

  const SCR_DatePicker_C& picker() const { return m_picker; }

 private:
  void showPickerTexts();
  SCR_DatePicker_C m_picker;
};

}  // namespace HMI
