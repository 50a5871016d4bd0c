// The application object's barcode input on the differential-weighing pages, through
// the real screen manager and its QML root.

#include "KeyInputFixture.h"

namespace {

using namespace GuiKeys;

// The differential-weighing pages through the real screen manager and its QML root,
// with the models their guards read.
class SampleSearch : public KeyInput {
 protected:
  void SetUp() override {
    KeyInput::SetUp();
    // A fatal failure in the base class's SetUp returns from that function only, so it has to be
    // asked for here before going on.
    if (HasFatalFailure()) return;
    // The models' dispatcher thread records too, and never ends: into a recorder whose
    // every use the test's thread orders by its lock.
    BalanceBusiness::SYS_CallRecorder::Set(&calls);
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    doubles.devices.readerName = "scanner";
    Running(1);
    // What the search text became, in the order of the other calls.
    auto* context = HMI::SCR_ContextualSettingDataHandler_C::Instance();
    // m_watch is the context of the connection. The handler is a singleton that outlives the test,
    // and the connection ends when m_watch is destroyed with the fixture, so no later change calls
    // into this lambda.
    QObject::connect(
        context, &HMI::SCR_ContextualSettingDataHandler_C::resultSampleSearchValueChanged, &m_watch, [context] {
          BalanceBusiness::SYS_CallRecorder::Record("SCR_ContextualSettingDataHandler_C::set_resultSampleSearchValue " +
                                                    context->resultSampleSearchValue().toStdString());
        });
  }
  void TearDown() override {
    (void)calls.All();  // after every call the dispatcher made
    KeyInput::TearDown();
  }
  // Reports a series state straight to the application state model, with the rest of the data
  // zero. SetUp uses 1, the running series, which the work page needs to take a code.
  static void Running(uint32_t state) {
    BalanceBusiness::APP_DifferentialStateData_ST process{};
    process.state = state;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_DifferentialWeighingStateChanged(process);
  }
  static void WeightStatus(uint32_t status) {
    BalanceBusiness::APP_WeighingInfo_ST weight{};
    weight.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(weight);
  }
  // Scans the code; true when every key of it was consumed.
  bool Scan(const std::string& code) {
    bool consumed = true;
    // The press stands before the && so that it is sent even after an earlier key was not
    // consumed. The other way round, the rest of the code would be skipped.
    for (const char c : code) consumed = Press(KeyOf(c), QString(QChar::fromLatin1(c))) && consumed;
    return Press(Qt::Key_Return, QStringLiteral("\r")) && consumed;
  }
  static QString SearchValue() {
    return HMI::SCR_ContextualSettingDataHandler_C::Instance()->resultSampleSearchValue();
  }
  // The fixture's reading and clearing go to the locked recorder, since this class replaces the
  // one that the base class set.
  Strings Recorded() override { return calls.All(); }
  void ClearRecorded() override { calls.Clear(); }

  // Members are destroyed in reverse order: m_watch ends its connection first, and the recorder
  // outlives the engine.
  GuiTest::Calls calls;
  QQmlApplicationEngine engine;
  QObject m_watch;
};

// On page 511 the code is first looked up with "1 1". With one match, such as 7, that sample
// starts and the page stays. With none or two the text is stored, page 542 opens and a second
// search runs with "1 0". Pages 520 and 528 store the text and change page even for a single
// match.
TEST_F(SampleSearch, OneMatchStartsTheSampleAndAnyOtherCountShowsTheSearch) {
  const struct {
    const char* name;
    int page;
    std::vector<uint16_t> found;
    Strings calls;
    int shown;
  } cases[] = {
      {"one match starts it where it is",
       511,
       {7},
       {"GetUncompleteResult", "GetSearchResult 1 1 S-12", "StartByIndex 7 1"},
       511},
      {"no match",
       511,
       {},
       {"GetUncompleteResult", "GetSearchResult 1 1 S-12", "set_resultSampleSearchValue S-12", "GetUncompleteResult",
        "GetSearchResult 1 0 S-12"},
       542},
      {"two matches",
       511,
       {3, 9},
       {"GetUncompleteResult", "GetSearchResult 1 1 S-12", "set_resultSampleSearchValue S-12", "GetUncompleteResult",
        "GetSearchResult 1 0 S-12"},
       542},
      // The found samples search with the text.
      {"the result overview", 520, {7}, {"set_resultSampleSearchValue S-12", "GetSearchResult 0 0 S-12"}, 544},
      {"the sample navigation",
       528,
       {7},
       {"set_resultSampleSearchValue S-12", "GetUncompleteResult", "GetSearchResult 1 0 S-12"},
       543},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The singleton keeps its text from row to row. Without this the text would already be "S-12"
    // before the next row scans it.
    HMI::SCR_ContextualSettingDataHandler_C::Instance()->set_resultSampleSearchValue({});
    doubles.balance.script.found = c.found;
    Show(c.page);
    EXPECT_TRUE(Scan("S-12"));
    // Lets the page change and the new page's own search finish, since the expected calls include
    // them.
    GuiTest::Flush();
    EXPECT_EQ(Typed(), c.calls);
    EXPECT_EQ(manager->getCurrentScreenID(), c.shown);
  }
}

TEST_F(SampleSearch, TheWorkPageTakesNoCodeWhileNoSampleCanStart) {
  // A sample can start when the process state is 1, the weight status is neither 1 nor 4, and the
  // balance is not out of level under forced levelling. That last case needs the pair {1, 0}
  // together with level 0: {1, 1} or {0, 0} lets the code through even then.
  const struct {
    const char* name;
    uint32_t process;
    std::vector<uint8_t> levelingWarning;
    uint32_t level;
    uint32_t weightStatus;
    bool searched;
  } cases[] = {
      {"a running series", 1, {0, 0}, 1, 5, true},
      {"no series", 0, {0, 0}, 1, 5, false},
      {"a finished series", 5, {0, 0}, 1, 5, false},
      {"forced levelling, out of level", 1, {1, 0}, 0, 5, false},
      {"optional levelling, out of level", 1, {1, 1}, 0, 5, true},
      {"the warning off, out of level", 1, {0, 0}, 0, 5, true},
      {"forced levelling, level", 1, {1, 0}, 1, 5, true},
      {"weight status 1", 1, {0, 0}, 1, 1, false},
      {"weight status 4", 1, {0, 0}, 1, 4, false},
      {"weight status 6", 1, {0, 0}, 1, 6, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Running(c.process);
    WeightStatus(c.weightStatus);
    doubles.settings.items[60123] = c.levelingWarning;
    doubles.settings.levelingStatus = c.level;
    // With exactly one match, a code that is let through shows itself as a StartByIndex call.
    doubles.balance.script.found = {7};
    Show(511);
    EXPECT_TRUE(Scan("42"));  // consumed either way
    EXPECT_EQ(!calls.Starting("StartByIndex").empty(), c.searched);
    // A refused code is dropped at its return, not kept, so it cannot become the start of the next
    // one.
    EXPECT_EQ(Application()->barcodeInputLength(), 0);
  }
}

// The buffer belongs to the application object and survives the page change: "ab" from page 91 and
// "c" from page 520 are searched as "abc". Page 520 opens 544 without a match just as it does with
// one.
TEST_F(SampleSearch, ACodeBegunOnOnePageIsUsedByThePageItsReturnReaches) {
  doubles.balance.script.found = {};
  Show(91);
  for (const char c : std::string("ab")) EXPECT_TRUE(Press(KeyOf(c), QString(QChar::fromLatin1(c))));
  Show(520);
  EXPECT_TRUE(Scan("c"));
  GuiTest::Flush();
  EXPECT_EQ(SearchValue(), QStringLiteral("abc"));
  EXPECT_EQ(manager->getCurrentScreenID(), 544);
}

}  // namespace
