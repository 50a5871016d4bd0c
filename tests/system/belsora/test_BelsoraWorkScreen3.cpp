// The work-screen system test, continued: messages, histories, users and updates.

#include "ApplicationSteps.h"
#include "SandboxRoot.h"
#include "WorkScreenFixture.h"

namespace {

using namespace work_screen_test;

class MessageAnswers : public WorkScreen {
 protected:
  void SetUp() override {
    WorkScreen::SetUp();
    if (HasFatalFailure()) return;
    std::filesystem::create_directories(std::filesystem::path(InfoFile()).parent_path());
    std::ofstream(InfoFile()) << "[General]\nisFirstStartup=true\nFirstStartupSlotName=rootfs.1\nSlotName=rootfs.1\n";
  }
  static std::string InfoFile() {
    return std::string(std::getenv("BELSORA_ROOT")) + BalanceInterface::IMP_MaintenanceUpdateSom_C::kUpdateInfoFile;
  }
  static std::string InfoText() {
    std::ifstream in(InfoFile());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The booted slot is rootfs.0.
  std::unique_ptr<TestSupport::DbusMock> rauc = RaucTest::startRauc(bus);
};

TEST_F(MessageAnswers, SoftwareChangedConfirmKeepsTheBootedSlot) {
  constexpr int kSoftwareChanged = 217;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/message-software-changed.png");
  QFile::remove(shot);
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(WaitUntil([&] { return messages->getMsgScreenSerialNumber() == kSoftwareChanged; }, 60s))
        << "the software-changed message was not shown";
    const QQuickItem* top = OnGui([&]() -> const QQuickItem* {
      return FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "topMessageScreen");
    });
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return top->isVisible(); }, 20s));
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
    EXPECT_EQ(InfoText().find("SlotName=rootfs.0"), std::string::npos) << "written before the confirm";

    // Its green OK, pressed as a person presses it.
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    EXPECT_TRUE(WaitUntil([&] { return !messages->isVisible(); }, 20s));
    // What the next start asks before it shows the message.
    EXPECT_FALSE(OnGui([] { return BalanceInterface::IMP_MaintenanceUpdateSom_C::isBootChanged(); }));
    // Later updates of the work screen raise it no more.
    EXPECT_FALSE(WaitUntil([&] { return messages->isVisible(); }, 3s));
  });
  const std::string info = InfoText();
  EXPECT_NE(info.find("FirstStartupSlotName=rootfs.0"), std::string::npos) << info;
  EXPECT_NE(info.find("\nSlotName=rootfs.0"), std::string::npos) << info;
  const QImage image(shot);
  EXPECT_FALSE(image.isNull()) << shot.toStdString();
}

// The history screens from the balance menu on the seeded balance, reached by touch: the
// activity log, which the program's own start-up has written to, lists its power-on
// entry; its back arrow leads through the history top level to the menu.
TEST_F(WorkScreen, TheBalanceMenuOpensTheActivityLogWithThePowerOnEntry) {
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    ASSERT_TRUE(screen->Press(QStringLiteral("Menu")));
    ASSERT_TRUE(screen->WaitForPage(171));
    ASSERT_TRUE(screen->Press(QStringLiteral("History")));
    ASSERT_TRUE(screen->WaitForPage(389));
    ASSERT_TRUE(screen->Press(QStringLiteral("Activity log")));
    ASSERT_TRUE(screen->WaitForPage(397));
    EXPECT_TRUE(screen->WaitForText(QStringLiteral("Balance power-on")));
    for (const int page : {389, 171}) {
      ASSERT_TRUE(screen->Press(QStringLiteral("\u2190")));
      EXPECT_TRUE(screen->WaitForPage(page));
    }
    EXPECT_EQ(OnGui([] { return HMI::SCR_HistoryDataHandler_C::Instance()->getHistoryDataList()->capacity(); }), 0u)
        << "the records are freed with the top level";
  });
}

// Two records of each of the six histories stored through the history manager while the
// program runs, reached by touch: each list from the top level shows the newer first, its
// first row opens the details with the stored values, Forward steps to the older, the back
// arrow returns to the list.
TEST_F(WorkScreen, EachHistoryListOpensItsNewestRecordInItsDetailsAndStepsToTheOlder) {
  using namespace BalanceBusiness;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // Taken once: the service row shows the newer record's date, which the balance's
    // midnight must not move between storing and looking.
    const Utilities::SYS_Clock_ST clocks[2] = {ClockDaysAgo(0), ClockDaysAgo(1)};
    ASSERT_TRUE(OnGui([&clocks] {
      const auto clockOf = [&clocks](int older) { return clocks[older]; };
      auto* store = UTL_HistoryMngr_C::Instance();
      auto record = std::make_unique<CFG_HistoryUnions_U>();
      bool stored = true;
      for (int older = 1; older >= 0; --older) {
        const Utilities::SYS_Clock_ST clock = clockOf(older);
        *record = CFG_HistoryUnions_U();
        record->adjustment.category = older != 0 ? 1 : 2;
        record->adjustment.clock = clock;
        stored = stored && store->StoreAdjustmentHistory(record->adjustment) == 1;
        *record = CFG_HistoryUnions_U();
        record->routineTest.testType = older != 0 ? 0 : 1;
        record->routineTest.clock = clock;
        stored = stored && store->StoreRoutineTestHistory(record->routineTest) == 1;
        *record = CFG_HistoryUnions_U();
        record->service.clock = clock;
        record->service.lastService = clock.date;
        std::snprintf(record->service.text, sizeof record->service.text, "%s", older != 0 ? "Old Tech" : "New Tech");
        stored = stored && store->StoreServiceHistory(record->service) == 1;
        *record = CFG_HistoryUnions_U();
        record->activity.type = older != 0 ? 24 : 6;
        record->activity.clock = clock;
        stored = stored && store->StoreActivityLog(record->activity, clock) == 1;
        *record = CFG_HistoryUnions_U();
        record->software.type = older != 0 ? 0 : 2;
        record->software.clock = clock;
        std::snprintf(record->software.versions[0], sizeof record->software.versions[0], "%s",
                      older != 0 ? "3.3.0" : "3.4.0");
        stored = stored && store->StoreSoftwareHistory(record->software) == 1;
        *record = CFG_HistoryUnions_U();
        record->error.category = older != 0 ? 1 : 5;
        record->error.clock = clock;
        stored = stored && store->StoreErrorLog(record->error) == 1;
      }
      return stored;
    }));
    // Each history by its name on the top level, its newest row by what the row shows.
    struct Case {
      const char* history;
      int list, details;
      const char* row;  // its newest row's text; none: the date of today
      const char* newer;
      const char* older;
    };
    const Case cases[] = {{"Adjustments history", 394, 400, "Internal", "Internal adjustment", "External adjustment"},
                          {"Tests history", 395, 401, "Eccentricity", "Eccentricity test", "Sensitivity test"},
                          {"Service history", 396, 403, nullptr, "New Tech", "Old Tech"},
                          {"Activity log", 397, 402, "Reset", "Balance reset", "Balance power-on"},
                          {"Software update history", 398, 404, "3.4.0", "3.4.0", "3.3.0"},
                          {"Error log", 399, 405, "Date and time lost", "Date and time lost", "Export failed"}};
    const QString today = OnGui([&clocks] { return HMI::GUI_ScreenUtility_C::formatDateString(clocks[0].date); });
    // What tells the records apart: the title, or for the service and software-update
    // details (one title for all) the shown record's technician or system version.
    // On the GUI thread (WaitUntil's conditions run there).
    const auto shownNow = [](int details) {
      auto* page = dynamic_cast<HMI::SCR_HistoryDetailsPresenterBase_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (page == nullptr) return std::string();
      const auto& record =
          (*HMI::SCR_HistoryDataHandler_C::Instance()->getHistoryDataList())[static_cast<size_t>(page->currentIndex())];
      if (details == 403) return std::string(record.service.text, strnlen(record.service.text, 24));
      if (details == 404) return std::string(record.software.versions[0], strnlen(record.software.versions[0], 20));
      return page->ContentTitleMainText().toStdString();
    };
    const auto shown = [&shownNow](int details) { return OnGui([&] { return shownNow(details); }); };
    ASSERT_TRUE(screen->Press(QStringLiteral("Menu")));
    ASSERT_TRUE(screen->Press(QStringLiteral("History")));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.list);
      ASSERT_TRUE(screen->WaitForPage(389)) << "no history top level";
      ASSERT_TRUE(screen->Press(QString::fromLatin1(c.history)));
      ASSERT_TRUE(screen->WaitForPage(c.list));
      ASSERT_TRUE(screen->PressNth(c.row != nullptr ? QString::fromLatin1(c.row) : today, 0));
      ASSERT_TRUE(screen->WaitForPage(c.details));
      EXPECT_EQ(shown(c.details), c.newer);
      EXPECT_EQ(OnGui([] { return HMI::SCR_RegularScreenDataHandler_C::Instance()->actionBarCenterTopNumber(); }), 1);
      ASSERT_TRUE(screen->Press(QStringLiteral("stepperForward")));
      EXPECT_TRUE(WaitUntil([&] { return shownNow(c.details) == c.older; }, 30s)) << shown(c.details);
      ASSERT_TRUE(screen->Press(QStringLiteral("\u2190")));
      EXPECT_TRUE(screen->WaitForPage(c.list)) << "not back on the list";
      ASSERT_TRUE(screen->Press(QStringLiteral("\u2190")));
    }
    EXPECT_TRUE(screen->WaitForPage(389));
  });
}

// The history screens end to end with user management on and a printer on a
// pseudo-terminal, by touch from the balance menu: three records of each history stored
// through the history manager (a year and more ago by anna, ten days ago by bert,
// yesterday by anna). Each list shows the three; the date filter's default range, applied on its
// page, leaves out the one older than a year; where a user filter is offered, bert ticked
// on the names page leaves his record alone, the list's title names him and his record's
// details show it; the printer key leads through the publishing page to that history's
// printout on the pty.
class HistoryWorkScreen : public GermanWorkScreen {
 protected:
  struct Case {
    const char* history;  // its row on the history top level
    int list, details;
    BalanceBusiness::CFG_HistoryAndLogType_E kind;
    const char* byUser;    // the user (or technician) filter's row, or none where none is offered
    const char* printout;  // the printout's title, or none where the list does not publish
  };
  // The ages of the records: 400 days ago, 10 days ago, yesterday (apart from the entries
  // the program makes today).
  struct Ages {
    Utilities::SYS_Clock_ST clocks[3];
  };

  // The records of each kind at the three ages; whether all were stored.
  static bool StoreThreeOfEach(const Ages& ages) {
    using namespace BalanceBusiness;
    auto* store = UTL_HistoryMngr_C::Instance();
    auto record = std::make_unique<CFG_HistoryUnions_U>();
    const auto name = [](char* field, size_t size, const char* text) { std::snprintf(field, size, "%s", text); };
    // anna and bert are users, so the user filter offers them.
    auto* users = HMI::GUI_UserManagement_C::Instance();
    auto list = std::make_unique<CFG_UserList_ST>();
    if (!users->getUserListData(*list)) return false;
    GuiTest::PutUser(*list, 2, true, "anna", 0);
    GuiTest::PutUser(*list, 3, true, "bert", 0);
    if (!users->setUserListData(*list)) return false;
    bool stored = true;
    const char* const who[] = {"anna", "bert", "anna"};
    for (int age = 0; age < 3; ++age) {
      const Utilities::SYS_Clock_ST& clock = ages.clocks[age];
      // An external adjustment and an eccentricity test with their results, which their
      // details show, as a run of theirs leaves them.
      *record = CFG_HistoryUnions_U();
      record->adjustment.category = 1;
      record->adjustment.clock = clock;
      name(record->adjustment.userName, sizeof record->adjustment.userName, who[age]);
      auto adjusted = std::make_unique<ADP_ExternalAdjustmentResult_ST>();
      name(adjusted->userName, sizeof adjusted->userName, who[age]);
      adjusted->dateTime = clock;
      std::memcpy(record->adjustment.result, adjusted.get(), sizeof *adjusted);
      stored = stored && store->StoreAdjustmentHistory(record->adjustment) == 1;
      *record = CFG_HistoryUnions_U();
      record->routineTest.testType = 1;
      record->routineTest.clock = clock;
      name(record->routineTest.userName, sizeof record->routineTest.userName, who[age]);
      auto tested = std::make_unique<ADP_EccentricityTestResult_ST>();
      name(tested->userName, sizeof tested->userName, who[age]);
      tested->start = tested->end = clock;
      std::memcpy(record->routineTest.test, tested.get(), sizeof *tested);
      stored = stored && store->StoreRoutineTestHistory(record->routineTest) == 1;
      *record = CFG_HistoryUnions_U();
      record->service.clock = clock;
      record->service.lastService = clock.date;
      name(record->service.text, sizeof record->service.text, who[age]);
      stored = stored && store->StoreServiceHistory(record->service) == 1;
      *record = CFG_HistoryUnions_U();
      record->activity.type = 6;
      record->activity.clock = clock;
      // With the user's name, as a login of theirs leaves it; not through the business's
      // current user, which an entry the program logs meanwhile would take as well.
      name(record->activity.userName, sizeof record->activity.userName, who[age]);
      stored = stored && store->StoryOneHistory(CFG_HISTORY_ACTIVITY, &record->activity) == 1;
      *record = CFG_HistoryUnions_U();
      record->software.type = 2;
      record->software.clock = clock;
      name(record->software.versions[0], sizeof record->software.versions[0], "3.4.0");
      name(record->software.userName, sizeof record->software.userName, who[age]);
      stored = stored && store->StoreSoftwareHistory(record->software) == 1;
      *record = CFG_HistoryUnions_U();
      record->error.category = 1;
      record->error.clock = clock;
      name(record->error.userName, sizeof record->error.userName, who[age]);
      stored = stored && store->StoreErrorLog(record->error) == 1;
    }
    return stored;
  }

  // The text a list's row shows for a record of that age: the service history's date of
  // the service, the others' date and time.
  static QString RowText(BalanceBusiness::CFG_HistoryAndLogType_E kind, const Utilities::SYS_Clock_ST& clock) {
    return Journeys::OnGui([kind, clock] {
      return kind == BalanceBusiness::CFG_HISTORY_SERVICE
                 ? HMI::GUI_ScreenUtility_C::formatDateString(clock.date)
                 : HMI::GUI_ScreenUtility_C::formatDateTimeString(clock, false);
    });
  }
  // Whether the list shows that text, in view or where a finger drags it.
  bool Listed(const QString& text) { return screen->Sees(text) || (screen->ScrollTo(text) && screen->Sees(text)); }
  // Which of the three records the list shows, oldest first ("101": the oldest and the newest).
  std::string Shown(BalanceBusiness::CFG_HistoryAndLogType_E kind, const Ages& ages) {
    std::string shown;
    for (const Utilities::SYS_Clock_ST& clock : ages.clocks) shown += Listed(RowText(kind, clock)) ? '1' : '0';
    return shown;
  }
  // Until the list shows the records so.
  bool Shows(BalanceBusiness::CFG_HistoryAndLogType_E kind, const Ages& ages, const std::string& which) {
    return Journeys::WaitUntil([&] { return Shown(kind, ages) == which; }, 30s);
  }
};

TEST_F(HistoryWorkScreen, EachListIsFilteredByDateAndUserAndPrintedThroughItsPublishingPage) {
  using namespace BalanceBusiness;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    ASSERT_TRUE(OnGui([] { return GuiTest::LogInTester(true, {}); }));
    const Ages ages{{ClockDaysAgo(400), ClockDaysAgo(10), ClockDaysAgo(1)}};
    ASSERT_TRUE(OnGui([&] { return StoreThreeOfEach(ages); }));
    EXPECT_TRUE(TestSupport::ClockStartedAtTheEdge());

    const Case cases[] = {
        {"Adjustments history", 394, 400, CFG_HISTORY_ADJUSTMENT, "By user", "ADJUSTMENT HISTORY"},
        {"Tests history", 395, 401, CFG_HISTORY_ROUTINE_TEST, "By user", "TEST HISTORY"},
        {"Service history", 396, 403, CFG_HISTORY_SERVICE, "By service technician", "SERVICE HISTORY"},
        {"Activity log", 397, 402, CFG_HISTORY_ACTIVITY, "By user", "ACTIVITY LOG"},
        {"Software update history", 398, 404, CFG_HISTORY_SOFTWARE, nullptr, "SOFTWARE HISTORY"},
        {"Error log", 399, 405, CFG_HISTORY_ERROR, "By user", nullptr}};
    ASSERT_TRUE(screen->Press(QStringLiteral("Menu")));
    ASSERT_TRUE(screen->Press(QStringLiteral("History")));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.list);
      ASSERT_TRUE(screen->WaitForPage(389));
      ASSERT_TRUE(screen->Press(QString::fromLatin1(c.history)));
      ASSERT_TRUE(screen->WaitForPage(c.list));
      EXPECT_TRUE(Shows(c.kind, ages, "111")) << Shown(c.kind, ages);
      // The filter key sits below the printer key, or alone where the list does not publish.
      const QString filterKey =
          c.printout != nullptr ? QStringLiteral("centerButton2") : QStringLiteral("centerButton1");

      // The date filter: its page with the default range (the last year), applied.
      ASSERT_TRUE(screen->Press(filterKey));
      if (c.byUser != nullptr) {
        ASSERT_TRUE(screen->WaitForPage(390));
        ASSERT_TRUE(screen->Press(QStringLiteral("By date")));
        ASSERT_TRUE(screen->Press(QStringLiteral("Next")));
      }
      ASSERT_TRUE(screen->WaitForPage(391));
      ASSERT_TRUE(screen->Press(QStringLiteral("Apply")));
      ASSERT_TRUE(screen->WaitForPage(c.list));
      EXPECT_TRUE(Shows(c.kind, ages, "011")) << Shown(c.kind, ages);

      if (c.byUser != nullptr) {
        ASSERT_TRUE(screen->Press(filterKey));
        ASSERT_TRUE(screen->WaitForPage(390));
        ASSERT_TRUE(screen->Press(QString::fromLatin1(c.byUser)));
        ASSERT_TRUE(screen->Press(QStringLiteral("Next")));
        ASSERT_TRUE(screen->WaitForPage(392));
        ASSERT_TRUE(screen->Press(QStringLiteral("bert")));
        EXPECT_TRUE(Journeys::WaitUntil([&] { return Journeys::Ticked(*screen, QStringLiteral("bert")); }, 5s))
            << screen->Where(QStringLiteral("bert ticked"));
        ASSERT_TRUE(screen->Press(QStringLiteral("Apply")));
        ASSERT_TRUE(screen->WaitForPage(c.list));
        EXPECT_TRUE(Shows(c.kind, ages, "010")) << Shown(c.kind, ages);
        EXPECT_TRUE(Journeys::WaitUntil(
            [&] {
              const QStringList texts = screen->Texts();
              return std::any_of(texts.begin(), texts.end(),
                                 [](const QString& text) { return text.endsWith(QStringLiteral("bert")); });
            },
            10s))
            << screen->Where(QStringLiteral("bert named in the title"));
        // His record's details.
        ASSERT_TRUE(screen->Press(RowText(c.kind, ages.clocks[1])));
        ASSERT_TRUE(screen->WaitForPage(c.details));
        EXPECT_TRUE(Journeys::WaitUntil([&] { return Listed(QStringLiteral("bert")); }, 30s))
            << screen->Where(QStringLiteral("bert on his record's details"));
        ASSERT_TRUE(screen->Press(QStringLiteral("\u2190")));
        ASSERT_TRUE(screen->WaitForPage(c.list));
      }

      if (c.printout != nullptr) {
        // The printer key, then OK on the publishing page: the printout of this history.
        const size_t from = peer->Bytes().size();
        ASSERT_TRUE(screen->Press(QStringLiteral("centerButton1")));
        ASSERT_TRUE(screen->WaitForPage(406));
        ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
        EXPECT_TRUE(
            PrinterTest::WaitFor([&] { return peer->Bytes().find(c.printout, from) != std::string::npos; }, 60s))
            << "the printer got: " << testing::PrintToString(peer->Bytes().substr(from));
        if (c.byUser != nullptr) {
          EXPECT_TRUE(
              PrinterTest::WaitFor([&] { return peer->Bytes().find("- bert", from) != std::string::npos; }, 60s))
              << "no user filter in: " << testing::PrintToString(peer->Bytes().substr(from));
        }
        // The publishing pages end when the printer is done.
        ASSERT_TRUE(screen->WaitForPage(c.list, 60s));
      }
      ASSERT_TRUE(screen->Press(QStringLiteral("\u2190")));
    }
    EXPECT_TRUE(screen->WaitForPage(389));
    Disconnect();
  });
}

// An adjustment the simulator runs by itself (no requester on the balance) is a service
// adjustment: the adjustments list from the balance menu shows it, and its printer key
// prints it through its publishing page with the service user, the adjustment's date, the
// cell temperature and the adjusted flag.
TEST_F(HistoryWorkScreen, AServiceAdjustmentOfTheModuleIsPrintedWithItsValues) {
  using namespace BalanceBusiness;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    ASSERT_TRUE(OnGui([] { return GuiTest::LogInTester(true, {}); }));
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_temperature", R"("c": 23.46)")));
    ASSERT_TRUE(WaitUntil([] {
      return std::fabs(SYS_WeightMngr_C::Instance()->GetLastWeight().temperature - 23.46) < 1e-6;
    })) << "the weights do not carry the temperature";
    // The factory's own adjustment is stored already: the module's is the next entry.
    CFG_HistoryNumberData_ST before{};
    ASSERT_EQ(UTL_HistoryMngr_C::Instance()->GetHistoryInfo(CFG_HISTORY_ADJUSTMENT, before), 1);
    // Its day: today's, or tomorrow's when the balance's midnight passes meanwhile.
    const Utilities::SYS_Clock_ST dayBefore = ClockDaysAgo(0);
    ASSERT_TRUE(SimProcess::Ok(sim.Call("send_state", R"("word": 824)")));  // 0x0338: method 56
    ASSERT_TRUE(SimProcess::Ok(sim.Call("send_state", R"("word": 516)")));  // 0x0204: adjusting
    // The word's data is the module's until the next word: the record is taken first.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("send_state", R"("word": 1025, "verification_factor": 0.9995)")));  // done
    auto newest = std::make_unique<CFG_HistoryUnions_U>();
    ASSERT_TRUE(WaitUntil([&newest, &before] {
      CFG_HistoryNumberData_ST now{};
      if (UTL_HistoryMngr_C::Instance()->GetHistoryInfo(CFG_HISTORY_ADJUSTMENT, now) != 1 || now.count <= before.count)
        return false;
      std::vector<CFG_HistoryUnions_U> list;
      if (UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, 1) != 1 || list.empty()) return false;
      *newest = list.front();
      return newest->adjustment.category == 3;
    })) << "no service adjustment stored";
    ASSERT_TRUE(SimProcess::Ok(sim.Call("send_state", R"("word": 513)")));
    const Utilities::SYS_Clock_ST dayAfter = ClockDaysAgo(0);
    EXPECT_TRUE(TestSupport::ClockStartedAtTheEdge());
    auto stored = std::make_unique<ADP_InternalAdjustmentResult_ST>();
    std::memcpy(stored.get(), newest->adjustment.result, sizeof *stored);
    const auto sameDay = [&](const Utilities::SYS_Clock_ST& clock) {
      return stored->dateTime.date.day == clock.date.day && stored->dateTime.date.month == clock.date.month &&
             stored->dateTime.date.year == clock.date.year;
    };
    EXPECT_TRUE(sameDay(dayBefore) || sameDay(dayAfter))
        << int(stored->dateTime.date.day) << "." << int(stored->dateTime.date.month) << "."
        << stored->dateTime.date.year;

    // Its row on the adjustments list, beside the factory's: both service adjustments.
    const QString row = RowText(CFG_HISTORY_ADJUSTMENT, newest->adjustment.clock);
    ASSERT_TRUE(screen->WaitForPage(24));
    ASSERT_TRUE(screen->Press(QStringLiteral("Menu")));
    ASSERT_TRUE(screen->Press(QStringLiteral("History")));
    ASSERT_TRUE(screen->Press(QStringLiteral("Adjustments history")));
    ASSERT_TRUE(screen->WaitForPage(394));
    EXPECT_TRUE(Journeys::WaitUntil([&] { return Listed(row); }, 30s)) << screen->Where(QStringLiteral("its row"));
    EXPECT_EQ(screen->TextBeside(row).toStdString(), "Service");
    const size_t from = peer->Bytes().size();
    ASSERT_TRUE(screen->Press(QStringLiteral("centerButton1")));
    ASSERT_TRUE(screen->WaitForPage(406));
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    // The date wraps below "At" in this date format.
    const std::string at = PUB_PrinterFormatter_C::AdapterDetailClock(stored->dateTime, " - ");
    const std::string entry =
        "INT. SER. ADJUST. RESULT\r\nType             Service\r\nStatus            Passed\r\n"
        "Balance adjusted     Yes\r\nCell temp.       23.5 ";
    const std::string user = at + "\r\nUser ID          Service\r\nCorrection      -0.050 %\r\n";
    EXPECT_TRUE(PrinterTest::WaitFor(
        [&] {
          const std::string got = peer->Bytes().substr(from);
          const size_t head = got.find(entry);
          return head != std::string::npos && got.find(user, head) != std::string::npos;
        },
        60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes().substr(from));
    EXPECT_TRUE(screen->WaitForPage(394, 60s));
    Disconnect();
  });
}

// ---------------------------------------------------------------- the login

// User management switched on with Bert, who has a password: the logout from the activity
// area shows the login page, a wrong password typed on its keyboard is refused, the right
// one reaches the work screen's live weight.
TEST_F(WorkScreen, TheLoginPageLetsOnlyTheRightPasswordIn) {
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    const std::string hash = GuiTest::Hash("b3rtLogin7");
    ASSERT_TRUE(OnGui([&] {
      if (!GuiTest::LogInTester(true, {})) return false;
      auto* users = HMI::GUI_UserManagement_C::Instance();
      auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
      if (!users->getUserListData(*list)) return false;
      GuiTest::PutUser(*list, 2, true, "Bert", 1, hash);
      return users->setUserListData(*list);
    }));
    ASSERT_NO_FATAL_FAILURE(Journeys::LogOut(*screen));
    const auto typed = [&](const char* password) {
      ASSERT_TRUE(screen->Press(QStringLiteral("Bert")));
      ASSERT_TRUE(screen->Press(QStringLiteral("Password")));
      ASSERT_TRUE(screen->WaitForPage(224));
      // Over what the field held from before.
      for (int i = 0; i < 12 && !screen->Property(QStringLiteral("inputText"), "text").toString().isEmpty(); ++i)
        ASSERT_TRUE(screen->Press(QStringLiteral("deleteKey")));
      ASSERT_TRUE(Journeys::TypeByTouch(*screen, QString::fromLatin1(password)));
      ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
      ASSERT_TRUE(screen->WaitForPage(219));
      ASSERT_TRUE(screen->Press(QStringLiteral("loginButton")));
    };
    ASSERT_NO_FATAL_FAILURE(typed("b3rtlogin7"));
    EXPECT_TRUE(screen->WaitForText(QStringLiteral("Authentication failed"))) << "a wrong password was not refused";
    EXPECT_EQ(screen->Page(), 219);
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen->WaitUntilGone(QStringLiteral("Authentication failed")));
    ASSERT_NO_FATAL_FAILURE(typed("b3rtLogin7"));
    ASSERT_TRUE(screen->WaitForPage(24, 60s)) << "the right password did not log in";
    ASSERT_TRUE(Load(12.34));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "12.34"; })) << Weight().toStdString();
  });
}

// Continuous capture of basic weighing against the simulator, by touch: Continuous's radio
// button on page 68 (from the Weighing tab of page 56, which the work page's settings key
// opens), an interval of 2 s typed on page 550, confirmed up to 56 and saved, makes the
// work screen at rest offer "Start continuous capture mode (Every 2 seconds)"; the same
// edits dropped with the front Home key leave record 61102 as it was, byte for byte.
class CaptureModeWorkScreen : public AutomationWorkScreen {
 protected:
  // The interval as page 68 (context 68) or 56 shows it, in the program's language.
  static QString Seconds(int n, bool onPage68) {
    return Journeys::OnGui([n, onPage68] {
      return onPage68
                 ? QCoreApplication::translate("HMI::SCR_CaptureModeSelectionPresenter_C", "%n second(s)", nullptr, n)
                 : QCoreApplication::translate("HMI::SCR_ApplicationSettingTopLevelPresenter_C", "%n second(s)", "", n);
    });
  }
  // From the work page: page 68 from page 56, Continuous's own radio button, the
  // interval typed on page 550 (its row's value), confirmed back to 56.
  void Edit(int interval) {
    ASSERT_TRUE(screen->Press(QStringLiteral("titleLeftButton")));
    ASSERT_TRUE(screen->WaitForPage(56));
    ASSERT_TRUE(screen->Press(QStringLiteral("Weighing")));
    ASSERT_TRUE(screen->Press(QStringLiteral("Weight capture mode")));
    ASSERT_TRUE(screen->WaitForPage(68));
    ASSERT_TRUE(screen->PressBeside(QStringLiteral("Continuous"), QStringLiteral("radioMark")));
    EXPECT_TRUE(Journeys::WaitUntil([&] { return Journeys::Marked(*screen, QStringLiteral("Continuous")); }, 5s))
        << screen->Where(QStringLiteral("the mark on Continuous"));
    ASSERT_TRUE(screen->Press(QStringLiteral("Continuous")));
    ASSERT_TRUE(screen->WaitForPage(550));
    ASSERT_TRUE(Journeys::KeyIn(*screen, QString::number(interval)));
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen->WaitForPage(68));
    EXPECT_TRUE(screen->WaitForText(Seconds(interval, true)));
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen->WaitForPage(56));
    EXPECT_TRUE(screen->WaitForText(Seconds(interval, false))) << "the capture mode's row";
  }
};

TEST_F(CaptureModeWorkScreen, ContinuousEveryTwoSecondsIsOfferedAtRestAndDiscardedEditsLeaveTheRecord) {
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    ASSERT_NO_FATAL_FAILURE(Edit(2));
    ASSERT_TRUE(screen->Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen->WaitForPage(24));
    ASSERT_TRUE(EmptyPanAtRest());
    // In the program's language: "Start continuous capture mode (Every 2 seconds)" in English.
    const QString offer = Journeys::OnGui([] {
      return QCoreApplication::translate("HMI::SCR_WeighingWorkPresenter_C",
                                         "Start continuous capture mode (Every %n second(s))", nullptr, 2);
    });
    EXPECT_TRUE(screen->WaitForText(offer));

    // The same edits again, dropped with the front Home key and its question's OK.
    kept = Settings();
    ASSERT_NO_FATAL_FAILURE(Edit(5));
    EXPECT_TRUE(DiscardByTouch(Discard::Home));
    EXPECT_TRUE(screen->WaitForPage(24));
    afterDiscard = Settings();
  });
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(afterDiscard, kept);
}

// The weighing profile shortcut of basic weighing against the simulator, by touch: the
// work page's weight opens page 66, where the second profile (stored as "Dosing" with
// environment 4, dosing and value release 3) tapped and confirmed is applied at once, so
// that the module holds its parameters; the first profile ("General") tapped there and dropped with
// the page's X leaves record 61102 as it was, byte for byte.
TEST_F(CaptureModeWorkScreen, TheProfileKeysPageAppliesTheChosenProfileAndADiscardedChoiceLeavesTheRecord) {
  using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;
  std::string environment;
  std::string weighingMode;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  const auto param = [this](int ident) {
    const std::string reply = sim.Call("get_param", "\"ident\": " + std::to_string(ident));
    const auto at = reply.find("\"result\": \"");
    return at == std::string::npos ? reply : reply.substr(at + 11, 2);
  };
  // A profile's radio button tapped on page 66, which the weight opens, and its mark seen
  // (the row itself opens the profile's details).
  const auto choose = [this](const QString& profile) {
    ASSERT_TRUE(screen->Press(QStringLiteral("weightValue")));
    ASSERT_TRUE(screen->WaitForPage(66));
    ASSERT_TRUE(screen->PressBeside(profile, QStringLiteral("radioMark")));
    EXPECT_TRUE(Journeys::WaitUntil([&] { return Journeys::Marked(*screen, profile); }, 5s))
        << screen->Where(QStringLiteral("the mark on ") + profile);
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    ASSERT_TRUE(OnGui([] {
      BalanceBusiness::BALArrayTypes entry{};
      uint32_t length = 0;
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      if (owner->GetUserDataByOffset(60032, &entry, length, 1, 1) != 1) return false;
      entry.bytes[0] = 1;
      entry.bytes[Profile::kActive] = 1;
      entry.bytes[Profile::kWeighingMode] = 1;
      entry.bytes[Profile::kEnvironmentMode] = 4;
      entry.bytes[Profile::kValueReleaseMode] = 3;
      std::memcpy(entry.bytes + Profile::kName, "Dosing", 7);
      return owner->UpdateArrayUserData(60032, 1, &entry) == 1;
    })) << "the second profile was not stored";

    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("Dosing")));
    ASSERT_TRUE(screen->Press(QStringLiteral("Save")));
    EXPECT_TRUE(screen->WaitForPage(24));
    EXPECT_TRUE(WaitUntil([&] { return param(41002) == "04"; }, 30s)) << param(41002);
    environment = param(41002);
    weighingMode = param(41001);

    // The first profile tapped, then dropped with the X of page 66 and its question's OK.
    kept = Settings();
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("General")));
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(screen->WaitForPage(24));
    afterDiscard = Settings();
  });
  EXPECT_EQ(environment, "04");
  EXPECT_EQ(weighingMode, "01");
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(afterDiscard, kept);
}

// The general balance settings of the real program, by touch: user management switched on
// through pages 282 and 289 and saved reaches byte 13 of the stored record, logs
// "Administrator" in and gives the balance menu its user entries; communication blocked
// through page 288, its warning confirmed, and saved switches the business layer's
// communication off and page 172's tabs.
TEST_F(WorkScreen, UserManagementAndCommunicationSwitchedOnPage282TakeEffectWhenSaved) {
  const auto stored = [](size_t at) {
    return OnGui([at] {
      auto record = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(60027, *record, length);
      return static_cast<int>(record->bytes[at]);
    });
  };
  const auto communicating = [] {
    return OnGui([] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface()->IsCommunicationActive();
    });
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    ASSERT_EQ(stored(13), 0);
    ASSERT_NO_FATAL_FAILURE(Journeys::SwitchUserManagementOn(*screen));
    EXPECT_EQ(stored(13), 1);
    EXPECT_EQ(OnGui([] {
                std::string name;
                (void)HMI::GUI_UserManagement_C::Instance()->getCurrentUser(name);
                return name;
              }),
              "Administrator");
    EXPECT_TRUE(OnGui([] { return HMI::GUI_UserManagement_C::Instance()->isActived(); }));
    ASSERT_TRUE(screen->Press(QStringLiteral("Menu")));
    ASSERT_TRUE(screen->WaitForPage(171));
    // The logout (and block) bar and a label list with the user entries.
    EXPECT_NE(OnGui([] { return HMI::SCR_UserManagerDataHandler_C::Instance()->balanceMenuWorkactionButtonState(); }),
              2);
    const int labels = OnGui([] { return HMI::SCR_UserManagerDataHandler_C::Instance()->balanceMenuLabelListType(); });
    EXPECT_TRUE(labels == 0 || labels == 2 || labels == 3 || labels == 6) << labels;

    // Communication blocked.
    ASSERT_TRUE(communicating());
    ASSERT_TRUE(screen->Press(QStringLiteral("Settings")));
    ASSERT_TRUE(screen->WaitForPage(172));
    ASSERT_TRUE(screen->Press(QStringLiteral("General")));
    ASSERT_TRUE(screen->WaitForPage(282));
    ASSERT_TRUE(screen->Press(QStringLiteral("Communication")));
    ASSERT_TRUE(screen->WaitForPage(288));
    ASSERT_TRUE(screen->Press(QStringLiteral("Blocked")));
    ASSERT_TRUE(screen->WaitForText(QStringLiteral("Block communication")));
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));  // the warning's
    ASSERT_TRUE(screen->WaitUntilGone(QStringLiteral("Block communication")));
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen->WaitForPage(282));
    ASSERT_TRUE(screen->Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen->WaitForPage(172));
    EXPECT_EQ(stored(12), 0);
    EXPECT_FALSE(communicating());
    auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
    EXPECT_TRUE(WaitUntil([data] { return data->tabItemNumber() == 0; }, 30s)) << "page 172 still shows tabs";
  });
}

// The sample identification of basic weighing edited from its settings against the
// simulator, by touch, with a printer on a pseudo-terminal: switched on on page 84 (the
// Sample ID row of page 56's ID format tab) with the default value "LOT0042" typed on the
// keyboard of page 86 and confirmed up to page 56 and saved, it reaches record 61300, and
// the samples printed next with the work page's Publish carry it, counting on; the same
// edits dropped with the front Home key leave the record as it was, byte for byte.
class IdentificationWorkScreen : public AutomationWorkScreen {
 protected:
  static constexpr uint16_t kIdentificationRecord = 61300;
  static constexpr size_t kSample = 3 * sizeof(BalanceBusiness::APP_AppIdentification_ST);
  static constexpr size_t kValue = kSample + 101;
  static constexpr size_t kActive = kSample + 101 + 801;

  // From the work page: 56, its ID format tab's Sample ID (84) switched on, the default
  // value typed on 86 over what it held and confirmed back to 84, then to 56.
  void EditSampleId(const QString& value) {
    ASSERT_TRUE(screen->Press(QStringLiteral("titleLeftButton")));
    ASSERT_TRUE(screen->WaitForPage(56));
    ASSERT_TRUE(screen->Press(QStringLiteral("ID format")));
    ASSERT_TRUE(screen->Press(QStringLiteral("Sample ID")));
    ASSERT_TRUE(screen->WaitForPage(84));
    const auto on = [this] { return screen->Property(QStringLiteral("titleSwitch"), "isOn").toBool(); };
    if (!on()) {
      ASSERT_TRUE(screen->Press(QStringLiteral("titleSwitch")));
    }
    ASSERT_TRUE(Journeys::WaitUntil(on, 10s)) << screen->Where(QStringLiteral("the sample ID on"));
    ASSERT_TRUE(screen->Press(QStringLiteral("Default value")));
    ASSERT_TRUE(screen->WaitForPage(86));
    for (int i = 0; i < 20 && !screen->Property(QStringLiteral("inputText"), "text").toString().isEmpty(); ++i)
      ASSERT_TRUE(screen->Press(QStringLiteral("deleteKey")));
    ASSERT_TRUE(Journeys::TypeByTouch(*screen, value));
    EXPECT_EQ(screen->Property(QStringLiteral("inputText"), "text").toString(), value);
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen->WaitForPage(84));
    EXPECT_TRUE(screen->WaitForText(value)) << "the default value's row";
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen->WaitForPage(56));
  }
  static std::string Text(const std::vector<uint8_t>& record, size_t at) {
    if (record.size() <= at) return {};
    const char* begin = reinterpret_cast<const char*>(record.data() + at);
    return std::string(begin, strnlen(begin, record.size() - at));
  }
  // A stable load published with the work page's Publish; the printer's bytes once name
  // appears.
  std::string Publish(double grams, const std::string& name) {
    if (!Load(grams)) return "no load";
    // The stable state of the weight before may still stand: wait for the load itself.
    if (!screen->WaitForText(QString::number(grams, 'f', 2))) return "the load was not shown";
    if (!WaitUntil([] { return Work()->getStableStatus(); })) return "not stable";
    if (!screen->Press(QStringLiteral("Publish"))) return "no Publish";
    if (!PrinterTest::WaitFor([&] { return peer->Bytes().find(name) != std::string::npos; }, 60s))
      return "the printer got: " + testing::PrintToString(peer->Bytes());
    return {};
  }
};

TEST_F(IdentificationWorkScreen, TheSampleIdSavedOnItsPagesIsPrintedCountingOnAndDiscardedEditsLeaveTheRecord) {
  std::vector<uint8_t> before;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  std::string first;
  std::string second;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    before = Record(kIdentificationRecord);

    EditSampleId(QStringLiteral("LOT0042"));
    if (HasFatalFailure()) return Disconnect();
    // The counted part of the value marked.
    EXPECT_TRUE(screen->WaitForText(QStringLiteral("LOT[0042]"))) << "the Sample ID row of page 56";
    ASSERT_TRUE(screen->Press(QStringLiteral("Save")));
    EXPECT_TRUE(screen->WaitForPage(24));
    saved = Record(kIdentificationRecord);

    EXPECT_EQ(Publish(12.34, "LOT0042"), "");
    first = peer->Bytes();
    EXPECT_EQ(Publish(23.45, "LOT0043"), "");
    second = peer->Bytes().substr(first.size());

    // The same edits again, then dropped with the front Home key and its question's OK.
    kept = Record(kIdentificationRecord);
    EditSampleId(QStringLiteral("X9"));
    if (HasFatalFailure()) return Disconnect();
    EXPECT_TRUE(DiscardByTouch(Discard::Home));
    EXPECT_TRUE(screen->WaitForPage(24));
    afterDiscard = Record(kIdentificationRecord);
    Disconnect();
  });
  ASSERT_GT(before.size(), kActive + 2);
  EXPECT_EQ(before[kActive], 0) << "the sample identification was on already";
  ASSERT_GT(saved.size(), kActive + 2);
  EXPECT_EQ(Text(saved, kValue), "LOT0042");
  EXPECT_EQ(saved[kActive], 1);
  EXPECT_EQ(saved[kActive + 1], 1) << "the counter of a default value is off";
  EXPECT_EQ(saved[kActive + 2], 0) << "the prompt is on beside a default value";
  EXPECT_NE(first.find("LOT0042"), std::string::npos) << testing::PrintToString(first);
  EXPECT_NE(second.find("LOT0043"), std::string::npos) << testing::PrintToString(second);
  EXPECT_EQ(afterDiscard, kept);
}

// The command service switched on by touch on a free network port of the factory
// balance, whose Ethernet is on: the service's row on the Services tab of the balance's
// settings opens page 198, whose switch and Save lead through the apply page 199 back to
// the settings, which show the service on the network;
// a host on 127.0.0.1 then gets the weight for "SI"; switched off the same way, the port no
// longer takes connections.
TEST_F(WorkScreen, TheCommandServiceSwitchedOnItsPageServesTheHostPortUntilSwitchedOff) {
  const uint16_t port = FreePort();
  ASSERT_NE(port, 0);
  SeedHostService(port);
  // Seeded on, then stored off: only the page switches it on.
  ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::Init());
  {
    auto service = std::make_unique<BalanceBusiness::BALTypes>();
    ASSERT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::Instance()->ReadNVUserData(50110, service.get()), 1);
    service->bytes[0] = 0;
    ASSERT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::Instance()->WriteNVUserData(50110, service.get(), false), 1);
  }
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  const QString service = QStringLiteral("QZ-KVEL service");
  // From the Services tab: page 198, its switch turned to on, saved, back on the tab.
  const auto switchTo = [&](bool on) {
    const auto shown = [&] { return screen->Property(QStringLiteral("titleSwitch"), "isOn").toBool(); };
    ASSERT_TRUE(screen->Press(service));
    ASSERT_TRUE(screen->WaitForPage(198));
    ASSERT_TRUE(Journeys::WaitUntil([&] { return screen->CanPress(QStringLiteral("titleSwitch")); }, 10s));
    if (shown() != on) {
      ASSERT_TRUE(screen->Press(QStringLiteral("titleSwitch")));
    }
    ASSERT_TRUE(Journeys::WaitUntil([&] { return shown() == on; }, 10s)) << screen->Where(QStringLiteral("the switch"));
    ASSERT_TRUE(screen->Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen->WaitForPage(172, 60s));
  };
  std::string reply;
  bool closed = false;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(Load(100.0));
    ASSERT_NO_FATAL_FAILURE(Journeys::OpenSettings(*screen));
    ASSERT_TRUE(screen->Press(QStringLiteral("Services")));
    ASSERT_NO_FATAL_FAILURE(switchTo(true));
    EXPECT_TRUE(OnGui([this] { return seen.pages.contains(199); })) << "the apply page was not shown";
    EXPECT_TRUE(Journeys::WaitUntil([&] { return screen->TextBeside(service) == QStringLiteral("Network"); }, 10s))
        << screen->Where(QStringLiteral("the service's row"));
    kvel_test::LineClient host;
    const auto end = std::chrono::steady_clock::now() + 30s;
    bool connected = false;
    while (!(connected = host.Connect(port)) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(connected) << "nothing listens on " << port;
    const auto lines = host.Command("SI");
    reply = lines.empty() ? std::string() : lines.front();
    host.Close();
    ASSERT_NO_FATAL_FAILURE(switchTo(false));
    EXPECT_TRUE(Journeys::WaitUntil([&] { return screen->TextBeside(service) == QStringLiteral("Inactive"); }, 10s))
        << screen->Where(QStringLiteral("the service's row"));
    kvel_test::LineClient late;
    closed = WaitUntil([&late, port] { return !late.Connect(port); }, 30s);
  });
  EXPECT_EQ(reply.rfind("S ", 0), 0U) << reply;
  EXPECT_NE(reply.find("100.00 g"), std::string::npos) << reply;
  EXPECT_TRUE(closed) << "the port still takes connections";
}

// The weighing options against the simulator, by touch: the first profile's weighing mode
// tapped on page 311 from the profile editor (page 306, from the Weighing profiles row of
// the weighing options, page 304, on the balance's settings), confirmed down to 304 and
// saved there reaches the module as parameter 41001 (M01), since basic weighing has that
// profile selected.
class WeighingProfileWorkScreen : public AutomationWorkScreen {
 protected:
  void SetUp() override {
    AutomationWorkScreen::SetUp();
    if (HasFatalFailure()) return;
    // The module offers all three weighing modes.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_params", R"("values": [{"ident": 348, "hex": "0700"}])")));
  }
};

TEST_F(WeighingProfileWorkScreen, TheFirstProfilesWeighingModeSavedOnTheWeighingOptionsReachesTheModule) {
  const auto param = [this](int ident) {
    const std::string reply = sim.Call("get_param", "\"ident\": " + std::to_string(ident));
    const auto at = reply.find("\"result\": \"");
    return at == std::string::npos ? reply : reply.substr(at + 11, 2);
  };
  const QString modes[] = {QStringLiteral("Universal"), QStringLiteral("Dosing"), QStringLiteral("Sensor mode")};
  std::string before;
  std::string after;
  int mode = 1;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    before = param(41001);
    mode = before == "01" ? 2 : 1;
    ASSERT_NO_FATAL_FAILURE(Journeys::OpenSettings(*screen));
    ASSERT_TRUE(screen->Press(QStringLiteral("Weighing / Quality")));
    ASSERT_TRUE(screen->WaitForPage(304));
    ASSERT_TRUE(screen->Press(QStringLiteral("Weighing profiles")));
    ASSERT_TRUE(screen->WaitForPage(306));
    ASSERT_TRUE(screen->Press(QStringLiteral("Weighing mode")));
    ASSERT_TRUE(screen->WaitForPage(311));
    ASSERT_TRUE(screen->Press(modes[mode]));
    EXPECT_TRUE(Journeys::WaitUntil([&] { return Journeys::Marked(*screen, modes[mode]); }, 5s))
        << screen->Where(QStringLiteral("the mark on ") + modes[mode]);
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen->WaitForPage(306));
    EXPECT_EQ(screen->TextBeside(QStringLiteral("Weighing mode")).toStdString(), modes[mode].toStdString());
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen->WaitForPage(304));
    ASSERT_TRUE(screen->Press(QStringLiteral("Save")));
    EXPECT_TRUE(screen->WaitForPage(172));
    const std::string expected = "0" + std::to_string(mode);
    EXPECT_TRUE(WaitUntil([&] { return param(41001) == expected; }, 30s)) << param(41001);
    after = param(41001);
  });
  EXPECT_NE(after, before);
  EXPECT_EQ(after, "0" + std::to_string(mode));
}

// The software update from the stick to the restart, by touch from the balance menu's
// maintenance, on the real update entry points with RAUC's installer on the test bus: a
// bundle named for this series lies in the stick's folder of the sandbox, the wizard lists
// it, the analysis passes (634) and says the software can be installed, the installation
// warning's OK and Update hand it to the installer, whose completion (615) deletes the QML
// cache; the restart (at once, or from the finish page's Finish after a main-system-only
// update) ends the program with exit code 1.
class SoftwareUpdateRun : public WorkScreen {
 protected:
  static constexpr const char* kStick = "/media/dev/sda1";
  static constexpr const char* kBundle = "SN12345678_Zelvo_V1.3.0.raucb";

  void SetUp() override {
    WorkScreen::SetUp();
    if (HasFatalFailure()) return;
    qmlCache = Utilities::getQmlCachePath();
    std::filesystem::create_directories(qmlCache);
    std::ofstream(qmlCache + "/page.qmlc") << "cache";
    // The command service deletes what it is asked to only for the cache folder.
    commands.setCommandResponder([this](const std::string& line) -> int32_t {
      if (line == "rm -rf " + Utilities::shell_quote(qmlCache)) {
        std::error_code error;
        std::filesystem::remove_all(qmlCache, error);
        return error ? -1 : 0;
      }
      return 0;
    });
    BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(&mounts);
    BalanceInterface::IMP_BalanceAccess_C::Instance()->SetSystemActions(actions);
  }
  void TearDown() override {
    // The update client listens on the bus: it goes before the bus does.
    delete PlatformCore::device::FW_UpdateSom_C::Instance();
    BalanceInterface::IMP_BalanceAccess_C::Instance()->SetSystemActions(nullptr);
    BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
  }

  // The restart as the device does it, without the waits and the module's power.
  struct Actions final : BalanceInterface::IMP_BalanceAccess_C::SystemActions_I {
    void Wait(std::chrono::milliseconds) override {}
    bool SwitchOffWeighingModule() override { return true; }
    void ExitEventLoop(int code) override {
      exits.fetch_add(1);
      QCoreApplication::exit(code);
    }
    bool SwitchRootfsPartition() override { return true; }
    std::atomic<int> exits{0};
  };

  // The program's sequence with steps that end in the program's own exit; when they
  // return false (a step failed) the program is ended as Run does. The exit code.
  int RunToItsEnd(const std::function<bool()>& steps) {
    int argc = 1;
    char name[] = "belsora";
    char* argv[] = {name, nullptr};
    std::thread driver;
    HMI::GUI_ProgramOptions options;
    options.started = [&](QQmlApplicationEngine& engine) {
      Watch();
      StartScreen(engine);
      driver = std::thread([&] {
        if (steps()) return;  // the program ends by itself; nothing more is asked of it
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
      });
    };
    const int code = HMI::GUI_RunProgram(argc, argv, options);
    if (driver.joinable()) driver.join();
    screen.reset();
    return code;
  }
  bool PlugStick() {
    const std::string folder = Utilities::root_path(kStick);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + kBundle) << "bundle";
    auto* devices = BalanceBusiness::SYS_DeviceManager_C::Instance();
    if (!devices->Connect(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1", "vfat")) return false;
    devices->OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_NODE_DISK, PlatformCore::QZ_USBDEVICE_NODE_ADDED,
                                      "/dev/sda1", "/sys/x");
    return true;
  }

  // A bundle of this program for an upgrade.
  std::unique_ptr<TestSupport::DbusMock> rauc =
      RaucTest::startRauc(bus, R"({"Update": {"compatible": "belsora", "version": "VS:1.3.0;CS:1.1.0",
               "description": "WM:V9.9.9;LM:V9.9.9;CM:V9.9.9"}})");
  BusinessTest::StickMounts mounts;
  std::shared_ptr<Actions> actions = std::make_shared<Actions>();
  std::string qmlCache;
};

TEST_F(SoftwareUpdateRun, ABundleOnTheStickIsAnalysedInstalledAndTheProgramEndsWithTheRestartCode) {
  auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
  const int code = RunToItsEnd([&]() -> bool {
    if (!screen->WaitForPage(24, 120s)) return false;
    if (!PlugStick()) {
      ADD_FAILURE() << "the stick was not connected";
      return false;
    }
    // The balance menu's maintenance, its software update row.
    if (!screen->Press(QStringLiteral("Menu")) || !screen->Press(QStringLiteral("Maintenance")) ||
        !screen->WaitForPage(362) || !screen->Press(QStringLiteral("Software update")) || !screen->WaitForPage(382))
      return false;
    if (!screen->Press(QStringLiteral("Next")) || !screen->WaitForPage(386)) return false;
    // The list follows the stick's events: the bundle is listed once the stick is seen.
    const QString bundle = QStringLiteral("Zelvo_V1.3.0.raucb");
    if (!screen->Press(bundle)) return false;
    EXPECT_TRUE(Journeys::WaitUntil([&] { return Journeys::Marked(*screen, bundle); }, 5s))
        << screen->Where(QStringLiteral("the mark on the bundle"));
    if (!screen->Press(QStringLiteral("Next")) || !screen->WaitForPage(384, 60s)) return false;
    EXPECT_TRUE(screen->WaitForText(QStringLiteral("The software can be installed")));
    // The sandbox's modules report no versions: the update is the main system's only.
    const bool mainSystemOnly = OnGui([&] { return maintenance->IsSoftwareMainSystemOnly(); });
    if (!screen->Press(QStringLiteral("Next")) || !screen->WaitForText(QStringLiteral("Installation warning")))
      return false;
    if (!screen->Press(QStringLiteral("OK")) || !screen->WaitForPage(385)) return false;
    if (!screen->Press(QStringLiteral("Update"))) return false;
    if (!rauc->waitForCalls("Install", 1, 60s)) {
      ADD_FAILURE() << "the installer got no bundle";
      return false;
    }
    RaucTest::sendProgress(*rauc, 100, "Installing done.", 1);
    RaucTest::sendCompleted(*rauc, 0);
    if (!mainSystemOnly) return true;  // 615 restarts at once
    // The completed view; Next opens the finish page, whose Finish restarts.
    if (!screen->Press(QStringLiteral("Next"), 60s) || !screen->WaitForPage(387)) return false;
    EXPECT_TRUE(screen->Sees(QStringLiteral("Installation complete")));
    return screen->Press(QStringLiteral("Finish"));
  });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(actions->exits.load(), 1);
  EXPECT_EQ(rauc->calls("Install"),
            std::vector<std::string>{"Install \"" + Utilities::root_path(kStick) + "/" + kBundle + "\""});
  EXPECT_FALSE(std::filesystem::exists(qmlCache)) << "the QML cache was left";
}

}  // namespace

// The differential weighing result overview against the simulator, by touch: a series of
// three samples (initial weights first, immediate capture), differential weighing chosen by
// its tile and started, the initial weight of the first taken from the pan with OK; the
// work page's results key opens page 520, which lists the three; the right icon of sample
// 2 makes it current on the work page and the next weight taken is sample 2's; a barcode
// read on 520 shows the found samples (544) with the sample of that number, and Finish
// returns to 520.
class DifferentialResultsWorkScreen : public AutomationWorkScreen {
 protected:
  using Sample = BalanceBusiness::ADP_DifferentialWeighingSample_ST;
  // On the GUI thread, where WaitUntil runs its condition.
  static BalanceBusiness::BALApplicationResult Result() {
    BalanceBusiness::BALApplicationResult result{};
    (void)BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->GetApplicationResult(
        result, BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
    return result;
  }
  static std::vector<Sample> Samples() {
    const auto result = Result();
    const auto* list = static_cast<const Sample*>(result.sampleList);
    return list == nullptr ? std::vector<Sample>{} : std::vector<Sample>(list, list + result.sampleCount);
  }
  // Three samples of one back-weighing, initial weights first, immediate capture, no tare
  // container; with the communication switch on for a barcode reader.
  static bool StoreThreeSamples(bool communication) {
    return OnGui([communication] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(61112, *value, length);
      const uint32_t immediate = 1;
      std::memcpy(value->bytes + 112, &immediate, sizeof immediate);
      value->bytes[143] = 1;
      value->bytes[152] = 3;
      value->bytes[153] = 1;
      std::memset(value->bytes + 156, 0, 4);  // initial weights first
      value->bytes[160] = 0;
      if (owner->SetUserData(61112, value.get()) != 1) return false;
      if (!communication) return true;
      auto general = std::make_unique<BalanceBusiness::BALTypes>();
      (void)owner->GetUserData(60027, *general, length);
      general->bytes[12] = 1;
      return owner->SetUserData(60027, general.get()) == 1;
    });
  }
  // Differential weighing chosen by its tile on an empty pan and started: the work page asks
  // for sample 1.
  void Start() {
    ASSERT_TRUE(EmptyPanAtRest());
    ASSERT_TRUE(Journeys::ChooseApp(*screen, {"Differential\nweighing", 511}));
    ASSERT_TRUE(Journeys::WaitUntil([] { return Samples().size() == 3; }, 20s));
    ASSERT_TRUE(screen->Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen->WaitForText(QStringLiteral("Place sample 1 and accept")));
  }
  // The sample on the pan, shown, and accepted with OK: the page asks to take it off.
  void Take(int sample, double grams) {
    ASSERT_TRUE(screen->WaitForText(QStringLiteral("Place sample %1 and accept").arg(sample)));
    ASSERT_TRUE(Load(grams));
    ASSERT_TRUE(screen->WaitForText(Journeys::Grams(grams)));
    ASSERT_TRUE(screen->Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen->WaitForText(QStringLiteral("Remove sample and proceed")));
  }
  // The pan emptied. The page shows the sample's stored weight until the next is asked
  // for: the empty pan is read from the weighing model.
  void Empty() {
    ASSERT_TRUE(Load(0.0));
    ASSERT_TRUE(WaitUntil([] {
      BalanceBusiness::APP_WeighingInfo_ST record{};
      auto* model = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle();
      if (model == nullptr || !model->GetCurrentWeight(record)) return false;
      const auto length = static_cast<int>(strnlen(record.mainValue, sizeof record.mainValue));
      return QString::fromLatin1(record.mainValue, length).trimmed() == QStringLiteral("0.00");
    }));
  }
  // The sample rows of the list shown; on the GUI thread.
  static int Rows(QQmlApplicationEngine& engine) {
    const QQuickItem* list = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "listContainer");
    int rows = 0;
    if (list == nullptr) return -1;
    for (const QVariant& row : list->property("createdItemList").toList()) {
      if (auto* item = row.value<QObject*>(); item != nullptr && item->property("rightControlIconSource").isValid())
        ++rows;
    }
    return rows;
  }
};

TEST_F(DifferentialResultsWorkScreen, TheOverviewListsTheSeriesStartsATappedSampleAndFindsAScannedOne) {
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    ASSERT_TRUE(StoreThreeSamples(true));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Take(1, 11.0));
    ASSERT_TRUE(Journeys::WaitUntil([] { return Samples()[0].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "no initial weight for sample 1";
    ASSERT_NO_FATAL_FAILURE(Empty());

    ASSERT_TRUE(screen->Press(QStringLiteral("titleRightButton")));
    ASSERT_TRUE(screen->WaitForPage(520));
    EXPECT_TRUE(Journeys::WaitUntil([&] { return Rows(engine) == 3; })) << OnGui([&] { return Rows(engine); });
    EXPECT_TRUE(screen->WaitForText(QStringLiteral("0/3 completed")));
    // The right icon of the second sample: it becomes current and the work page asks for it.
    ASSERT_TRUE(screen->PressBeside(QStringLiteral("2"), QStringLiteral("nestControl")));
    ASSERT_TRUE(screen->WaitForPage(511)) << "the right icon showed no work page";
    ASSERT_NO_FATAL_FAILURE(Take(2, 12.0));
    ASSERT_TRUE(Journeys::WaitUntil([] { return Samples()[1].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "the next weight did not go to sample 2";
    const auto after = OnGui([] { return Samples(); });
    EXPECT_NE(after[1].initial.done, 0);
    EXPECT_EQ(after[2].initial.done, 0);
    EXPECT_EQ(after[0].state, BalanceBusiness::APP_DIFF_SAMPLE_REMOVE) << "sample 1 was left as it was";
    ASSERT_NO_FATAL_FAILURE(Empty());

    // A barcode read on the overview, its keys as a reader types them: the found samples
    // with sample 3.
    ASSERT_TRUE(screen->Press(QStringLiteral("titleRightButton")));
    ASSERT_TRUE(screen->WaitForPage(520));
    screen->Key(Qt::Key_3);
    screen->Key(Qt::Key_Return);
    ASSERT_TRUE(screen->WaitForPage(544)) << "the barcode showed no found samples";
    EXPECT_TRUE(Journeys::WaitUntil([&] { return Rows(engine) == 1; })) << OnGui([&] { return Rows(engine); });
    EXPECT_TRUE(screen->WaitForText(QStringLiteral("Search for: \"3\"")));
    EXPECT_TRUE(screen->Sees(QStringLiteral("3")));
    ASSERT_TRUE(screen->Press(QStringLiteral("Finish")));
    EXPECT_TRUE(screen->WaitForPage(520)) << "Finish showed no overview";
  });
}

// The sample navigation against the simulator, by touch: three samples, initial weights
// first, the first sample's initial weight taken from the pan; the work page's navigation
// key opens 528 with the samples not completed, a tap on the third makes it current on the
// work page and the next weight taken is sample 3's. The live navigation page stays as a
// picture.
TEST_F(DifferentialResultsWorkScreen, TheNavigationStartsTheTappedSampleAndTheNextWeightGoesToIt) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/differential-528-live.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(screen->WaitForPage(24, 120s));
    ASSERT_TRUE(StoreThreeSamples(false));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Take(1, 11.0));
    ASSERT_TRUE(Journeys::WaitUntil([] { return Samples()[0].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "no initial weight for sample 1";
    ASSERT_NO_FATAL_FAILURE(Empty());
    ASSERT_TRUE(screen->Press(QStringLiteral("titleCenterLeft")));
    ASSERT_TRUE(screen->WaitForPage(528)) << "the navigation key showed no navigation";
    EXPECT_TRUE(OnGui([] { return HMI::GUI_ScreenManager_C::Instance()->isCurrentStacked(); }));
    // The list is built once the page's QML has loaded: its three rows, then the tap.
    auto listed = [&] {
      const QQuickItem* list = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "listContainer");
      return list != nullptr && list->property("createdItemList").toList().size() >= 3;
    };
    ASSERT_TRUE(Journeys::WaitUntil(listed)) << "the navigation listed no samples";
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
    ASSERT_TRUE(screen->Press(QStringLiteral("3")));
    ASSERT_TRUE(screen->WaitForPage(511)) << "the tap showed no work page";
    ASSERT_NO_FATAL_FAILURE(Take(3, 13.0));
    ASSERT_TRUE(Journeys::WaitUntil([] { return Samples()[2].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "the next weight did not go to sample 3";
    const auto after = OnGui([] { return Samples(); });
    EXPECT_NE(after[2].initial.done, 0);
    EXPECT_EQ(after[1].initial.done, 0) << "sample 2 was skipped, not weighed";
    EXPECT_EQ(after[0].state, BalanceBusiness::APP_DIFF_SAMPLE_REMOVE) << "sample 1 was left as it was";
  });
}
