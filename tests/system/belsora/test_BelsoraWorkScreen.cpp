// The program's own sequence run in this process against the weighing-module
// simulator, with the recording system services on the test bus: the work screen of
// basic weighing follows the start-up page, shows the simulator's weight, zeroes and
// tares at the simulator from the front keys with the procedure texts, and the
// screenshot of the live screen is kept for review. Under a German LANG, a sample
// published from the work screen reaches a printer and a stick with decimal points.

#include "WorkScreenFixture.h"

namespace {

using namespace work_screen_test;

// The program runs once per process: a run of several cases gives each its own.
[[maybe_unused]] const bool kOneCaseEach = TestSupport::RunEachCaseInAProcessOfItsOwn();

TEST_F(WorkScreen, ShowsTheSimulatorsWeightAndZeroesAndTaresFromTheFrontKeys) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/work-screen-123.45g.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";

    // A stable 123.45 g load, as the screen shows it, and its picture.
    ASSERT_TRUE(Load(123.45));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "123.45" && Work()->getStableStatus(); })) << Weight().toStdString();
    EXPECT_EQ(OnGui([] { return Work()->getLastWeightUnit().trimmed(); }).toStdString(), "g");
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {24, QStringLiteral("lastWeightValue"), QStringLiteral("123.45"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");

    // Zero on the load is out of the zero range: the module refuses and the screen says so.
    Press(engine, Qt::Key_F12);
    EXPECT_TRUE(sim.WaitFor(R"("dir": "in", "intf": 272, "proc": 4)", 20)) << "no zero at the simulator";
    EXPECT_TRUE(WaitUntil([&] { return seen.coachingTexts.contains("Weight out of zero range"); }, 30s))
        << seen.coachingTexts.join(" | ").toStdString();
    // The refusal stands as a message until its OK; the keys zero and tare again after it.
    const QQuickItem* refusal = OnGui([&]() -> const QQuickItem* {
      return FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "bottomMessageScreen");
    });
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return refusal->isVisible(); }, 20s)) << "the zero-range refusal was not shown";
    EXPECT_EQ(OnGui([&] {
                const QQuickItem* title = FindItem(refusal, "titleText");
                return title != nullptr ? title->property("text").toString() : QString();
              }).toStdString(),
              "Weight out of zero range");
    EXPECT_TRUE(OnGui([&] {
      const QQuickItem* ok = FindItem(refusal, "bottomArea");
      if (ok == nullptr || !ok->isVisible()) return false;
      const QPointF centre = ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2));
      QTest::mouseClick(HMI::GUI_ProgramWindow(engine), Qt::LeftButton, {}, centre.toPoint());
      return true;
    })) << "the refusal has no OK";
    EXPECT_TRUE(WaitUntil([&] { return !refusal->isVisible(); }, 20s)) << "OK did not close the refusal";

    // Within the range, while the weight moves: the procedure runs with its cancel offer,
    // and the screen returns to zero once the module is stable.
    ASSERT_TRUE(Load(2.0));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "2.00"; }));
    ASSERT_TRUE(Unstable(true));
    Press(engine, Qt::Key_F12);
    EXPECT_TRUE(WaitUntil([] { return Work()->getProcedureState() && CancelOffered(); }, 20s))
        << "zeroing shows no procedure flag and cancel offer";
    ASSERT_TRUE(Unstable(false));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "0.00" && !Work()->getProcedureState(); })) << Weight().toStdString();

    // Tare: the procedure while the weight moves (the simulator sends no progress step, so
    // no "Taring..."), then the net icon and zero net.
    ASSERT_TRUE(Load(50.0));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "48.00" || Weight() == "50.00"; })) << Weight().toStdString();
    ASSERT_TRUE(Unstable(true));
    Press(engine, Qt::Key_F11);
    EXPECT_TRUE(WaitUntil([] { return Work()->getProcedureState() && Work()->getShowCancel(); }, 20s))
        << "taring did not show";
    ASSERT_TRUE(Unstable(false));
    EXPECT_TRUE(WaitUntil([] {
      return Work()->getNetStatus() && Work()->getDisplayedIconList().contains(47) && Weight() == "0.00";
    })) << Weight().toStdString();
    EXPECT_TRUE(OnGui([&] {
      const QQuickItem* icon = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "statusIcon47");
      return icon != nullptr && icon->isVisible();
    })) << "the net icon is not drawn";
  });
  EXPECT_EQ(seen.pages.value(0), 20) << "the start-up page came first";
  EXPECT_TRUE(seen.pages.contains(24));
  const QImage image(shot);
  EXPECT_FALSE(image.isNull()) << shot.toStdString();
  EXPECT_GE(image.width(), 800);
}

// The levelling aid from the work page's shortcut, with the simulator's levelling board
// reporting the balance tilted to the north-east: the aid shows it out of level, follows
// the tilt back to level, and Back then tells the business layer that levelling is
// done (its log line, once). The picture of the aid out of level is kept.
TEST_F(WorkScreen, TheLevelingAidFollowsTheSimulatorsTiltAndBackEndsTheLeveling) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/leveling-aid-out-of-level.png");
  QFile::remove(shot);
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_identification", R"("leveling": 207)")));
  using D = HMI::GUI_QMLDefinitions_C;
  const auto data = [] { return HMI::SCR_RegularScreenDataHandler_C::Instance(); };
  testing::internal::CaptureStdout();
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // Tilted by (60, 60) with a limit of 20, the centre flag off.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_leveling", R"("data": "053c3c14400000")")));
    Key(D::QML_KeyEvent_E_Leveling_ShortCut);
    EXPECT_TRUE(WaitUntil([&] {
      return HMI::SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible() &&
             data()->levelingState() == D::QML_LevelingState_E_Out_Of_Level &&
             data()->bubblePosition() == D::QML_ELeveling_Position_E_NE;
    })) << "the aid did not show the balance out of level to the north-east";
    EXPECT_EQ(OnGui([&] { return data()->bubblePositionX(); }), 43);
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {24, QString(), QString(), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    // Level again: the aid follows within its polling.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_leveling", R"("data": "07000014400000")")));
    EXPECT_TRUE(WaitUntil([&] {
      return data()->levelingState() == D::QML_LevelingState_E_Leveled &&
             data()->bubblePosition() == D::QML_ELeveling_Position_E_Center;
    })) << "the aid did not follow the balance back to level";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onLevelingAidKeyPress(D::QML_LevelingAidKey_E_Back);
      return true;
    });
    EXPECT_FALSE(OnGui([] { return HMI::SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible(); }));
  });
  const std::string log = testing::internal::GetCapturedStdout();
  size_t done = 0;
  for (size_t at = log.find("SetLevelingIsDone opMode"); at != std::string::npos;
       at = log.find("SetLevelingIsDone opMode", at + 1))
    ++done;
  EXPECT_EQ(done, 1u);
  const QImage image(shot);
  EXPECT_FALSE(image.isNull()) << shot.toStdString();
}

// The levelling board reporting the balance out of level with the levelling warning on
// (user data 60123): the status bar gets the out-of-level icon and the out-of-level
// message covers the work page, with the sentence that weighing is held back; its
// picture is kept.
TEST_F(WorkScreen, OutOfLevelFromTheBoardShowsTheIconAndTheMessageOverTheWorkPage) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/out-of-level-message.png");
  QFile::remove(shot);
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_identification", R"("leveling": 207)")));
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // The warning on, weighing held back while out of level; the work page reads it as it is set up.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto option = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(60123, *option, length);
      option->bytes[0] = 1;
      option->bytes[1] = 0;
      if (owner->SetUserData(60123, option.get()) != 1) return false;
      HMI::GUI_ScreenManager_C::Instance()->showScreen(57, false);
      return true;
    }));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 57; })) << "page 57 never came";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(24, false);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; })) << "page 24 never came back";
    // Tilted by (60, 60) with a limit of 20, the centre flag off.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_leveling", R"("data": "053c3c14400000")")));
    auto* messages = HMI::SCR_MessagePresenter_C::Instance();
    auto* notify = HMI::SCR_NotificationDataHandler_C::Instance();
    EXPECT_TRUE(WaitUntil(
        [&] {
          return notify->getNotificationIconList().contains(8) && messages->isLevelVisible(HMI::kMsgLevelTop) &&
                 messages->getMsgScreenSerialNumber() == 37;
        },
        60s))
        << "no out-of-level icon and message";
    EXPECT_EQ(OnGui([&] { return notify->TopLevelMessageContentTitleText().toStdString(); }), "Balance out of level");
    EXPECT_NE(OnGui([&] {
                return notify->TopLevelMessageTextTop().toStdString();
              }).find("you will not be able to collect and use any weight value"),
              std::string::npos);
    EXPECT_EQ(OnGui([] { return HMI::GUI_CurrentPage(); }), 24);
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {24, QString(), QString(), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
  });
  const QImage image(shot);
  EXPECT_FALSE(image.isNull()) << shot.toStdString();
}

// Piece counting from its reference: 10 pieces of a 25 g load taken on the reference
// screen (the real settings snapshot commits the average of 2.5 g to the store, at the
// unit's decimals and two more), then 50 g on the work screen under that reference: the
// screen shows 20 pieces; its picture is kept.
TEST_F(WorkScreen, PieceCountingTakesItsReferenceFromThePan) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/piece-counting-20-pieces.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_PIECE_COUNTING);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 25; }, 60s)) << "page 25 never came";
    ASSERT_TRUE(Load(25.0));
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    press(K::QML_KeyEvent_E_ReferenceWeight_Shortcut);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 43; }, 30s)) << "the reference screen never came";
    // What the pieces editor would leave in the screen's level.
    ASSERT_TRUE(OnGui([] {
      auto* snapshot = dynamic_cast<HMI::SCR_ApplicationSettingSnapshot_C*>(
          HMI::SCR_SnapshotManager_C::Instance()->getCurrentParameterSnapshot());
      if (snapshot == nullptr) return false;
      snapshot->setPieceCountingNumber(10);
      return true;
    }));
    // Back from the editor the screen reads its level again.
    OnGui([] {
      auto* screens = HMI::GUI_ScreenManager_C::Instance();
      auto* presenter = screens->getCurrentScreenPresenter();
      presenter->initializeData();
      presenter->setupScreen();
      return true;
    });
    ASSERT_TRUE(WaitUntil([] {
      return Weight() == "25.00" && Work()->getStableStatus() &&
             Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
             Work()->weighingActionButtonRState() == K::State_AE;
    })) << "OK never opened at "
        << OnGui([] {
             auto* work = Work();
             return Weight().toStdString() + " " + work->getLastWeightUnit().toStdString() + ", stable " +
                    std::to_string(work->getStableStatus()) + ", key " +
                    std::to_string(work->weighingActionButtonRKeyId()) + ", state " +
                    std::to_string(work->weighingActionButtonRState()) + ", status " +
                    std::to_string(work->getValuePanelWeightStatus()) + ", " + work->getCoachingText().toStdString();
           });
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 25; }, 60s)) << "the reference was not taken";
    ASSERT_TRUE(Load(50.0));
    EXPECT_TRUE(WaitUntil([] {
      return Weight() == "20" && Work()->getLastWeightUnit() == QStringLiteral("PCS") &&
             Work()->workTitleLeftValue() == QStringLiteral("2.5000 g");
    })) << OnGui([] {
      return Weight().toStdString() + " " + Work()->getLastWeightUnit().toStdString() + ", reference " +
             Work()->workTitleLeftValue().toStdString();
    });
    const auto stored = OnGui([] {
      BalanceBusiness::APP_PieceCountingData_ST record{};
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(61104, *value, length) == 1)
        std::memcpy(&record, value->bytes, sizeof record);
      return record.reference;
    });
    EXPECT_EQ(stored.pieces, 10);
    EXPECT_EQ(std::string(stored.pieceWeight, strnlen(stored.pieceWeight, sizeof stored.pieceWeight)),
              "2.5000");  // the unit's 2 decimals and 2 more
    EXPECT_EQ(stored.referenceMode, BalanceBusiness::APP_REFERENCE_PIECE_WEIGHT);
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {25, QStringLiteral("lastWeightValue"), QStringLiteral("20"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Piece counting's settings take a typed average weight: settings page 412, its reference
// panel to the reference screen 42 and the average weight page 415, Confirm there and on
// 412 store 2.5 g, and 25 g on the pan count 10 pieces on the work screen. From the work
// screen's reference page, the average page 416 confirmed goes home with the new average
// in the store; the same edits cancelled leave the record as it was, byte for byte.
TEST_F(WorkScreen, PieceCountingSettingsTakeATypedAverageWeight) {
  using K = HMI::GUI_QMLDefinitions_C;
  const auto page = [](int expected) {
    return WaitUntil([expected] { return HMI::GUI_CurrentPage() == expected; }, 60s);
  };
  // The average weight page shown: everything typed anew, then confirmed or cancelled.
  const auto typeAverage = [](const char* text, bool confirm) {
    return OnGui([text, confirm] {
      auto* screen = dynamic_cast<HMI::SCR_ReferenceAverageWeightSettingPresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (screen == nullptr) return false;
      screen->inputBarKeyHandle(2);
      for (const char* c = text; *c != '\0'; ++c) screen->numberKeyHandle(QChar::fromLatin1(*c));
      if (confirm) {
        screen->ConfirmButtonHandler();
      } else {
        screen->CancelButtonHandler();
      }
      return true;
    });
  };
  const auto reference = [] {
    BalanceBusiness::APP_PieceCountingData_ST record{};
    const std::vector<uint8_t> bytes = Record(61104);
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record.reference;
  };
  const auto weightText = [](const BalanceBusiness::APP_CountingReferenceInfo_ST& info) {
    return std::string(info.pieceWeight, strnlen(info.pieceWeight, sizeof info.pieceWeight));
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(page(24)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_PIECE_COUNTING);
    });
    ASSERT_TRUE(page(25)) << "page 25 never came";

    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(412, true);
      return true;
    });
    ASSERT_TRUE(page(412)) << "the settings never came";
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(0);
      return true;
    });
    ASSERT_TRUE(page(42)) << "the reference panel did not open the reference screen";
    Key(K::QML_KeyEvent_E_WorkTileBarCenterRight);
    ASSERT_TRUE(page(415)) << "the average weight page never came";
    ASSERT_TRUE(typeAverage("2.5", true));
    ASSERT_TRUE(page(412)) << "Confirm on 415 did not return to the settings";
    ASSERT_TRUE(OnGui([] {
      auto* settings = dynamic_cast<HMI::SCR_SettingBasePresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (settings != nullptr) settings->ConfirmButtonHandler();
      return settings != nullptr;
    }));
    ASSERT_TRUE(page(25)) << "Confirm on 412 did not return to the work screen";
    EXPECT_EQ(weightText(reference()), "2.5000");
    EXPECT_EQ(reference().pieces, 1);
    EXPECT_EQ(reference().referenceMode, BalanceBusiness::APP_REFERENCE_MANUAL_PIECE_WEIGHT);

    ASSERT_TRUE(Load(25.0));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "10" && Work()->getLastWeightUnit() == QStringLiteral("PCS"); }))
        << OnGui([] { return Weight().toStdString() + " " + Work()->getLastWeightUnit().toStdString(); });

    // From the work screen: Confirm on 416 stores the average and goes home.
    Key(K::QML_KeyEvent_E_ReferenceWeight_Shortcut);
    ASSERT_TRUE(page(43)) << "the reference screen never came";
    Key(K::QML_KeyEvent_E_WorkTileBarCenterRight);
    ASSERT_TRUE(page(416)) << "the average weight page never came";
    ASSERT_TRUE(typeAverage("5", true));
    ASSERT_TRUE(page(25)) << "Confirm on 416 did not go home";
    EXPECT_EQ(weightText(reference()), "5.0000");
    EXPECT_TRUE(WaitUntil([] { return Weight() == "5"; })) << OnGui([] { return Weight().toStdString(); });

    // The same edits cancelled: the record stays as it was.
    const std::vector<uint8_t> before = Record(61104);
    Key(K::QML_KeyEvent_E_ReferenceWeight_Shortcut);
    ASSERT_TRUE(page(43)) << "the reference screen never came";
    Key(K::QML_KeyEvent_E_WorkTileBarCenterRight);
    ASSERT_TRUE(page(416)) << "the average weight page never came";
    ASSERT_TRUE(typeAverage("7", false));
    ASSERT_TRUE(page(43)) << "Cancel on 416 did not return to the reference screen";
    Key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(page(25)) << "Back on 43 did not return to the work screen";
    EXPECT_EQ(Record(61104), before);
  });
}

// A basic weighing series of three samples captured from the simulator: the result key
// shows them on page 99 with the simulator's weights, a tap opens the sample's details
// (104), and "Complete" on page 103 empties the series. The live pages are kept as PNG.
TEST_F(WorkScreen, ASeriesOfThreeCapturesIsReviewedAndCompleted) {
  using K = HMI::GUI_QMLDefinitions_C;
  using namespace BalanceBusiness;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const auto shotOf = [&](int page) {
    return QString::fromStdString(artefacts + "/results-live-" + std::to_string(page) + ".png");
  };
  const auto samples = [] {
    BALApplicationResult result{};
    (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->GetApplicationResult(result, APP_TYPE_WEIGHING);
    return static_cast<int>(result.sampleCount);
  };
  const auto shoot = [&](QQmlApplicationEngine& engine, int page) {
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {page, QString(), QString(), shotOf(page), 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    return written.get_future().get().toStdString();
  };
  const auto key = [](int k) {
    OnGui([k] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(k);
      return true;
    });
  };
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // Series on, immediate capture, and the application started again with them.
    OnGui([] {
      auto* owner = UTL_DataOwner_C::Instance();
      auto record = std::make_unique<BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(61102, *record, length);
      const uint32_t immediate = 1;
      std::memcpy(record->bytes + 112, &immediate, sizeof immediate);
      record->bytes[143] = 1;
      return owner->SetUserData(61102, record.get()) == 1;
    });
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
    auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
    bool started = false;
    for (const double grams : {10.0, 20.0, 30.0}) {
      ASSERT_TRUE(Load(grams));
      const QString shown = QString::number(grams, 'f', 2);
      ASSERT_TRUE(WaitUntil([&] { return Weight() == shown && Work()->getStableStatus(); })) << grams;
      const int before = OnGui(samples);
      // The series starts once; each capture then takes the weight at once.
      if (!started) {
        ASSERT_TRUE(access->ExecuteProcessing(APP_TYPE_WEIGHING, static_cast<APP_OperationEvent_E>(13)));
      }
      started = true;
      ASSERT_TRUE(access->ExecuteProcessing(APP_TYPE_WEIGHING, static_cast<APP_OperationEvent_E>(32)));
      ASSERT_TRUE(WaitUntil([&] { return samples() == before + 1; }, 20s)) << "no sample for " << grams;
    }
    key(K::QML_KeyEvent_E_WorkTitleRightButton);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 99; }, 20s)) << "the result key showed no page 99";
    const QStringList values = OnGui([&] {
      QStringList found;
      const QQuickItem* list = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "listContainer");
      if (list == nullptr) return found;
      for (const QVariant& row : list->property("createdItemList").toList()) {
        if (auto* item = row.value<QObject*>(); item != nullptr && item->property("valueText").isValid())
          found << item->property("valueText").toString();
      }
      return found;
    });
    ASSERT_EQ(values.size(), 3) << values.join(" | ").toStdString();
    EXPECT_TRUE(values[0].contains("10.00") && values[1].contains("20.00") && values[2].contains("30.00"))
        << values.join(" | ").toStdString();
    EXPECT_EQ(shoot(engine, 99), "");
    // A tap on the second sample: its details.
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(1);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 104; }, 20s)) << "a tap showed no page 104";
    EXPECT_TRUE(WaitUntil([] {
      return HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleMainText().startsWith("2");
    })) << "the details are not of the second sample";
    EXPECT_EQ(shoot(engine, 104), "");
    key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 99; }, 20s));
    key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 20s));
    // Complete: page 103, and its green button finishes the series.
    key(K::QML_KeyEvent_E_Complete);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 103; }, 20s)) << "no page 103";
    EXPECT_EQ(shoot(engine, 103), "");
    // Its green Complete, pressed as a person presses it.
    const QString complete = OnGui([] { return QCoreApplication::translate("ActionBar", "Complete"); });
    ASSERT_TRUE(screen->Press(complete)) << screen->Where("page 103's Complete");
    EXPECT_TRUE(WaitUntil([&] { return samples() == 0; }, 20s)) << "the series was not emptied";
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 20s));
  });
  for (const int page : {99, 104, 103}) EXPECT_FALSE(QImage(shotOf(page)).isNull()) << page;
}

// Basic weighing with the sample ID to be prompted: a series capture from the simulator
// opens the identification prompt (89), the typed ID goes to the application, the prompt
// closes on the application's next state and the stored sample carries the typed ID.
TEST_F(WorkScreen, ACaptureWithAPromptedSampleIdStoresTheTypedId) {
  using K = HMI::GUI_QMLDefinitions_C;
  using namespace BalanceBusiness;
  const auto stored = [] {
    BALApplicationResult result{};
    (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->GetApplicationResult(result, APP_TYPE_WEIGHING);
    if (result.sampleCount != 1 || result.samples == nullptr) return std::string();
    const auto& value = result.samples[0].ids.entries[3].value;
    return std::string(value, strnlen(value, sizeof value));
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // Series on with immediate capture; the sample ID active and to be prompted.
    OnGui([] {
      auto* owner = UTL_DataOwner_C::Instance();
      auto record = std::make_unique<BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(61102, *record, length);
      const uint32_t immediate = 1;
      std::memcpy(record->bytes + 112, &immediate, sizeof immediate);
      record->bytes[143] = 1;
      if (owner->SetUserData(61102, record.get()) != 1) return false;
      (void)owner->GetUserData(61300, *record, length);
      APP_AppIdentificationsData_ST ids{};
      std::memcpy(&ids, record->bytes, sizeof ids);
      auto& sample = ids.entries[3];
      std::snprintf(sample.label, sizeof sample.label, "%s", "Sample ID");
      std::snprintf(sample.value, sizeof sample.value, "%s", "S-0");
      sample.active = 1;
      sample.prompt = 1;
      sample.timeStampDefault = 0;
      std::memcpy(record->bytes, &ids, sizeof ids);
      return owner->SetUserData(61300, record.get()) == 1;
    });
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
    ASSERT_TRUE(Load(10.0));
    ASSERT_TRUE(WaitUntil([] { return Weight() == QStringLiteral("10.00") && Work()->getStableStatus(); }));
    auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
    ASSERT_TRUE(access->ExecuteProcessing(APP_TYPE_WEIGHING, static_cast<APP_OperationEvent_E>(13)));
    ASSERT_TRUE(access->ExecuteProcessing(APP_TYPE_WEIGHING, static_cast<APP_OperationEvent_E>(32)));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 89; }, 20s)) << "the capture opened no prompt";
    OnGui([] {
      auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
      keys->onInputBarKeyPressed(K::QML_InputBarKey_E_FastDel);
      for (const QChar c : QStringLiteral("S-42")) keys->onKeyBoardAlphaKeyPressed(c);
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    EXPECT_TRUE(WaitUntil([&] { return stored() == "S-42"; }, 20s)) << "stored: " << stored();
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 20s)) << "the prompt stayed";
  });
}

// Check weighing at a target of 100 g with 5 % either side, seeded in the sandbox's
// store: the simulator's 100 g lies in tolerance with its icon, 110 g above, 90 g
// below; the picture of the weight in tolerance is kept.
TEST_F(WorkScreen, CheckWeighingShowsWhereEachWeightLiesAgainstItsTolerance) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/check-weighing-in-tolerance.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(StartCheckWeighing([](auto& tt) {
      tt.targetWeightOn = true;
      tt.targetWeight = 100.0;
      tt.toleranceSymmetric = false;
      tt.toleranceUpperOn = tt.toleranceLowOn = true;
      tt.toleranceUpper = tt.toleranceLow = 5.0;
      tt.toleranceUpperInPercent = tt.toleranceLowInPercent = true;
    })) << "page 26 never came";
    const auto icons = [] { return Work()->getDisplayedIconList(); };
    EXPECT_EQ(Shows(100.0, "Value in tolerance", K::StatusIconType_E_CheckWeighing_Value_In_Tolerance), "");
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {26, QStringLiteral("lastWeightValue"), QStringLiteral("100.00"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    EXPECT_EQ(Shows(110.0, "Value above tolerance", K::StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance), "");
    EXPECT_EQ(Shows(90.0, "Value below tolerance", K::StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance), "");
    EXPECT_FALSE(OnGui([&] { return icons().contains(K::StatusIconType_E_CheckWeighing_Value_In_Tolerance); }));
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Differential weighing sample by sample with one back-weighing and two samples: started,
// 20 g accepted as sample 1's initial weight and 19.5 g as its final weight: the title
// shows the application's difference and the columns both weights; the picture is kept.
TEST_F(WorkScreen, DifferentialWeighingShowsBothWeightsOfASampleAndTheirDifference) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/differential-weighing-final.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (!owner->GetUserDataOrDefault(61112, *value, length)) return false;
      BalanceBusiness::APP_DifferentialWeighingData_ST record{};
      std::memcpy(&record, value->bytes, sizeof record);
      record.general.captureMode = 0;
      record.sampleNumber = 2;
      record.backWeighingNumber = 1;
      record.weighSequence = 1;
      record.tareContainer = 0;
      record.spillCorrection = 0;
      std::memcpy(value->bytes, &record, sizeof record);
      if (owner->SetUserData(61112, value.get()) != 1) return false;
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
    }));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 511; }, 60s)) << "page 511 never came";
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto columns = [] {
      return Work()->backWeighingLeftValueList().join(QString()).trimmed().toStdString() + " | " +
             Work()->backWeighingRightValueList().join(QString()).trimmed().toStdString();
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + Work()->getCoachingText().toStdString() + ", " + columns() + ", title " +
               Work()->workTitleRightValue().toStdString() + ", right key " +
               std::to_string(Work()->weighingActionButtonRKeyId()) + " state " +
               std::to_string(Work()->weighingActionButtonRState());
      });
    };
    const auto acceptable = [](const char* weight) {
      return [weight] {
        return Weight() == QLatin1String(weight) && Work()->getStableStatus() &&
               Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
               Work()->weighingActionButtonRState() == K::State_AE;
      };
    };
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRMouseAreaEnable();
    })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 1 and accept"); }))
        << state();
    ASSERT_TRUE(Load(20.0));
    ASSERT_TRUE(WaitUntil(acceptable("20.00"))) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] {
      return Work()->getCoachingText() == QLatin1String("Place treated sample 1 and accept");
    })) << state();
    ASSERT_TRUE(Load(19.5));
    ASSERT_TRUE(WaitUntil(acceptable("19.50"))) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return Work()->backWeighingDiffValueCalculated(); })) << state();
    const std::string difference = OnGui([] {
      BalanceBusiness::APP_DifferentialStateData_ST record{};
      HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->getDifferentialWeighingProcessInfoData(record);
      return std::string(record.diffStr, strnlen(record.diffStr, sizeof record.diffStr));
    });
    EXPECT_NE(difference, "---");
    EXPECT_EQ(OnGui([] { return Work()->workTitleRightValue().toStdString(); }), "\u03b4  = " + difference);
    // The cells hold the weights with their own units.
    EXPECT_EQ(OnGui(columns), "20.00 g | 19.50 g");
    EXPECT_EQ(OnGui([] { return Work()->getLastWeightUnit().trimmed().toStdString(); }), "g");
    EXPECT_EQ(OnGui([] { return Work()->backWeighingValuePanelBackgroundSrc().toStdString(); }),
              "qrc:///skins/value_panel_center_top_bw_lr");
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {511, QStringLiteral("lastWeightValue"), QStringLiteral("19.50"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Back weighing, single, without a tare container: 20 g accepted as the initial and 18 g
// as the final weight: the title shows the application's difference and the columns both
// weights, both highlighted; the picture is kept, then Complete opens the final result.
TEST_F(WorkScreen, BackWeighingShowsBothWeightsAndItsDifferenceThenTheFinalResult) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/back-weighing-final.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (!owner->GetUserDataOrDefault(61111, *value, length)) return false;
      BalanceBusiness::APP_BackWeighingData_ST record{};
      std::memcpy(&record, value->bytes, sizeof record);
      record.general.captureMode = 0;
      record.general.measurementSeriesOn = 0;
      record.tareContainer = 0;
      std::memcpy(value->bytes, &record, sizeof record);
      if (owner->SetUserData(61111, value.get()) != 1) return false;
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_BACK_WEIGHING);
    }));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 31; }, 60s)) << "page 31 never came";
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto columns = [] {
      return Work()->backWeighingLeftValueList().join(QString()).trimmed().toStdString() + " | " +
             Work()->backWeighingRightValueList().join(QString()).trimmed().toStdString();
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + Work()->getCoachingText().toStdString() + ", " + columns() + ", title " +
               Work()->workTitleCenterValue().toStdString() + ", right key " +
               std::to_string(Work()->weighingActionButtonRKeyId()) + " state " +
               std::to_string(Work()->weighingActionButtonRState());
      });
    };
    const auto acceptable = [](const char* weight) {
      return [weight] {
        return Weight() == QLatin1String(weight) && Work()->getStableStatus() &&
               Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
               Work()->weighingActionButtonRState() == K::State_AE;
      };
    };
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRMouseAreaEnable();
    })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample and accept"); }))
        << state();
    ASSERT_TRUE(Load(20.0));
    ASSERT_TRUE(WaitUntil(acceptable("20.00"))) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place treated sample and accept"); }))
        << state();
    ASSERT_TRUE(Load(18.0));
    ASSERT_TRUE(WaitUntil(acceptable("18.00"))) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return Work()->backWeighingDiffValueCalculated(); })) << state();
    const std::string difference = OnGui([] {
      BalanceBusiness::APP_BackWeighingStateData_ST record{};
      HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->getBackWeighingProcessInfoData(record);
      return std::string(record.differenceText, strnlen(record.differenceText, sizeof record.differenceText));
    });
    EXPECT_NE(difference, "---");
    EXPECT_EQ(OnGui([] { return Work()->workTitleCenterValue().toStdString(); }), "\u03b4 = " + difference);
    EXPECT_TRUE(WaitUntil([&] { return columns() == "20.00 | 18.00"; })) << state();  // the page adds the unit
    EXPECT_EQ(OnGui([] { return Work()->backWeighingValuePanelBackgroundSrc().toStdString(); }),
              "qrc:///skins/value_panel_center_top_bw_lr");
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {31, QStringLiteral("lastWeightValue"), QStringLiteral("18.00"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
             Work()->weighingActionButtonRState() == K::State_AE;
    })) << state();
    press(K::QML_KeyEvent_E_Confirm);  // the green Complete
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 449; }, 30s)) << state();
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Totaling: 10 g and 20 g added by key, the pan emptied in between: the title shows
// the running total of 30 g and the prompt asks for the third sample; the picture is kept.
TEST_F(WorkScreen, TotalingAddsTwoSamplesToItsRunningTotal) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/totaling-30g.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_TOTALING);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 28; }, 60s)) << "page 28 never came";
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto total = [] {
      auto* work = Work();
      return work->workTitleCenterType() == K::Work_Title_Center_WeightOnly_ValueRight ? work->workTitleCenterValue()
                                                                                       : work->workTitleRightValue();
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + total().toStdString() + ", " + Work()->getCoachingText().toStdString() +
               ", right key " + std::to_string(Work()->weighingActionButtonRKeyId());
      });
    };
    ASSERT_TRUE(WaitUntil([] { return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start; })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 1 and add result"); }))
        << state();
    const auto add = [&](double grams, const char* weight, const char* sum) {
      ASSERT_TRUE(Load(grams));
      ASSERT_TRUE(WaitUntil([&] {
        return Weight() == QLatin1String(weight) && Work()->getStableStatus() &&
               Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_WorkActionBarRightAddButton &&
               Work()->weighingActionButtonRState() == K::State_AE;
      })) << state();
      press(K::QML_KeyEvent_E_WorkActionBarRightAddButton);
      ASSERT_TRUE(WaitUntil([&] { return total() == QString::fromUtf8(sum); })) << state();
      ASSERT_TRUE(EmptyPanAtRest()) << state();
    };
    add(10.0, "10.00", "\u03a3 = 10.00 g");
    add(20.0, "20.00", "\u03a3 = 30.00 g");
    EXPECT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 3 and add result"); }))
        << state();
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {28, QStringLiteral("lastWeightValue"), QStringLiteral("0.00"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Dynamic weighing of 50 g over 3 s, started by hand with the simulator's noise on: the
// countdown runs in the title, the result view shows "End result" with the application's
// result, and Finish returns to the work screen. The result view's picture is kept.
TEST_F(WorkScreen, DynamicWeighingCountsDownAndShowsTheEndResultUntilFinished) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/dynamic-weighing-end-result.png");
  QFile::remove(shot);
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_noise", R"("sd": 0.01)")));
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    const bool started = OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (!owner->GetUserDataOrDefault(61107, *value, length)) return false;
      BalanceBusiness::APP_DynamicWeighingData_ST record{};
      std::memcpy(&record, value->bytes, sizeof record);
      record.general.measurementSeriesOn = 0;
      record.general.automaticTareOn = 0;
      record.measureDuration = 3;
      record.startMode = BalanceBusiness::APP_DYNAMIC_START_MANUAL;
      record.sampleTare = 0;
      std::memcpy(value->bytes, &record, sizeof record);
      if (owner->SetUserData(61107, value.get()) != 1) return false;
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_DYNAMIC_WEIGHING);
    });
    ASSERT_TRUE(started);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 30; }, 60s)) << "page 30 never came";
    // The titles shown on the way, recorded as they change.
    auto* titles = new QStringList;
    auto* watcher = OnGui([titles] {
      auto* context = new QObject;
      QObject::connect(Work(), &SCR_WorkScreenDataHandler_C::workTitleLeftValueChanged, context,
                       [titles] { titles->append(Work()->workTitleLeftValue()); });
      return context;
    });
    const auto state = [] {
      return OnGui([] {
        return std::to_string(HMI::GUI_CurrentPage()) + ": " + Weight().toStdString() + ", " +
               Work()->workTitleLeftValue().toStdString() + ", " + Work()->getCoachingText().toStdString() +
               ", right key " + std::to_string(Work()->weighingActionButtonRKeyId()) + " state " +
               std::to_string(Work()->weighingActionButtonRState());
      });
    };
    EXPECT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("3 seconds"); })) << state();
    ASSERT_TRUE(Load(50.0));
    ASSERT_TRUE(WaitUntil([] {
      return Weight().startsWith(QLatin1String("50.0")) &&
             Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRState() == K::State_AE;
    })) << state();
    Key(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 32; }, 60s)) << state();
    const auto result = OnGui([] {
      BalanceBusiness::APP_DynamicStateData_ST record{};
      HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->getDynamicProcessInfoData(record);
      return std::string(record.mainText, strnlen(record.mainText, sizeof record.mainText));
    });
    ASSERT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("End result"); })) << state();
    // The application's text carries its unit: "50.00 g".
    const QString text = QString::fromStdString(result).trimmed();
    const std::string value = text.left(text.lastIndexOf(QLatin1Char(' '))).toStdString();
    EXPECT_EQ(value.substr(0, 4), "50.0") << result;
    EXPECT_TRUE(WaitUntil([&] { return Weight().toStdString() == value; })) << state() << " against " << result;
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine,
                             {32, QStringLiteral("lastWeightValue"), QString::fromStdString(value), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    Key(K::QML_KeyEvent_E_GreenFinish);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 30; }, 60s)) << state();
    const QStringList seen = OnGui([titles, watcher] {
      delete watcher;
      QStringList copy = *titles;
      delete titles;
      return copy;
    });
    // The countdown from the duration down, before the end result.
    const qsizetype two = seen.indexOf(QStringLiteral("2 seconds"));
    const qsizetype one = seen.indexOf(QStringLiteral("1 second"));
    EXPECT_GE(two, 0) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(one, two) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(seen.indexOf(QStringLiteral("End result")), one) << seen.join(QStringLiteral(" | ")).toStdString();
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Formulation: 10 g added by key: the title shows the net total and the prompt asks for
// the second component; the fill-up then shows its weight in the title. The picture of
// page 29 is kept.
TEST_F(WorkScreen, FormulationAddsAComponentAndFillsUp) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/formulation-10g.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_FORMULATION);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 29; }, 60s)) << "page 29 never came";
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto title = [] {
      auto* work = Work();
      return work->workTitleCenterType() == K::Work_Title_Center_WeightOnly_ValueRight
                 ? work->workTitleCenterLabel() + "|" + work->workTitleCenterValue()
                 : work->workTitleRightLabel() + "|" + work->workTitleRightValue();
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + title().toStdString() + ", " + Work()->getCoachingText().toStdString() +
               ", right key " + std::to_string(Work()->weighingActionButtonRKeyId());
      });
    };
    ASSERT_TRUE(WaitUntil([] { return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start; })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 1 and add result"); }))
        << state();
    ASSERT_TRUE(Load(10.0));
    ASSERT_TRUE(WaitUntil([] {
      return Weight() == QLatin1String("10.00") && Work()->getStableStatus() &&
             Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_WorkActionBarRightAddButton &&
             Work()->weighingActionButtonRState() == K::State_AE;
    })) << state();
    press(K::QML_KeyEvent_E_WorkActionBarRightAddButton);
    EXPECT_TRUE(WaitUntil([&] { return title() == QString::fromUtf8("|\u03a3 = 10.00 g"); })) << state();
    EXPECT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 2 and add result"); }))
        << state();
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {29, QString(), QString(), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    ASSERT_TRUE(WaitUntil([] { return Work()->weighingActionButtonC3KeyId() == K::QML_KeyEvent_E_FillUp; })) << state();
    press(K::QML_KeyEvent_E_FillUp);
    EXPECT_TRUE(WaitUntil([&] { return title().startsWith(QLatin1String("Fill up weight|")); })) << state();
    EXPECT_TRUE(WaitUntil([] { return Work()->workTitleLeftButtonIcon().endsWith(QLatin1String("fill_up_header")); }))
        << state();
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Density with distilled water at 20 degrees: the tare of the sample's holder accepted,
// 10 g in air and 8.75 g in the liquid accepted: the detailed result opens and the determination holds the
// density the application's own tests compute for these weights. The picture of page
// 27 in the second step is kept.
TEST_F(WorkScreen, DensityDeterminesTheDensityInThreeAcceptedSteps) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/density-weight-in-air.png");
  QFile::remove(shot);
  std::string density;
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_DENSITY);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 27; }, 60s)) << "page 27 never came";
    // Distilled water at 20 degrees, single determinations, four decimals.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (owner->GetUserData(61109, *value, length) == 0 || length < 264) return false;
      const int32_t decimals = 4;
      const int32_t water = 1;
      const double temperature = 20.0;
      value->bytes[143] = 0;
      std::memcpy(value->bytes + 156, &decimals, sizeof decimals);
      std::memcpy(value->bytes + 160, &water, sizeof water);
      std::memcpy(value->bytes + 256, &temperature, sizeof temperature);
      return owner->SetUserData(61109, value.get()) == 1;
    }));
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + Work()->workTitleLeftValue().toStdString() + ", " +
               Work()->getCoachingText().toStdString() + ", right key " +
               std::to_string(Work()->weighingActionButtonRKeyId()) + " state " +
               std::to_string(Work()->weighingActionButtonRState());
      });
    };
    const auto okOpen = [] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
             Work()->weighingActionButtonRState() == K::State_AE && Work()->getStableStatus();
    };
    ASSERT_TRUE(WaitUntil([] { return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start; })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("1/3 - Preparation"); }))
        << state();
    // The module tares only a load: the holder of the sample, 5 g, stands on the pan.
    ASSERT_TRUE(Load(5.0));
    ASSERT_TRUE(WaitUntil([&] { return Weight() == QLatin1String("5.00") && okOpen(); })) << state();
    press(K::QML_KeyEvent_E_Confirm);  // tare
    ASSERT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("2/3 - Weight in air"); }))
        << state();
    ASSERT_TRUE(Load(15.0));
    ASSERT_TRUE(WaitUntil([&] { return Weight() == QLatin1String("10.00") && okOpen(); })) << state();
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {27, QString(), QString(), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("3/3 - Weight in liquid"); }))
        << state();
    ASSERT_TRUE(Load(13.75));
    ASSERT_TRUE(WaitUntil([&] { return Weight() == QLatin1String("8.75") && okOpen(); })) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 434; }, 30s)) << "no page 434: " << state();
    density = OnGui([] {
      BalanceBusiness::BALSingleSampleResult result{};
      if (!BalanceInterface::IMP_BalanceAccess_C::Instance()->GetSingleSampleResult(result)) return std::string();
      BalanceBusiness::ADP_DensitySamples_ST sample{};
      std::memcpy(&sample, result.bytes, sizeof sample);
      return std::string(sample.density, strnlen(sample.density, sizeof sample.density));
    });
  });
  EXPECT_EQ(density, "7.9772 g/cm3");
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// User management on, and a user of the quality manager's group, which may configure
// applications but not adjust, logged in; then the work screen as after a login.
void LogInWithoutTheAdjustmentRight() {
  using namespace BalanceBusiness;
  auto* owner = UTL_DataOwner_C::Instance();
  auto general = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)owner->GetUserData(60027, *general, length);
  general->bytes[13] = 1;
  ASSERT_EQ(owner->SetUserData(60027, general.get()), 1);
  auto* users = HMI::GUI_UserManagement_C::Instance();
  auto list = std::make_unique<CFG_UserList_ST>();
  ASSERT_TRUE(users->getUserListData(*list));
  uint8_t* user = list->users[1];
  std::memset(user, 0, 432);
  user[0] = 1;  // active, no password
  std::memcpy(user + 2, "quality", 7);
  const uint32_t group = 2;
  std::memcpy(user + 332, &group, 4);
  ASSERT_TRUE(users->setUserListData(*list));
  ASSERT_TRUE(users->setCurrentUser("quality"));
  ASSERT_FALSE(users->canRunAdjustments());
  // The login page (224), then the work screen anew, as after a login.
  HMI::GUI_ScreenManager_C::Instance()->showScreen(224, false);
  HMI::GUI_ScreenManager_C::Instance()->showScreen(24, false);
}

TEST_F(WorkScreen, AUserWithoutTheAdjustmentRightIsOfferedNoAdjustment) {
  using K = HMI::GUI_QMLDefinitions_C;
  const auto adjusts = [] {
    const QList<int> keys = CenterKeys();
    return keys.contains(K::QML_KeyEvent_E_QuickAdjustmentInternal) ||
           keys.contains(K::QML_KeyEvent_E_QuickAdjustmentExternal);
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(Load(20.0));
    ASSERT_TRUE(WaitUntil([&] { return Weight() == "20.00" && adjusts(); })) << "no adjustment offered at first";
    OnGui([] {
      LogInWithoutTheAdjustmentRight();
      return true;
    });
    ASSERT_TRUE(Load(60.0));
    EXPECT_TRUE(WaitUntil([&] { return Weight() == "60.00" && Work()->getStableStatus() && !adjusts(); }))
        << "centre keys still offer the adjustment; " << OnGui([] {
             auto* users = HMI::GUI_UserManagement_C::Instance();
             std::string name;
             const bool in = users->getCurrentUser(name);
             return std::string("management ") + (users->isActived() ? "on" : "off") + ", user " +
                    (in ? name : "none") + ", adjust " + (users->canRunAdjustments() ? "yes" : "no");
           });
  });
}

// The internal adjustment from its work page: Start runs the simulator's steps with the
// screen's coaching through to the result page, the running page's picture kept.
TEST_F(WorkScreen, StartOnTheInternalAdjustmentPageRunsToItsResult) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/internal-adjustment-running.png");
  QFile::remove(shot);
  const QString ongoing = QStringLiteral("Adjustment ongoing, please wait...");
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    ASSERT_TRUE(OpenInternalAdjustment());
    EXPECT_EQ(StartAndShoot(engine, 39, ongoing, shot).toStdString(), "");
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 156; }, 120s))
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
  });
  EXPECT_TRUE(seen.pages.contains(39));
  EXPECT_TRUE(seen.coachingTexts.contains(ongoing)) << seen.coachingTexts.join(" | ").toStdString();
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(39) + 1), 156) << "the result follows the adjustment page";
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// A failed internal adjustment that blocks on failure under user management: the module
// ends the adjustment step in error, the result page finishes onto the block page, where
// Home does nothing and Confirm blocks the balance with the reason the adjustment stored.
TEST_F(WorkScreen, AFailedInternalAdjustmentBlocksTheBalanceFromItsBlockPage) {
  using K = HMI::GUI_QMLDefinitions_C;
  Run([&](QQmlApplicationEngine& engine) {
    (void)engine;
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    // No as-found or as-left test, block on failure; a user with every right logged in.
    ASSERT_TRUE(StoreInternalAdjustment({{152, 0}, {153, 0}, {188, 1}}));
    ASSERT_TRUE(OnGui([] { return static_cast<bool>(GuiTest::LogInTester(true, {})); }));
    // The adjustment step ends with abort code 4: an error.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_outcome", R"("proc": 8, "mode": "abort", "code": 4, "times": 1)")));
    ASSERT_TRUE(OpenInternalAdjustment());
    ASSERT_TRUE(StartInternalAdjustmentToItsResult())
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
    // No retry after a failure that blocks: the printer alone, or nothing.
    EXPECT_TRUE(OnGui([] {
      auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
      const int center = data->GetActionBarCenterTypeChanged();
      return center == K::QML_ActionBarCenter_E_NoneIconCenter ||
             (center == K::QML_ActionBarCenter_E_OneIconCenter &&
              data->ActionBarOneCenterIconSource().endsWith(QStringLiteral("printer_action_center_1")));
    }));
    // Finish: the block page.
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 459; }, 30s)) << "no block page";
    EXPECT_EQ(BalanceBusiness::SYS_System_C::GetBlockBalanceReason(), 2u) << "stored by the adjustment";
    // Home leaves nothing and blocks nothing.
    EXPECT_TRUE(OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Home);
      QCoreApplication::processEvents();
      return HMI::GUI_CurrentPage() == 459;
    }));
    auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
    EXPECT_NE(OnGui([balance] { return balance->GetCurrentBalanceState(); }), BalanceBusiness::SYS_STATE_BLOCK);
    // Confirm blocks the balance.
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    EXPECT_TRUE(WaitUntil([balance] { return balance->GetCurrentBalanceState() == BalanceBusiness::SYS_STATE_BLOCK; }))
        << "the balance is not blocked";
  });
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(156) + 1), 459) << "the block page follows the result";
}

// The sensitivity test from its work page with one catalogue test weight of 200 g: the
// page asks for the weight, tests it, asks for the empty pan and shows the result page;
// the picture of the page asking for the weight is kept.
TEST_F(WorkScreen, AOnePointSensitivityTestRunsFromItsPageToItsResult) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/sensitivity-test-place-weight.png");
  QFile::remove(shot);
  const QString place = QStringLiteral("Place test weight");
  const QString ongoing = QStringLiteral("Test ongoing, please wait...");
  const QString emptyPan = QStringLiteral("Empty weighing pan to show result");
  // The pan counts as empty from a signal of -1 g to a gross of 1 g.
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_params", R"("values": [{"ident": 370, "hex": "000080bf0000803f"}])")));
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    // The catalogue's only weight, single, of no class as the test point asks, calibrated
    // until 2200.
    auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
    auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
    BalanceBusiness::CFG_Test_Weight_ST weight{};
    weight.isUsed = 1;
    weight.isSingle = 1;
    std::snprintf(weight.weightName, sizeof weight.weightName, "%s", "W200");
    std::snprintf(weight.nominal, sizeof weight.nominal, "%s", "200.0000");
    weight.calibrationDate = Utilities::SYS_Date_ST{1, 1, 2200};
    weight.calibrationDateOn = 1;
    std::memcpy(entry->bytes, &weight, sizeof weight);
    ASSERT_EQ(store->UpdateArrayUserData(60031, 0, entry.get()), 1);
    for (uint16_t index = 1; index < 10; ++index) {
      std::memset(entry->bytes, 0, sizeof entry->bytes);
      entry->bytes[0] = static_cast<uint8_t>(index);  // the entry's own place, unused
      ASSERT_EQ(store->UpdateArrayUserData(60031, index, entry.get()), 1);
    }
    auto item = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)store->GetUserData(61113, *item, length);  // the defaults when new
    BalanceBusiness::CFG_SensitivityTest_Setting_ST settings{};
    std::memcpy(&settings, item->bytes, sizeof settings);
    settings.testPoint1 = {};
    std::snprintf(settings.testPoint1.nominal, sizeof settings.testPoint1.nominal, "%s", "200.0000");
    std::snprintf(settings.testPoint1.warningLimit, sizeof settings.testPoint1.warningLimit, "%s", "0.05");
    std::snprintf(settings.testPoint1.controlLimit, sizeof settings.testPoint1.controlLimit, "%s", "0.1");
    settings.testPoint2On = 0;
    settings.tareContainerOn = 0;
    std::memcpy(item->bytes, &settings, sizeof settings);
    ASSERT_EQ(store->SetUserData(61113, item.get()), 1);
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance->ActiveApplication(BalanceBusiness::APP_TYPE_SENSITIVITY_TEST);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 35; }, 60s)) << "page 35 never came";
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRMouseAreaEnable() &&
             (Work()->weighingActionButtonC1Text() == "W200" || Work()->weighingActionButtonC2Text() == "W200");
    })) << "no active Start with the weight; centre buttons "
        << OnGui([] {
             return (Work()->weighingActionButtonC1Text() + " " + Work()->weighingActionButtonC2Text()).toStdString();
           });
    EXPECT_EQ(StartAndShoot(engine, 35, place, shot).toStdString(), "");
    ASSERT_TRUE(Load(200.0));
    ASSERT_TRUE(WaitUntil([&] { return Work()->getCoachingText() == emptyPan; }, 60s))
        << seen.coachingTexts.join(" | ").toStdString();
    ASSERT_TRUE(Load(0.0));
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 116; }, 60s))
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
  });
  EXPECT_TRUE(seen.coachingTexts.contains(ongoing)) << seen.coachingTexts.join(" | ").toStdString();
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(35) + 1), 116) << "the result follows the test page";
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// A sensitivity test that fails while a failed test blocks the balance under user
// management: its result page offers no retry and finishes onto the retry page 456,
// whose block key blocks the balance with the reason the test stored.
TEST_F(WorkScreen, AFailedSensitivityTestBlocksTheBalanceFromItsRetryPage) {
  using K = HMI::GUI_QMLDefinitions_C;
  const QString emptyPan = QStringLiteral("Empty weighing pan to show result");
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_params", R"("values": [{"ident": 370, "hex": "000080bf0000803f"}])")));
  Run([&](QQmlApplicationEngine& engine) {
    (void)engine;
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
    auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
    BalanceBusiness::CFG_Test_Weight_ST weight{};
    weight.isUsed = 1;
    weight.isSingle = 1;
    std::snprintf(weight.weightName, sizeof weight.weightName, "%s", "W200");
    std::snprintf(weight.nominal, sizeof weight.nominal, "%s", "200.0000");
    weight.calibrationDate = Utilities::SYS_Date_ST{1, 1, 2200};
    weight.calibrationDateOn = 1;
    std::memcpy(entry->bytes, &weight, sizeof weight);
    ASSERT_EQ(store->UpdateArrayUserData(60031, 0, entry.get()), 1);
    for (uint16_t index = 1; index < 10; ++index) {
      std::memset(entry->bytes, 0, sizeof entry->bytes);
      entry->bytes[0] = static_cast<uint8_t>(index);
      ASSERT_EQ(store->UpdateArrayUserData(60031, index, entry.get()), 1);
    }
    auto item = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)store->GetUserData(61113, *item, length);
    BalanceBusiness::CFG_SensitivityTest_Setting_ST settings{};
    std::memcpy(&settings, item->bytes, sizeof settings);
    settings.testPoint1 = {};
    std::snprintf(settings.testPoint1.nominal, sizeof settings.testPoint1.nominal, "%s", "200.0000");
    std::snprintf(settings.testPoint1.warningLimit, sizeof settings.testPoint1.warningLimit, "%s", "0.05");
    std::snprintf(settings.testPoint1.controlLimit, sizeof settings.testPoint1.controlLimit, "%s", "0.1");
    settings.testPoint2On = 0;
    settings.tareContainerOn = 0;
    settings.failureHandling = {1, 0};  // block the balance, no retry
    std::memcpy(item->bytes, &settings, sizeof settings);
    ASSERT_EQ(store->SetUserData(61113, item.get()), 1);
    ASSERT_TRUE(OnGui([] { return static_cast<bool>(GuiTest::LogInTester(true, {})); }));
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance->ActiveApplication(BalanceBusiness::APP_TYPE_SENSITIVITY_TEST);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 35; }, 60s)) << "page 35 never came";
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRMouseAreaEnable();
    })) << "no active Start";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Start);
      return true;
    });
    // 201 g on a 200 g point: 1 g off, beyond the control limit of 0.1 %.
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QStringLiteral("Place test weight"); }, 60s))
        << seen.coachingTexts.join(" | ").toStdString();
    ASSERT_TRUE(Load(201.0));
    ASSERT_TRUE(WaitUntil([&] { return Work()->getCoachingText() == emptyPan; }, 60s))
        << seen.coachingTexts.join(" | ").toStdString();
    ASSERT_TRUE(Load(0.0));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 116; }, 60s))
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
    EXPECT_TRUE(OnGui([] {
      auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
      const int center = data->GetActionBarCenterTypeChanged();
      return center == K::QML_ActionBarCenter_E_NoneIconCenter ||
             (center == K::QML_ActionBarCenter_E_OneIconCenter &&
              data->ActionBarOneCenterIconSource().endsWith(QStringLiteral("printer_action_center_1")));
    })) << "no retry after a failure that blocks";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 456; }, 30s)) << "no retry page";
    const uint32_t reason = BalanceBusiness::SYS_System_C::GetBlockBalanceReason();
    EXPECT_NE(reason, 0u) << "stored by the test";
    auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
    EXPECT_TRUE(OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Home);
      QCoreApplication::processEvents();
      return HMI::GUI_CurrentPage() == 456;
    })) << "Home leaves the retry page";
    EXPECT_NE(OnGui([balance] { return balance->GetCurrentBalanceState(); }), BalanceBusiness::SYS_STATE_BLOCK);
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_ActionBarCenter1);
      return true;
    });
    EXPECT_TRUE(WaitUntil([balance] { return balance->GetCurrentBalanceState() == BalanceBusiness::SYS_STATE_BLOCK; }))
        << "the balance is not blocked";
    auto block = std::make_unique<BalanceBusiness::BALTypes>();
    (void)store->GetUserData(50224, *block, length);
    uint32_t stored = 0;
    std::memcpy(&stored, block->bytes + 4, sizeof stored);
    EXPECT_EQ(stored, reason) << "blocked with the test's reason";
  });
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(116) + 1), 456) << "the retry page follows the result";
}


// A host on the KVEL port: the balance set up for it before the program starts.
class HostStarted : public WorkScreen {
 protected:
  void SetUp() override {
    WorkScreen::SetUp();
    if (HasFatalFailure()) return;
    // A module that adjusts with its built-in weight (up to 50 g of preload) and with
    // external weights of 0.5 g to 220 g (capability bits 0 and 1).
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_params", R"("values": [{"ident": 344, "hex": "0300"},)"
                                                      R"( {"ident": 943, "hex": "00004842"},)"
                                                      R"( {"ident": 324, "hex": "0000003f00005c43"}])")));
    port = FreePort();
    ASSERT_NE(port, 0);
    SeedHostService(port);
  }
  std::string Ask(const std::string& line) { return AskHost(host, port, connected, line); }
  uint16_t port{0};
  bool connected{false};
  kvel_test::LineClient host;
};

// The host starts the external adjustment: its page asks for the test weight, which the
// simulator weighs; the host gets the answer and its application comes back.
TEST_F(HostStarted, AnExternalAdjustmentAsksForTheWeightOnItsPageAndAnswersTheHost) {
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    EXPECT_EQ(Ask("C0 0 1"), "C0 A");
    EXPECT_EQ(Ask("M19 200.0000 g"), "M19 A");
    host.Send("C2");
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 41; }, 60s)) << "page 41 never came";
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == "Place test weight"; }, 60s))
        << seen.coachingTexts.join(" | ").toStdString();
    ASSERT_TRUE(Load(200.0));
    // The host has its answer; the business layer goes back to the host's application
    // without a finished state, so no result page comes.
    std::string reply;
    while (reply.empty() || reply == "C2 B") {
      if (!host.Line(reply, 60s)) break;
    }
    EXPECT_EQ(reply, "C2 A");
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 60s)) << "not back on the work page";
  });
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(41) + 1), 24) << "the host's application follows";
}

// The host starts the internal adjustment while the weighing page is open: the
// overlay covers the page with the adjustment's coaching while the module adjusts. A
// host-started run ends without a result state in the business layer, so the overlay
// hides over the same work page and the host gets the answer.
TEST_F(HostStarted, AnInternalAdjustmentOverTheWorkPageShowsTheOverlayUntilTheHostIsAnswered) {
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    EXPECT_EQ(Ask("C0 0 0"), "C0 A");
    host.Send("C3");
    std::string reply;
    ASSERT_TRUE(host.Line(reply, 30s));
    EXPECT_EQ(reply, "C3 B");
    ASSERT_TRUE(host.Line(reply, 120s)) << "no answer; overlay changes "
                                        << OnGui([this] { return seen.overlay.size(); });
    EXPECT_EQ(reply, "C3 A");
    EXPECT_TRUE(WaitUntil([this] { return seen.overlay.size() == 2; }, 30s));
    EXPECT_EQ(OnGui([] { return HMI::GUI_CurrentPage(); }), 24);
  });
  EXPECT_EQ(seen.overlay, (QList<bool>{true, false})) << "shown once while the module adjusted";
  EXPECT_TRUE(seen.overlayCoachingTexts.contains("Adjustment ongoing, please wait..."))
      << seen.overlayCoachingTexts.join(" | ").toStdString();
  EXPECT_EQ(seen.pages.mid(seen.pages.indexOf(24)), QList<int>{24}) << "the work page stays below the overlay";
}

// The target and tolerance editors against the simulator with a host on the KVEL port:
// check weighing's page 436 below its settings, basic weighing's page 62 from its work
// screen's shortcut.
class TargetTolerancePages : public HostStarted {
 protected:
  // Keys, tabs and switches as the number keyboard page hands them over.
  template <typename F>
  static void Gui(F fn) {
    OnGui([&fn] {
      fn(HMI::SCR_KeyboardDataHandler_C::Instance());
      return true;
    });
  }
  static void Type(const std::string& text) {
    Gui([&text](auto* keys) {
      for (char c : text) keys->onKeyBoardNumberKeyPressed(c);
    });
  }
  static void InputBar(int key) {
    Gui([key](auto* keys) { keys->onInputBarKeyPressed(key); });
  }
  static void Tab(int tab) {
    Gui([tab](auto* keys) { keys->numberKeyboardtabItemClicked(tab); });
  }
  static void Switch(bool on) {
    Gui([on](auto*) { HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleOnOffSwitch(on); });
  }
  static bool At(int page) {
    return WaitUntil([page] { return HMI::GUI_CurrentPage() == page; });
  }
  // Page 435 opened from the work screen, then 436 from its Main tab; on it the target
  // 100 g and the symmetric tolerance 5 %.
  testing::AssertionResult EditOn436() {
    using K = HMI::GUI_QMLDefinitions_C;
    Key(K::QML_KeyEvent_E_ContextualSetting);
    if (!At(435)) return testing::AssertionFailure() << "page 435 did not come";
    OnGui([] {
      auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
      data->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
      data->contentItemClicked(1);
      return true;
    });
    if (!At(436)) return testing::AssertionFailure() << "page 436 did not come";
    InputBar(2);
    Type("100");
    Tab(K::QML_KeyEvent_E_Regular_Tab2);
    Switch(true);
    InputBar(0);  // stored in weight: to percent
    Type("5");
    return testing::AssertionSuccess();
  }
};

TEST_F(TargetTolerancePages, CheckWeighingTakesTheTargetAndToleranceOfItsEditor) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<std::string> reply;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(StartCheckWeighing([](auto& tt) {
      tt.targetWeightOn = true;
      tt.targetWeight = 50.0;
      tt.toleranceSymmetric = false;
      tt.toleranceInPercent = false;
      tt.toleranceUpperOn = tt.toleranceLowOn = true;
      tt.toleranceUpper = tt.toleranceLow = 2.0;
    })) << "page 26 never came";
    ASSERT_TRUE(EditOn436());
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(At(435)) << "Confirm on 436 did not return to 435";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(At(26)) << "Confirm on 435 did not save";
    Ask("A10");  // connects
    reply = host.Command("A10");
    EXPECT_EQ(Shows(96.0, "Value in tolerance", K::StatusIconType_E_CheckWeighing_Value_In_Tolerance), "");
    EXPECT_EQ(Shows(110.0, "Value above tolerance", K::StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance), "");
  });
  ASSERT_EQ(reply.size(), 3u) << testing::PrintToString(reply);
  EXPECT_EQ(reply[0], "A10 B 0 100.00 g");
  EXPECT_EQ(reply[1], "A10 B 1 5.0 %");
  EXPECT_EQ(reply[2], "A10 A 2 5.0 %");
}

TEST_F(TargetTolerancePages, EditsCancelledOnTheCheckWeighingEditorLeaveItsRecordAsItWas) {
  std::vector<uint8_t> before;
  std::vector<uint8_t> after;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(StartCheckWeighing([](auto& tt) {
      tt.targetWeightOn = true;
      tt.targetWeight = 50.0;
      tt.toleranceSymmetric = false;
    })) << "page 26 never came";
    before = Record(61100);
    ASSERT_TRUE(EditOn436());
    // The X of each level, answered "Discard changes" where it asks.
    for (int page : {435, 26}) {
      EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
      EXPECT_TRUE(At(page)) << "the discard did not return to " << page;
    }
    after = Record(61100);
  });
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(after, before);
}

TEST_F(TargetTolerancePages, TheShortcutPageOfBasicWeighingAppliesAtOnce) {
  using K = HMI::GUI_QMLDefinitions_C;
  QString shown;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    Key(K::QML_KeyEvent_E_TargetTol_ShortCut);
    ASSERT_TRUE(At(62)) << "page 62 did not come";
    if (!OnGui([] { return HMI::SCR_RegularScreenDataHandler_C::Instance()->GetContentOnoffChanged(); })) Switch(true);
    InputBar(2);
    Type("50");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(At(24)) << "Confirm on 62 did not save";
    EXPECT_TRUE(WaitUntil([] { return Work()->targetWeightOn() && Work()->targetWeight().contains("50"); }));
    shown = OnGui([] { return Work()->targetWeight(); });
  });
  EXPECT_TRUE(shown.contains(QStringLiteral("50"))) << shown.toStdString();
}

// The settings tree's root from the balance menu on the seeded balance: the communication
// switch, read once the business layer has started, gives the four tabs; the Services
// tab shows the host services with its title, and Back returns to the menu.
}  // namespace
