// The reference screen of piece counting (page 43, opened from the work screen's title)
// on the real settings snapshot over the recording accesses: the smallest reference
// weight and its range text, the stored average of a capture in range and the refusals
// (out of range, 0 pieces, a unit without a factor, a failed save, a snapshot dropped
// under the page), OK's rule, Cancel and Home. Pictures kept: "page-43.png", "page-42.png".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CountingFixture.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "common/GUI_ScreenUtility.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/targetcapture/SCR_PieceCountingReferenceWorkPresenter.h"

namespace {

using CountingTest::Mode;
using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

// Page 43 is the screen reached from the work screen's title. The same presenter class also serves
// page 42, so OpenReference checks the screen number as well as the type.
constexpr int kReferencePage = 43;
const QString kPrompt = QStringLiteral("Place reference sample or enter average weight");

// The script of one balance. With these defaults and the 10 pieces that the title shows, the
// smallest reference weight is 10 x 0.001 = 0.010. A test overrides just the fields its case is
// about, by designated initialisers, which must keep the order of declaration.
struct Balance {
  double d{0.001};
  unsigned short decimals{3};
  unsigned short approval{0};
  uint16_t brackets{0};
  double factor{1.0};
};

// Drives the page the way the balance does: a weight record or an operating state is put into the
// model, then the presenter is told of it. Load, Capture and OkActive use reference, so
// OpenReference has to succeed before them.
class Reference : public CountingTest::PieceCounting {
 protected:
  // A fatal failure in the base SetUp returns from that function alone, so it is checked here
  // before the rest runs. The snapshot array lives in a singleton, so both SetUp and TearDown drop
  // it to keep one test's levels out of the next.
  void SetUp() override {
    PieceCounting::SetUp();
    if (HasFatalFailure()) return;
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    doubles.settings.recordedWrites = {61104};
  }
  void TearDown() override {
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    PieceCounting::TearDown();
  }
  // Page 43 from the work screen's title, with the balance the script says.
  bool OpenReference(const Balance& b = {}) {
    // Several tests open the page again in a loop. Dropping the array first makes the page start
    // from the stored settings at level 1 each time, whatever the last round left behind.
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();  // what a Home does
    doubles.balance.script.capture = {
        .unitFactor = b.factor, .unitDecimals = 3, .low = 0, .high = 220, .brackets = b.brackets};
    // The step, the decimals and the approval go in before the page is opened, so that it already
    // finds them when it takes its snapshot.
    doubles.settings.capture = {.d = b.d, .decimals = b.decimals, .approval = b.approval};
    Weigh(5, false, "0.000");
    Key(presenter, K::QML_KeyEvent_E_ReferenceWeight_Shortcut);
    // The cast yields null when the key led to a different presenter. The return value covers
    // that, so callers wrap this in ASSERT_TRUE and never go on with a null pointer.
    reference = dynamic_cast<HMI::SCR_PieceCountingReferenceWorkPresenter_C*>(manager->getCurrentScreenPresenter());
    return reference != nullptr && manager->getCurrentScreenID() == kReferencePage;
  }
  // A weight record on the reference screen, outside any procedure.
  void Load(const char* grams, uint32_t status = 5) {
    // The record starts zeroed, the texts are cut to the size of their fields, and sealing comes
    // last. A further field has to be filled in above the seal.
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", grams);
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    record.displayFlag = 1;
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    // What the model update posted is dropped and the event is handed to the page by a direct
    // call, so the page has handled this weight by the time Load returns.
    DropPosted();
    reference->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // OK pressed: the balance waits, finds the load stable and ends the wait.
  void Capture() {
    // The recorded calls are cleared first, so a later Writes() counts just the writes of this
    // capture. A test that wants to see earlier calls must look at them before it captures.
    calls.Clear();
    Key(reference, K::QML_KeyEvent_E_Confirm);
    for (const int step : {0, 1}) {
      BalanceBusiness::SYS_LoadCellState_ST state{};
      state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(6);
      state.progressStep = step;
      HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle()->On_BalanceOperatingStateChanged(state);
      DropPosted();
      reference->handleCustomEvent(HMI::UpdateMessage_E_OperatingState);
      GuiTest::Flush();
    }
    // A capture that succeeds closes the page, and reference may then point at a presenter that is
    // gone. The closing state is therefore sent just while the page is still the current one, as
    // after a refused capture.
    if (manager->getCurrentScreenPresenter() != reference) return;
    Operating(1);
    reference->handleCustomEvent(HMI::UpdateMessage_E_OperatingState);
    GuiTest::Flush();
  }
  // Both the look of the button and its mouse area must be active. A button that looks active but
  // takes no click counts as inactive here.
  bool OkActive() const {
    return work->weighingActionButtonRState() == K::State_AE && work->weighingActionButtonRMouseAreaEnable();
  }
  // Reads the reference back from the raw bytes in the settings double. The copy is limited to the
  // smaller of the two sizes: a shorter item leaves the rest of the record zero, and a longer one
  // cannot write past it.
  BalanceBusiness::APP_CountingReferenceInfo_ST Stored() {
    BalanceBusiness::APP_PieceCountingData_ST record{};
    const auto& bytes = doubles.settings.items[61104];
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record.reference;
  }
  Strings Writes() { return calls.Starting("SetUserSettingData 61104"); }

  // Not owned by the fixture. It is set when the page opens and must not be used once the page has
  // been left.
  HMI::SCR_PieceCountingReferenceWorkPresenter_C* reference = nullptr;
};

TEST_F(Reference, OpeningSwitchesToTargetCaptureModeAndLeavingEndsIt) {
  calls.Clear();
  ASSERT_TRUE(OpenReference());
  EXPECT_EQ(calls.Starting("ChangeToTargetCaptureMode"), Strings{"ChangeToTargetCaptureMode 0 1"});
  EXPECT_EQ(HMI::SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel(), 1);
  EXPECT_TRUE(work->getCaptureTargetMode());
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_RefMain_2_CanClick);
  // The title's left side shows the number of reference pieces and its right side the average. The
  // average has five decimals, two more than the three of the unit.
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("10 PCS"));
  EXPECT_EQ(work->workTitleRightLabel(), QStringLiteral("Average"));
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("0.25000 ") + HMI::GUI_ScreenUtility_C::getWeightUnitString(0));
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Confirm);
  EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_Regular_Back);
  // 2.500 g lies inside 0.010...220.000, so the coaching text is the prompt and not the range
  // message.
  Load("2.500");
  EXPECT_EQ(work->getCoachingText(), kPrompt);
  KeepPicture("page-43.png");
  // Cancel: nothing stored, the level dropped, the work screen rates its panel again.
  calls.Clear();
  Key(reference, K::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(manager->getCurrentScreenID(), CountingTest::kWorkPage);
  EXPECT_EQ(calls.Starting("ExitTargetCaptureMode"), Strings{"ExitTargetCaptureMode"});
  EXPECT_EQ(Writes(), Strings{});
  EXPECT_EQ(HMI::SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel(), 0);
  EXPECT_FALSE(work->isReturnFromReference()) << "the work screen rated its panel again on its return";
}

TEST_F(Reference, TheSmallestReferenceWeightAndItsRangeText) {
  // The lowest weight for 10 pieces and d = 0.001: n x d gives 10 x 0.001 = 0.010, while 3
  // brackets under approval give 100 x 0.001 x 3 x 10 = 3.000. With approval on, 0 and 7 brackets
  // fall back to n x d. The value in below is one d under the limit.
  const struct {
    const char* name;
    Balance balance;
    const char* below;
    const char* lowest;
    QString range;
  } cases[] = {
      {"n x d", {}, "0.009", "0.010", QStringLiteral("0.010...220.000 ")},
      {"brackets 3: 100 x r x 3 x n",
       {.approval = 1, .brackets = 3},
       "2.999",
       "3.000",
       QStringLiteral("3.000...220.000 ")},
      {"brackets 0: n x d", {.approval = 1, .brackets = 0}, "0.009", "0.010", QStringLiteral("0.010...220.000 ")},
      {"brackets 7: n x d", {.approval = 1, .brackets = 7}, "0.009", "0.010", QStringLiteral("0.010...220.000 ")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(OpenReference(c.balance));
    Load(c.below);
    // The page is asked to capture a weight that is too small. It must show the range, switch OK
    // off, store nothing and stay open. The text is compared by its start, because the unit
    // follows the numbers.
    Capture();
    EXPECT_EQ(work->outOfPieceCountingRangeStatus(), HMI::OutOfRangeInfo_E_Below);
    EXPECT_TRUE(work->getCoachingText().startsWith(QStringLiteral("Weight out of range (") + c.range))
        << work->getCoachingText().toStdString();
    EXPECT_FALSE(OkActive());
    EXPECT_EQ(Writes(), Strings{});
    EXPECT_EQ(manager->getCurrentScreenID(), kReferencePage);
    // More pieces on the pan: the prompt is back without a new capture.
    Load(c.lowest);
    EXPECT_EQ(work->getCoachingText(), kPrompt);
    EXPECT_EQ(work->outOfPieceCountingRangeStatus(), HMI::OutOfRangeInfo_E_Within);
    EXPECT_TRUE(OkActive());
    // The limit itself belongs to the range: exactly 0.010, or 3.000 with 3 brackets, is stored
    // and leads back to the work screen.
    Capture();
    EXPECT_EQ(Writes().size(), 1u);
    EXPECT_EQ(manager->getCurrentScreenID(), CountingTest::kWorkPage);
  }
}

TEST_F(Reference, ACaptureInRangeStoresTheAverageMeasuredAndCommitsTheLevel) {
  ASSERT_TRUE(OpenReference());
  Load("2.500");
  ASSERT_TRUE(OkActive());
  Capture();
  // The title already reads 0.25000 when the page opens, so the text below would not prove a
  // capture by itself. The single write does.
  EXPECT_EQ(Writes().size(), 1u);
  const auto stored = Stored();
  // 2.500 g over 10 pieces is 0.25000, written with two decimals more than the unit's three. The
  // length is bounded because the text may fill its field without a terminating zero.
  EXPECT_STREQ(std::string(stored.pieceWeight, strnlen(stored.pieceWeight, sizeof stored.pieceWeight)).c_str(),
               "0.25000");
  EXPECT_EQ(stored.referenceMode, BalanceBusiness::APP_REFERENCE_PIECE_WEIGHT);
  EXPECT_EQ(stored.pieceWeightEmpty, 0);
  EXPECT_EQ(manager->getCurrentScreenID(), CountingTest::kWorkPage);
  EXPECT_EQ(HMI::SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel(), 0);
}

TEST_F(Reference, NoUsableWeightKeepsOkInactive) {
  ASSERT_TRUE(OpenReference());
  Load("2.500");
  ASSERT_TRUE(OkActive());
  // Zero comes with the same status as a good weight, so there the value alone must switch OK off.
  // The other cases change the status too. Between the cases 2.500 g is loaded again, which shows
  // that OK recovers and that each case switches it off anew.
  const struct {
    const char* name;
    const char* grams;
    uint32_t status;
  } cases[] = {{"zero", "0.000", 5}, {"underload", "-1.000", 1}, {"overload", "999.000", 3}, {"no weight", "", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.grams, c.status);
    EXPECT_FALSE(OkActive());
    Load("2.500");
    EXPECT_TRUE(OkActive());
  }
}

// No average can be computed from 0 pieces or in a unit without a factor: OK stays
// inactive, and a capture that comes anyway stores nothing.
TEST_F(Reference, NoPiecesOrNoUnitFactorRefusesTheCapture) {
  const struct {
    const char* name;
    uint16_t pieces;
    double factor;
  } cases[] = {{"0 pieces", 0, 1.0}, {"factor 0", 10, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The pieces are configured before the work screen and the page are opened, since both read
    // the stored settings then. The second case sets 10 pieces again, so that the factor is its
    // single obstacle.
    Configure({.pieces = c.pieces});
    ASSERT_TRUE(Open());
    ASSERT_TRUE(OpenReference({.factor = c.factor}));
    Load("2.500");
    EXPECT_FALSE(OkActive());
    // Capture sends the key straight to the presenter and so gets past the inactive button. The
    // presenter itself has to refuse.
    Capture();
    EXPECT_EQ(Writes(), Strings{});
    EXPECT_EQ(manager->getCurrentScreenID(), kReferencePage);
  }
}

TEST_F(Reference, AFailedSaveKeepsTheScreenWithItsMessage) {
  // The store refuses the record, so the capture gets as far as saving and fails there. Level 1
  // must survive with the page, because it holds the new average.
  doubles.settings.refusedWrites = {61104};
  ASSERT_TRUE(OpenReference());
  Load("2.500");
  Capture();
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"),
            Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(manager->getCurrentScreenID(), kReferencePage);
  EXPECT_EQ(HMI::SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel(), 1) << "the edits are kept";
}

// A logout or a Home elsewhere drops the snapshot under the live page: the page never
// touches it afterwards (AddressSanitizer would see a use after free).
TEST_F(Reference, ASnapshotDroppedUnderThePageIsNeverTouched) {
  ASSERT_TRUE(OpenReference());
  Load("2.500");
  HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
  // A new weight, the title update and a capture each make the page look for its snapshot. With
  // the level gone they must do without it, and the capture may neither store nor close the page.
  Load("2.600");
  reference->updateWorkTitle();
  Capture();
  EXPECT_EQ(Writes(), Strings{});
  EXPECT_EQ(manager->getCurrentScreenID(), kReferencePage);
}

TEST_F(Reference, HomeAsksBeforeItDropsChanges) {
  ASSERT_TRUE(OpenReference());
  auto* snapshot = dynamic_cast<HMI::SCR_ApplicationSettingSnapshot_C*>(
      HMI::SCR_SnapshotManager_C::Instance()->getCurrentParameterSnapshot());
  ASSERT_NE(snapshot, nullptr);
  // The page opened with 10 pieces, so 12 makes its level differ from the stored settings. That
  // difference is why Home asks first, and the page stays until the question is answered.
  snapshot->setPieceCountingNumber(12);
  calls.Clear();
  reference->handleHomeKey();
  GuiTest::Flush();
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showConfirmDiscardToHomeMessageScreen"),
            Strings{"SCR_MessagePresenter_C::showConfirmDiscardToHomeMessageScreen"});
  EXPECT_EQ(manager->getCurrentScreenID(), kReferencePage);
}

TEST_F(Reference, TheTitleOpensTheEditorsOfTheScreensLevel) {
  // The middle of the title and its left part lead to the piece count editor, the right part to
  // the average weight editor. The key leaves the page, so the loop opens both screens again for
  // each case.
  const struct {
    K::QML_KeyEvent_E key;
    int page;
  } cases[] = {{K::QML_KeyEvent_E_WorkTileBarCenter, 414},
               {K::QML_KeyEvent_E_WorkTileBarCenterLeft, 414},
               {K::QML_KeyEvent_E_WorkTileBarCenterRight, 416}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(OpenReference());
    Key(reference, c.key);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
  // An average not yet defined reads "Not defined".
  Configure({.pieceWeight = "", .pieceWeightEmpty = true});
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenReference());
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("Not defined"));
  EXPECT_TRUE(work->workTitleRightValueNotDefine());
}

// From the piece counting settings (page 42) the screen works one level below them and
// opens that level's editors; a capture commits into the settings' level only.
TEST_F(Reference, FromTheSettingsTheScreenWorksOneLevelDeeper) {
  auto* snapshots = HMI::SCR_SnapshotManager_C::Instance();
  doubles.balance.script.capture = {.unitFactor = 1.0, .unitDecimals = 3, .low = 0, .high = 220};
  doubles.settings.capture = {.d = 0.001, .decimals = 3};
  Weigh(5, false, "0.000");
  snapshots->setParameterSnapshotType(HMI::SettingsType_E_Application);
  // The type is set before the level is made. The page then adds its own level 2 on top, while
  // level 1 stands for the settings.
  snapshots->increaseSnapshotLevel();  // what the settings screen holds
  manager->showScreen(42, true);
  GuiTest::Flush();
  reference = dynamic_cast<HMI::SCR_PieceCountingReferenceWorkPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(snapshots->getCurrentSnapshotLevel(), 2);
  Load("1.000");
  KeepPicture("page-42.png");
  Capture();
  EXPECT_EQ(Writes(), Strings{}) << "the settings screen commits";
  auto* settings = dynamic_cast<HMI::SCR_ApplicationSettingSnapshot_C*>(snapshots->snapshotAt(1));
  ASSERT_NE(settings, nullptr);
  // 1.000 g over 10 pieces gives 0.10000. It is read from level 1, one below the level the page
  // worked on, and no write has reached the store.
  EXPECT_EQ(settings->getPieceWeight(), "0.10000");
}

}  // namespace
