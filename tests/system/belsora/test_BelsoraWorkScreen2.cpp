// The work-screen system test, continued: the settings pages, the modes and the host's
// self tests.

#include "SandboxRoot.h"
#include "WorkScreenFixture.h"

namespace {

using namespace work_screen_test;

TEST_F(WorkScreen, TheBalanceMenuOpensTheGeneralSettingsWithItsFourTabs) {
  using K = HMI::GUI_QMLDefinitions_C;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    EXPECT_TRUE(OnGui([] { return HMI::SCR_QuickSettingsDataHandler_C::Instance()->generalCommunicationIsActive(); }));
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(171, true);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 171; }, 30s)) << "no balance menu";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_MainSetting);
      return true;
    });
    auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 30s)) << "no general settings";
    EXPECT_TRUE(WaitUntil([data] { return data->tabItemNumber() == 4; }, 30s)) << "not four tabs";
    OnGui([data] {
      data->tabItemClicked(K::QML_KeyEvent_E_Regular_Tab4);
      return true;
    });
    EXPECT_TRUE(WaitUntil([data] { return data->contentTitleMainText() == QStringLiteral("Settings - Services"); }))
        << OnGui([data] { return data->contentTitleMainText().toStdString(); });
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Back);
      return true;
    });
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 171; }, 30s)) << "Back did not return to the menu";
  });
}

// The date and time pages of the real program, with timedated played on the test bus
// behind the network-time service: a date changed on page 291 and confirmed on page 290
// is set through timedated, with one activity-log row of the old and the new clock, and
// page 172 returns. TZ is a POSIX rule, so no time-zone database is needed.
class DateTimeWorkScreen : public WorkScreen {
 protected:
  void SetUp() override {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    WorkScreen::SetUp();
    if (HasFatalFailure()) return;
    // After the sandbox: the service keeps its configuration below its root.
    timedated = TimeTest::startTimedated(bus);
    timeService = std::make_unique<TimeTest::InProcessTimeService>(bus);
  }
  void TearDown() override {
    timeService.reset();
    timedated.reset();
    ::unsetenv("TZ");
    ::tzset();
  }
  static std::vector<BalanceBusiness::CFG_Activitylog_ST> DateTimeRows() {
    std::vector<BalanceBusiness::CFG_HistoryUnions_U> list;
    (void)BalanceBusiness::UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(list,
                                                                             BalanceBusiness::CFG_HISTORY_ACTIVITY);
    std::vector<BalanceBusiness::CFG_Activitylog_ST> rows;
    for (const auto& entry : list)
      if (entry.activity.type == 4 && entry.activity.action == 3) rows.push_back(entry.activity);
    return rows;
  }

  std::unique_ptr<TestSupport::DbusMock> timedated;
  std::unique_ptr<TimeTest::InProcessTimeService> timeService;
};

TEST_F(DateTimeWorkScreen, ADateChangedOnItsPageIsSetThroughTimedatedAndLoggedOnce) {
  using K = HMI::GUI_QMLDefinitions_C;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // At an edge, in the zone set above (before the clock is set below).
    EXPECT_TRUE(TestSupport::ClockStartedAtTheEdge());
    const size_t rowsBefore = OnGui([] { return DateTimeRows().size(); });
    OnGui([] {
      auto* screens = HMI::GUI_ScreenManager_C::Instance();
      screens->showScreen(171, true);
      screens->showScreen(172, true);
      screens->showScreen(290, true);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 290; })) << "no date, time and language list";
    auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
    OnGui([data] {
      data->contentItemClicked(0);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 291; })) << "the Date row opened no date page";
    // One year on, or back from the last year offered; the year column follows the format.
    const Utilities::SYS_Date_ST picked = OnGui([] {
      auto* page = dynamic_cast<HMI::SCR_SettingsDatePresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (page == nullptr) return Utilities::SYS_Date_ST{};
      const int format = static_cast<int>(page->picker().getDateFormat());
      const auto column = format >= 4 ? K::QML_PickerIndex_E_1 : K::QML_PickerIndex_E_3;
      const bool last = page->picker().getYearValue() >= 2037;
      page->handlePickerKeyClicked(column, last ? K::QML_PickerKey_E_Decrease : K::QML_PickerKey_E_Increase);
      return Utilities::SYS_Date_ST{page->picker().getDayValue(), page->picker().getMonthValue(),
                                    page->picker().getYearValue()};
    });
    ASSERT_NE(picked.year, 0) << "page 291 is not the date page";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 290; })) << "Confirm did not return to the list";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 60s)) << "the busy page did not end";
    EXPECT_EQ(timedated->calls("SetTime").size(), 1U);
    const auto rows = OnGui([] { return DateTimeRows(); });
    ASSERT_EQ(rows.size(), rowsBefore + 1);
    Utilities::SYS_Clock_ST before{};
    Utilities::SYS_Clock_ST after{};
    std::memcpy(&before, rows.back().oldValue, sizeof before);
    std::memcpy(&after, rows.back().newValue, sizeof after);
    EXPECT_EQ(after.date.year, picked.year);
    EXPECT_EQ(after.date.month, picked.month);
    EXPECT_EQ(after.date.day, picked.day);
    EXPECT_NE(before.date.year, after.date.year);
  });
}

// A balance whose agreement is still to be accepted: the agreement page, whose OK
// accepts it, and then the work screen.
class NewBalance : public WorkScreen {
 protected:
  void SetUp() override {
    agreementAccepted = false;
    WorkScreen::SetUp();
  }
};

// A tap at the middle of the named item of the window.
void Tap(QQmlApplicationEngine& engine, const QString& name) {
  OnGui([&] {
    QQuickWindow* window = HMI::GUI_ProgramWindow(engine);
    const QQuickItem* item = FindItem(window->contentItem(), name);
    if (item != nullptr)
      QTest::mouseClick(window, Qt::LeftButton, {},
                        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return true;
  });
}

bool Shown(QQmlApplicationEngine& engine, const QString& name) {
  return WaitUntil([&] {
    const QQuickItem* item = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), name);
    return item != nullptr && item->isVisible();
  });
}

// The first byte of a user data item, read on the GUI thread.
int StoredByte(uint16_t id) {
  return OnGui([id] {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    if (BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *value, length) != 1) return -1;
    return static_cast<int>(value->bytes[0]);
  });
}

TEST_F(NewBalance, TheAgreementIsAcceptedWithTheItemAndOkAndTheWorkScreenFollows) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/eula-4-live.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 4; }, 120s)) << "page 4 never came";
    ASSERT_TRUE(Shown(engine, "eulaAccept"));
    EXPECT_EQ(StoredByte(60127), 0);
    // OK stays closed until the item is selected.
    EXPECT_FALSE(OnGui([] { return Work()->weighingActionButtonRMouseAreaEnable(); }));
    Tap(engine, "eulaAccept");
    ASSERT_TRUE(Shown(engine, "actionButtonR")) << "OK did not open";
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
    Tap(engine, "actionButtonR");
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; })) << "no work screen after OK";
    EXPECT_EQ(StoredByte(60127), 1);
  });
  EXPECT_TRUE(seen.pages.contains(4));
}

// The weighing module in production (1) or service mode (2) from its start.
class ModeBalance : public WorkScreen {
 protected:
  void Mode(int mode) {
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_opmode", "\"m\": " + std::to_string(mode))));
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_temperature", R"("c": 23.46)")));
  }
  // On the GUI thread.
  static QString Title(bool left) { return left ? Work()->workTitleLeftValue() : Work()->workTitleRightValue(); }
  static std::string TitleText(bool left) {
    return OnGui([left] { return Title(left); }).toStdString();
  }
};

TEST_F(ModeBalance, ProductionModeShowsTheDeadLoadAndTheCellTemperature) {
  Mode(1);
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/production-38-live.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 38; }, 120s)) << "page 38 never came";
    EXPECT_TRUE(WaitUntil([] { return Title(false) == QStringLiteral("23.5 °C"); })) << TitleText(false);
    EXPECT_TRUE(WaitUntil([] { return Title(true).endsWith(QStringLiteral(" g")); })) << TitleText(true);
    EXPECT_EQ(OnGui([] { return Work()->workTitleLeftLabel(); }), QStringLiteral("dead load"));
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
  });
}

TEST_F(ModeBalance, ServiceModeOffersLeavingIt) {
  Mode(2);
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/service-45-live.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 45; }, 120s)) << "page 45 never came";
    EXPECT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonC1Text() == QStringLiteral("Exit service mode") &&
             Work()->weighingActionButtonC1KeyId() == HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_ServiceModeExit;
    }));
    EXPECT_TRUE(WaitUntil([] { return Title(false) == QStringLiteral("23.5 °C"); })) << TitleText(false);
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
  });
}

// Service self-tests that a host starts over the KVEL port in service mode, walked
// through their pages as an operator would, the host told of each step.
class HostSelfTests : public ModeBalance {
 protected:
  void SetUp() override {
    ModeBalance::SetUp();
    if (HasFatalFailure()) return;
    Mode(2);
    port = FreePort();
    ASSERT_NE(port, 0);
    SeedHostService(port);
  }
  // Connects once and sends the line; true once connected.
  bool Send(const std::string& line) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!connected && std::chrono::steady_clock::now() < end) {
      connected = host.Connect(port);
      if (!connected) std::this_thread::sleep_for(100ms);
    }
    if (connected) host.Send(line);
    return connected;
  }
  // The self-test commands opened on the host's connection with the service access
  // code, as a service tool does; the reply.
  std::string OpenTests() {
    if (!Send("XU0000 " + SecurityCore::CMD_GetServiceAccessCode(SecurityCore::CMD_GROUP_XU))) return "not connected";
    return Reply();
  }
  // Sends the test's command until the balance takes it (no reply at once): a procedure
  // of the start-up (the initial zero) refuses it for a while. Empty, or the refusal.
  std::string Request(const std::string& code) {
    std::string refusal = "not connected";
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < end) {
      if (!Send(code)) return refusal;
      std::string line;
      if (!host.Line(line, 2s)) return {};
      refusal = line;
      std::this_thread::sleep_for(1s);
    }
    return refusal;
  }
  std::string Reply(std::chrono::seconds limit = 30s) {
    std::string line;
    return host.Line(line, limit) ? line : std::string("(no reply)");
  }
  static testing::AssertionResult OnPage(int page, std::chrono::seconds limit = 30s) {
    if (WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, limit)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "page " << OnGui([] { return HMI::GUI_CurrentPage(); }) << " instead of "
                                       << page;
  }
  // A row of the list page chosen, as a tap on it.
  static void Choose(int row) {
    OnGui([row] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(row);
      return true;
    });
  }
  // On the GUI thread.
  static unsigned VolumeHere() {
    unsigned volume = 99;
    auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
    return settings->GetBeepsVolume(volume) ? volume : 99u;
  }
  static unsigned Volume() {
    return OnGui([] { return VolumeHere(); });
  }
  static bool Shoot(QQmlApplicationEngine& engine, const char* name) {
    const std::string artefacts = BELSORA_TEST_ARTEFACTS;
    std::filesystem::create_directories(artefacts);
    const QString shot = QString::fromStdString(artefacts + "/" + name);
    return OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); });
  }

  uint16_t port{0};
  bool connected{false};
  kvel_test::LineClient host;
};

// The sound test: its introduction, Start told to the host, the volumes stepped by the
// test page's timer, "Report as failed" told to the host, and the volume as before.
TEST_F(HostSelfTests, TheSoundTestReportedAsFailedLeavesTheVolumeAsBefore) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::string started;
  std::string reported;
  unsigned before = 0;
  unsigned after = 0;
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(OnPage(45, 120s));
    // A volume the test does not end on.
    ASSERT_TRUE(OnGui([] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface()->SetBeepsVolume(1);
    }));
    before = Volume();
    ASSERT_EQ(OpenTests(), "XU0000 A");
    ASSERT_EQ(Request("XU0017"), "");
    ASSERT_TRUE(OnPage(46));
    EXPECT_TRUE(Shoot(engine, "service-test-46-sound-live.png"));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    started = Reply();
    ASSERT_TRUE(OnPage(47));
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 47 || VolumeHere() >= 2; }, 10s));
    EXPECT_TRUE(Shoot(engine, "service-test-47-sound-live.png"));
    // Three volumes a second apart, then the result page.
    ASSERT_TRUE(OnPage(48, 30s));
    Choose(1);
    Key(K::QML_KeyEvent_E_GreenFinish);
    reported = Reply();
    ASSERT_TRUE(OnPage(45));
    after = Volume();
  });
  EXPECT_EQ(started, "XU0017 B");
  EXPECT_EQ(reported, "XU0017 E 2");
  EXPECT_EQ(before, 1u);
  EXPECT_EQ(after, before);
  const QList<int> walked = seen.pages.mid(seen.pages.indexOf(46) - 1);
  EXPECT_EQ(walked, (QList<int>{45, 46, 47, 48, 45})) << testing::PrintToString(seen.pages);
}

// The touch test and, reported passed, the display test after it: the touch test's pages
// (50, 51, 52), then the display test's (46, 49 with its five frames, 48).
TEST_F(HostSelfTests, TheTouchTestPassedLeadsThroughTheDisplayTestToItsResult) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::string started;
  std::string reported;
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(OnPage(45, 120s));
    ASSERT_EQ(OpenTests(), "XU0000 A");
    ASSERT_EQ(Request("XU0015"), "");
    ASSERT_TRUE(OnPage(50));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    started = Reply();
    ASSERT_TRUE(OnPage(51));
    // The page's key after the fifth target.
    Key(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(OnPage(52));
    Choose(0);
    Key(K::QML_KeyEvent_E_Green_Next);
    ASSERT_TRUE(OnPage(46));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(49));
    EXPECT_TRUE(Shoot(engine, "service-test-49-display-live.png"));
    // The page ends the display test by itself after its five frames.
    ASSERT_TRUE(OnPage(48, 30s));
    EXPECT_TRUE(Shoot(engine, "service-test-48-display-live.png"));
    Choose(0);
    Key(K::QML_KeyEvent_E_GreenFinish);
    reported = Reply();
    ASSERT_TRUE(OnPage(45));
  });
  EXPECT_EQ(started, "XU0015 B");
  EXPECT_EQ(reported, "XU0015 A");
  const QList<int> walked = seen.pages.mid(seen.pages.indexOf(50) - 1);
  EXPECT_EQ(walked, (QList<int>{45, 50, 51, 52, 46, 49, 48, 45})) << testing::PrintToString(seen.pages);
}

TEST_F(GermanWorkScreen, ASamplesPrintoutLineAndCsvRowCarryPoints) {
  using namespace BalanceBusiness;
  std::string printout;
  std::string csv;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    ASSERT_TRUE(Load(12.34));
    ASSERT_TRUE(PrinterTest::WaitFor(
        [] { return std::fabs(SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - 12.34) < 0.005; }, 30s))
        << "no stable 12.34 g";
    ASSERT_TRUE(WaitUntil([] { return Work()->getStableStatus(); }));
    // The publish key of the work screen, as its button sends it.
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Publish);
      return true;
    });
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find(" g\r\n") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    EXPECT_TRUE(PrinterTest::WaitFor(
        [&] {
          const auto files = PublishTest::CsvFiles();
          csv = files.empty() ? std::string() : ExportText(files[0]);
          return csv.find("\tg\t") != std::string::npos;  // the sample's row, through its unit
        },
        60s))
        << "no CSV row on the stick: " << testing::PrintToString(csv);
    Disconnect();
  });
  EXPECT_NE(printout.find("                 12.34 g\r\n"), std::string::npos) << testing::PrintToString(printout);
  EXPECT_EQ(printout.find(','), std::string::npos) << testing::PrintToString(printout);
  // Tab-separated: a comma anywhere is a number written the German way.
  EXPECT_NE(csv.find("\t12.34\tg\t"), std::string::npos) << testing::PrintToString(csv);
  EXPECT_EQ(csv.find(','), std::string::npos) << testing::PrintToString(csv);
}

// The publishing settings saved on their screens against the simulator, with the
// printer on a pseudo-terminal and the stick: the printout switched off on page 255 and
// the export file on on page 260, both confirmed on page 254, send the next sample only to
// the stick; the printout switched back on prints the one after.
TEST_F(GermanWorkScreen, ThePublishingSettingsSavedOnTheirScreensDecideWhereTheNextSampleGoes) {
  using namespace BalanceBusiness;
  using Definitions = HMI::GUI_QMLDefinitions_C;
  std::string csv;
  std::string connected;
  std::string beforePrint;
  std::string printout;
  std::vector<uint8_t> saved;
  const auto page = [](int expected) { return WaitUntil([expected] { return HMI::GUI_CurrentPage() == expected; }); };
  const auto item = [](int index) {
    OnGui([index] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(index);
      return true;
    });
  };
  const auto onOff = [](bool on) {
    OnGui([on] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleOnOffSwitch(on);
      return true;
    });
  };
  const auto publish = [this](double grams) {
    if (!Load(grams)) return false;
    if (!PrinterTest::WaitFor(
            [grams] {
              return std::fabs(SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - grams) < 0.005;
            },
            30s))
      return false;
    if (!WaitUntil([] { return Work()->getStableStatus(); })) return false;
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(Definitions::QML_KeyEvent_E_Publish);
      return true;
    });
    return true;
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(page(24)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    // The export file off, so that the screens switch it on.
    PublishTest::EditSetting(60240, [](uint8_t* b) { b[1] = 0; });
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(254, true);
      return true;
    });
    ASSERT_TRUE(page(254));
    item(0);
    ASSERT_TRUE(page(255));
    onOff(false);
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(254));
    item(1);
    ASSERT_TRUE(page(260));
    onOff(true);
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(254));
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(24));
    saved = Record(60240);

    // The printer prints its title when it connects; nothing after that may come.
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("QUORBEL PRALDE") != std::string::npos; }, 30s));
    connected = peer->Bytes();
    ASSERT_TRUE(publish(12.34));
    EXPECT_TRUE(PrinterTest::WaitFor(
        [&] {
          const auto files = PublishTest::CsvFiles();
          csv = files.empty() ? std::string() : ExportText(files[0]);
          return csv.find("\tg\t") != std::string::npos;
        },
        60s))
        << "no CSV row on the stick: " << testing::PrintToString(csv);
    beforePrint = peer->Bytes();

    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(254, true);
      return true;
    });
    ASSERT_TRUE(page(254));
    item(0);
    ASSERT_TRUE(page(255));
    onOff(true);
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(254));
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(24));
    ASSERT_TRUE(publish(23.45));
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find(" g\r\n") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    Disconnect();
  });
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(saved[0], 0) << "printout still on";
  EXPECT_EQ(saved[1], 1) << "export file still off";
  EXPECT_NE(csv.find("\t12.34\tg\t"), std::string::npos) << testing::PrintToString(csv);
  EXPECT_EQ(beforePrint, connected) << "the printer got the sample with the printout off";
  EXPECT_NE(printout.find("23.45 g\r\n"), std::string::npos) << testing::PrintToString(printout);
}

TEST_F(SettingsWorkScreen, TheSettingsOfBasicWeighingAreSavedPrintedAndDiscarded) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> before;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> afterDiscard;
  std::string printout;
  QString unit;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    before = Settings();

    ASSERT_EQ(Edit(), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 56; })) << "Confirm on 57 did not return to 56";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; })) << "Confirm on 56 did not save";
    EXPECT_TRUE(WaitUntil([] { return Work()->getLastWeightUnit().trimmed() == QStringLiteral("mg"); }, 30s));
    unit = OnGui([] { return Work()->getLastWeightUnit().trimmed(); });
    saved = Settings();

    // The print icon of the unchanged settings.
    Key(K::QML_KeyEvent_E_ContextualSetting);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 56; }));
    Key(K::QML_KeyEvent_E_ActionBarCenter1);
    // Past the connect banner: the settings printout itself.
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("- Main unit") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    // The publishing page covers 56 until the printer is done.
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 56; }, 60s)) << "page " << HMI::GUI_CurrentPage();
    Key(K::QML_KeyEvent_E_Regular_Back);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }));

    // The same edits again, then dropped with the X of page 56 and its question's OK.
    const std::vector<uint8_t> kept = Settings();
    ASSERT_EQ(Edit(), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 56; }));
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }));
    afterDiscard = Settings();
    EXPECT_EQ(afterDiscard, kept);
    Disconnect();
  });
  ASSERT_GT(saved.size(), 143u);
  EXPECT_EQ(before.at(143), 0) << "the series was on already";
  EXPECT_EQ(saved[143], 1) << "the series did not reach the store";
  EXPECT_EQ(unit.toStdString(), "mg");
  EXPECT_NE(printout.find("WEIGHING SETTINGS"), std::string::npos) << printout;
  EXPECT_NE(printout.find("- Main unit           mg"), std::string::npos) << printout;
}

TEST_F(AutomationWorkScreen, ThePresetTareKeySetsTheModulesTareAndApplyWithoutAChangeSendsItAgain) {
  using K = HMI::GUI_QMLDefinitions_C;
  using Tare = HMI::SCR_PresetTarePresenter_C;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> afterApply;
  std::vector<uint8_t> afterRestricted;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    int mark = Mark();
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72)) << "the preset tare key did not open page 72";
    // Each try from an empty entry, once the page is set up.
    EXPECT_TRUE(WaitUntil(SwitchedOnAtTenGrams))
        << "10 g was not taken, range "
        << OnGui([] { return Shown<Tare>() != nullptr ? Shown<Tare>()->rangeHint() : QString(); }).toStdString();
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 72 did not return to the work screen";
    EXPECT_TRUE(ProcedureSince(27, mark)) << "the module got no preset tare";
    ASSERT_TRUE(Load(50.0));
    EXPECT_TRUE(WaitUntil([] {
      return Weight() == "40.00" && Work()->getNetStatus() &&
             Work()->getDisplayedIconList().contains(K::StatusIconType_E_CalculatedValue);
    })) << Weight().toStdString();
    saved = Settings(61200);

    // Apply with nothing changed: the tare again, no setting written.
    mark = Mark();
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Apply did not return to the work screen";
    EXPECT_TRUE(ProcedureSince(27, mark)) << "Apply sent no preset tare";
    afterApply = Settings(61200);

    // A user who may not configure applications: the page takes no edit.
    ASSERT_TRUE(OnGui([] { return static_cast<bool>(GuiTest::LogInTester(true, {{93, 0}})); }));
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72));
    ASSERT_TRUE(WaitUntil([] { return Shown<Tare>() != nullptr && !Shown<Tare>()->rangeHint().isEmpty(); }));
    EXPECT_TRUE(OnGui([] {
      auto* tare = Shown<Tare>();
      if (tare == nullptr || !tare->inhibited()) return false;
      tare->contentTitleOnOffSwitch(false);
      tare->inputBarKeyHandle(2);
      tare->numberKeyHandle(QLatin1Char('5'));
      return tare->text() == QStringLiteral("10");
    })) << "a restricted user's edit was taken";
    Key(K::QML_KeyEvent_E_Regular_Back);
    EXPECT_TRUE(OnPage(24));
    afterRestricted = Settings(61200);
    EXPECT_TRUE(OnGui([] { return static_cast<bool>(GuiTest::LogInTester(false, {})); }));
  });
  ASSERT_GT(saved.size(), 10u);
  EXPECT_EQ(saved[0], 1) << "the switch was not stored";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()) + 8, 2), "10");
  EXPECT_EQ(afterApply, saved);
  EXPECT_EQ(afterRestricted, saved);
}

// Preset tare 10 g switched on and then off on page 72: the net weight of a 100 g load
// reads 90 g, then 100 g again, and the module was told to clear its preset tare.
TEST_F(AutomationWorkScreen, ThePresetTareSwitchedOffOnItsPageIsClearedAtTheModule) {
  using K = HMI::GUI_QMLDefinitions_C;
  using Tare = HMI::SCR_PresetTarePresenter_C;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(Load(100.0));
    int mark = Mark();
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72));
    ASSERT_TRUE(WaitUntil(SwitchedOnAtTenGrams));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(24));
    EXPECT_TRUE(ProcedureSince(27, mark)) << "the module got no preset tare";
    EXPECT_TRUE(WaitUntil([] { return Weight() == "90.00" && Work()->getNetStatus(); })) << Weight().toStdString();

    mark = Mark();
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72));
    ASSERT_TRUE(WaitUntil([] {
      auto* tare = Shown<Tare>();
      if (tare == nullptr || tare->rangeHint().isEmpty()) return false;
      tare->contentTitleOnOffSwitch(false);
      return true;
    }));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(24)) << "the switch-off was not confirmed";
    // Procedure 27 with its flag false (the boolean's tag 07, value 00).
    EXPECT_TRUE(SimProcess::Ok(sim.Call("wait_for",
                                        R"("pattern": {"dir": "in", "intf": 272, "proc": 27, "args_prefix": "0700"},)"
                                        R"( "timeout": 20, "since": )" +
                                            std::to_string(mark),
                                        30000)))
        << "the module's preset tare was not cleared";
    EXPECT_TRUE(WaitUntil([] { return Weight() == "100.00"; })) << Weight().toStdString();
    const std::vector<uint8_t> saved = Settings(61200);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved[0], 0) << "the switch-off was not stored";
  });
}

TEST_F(AutomationWorkScreen, AutomaticZeroAtFiveGramsZeroesOnceAndDiscardedEditsLeaveTheRecord) {
  using K = HMI::GUI_QMLDefinitions_C;
  using Zero = HMI::SCR_AutomaticZeroPresenter_C;
  size_t zeroes = 0;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  // Page 69 from the Automation tab of page 56 with the threshold typed.
  const auto edit = [](const char* threshold) -> std::string {
    Key(K::QML_KeyEvent_E_ContextualSetting);
    if (!OnPage(56)) return "page 56 did not come";
    if (!ClickTo(24, 0, 69)) return "page 69 did not come";
    const bool typed = WaitUntil([threshold] {
      auto* zero = Shown<Zero>();
      if (zero == nullptr || zero->rangeHint().isEmpty()) return false;
      zero->contentTitleOnOffSwitch(true);
      zero->inputBarKeyHandle(2);
      for (const char* c = threshold; *c != 0; ++c) zero->numberKeyHandle(QLatin1Char(*c));
      return zero->text() == QLatin1String(threshold) && zero->checkCurrentValueValid();
    });
    return typed ? std::string() : std::string("the threshold was not taken");
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(AutomaticZeroOffered());
    ASSERT_EQ(edit("5"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56)) << "Confirm on 69 did not return to 56";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 56 did not save";

    const int mark = Mark();
    ASSERT_TRUE(Load(20.0));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "20.00" && Work()->getStableStatus(); }));
    ASSERT_TRUE(Load(4.0));
    EXPECT_TRUE(ProcedureSince(6, mark)) << "no automatic zero at the simulator";
    EXPECT_TRUE(WaitUntil([] { return Weight() == "0.00" && Work()->getStableStatus(); })) << Weight().toStdString();
    zeroes = ProceduresSince(6, mark);

    // The same page's edits dropped with the X of page 56 and its question's OK.
    kept = Settings();
    ASSERT_EQ(edit("7"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56));
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(OnPage(24));
    afterDiscard = Settings();
  });
  EXPECT_EQ(zeroes, 1u);
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(afterDiscard, kept);
}

// The report header of basic weighing against the simulator, with a printer on a
// pseudo-terminal: the Report tab of page 56 opens page 77, where the title line is
// switched on and "MY LAB" typed on page 78; Confirm on 78, 77 and 56 saves record 61600,
// and the next sample printout carries the title in its header. The same edits discarded
// leave the record as it was, byte for byte.
class ReportWorkScreen : public AutomationWorkScreen {
 protected:
  static constexpr uint16_t kReportRecord = 61600;
  // Page 77 from page 56, the title switched on and typed on page 78, back on 77.
  static std::string Edit(const char* title) {
    using K = HMI::GUI_QMLDefinitions_C;
    Key(K::QML_KeyEvent_E_ContextualSetting);
    if (!OnPage(56)) return "page 56 did not come";
    if (!ClickTo(25, 0, 77)) return "page 77 did not come";
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentNestCheckBoxClicked(1, true);
      return true;
    });
    bool editor = false;
    for (int i = 0; i < 20 && !editor; ++i) {
      OnGui([] {
        HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(1);
        return true;
      });
      editor = WaitUntil([] { return HMI::GUI_CurrentPage() == 78; }, 1s);
    }
    if (!editor) return "page 78 did not come";
    const bool typed = WaitUntil([title] {
      auto* entry = Shown<HMI::SCR_EditReportHeaderTitlePresenter_C>();
      if (entry == nullptr) return false;
      entry->inputBarKeyHandle(2);
      for (const char* c = title; *c != 0; ++c) entry->alphaKeyHandle(QLatin1Char(*c));
      return entry->titleText() == QLatin1String(title);
    });
    if (!typed) return "the title was not taken";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    return OnPage(77) ? std::string() : std::string("Confirm on 78 did not return to 77");
  }
};

TEST_F(ReportWorkScreen, ATitleSavedThroughTheReportPagesHeadsTheNextPrintout) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  std::string printout;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    ASSERT_EQ(Edit("MY LAB"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56)) << "Confirm on 77 did not return to 56";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 56 did not save";
    saved = Record(kReportRecord);

    ASSERT_TRUE(Load(12.34));
    // The stable state of the empty pan may still stand: wait for the load itself.
    ASSERT_TRUE(PrinterTest::WaitFor(
        [] {
          return std::fabs(BalanceBusiness::SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - 12.34) <
                 0.005;
        },
        30s))
        << "no stable 12.34 g";
    ASSERT_TRUE(WaitUntil([] { return Work()->getStableStatus(); }, 30s));
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Publish);
      return true;
    });
    // The printer's lines arrive paced: wait for the whole sample line.
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("12.34 g\r\n") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();

    // The same edits again, then dropped with the X of page 56 and its question's OK.
    kept = Record(kReportRecord);
    ASSERT_EQ(Edit("OTHER LAB"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56));
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(OnPage(24));
    afterDiscard = Record(kReportRecord);
    Disconnect();
  });
  ASSERT_GT(saved.size(), 97u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()), 7), std::string("MY LAB", 7));
  EXPECT_EQ(saved[97], 1) << "the title line is not on";
  EXPECT_NE(printout.find("MY LAB"), std::string::npos) << testing::PrintToString(printout);
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(afterDiscard, kept);
}

// The density settings against the simulator with density running: page 424 (opened as
// the density work screen's settings key will open it), the custom liquid on 426, its
// name "Ethanol" on 430, its density 0.789 on 432 and its temperature 25.0 on 428,
// confirmed up to 424 and saved, reach record 61109; the same edits discarded leave the
// record as it was, byte for byte.
class DensitySettingsWorkScreen : public AutomationWorkScreen {
 protected:
  static constexpr uint16_t kDensityRecord = 61109;
  // 424 to 426 custom, 430 the name, back to 424, then 432 and 428 with their numbers.
  static std::string Edit(const QString& liquid, const char* density, const char* temperature) {
    using K = HMI::GUI_QMLDefinitions_C;
    OnGui([] {
      // The density work page is a stand-in still: no determination runs, as its own
      // presenter will say once it is built.
      Work()->set_isNeedInactiveContextualsetting(false);
      HMI::GUI_ScreenManager_C::Instance()->showScreen(424, true);
      return true;
    });
    if (!OnPage(424)) return "page 424 did not come";
    if (!ClickTo(21, 4, 426)) return "page 426 did not come";
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentRadioClicked(1);
      return true;
    });
    if (!ClickTo(21, 1, 430)) return "page 430 did not come";
    const bool named = WaitUntil([&liquid] {
      auto* name = Shown<HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C>();
      if (name == nullptr) return false;
      name->inputBarKeyHandle(2);
      for (const QChar c : liquid) name->alphaKeyHandle(c);
      return name->text() == liquid;
    });
    if (!named) return "no name page";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(426)) return "Confirm on 430 did not return to 426";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(424)) return "Confirm on 426 did not return to 424";
    const std::pair<int, const char*> numbers[] = {{6, density}, {5, temperature}};
    for (const auto& [item, text] : numbers) {
      const int page = item == 6 ? 432 : 428;
      if (!ClickTo(21, item, page)) return "page " + std::to_string(page) + " did not come";
      const bool typed = WaitUntil([text = text] {
        auto* entry = Shown<HMI::SCR_RangeNumberEntryBase_C>();
        if (entry == nullptr || entry->rangeHint().isEmpty()) return false;
        entry->inputBarKeyHandle(2);
        for (const char* c = text; *c != 0; ++c) entry->numberKeyHandle(QLatin1Char(*c));
        return entry->text() == QLatin1String(text) && entry->checkCurrentValueValid();
      });
      if (!typed) return std::string(text) + " was not taken";
      Key(K::QML_KeyEvent_E_Regular_Confirm);
      if (!OnPage(424)) return "Confirm on " + std::to_string(page) + " did not return to 424";
    }
    return {};
  }
};

TEST_F(DensitySettingsWorkScreen, TheCustomLiquidIsSavedAndDiscarded) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  std::string printout;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance->ActiveApplication(BalanceBusiness::APP_TYPE_DENSITY);
    }));
    EXPECT_TRUE(OnPage(27)) << "the density work page did not come";
    // The sandbox's density record names no liquid yet: distilled water, as a new balance has it.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (owner->GetUserData(kDensityRecord, *value, length) == 0 || length < 164) return false;
      const int32_t water = 1;
      std::memcpy(value->bytes + 160, &water, sizeof water);
      return owner->SetUserData(kDensityRecord, value.get()) == 1;
    }));

    ASSERT_EQ(Edit(QStringLiteral("Ethanol"), "0.789", "25.0"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 424; })) << "Confirm on 424 did not save";
    saved = Settings(kDensityRecord);

    // The saved settings printed from 424: the custom liquid with its temperature and density.
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(424, true);
      return true;
    });
    ASSERT_TRUE(OnPage(424));
    Key(K::QML_KeyEvent_E_ActionBarCenter1);
    // The printer's lines arrive paced: wait for the end of the density's value, which
    // comes on the line after its label.
    EXPECT_TRUE(PrinterTest::WaitFor(
        [&] {
          const std::string bytes = peer->Bytes();
          const auto at = bytes.find("Aux. liquid density");
          return at != std::string::npos && bytes.find("g/cm3\r\n", at) != std::string::npos;
        },
        60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    // The publishing page covers 424 until the printer is done.
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 424; }, 60s)) << "page " << HMI::GUI_CurrentPage();
    Key(K::QML_KeyEvent_E_Regular_Back);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 424; }));
    Disconnect();

    // Other values through the same pages, then dropped with the X of page 424 and its question's OK.
    kept = Settings(kDensityRecord);
    ASSERT_EQ(Edit(QStringLiteral("Brine"), "1.2", "22.0"), "");
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 424; }));
    afterDiscard = Settings(kDensityRecord);
  });
  ASSERT_GE(saved.size(), 288u);
  EXPECT_EQ(saved[160], 2) << "the custom liquid was not stored";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()) + 164), "Ethanol");
  double temperature = 0;
  double density = 0;
  std::memcpy(&temperature, saved.data() + 272, sizeof temperature);
  std::memcpy(&density, saved.data() + 280, sizeof density);
  EXPECT_DOUBLE_EQ(temperature, 25.0);
  EXPECT_DOUBLE_EQ(density, 0.789);
  EXPECT_EQ(afterDiscard, kept);
  EXPECT_NE(printout.find("DENSITY SETTINGS"), std::string::npos) << printout;
  EXPECT_NE(printout.find("Ethanol"), std::string::npos) << printout;
  EXPECT_NE(printout.find("25.0 "), std::string::npos) << printout;
  EXPECT_NE(printout.find("0.78900 g/cm3"), std::string::npos) << printout;
}

// The editors that the dynamic and differential work screens open from their keys (441
// from key 36, 518 from key 99, 519 from key 100; opened here as those keys will), and
// the back-weighing difference unit below page 445, against the simulator: each edit
// discarded leaves its record byte for byte, each confirmed one reaches it, and the
// dynamic weighing application reports the confirmed duration to the host.
class ApplicationEditorsWorkScreen : public AutomationWorkScreen {
 protected:
  void SetUp() override {
    AutomationWorkScreen::SetUp();
    if (HasFatalFailure()) return;
    port = FreePort();
    ASSERT_NE(port, 0);
    SeedHostService(port);
  }
  static bool Start(BalanceBusiness::APP_ApplicationType_E application, int workPage) {
    OnGui([application] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->ActiveApplication(
          application);
    });
    return OnPage(workPage);
  }
  static bool Open(int page) {
    OnGui([page] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(page, false);
      return true;
    });
    return OnPage(page);
  }
  // The number typed on the number page shown; whether it took it.
  static bool Type(const char* text, bool valid) {
    return WaitUntil([text, valid] {
      auto* entry = Shown<HMI::SCR_RangeNumberEntryBase_C>();
      if (entry == nullptr || entry->rangeHint().isEmpty()) return false;
      entry->inputBarKeyHandle(2);
      for (const char* c = text; *c != 0; ++c) entry->numberKeyHandle(QLatin1Char(*c));
      return entry->text() == QLatin1String(text) && entry->checkCurrentValueValid() == valid;
    });
  }
  // The item of the choice page shown tapped until its value is taken: the list is built
  // once the page's QML has loaded.
  static bool Choose(int item, int value) {
    return WaitUntil([item, value] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(item);
      auto* page = Shown<HMI::SCR_ApplicationChoicePresenter_C>();
      return page != nullptr && page->value() == value;
    });
  }
  std::string Ask(const std::string& line) { return AskHost(host, port, connected, line); }

  uint16_t port{0};
  bool connected{false};
  kvel_test::LineClient host;
};

TEST_F(ApplicationEditorsWorkScreen, TheWorkScreensEditorsApplyOnlyWhatIsConfirmed) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> dynamicKept, dynamicAfterDiscard, dynamicSaved;
  std::vector<uint8_t> differentialKept, differentialAfterDiscard, differentialSaved;
  std::vector<uint8_t> backKept, backAfterDiscard, backSaved;
  std::string duration;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";

    // Dynamic weighing: 25 s typed and left with Back, then 10 s confirmed; "2" is never
    // confirmed.
    ASSERT_TRUE(Start(BalanceBusiness::APP_TYPE_DYNAMIC_WEIGHING, 30)) << "the dynamic work page did not come";
    dynamicKept = Settings(61107);
    ASSERT_TRUE(Open(441));
    ASSERT_TRUE(Type("25", true));
    Key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(OnPage(30)) << "Back on 441 did not return";
    dynamicAfterDiscard = Settings(61107);
    ASSERT_TRUE(Open(441));
    ASSERT_TRUE(Type("2", false));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_EQ(OnGui([] { return HMI::GUI_CurrentPage(); }), 441) << "a partial duration was confirmed";
    ASSERT_TRUE(Type("10", true));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(30)) << "Confirm on 441 did not return";
    dynamicSaved = Settings(61107);
    duration = Ask("SM4");

    // Differential weighing: 12 samples and sample by sample, discarded, then confirmed.
    ASSERT_TRUE(Start(BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING, 511))
        << "the differential work page did not come";
    // The sandbox's store has no differential-weighing record yet: 5 samples of one
    // back-weighing, initial weights first.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (owner->GetUserData(61112, *value, length) == 1 && length >= 172) return true;
      std::memset(value->bytes, 0, sizeof value->bytes);
      value->bytes[152] = 5;
      value->bytes[153] = 1;
      return owner->SetUserData(61112, value.get()) == 1;
    }));
    differentialKept = Settings(61112);
    ASSERT_TRUE(Open(518));
    ASSERT_TRUE(Type("12", true));
    Key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(OnPage(511));
    const int sequence = differentialKept.size() > 156 && differentialKept[156] != 0 ? 0 : 1;
    ASSERT_TRUE(Open(519));
    ASSERT_TRUE(Choose(sequence, sequence));
    Key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(OnPage(511));
    differentialAfterDiscard = Settings(61112);
    ASSERT_TRUE(Open(518));
    ASSERT_TRUE(Type("12", true));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(511)) << "Confirm on 518 did not return";
    ASSERT_TRUE(Open(519));
    ASSERT_TRUE(Choose(sequence, sequence));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(511)) << "Confirm on 519 did not return";
    differentialSaved = Settings(61112);

    // Back weighing: "% Abs." toggled on 446 below the settings 445, discarded with the
    // settings (the X of 445 and its question's OK), then saved.
    ASSERT_TRUE(Start(BalanceBusiness::APP_TYPE_BACK_WEIGHING, 31)) << "the back-weighing work page did not come";
    backKept = Settings(61111);
    ASSERT_GE(backKept.size(), 164u);
    for (const bool save : {false, true}) {
      OnGui([] {
        Work()->set_isNeedInactiveContextualsetting(false);
        Work()->set_backWeighingDuringMeasurement(false);
        HMI::GUI_ScreenManager_C::Instance()->showScreen(445, true);
        return true;
      });
      ASSERT_TRUE(OnPage(445));
      ASSERT_TRUE(ClickTo(21, 1, 446)) << "page 446 did not come";
      ASSERT_TRUE(Choose(2, backKept[153] ^ 0x04));
      Key(K::QML_KeyEvent_E_Regular_Confirm);
      ASSERT_TRUE(OnPage(445)) << "Confirm on 446 did not return";
      if (save) {
        Key(K::QML_KeyEvent_E_Regular_Confirm);
        EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 445; })) << "Confirm on 445 did not save";
        backSaved = Settings(61111);
      } else {
        EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
        EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 445; }));
        backAfterDiscard = Settings(61111);
      }
    }
  });
  ASSERT_GE(dynamicSaved.size(), 164u);
  EXPECT_EQ(dynamicAfterDiscard, dynamicKept);
  EXPECT_EQ(dynamicSaved[152] | dynamicSaved[153] << 8, 10);
  EXPECT_EQ(duration, "SM4 A 10");

  ASSERT_GE(differentialSaved.size(), 172u);
  EXPECT_EQ(differentialAfterDiscard, differentialKept);
  EXPECT_EQ(differentialSaved[152], 12);
  EXPECT_EQ(differentialSaved[156], differentialKept[156] != 0 ? 0 : 1);

  ASSERT_GE(backSaved.size(), 164u);
  EXPECT_EQ(backAfterDiscard, backKept);
  EXPECT_EQ(backSaved[153], backKept[153] ^ 0x04) << "only the % Abs. bit changes";
}

// "% Abs." chosen on 446 below the back-weighing settings and saved: the next result
// printout carries the absolute percentage.
TEST_F(ApplicationEditorsWorkScreen, TheAbsolutePercentChosenOn446IsPrintedWithTheNextResult) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::string printout;
  uint8_t units = 0;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    // Immediate capture without series and container, the difference in weight only.
    PublishTest::EditSetting(61111, [](uint8_t* b) {
      const uint32_t immediate = 1;
      std::memcpy(b + 112, &immediate, sizeof immediate);
      b[143] = 0;
      b[152] = 0;
      b[153] = 0x01;
    });
    if (HasFatalFailure()) return Disconnect();
    ASSERT_TRUE(Start(BalanceBusiness::APP_TYPE_BACK_WEIGHING, 31)) << "the back-weighing work page did not come";
    OnGui([] {
      Work()->set_isNeedInactiveContextualsetting(false);
      Work()->set_backWeighingDuringMeasurement(false);
      HMI::GUI_ScreenManager_C::Instance()->showScreen(445, true);
      return true;
    });
    ASSERT_TRUE(OnPage(445));
    ASSERT_TRUE(ClickTo(21, 1, 446)) << "page 446 did not come";
    ASSERT_TRUE(Choose(2, 0x05));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(445)) << "Confirm on 446 did not return";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(31)) << "Confirm on 445 did not save";
    units = Settings(61111).at(153);

    // A sample of 10 g that dries to 9.5 g.
    const auto app = [] {
      return std::dynamic_pointer_cast<BalanceBusiness::APP_BackWeighingAppl_C>(
          BalanceBusiness::APP_ApplicationManager_C::Instance()->GetCurrentApplication());
    };
    const auto event = [](uint32_t e) {
      OnGui([e] {
        auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
        return balance->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(e));
      });
    };
    const auto state = [&app](BalanceBusiness::APP_BackWeighingState_E s) {
      return PrinterTest::WaitFor([&] { return app() != nullptr && app()->GetState() == s; }, 30s);
    };
    ASSERT_TRUE(Load(0.0));
    event(13);
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_PLACE_SAMPLE));
    ASSERT_TRUE(Load(10.0));
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_SAMPLE_ON));
    event(14);
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_INITIAL_TAKEN));
    ASSERT_TRUE(Load(9.5));
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_TREATED_ON));
    event(14);
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_BOTH_TAKEN));
    event(14);
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("%Abs.") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    Disconnect();
  });
  EXPECT_EQ(units, 0x05);
  // 9.5 g of 10 g, with the decimals the record holds.
  const auto line = printout.find("%Abs.");
  ASSERT_NE(line, std::string::npos) << printout;
  const std::string row = printout.substr(line, printout.find('\n', line) - line);
  EXPECT_NE(row.find(" 95"), std::string::npos) << printout;
}

// 'As found' switched off on the internal adjustment's settings page (155, from the
// contextual-setting key of its work page) and saved: the internal adjustment that
// follows asks the simulator for the adjustment step alone, without the as-found test
// step before it.
TEST_F(SettingsWorkScreen, AsFoundSwitchedOffOnPage155LeavesOnlyTheAdjustmentStep) {
  using K = HMI::GUI_QMLDefinitions_C;
  int stored = -1;
  std::string steps;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    // 'As found' on, 'As left' off in the store.
    ASSERT_TRUE(StoreInternalAdjustment({{152, 1}, {153, 0}}));
    ASSERT_TRUE(OpenInternalAdjustment());
    Key(K::QML_KeyEvent_E_ContextualSetting);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 155; })) << "page 155 did not come";
    Click(K::QML_KeyEvent_E_Regular_Tab1, 2);
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 39; })) << "Confirm on 155 did not return";
    stored = StoredInternalAdjustment(152);
    const std::string mark = sim.Call("mark");
    const size_t at = mark.find("\"result\": ");
    ASSERT_NE(at, std::string::npos) << mark;
    const std::string since = mark.substr(at + 10, mark.find_first_not_of("0123456789", at + 10) - at - 10);
    ASSERT_TRUE(StartInternalAdjustmentToItsResult())
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
    steps = sim.Call("events", "\"since\": " + since + R"(, "dir": "in", "intf": 272, "proc": 8)");
  });
  EXPECT_EQ(stored, 0) << "the switch did not reach the store";
  // The module's StartInternalAdjustment calls: process 1 is the adjustment, 0 the
  // as-found test.
  EXPECT_NE(steps.find("\"name\": \"StartInternalAdjustment\""), std::string::npos) << steps;
  EXPECT_EQ(steps.find("\"process\": 0"), std::string::npos) << steps;
  EXPECT_NE(steps.find("\"process\": 1"), std::string::npos) << steps;
}

// The software-changed message of a start on another slot than the update-information
// file expects: its green confirm, through the screen manager's message key, keeps the
// booted slot under both keys, so the next start finds nothing changed. Its picture is
// kept.
}  // namespace
