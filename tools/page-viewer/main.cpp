// belsora-page-viewer --gallery <folder> [--jobs <n>] [--pages <n,n,...>] [--seeds <file>]...
// [--notes <file>]...: every page of the page table with a path (or the pages listed), each
// drawn as below, and index.html with each page's set-up and note.
// belsora-page-viewer --sweep <folder> [--jobs <n>] [--pages <n,n,...>] [--values <file>]... [--as <file>]
// [--crawl <page,page,...>] [--rows]: the key sweep (Sweep.h) over the same pages, or as a user over the pages
// reached from some, their rows too; each of its runs is a run as below with --sweep-press (and --sweep-rows).
// belsora-page-viewer --fork-server: the sweep's starter of those runs (ForkServer.h).
// belsora-page-viewer <page> <file.png> [--stub] [--placeholder <path> <presenter>] [--message] [--list <position>]
// [--panel] [--date <format>] [--time12] [--keyboard] [--menu <type> <bar>]
// [--raise <operation> <arguments>] [--item <id>[/<index>] <offset> <text>]
// [--item-hex <id>[/<index>] <offset> <hex>] [--store-hex <id> <offset> <hex>]
// [--reset-request <user> <code>] [--failed-logins <user> <count>] [--login <user>]
// [--activity <tab>] [--notifications <types>] [--scheduler <types>] [--status-icons <types>] [--sleep]
// [--contact <lines>] [--tab <tab>] [--upper-tab <tab>] [--service-info] [--scroll-end] [--scroll <position>]
// [--series <application> <samples> [<position> [<tab>]]] [--weight <grams>|'<value> <unit>'] [--tared] [--unstable]
// [--via <page,page,...>]
// [--differential <state> <samples> [<position> [<tab> [<search> [<origin>]]]]]
// [--routine-test <state> <step> <steps> <two points>] [--adjustment <kind>]
// [--adjustment-state <application> <state> [<phase>]] [--snapshot]
// [--test-result <kind> [<test weight>]] [--publish <type> <samples> [<application>]]
// [--history <kind> <records> [users] [entry <n>]] [--parameter-hex <ident> <offset> <hex>] [--lft <mode>]
// [--links <network> <bluetooth>] [--usb-device <type>] [--input-control <title> <text>]
// [--edit-index <n>] [--edit-user <slot>] [--edit-group <group>]
// [--adapter <mac> <address> <mask> <gateway> <dns>] [--add-test-weight <single|combined>]
// [--pinyin <letters>] [--test-weights]
// [--identifications <series> <prompts>] [--maintenance <mode> <tool> <folders>]
// [--leveling <hex>] [--leveling-aid] [--update-phase <system,sub,migration,mainOnly,completed>]
// [--service-test <code>] [--system-hex <ident> <type> <hex>]... [--clock <YYYY-MM-DDTHH:MM:SS[+HH:MM]>] [--texts
// <file>]
// [--expect-text <text>]... [--expect-match <pattern>]... [--expect-no-text <text>]...
// [--another-pages-title] [--switch-then <page>]: starts the QML root through the screen manager (which shows
// the start-up page), then shows the page with the presenter the page table makes for
// it, or with a bare stand-in presenter
// (--stub), or the placeholder page of a stand-in naming a path and presenter (--placeholder),
// or a list page with one row of every kind scrolled to the position 0.0 to 1.0 (--list)
// or with panels (--panel), or the date picker in a date format (--date) or the 12-hour
// time picker (--time12) on a page of the viewer's own, or a keyboard page with sample
// texts (--keyboard); optionally raises a sample middle-level message over it
// (--message) or the message catalogue's message of an operation with its
// arguments as a JSON array (--raise showSystemErrorInterruptScreen '[7,9,250]'), sets
// the balance menu's label-list type and bottom bar (--menu) in place of the logged-in
// user's, seeds user data the screens read (--item: a UTF-8 text, --item-hex: bytes, at
// the offset of an item or, with an index, of an entry of an array item; the rest of the
// record zero, the store untouched), writes bytes into an item of its own store, the rest
// of the item kept (--store-hex), puts a user name and a password-reset request code
// into the user-management data object (--reset-request), counts failed logins of a name
// and enters the name on the login page (--failed-logins), logs a user of the store in
// (--login), opens the activity selection
// area on a tab (21, 22, 23) with sample tiles (--activity), puts notifications (comma
// separated types) into the status bar's list, the scheduler message's list
// (--scheduler) or status icons into the work screen's before the page is shown, shows the sleep screen over the page
// (--sleep), stores a service-support contact ("|" between its lines) in place of the stored one (--contact), selects a
// tab of the page (--tab) or of the page that opens it (--upper-tab), shows the service information overlay over the
// page (--service-info), scrolls the shown "content" areas and lists to their end (--scroll-end) or to a position from
// 0.0 (the top) to 1.0 (--scroll), runs the result screens on a scripted series of an application with the shared
// sample position and the tab given (--series),
// puts a stable weight in grams (or a value in a unit of its own) into the weighing model,
// so a work page builds its bars as with a weight on the pan (--weight), net of a tare
// (--tared) or still moving (--unstable), shows the pages a user passes on the way to the
// page first, each opening the next (--via 172,181),
// runs the result screens on a scripted differential weighing series in a process state with
// the position, the tab, the search text and the page that opened an identification (--differential),
// puts a routine test's state record (the nominal weights 200 g and 500 g) and an empty
// pan into the models before a routine-test page is shown, its test running
// (--routine-test; with --test-weights the points have the sample weights),
// runs the external (40) or internal (41) adjustment with its state record in a state and
// phase and an empty pan (--adjustment-state 40 0),
// opens the running application's settings snapshot, as the settings page that opens a
// capture screen leaves it (--snapshot),
// answers the adjustment result pages with a sample record (--adjustment passed, error,
// asfound, single, combined or nominal: a weight known by its nominal value alone),
// answers the routine-test result, test-weight and retry
// pages with a sample record, its catalogue and retry state, the detail pages showing the
// catalogue entry given (--test-result sensitivity, combined, repeatability,
// eccentricity, retry2 or retry0), answers the publishing pages with what is being
// published: its publish type, samples and application (--publish 36 3), answers the history of a kind with that many
// sample records, opened from the top level and read into the history data handler, with a filter by two user names,
// the details pages at entry n (--history), answers whether the network and Bluetooth are there (--links 1 1) and plugs
// in a USB device of a type for the add-device pages (--usb-device 5), lists a device the Bluetooth search found
// (--bluetooth-device <name> <address>, once per device, "-" for a nameless one), fills the texts of the input-control
// page
// (--input-control), names the identification the identification format pages edit
// (--edit-index), the user slot and the group the user-management pages edit
// (--edit-user, --edit-group), the Ethernet adapter's MAC address, address, mask, gateway
// and name server as the read-back page leaves them (--adapter), the test-weight catalogue
// with its lowest free slot being added as a single or a combined weight (--add-test-weight),
// types pinyin letters on the
// language keyboard over a small sample dictionary (--pinyin),
// runs the identification pages on basic weighing's
// scripted next sample with its series switch (0 or 1) and the identifications the
// application asks for (four 0 or 1: sample ID, task IDs 1 to 3) (--identifications 1 1110),
// answers the maintenance pages with an operating mode, the service tool connected or
// not, a USB stick, the file share on and the backup folders given ("|" between them, "-"
// for none) (--maintenance 2 1 'a|b'), answers the level sensor's 7-byte tilt record
// (--leveling 00c4c414000000) and opens the levelling aid over the page (--leveling-aid),
// sets the software update's phase states, main-system-only and completed flags before
// the page shows (--update-phase 2,1,0,0,0), requests the service self-test of a host
// command's code before the self-test pages show (--service-test XU0017),
// writes system records of a type definition into its sandbox, starts the sandbox clock at a
// local time (--clock; without it BELSORA_TEST_CLOCK, when set), the sandbox seeded as the run
// command seeds a balance leaving the factory (--system-hex 21009 k1 01),
// and writes the window's picture; with --texts every text it shows, with its item and
// whether it fits, into a file; with --expect-text it fails unless the picture shows that
// text whole (as one text or one line of one), in view, with --expect-match unless a text
// in view matches the regular expression, and with --expect-no-text unless it shows none
// such (BELSORA_VIEWER_EXPECT_TITLE names the title a picture test's page shows, and only
// a title item, its content title or title bar, counts);
// with --another-pages-title the page is shown after one that left its tabs and
// titles ("another page's tab", "another page's title"); with --switch-then the page's
// content switch is pressed off, the page given shown after it and its picture written,
// its title bar's tabs checked (SwitchThen.h; exit code 3 for a page without a switch).
// Offscreen unless QT_QPA_PLATFORM says otherwise.
// Nothing of the business layer is started; the system bus and the device paths point
// nowhere unless the caller sets DBUS_SYSTEM_BUS_ADDRESS and BELSORA_ROOT. The weighing
// parameters are those of the run command's module (220 g, d = 0.01 g, a production
// balance), which --parameter-hex changes; --lft gives the module's legal-for-trade mode
// as its state word reports it (1 an approved balance).

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DrawnTexts.h"
#include "ForkServer.h"
#include "Gallery.h"
#include "KeyboardDemo.h"
#include "ListDemo.h"
#include "MissedTranslations.h"
#include "ModuleProfile.h"
#include "RecordingCalls.h"
#include "SampleAdjustment.h"
#include "SampleRoutineTest.h"
#include "SandboxSeed.h"
#include "ScriptedDevices.h"
#include "ScriptedDifferential.h"
#include "ScriptedHistory.h"
#include "ScriptedIdentifications.h"
#include "ScriptedMaintenance.h"
#include "ScriptedSeries.h"
#include "SeededSettings.h"
#include "Sweep.h"
#include "SwitchThen.h"
#include "balance/applications/APP_SettingsDefaults.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "command/CMD_ParameterCommands.h"
#include "common/GUI_StubPresenter.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/balanceinfoscreens/SCR_LicensingInformationPresenter.h"
#include "screens/balanceinfoscreens/SCR_ServiceInformationPresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/messagescreens/SCR_SleepModePresenter.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/testresultscreens/SCR_TestScreenGeneralDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardPresenter.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "system/SYS_Locale.h"
#include "system/SYS_Path.h"
#include "system/SYS_SandboxClock.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace {

// The devices of the last Bluetooth scan for page 193; the page viewer drives no other
// peripheral.
class FoundBluetoothDevices final : public BalanceBusiness::SYS_PeripheralDrivers_I {
 public:
  bool BacklightSetBrightness(unsigned) override { return true; }
  bool BuzzerInit(unsigned) override { return true; }
  bool BeepOnKey() override { return true; }
  bool BeepOnStability() override { return true; }
  bool BeepOnFeedback() override { return true; }
  bool LedOpen() override { return true; }
  bool LedSetEnabled(bool) override { return true; }
  bool LedSetGreenEnabled(bool) override { return true; }
  bool LedSetBrightness(unsigned) override { return true; }
  bool LedSetColor(unsigned, bool) override { return true; }
  bool CoolingOpen() override { return true; }
  bool CoolingSetPeltierKind(unsigned) override { return true; }
  bool CoolingStart(unsigned, unsigned) override { return true; }
  bool BluetoothAvailableDevices(std::vector<BalanceBusiness::BluetoothDevice_Infor_T>& list) override {
    list = devices;
    return true;
  }
  std::vector<BalanceBusiness::BluetoothDevice_Infor_T> devices;
};

// The balance access with a service-support contact of the viewer's own, "|" between
// its lines, in place of the stored one.
class ContactBalance final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  explicit ContactBalance(const char* lines) {
    const QStringList split = QString::fromLocal8Bit(lines).split(QLatin1Char('|'));
    for (qsizetype k = 0; k < split.size() && k < SecurityCore::CMD_XM1015_ST::kLines; ++k) {
      const QByteArray line = split[k].toUtf8().left(SecurityCore::CMD_XM1015_ST::kLineSize - 1);
      std::memcpy(m_contact.lines[k], line.constData(), static_cast<size_t>(line.size()));
    }
  }
  int GetServiceSupportContact(SecurityCore::CMD_XM1015_ST& contact) override {
    contact = m_contact;
    return 0;
  }

 private:
  SecurityCore::CMD_XM1015_ST m_contact{};
};

// What is being published as the publishing pages (500, 501) read it (--publish).
class PublishBalance final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  explicit PublishBalance(const BalanceInterface::PublishInfo_ST& info) : m_info(info) {}
  bool GetPublishInfo(BalanceInterface::PublishInfo_ST& info) override {
    info = m_info;
    return true;
  }

 private:
  BalanceInterface::PublishInfo_ST m_info;
};

// The catalogue weights offered for a running test point or the external adjustment
// (--test-weights): a single weight with a set ID, one without, a combined weight and a
// name in markup, one of them flagged selected.
class TestWeightBalance final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  bool GetSupportTestWeights(char* /*nominal*/, Unit /*unit*/, Utilities::WP_WEIGHT_SYSTEM_CLASS /*weightClass*/,
                             std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights,
                             int /*point*/) override {
    weights = Sample(false);
    return true;
  }
  bool GetAdjustmentTestWeights(std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights) override {
    weights = Sample(true);
    return true;
  }

 private:
  static std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST> Sample(bool adjustment) {
    struct Row {
      uint8_t slot;
      const char* name;
      bool single;
      const char* set;
      const char* nominal;
      uint32_t unit;
      bool selected;
    };
    const Row rows[] = {{2, "E2 200 g", true, "SET-2024-0117", "200", 0, true},
                        {5, "<b>Reference</b> 200 g", true, "", "200", 0, false},
                        {7, "F1 100 g + 100 g", false, "", "200000", 3, false},
                        {8, "E1 1 kg", true, "E1-99", "1", 1, false}};
    std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST> weights;
    for (const Row& row : rows) {
      if (!adjustment && row.unit == 1) continue;  // not the test point's nominal weight
      BalanceBusiness::APP_TestSupportTestWeightData_ST w{};
      w.index = row.slot;
      std::snprintf(w.name, sizeof w.name, "%s", row.name);
      w.single = row.single ? 1 : 0;
      std::snprintf(w.text, sizeof w.text, "%s", row.set);
      std::snprintf(w.nominal, sizeof w.nominal, "%s", row.nominal);
      w.unit = row.unit;
      w.weightClass = 2;
      w.selected = row.selected ? 1 : 0;
      weights.push_back(w);
    }
    return weights;
  }
};

// The models, started once: started again, they forget what the seeds before told them
// (a weight, the operating state), as a new run of the user interface would.
HMI::GUI_ModelManager_C* StartedModels() {
  auto* models = HMI::GUI_ModelManager_C::Instance();
  if (models->GetAppStateModel() == nullptr) models->Initialize();
  return models;
}

// The running test or adjustment of a test-weight page (141 to 144, 170) and, for a
// routine test, its state record with nominal weights of 200 g.
void SeedTestWeightPage(int page) {
  auto* models = StartedModels();
  const uint32_t application = page == 143 ? 30 : page == 144 ? 31 : page == 170 ? 40 : 29;
  models->GetAppSwitchModel()->On_ApplicationSwitched(static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
  BalanceBusiness::APP_RoutineTestStateData_ST record{};
  std::snprintf(record.point1.nominal, sizeof record.point1.nominal, "%s", "200");
  std::snprintf(record.point2.nominal, sizeof record.point2.nominal, "%s", "200");
  auto* states = models->GetAppStateModel();
  if (application == 29) states->On_SensitivityTestStateChanged(record);
  if (application == 30) states->On_RepeatabilityTestStateChanged(record);
  if (application == 31) states->On_EccentricityTestStateChanged(record);
  QCoreApplication::processEvents();
}

// A middle-level warning with two centre columns and a Retry answer, as a catalogue
// message looks.
void RaiseSampleMessage() {
  auto* presenter = HMI::SCR_MessagePresenter_C::Instance();
  const int level = HMI::kMsgLevelMiddle;
  presenter->setTitleTopIcon(2, level);
  presenter->setContentText(QStringLiteral("Export failed"),
                            HMI::SCR_MessagePresenter_C::joinParagraphs(
                                {QStringLiteral("The file could not be written to the USB storage device."),
                                 QStringLiteral("File: ") + HMI::SCR_MessagePresenter_C::setStringColorFormat(
                                                                QStringLiteral("<results>.csv"))}),
                            {QStringLiteral("Device"), QStringLiteral("Free memory")},
                            {QStringLiteral("USB storage"), QStringLiteral("0 MB")},
                            QStringLiteral("Insert another device and try again."), level);
  presenter->setContentTextColor(false, false, false, level);
  HMI::MsgScreenActionBarInfo_ST bar{};
  HMI::MsgScreenActionInfo_ST info{};
  bar.topType = 1;
  bar.barType = 1;
  bar.bottomType = 7;
  info.msgScreenSerialNumber = 2;
  presenter->setActionBarInfo(bar, info, level);
  presenter->show(level);
}

// The activity selection area open on a tab, its tiles as a balance with user
// management shows them; the data object's own fill needs the business layer.
void OpenActivityArea(int tab) {
  auto* area = HMI::SCR_ActivityAreaDataHandler_C::Instance();
  const auto fill = [](const QStringList& titles, const QStringList& icons, const QStringList& bottoms,
                       const QList<int>& keys, auto setAbove, auto setIcons, auto setBottoms, auto setKeys,
                       auto setCount, auto setBelow) {
    setAbove(titles);
    setBelow(QStringList(titles.size(), QString()));
    setIcons(icons);
    setBottoms(bottoms);
    setKeys(keys);
    setCount(static_cast<int>(keys.size()));
  };
  const QString icons = QStringLiteral("qrc:///icons/");
  fill(
      {QStringLiteral("Weighing"), QStringLiteral("Counting"), QStringLiteral("Formula-\ntion"),
       QStringLiteral("Dynamic\nweighing"), QStringLiteral("Density"), QStringLiteral("Differential\nweighing"),
       QStringLiteral("Check\nweighing"), QStringLiteral("Back-\nweighing")},
      {icons + "weighing_header", icons + "counting_header", icons + "formulation_header",
       icons + "dynamic_weighing_header", icons + "density_header", icons + "differential_weighing_header",
       icons + "check_weighing_header", icons + "back_weighing_header"},
      {QString(), QString(), icons + "pause_modifier_header", QString(), QString(), QString(), QString(), QString()},
      {0, 1, 3, 4, 7, 9, 11, 26}, [&](auto v) { area->set_aboveText(v); }, [&](auto v) { area->set_iconImage(v); },
      [&](auto v) { area->set_bottomImage(v); }, [&](auto v) { area->set_keyId(v); },
      [&](int v) { area->set_buttonCount(v); }, [&](auto v) { area->set_belowText(v); });
  fill(
      {QStringLiteral("External\n(OFF)"), QStringLiteral("Internal")},
      {icons + "weight_adjustment_external_OFF_header", icons + "weight_adjustment_internal_header"},
      {icons + "settings_modifier_header", QString()}, {39, 41}, [&](auto v) { area->set_aboveTextAdjustment(v); },
      [&](auto v) { area->set_iconImageAdjustment(v); }, [&](auto v) { area->set_bottomImageAdjustment(v); },
      [&](auto v) { area->set_keyIdAdjustment(v); }, [&](int v) { area->set_buttonCountAdjustment(v); },
      [&](auto v) { area->set_belowTextAdjustment(v); });
  fill(
      {QStringLiteral("Sensitivity"), QStringLiteral("Repeat-\nability"), QStringLiteral("Eccentricity")},
      {icons + "weight_test_external_SE_header", icons + "weight_test_external_RP_header",
       icons + "weight_test_external_EC_header"},
      {QString(), QString(), QString()}, {29, 30, 31}, [&](auto v) { area->set_aboveTextTest(v); },
      [&](auto v) { area->set_iconImageTest(v); }, [&](auto v) { area->set_bottomImageTest(v); },
      [&](auto v) { area->set_keyIdTest(v); }, [&](int v) { area->set_buttonCountTest(v); },
      [&](auto v) { area->set_belowTextTest(v); });
  area->set_currentApplicationId(0);
  area->set_isAdjustmentShow(true);
  area->set_isTestShow(true);
  area->set_isLogoutShow(true);
  area->set_tabIndex(tab);
  area->set_showAppSelectionScreen(true);
}

// "1,2,3" as numbers; false for anything else.
bool ParseTypes(const char* text, QList<int>& types) {
  for (const QByteArray& part : QByteArray(text).split(',')) {
    bool ok = false;
    types.append(part.toInt(&ok));
    if (!ok) return false;
  }
  return true;
}

// A few pinyin entries under "s", among them a word of three characters.
std::shared_ptr<const HMI::SCR_PinyinDictionary> SampleDictionary() {
  auto dictionary = std::make_shared<HMI::SCR_PinyinDictionary>();
  auto& s = (*dictionary)[QStringLiteral("s")];
  for (const char* entry :
       {"shi \u662F", "shi \u5341", "shi \u65F6", "shi \u4E8B", "shi \u5E02", "shi \u77F3", "shi \u4F7F", "shi \u4E16",
        "shi \u5F0F", "shijie \u4E16\u754C", "shijiebei \u4E16\u754C\u676F", "shu \u4E66"}) {
    const QStringList parts = QString::fromUtf8(entry).split(QLatin1Char(' '));
    s.push_back({parts.at(0), parts.at(1)});
  }
  return dictionary;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: belsora-page-viewer --gallery <folder> [--jobs <n>] [--pages <n,n,...>] [--seeds <file>]..."
      " [--notes <file>]...\n"
      "       belsora-page-viewer --sweep <folder> [--jobs <n>] [--pages <n,n,...>] [--seeds <file>]..."
      " [--values <file>]... [--as <file>] [--crawl <page,page,...>] [--rows]\n"
      "       belsora-page-viewer <page> <file.png> [--language <n>] [--stub] [--placeholder <path> <presenter>]"
      " [--message] [--list "
      "<position>] [--panel]"
      " [--date <format>] [--time12] [--keyboard] [--menu <type> <bar>] [--raise <operation> <arguments>]"
      " [--item <id>[/<index>] <offset> <text>] [--item-hex <id>[/<index>] <offset> <hex>]"
      " [--store-hex <id> <offset> <hex>] [--parameter-hex <ident> <offset> <hex>] [--lft <mode>]"
      " [--reset-request <user> <code>] [--failed-logins <user> <count>] [--login <user>] [--activity <tab>]"
      " [--notifications <types>] [--scheduler <types>]"
      " [--status-icons <types>] [--sleep] [--contact <lines>] [--tab <tab>] [--upper-tab <tab>] [--service-info]"
      " [--scroll-end] [--scroll <position>] [--series <application> <samples> [<position> [<tab>]]] [--weight "
      "<grams>|'<value> <unit>'] [--tared] [--unstable] [--via <page,page,...>]"
      " [--differential <state> <samples> [<position> [<tab> [<search> [<origin>]]]]]"
      " [--routine-test <state> <step> <steps> <two points>] [--adjustment <kind>]"
      " [--adjustment-state <application> <state> [<phase>]] [--snapshot]"
      " [--test-result <kind> [<test weight>]] [--publish <type> <samples> [<application>]]"
      " [--history <kind> <records> [users] [entry <n>]] [--key <key>] [--recall <weight> <unit> <flags>]"
      " [--links <network> <bluetooth>] [--usb-device <type>] [--bluetooth-device <name> <address>]"
      " [--input-control <title> <text>]"
      " [--edit-index <n>] [--edit-user <slot>] [--edit-group <group>]"
      " [--adapter <mac> <address> <mask> <gateway> <dns>] [--add-test-weight <single|combined>]"
      " [--pinyin <letters>] [--test-weights]"
      " [--identifications <series> <prompts>] [--maintenance <mode> <tool> <folders>]"
      " [--leveling <hex>] [--leveling-aid] [--update-phase <system,sub,migration,mainOnly,completed>]"
      " [--dynamic <state> <countdown> <result> <sample placed>] [--service-test <code>]"
      " [--system-hex <ident> <type> <hex>]... [--clock <YYYY-MM-DDTHH:MM:SS[+HH:MM]>] [--texts <file>] [--expect-text "
      "<text>]..."
      " [--expect-match <pattern>]... [--expect-no-text <text>]... [--another-pages-title] [--switch-then <page>]\n");
  return 2;
}

// "<id>" or "<id>/<index>" and a decimal offset; false for anything else.
bool ParseTarget(const char* target, const char* at, uint16_t& id, int& index, size_t& offset) {
  const QList<QByteArray> parts = QByteArray(target).split('/');
  bool ok = parts.size() == 1 || parts.size() == 2;
  const uint value = ok ? parts[0].toUInt(&ok) : 0;
  ok = ok && value <= 0xFFFF;
  id = static_cast<uint16_t>(value);
  index = -1;
  if (ok && parts.size() == 2) {
    const uint entry = parts[1].toUInt(&ok);
    ok = ok && entry <= 0xFFFF;
    index = static_cast<int>(entry);
  }
  bool offsetOk = false;
  offset = QByteArray(at).toUInt(&offsetOk);
  return ok && offsetOk;
}

// An empty, stable pan, as the weighing model hears it.
void EmptyPan(HMI::GUI_ModelManager_C& models) {
  BalanceBusiness::APP_WeighingInfo_ST weight{};
  weight.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  std::snprintf(weight.mainValue, sizeof weight.mainValue, "%s", "0.00");
  std::snprintf(weight.mainUnit, sizeof weight.mainUnit, "%s", "g");
  weight.mainDecimals = 2;
  weight.displayFlag = 1;
  BalanceBusiness::APP_WeighingInfo_Seal(weight);
  models.GetWeighingModle()->On_WeightUpdate(weight);
}

// A routine test's state record for its page (33, 34 or 35) and an empty, stable pan.
void SeedRoutineTest(int page, const int (&values)[4]) {
  auto* models = StartedModels();
  BalanceBusiness::APP_RoutineTestStateData_ST record{};
  record.state = static_cast<uint32_t>(values[0]);
  record.point = static_cast<uint8_t>(values[1]);
  record.points = static_cast<uint8_t>(values[2]);
  record.twoPoints = values[3] != 0 ? 1 : 0;
  std::snprintf(record.weightText, sizeof record.weightText, "%s", "200");
  std::snprintf(record.point1.nominal, sizeof record.point1.nominal, "%s", "200");
  std::snprintf(record.point2.nominal, sizeof record.point2.nominal, "%s", "500");
  // The test runs: its work page is the application's.
  const uint32_t application = page == 33 ? 30 : page == 34 ? 31 : 29;
  models->GetAppSwitchModel()->On_ApplicationSwitched(static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
  auto* states = models->GetAppStateModel();
  if (page == 33) states->On_RepeatabilityTestStateChanged(record);
  if (page == 34) states->On_EccentricityTestStateChanged(record);
  if (page == 35) states->On_SensitivityTestStateChanged(record);
  EmptyPan(*models);
}

// The external (40) or internal (41) adjustment running with its state record in a state
// and phase, an empty and stable pan, no balance procedure.
void SeedAdjustment(const int (&values)[3]) {
  auto* models = StartedModels();
  const auto application = static_cast<BalanceBusiness::APP_ApplicationType_E>(values[0]);
  models->GetAppSwitchModel()->On_ApplicationSwitched(application);
  BalanceBusiness::APP_AdjustmentStateData_ST record{};
  record.state = static_cast<uint32_t>(values[1]);
  record.testType = static_cast<uint32_t>(values[2]);
  if (values[0] == 40) {
    models->GetAppStateModel()->On_ExternalAdjustmentStateChanged(record);
  } else {
    models->GetAppStateModel()->On_InternalAdjustmentStateChanged(record);
  }
  BalanceBusiness::SYS_LoadCellState_ST operating{};
  operating.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(1);
  auto* cells = models->GetLoadCellStateModle();
  cells->On_BalanceOperatingStateChanged(operating);
  cells->On_LoadcellStateChanged(operating);
  EmptyPan(*models);
  QCoreApplication::processEvents();
}

}  // namespace

namespace {

void SetUpdatePhase(const QList<int>& phase) {
  auto* update = HMI::SCR_MaintenanceDataHandler::Instance();
  update->set_systemUpdateState(phase[0]);
  update->set_subSysUpdateState(phase[1]);
  update->set_migrationDataState(phase[2]);
  update->set_IsSoftwareMainSystemOnly(phase[3] != 0);
  update->set_IsSoftwareUpdateInstallationCompeleted(phase[4] != 0);
  update->set_IsSoftwareMainSystemCompeleted(phase[3] != 0 && phase[4] != 0);
  update->set_selectedInstallPackageName(QStringLiteral("SN12345678_Zelvo_V1.3.0.raucb"));
}

}  // namespace

static int ViewerMain(int argc, char* argv[]) {
  constexpr long kActivitySelectionPage = 2;
  if (argc >= 3 && std::strcmp(argv[1], "--gallery") == 0) {
    const int result = Viewer::RunGallery(argc, argv);
    return result == 2 ? Usage() : result;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--sweep") == 0) {
    const int result = Viewer::RunSweep(argc, argv);
    return result == 2 ? Usage() : result;
  }
  if (argc < 3) return Usage();
  bool stub = false;
  // The placeholder page a stand-in shows, naming this path and presenter, for the
  // gallery's comparison.
  const char* placeholderPath = nullptr;
  const char* placeholderPresenter = nullptr;
  bool message = false;
  enum class Demo { None, List, Panel, Date, Time, Keyboard } demo = Demo::None;
  double position = 0.0;
  int dateFormat = 0;
  int menuType = -1;
  int menuBar = -1;
  const char* raiseOperation = nullptr;
  QVariantList raiseArguments;
  Viewer::SeededSettings* seeded = nullptr;
  const char* resetUser = nullptr;
  const char* loginUser = nullptr;
  const char* resetCode = nullptr;
  const char* failedUser = nullptr;
  int failedLogins = 0;
  int activityTab = -1;
  QList<int> notifications;
  QList<int> statusIcons;
  QList<int> schedulerItems;
  bool sleep = false;
  const char* contact = nullptr;
  const char* recallWeight = nullptr;
  const char* recallUnit = nullptr;
  int recallFlags = 0;
  const char* inputControlTitle = nullptr;
  const char* inputControlText = nullptr;
  int tab = -1;
  int upperTab = -1;
  // Bytes written into items of the viewer's store before the page shows.
  struct Stored {
    uint16_t id;
    size_t offset;
    QByteArray bytes;
  };
  std::vector<Stored> stored;
  // Bytes written into weighing parameters, as the module would synchronise them (the
  // adjustment capabilities of the automatic adjustment, for one).
  std::vector<Stored> parameters;
  // The module's legal-for-trade mode (1: an approved balance); -1 the production module's 0.
  int lftMode = -1;
  bool serviceInfo = false;
  const char* serviceTest = nullptr;
  double scrollTo = -1;  // 0 the top to 1 the end; -1 as the page opens
  int keyPress = -1;
  int editIndex = -1;
  // The user slot and the group the user-management pages edit (--edit-user, --edit-group).
  int editUser = -1;
  int editGroup = -1;
  // A test weight being added: its kind, 0 single or 1 combined (--add-test-weight).
  int addTestWeight = -1;
  // The network adapter as the Ethernet read-back page leaves it in the settings (--adapter).
  std::vector<std::string> adapter;
  const char* pinyin = nullptr;
  int seriesApplication = -1;
  QString weight;
  QString weightUnit = QStringLiteral("g");
  bool weightTared = false;  // --tared: the weight is net of a tare
  QList<int> viaPages;
  bool weightUnstable = false;  // --unstable: the weight is still moving
  int seriesSamples = 0;
  int seriesPosition = 0;
  int seriesTab = 21;
  int differentialState = -1;
  int differentialSamples = 0;
  const char* differentialSearch = "";
  int differentialOrigin = 1;
  int routineTest[4] = {-1, 0, 0, 0};
  Viewer::SampleAdjustment* adjustment = nullptr;
  Viewer::SampleRoutineTest* testResult = nullptr;
  int testWeight = 0;
  int historyKind = -1;
  int historyRecords = 0;
  bool historyUsers = false;
  int historyEntry = 0;  // the entry a details page opens at
  // The device pages: network and Bluetooth answers and a plugged-in USB device type.
  int links[2] = {-1, 0};
  int usbDevice = 0;
  // Static: the peripheral manager may reach it until the program ends.
  static FoundBluetoothDevices bluetoothDevices;
  bool bluetoothListed = false;
  bool levelingAid = false;
  int maintenanceMode = -1;
  QList<int> updatePhase;
  bool maintenanceTool = false;
  std::vector<std::string> maintenanceFolders;
  bool testWeights = false;
  // The publishing in progress, for the publishing pages.
  BalanceInterface::PublishInfo_ST publish{};
  bool publishing = false;
  // --adjustment-state: the application (40, 41; -1 not asked for), its state and phase.
  int adjustmentState[3] = {-1, 0, 0};
  bool snapshot = false;
  // --clock: the sandbox clock starts at that local time (YYYY-MM-DDTHH:MM:SS, with its UTC
  // offset where the time zone shows it twice).
  std::time_t clockAt = 0;
  bool clockGiven = false;
  // System records written into the seeded sandbox (--system-hex).
  struct SystemRecord {
    uint16_t id;
    std::string type;
    QByteArray bytes;
  };
  std::vector<SystemRecord> systemRecords;
  // The identification pages: the series switch (-1 not asked for) and the prompt record.
  int idSeries = -1;
  BalanceBusiness::APP_AppSampleIdNeedPrompt_ST idPrompt{};
  // Dynamic weighing's state record as the application would announce it.
  bool dynamic = false;
  BalanceBusiness::APP_DynamicStateData_ST dynamicState{};
  // The program's language value; -1 the source texts. The gallery hands it on.
  int language = qEnvironmentVariableIsSet("BELSORA_VIEWER_LANGUAGE")
                     ? qEnvironmentVariableIntValue("BELSORA_VIEWER_LANGUAGE")
                     : -1;
  // Every text drawn, with its item, written to this file; the texts the picture must show.
  const char* textsFile = nullptr;
  QStringList expectedTexts;
  QStringList unwantedTexts;
  QStringList expectedPatterns;
  // The title bar and content title as another page left them (the gallery's runs).
  bool anotherPagesTitle = false;
  // The key sweep's run: the key to press and the report of it.
  int sweepKey = -1;
  const char* sweepReport = nullptr;
  bool sweepRows = false;
  // The page shown after the page's content switch is turned off (SwitchThen.h).
  int switchThen = -1;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--stub") == 0) {
      stub = true;
    } else if (std::strcmp(argv[i], "--sweep-press") == 0 && i + 1 < argc) {
      sweepKey = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--sweep-report") == 0 && i + 1 < argc) {
      sweepReport = argv[++i];
    } else if (std::strcmp(argv[i], "--sweep-rows") == 0) {
      sweepRows = true;
    } else if (std::strcmp(argv[i], "--switch-then") == 0 && i + 1 < argc) {
      switchThen = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--texts") == 0 && i + 1 < argc) {
      textsFile = argv[++i];
    } else if (std::strcmp(argv[i], "--expect-text") == 0 && i + 1 < argc) {
      expectedTexts << QString::fromUtf8(argv[++i]);
    } else if (std::strcmp(argv[i], "--expect-match") == 0 && i + 1 < argc) {
      expectedPatterns << QString::fromUtf8(argv[++i]);
    } else if (std::strcmp(argv[i], "--expect-no-text") == 0 && i + 1 < argc) {
      unwantedTexts << QString::fromUtf8(argv[++i]);
    } else if (std::strcmp(argv[i], "--another-pages-title") == 0) {
      anotherPagesTitle = true;
    } else if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc) {
      language = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--placeholder") == 0 && i + 2 < argc) {
      placeholderPath = argv[++i];
      placeholderPresenter = argv[++i];
    } else if (std::strcmp(argv[i], "--message") == 0) {
      message = true;
    } else if (std::strcmp(argv[i], "--list") == 0 && i + 1 < argc) {
      demo = Demo::List;
      position = std::strtod(argv[++i], nullptr);
    } else if (std::strcmp(argv[i], "--panel") == 0) {
      demo = Demo::Panel;
    } else if (std::strcmp(argv[i], "--date") == 0 && i + 1 < argc) {
      demo = Demo::Date;
      dateFormat = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--time12") == 0) {
      demo = Demo::Time;
    } else if (std::strcmp(argv[i], "--keyboard") == 0) {
      demo = Demo::Keyboard;
    } else if (std::strcmp(argv[i], "--menu") == 0 && i + 2 < argc) {
      menuType = std::atoi(argv[++i]);
      menuBar = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--raise") == 0 && i + 2 < argc) {
      raiseOperation = argv[++i];
      QJsonParseError error{};
      const QJsonDocument arguments = QJsonDocument::fromJson(QByteArray(argv[++i]), &error);
      if (error.error != QJsonParseError::NoError || !arguments.isArray()) return Usage();
      raiseArguments = arguments.array().toVariantList();
    } else if ((std::strcmp(argv[i], "--item") == 0 || std::strcmp(argv[i], "--item-hex") == 0) && i + 3 < argc) {
      const bool hex = std::strcmp(argv[i], "--item-hex") == 0;
      uint16_t id = 0;
      int index = -1;
      size_t offset = 0;
      if (!ParseTarget(argv[i + 1], argv[i + 2], id, index, offset)) return Usage();
      const QByteArray value = hex ? QByteArray::fromHex(argv[i + 3]) : QByteArray(argv[i + 3]);
      i += 3;
      if (seeded == nullptr) seeded = new Viewer::SeededSettings;  // the screens keep it for the run
      if (!seeded->seed(id, index, offset, value)) return Usage();
    } else if (std::strcmp(argv[i], "--store-hex") == 0 && i + 3 < argc) {
      uint16_t id = 0;
      int index = -1;
      size_t offset = 0;
      const QByteArray bytes = QByteArray::fromHex(argv[i + 3]);
      if (!ParseTarget(argv[i + 1], argv[i + 2], id, index, offset) || index >= 0 ||
          offset + static_cast<size_t>(bytes.size()) > sizeof(BalanceBusiness::BALTypes::bytes))
        return Usage();
      stored.push_back({id, offset, bytes});
      i += 3;
    } else if (std::strcmp(argv[i], "--parameter-hex") == 0 && i + 3 < argc) {
      const long ident = std::strtol(argv[i + 1], nullptr, 10);
      const long offset = std::strtol(argv[i + 2], nullptr, 10);
      const QByteArray bytes = QByteArray::fromHex(argv[i + 3]);
      if (ident <= 0 || ident > 0xFFFF || offset < 0 || bytes.isEmpty()) return Usage();
      parameters.push_back({static_cast<uint16_t>(ident), static_cast<size_t>(offset), bytes});
      i += 3;
    } else if (std::strcmp(argv[i], "--lft") == 0 && i + 1 < argc) {
      lftMode = std::atoi(argv[++i]);
      if (lftMode < 0 || lftMode > 0xFF) return Usage();
    } else if (std::strcmp(argv[i], "--series") == 0 && i + 2 < argc) {
      seriesApplication = std::atoi(argv[++i]);
      seriesSamples = std::atoi(argv[++i]);
      if (seriesSamples < 0 || seriesSamples > 999) return Usage();
      if (i + 1 < argc && argv[i + 1][0] != '-') seriesPosition = std::atoi(argv[++i]);
      if (i + 1 < argc && argv[i + 1][0] != '-') seriesTab = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--weight") == 0 && i + 1 < argc) {
      // "12.50" in grams, or a value and its unit ("5 PCS").
      const QStringList parts = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (parts.isEmpty() || parts.size() > 2 || parts[0].size() > 14 || (parts.size() == 2 && parts[1].size() > 14))
        return Usage();
      weight = parts[0];
      if (parts.size() == 2) weightUnit = parts[1];
    } else if (std::strcmp(argv[i], "--via") == 0 && i + 1 < argc) {
      // The pages a user passes on the way, each opening the next (its snapshot level,
      // the entry it edits).
      if (!ParseTypes(argv[++i], viaPages)) return Usage();
    } else if (std::strcmp(argv[i], "--tared") == 0) {
      weightTared = true;
    } else if (std::strcmp(argv[i], "--unstable") == 0) {
      weightUnstable = true;
    } else if (std::strcmp(argv[i], "--differential") == 0 && i + 2 < argc) {
      differentialState = std::atoi(argv[++i]);
      differentialSamples = std::atoi(argv[++i]);
      if (differentialState < 0 || differentialSamples < 0 || differentialSamples > 200) return Usage();
      if (i + 1 < argc && argv[i + 1][0] != '-') seriesPosition = std::atoi(argv[++i]);
      if (i + 1 < argc && argv[i + 1][0] != '-') seriesTab = std::atoi(argv[++i]);
      if (i + 1 < argc && argv[i + 1][0] != '-') differentialSearch = argv[++i];
      if (i + 1 < argc && argv[i + 1][0] != '-') differentialOrigin = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--login") == 0 && i + 1 < argc) {
      loginUser = argv[++i];
    } else if (std::strcmp(argv[i], "--reset-request") == 0 && i + 2 < argc) {
      resetUser = argv[++i];
      resetCode = argv[++i];
    } else if (std::strcmp(argv[i], "--failed-logins") == 0 && i + 2 < argc) {
      failedUser = argv[++i];
      failedLogins = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--activity") == 0 && i + 1 < argc) {
      activityTab = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--notifications") == 0 && i + 1 < argc) {
      if (!ParseTypes(argv[++i], notifications)) return Usage();
    } else if (std::strcmp(argv[i], "--scheduler") == 0 && i + 1 < argc) {
      if (!ParseTypes(argv[++i], schedulerItems)) return Usage();
    } else if (std::strcmp(argv[i], "--status-icons") == 0 && i + 1 < argc) {
      if (!ParseTypes(argv[++i], statusIcons)) return Usage();
    } else if (std::strcmp(argv[i], "--sleep") == 0) {
      sleep = true;
    } else if (std::strcmp(argv[i], "--contact") == 0 && i + 1 < argc) {
      contact = argv[++i];
    } else if (std::strcmp(argv[i], "--tab") == 0 && i + 1 < argc) {
      tab = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--upper-tab") == 0 && i + 1 < argc) {
      // The tab of the page that opens this one (a weighing profile's value pages).
      upperTab = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--service-info") == 0) {
      serviceInfo = true;
    } else if (std::strcmp(argv[i], "--service-test") == 0 && i + 1 < argc) {
      serviceTest = argv[++i];
      if (std::strlen(serviceTest) > sizeof(BalanceBusiness::ServiceTest_ST{}.command)) return Usage();
    } else if (std::strcmp(argv[i], "--scroll-end") == 0) {
      scrollTo = 1;
    } else if (std::strcmp(argv[i], "--scroll") == 0 && i + 1 < argc) {
      scrollTo = std::strtod(argv[++i], nullptr);
      if (scrollTo < 0 || scrollTo > 1) return Usage();
    } else if (std::strcmp(argv[i], "--edit-index") == 0 && i + 1 < argc) {
      editIndex = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--add-test-weight") == 0 && i + 1 < argc) {
      const std::string kind = argv[++i];
      if (kind != "single" && kind != "combined") return Usage();
      addTestWeight = kind == "single" ? 0 : 1;
    } else if (std::strcmp(argv[i], "--adapter") == 0 && i + 5 < argc) {
      adapter.assign(argv + i + 1, argv + i + 6);
      i += 5;
    } else if (std::strcmp(argv[i], "--edit-user") == 0 && i + 1 < argc) {
      editUser = std::atoi(argv[++i]);
      if (editUser < 0 || editUser > 20) return Usage();
    } else if (std::strcmp(argv[i], "--edit-group") == 0 && i + 1 < argc) {
      editGroup = std::atoi(argv[++i]);
      if (editGroup < 0 || editGroup > 3) return Usage();
    } else if (std::strcmp(argv[i], "--pinyin") == 0 && i + 1 < argc) {
      pinyin = argv[++i];
    } else if (std::strcmp(argv[i], "--key") == 0 && i + 1 < argc) {
      // A key of the page pressed once it shows (the time zone page's Next, say).
      keyPress = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--history") == 0 && i + 2 < argc) {
      historyKind = std::atoi(argv[++i]);
      historyRecords = std::atoi(argv[++i]);
      if (historyKind < 0 || historyKind > 5 || historyRecords < 0 || historyRecords > 500) return Usage();
      if (i + 1 < argc && std::strcmp(argv[i + 1], "users") == 0) {
        historyUsers = true;
        ++i;
      }
      if (i + 2 < argc && std::strcmp(argv[i + 1], "entry") == 0) {
        historyEntry = std::atoi(argv[i + 2]);
        i += 2;
      }
    } else if (std::strcmp(argv[i], "--routine-test") == 0 && i + 4 < argc) {
      for (int& value : routineTest) value = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--recall") == 0 && i + 3 < argc) {
      // The weight kept for recall: its text, its unit and its flags (1 net, 2 below
      // the minimum weight).
      recallWeight = argv[++i];
      recallUnit = argv[++i];
      recallFlags = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--input-control") == 0 && i + 2 < argc) {
      // What a text-entry page puts into the keyboard data before it opens 454 or 455.
      inputControlTitle = argv[++i];
      inputControlText = argv[++i];
    } else if (std::strcmp(argv[i], "--links") == 0 && i + 2 < argc) {
      links[0] = std::atoi(argv[++i]);
      links[1] = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--bluetooth-device") == 0 && i + 2 < argc) {
      bluetoothListed = true;
      const std::string name = argv[++i];
      bluetoothDevices.devices.push_back({name == "-" ? std::string() : name, argv[++i]});
    } else if (std::strcmp(argv[i], "--usb-device") == 0 && i + 1 < argc) {
      usbDevice = std::atoi(argv[++i]);
      if (usbDevice < 1 || usbDevice > 5) return Usage();
    } else if (std::strcmp(argv[i], "--leveling") == 0 && i + 1 < argc) {
      if (seeded == nullptr) seeded = new Viewer::SeededSettings;  // the screens keep it for the run
      seeded->seedLeveling(QByteArray::fromHex(argv[++i]));
    } else if (std::strcmp(argv[i], "--leveling-aid") == 0) {
      levelingAid = true;
    } else if (std::strcmp(argv[i], "--maintenance") == 0 && i + 3 < argc) {
      maintenanceMode = std::atoi(argv[++i]);
      maintenanceTool = std::atoi(argv[++i]) != 0;
      const QString folders = QString::fromLocal8Bit(argv[++i]);
      if (folders != QStringLiteral("-")) {
        for (const QString& folder : folders.split(QLatin1Char('|')))
          maintenanceFolders.push_back(folder.toStdString());
      }
    } else if (std::strcmp(argv[i], "--update-phase") == 0 && i + 1 < argc) {
      for (const QString& value : QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(',')))
        updatePhase.append(value.toInt());
      if (updatePhase.size() != 5) return Usage();
    } else if (std::strcmp(argv[i], "--publish") == 0 && i + 2 < argc) {
      publishing = true;
      publish.publishType = static_cast<uint32_t>(std::atoi(argv[++i]));
      publish.number = static_cast<uint16_t>(std::atoi(argv[++i]));
      if (i + 1 < argc && argv[i + 1][0] != '-') publish.applicationType = static_cast<uint32_t>(std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--test-weights") == 0) {
      testWeights = true;
    } else if (std::strcmp(argv[i], "--test-result") == 0 && i + 1 < argc) {
      testResult = Viewer::SampleRoutineTest::Make(argv[++i]);
      if (testResult == nullptr) return Usage();
      if (i + 1 < argc && argv[i + 1][0] != '-') testWeight = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--identifications") == 0 && i + 2 < argc) {
      idSeries = std::atoi(argv[++i]) != 0 ? 1 : 0;
      const QByteArray flags(argv[++i]);
      if (flags.size() != 4) return Usage();
      idPrompt.sample = flags[0] == '1' ? 1 : 0;
      for (int k = 0; k < 3; ++k) idPrompt.task[k] = flags[k + 1] == '1' ? 1 : 0;
    } else if (std::strcmp(argv[i], "--dynamic") == 0 && i + 4 < argc) {
      dynamic = true;
      dynamicState.state = static_cast<uint32_t>(std::atoi(argv[++i]));
      dynamicState.countdown = static_cast<uint16_t>(std::atoi(argv[++i]));
      std::snprintf(dynamicState.mainText, sizeof dynamicState.mainText, "%s", argv[++i]);
      dynamicState.samplePlaced = std::atoi(argv[++i]) != 0 ? 1 : 0;
    } else if (std::strcmp(argv[i], "--adjustment-state") == 0 && i + 2 < argc) {
      adjustmentState[0] = std::atoi(argv[++i]);
      adjustmentState[1] = std::atoi(argv[++i]);
      if (i + 1 < argc && argv[i + 1][0] != '-') adjustmentState[2] = std::atoi(argv[++i]);
      if (adjustmentState[0] != 40 && adjustmentState[0] != 41) return Usage();
    } else if (std::strcmp(argv[i], "--system-hex") == 0 && i + 3 < argc) {
      const long ident = std::strtol(argv[i + 1], nullptr, 10);
      const QByteArray bytes = QByteArray::fromHex(argv[i + 3]);
      if (ident <= 0 || ident > 0xFFFF || argv[i + 2][0] == '\0' || bytes.isEmpty()) return Usage();
      systemRecords.push_back({static_cast<uint16_t>(ident), argv[i + 2], bytes});
      i += 3;
    } else if (std::strcmp(argv[i], "--snapshot") == 0) {
      snapshot = true;
    } else if (std::strcmp(argv[i], "--clock") == 0 && i + 1 < argc) {
      std::string why;
      if (!Utilities::ParseLocalClock(argv[++i], clockAt, &why)) {
        std::fprintf(stderr, "belsora-page-viewer: --clock is %s\n", why.c_str());
        return Usage();
      }
      clockGiven = true;
    } else if (std::strcmp(argv[i], "--adjustment") == 0 && i + 1 < argc) {
      adjustment = Viewer::SampleAdjustment::Make(argv[++i]);
      if (adjustment == nullptr) return Usage();
    } else {
      return Usage();
    }
  }
  char* end = nullptr;
  const long page = std::strtol(argv[1], &end, 10);
  if (end == argv[1] || *end != '\0' || page < 0 || page > 100000) return Usage();
  // A picture test's title, given by its test's environment: shown by the page's title item.
  const QString expectedTitle = QString::fromUtf8(qgetenv("BELSORA_VIEWER_EXPECT_TITLE"));

  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The splash quit and other system calls must not reach this machine's services.
  if (std::getenv("DBUS_SYSTEM_BUS_ADDRESS") == nullptr)
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/belsora-page-viewer");
  QTemporaryDir root;
  if (std::getenv("BELSORA_ROOT") == nullptr) qputenv("BELSORA_ROOT", root.path().toLocal8Bit());
  // A page that shows the time reads the sandbox clock: --clock, or a whole run's
  // BELSORA_TEST_CLOCK, fixes the moment it draws.
  {
    std::string error;
    if (clockGiven ? !Utilities::SetSandboxClockTo(clockAt) : !Utilities::ApplyTestClock(&error)) {
      std::fprintf(stderr, "belsora-page-viewer: the sandbox clock is not set: %s\n",
                   clockGiven ? "the offset cannot be written" : error.c_str());
      return 1;
    }
  }
  // The sandbox as the balance leaves the factory, as the run command seeds it (KVEL on
  // the network at its port), and the settings a new balance has, as the program hands
  // them out from its start; then the system records a seed writes over it.
  {
    std::string failed;
    DevTools::SeedOptions options;
    options.kvelPort = 9001;
    if (DevTools::SeedSandbox(options, &failed) == DevTools::SeedResult::Failed) {
      std::fprintf(stderr, "belsora-page-viewer: the sandbox is not seeded: %s\n", failed.c_str());
      return 1;
    }
  }
  // The storage the program opens at its start: what the screens read comes from the seeded root.
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::fprintf(stderr, "belsora-page-viewer: the parameter storage does not open\n");
    return 1;
  }
  for (const SystemRecord& record : systemRecords) {
    if (PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(record.id, record.bytes.constData(), 0,
                                                               record.type.c_str()) != 0) {
      std::fprintf(stderr, "belsora-page-viewer: system record %u not written\n", record.id);
      return 1;
    }
  }
  BalanceBusiness::APP_SettingsDefaults::Install();

  if (idSeries >= 0) {
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(new Viewer::ScriptedIdentifications);
    if (seeded == nullptr) seeded = new Viewer::SeededSettings;  // the screens keep it for the run
    constexpr size_t kSeriesSwitch = 143;
    if (!seeded->seed(61102, -1, kSeriesSwitch, QByteArray(1, static_cast<char>(idSeries))) ||
        !seeded->seed(61300, -1, 0, Viewer::ScriptedIdentifications::Settings()))
      return Usage();
  }
  if (seeded != nullptr) BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(seeded);
  Viewer::ScriptedHistory* history = nullptr;
  if (historyKind >= 0) {
    history = new Viewer::ScriptedHistory(static_cast<uint32_t>(historyKind), historyRecords);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(history);
  }
  if (contact != nullptr)
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(new ContactBalance(contact));
  if (adjustment != nullptr) BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(adjustment);
  if (testWeights) BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(new TestWeightBalance());
  if (publishing) BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(new PublishBalance(publish));
  if (testResult != nullptr) {
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(testResult);
    HMI::SCR_TestScreenGeneralDataHandler_C::Instance()->setCurrentTestWeightSeq(
        static_cast<unsigned char>(testWeight));
  }
  if (maintenanceMode >= 0) {
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(new Viewer::MaintenanceBalance(maintenanceTool));
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(
        new Viewer::MaintenanceSettings(static_cast<uint32_t>(maintenanceMode), maintenanceFolders));
  }
  if (links[0] >= 0 || usbDevice > 0) {
    BalanceInterface::UI_InterfaceProvider_C::SetDeviceAccessForTest(
        new Viewer::ScriptedDevices(links[0] > 0, links[1] != 0, usbDevice));
  }
  if (bluetoothListed) BalanceBusiness::SYS_PeripheralMngr_C::SetDrivers(&bluetoothDevices);
  if (usbDevice > 0) {
    HMI::SCR_DeviceDataHandler_C::Instance()->setIsUSBDevicePrompt(true);
    HMI::SCR_DeviceDataHandler_C::Instance()->setUSBInterfaceDeviceType(
        static_cast<BalanceBusiness::CFG_DeviceType_E>(usbDevice));
  }
  if (differentialState >= 0) {
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(
        new Viewer::ScriptedDifferential(differentialSamples, static_cast<uint32_t>(differentialState)));
  }
  Viewer::ScriptedSeries* series = nullptr;  // the screens keep it for the run
  // With --switch-then the series is the next page's: the switched page is shown without it.
  std::unique_ptr<Viewer::ScriptedSeries> laterSeries;
  if (seriesApplication >= 0) {
    series = new Viewer::ScriptedSeries(static_cast<BalanceBusiness::APP_ApplicationType_E>(seriesApplication),
                                        seriesSamples);
    if (switchThen >= 0)
      laterSeries.reset(series);
    else
      BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(series);
  }
  // The sweep hears every call the screens make into the business layer, those of the
  // pages the seeds show first included.
  if (sweepReport != nullptr) Viewer::RecordBusinessCalls();
  // The module's parameters as a production balance holds them once the module's dump is
  // in (the factory balance's module, then the bytes the command line changes), before
  // anything the seeds start reads them: a work page reads d and Max as it starts.
  QString profileError;
  if (!Viewer::LoadModuleProfile(QString::fromUtf8(Viewer::kFactoryModuleProfile), profileError)) {
    std::fprintf(stderr, "belsora-page-viewer: %s\n", profileError.toLocal8Bit().constData());
    return 1;
  }
  for (const Stored& item : parameters) {
    void* place = nullptr;
    uint32_t size = 0;
    if (!PlatformCore::WP_DataParameterMngr_C::GetSimpleParamInfo(item.id, &place, size) ||
        item.offset + static_cast<size_t>(item.bytes.size()) > size) {
      std::fprintf(stderr, "belsora-page-viewer: parameter %u has no such bytes\n", item.id);
      return 1;
    }
    PlatformCore::WP_DataParameterMngr_C::CopyIn(static_cast<uint8_t*>(place) + item.offset, item.bytes.constData(),
                                                 static_cast<size_t>(item.bytes.size()));
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(item.id, true);
  }
  // The units follow the parameters as they do when the weighing manager starts.
  PlatformCore::WP_WeighingUnit_I::Init();
  // The store's lists (weighing profiles, test weights) read in as the business layer's
  // start reads them, on these parameters.
  (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
  // As the module's state word reports it once its weight stream runs.
  if (lftMode >= 0)
    PlatformCore::WP_BalanceMngr_C::Instance()->BalanceStateHandler(static_cast<uint16_t>(0x0100 | lftMode));
  QGuiApplication application(argc, argv);
  Utilities::SYS_FixNumericLocale();
  QGuiApplication::setFont(
      QFont(QStringLiteral("Noto Sans, Noto Sans Display, Noto Sans SC, Noto Sans JP, Noto Sans KR")));
  HMI::GUI_RegisterTypes();
  // Asked after the language's catalogues, for what they lack.
  Viewer::MissedTranslations missedTranslations;
  if (language >= 0) (void)QCoreApplication::installTranslator(&missedTranslations);
  if (language >= 0) {
    // Before the root loads, so every binding is evaluated translated; the translator sets
    // the language's font as the program does.
    const QFont before = QGuiApplication::font();
    HMI::GUI_TranslatorManager_C::Instance()->setLanguage(
        static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(language));
    if (QGuiApplication::font() == before) {
      std::fprintf(stderr, "belsora-page-viewer: no translation for language %d\n", language);
      return 1;
    }
  }
  // The licence texts the firmware carries, which the licensing page (551) unpacks.
  if (page == 551) {
    const std::filesystem::path archive = Utilities::root_path(HMI::SCR_LicensingInformationPresenter_C::kArchive);
    std::error_code ec;
    std::filesystem::create_directories(archive.parent_path(), ec);
    if (!std::filesystem::exists(archive) &&
        !std::filesystem::copy_file(BELSORA_LICENCE_ARCHIVE, archive, std::filesystem::copy_options::none, ec)) {
      std::fprintf(stderr, "belsora-page-viewer: no licence texts at %s\n", BELSORA_LICENCE_ARCHIVE);
      return 1;
    }
  }
  // The support file the saving page (364) writes to the stick, named as its storage page
  // (363) names it before it opens the page.
  if (page == 364 && maintenanceMode >= 0) {
    auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
    maintenance->setStorageType(BalanceBusiness::CFG_STORAGE_USB);
    maintenance->setSaveSupportXMLFileName("SN12345678_support.xml");
    maintenance->setSaveSupportFileName("SN12345678_support.vks");
  }
  // The settings file the import's groups page (378) shows: the first one listed.
  for (const std::string& file : maintenanceFolders) {
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".vke") == 0) {
      HMI::SCR_MaintenanceDataHandler::Instance()->setImportExportFileName(file);
      break;
    }
  }
  QQmlApplicationEngine engine;
  if (placeholderPath != nullptr) {
    engine.rootContext()->setContextProperty(QStringLiteral("viewerPlaceholderPath"),
                                             QString::fromUtf8(placeholderPath));
    engine.rootContext()->setContextProperty(QStringLiteral("viewerPlaceholderPresenter"),
                                             QString::fromUtf8(placeholderPresenter));
  }
  HMI::GUI_PrepareEngine(engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
  auto* manager = HMI::GUI_ScreenManager_C::Instance();
  manager->Initialize(&engine);
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (window == nullptr) {
    std::fprintf(stderr, "belsora-page-viewer: the QML root did not load\n");
    return 1;
  }
  // The keyboard pages are preloaded before any page is shown, as in the program.
  manager->wait();
  QCoreApplication::processEvents();
  for (const int type : notifications)
    HMI::SCR_NotificationDataHandler_C::Instance()->saveNotificationIconType(type, true);
  for (const int type : schedulerItems)
    HMI::SCR_NotificationDataHandler_C::Instance()->saveSchedulerIconType(type, true);
  for (const int type : statusIcons)
    HMI::SCR_WorkScreenDataHandler_C::Instance()->saveCurrentDisplayIconType(type, true);
  if (routineTest[0] >= 0) SeedRoutineTest(static_cast<int>(page), routineTest);
  if (inputControlTitle != nullptr) {
    auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
    keys->set_inputControlMoreScreenCenterTitleStr(QString::fromUtf8(inputControlTitle));
    keys->set_inputControlMoreString(QString::fromUtf8(inputControlText));
  }
  // The test-weight pages' own running test; a work page has its own seed.
  if (testWeights && ((page >= 141 && page <= 144) || page == 170)) SeedTestWeightPage(static_cast<int>(page));
  if (adjustmentState[0] >= 0) SeedAdjustment(adjustmentState);
  if (recallWeight != nullptr) {
    BalanceBusiness::APP_RecallValue_ST recall{};
    std::snprintf(recall.weight, sizeof recall.weight, "%s", recallWeight);
    std::snprintf(recall.unit, sizeof recall.unit, "%s", recallUnit);
    recall.value1 = static_cast<uint16_t>(recallFlags);
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetRecallValue(recall);
  }
  for (const Stored& item : stored) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(item.id, *record, length);
    std::memcpy(record->bytes + item.offset, item.bytes.constData(), static_cast<size_t>(item.bytes.size()));
    if (BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(item.id, record.get()) != 1) {
      std::fprintf(stderr, "belsora-page-viewer: item %u not stored\n", item.id);
      return 1;
    }
  }
  // The rights follow a stored user-management switch, as in the program.
  if (!stored.empty() || loginUser != nullptr) HMI::GUI_UserManagement_C::Instance()->Init();
  // Logged in as the login page leaves a user: the rights are the user's group's.
  if (loginUser != nullptr && !HMI::GUI_UserManagement_C::Instance()->setCurrentUser(loginUser)) {
    std::fprintf(stderr, "belsora-page-viewer: no user %s to log in\n", loginUser);
    return 1;
  }
  // The work pages grey what the rights refuse from the screens' copy of them, which the
  // login page brings up to date.
  if (loginUser != nullptr) (void)HMI::SCR_WorkScreenDataHandler_C::Instance()->updateUserManagementAccess();
  if (history != nullptr) {
    auto* data = HMI::SCR_HistoryDataHandler_C::Instance();
    data->setFilterHistoryType(static_cast<BalanceBusiness::CFG_HistoryAndLogType_E>(historyKind));
    if (historyUsers) {
      data->setFilterType(2);
      data->getHistoryFilter().users = {"anna", "<b>chris</b>"};
    }
    (void)HMI::SCR_QueryHistory(*history);
    data->set_categoryIndex(historyKind);
    data->set_activityLogIndex(historyEntry);
    data->set_adjustmentHistoryIndex(historyEntry);
    data->set_serviceHistoryIndex(historyEntry);
    data->set_testHistoryIndex(historyEntry);
    data->set_softwareUpdateHistoryIndex(historyEntry);
    data->set_errorLogHistoryIndex(historyEntry);
    data->set_isFirstTimeEnterListScreen(true);
  }

  if (serviceTest != nullptr) {
    auto* models = StartedModels();
    // As requested by the host command, not yet started (no reply, no page change).
    BalanceBusiness::ServiceTest_ST test{};
    std::memcpy(test.command, serviceTest, std::strlen(serviceTest));
    test.state = 1;
    models->GetAppStateModel()->On_ServiceTestStateChanged(test);
  }

  BalanceBusiness::APP_WeighingInfo_ST weighed{};
  if (!weight.isEmpty()) {
    (void)StartedModels();
    weighed.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    std::snprintf(weighed.mainValue, sizeof weighed.mainValue, "%s", weight.toUtf8().constData());
    std::snprintf(weighed.mainUnit, sizeof weighed.mainUnit, "%s", weightUnit.toUtf8().constData());
    weighed.displayFlag = weightUnstable ? 0 : 1;  // the stable flag
    weighed.tared = weightTared ? 1 : 0;
    // What the module reports beside the weight: the raw load and the cell's temperature.
    weighed.platformValue1 = weight.toDouble();
    weighed.platformValue2 = 22.3;
    BalanceBusiness::APP_WeighingInfo_Seal(weighed);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(weighed);
    // No balance procedure runs.
    BalanceBusiness::SYS_LoadCellState_ST operating{};
    operating.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(1);
    auto* cells = HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
    cells->On_BalanceOperatingStateChanged(operating);
    cells->On_LoadcellStateChanged(operating);
  }
  if (differentialState >= 0) {
    (void)StartedModels();
    // No application switch: it would show the differential work page over the page.
    BalanceBusiness::APP_WeighingInfo_ST stable{};  // a stable weight: the right icons active
    BalanceBusiness::APP_WeighingInfo_Seal(stable);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(stable);
    auto* context = HMI::SCR_ContextualSettingDataHandler_C::Instance();
    context->set_resultDetailsCurrentIndex(seriesPosition);
    context->set_resultSampleSearchValue(QString::fromUtf8(differentialSearch));
    context->set_clickIDFromWhichResultScreen(differentialOrigin);
    HMI::SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(seriesTab);
  }
  const auto startSeries = [&] {
    (void)StartedModels();
    series->announceState();
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(
        static_cast<BalanceBusiness::APP_ApplicationType_E>(seriesApplication));
    HMI::SCR_ContextualSettingDataHandler_C::Instance()->set_resultDetailsCurrentIndex(seriesPosition);
    HMI::SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(seriesTab);
    // What the work screen's result command copies before it opens the overview.
    BalanceBusiness::APP_AppIdentificationsData_ST next{};
    (void)BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->getNextSampleIdInfo(next);
    auto* context = HMI::SCR_ContextualSettingDataHandler_C::Instance();
    context->set_tempSampleIdValue(QString::fromUtf8(next.entries[3].value));
    context->set_tempTaskID1Value(QString::fromUtf8(next.entries[0].value));
    context->set_tempTaskID2Value(QString::fromUtf8(next.entries[1].value));
    context->set_tempTaskID3Value(QString::fromUtf8(next.entries[2].value));
    // The switch shows the application's work page first, as on the balance.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  };
  if (seriesApplication >= 0 && switchThen < 0) startSeries();
  if (dynamic) {
    auto* models = StartedModels();
    models->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_DYNAMIC_WEIGHING);
    models->GetAppStateModel()->On_DynamicStateChanged(dynamicState);
    // A load of 50 g on the pan, as the weighing module would report it.
    BalanceBusiness::APP_WeighingInfo_ST weight{};
    weight.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    weight.mainDecimals = 2;
    std::snprintf(weight.mainValue, sizeof weight.mainValue, "%s", "50.03");
    std::snprintf(weight.mainUnit, sizeof weight.mainUnit, "%s", "g");
    BalanceBusiness::APP_WeighingInfo_Seal(weight);
    models->GetWeighingModle()->On_WeightUpdate(weight);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  if (snapshot) {
    // As the settings page that opens a capture screen leaves it: level 1, of the running
    // application's settings.
    auto* snapshots = HMI::SCR_SnapshotManager_C::Instance();
    snapshots->setParameterSnapshotType(HMI::SettingsType_E_Application);
    snapshots->increaseSnapshotLevel();
  }
  if (editIndex >= 0) HMI::SCR_ContextualSettingDataHandler_C::Instance()->set_editDescriptionIndex(editIndex);
  // As the user-management menu leaves them before it opens a user's or a group's pages.
  if (editUser >= 0) HMI::SCR_UserManagerDataHandler_C::Instance()->set_editOrAddUserIndex(editUser);
  if (editGroup >= 0) HMI::SCR_UserManagerDataHandler_C::Instance()->set_editGroupIndex(editGroup);
  if (addTestWeight >= 0) {
    // The catalogue's level as the list's "+" leaves it (level 2 below page 320, 1 below
    // the shortcut's page 340): the lowest free slot cleared and chosen, of the kind the
    // type choice gives it.
    auto* snapshots = HMI::SCR_SnapshotManager_C::Instance();
    snapshots->setParameterSnapshotType(HMI::SettingsType_E_WeighingOptions);
    for (int level = page >= 340 ? 1 : 2; level > 0; --level) snapshots->increaseSnapshotLevel();
    auto* options = dynamic_cast<HMI::SCR_WeighingOptionsSettingSnapshot_C*>(snapshots->getCurrentParameterSnapshot());
    if (options == nullptr || options->getFreeTestWeight() > 9) return Usage();
    const int slot = options->getFreeTestWeight();
    options->setCurrentTestWeightIndex(slot);
    options->reset(slot);
    options->setIsSimple(slot, addTestWeight == 0);
  }
  if (!adapter.empty()) {
    // Level 1 of the interface settings with what the adapter reported, as page 253 leaves
    // it before it opens the Ethernet page.
    auto* snapshots = HMI::SCR_SnapshotManager_C::Instance();
    snapshots->setParameterSnapshotType(HMI::SettingsType_E_Interface);
    snapshots->increaseSnapshotLevel();
    auto* interfaces = dynamic_cast<HMI::SCR_InterfaceSettingSnapshot_C*>(snapshots->getCurrentParameterSnapshot());
    if (interfaces == nullptr) return Usage();
    PlatformCore::device::NetworkAdapterIPConfigurations read;
    read.ethernetEnabled = true;
    read.dhcpEnabled = true;
    read.macAddress = adapter[0];
    read.ipAddress = adapter[1];
    read.netMask = adapter[2];
    read.defaultGateway = adapter[3];
    read.primaryDns = adapter[4];
    interfaces->setNetworkAdapterIPConfigurations(read);
  }
  if (idSeries >= 0) {
    auto* models = StartedModels();
    models->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_WEIGHING);
    models->GetAppStateModel()->On_SampleIdNeedPrompt(idPrompt);
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isCurrentApplicationSeriesOn(idSeries != 0);
    // What the work screen's result command and its shortcut keys copy before they open
    // the overview and the editors.
    const auto next = Viewer::ScriptedIdentifications::Next();
    auto* context = HMI::SCR_ContextualSettingDataHandler_C::Instance();
    context->set_tempSampleIdValue(QString::fromUtf8(next.entries[3].value));
    context->set_tempTaskID1Value(QString::fromUtf8(next.entries[0].value));
    context->set_tempTaskID2Value(QString::fromUtf8(next.entries[1].value));
    context->set_tempTaskID3Value(QString::fromUtf8(next.entries[2].value));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  // Page 2 is shown over a work page, not by its number.
  const bool areaPage = page == kActivitySelectionPage && demo == Demo::None && placeholderPath == nullptr && !stub;
  if (demo == Demo::List || demo == Demo::Panel) {
    auto* presenter = new Viewer::ListDemoPresenter(
        static_cast<int>(page),
        demo == Demo::List ? Viewer::ListDemoPresenter::Content::AllRows : Viewer::ListDemoPresenter::Content::Panel,
        position);
    manager->setCurrentScreen(static_cast<int>(page), presenter);
    manager->showScreenByPointer(static_cast<int>(page), presenter);
  } else if (demo == Demo::Date || demo == Demo::Time) {
    auto* presenter = new Viewer::PickerDemoPresenter(static_cast<int>(page), dateFormat, demo == Demo::Time);
    manager->setCurrentScreen(static_cast<int>(page), presenter);
    emit manager->showCurrentPage(
        demo == Demo::Time ? QStringLiteral("viewer/TimePickerPage.qml") : QStringLiteral("viewer/DatePickerPage.qml"),
        presenter);
  } else if (demo == Demo::Keyboard) {
    auto* presenter = new Viewer::KeyboardDemoPresenter(static_cast<int>(page));
    manager->setCurrentScreen(static_cast<int>(page), presenter);
    manager->showScreenByPointer(static_cast<int>(page), presenter);
  } else if (placeholderPath != nullptr) {
    auto* presenter = new HMI::SCR_StubPresenter_C(static_cast<int>(page));
    manager->setCurrentScreen(static_cast<int>(page), presenter);
    emit manager->showCurrentPage(QStringLiteral("viewer/PlaceholderPage.qml"), presenter);
  } else if (stub) {
    auto* presenter = new HMI::SCR_StubPresenter_C(static_cast<int>(page));
    manager->setCurrentScreen(static_cast<int>(page), presenter);
    manager->showScreenByPointer(static_cast<int>(page), presenter);
  } else if (areaPage) {
    // No page of the stack: the area flies in over the running application's work page
    // (basic weighing unless the seeds chose one), opened as its handle opens it.
    auto* models = StartedModels();
    if (models->GetAppSwitchModel()->getCurrentApplication() == BalanceBusiness::APP_TYPE_NONE) {
      models->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_WEIGHING);
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
    }
    manager->showActivitySelectionScreen();
  } else if (page != manager->getCurrentScreenID()) {
    if (!updatePhase.isEmpty()) SetUpdatePhase(updatePhase);
    if (upperTab >= 0) HMI::SCR_RegularScreenDataHandler_C::Instance()->set_tabIndexOfUpperScreen(upperTab);
    // A page to go back to, as every page but the work pages has one.
    if (sweepReport != nullptr) Viewer::ShowPageBelow(static_cast<int>(page));
    for (const int via : viaPages) {
      manager->showScreen(via, true);
      QCoreApplication::processEvents();
    }
    // The page before leaves its title bar behind, as a page on the way to this one would.
    if (sweepReport != nullptr || anotherPagesTitle) Viewer::LeaveAnotherPagesTitleBar();
    manager->showScreen(static_cast<int>(page), true);
  }
  const bool shown = areaPage ? HMI::SCR_ActivityAreaDataHandler_C::Instance()->showAppSelectionScreen()
                              : manager->getCurrentScreenID() == page;
  if (!shown) {
    std::fprintf(stderr, "belsora-page-viewer: page %ld cannot be shown\n", page);
    return 1;
  }
  // The module reports its weight all the time: the page shown hears it once more.
  if (!weight.isEmpty()) {
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(weighed);
    QCoreApplication::processEvents();
  }
  // A work page that no seed gave a weight hears the run command's module too: its empty pan,
  // in the module's one weighing range, which d and Max follow (before the first record the
  // page reads them for range 1).
  if (dynamic_cast<HMI::SCR_WorkPresenter_C*>(manager->getCurrentScreenPresenter()) != nullptr) {
    auto* weighing = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle();
    BalanceBusiness::APP_WeighingInfo_ST current{};
    if (weighing == nullptr || !weighing->GetCurrentWeight(current)) {
      EmptyPan(*StartedModels());
      QCoreApplication::processEvents();
    }
  }
  // The page's entry puts a main-system installation under way back to its start: the
  // picture of that phase sets it again.
  if (!updatePhase.isEmpty() && updatePhase[0] == 1 && updatePhase[4] == 0) {
    SetUpdatePhase(updatePhase);
    if (auto* shown = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter()))
      shown->setActionBar();
    QCoreApplication::processEvents();
  }

  if (resetUser != nullptr) {
    HMI::SCR_UserManagerDataHandler_C::Instance()->set_userName(QString::fromLocal8Bit(resetUser));
    HMI::SCR_UserManagerDataHandler_C::Instance()->set_passwordServiceCode(QString::fromLocal8Bit(resetCode));
  }
  if (failedUser != nullptr) {
    // As after that many wrong passwords, each typed once the last wait was over.
    for (int i = 0; i < failedLogins; ++i) HMI::SCR_LoginGuard_C::Instance().failed(failedUser);
    HMI::SCR_UserManagerDataHandler_C::Instance()->set_userName(QString::fromLocal8Bit(failedUser));
  }
  if (activityTab >= 0) OpenActivityArea(activityTab);
  if (sleep) HMI::SCR_SleepModePresenter_C::Instance()->show();
  if (tab >= 0) {
    QCoreApplication::processEvents();
    HMI::SCR_RegularScreenDataHandler_C::Instance()->tabItemClicked(tab);
  }
  if (pinyin != nullptr) {
    if (auto* keyboard = dynamic_cast<HMI::SCR_KeyboardPresenter_C*>(manager->getCurrentScreenPresenter())) {
      QCoreApplication::processEvents();
      keyboard->setDictionary(SampleDictionary());
      if (HMI::SCR_KeyboardDataHandler_C::Instance()->alphaKeyBoardInputButtonValue() != QStringLiteral("CH"))
        keyboard->inputBarKeyHandle(0);
      for (const char* letter = pinyin; *letter != '\0'; ++letter) keyboard->alphaKeyHandle(QChar::fromLatin1(*letter));
    }
  }
  if (keyPress >= 0) {
    QCoreApplication::processEvents();
    manager->onGlobalKeyPress(static_cast<HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E>(keyPress));
  }
  if (serviceInfo) {
    manager->setServiceInfoScreenIsVisible(true);
    auto* service = HMI::SCR_ServiceInformationPresenter_C::Instance();
    service->initialBalanceInfoContent();
    service->showScreen();
  }
  if (levelingAid) manager->showLevelingAidScreen();
  if (message) RaiseSampleMessage();
  if (raiseOperation != nullptr)
    HMI::SCR_MessagePresenter_C::Instance()->showCatalogueMessage(raiseOperation, raiseArguments);
  if (menuType >= 0) {
    HMI::SCR_UserManagerDataHandler_C::Instance()->set_balanceMenuLabelListType(menuType);
    HMI::SCR_UserManagerDataHandler_C::Instance()->set_balanceMenuWorkactionButtonState(menuBar);
  }

  int result = 1;
  // A few frames for the page to load and draw.
  QTimer::singleShot(500, &application, [&] {
    if (scrollTo >= 0) {
      // The text areas of the information pages and the lists of the list pages.
      for (const QString& name : {QStringLiteral("content"), QStringLiteral("flickable")}) {
        for (QQuickItem* area : window->findChildren<QQuickItem*>(name)) {
          if (!area->isVisible()) continue;
          const qreal end = area->property("contentHeight").toReal() - area->height();
          area->setProperty("contentY", end > 0 ? end * scrollTo : 0);
        }
      }
      QCoreApplication::processEvents();
    }
    if (switchThen >= 0) {
      Viewer::SwitchOffThen(*window, static_cast<int>(page), switchThen, QString::fromLocal8Bit(argv[2]), [&] {
        if (!laterSeries) return;
        BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(laterSeries.release());
        startSeries();
      });
      return;
    }
    if (sweepReport != nullptr) {
      Viewer::SweepPress(engine, *window, sweepKey, sweepRows, QString::fromLocal8Bit(sweepReport),
                         QString::fromLocal8Bit(argv[2]));
      return;
    }
    const QImage image = window->grabWindow();
    const std::vector<Viewer::DrawnText> texts = Viewer::DrawnTexts(*window);
    Viewer::ReportOverflow(texts, page);
    missedTranslations.Report(page);
    result = image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    if (result != 0) std::fprintf(stderr, "belsora-page-viewer: could not write %s\n", argv[2]);
    if (result == 0 && textsFile != nullptr && !Viewer::WriteTexts(QString::fromLocal8Bit(textsFile), texts, page)) {
      std::fprintf(stderr, "belsora-page-viewer: could not write %s\n", textsFile);
      result = 1;
    }
    // The picture stays for a look at what is missing.
    for (const QString& missing : Viewer::MissingTexts(texts, expectedTexts)) {
      std::fprintf(stderr, "belsora-page-viewer: page %ld does not show \"%s\" whole\n", page,
                   missing.toUtf8().constData());
      result = 1;
    }
    if (!expectedTitle.isEmpty() && !Viewer::ShowsTitle(texts, expectedTitle)) {
      const QStringList titles = Viewer::ShownTitles(texts);
      std::fprintf(
          stderr, "belsora-page-viewer: page %ld does not show \"%s\" whole as its title (its title items show %s)\n",
          page, expectedTitle.toUtf8().constData(),
          titles.isEmpty() ? "nothing" : ("\"" + titles.join(QStringLiteral("\", \"")) + "\"").toUtf8().constData());
      result = 1;
    }
    for (const QString& pattern : Viewer::UnmatchedPatterns(texts, expectedPatterns)) {
      std::fprintf(stderr, "belsora-page-viewer: page %ld shows no text like %s\n", page, pattern.toUtf8().constData());
      result = 1;
    }
    for (const QString& shown : Viewer::ShownTexts(texts, unwantedTexts)) {
      std::fprintf(stderr, "belsora-page-viewer: page %ld shows \"%s\"\n", page, shown.toUtf8().constData());
      result = 1;
    }
    QGuiApplication::quit();
  });
  const int exitCode = QGuiApplication::exec();
  if (sweepReport != nullptr || switchThen >= 0) result = exitCode;
  // The scene graph frees the textures of its images with the window, while the
  // application still runs.
  window->releaseResources();
  delete window;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  return result;
}

int main(int argc, char* argv[]) {
  // Before anything else: the sweep's runs are forked from here, still alone.
  if (argc == 2 && std::strcmp(argv[1], "--fork-server") == 0) return Viewer::RunForkServer(argv[0], ViewerMain);
  return ViewerMain(argc, argv);
}
