/*
 * Lets the user choose a weighing profile from a list and look at the details of one. The
 * selection works on the contextual snapshot: it builds its rows from the profiles there and
 * writes back only the chosen index. A click on a row, as opposed to its radio, puts the profile
 * number and the main unit into the regular screen's data handler and opens the details page. That
 * page reads the stored profiles itself and takes the number from the handler, which stays the
 * shared record of the profile shown while the stepper moves through the active ones.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfilePresenters.h"

#include <QByteArray>
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/weighinggeneric/"
    "SCR_WeighingProfilePresenters.cpp";
using ProfileRows::kSlots;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kDetailsPage = 67;
constexpr uint32_t kHighestUnit = 31;
constexpr uint32_t kLastApplication = 27;  // above: service, routine tests, adjustments
constexpr uint16_t kProfileList = 60032;
constexpr uint16_t kHostCertificates = 40063;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// Without an application model the number counts as 0, so the weighing icon is used. Application
// 27 still gets that icon, 28 the methods one.
const char* TitleIcon() {
  const auto* apps = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  const uint32_t application = apps != nullptr ? apps->getCurrentApplication() : 0;
  return application > kLastApplication ? "methods_header_dark" : "settings_weighing_general_header_dark";
}

// Supplies the row builders in ProfileRows with dates, units and resolutions as this screen
// formats them, so that they need no access to the balance. Built on the stack for a single call.
class ScreenTexts : public ProfileRows::Texts_I {
 public:
  explicit ScreenTexts(BalanceInterface::UI_BalanceAccess_I* balance) : m_balance(balance) {}
  QString date(const Utilities::SYS_Date_ST& date) override { return GUI_ScreenUtility_C::formatDateString(date); }
  QString unit(uint32_t unit) override { return GUI_ScreenUtility_C::getWeightUnitString(unit); }
  QString resolution(uint16_t readability) override {
    if (m_balance == nullptr) return {};
    // Zeroed, so that a call that writes nothing leaves an empty string; strnlen then keeps the
    // conversion within the 20 bytes even if no terminator was written.
    char text[20] = {};
    (void)m_balance->BuildResolutionString(readability, 0, text, sizeof text);  // an empty text on failure
    return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, sizeof text)));
  }

 private:
  // Borrowed, not owned, and may be null: resolution then returns an empty text.
  BalanceInterface::UI_BalanceAccess_I* m_balance;
};

}  // namespace

// ---------------------------------------------------------------- the selection (63 to 66)

SCR_WeighingProfileSelectionPresenter_C::SCR_WeighingProfileSelectionPresenter_C(int page)
    : SCR_ContextualTitlePresenter_C(page, 0) {}

SCR_WeighingProfileSelectionPresenter_C::SCR_WeighingProfileSelectionPresenter_C(int page, unsigned char level)
    : SCR_ContextualTitlePresenter_C(page, level) {}

SCR_WeighingProfileSelectionPresenter_C::SCR_WeighingProfileSelectionPresenter_C(int page, unsigned char level,
                                                                                 SettingsType_E type)
    : SCR_ContextualTitlePresenter_C(page, level, type) {}

SCR_ContextualSettingSnapshot_C* SCR_WeighingProfileSelectionPresenter_C::profileSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

QString SCR_WeighingProfileSelectionPresenter_C::getTagIcon(BalanceBusiness::BAL_Tolerance_Profile_Color_E colour,
                                                            bool tagOn) {
  return ProfileRows::TagIconName(static_cast<int32_t>(colour), tagOn);
}

QString SCR_WeighingProfileSelectionPresenter_C::getSmallestIcon(bool on) { return ProfileRows::SmallestIconName(on); }

void SCR_WeighingProfileSelectionPresenter_C::setTitleBar() { setIcons(TitleIcon()); }

void SCR_WeighingProfileSelectionPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("Weighing profile"));
}

// The range is tested before m_listed is indexed, so callers may pass an item index straight from
// a click, negative ones included.
bool SCR_WeighingProfileSelectionPresenter_C::listed(int number) const {
  return number >= 0 && number < kSlots && m_listed[static_cast<size_t>(number)];
}

// Rebuilds the rows and, with them, m_listed, the record of which profile numbers a click may
// name. The item index of a row is its profile number, not its place in the list.
void SCR_WeighingProfileSelectionPresenter_C::createGenericContentItems(QObject* container) {
  m_listContainer = container;
  // Reset before the snapshot is fetched: if there is none, no number stays clickable from an
  // earlier build.
  m_listed = {};
  auto* snapshot = profileSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  m_selectedProfile = snapshot->getWeighingProfileIndex();
  std::array<const ProfileRows::Profile*, kSlots> records{};
  for (int i = 0; i < kSlots; ++i) records[static_cast<size_t>(i)] = snapshot->getWeighingProfileData(i);
  const ProfileRows::List list = ProfileRows::BuildList(records, m_selectedProfile);
  for (const auto& row : list.rows) {
    if (listed(row.number)) continue;  // a second record of the same number would share the row
    m_listed[static_cast<size_t>(row.number)] = true;
    // The two byte arrays have to be named locals, because constData points into them and must
    // stay valid through the create call.
    const QByteArray left = row.tagIcon.toLatin1();
    const QByteArray right = row.smallestIcon.toLatin1();
    createLeftIconValueRightIconAndRadioControlNewItem(container, row.number, left.constData(), row.name,
                                                       right.constData(), row.selected, State_AE);
    updateListItemLeftIconText(container, row.number, row.tagText);
    updateListItemIconTextType(container, row.number, row.colour);
  }
  // This row sets no flag in m_listed, so by itself it makes no profile number selectable.
  if (list.undefined) createNotDefinedItem(container, 0, QString(), State_AN);
}

void SCR_WeighingProfileSelectionPresenter_C::contentRadioClicked(int itemIndex) {
  if (itemIndex == m_selectedProfile) return;
  if (!listed(itemIndex)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "weighing profile is not listed, fun: %s, profile: %d",
                      "contentRadioClicked", itemIndex);
    return;
  }
  // When the change is not permitted, the marks are put back: off on the clicked row, on again at
  // the profile still held in m_selectedProfile.
  if (!mayConfigure("contentRadioClicked")) {
    updateListItemSelectedState(m_listContainer, itemIndex, false);
    updateListItemSelectedState(m_listContainer, m_selectedProfile, true);
    return;
  }
  // Set before valueChanged, so that the new number is in place when the change is announced;
  // saveInSnapshot takes it from here.
  m_selectedProfile = itemIndex;
  valueChanged();
}

// Stores only the index; the profile records in the snapshot are left alone. Without a snapshot
// nothing is written.
void SCR_WeighingProfileSelectionPresenter_C::saveInSnapshot() {
  if (auto* snapshot = profileSnapshot("saveInSnapshot")) snapshot->setWeighingProfileIndex(m_selectedProfile);
}

// Opens the details of the clicked row without selecting it: m_selectedProfile stays as it is, and
// only contentRadioClicked changes it.
void SCR_WeighingProfileSelectionPresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, itemIndex);
  auto* snapshot = profileSnapshot("contentItemClicked");
  // Once listed has accepted the index it lies in 0 to kSlots - 1, so the cast to unsigned short
  // below loses nothing.
  if (snapshot == nullptr || !listed(itemIndex)) return;
  auto* data = Data();
  data->setProfileIndex(static_cast<unsigned short>(itemIndex));
  const uint32_t unit = snapshot->getMainUnit();
  if (unit > kHighestUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "contentItemClicked",
                      static_cast<int>(unit));
    return;
  }
  // Both handler values have to be set before showScreen, since the details page takes its profile
  // number from the handler when it initializes.
  data->setUnitForProfileDetail(unit);
  GUI_ScreenManager_C::Instance()->showScreen(kDetailsPage, true);
}

// ---------------------------------------------------------------- the details (67)

SCR_WeighingProfileDetailsPresenter_C::SCR_WeighingProfileDetailsPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page) {}

// Null until the stored profiles were read, so a failed read shows no profile instead of a zeroed
// record. The pointer leads into m_profiles, whose records initializeData overwrites.
const SCR_WeighingProfileDetailsPresenter_C::Profile* SCR_WeighingProfileDetailsPresenter_C::profile(int number) const {
  if (!m_profilesRead || number < 0 || number >= kSlots) return nullptr;
  return &m_profiles[static_cast<size_t>(number)];
}

// The flags lie at the odd places of the array: profile 0 uses entry 1, profile 1 entry 3, profile
// 2 entry 5. A number outside the slots counts as having no certificate.
bool SCR_WeighingProfileDetailsPresenter_C::hostCertificateOf(int number) const {
  if (number < 0 || number >= kSlots) return false;
  return m_hostCertificates[static_cast<size_t>(2 * number + 1)] != 0;
}

void SCR_WeighingProfileDetailsPresenter_C::initializeData() {
  // Not the setting base's: a level-0 page would drop the selection's edit copy.
  SCR_RegularBasePresenter_C::initializeData();
  // All results of an earlier visit are dropped before the access check, so that an early return
  // or a failed read leaves no old profiles, count or certificate flags behind.
  m_profilesRead = false;
  m_profiles = {};
  m_hostCertificates = {};
  m_currentProfile = Data()->getProfileIndex();
  m_activeProfiles = 0;
  m_hostCertificate = false;
  if (!settingAccessReady("initializeData")) return;
  // The stored profiles: the page shows what the balance runs with, not the edit copy.
  auto entries = std::make_unique<BalanceBusiness::BALArrayTypes[]>(kSlots);
  // A nonzero result means success here. m_profilesRead is set only then, and profile depends on
  // it.
  if (m_settingAccess->GetSettingDataByOffset(kProfileList, entries.get(), 0, kSlots) != 0) {
    m_profilesRead = true;
    for (int i = 0; i < kSlots; ++i) {
      std::memcpy(m_profiles[static_cast<size_t>(i)].bytes, entries[static_cast<size_t>(i)].bytes,
                  sizeof m_profiles[0].bytes);
      // This count decides in setActionBar whether the stepper appears, and is the total it shows.
      if (ProfileRows::Active(m_profiles[static_cast<size_t>(i)])) ++m_activeProfiles;
    }
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "weighing profiles not read, function: %s", "initializeData");
  }
  auto flags = std::make_unique<BalanceBusiness::BALTypes>();
  // Zeroed first, so that a byte the read does not fill counts as no certificate.
  std::memset(flags->bytes, 0, sizeof flags->bytes);
  if (m_settingAccess->GetUserSettingData(kHostCertificates, *flags) != 0) {
    std::memcpy(m_hostCertificates.data(), flags->bytes, m_hostCertificates.size());
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "ProfileAvailable*** %d,%d,%d", m_hostCertificates[1],
                      m_hostCertificates[3], m_hostCertificates[5]);
    m_hostCertificate = hostCertificateOf(m_currentProfile);
  }
}

// Needs initializeData to have run: the title comes from the profiles and the action bar from the
// count of active ones.
void SCR_WeighingProfileDetailsPresenter_C::setupScreen() {
  setTabIndex();
  setContentTitle();
  setActionBar();
  setTitleBar();
}

void SCR_WeighingProfileDetailsPresenter_C::setTitleBar() {
  set_TitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(TitleIcon())));
  set_TitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
  auto* data = Data();
  // The handler gets the values read back from the presenter's own properties, so these have to be
  // set first.
  data->set_titleBarTopIcon(TitleBarTopIcon());
  data->set_titleBarTopBottomIcon(TitleBarTopBottomIcon());
}

void SCR_WeighingProfileDetailsPresenter_C::setContentTitle() {
  const Profile* shown = profile(m_currentProfile);
  // With no readable profile the title is shown empty.
  showContentTitle(shown != nullptr ? ProfileRows::Name(*shown) : QString());
}

void SCR_WeighingProfileDetailsPresenter_C::setActionBar() {
  // Stepping needs at least two active profiles; with one or none the centre of the bar stays
  // empty.
  const int centre =
      m_activeProfiles > 1 ? QML_ActionBarCenter_E_ThreeIconCenter : QML_ActionBarCenter_E_NoneIconCenter;
  set_ActionBarTopType(QML_ActionBarTop_E_BackButton);
  set_ActionBarCenterType(centre);
  set_ActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
  set_ActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
  set_SaveButtonActive(true);
  auto* data = Data();
  data->SetActionBarTopTypeChanged(m_ActionBarTopType);
  data->SetActionBarCenterTypeChanged(centre);
  data->SetActionBarBottomColorChanged(m_ActionBarBottomColor);
  data->SetActionBarBottomTypeChanged(m_ActionBarBottomType);
  data->set_saveButtonActive(true);
  updateActionBarCenterStepper();
}

// Worked out anew on each call from the records; all false when the profiles were not read.
std::array<bool, kSlots> SCR_WeighingProfileDetailsPresenter_C::activeSlots() const {
  std::array<bool, kSlots> active{};
  for (int n = 0; n < kSlots; ++n) {
    const Profile* record = profile(n);
    active[static_cast<size_t>(n)] = record != nullptr && ProfileRows::Active(*record);
  }
  return active;
}

void SCR_WeighingProfileDetailsPresenter_C::updateActionBarCenterStepper() {
  // Matches the choice in setActionBar: without a stepper there are no numbers to set. With slots
  // 0 and 2 active the total is 2, not the slot count.
  if (m_activeProfiles <= 1) return;
  auto* data = Data();
  data->setActionBarCenterTopTotalNum(m_activeProfiles);
  data->setActionBarCenterTopNumber(ProfileRows::StepperPosition(activeSlots(), m_currentProfile));
}

void SCR_WeighingProfileDetailsPresenter_C::stepTo(int number) {
  // A negative number means there is no profile to step to, and the page stays as it is.
  if (number < 0) return;
  m_currentProfile = static_cast<uint16_t>(number);
  // Must come before loadCurrentWeighinProfileData, which reads the number back from the handler
  // and would otherwise draw the previous profile again.
  Data()->setProfileIndex(m_currentProfile);
  setContentTitle();
  updateActionBarCenterStepper();
  loadCurrentWeighinProfileData();
}

void SCR_WeighingProfileDetailsPresenter_C::ForwardStepperClicked() {
  stepTo(ProfileRows::NextActive(activeSlots(), m_currentProfile));
}

void SCR_WeighingProfileDetailsPresenter_C::BackwardStepperClicked() {
  stepTo(ProfileRows::PreviousActive(activeSlots(), m_currentProfile));
}

void SCR_WeighingProfileDetailsPresenter_C::createGenericContentItems(QObject* container) {
  // Kept because stepping rebuilds the rows in the same container later.
  m_container = container;
  loadCurrentWeighinProfileData();
}

QString SCR_WeighingProfileDetailsPresenter_C::getReadability(uint16_t readability) {
  ScreenTexts texts(m_balanceAccess);
  return ProfileRows::ReadabilityText(readability, texts);
}

void SCR_WeighingProfileDetailsPresenter_C::loadCurrentWeighinProfileData() {
  if (m_container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_container is null, function: %s",
                      "loadCurrentWeighinProfileData");
    return;
  }
  // The handler's number wins over the member, and the certificate flag is looked up again because
  // it belongs to the profile, not to the page.
  m_currentProfile = Data()->getProfileIndex();
  m_hostCertificate = hostCertificateOf(m_currentProfile);
  // Emptied before the profile is checked, so that a missing one leaves a blank list and not the
  // rows of the profile shown before.
  removeAllItems(m_container);
  const Profile* shown = profile(m_currentProfile);
  if (shown == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "weighing profile is invalid, fun: %s, profile: %d",
                      "loadCurrentWeighinProfileData", m_currentProfile);
    return;
  }
  ScreenTexts texts(m_balanceAccess);
  createPanelItemTop(m_container, State_AN);
  // The rows sit between the top and bottom panel items, so these three steps have to keep their
  // order.
  for (const auto& row : ProfileRows::BuildDetails(*shown, m_hostCertificate, texts))
    createPanelItemCenter(m_container, row.index, row.label, row.value, false, State_AN);
  createPanelItemBottom(m_container, State_AN);
}

// Back only leaves: the setting base's would discard the selection's level below.
void SCR_WeighingProfileDetailsPresenter_C::BackButtonHandler() {
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

}  // namespace HMI
