// The general balance settings, pages 282 to 289, through the screen manager and its QML
// root, against the access doubles and the real user management model on the sandbox's
// store: the rows each user gets and the taps refused, the working-hours panel and its
// texts, the save with the user-management switch (only after a commit that saved), the
// order of the communication flag and the record, and the balance ID, standby,
// power-saving and switch pages.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QObject>
#include <QQuickWindow>
#include <QSignalSpy>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "UserScreensFixture.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralBalanceIdPresenter.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralPowerSaveModePresenters.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralSleepModePresenter.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralSwitchPresenters.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralTopLevelPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_GeneralSnapshot_C;
using HMI::SCR_GeneralTopLevelPresenter_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using Rights = GuiTest::RightBytes;
using Select = GUI_QMLDefinitions_C::QML_SelectAllState_E;

constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr uint16_t kItem = 60027;
constexpr const char* kRefused = "refused without the right";

// 95 general settings, 96 user management: the group's rights.
const Rights kNoGeneral{{95, 0}};
const Rights kNoUsers{{96, 0}};
const Rights kNone{{95, 0}, {96, 0}};

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Snapshots() { return HMI::SCR_SnapshotManager_C::Instance(); }

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The indices of the label rows (not the panel's) a build made, in order.
std::vector<int> ItemIndices(const RecordingContainer& container) {
  std::vector<int> indices;
  for (const auto& row : Rows(container)) {
    if (row.rfind("createLabelValue", 0) != 0) continue;
    const size_t bar = row.find('|');
    indices.push_back(std::stoi(row.substr(bar + 1)));
  }
  return indices;
}

struct General {
  uint8_t sleepOn{1}, sleepMinutes{10}, powerSaveOn{0};
  uint8_t startHour{6}, startMinute{0}, endHour{18}, endMinute{0};
  uint8_t days{31}, communication{1}, userManagement{0};
};

class GeneralBalanceSettings : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    // The record lives in the sandbox's store, where the user management model reads it.
    doubles.settings.items.erase(kItem);
    doubles.settings.automaticSleepVisible = true;
    doubles.balance.autoShutOffEnabled = true;
    Snapshots()->dropParameterSnapshotArray();
    HMI::SCR_QuickSettingsDataHandler_C::Instance()->set_generalCommunicationIsActive(true);
    Store(General{});
    LogIn(false);
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Leave();
    UserScreens::TearDown();
  }
  // Back on the work page with every copy dropped, as between the rows of a table.
  void Leave() {
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
  }

  // Writes the fields into the store's record, the bytes after them as stored.
  void Store(const General& g) {
    auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)owner->GetUserData(kItem, *record, length);
    const uint8_t bytes[] = {
        g.sleepOn, g.sleepMinutes, g.powerSaveOn,   g.startHour,     g.startMinute, 0, 0, g.endHour, g.endMinute, 0,
        0,         g.days,         g.communication, g.userManagement};
    std::memcpy(record->bytes, bytes, sizeof bytes);
    ASSERT_EQ(owner->SetUserData(kItem, record.get()), 1);
  }
  uint8_t StoredByte(size_t at) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(kItem, *record, length);
    return record->bytes[at];
  }
  // The user-management switch stored and tester logged in with rights.
  void LogInWith(bool userManagement, const Rights& rights) {
    LogIn(userManagement, rights);
    General g;
    g.userManagement = userManagement ? 1 : 0;
    Store(g);
  }
  // A time format in the date, time and language record (1: 12-hour).
  void TimeFormat(uint16_t format) {
    std::vector<uint8_t> record(208, 0);
    record[2] = 0x7F;
    std::memcpy(record.data() + 4, &format, 2);
    record[6] = 0x0F;
    doubles.settings.items[60023] = record;
  }

  // Page 282 as page 172 opens it, its rows built into the recording container.
  SCR_GeneralTopLevelPresenter_C* Open() {
    manager->showScreen(171, true);
    GuiTest::Flush();
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(282, true);
    GuiTest::Flush();
    return List();
  }
  SCR_GeneralTopLevelPresenter_C* List() { return Build<SCR_GeneralTopLevelPresenter_C>(); }
  template <typename Page>
  Page* Current() {
    return dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
  }
  // The current page's rows built into the recording container, as its QML would.
  template <typename Page>
  Page* Build() {
    auto* page = Current<Page>();
    EXPECT_NE(page, nullptr) << "page " << manager->getCurrentScreenID();
    if (page == nullptr) return nullptr;
    rows.calls.clear();
    page->createContentItems(&rows, kTab1);
    return page;
  }
  void Tap(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  void Type(const QString& text) {
    for (const QChar c : text) Current<HMI::SCR_RegularBasePresenter_C>()->alphaKeyHandle(c);
  }
  void Digits(const QString& text) {
    for (const QChar c : text) Current<HMI::SCR_RegularBasePresenter_C>()->numberKeyHandle(c);
  }
  SCR_GeneralSnapshot_C* Level(unsigned char level) {
    return dynamic_cast<SCR_GeneralSnapshot_C*>(Snapshots()->snapshotAt(level));
  }
  Strings Messages() { return calls.Starting("SCR_MessagePresenter_C::show"); }
  // The calls of the save that the tests follow, in order.
  Strings SaveCalls() {
    return calls.StartingWithAny({"SetUserSettingData 60027", "SetBalanceId", "generalCommunicationIsActive",
                                  "SCR_ActivityAreaDataHandler_C::UpdateAllApps", "SCR_MessagePresenter_C::show",
                                  "onUserManagementOnOff"});
  }
  std::string CurrentUser() {
    std::string name;
    (void)users->getCurrentUser(name);
    return name;
  }

  RecordingContainer rows;
};

// ---------------------------------------------------------------- page 282

TEST_F(GeneralBalanceSettings, RowsFollowTheRightsAndWhatTheBalanceOffers) {
  const struct Row {
    const char* name;
    bool userManagement;
    Rights rights;
    bool sleepVisible, autoShutOff;
    std::vector<int> items;
  } table[] = {
      {"user management off", false, {}, true, true, {0, 1, 2, 3, 4}},
      {"no standby, no power saving", false, {}, false, false, {0, 3, 4}},
      {"every right", true, {}, true, false, {0, 1, 3, 4}},
      {"general right without the user-management right", true, kNoUsers, true, true, {0, 1, 2, 3}},
      {"user-management right alone", true, kNoGeneral, true, true, {4}},
      {"no right", true, kNone, true, true, {}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    LogInWith(row.userManagement, row.rights);
    doubles.settings.automaticSleepVisible = row.sleepVisible;
    doubles.balance.autoShutOffEnabled = row.autoShutOff;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ItemIndices(rows), row.items);
  }
}

TEST_F(GeneralBalanceSettings, TapsOpenTheirPagesAndRefusedOnesOpenNothing) {
  const struct Row {
    const char* name;
    bool userManagement;
    Rights rights;
    int item, page;
  } table[] = {
      {"balance ID", false, {}, 0, 283},
      {"standby", false, {}, 1, 284},
      {"power saving", false, {}, 2, 285},
      {"communication", false, {}, 3, 288},
      {"user management", false, {}, 4, 289},
      {"balance ID without the right", true, kNoGeneral, 0, 282},
      {"communication without the right", true, kNoGeneral, 3, 282},
      {"user management without its right", true, kNoUsers, 4, 282},
      {"user management with its right alone", true, kNoGeneral, 4, 289},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    LogInWith(row.userManagement, row.rights);
    doubles.settings.automaticSleepVisible = false;  // hidden rows keep their indices
    doubles.balance.autoShutOffEnabled = row.item == 2;
    ASSERT_NE(Open(), nullptr);
    const std::string log = BusinessTest::Captured([&] { Tap(row.item); });
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(Count(log, kRefused), row.page == 282 ? 1u : 0u) << log;
  }
}

TEST_F(GeneralBalanceSettings, ValuesAndTheWorkingHoursPanelInTheClocksFormat) {
  General g;
  g.sleepMinutes = 7;
  g.powerSaveOn = 1;
  g.startHour = 8;
  g.endHour = 17;
  g.endMinute = 30;
  g.days = 0x15;  // Monday, Wednesday, Friday
  g.communication = 0;
  Store(g);
  for (const uint16_t format : {uint16_t{0}, uint16_t{1}}) {
    SCOPED_TRACE(format);
    TimeFormat(format);
    ASSERT_NE(Open(), nullptr);
    const std::string all = [&] {
      std::string joined;
      for (const auto& row : Rows(rows)) joined += row + "\n";
      return joined;
    }();
    EXPECT_NE(all.find("createLabelValueNewItem|1|Standby|Wait 7 minutes|0"), std::string::npos) << all;
    EXPECT_NE(all.find("createLabelValueRightIconNewItem|2|Power-saving mode|Active|"), std::string::npos) << all;
    EXPECT_NE(all.find("createLabelValueNewItem|3|Communication|Blocked|0"), std::string::npos) << all;
    EXPECT_NE(all.find("createLabelValueNewItem|4|User management|Inactive|0"), std::string::npos) << all;
    // The days as the panel's font shortens them.
    const std::string days =
        SCR_GeneralTopLevelPresenter_C::getAbbreviation(QStringLiteral("Monday,Wednesday...(3)")).toStdString();
    EXPECT_NE(all.find("createPanelItemCenter|2|Working days|" + days + "|false|1"), std::string::npos) << all;
    const std::string start = format == 0 ? "08:00" : "08:00 AM";
    const std::string end = format == 0 ? "17:30" : "05:30 PM";
    EXPECT_NE(all.find("createPanelItemTopBarGe|1\ncreatePanelItemCenter|0|Start work|" + start +
                       "|false|1\n"
                       "createPanelItemCenter|1|End work|" +
                       end + "|false|1\n"),
              std::string::npos)
        << all;
    Leave();
  }
  // Power saving off: no panel.
  g.powerSaveOn = 0;
  Store(g);
  ASSERT_NE(Open(), nullptr);
  for (const auto& row : Rows(rows)) EXPECT_EQ(row.find("createPanel"), std::string::npos) << row;
}

TEST(GeneralTopLevelTexts, WorkingDaysAndTheirShorteningToThePanel) {
  const struct {
    unsigned char mask;
    const char* text;
  } days[] = {
      {0x1F, "Monday-Friday (5)"},
      {0x15, "Monday,Wednesday...(3)"},
      {0x60, "Saturday,Sunday (2)"},
      {0x7F, "Monday-Sunday (7)"},
      {0x01, "Monday (1)"},
      {0x00, " (0)"},
      {0x0D, "Monday,Wednesday...(3)"},
  };
  for (const auto& row : days) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(SCR_GeneralTopLevelPresenter_C::getPowerSaveModeWeekdaysList(row.mask).toStdString(), row.text);
  }
  // Every character 20 pixels wide: 11 fit the 220-pixel value, the bracket's three stay.
  const auto width = [](const QString& text) { return static_cast<int>(text.size()) * 20; };
  const struct {
    const char* text;
    const char* shortened;
  } cuts[] = {
      {"Monday (1)", "Monday (1)"},
      {"Monday-Friday (5)", "Monday-F...(5)"},
      {"Monday,Wednesday...(3)", "Monday,W...(3)"},
      {"Wednesday-Saturday", "Wednesda..."},
  };
  for (const auto& row : cuts) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(
        HMI::SCR_ContextualSettingDataHandler_C::getAbbreviation(QString::fromUtf8(row.text), width).toStdString(),
        row.shortened);
  }
}

// The page with every row and the working-hours panel, kept for review among the build
// tree's test artefacts (the page viewer has no standby or power-saving parameters).
TEST_F(GeneralBalanceSettings, PictureOfEveryRowWithThePanel) {
  General g;
  g.powerSaveOn = 1;
  g.startHour = 7;
  g.endHour = 17;
  g.endMinute = 30;
  Store(g);
  ASSERT_NE(Open(), nullptr);
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  ASSERT_NE(window, nullptr);
  GuiTest::Flush();
  const QImage image = window->grabWindow();
  ASSERT_FALSE(image.isNull());
  ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(BELSORA_TEST_ARTEFACTS)));
  EXPECT_TRUE(image.save((QString::fromUtf8(BELSORA_TEST_ARTEFACTS) + QStringLiteral("/general-282-all.png"))));
}

// ---------------------------------------------------------------- the save

TEST_F(GeneralBalanceSettings, SwitchingUserManagementOnLogsTheAdministratorInAndShowsPage172) {
  // The administrator speaks Portuguese: the work screen's Brazilian flag tells the
  // language was applied.
  auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
  ASSERT_TRUE(users->getUserListData(*list));
  const int32_t portuguese = 19;
  std::memcpy(list->users[0] + 428, &portuguese, sizeof portuguese);
  ASSERT_TRUE(users->setUserListData(*list));
  HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isPortugalBrazilIcon(false);
  ASSERT_NE(Open(), nullptr);
  Tap(4);
  ASSERT_NE(Build<HMI::SCR_GeneralUserManagementPresenter_C>(), nullptr);
  Tap(0);
  EXPECT_TRUE(Messages().empty());
  Press(kConfirm);
  ASSERT_NE(List(), nullptr);
  EXPECT_TRUE(Level(1)->getUserManagementOnOff());
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(StoredByte(13), 1);
  EXPECT_EQ(CurrentUser(), "Administrator");
  EXPECT_TRUE(users->isActived());
  EXPECT_TRUE(HMI::SCR_WorkScreenDataHandler_C::Instance()->isUserMgmtActive());
  EXPECT_TRUE(HMI::SCR_WorkScreenDataHandler_C::Instance()->isPortugalBrazilIcon());
  EXPECT_EQ(SaveCalls(),
            (Strings{"SCR_ActivityAreaDataHandler_C::UpdateAllApps",
                     "SCR_MessagePresenter_C::showUserManagementActiveSettingMessageScreen", "onUserManagementOnOff"}));
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 0);
}

TEST_F(GeneralBalanceSettings, SwitchingUserManagementOffLogsOutAndGoesBack) {
  LogInWith(true, {});
  ASSERT_NE(Open(), nullptr);
  Tap(4);
  ASSERT_NE(Build<HMI::SCR_GeneralUserManagementPresenter_C>(), nullptr);
  Tap(1);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showUserManagementInactiveSettingMessageScreen"});
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  Press(kConfirm);
  ASSERT_NE(List(), nullptr);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(StoredByte(13), 0);
  EXPECT_EQ(CurrentUser(), "");
  EXPECT_FALSE(HMI::SCR_WorkScreenDataHandler_C::Instance()->isUserMgmtActive());
  EXPECT_EQ(SaveCalls(), (Strings{"SCR_ActivityAreaDataHandler_C::UpdateAllApps", "onUserManagementOnOff"}));
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
}

TEST_F(GeneralBalanceSettings, AnUnchangedCopyWritesNothing) {
  doubles.settings.recordedWrites.insert(kItem);
  ASSERT_NE(Open(), nullptr);
  Press(kConfirm);
  EXPECT_TRUE(SaveCalls().empty());
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(CurrentUser(), "tester");
}

TEST_F(GeneralBalanceSettings, BlockedCommunicationReachesTheQuickSettingsBeforeTheRecord) {
  doubles.settings.recordedWrites.insert(kItem);
  auto* quick = HMI::SCR_QuickSettingsDataHandler_C::Instance();
  const auto connection =
      QObject::connect(quick, &HMI::SCR_QuickSettingsDataHandler_C::generalCommunicationIsActiveChanged, [quick] {
        BalanceBusiness::SYS_CallRecorder::Record(std::string("generalCommunicationIsActive ") +
                                                  (quick->generalCommunicationIsActive() ? "1" : "0"));
      });
  ASSERT_NE(Open(), nullptr);
  Tap(3);
  ASSERT_NE(Build<HMI::SCR_GeneralCommunicationPresenter_C>(), nullptr);
  Tap(1);
  Tap(1);
  EXPECT_EQ(Messages(), (Strings{"SCR_MessagePresenter_C::showCommunicationBlockedSettingMessageScreen",
                                 "SCR_MessagePresenter_C::showCommunicationBlockedSettingMessageScreen"}));
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  Press(kConfirm);
  ASSERT_NE(List(), nullptr);
  calls.Clear();
  Press(kConfirm);
  QObject::disconnect(connection);
  const Strings saved = SaveCalls();
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(saved[0], "generalCommunicationIsActive 0");
  EXPECT_EQ(saved[1], "SetUserSettingData 60027 1");
  ASSERT_TRUE(doubles.settings.items.count(kItem));
  EXPECT_EQ(doubles.settings.items[kItem][12], 0);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
}

TEST_F(GeneralBalanceSettings, ARefusedCommitLogsNobodyInAndKeepsTheEdits) {
  doubles.settings.recordedWrites.insert(kItem);
  doubles.settings.refusedWrites.insert(kItem);
  ASSERT_NE(Open(), nullptr);
  Tap(3);
  ASSERT_NE(Build<HMI::SCR_GeneralCommunicationPresenter_C>(), nullptr);
  Tap(1);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  Press(kConfirm);
  ASSERT_NE(List(), nullptr);
  Tap(4);
  ASSERT_NE(Build<HMI::SCR_GeneralUserManagementPresenter_C>(), nullptr);
  Tap(0);
  Press(kConfirm);
  ASSERT_NE(List(), nullptr);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(CurrentUser(), "tester");
  EXPECT_EQ(StoredByte(13), 0);
  EXPECT_TRUE(calls.Starting("onUserManagementOnOff").empty());
  EXPECT_TRUE(calls.Starting("SCR_ActivityAreaDataHandler_C::UpdateAllApps").empty());
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  // The switch the business layer still uses shows again.
  EXPECT_TRUE(HMI::SCR_QuickSettingsDataHandler_C::Instance()->generalCommunicationIsActive());
  EXPECT_EQ(manager->getCurrentScreenID(), 282);
  ASSERT_NE(Level(1), nullptr);
  EXPECT_TRUE(Level(1)->isModified());
  EXPECT_TRUE(Level(1)->getUserManagementOnOff());
  EXPECT_FALSE(Level(1)->getCommunicationOnOff());
}

// ---------------------------------------------------------------- page 283

TEST_F(GeneralBalanceSettings, BalanceIdCountsBytesAndRefusesWhatWouldPassThem) {
  const struct Row {
    const char* name;
    QString accepted;
    QChar refused;
  } table[] = {
      {"24 ASCII characters", QString(24, QLatin1Char('A')), QLatin1Char('B')},
      {"eight 3-byte characters", QString(8, QChar(0x20AC)), QChar(0x20AC)},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(Open(), nullptr);
    Tap(0);
    auto* page = Current<HMI::SCR_GeneralBalanceIdPresenter_C>();
    ASSERT_NE(page, nullptr);
    page->inputBarKeyHandle(2);
    Type(row.accepted);
    EXPECT_EQ(page->text(), row.accepted);
    EXPECT_TRUE(Keys()->alphaKeyBoardInputValidationStatus());
    QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
    page->alphaKeyHandle(row.refused);
    EXPECT_EQ(page->text(), row.accepted);
    EXPECT_EQ(blink.count(), 1);
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue().toStdString(), "1...24 characters");
    std::string id;
    Level(2)->getBalanceIdName(id);
    EXPECT_EQ(id, row.accepted.toStdString());
    Leave();
  }
}

TEST_F(GeneralBalanceSettings, AnEmptyBalanceIdKeepsThePageAndATypedOneIsSavedWithTheRecord) {
  doubles.settings.recordedWrites.insert(kItem);
  ASSERT_NE(Open(), nullptr);
  Tap(0);
  auto* page = Current<HMI::SCR_GeneralBalanceIdPresenter_C>();
  ASSERT_NE(page, nullptr);
  page->inputBarKeyHandle(2);
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue().toStdString(), "1...24 characters");
  Data()->set_saveButtonActive(true);
  page->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 283);
  EXPECT_FALSE(Data()->saveButtonActive());
  Type(QStringLiteral("Lab-1"));
  EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
  Press(kConfirm);
  ASSERT_NE(List(), nullptr);
  EXPECT_NE(Rows(rows).at(0).find("|0|Balance ID|Lab-1|"), std::string::npos) << Rows(rows).at(0);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("SetBalanceId"), Strings{"SetBalanceId Lab-1"});
  EXPECT_EQ(calls.Starting("SetUserSettingData 60027").size(), 1u);
}

// ---------------------------------------------------------------- page 284

TEST_F(GeneralBalanceSettings, StandbyTimeIsValidFromOneToSixtyMinutesWhileOn) {
  const struct Row {
    const char* name;
    uint8_t stored;
    bool on;
    const char* typed;  // after clearing; null: the stored time as it is
    const char* text;
    bool valid;
  } table[] = {
      {"off and empty", 10, false, "", "", true},           {"a zero stored", 0, true, nullptr, "0", false},
      {"one stored", 1, true, nullptr, "1", true},          {"sixty typed", 10, true, "60", "60", true},
      {"the 1 after 6 refused", 10, true, "61", "6", true}, {"on and empty", 10, true, "", "", false},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    General g;
    g.sleepOn = row.on ? 1 : 0;
    g.sleepMinutes = row.stored;
    Store(g);
    ASSERT_NE(Open(), nullptr);
    Tap(1);
    auto* page = Current<HMI::SCR_GeneralSleepModePresenter_C>();
    ASSERT_NE(page, nullptr);
    if (row.typed != nullptr) {
      page->inputBarKeyHandle(2);
      QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
      Digits(QString::fromLatin1(row.typed));
      EXPECT_EQ(blink.count(), std::string(row.typed) == "61" ? 1 : 0);
    }
    EXPECT_EQ(page->text().toStdString(), row.text);
    EXPECT_EQ(page->checkCurrentValueValid(), row.valid);
    if (row.typed != nullptr) EXPECT_EQ(Keys()->NumberKeyboardSaveButtonActive(), row.valid);
    // Confirm by key: an invalid time keeps the page.
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), row.valid ? 282 : 284);
    Leave();
  }
}

TEST_F(GeneralBalanceSettings, StandbyKeepsTheLastTimeForATextThatIsNoNumber) {
  ASSERT_NE(Open(), nullptr);
  Tap(1);
  auto* page = Current<HMI::SCR_GeneralSleepModePresenter_C>();
  ASSERT_NE(page, nullptr);
  page->inputBarKeyHandle(2);
  Digits(QStringLiteral("25"));
  EXPECT_EQ(Level(2)->getSleepModeTime(), 25);
  const std::string log = BusinessTest::Captured([&] { page->SleepModeTimeStringChanged(QStringLiteral("2x")); });
  EXPECT_NE(log.find("Invalid sleep mode time value."), std::string::npos) << log;
  EXPECT_EQ(page->waitTime(), 25);
  // Switched off and saved: the switch and the last time reach level 1.
  page->contentTitleOnOffSwitch(false);
  Press(kConfirm);
  ASSERT_NE(List(), nullptr);
  EXPECT_FALSE(Level(1)->getSleepModeOnOff());
  EXPECT_EQ(Level(1)->getSleepModeTime(), 25);
}

// ---------------------------------------------------------------- pages 285 to 287

TEST_F(GeneralBalanceSettings, PowerSavingNeedsADayAndTwoDifferentTimes) {
  General g;
  g.powerSaveOn = 1;
  g.startHour = 8;
  g.endHour = 8;
  Store(g);
  ASSERT_NE(Open(), nullptr);
  Tap(2);
  auto* page = Build<HMI::SCR_GeneralPowerSaveModePresenter_C>();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->checkCurrentValueValid());  // 08:00 to 08:00
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 285);
  // End work one minute later.
  Tap(1);
  ASSERT_EQ(manager->getCurrentScreenID(), 287);
  Current<HMI::SCR_RegularBasePresenter_C>()->handlePickerKeyClicked(GUI_QMLDefinitions_C::QML_PickerIndex_E_2,
                                                                     GUI_QMLDefinitions_C::QML_PickerKey_E_Increase);
  Press(kConfirm);
  page = Build<HMI::SCR_GeneralPowerSaveModePresenter_C>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Level(2)->getPowerSaveModeEndTime().minute, 1);
  EXPECT_TRUE(page->checkCurrentValueValid());
  // Every day cleared: invalid, one day again: valid.
  page->handleSelectAllClicked(2, GUI_QMLDefinitions_C::QML_SelectAllState_E_None);
  EXPECT_EQ(page->mask(), 0);
  EXPECT_FALSE(page->checkCurrentValueValid());
  EXPECT_FALSE(Data()->saveButtonActive());
  Tap(3);
  EXPECT_EQ(page->mask(), 1);
  EXPECT_TRUE(page->checkCurrentValueValid());
  // Switched off anything goes, and every row is inactive.
  page->handleSelectAllClicked(2, GUI_QMLDefinitions_C::QML_SelectAllState_E_None);
  page->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(page->checkCurrentValueValid());
  EXPECT_TRUE(Data()->saveButtonActive());
}

TEST_F(GeneralBalanceSettings, TickingDaysMovesTheSelectAllBoxFromNoneThroughPartToAll) {
  General g;
  g.powerSaveOn = 1;
  g.days = 0;
  Store(g);
  ASSERT_NE(Open(), nullptr);
  Tap(2);
  auto* page = Build<HMI::SCR_GeneralPowerSaveModePresenter_C>();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(Rows(rows).at(2).find("Working days (0)"), std::string::npos) << Rows(rows).at(2);
  std::vector<Select> states;
  for (int item = 3; item <= 9; ++item) {
    Tap(item);
    states.push_back(HMI::SCR_GeneralPowerSaveModePresenter_C::selectAllState(page->mask()));
  }
  EXPECT_EQ(page->mask(), 127);
  EXPECT_EQ(states.front(), GUI_QMLDefinitions_C::QML_SelectAllState_E_Part);
  EXPECT_EQ(states.back(), GUI_QMLDefinitions_C::QML_SelectAllState_E_All);
  EXPECT_EQ(HMI::SCR_GeneralPowerSaveModePresenter_C::selectAllState(0),
            GUI_QMLDefinitions_C::QML_SelectAllState_E_None);
  const std::string updates = [&] {
    std::string joined;
    for (const auto& line : GuiTest::Lines(rows)) joined += line + "\n";
    return joined;
  }();
  EXPECT_NE(updates.find("updateContentTitleSectionText|2|Working days (7)"), std::string::npos) << updates;
  EXPECT_EQ(Level(2)->getPowerSaveModeWeekdaySelectedList(), 127);
}

TEST_F(GeneralBalanceSettings, ATimePageConfirmedWithoutAStepStillMarksTheCopyAndKeeps24HourHours) {
  TimeFormat(1);
  General g;
  g.powerSaveOn = 1;
  g.startHour = 13;
  g.startMinute = 15;
  Store(g);
  ASSERT_NE(Open(), nullptr);
  Tap(2);
  ASSERT_NE(Build<HMI::SCR_GeneralPowerSaveModePresenter_C>(), nullptr);
  Tap(0);
  auto* time = Current<HMI::SCR_GeneralPowerSaveTimePresenter_C>();
  ASSERT_NE(time, nullptr);
  EXPECT_TRUE(time->editsStart());
  EXPECT_EQ(Data()->pickerBarAMPMText().toStdString(), "PM");
  EXPECT_EQ(Data()->pickerItem1Value().toStdString(), "01");
  EXPECT_FALSE(Level(3)->isModified());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 285);
  ASSERT_NE(Level(2), nullptr);
  EXPECT_TRUE(Level(2)->isModified());
  EXPECT_EQ(Level(2)->getPowerSaveModeStartTime().hour, 13);
  EXPECT_EQ(Level(2)->getPowerSaveModeStartTime().minute, 15);
}

// ---------------------------------------------------------------- pages 288 and 289

TEST_F(GeneralBalanceSettings, InactiveOverAStoredOffRaisesNoMessage) {
  ASSERT_NE(Open(), nullptr);
  Tap(4);
  ASSERT_NE(Build<HMI::SCR_GeneralUserManagementPresenter_C>(), nullptr);
  Tap(1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GeneralBalanceSettings, CancellingTheWarningPutsTheFirstChoiceBackAndKeepsTheSaveMenu) {
  const struct Row {
    const char* name;
    bool userManagement;
    int item, page;
  } table[] = {{"communication", false, 3, 288}, {"user management", true, 4, 289}};
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    LogInWith(row.userManagement, {});
    ASSERT_NE(Open(), nullptr);
    Tap(row.item);
    auto* page = Build<HMI::SCR_GeneralSwitchBase_C>();
    ASSERT_NE(page, nullptr);
    Tap(1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(page->choice());
    rows.calls.clear();
    calls.Clear();
    HMI::SCR_MessagePresenter_C::Instance()->HandleCancelKey();
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_TRUE(page->choice());
    EXPECT_EQ(GuiTest::Lines(rows), Strings{"updateRadioItemSelectedState|0"});
    ASSERT_NE(Level(2), nullptr);
    EXPECT_TRUE(row.page == 288 ? Level(2)->getCommunicationOnOff() : Level(2)->getUserManagementOnOff());
    EXPECT_TRUE(Level(2)->isModified());
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
    Leave();
  }
}

}  // namespace
