#pragma once
// The weighing profile pages. Pages 63 to 66 list the active profiles of the contextual
// snapshot, each with its colour tag, name and smallest-net-weight mark, and store the
// radio choice as the profile of the application (63, 66), the routine tests (64) or
// the adjustments (65); page 66 sits over the work screen at level 1, so its confirm
// applies at once. Page 67 shows one stored profile read only (never the edit copy)
// and steps through the active ones. GUI thread only.

#include <QString>
#include <array>
#include <cstdint>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfileRows.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_WeighingProfileSelectionPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_WeighingProfileSelectionPresenter_C(int page);
  SCR_WeighingProfileSelectionPresenter_C(int page, unsigned char level);
  SCR_WeighingProfileSelectionPresenter_C(int page, unsigned char level, SettingsType_E type);

  void contentItemClicked(int tabIndex, int itemIndex) override;
  void contentRadioClicked(int itemIndex) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  static QString getTagIcon(BalanceBusiness::BAL_Tolerance_Profile_Color_E colour, bool tagOn);
  static QString getSmallestIcon(bool on);

  int selectedProfile() const { return m_selectedProfile; }

 private:
  SCR_ContextualSettingSnapshot_C* profileSnapshot(const char* function) const;
  // Whether the list shows a row for the profile number.
  bool listed(int number) const;

  int m_selectedProfile{0};
  std::array<bool, ProfileRows::kSlots> m_listed{};
  QObject* m_listContainer{nullptr};
};

// Borrows the panel base's own title and action-bar properties; it binds no snapshot
// level, so the selection's edit copy below stays as it is.
class SCR_WeighingProfileDetailsPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;

  explicit SCR_WeighingProfileDetailsPresenter_C(int page);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void BackButtonHandler() override;
  void CancelButtonHandler() override {}
  void ForwardStepperClicked() override;
  void BackwardStepperClicked() override;
  void createGenericContentItems(QObject* container) override;

  void loadCurrentWeighinProfileData();
  void updateActionBarCenterStepper();
  static QString getTagColor(int colour) { return ProfileRows::TagColourText(colour); }
  static QString getAutoZero(uint8_t on) { return ProfileRows::AutoZeroText(on); }
  static QString getWeighingMode(uint8_t mode) { return ProfileRows::WeighingModeText(mode); }
  static QString getEnvironment(uint8_t environment) { return ProfileRows::EnvironmentText(environment); }
  static QString getValueRelease(uint8_t release) { return ProfileRows::ValueReleaseText(release); }
  QString getReadability(uint16_t readability);

  int currentProfile() const { return m_currentProfile; }
  int activeProfiles() const { return m_activeProfiles; }
  bool hostCertificate() const { return m_hostCertificate; }

 private:
  // The record of a profile number; null outside 0 to 2 or before a successful read.
  const Profile* profile(int number) const;
  std::array<bool, ProfileRows::kSlots> activeSlots() const;
  // The host-certificate byte of the profile in the copy of user data 40063.
  bool hostCertificateOf(int number) const;
  void stepTo(int number);

  std::array<Profile, ProfileRows::kSlots> m_profiles{};
  bool m_profilesRead{false};
  uint16_t m_currentProfile{0};
  uint8_t m_activeProfiles{0};
  bool m_hostCertificate{false};
  std::array<uint8_t, 6> m_hostCertificates{};
  QObject* m_container{nullptr};
};

}  // namespace HMI
