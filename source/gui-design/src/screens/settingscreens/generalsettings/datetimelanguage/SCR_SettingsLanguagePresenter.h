#pragma once
// Page 293, the user-interface languages as a radio list. The choice is stored in the
// level-2 copy on Confirm; with user management off the interface switches to it then
// too, with user management on every user has a language of their own and the balance
// language is only stored.
// GUI thread only; owned by the screen manager, not kept on the stack.

#include <vector>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace BalanceBusiness {
enum SYS_MUTIL_LANGUAGE_TYPE_E : int32_t;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_SettingsLanguagePresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SettingsLanguagePresenter_C(int page = 293);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void ConfirmButtonHandler() override;

  int selectedLanguage() const { return m_selected; }

 private:
  void LanguageIndexConvert(QObject* container);
  void addLanguage(QObject* container, int language);

  int m_selected{0};
};

// The language codes a language list offers, each only with a name: the first group
// (Russian never), or the later one (Portuguese, Turkish, Chinese, Japanese, Korean).
std::vector<int> SCR_ListedLanguages(bool later);

}  // namespace HMI
