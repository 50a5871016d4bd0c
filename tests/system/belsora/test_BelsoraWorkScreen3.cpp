// The work-screen system test, continued: messages, histories, users and updates.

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
    ASSERT_TRUE(OnGui([] {
      const auto clockOf = ClockDaysAgo;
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
    const QString today = OnGui([] { return HMI::GUI_ScreenUtility_C::formatDateString(ClockDaysAgo(0).date); });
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
// pseudo-terminal: three records of each history stored through the history manager
// (a year and more ago by anna, ten days ago by bert, today by anna). Each list shows
// its records newest first; the date filter's default range, applied on its page,
// leaves out the record older than a year; where a user filter is offered, bert ticked
// on the names page leaves his record alone, and its details show it; the printer key
// leads through the publishing page to that history's printout on the pty.
class HistoryWorkScreen : public GermanWorkScreen {
 protected:
  struct Case {
    int item, list, details;
    BalanceBusiness::CFG_HistoryAndLogType_E kind;
    bool byUser;           // a user (or technician) filter is offered
    const char* printout;  // the printout's title, or none where the list does not publish
  };

  // The records of the kind in the three ages; whether all were stored.
  static bool StoreThreeOfEach() {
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
    const std::pair<int, const char*> ages[] = {{400, "anna"}, {10, "bert"}, {0, "anna"}};
    for (const auto& [days, who] : ages) {
      const Utilities::SYS_Clock_ST clock = ClockDaysAgo(days);
      *record = CFG_HistoryUnions_U();
      record->adjustment.category = 1;
      record->adjustment.clock = clock;
      name(record->adjustment.userName, sizeof record->adjustment.userName, who);
      stored = stored && store->StoreAdjustmentHistory(record->adjustment) == 1;
      *record = CFG_HistoryUnions_U();
      record->routineTest.testType = 1;
      record->routineTest.clock = clock;
      name(record->routineTest.userName, sizeof record->routineTest.userName, who);
      stored = stored && store->StoreRoutineTestHistory(record->routineTest) == 1;
      *record = CFG_HistoryUnions_U();
      record->service.clock = clock;
      record->service.lastService = clock.date;
      name(record->service.text, sizeof record->service.text, who);
      stored = stored && store->StoreServiceHistory(record->service) == 1;
      *record = CFG_HistoryUnions_U();
      record->activity.type = 6;
      record->activity.clock = clock;
      // With the user's name, as a login of theirs leaves it; not through the business's
      // current user, which an entry the program logs meanwhile would take as well.
      name(record->activity.userName, sizeof record->activity.userName, who);
      stored = stored && store->StoryOneHistory(CFG_HISTORY_ACTIVITY, &record->activity) == 1;
      *record = CFG_HistoryUnions_U();
      record->software.type = 2;
      record->software.clock = clock;
      name(record->software.versions[0], sizeof record->software.versions[0], "3.4.0");
      name(record->software.userName, sizeof record->software.userName, who);
      stored = stored && store->StoreSoftwareHistory(record->software) == 1;
      *record = CFG_HistoryUnions_U();
      record->error.category = 1;
      record->error.clock = clock;
      name(record->error.userName, sizeof record->error.userName, who);
      stored = stored && store->StoreErrorLog(record->error) == 1;
    }
    return stored;
  }

  // The date and the user (technician) name of the n-th record of the handler's list.
  static std::pair<Utilities::SYS_Date_ST, std::string> Entry(BalanceBusiness::CFG_HistoryAndLogType_E kind, size_t n) {
    using namespace BalanceBusiness;
    const auto& r = (*HMI::SCR_HistoryDataHandler_C::Instance()->getHistoryDataList())[n];
    const auto text = [](const char* field, size_t size) { return std::string(field, strnlen(field, size)); };
    switch (kind) {
      case CFG_HISTORY_ROUTINE_TEST:
        return {r.routineTest.clock.date, text(r.routineTest.userName, sizeof r.routineTest.userName)};
      case CFG_HISTORY_ADJUSTMENT:
        return {r.adjustment.clock.date, text(r.adjustment.userName, sizeof r.adjustment.userName)};
      case CFG_HISTORY_SERVICE:
        return {r.service.clock.date, text(r.service.text, sizeof r.service.text)};
      case CFG_HISTORY_SOFTWARE:
        return {r.software.clock.date, text(r.software.userName, sizeof r.software.userName)};
      case CFG_HISTORY_ACTIVITY:
        return {r.activity.clock.date, text(r.activity.userName, sizeof r.activity.userName)};
      default:
        return {r.error.clock.date, text(r.error.userName, sizeof r.error.userName)};
    }
  }
  static long DayNumber(const Utilities::SYS_Date_ST& d) { return (d.year * 13L + d.month) * 32L + d.day; }

  // The list's records as the page counts them, newest first: the ones stored here come
  // in the reverse order of storing (the program's own entries may stand between them).
  static testing::AssertionResult ListedNewestFirst(BalanceBusiness::CFG_HistoryAndLogType_E kind,
                                                    std::vector<std::string>* names, long* oldest) {
    return OnGui([&]() -> testing::AssertionResult {
      auto* list = dynamic_cast<HMI::SCR_HistoryListPresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (list == nullptr) return testing::AssertionFailure() << "no list page";
      names->clear();
      *oldest = std::numeric_limits<long>::max();
      long before = std::numeric_limits<long>::max();
      for (size_t n = 0; n < list->recordCount(); ++n) {
        const auto [date, who] = Entry(kind, n);
        const long day = DayNumber(date);
        *oldest = std::min(*oldest, day);
        if (who == "anna" || who == "bert") {
          if (day > before) return testing::AssertionFailure() << who << "'s record " << n << " comes too late";
          before = day;
          names->push_back(who);
        }
      }
      return testing::AssertionSuccess();
    });
  }
  // The list page's count, on the GUI thread (WaitUntil's conditions run there).
  static int CountNow() {
    auto* list = dynamic_cast<HMI::SCR_HistoryListPresenter_C*>(
        HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
    return list != nullptr ? static_cast<int>(list->recordCount()) : -1;
  }
  static int Count() { return OnGui(CountNow); }
  static int Page() {
    return OnGui([] { return HMI::GUI_CurrentPage(); });
  }
  static testing::AssertionResult Reaches(int page, std::chrono::seconds limit = 30s) {
    if (WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, limit)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "page " << page << " did not come, page " << Page() << " did";
  }
};

TEST_F(HistoryWorkScreen, EachListIsFilteredByDateAndUserAndPrintedThroughItsPublishingPage) {
  using K = HMI::GUI_QMLDefinitions_C;
  using namespace BalanceBusiness;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(Reaches(24, 120s));
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    ASSERT_TRUE(OnGui([] { return GuiTest::LogInTester(true, {}); }));
    ASSERT_TRUE(OnGui([] { return StoreThreeOfEach(); }));
    const long yearAgo = DayNumber(ClockDaysAgo(366).date);

    const Case cases[] = {{0, 394, 400, CFG_HISTORY_ADJUSTMENT, true, "ADJUSTMENT HISTORY"},
                          {1, 395, 401, CFG_HISTORY_ROUTINE_TEST, true, "TEST HISTORY"},
                          {2, 396, 403, CFG_HISTORY_SERVICE, true, "SERVICE HISTORY"},
                          {3, 397, 402, CFG_HISTORY_ACTIVITY, true, "ACTIVITY LOG"},
                          {4, 398, 404, CFG_HISTORY_SOFTWARE, false, "SOFTWARE HISTORY"},
                          {5, 399, 405, CFG_HISTORY_ERROR, true, nullptr}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.list);
      // The filter key sits beside the printer key, or alone where the list does not publish.
      const int filterKey =
          c.printout != nullptr ? K::QML_KeyEvent_E_ActionBarCenter22 : K::QML_KeyEvent_E_ActionBarCenter1;
      OnGui([] {
        HMI::GUI_ScreenManager_C::Instance()->showScreen(389, true);
        return true;
      });
      ASSERT_TRUE(Reaches(389));
      OnGui([&c] {
        HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(c.item);
        return true;
      });
      ASSERT_TRUE(Reaches(c.list));
      std::vector<std::string> names;
      long oldest = 0;
      ASSERT_TRUE(ListedNewestFirst(c.kind, &names, &oldest));
      const int all = Count();
      EXPECT_EQ(names, (std::vector<std::string>{"anna", "bert", "anna"}));
      EXPECT_LT(oldest, yearAgo) << "the record of 400 days ago is listed";

      // The date filter: its page with the default range (the last year), applied.
      Key(filterKey);
      if (c.byUser) {
        ASSERT_TRUE(Reaches(390));
        OnGui([] {
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(0);  // by date
          return true;
        });
        Key(K::QML_KeyEvent_E_Regular_Confirm);
      }
      ASSERT_TRUE(Reaches(391));
      Key(K::QML_KeyEvent_E_Regular_Confirm);
      ASSERT_TRUE(Reaches(c.list));
      ASSERT_TRUE(WaitUntil([&] { return CountNow() == all - 1; })) << Count() << " of " << all;
      ASSERT_TRUE(ListedNewestFirst(c.kind, &names, &oldest));
      EXPECT_GE(oldest, yearAgo);
      EXPECT_EQ(names, (std::vector<std::string>{"anna", "bert"}));

      if (c.byUser) {
        Key(filterKey);
        ASSERT_TRUE(Reaches(390));
        OnGui([] {
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(1);  // by user or technician
          return true;
        });
        Key(K::QML_KeyEvent_E_Regular_Confirm);
        ASSERT_TRUE(Reaches(392));
        const int bert = OnGui([] {
          auto* users = dynamic_cast<HMI::SCR_HistoryFilterUserPresenter_C*>(
              HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
          if (users == nullptr) return -1;
          const auto& offered = users->names();
          const auto at = std::find(offered.begin(), offered.end(), "bert");
          return at == offered.end() ? -1 : static_cast<int>(at - offered.begin());
        });
        ASSERT_GE(bert, 0) << "bert is not offered";
        OnGui([bert] {
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(bert);
          return true;
        });
        Key(K::QML_KeyEvent_E_Regular_Confirm);
        ASSERT_TRUE(Reaches(c.list));
        ASSERT_TRUE(WaitUntil([] { return CountNow() == 1; })) << Count();
        ASSERT_TRUE(ListedNewestFirst(c.kind, &names, &oldest));
        EXPECT_EQ(names, std::vector<std::string>{"bert"});
        EXPECT_EQ(oldest, DayNumber(ClockDaysAgo(10).date));
        // Its details show that record.
        OnGui([] {
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(0);
          return true;
        });
        ASSERT_TRUE(Reaches(c.details));
        EXPECT_EQ(OnGui([&c] {
                    auto* page = dynamic_cast<HMI::SCR_HistoryDetailsPresenterBase_C*>(
                        HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
                    return page == nullptr ? std::string("no details page")
                                           : Entry(c.kind, static_cast<size_t>(page->currentIndex())).second;
                  }),
                  "bert");
        Key(K::QML_KeyEvent_E_Regular_Back);
        ASSERT_TRUE(Reaches(c.list));
      }

      if (c.printout == nullptr) continue;
      // The printer key, then OK on the publishing page: the printout of this history.
      const size_t from = peer->Bytes().size();
      Key(K::QML_KeyEvent_E_ActionBarCenter21);
      ASSERT_TRUE(Reaches(406));
      Key(K::QML_KeyEvent_E_Regular_Confirm);
      EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find(c.printout, from) != std::string::npos; }, 60s))
          << "the printer got: " << testing::PrintToString(peer->Bytes().substr(from));
      if (c.byUser) {
        EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("- bert", from) != std::string::npos; }, 60s))
            << "no user filter in: " << testing::PrintToString(peer->Bytes().substr(from));
      }
      // The publishing pages end when the printer is done.
      EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 406 && HMI::GUI_CurrentPage() != 501; }, 60s))
          << Page();
    }
    Disconnect();
  });
}

// An adjustment the simulator runs by itself (no requester on the balance) is a service
// adjustment: printed from the adjustments list through its publishing page with the
// service user, the adjustment's date, the cell temperature and the adjusted flag.
TEST_F(HistoryWorkScreen, AServiceAdjustmentOfTheModuleIsPrintedWithItsValues) {
  using K = HMI::GUI_QMLDefinitions_C;
  using namespace BalanceBusiness;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(Reaches(24, 120s));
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
    const Utilities::SYS_Clock_ST today = ClockDaysAgo(0);
    auto stored = std::make_unique<ADP_InternalAdjustmentResult_ST>();
    std::memcpy(stored.get(), newest->adjustment.result, sizeof *stored);
    EXPECT_EQ(stored->dateTime.date.day, today.date.day);
    EXPECT_EQ(stored->dateTime.date.year, today.date.year);

    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(389, true);
      return true;
    });
    ASSERT_TRUE(Reaches(389));
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(0);
      return true;
    });
    ASSERT_TRUE(Reaches(394));
    const size_t from = peer->Bytes().size();
    Key(K::QML_KeyEvent_E_ActionBarCenter21);
    ASSERT_TRUE(Reaches(406));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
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
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 406 && HMI::GUI_CurrentPage() != 501; }, 60s))
        << Page();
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

// Continuous capture of basic weighing against the simulator: Continuous chosen on page 68
// (from the Weighing tab of page 56) with an interval of 2 s typed on page 550, confirmed
// up to 56 and saved, makes the work screen at rest offer "Start continuous capture mode
// (Every 2 seconds)" (in the program's language); the same edits discarded leave record
// 61102 as it was, byte for byte.
class CaptureModeWorkScreen : public AutomationWorkScreen {
 protected:
  // Page 68 from page 56, continuous chosen, page 550 with the interval typed, confirmed
  // back to 56; empty, or what did not come.
  static std::string Edit(const char* interval) {
    using Capture = HMI::SCR_CaptureModeSelectionPresenter_C;
    using Interval = HMI::SCR_PublishIntervalPresenter_C;
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_ContextualSetting);
    if (!OnPage(56)) return "page 56 did not come";
    if (!ClickTo(23, 3, 68)) return "page 68 did not come";
    if (!WaitUntil([] {
          auto* capture = Shown<Capture>();
          if (capture == nullptr) return false;
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentRadioClicked(4);
          return capture->selectedMode() == BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS;
        }))
      return "continuous was not taken";
    for (int i = 0; i < 20 && HMI::GUI_CurrentPage() != 550; ++i) {
      OnGui([] {
        HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(4);
        return true;
      });
      (void)WaitUntil([] { return HMI::GUI_CurrentPage() == 550; }, 1s);
    }
    if (!OnPage(550)) return "page 550 did not come";
    if (!WaitUntil([interval] {
          auto* keys = Shown<Interval>();
          if (keys == nullptr) return false;
          keys->inputBarKeyHandle(2);
          for (const char* c = interval; *c != 0; ++c) keys->numberKeyHandle(QLatin1Char(*c));
          return keys->text() == QLatin1String(interval) && keys->checkCurrentValueValid();
        }))
      return "the interval was not taken";
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(68)) return "Confirm on 550 did not return to 68";
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(56)) return "Confirm on 68 did not return to 56";
    return {};
  }
};

TEST_F(CaptureModeWorkScreen, ContinuousEveryTwoSecondsIsOfferedAtRestAndDiscardedEditsLeaveTheRecord) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_EQ(Edit("2"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 56 did not save";
    ASSERT_TRUE(EmptyPanAtRest());
    // In the program's language: "Start continuous capture mode (Every 2 seconds)" in English.
    const QString offer = OnGui([] {
      return QCoreApplication::translate("HMI::SCR_WeighingWorkPresenter_C",
                                         "Start continuous capture mode (Every %n second(s))", nullptr, 2);
    });
    EXPECT_TRUE(offer.contains(QLatin1Char('2'))) << offer.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return Work()->getCoachingText() == offer; }, 30s))
        << OnGui([] { return Work()->getCoachingText(); }).toStdString();

    // The same edits again, dropped with the front Home key and its question's OK.
    kept = Settings();
    ASSERT_EQ(Edit("5"), "");
    EXPECT_TRUE(DiscardByTouch(Discard::Home));
    EXPECT_TRUE(OnPage(24));
    afterDiscard = Settings();
  });
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(afterDiscard, kept);
}

// The weighing profile shortcut of basic weighing against the simulator: the work screen's
// profile key opens page 66, where the second profile (stored with environment 4,
// dosing and value release 3) chosen and confirmed is applied at once, so that the
// module holds its parameters; the same page's choice discarded leaves record 61102 as it
// was, byte for byte.
TEST_F(CaptureModeWorkScreen, TheProfileKeysPageAppliesTheChosenProfileAndADiscardedChoiceLeavesTheRecord) {
  using K = HMI::GUI_QMLDefinitions_C;
  using Selection = HMI::SCR_WeighingProfileSelectionPresenter_C;
  using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;
  std::string environment;
  std::string weighingMode;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  // The radio of a profile on page 66 once its list is built.
  const auto choose = [](int profile) {
    return WaitUntil([profile] {
      auto* selection = Shown<Selection>();
      if (selection == nullptr) return false;
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentRadioClicked(profile);
      return selection->selectedProfile() == profile;
    });
  };
  const auto param = [this](int ident) {
    const std::string reply = sim.Call("get_param", "\"ident\": " + std::to_string(ident));
    const auto at = reply.find("\"result\": \"");
    return at == std::string::npos ? reply : reply.substr(at + 11, 2);
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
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

    Key(K::QML_KeyEvent_E_ProfileSelection_ShortCut);
    ASSERT_TRUE(OnPage(66)) << "the profile key did not open page 66";
    ASSERT_TRUE(choose(1)) << "the second profile was not taken";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 66 did not return to the work screen";
    EXPECT_TRUE(WaitUntil([&] { return param(41002) == "04"; }, 30s)) << param(41002);
    environment = param(41002);
    weighingMode = param(41001);

    // The first profile chosen, then dropped with the X of page 66 and its question's OK.
    kept = Settings();
    Key(K::QML_KeyEvent_E_ProfileSelection_ShortCut);
    ASSERT_TRUE(OnPage(66));
    ASSERT_TRUE(choose(0));
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(OnPage(24));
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
// simulator, with a printer on a pseudo-terminal: switched on on page 84 with the default
// value "LOT0042" typed on page 86 and confirmed up to page 56, it reaches record 61300
// and the samples printed next carry it, counting on; the same edits discarded leave the
// record as it was, byte for byte.
class IdentificationWorkScreen : public AutomationWorkScreen {
 protected:
  static constexpr uint16_t kIdentificationRecord = 61300;
  static constexpr size_t kSample = 3 * sizeof(BalanceBusiness::APP_AppIdentification_ST);
  static constexpr size_t kValue = kSample + 101;
  static constexpr size_t kActive = kSample + 101 + 801;

  // 56, its ID format tab's sample identification (84) switched on, the default value
  // (86) typed and confirmed back to 84; empty, or what did not come.
  static std::string EditSampleId(const QString& value) {
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_ContextualSetting);
    if (!OnPage(56)) return "page 56 did not come";
    if (!ClickTo(22, 0, 84)) return "page 84 did not come";
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleOnOffSwitch(true);
      return true;
    });
    if (!ClickTo(22, 1, 86)) return "page 86 did not come";
    OnGui([value] {
      auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
      keys->onInputBarKeyPressed(2);
      for (const QChar c : value) keys->onKeyBoardAlphaKeyPressed(c);
      return true;
    });
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(84)) return "Confirm on 86 did not return to 84";
    return {};
  }
  static std::string Text(const std::vector<uint8_t>& record, size_t at) {
    if (record.size() <= at) return {};
    const char* begin = reinterpret_cast<const char*>(record.data() + at);
    return std::string(begin, strnlen(begin, record.size() - at));
  }
  // A stable load published from the work page; the printer's bytes once name appears.
  std::string Publish(double grams, const std::string& name) {
    if (!Load(grams)) return "no load";
    // The stable state of the weight before may still stand: wait for the load itself.
    if (!PrinterTest::WaitFor(
            [grams] {
              return std::fabs(BalanceBusiness::SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - grams) <
                     0.005;
            },
            30s))
      return "no stable load";
    if (!WaitUntil([] { return Work()->getStableStatus(); })) return "not stable";
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Publish);
    if (!PrinterTest::WaitFor([&] { return peer->Bytes().find(name) != std::string::npos; }, 60s))
      return "the printer got: " + testing::PrintToString(peer->Bytes());
    return {};
  }
};

TEST_F(IdentificationWorkScreen, TheSampleIdSavedOnItsPagesIsPrintedCountingOnAndDiscardedEditsLeaveTheRecord) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> before;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  std::string first;
  std::string second;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    before = Record(kIdentificationRecord);

    ASSERT_EQ(EditSampleId(QStringLiteral("LOT0042")), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56)) << "Confirm on 84 did not return to 56";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 56 did not save";
    saved = Record(kIdentificationRecord);

    EXPECT_EQ(Publish(12.34, "LOT0042"), "");
    first = peer->Bytes();
    EXPECT_EQ(Publish(23.45, "LOT0043"), "");
    second = peer->Bytes().substr(first.size());

    // The same edits again, then dropped with the front Home key and its question's OK.
    kept = Record(kIdentificationRecord);
    ASSERT_EQ(EditSampleId(QStringLiteral("X9")), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56));
    EXPECT_TRUE(DiscardByTouch(Discard::Home));
    EXPECT_TRUE(OnPage(24));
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

// The command service switched on from its page 198 on a free network port and confirmed
// through the apply page 199: a host on 127.0.0.1 then gets the weight for "SI"; switched off
// the same way, the port no longer takes connections.
TEST_F(WorkScreen, TheCommandServiceSwitchedOnItsPageServesTheHostPortUntilSwitchedOff) {
  using K = HMI::GUI_QMLDefinitions_C;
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
  const auto switchTo = [](bool on) {
    OnGui([] {
      auto* screens = HMI::GUI_ScreenManager_C::Instance();
      screens->showScreen(172, true);
      HMI::SCR_ServicesDataHandler_C::Instance()->setServicesType(static_cast<BalanceBusiness::VoshServicesItem_E>(0));
      screens->showScreen(198, true);
      return true;
    });
    if (!WaitUntil([] { return HMI::GUI_CurrentPage() == 198; }, 30s)) return testing::AssertionFailure() << "no 198";
    OnGui([on] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleOnOffSwitch(on);
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    if (!WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 60s))
      return testing::AssertionFailure() << "page " << OnGui([] { return HMI::GUI_CurrentPage(); });
    return testing::AssertionSuccess();
  };
  std::string reply;
  bool closed = false;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(Load(100.0));
    ASSERT_TRUE(switchTo(true));
    EXPECT_TRUE(OnGui([this] { return seen.pages.contains(199); })) << "the apply page was not shown";
    kvel_test::LineClient host;
    const auto end = std::chrono::steady_clock::now() + 30s;
    bool connected = false;
    while (!(connected = host.Connect(port)) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(connected) << "nothing listens on " << port;
    const auto lines = host.Command("SI");
    reply = lines.empty() ? std::string() : lines.front();
    host.Close();
    ASSERT_TRUE(switchTo(false));
    kvel_test::LineClient late;
    closed = WaitUntil([&late, port] { return !late.Connect(port); }, 30s);
  });
  EXPECT_EQ(reply.rfind("S ", 0), 0U) << reply;
  EXPECT_NE(reply.find("100.00 g"), std::string::npos) << reply;
  EXPECT_TRUE(closed) << "the port still takes connections";
}

// The weighing options against the simulator: the first profile's weighing mode changed
// on page 311 from the profile editor (page 306), confirmed down to the weighing options
// (page 304) and saved there reaches the module as parameter 41001 (M01), since basic
// weighing has that profile selected.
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
  using K = HMI::GUI_QMLDefinitions_C;
  const auto param = [this](int ident) {
    const std::string reply = sim.Call("get_param", "\"ident\": " + std::to_string(ident));
    const auto at = reply.find("\"result\": \"");
    return at == std::string::npos ? reply : reply.substr(at + 11, 2);
  };
  std::string before;
  std::string after;
  int mode = 1;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    before = param(41001);
    mode = before == "01" ? 2 : 1;
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(304, true);
      return true;
    });
    ASSERT_TRUE(OnPage(304)) << "the weighing options did not come";
    ASSERT_TRUE(ClickTo(21, 0, 306)) << "the profile editor did not come";
    ASSERT_TRUE(ClickTo(21, 4, 311)) << "the weighing mode page did not come";
    ASSERT_TRUE(WaitUntil([mode] {
      auto* modes = Shown<HMI::SCR_WeighingProfileWeighingModePresenter_C>();
      if (modes == nullptr) return false;
      modes->contentItemClicked(21, mode);
      return modes->selected() == mode;
    })) << "the weighing mode was not taken";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(306)) << "Confirm on 311 did not return to 306";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(304)) << "Confirm on 306 did not return to 304";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "saving the weighing options did not return to the work screen";
    const std::string expected = "0" + std::to_string(mode);
    EXPECT_TRUE(WaitUntil([&] { return param(41001) == expected; }, 30s)) << param(41001);
    after = param(41001);
  });
  EXPECT_NE(after, before);
  EXPECT_EQ(after, "0" + std::to_string(mode));
}

// The software update from the stick to the restart, on the real update entry points
// with RAUC's installer on the test bus: a bundle named for this series lies in the
// stick's folder of the sandbox, the wizard lists it, the analysis passes (634), the
// installation hands it to the installer, whose completion (615) deletes the QML cache;
// the restart (at once, or from the finish page after a main-system-only update) ends
// the program with exit code 1.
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
    options.started = [&](QQmlApplicationEngine&) {
      Watch();
      driver = std::thread([&] {
        if (steps()) return;  // the program ends by itself; nothing more is asked of it
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
      });
    };
    const int code = HMI::GUI_RunProgram(argc, argv, options);
    if (driver.joinable()) driver.join();
    return code;
  }
  static bool OnPage(int page, std::chrono::seconds limit = 30s) {
    return WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, limit);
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
  using K = HMI::GUI_QMLDefinitions_C;
  auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
  const int code = RunToItsEnd([&]() -> bool {
    if (!OnPage(24, 120s)) {
      ADD_FAILURE() << "page 24 never came";
      return false;
    }
    if (!PlugStick()) {
      ADD_FAILURE() << "the stick was not connected";
      return false;
    }
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(382, true);
      return true;
    });
    if (!OnPage(382)) {
      ADD_FAILURE() << "page 382 did not come";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    // The list follows the stick's events: the bundle is listed once the stick is seen.
    const bool listed = WaitUntil([&] {
      return HMI::GUI_CurrentPage() == 386 &&
             maintenance->packagedataModel().value(1).toStringList().contains("Zelvo_V1.3.0.raucb");
    });
    if (!listed) {
      ADD_FAILURE() << "the bundle was not listed on 386";
      return false;
    }
    OnGui([] {
      auto* select = dynamic_cast<HMI::SCR_SoftwareUpdateSelectSWPresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (select != nullptr) select->contentItemClicked(21, 2);
      return true;
    });
    if (!WaitUntil([&] { return maintenance->selectedInstallPackageName() == QLatin1String(kBundle); })) {
      ADD_FAILURE() << "the bundle was not chosen";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(384, 60s)) {
      ADD_FAILURE() << "the analysis did not lead to the comparison (page " << OnGui(HMI::GUI_CurrentPage) << ")";
      return false;
    }
    // The sandbox's modules report no versions: the update is the main system's only.
    const bool mainSystemOnly = OnGui([&] { return maintenance->IsSoftwareMainSystemOnly(); });
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    auto* messages = HMI::SCR_MessagePresenter_C::Instance();
    if (!WaitUntil([&] { return messages->isVisible() && messages->getMsgScreenSerialNumber() == 108; })) {
      ADD_FAILURE() << "no installation warning";
      return false;
    }
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onMessageScreenKeyPress(K::QML_MessageKey_E_Confirm);
      return true;
    });
    if (!OnPage(385)) {
      ADD_FAILURE() << "the warning's confirm did not open 385";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!rauc->waitForCalls("Install", 1, 60s)) {
      ADD_FAILURE() << "the installer got no bundle";
      return false;
    }
    RaucTest::sendProgress(*rauc, 100, "Installing done.", 1);
    RaucTest::sendCompleted(*rauc, 0);
    if (!mainSystemOnly) return true;  // 615 restarts at once
    // The completed view; Next opens the finish page, whose Finish restarts.
    if (!WaitUntil([&] { return maintenance->IsSoftwareUpdateInstallationCompeleted(); }, 60s)) {
      ADD_FAILURE() << "the installation did not complete";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(387)) {
      ADD_FAILURE() << "Next did not open 387";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    return true;
  });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(actions->exits.load(), 1);
  EXPECT_EQ(rauc->calls("Install"),
            std::vector<std::string>{"Install \"" + Utilities::root_path(kStick) + "/" + kBundle + "\""});
  EXPECT_FALSE(std::filesystem::exists(qmlCache)) << "the QML cache was left";
}

}  // namespace

// The differential weighing result overview against the simulator: a series of three
// samples, the initial weight of the first taken from the pan; page 520 (shown by number
// until the differential work screen opens it) lists them, the right icon of sample 2
// starts it on the work page and the next weight taken is sample 2's; a barcode read on
// 520 shows the found samples (544) with the sample of that number.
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
  static int CurrentSample() { return static_cast<int>(Result().currentSample); }
  static bool Event(uint32_t event) {
    return OnGui([event] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->ExecuteProcessing(
          BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING, static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
    });
  }
  // Immediate capture: the sample on the pan, accepted, taken with the next weight.
  bool Take(double grams, const std::function<bool()>& taken) {
    if (!Load(grams) || !WaitUntil([grams] { return ModelShows(grams); })) return false;
    return Event(27) && WaitUntil(taken, 20s);
  }
  // The pan emptied as the application sees it.
  bool Empty() {
    return Load(0.0) && WaitUntil([] { return ModelShows(0.0); });
  }
  // The differential work page is a stand-in still: the weight is read from the model;
  // on the GUI thread.
  static bool ModelShows(double grams) {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    auto* model = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle();
    if (model == nullptr || !model->GetCurrentWeight(record)) return false;
    const auto length = static_cast<int>(strnlen(record.mainValue, sizeof record.mainValue));
    return QString::fromLatin1(record.mainValue, length).trimmed() == QString::number(grams, 'f', 2);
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
  using K = HMI::GUI_QMLDefinitions_C;
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // Three samples of one back-weighing, initial weights first, immediate capture, no
    // tare container; the communication switch on for the barcode reader.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(61112, *value, length);
      const uint32_t immediate = 1;
      std::memcpy(value->bytes + 112, &immediate, sizeof immediate);
      value->bytes[143] = 1;
      value->bytes[152] = 3;
      value->bytes[153] = 1;
      std::memset(value->bytes + 156, 0, 4);
      value->bytes[160] = 0;
      auto general = std::make_unique<BalanceBusiness::BALTypes>();
      (void)owner->GetUserData(60027, *general, length);
      general->bytes[12] = 1;
      return owner->SetUserData(61112, value.get()) == 1 && owner->SetUserData(60027, general.get()) == 1;
    }));
    ASSERT_TRUE(EmptyPanAtRest());
    OnGui([] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->ActiveApplication(
          BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
    });
    ASSERT_TRUE(OnPage(511)) << "the differential work page did not come";
    ASSERT_TRUE(WaitUntil([] { return Samples().size() == 3; }, 20s));
    ASSERT_TRUE(Event(13)) << "the measurement did not start";
    // A weight is taken, then tested on the next one before the pan is emptied.
    ASSERT_TRUE(Take(11.0, [] { return Samples()[0].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "no initial weight for sample 1";
    ASSERT_TRUE(Empty());
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(520, true);
      return true;
    });
    ASSERT_TRUE(OnPage(520));
    EXPECT_TRUE(WaitUntil([&] { return Rows(engine) == 3; })) << OnGui([&] { return Rows(engine); });
    // The right icon of the second sample: it becomes current and the work page shows.
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentNestIconClicked(1);
      return true;
    });
    ASSERT_TRUE(OnPage(511)) << "the right icon showed no work page";
    ASSERT_TRUE(WaitUntil([] { return CurrentSample() == 2; }));
    ASSERT_TRUE(Take(12.0, [] { return Samples()[1].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "the next weight did not go to sample 2";
    const auto after = OnGui([] { return Samples(); });
    EXPECT_NE(after[1].initial.done, 0);
    EXPECT_EQ(after[2].initial.done, 0);
    EXPECT_EQ(after[0].state, BalanceBusiness::APP_DIFF_SAMPLE_REMOVE) << "sample 1 was left as it was";
    ASSERT_TRUE(Empty());
    // A barcode read on the overview: the found samples with sample 3.
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(520, true);
      return true;
    });
    ASSERT_TRUE(OnPage(520));
    Press(engine, Qt::Key_3);
    Press(engine, Qt::Key_Return);
    ASSERT_TRUE(OnPage(544)) << "the barcode showed no found samples";
    EXPECT_TRUE(WaitUntil([&] { return Rows(engine) == 1; })) << OnGui([&] { return Rows(engine); });
    EXPECT_EQ(OnGui([] { return HMI::SCR_ContextualSettingDataHandler_C::Instance()->resultSampleSearchValue(); }),
              QStringLiteral("3"));
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    EXPECT_TRUE(OnPage(520)) << "finish showed no overview";
  });
}

// The sample navigation against the simulator: three samples, initial weights first, the
// first sample's initial weight taken from the pan; the work page's navigation key opens
// 528 with the samples not completed, a tap on the third starts it on the work page and
// the next weight taken is sample 3's. The live navigation page stays as a picture.
TEST_F(DifferentialResultsWorkScreen, TheNavigationStartsTheTappedSampleAndTheNextWeightGoesToIt) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/differential-528-live.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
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
      return owner->SetUserData(61112, value.get()) == 1;
    }));
    ASSERT_TRUE(EmptyPanAtRest());
    OnGui([] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->ActiveApplication(
          BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
    });
    ASSERT_TRUE(OnPage(511)) << "the differential work page did not come";
    ASSERT_TRUE(WaitUntil([] { return Samples().size() == 3; }, 20s));
    ASSERT_TRUE(Event(13)) << "the measurement did not start";
    ASSERT_TRUE(Take(11.0, [] { return Samples()[0].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "no initial weight for sample 1";
    ASSERT_TRUE(Empty());
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter()->handleKeyEvent(
          K::QML_KeyEvent_E_Sample_Navigation);
      return true;
    });
    ASSERT_TRUE(OnPage(528)) << "the navigation key showed no navigation";
    EXPECT_TRUE(OnGui([] { return HMI::GUI_ScreenManager_C::Instance()->isCurrentStacked(); }));
    // The list is built once the page's QML has loaded: its three rows, then the tap.
    auto listed = [&] {
      const QQuickItem* list = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "listContainer");
      return list != nullptr && list->property("createdItemList").toList().size() >= 3;
    };
    ASSERT_TRUE(WaitUntil(listed)) << "the navigation listed no samples";
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(2);  // sample 3
      return true;
    });
    ASSERT_TRUE(OnPage(511)) << "the tap showed no work page";
    ASSERT_TRUE(WaitUntil([] { return CurrentSample() == 3; })) << CurrentSample();
    ASSERT_TRUE(Take(13.0, [] { return Samples()[2].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "the next weight did not go to sample 3";
    const auto after = OnGui([] { return Samples(); });
    EXPECT_NE(after[2].initial.done, 0);
    EXPECT_EQ(after[1].initial.done, 0) << "sample 2 was skipped, not weighed";
    EXPECT_EQ(after[0].state, BalanceBusiness::APP_DIFF_SAMPLE_REMOVE) << "sample 1 was left as it was";
  });
}
