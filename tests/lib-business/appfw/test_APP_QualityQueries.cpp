// The application manager's quality queries over the real histories and test-weight
// list, the state machine driving the manager, and the bench's publish and host-line
// captures.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "AppBench.h"
#include "PublishCapture.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/applicationbase/APP_TestWeight.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;

// Both histories are empty when a test begins, so the entries it stores alone decide the manager's
// answers. The helpers write result codes and test weights at their byte positions in the stored
// records.
class Quality : public AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    History()->SetRecordWriter({});
    History()->Init();
    ASSERT_EQ(History()->ClearHistory(CFG_HISTORY_ADJUSTMENT), 1);
    ASSERT_EQ(History()->ClearHistory(CFG_HISTORY_ROUTINE_TEST), 1);
  }
  void TearDown() override {
    History()->Release();
    AppBench::TearDown();
  }
  static UTL_HistoryMngr_C* History() { return UTL_HistoryMngr_C::Instance(); }
  // Stored oldest first.
  static void Adjustments(std::initializer_list<uint32_t> codes) {
    // The last code in the list becomes the newest entry. The code fills the first four bytes of
    // the result block.
    for (uint32_t code : codes) {
      auto record = std::make_unique<CFG_AdjustmentHistory_ST>();
      record->category = 2;
      std::memcpy(record->result, &code, sizeof code);
      ASSERT_EQ(History()->StoreAdjustmentHistory(*record), 1);
    }
  }
  static void RoutineTests(std::initializer_list<std::pair<uint32_t, uint32_t>> kindAndCode) {
    for (const auto& [kind, code] : kindAndCode) {
      auto record = std::make_unique<CFG_RoutineTestHistory_ST>();
      record->testType = kind;
      std::memcpy(record->test, &code, sizeof code);
      ASSERT_EQ(History()->StoreRoutineTestHistory(*record), 1);
    }
  }
  // A test-weight entry by its stored byte positions.
  static std::unique_ptr<BALArrayTypes> TestWeight(uint8_t index, bool used, bool single, bool checkOn,
                                                   uint16_t dueYear, uint16_t mask = 0) {
    auto entry = std::make_unique<BALArrayTypes>();
    entry->bytes[0] = index;
    entry->bytes[1] = used ? 1 : 0;
    entry->bytes[2] = single ? 1 : 0;
    const Utilities::SYS_Date_ST due{1, 1, dueYear};
    std::memcpy(entry->bytes + 316, &due, sizeof due);
    entry->bytes[320] = checkOn ? 1 : 0;
    // Each bit number is the index of a member: a mask of 12 has bits 2 and 3 set and so combines
    // entries 2 and 3.
    std::memcpy(entry->bytes + 456, &mask, sizeof mask);
    // The store keeps names unique: the single name at 4, the combined one at 324.
    std::snprintf(reinterpret_cast<char*>(entry->bytes + (single ? 4 : 324)), 89, "W%d", index);
    return entry;
  }
  static void StoreTestWeight(const BALArrayTypes& entry) {
    // The store takes a pointer to data it may change, so it is given a copy and the caller's
    // entry stays const.
    auto copy = std::make_unique<BALArrayTypes>(entry);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, entry.bytes[0], copy.get()), 1);
  }
  // The answer is the index of the weight that is due, or 10 when there is none.
  uint8_t Due(const BALArrayTypes& entry) {
    return manager()->checkTestWeightIsDue(*reinterpret_cast<const CFG_Test_Weight_ST*>(&entry));
  }
};

TEST_F(Quality, TheNewestDecisiveAdjustmentDecides) {
  // Codes 0 and 1 are successes, 2 is a failure, and 3 to 7 decide nothing and are passed over.
  // For {2, 5, 3} the search goes back over 3 and 5 to the 2 and gives false; {0, 7, 4, 3} goes
  // back to the 0 and gives true. With no decisive entry, as in {5, 6} or an empty history, the
  // answer is false.
  struct Row {
    std::initializer_list<uint32_t> codes;  // oldest first
    bool success;
  } rows[] = {
      {{}, false},    {{0}, true},        {{1}, true},          {{2}, false},    {{0, 2}, false},
      {{2, 0}, true}, {{2, 5, 3}, false}, {{0, 7, 4, 3}, true}, {{5, 6}, false},
  };
  for (const auto& row : rows) {
    // Without clearing, a row whose own codes are passed over would be decided by an entry of the
    // row before.
    ASSERT_EQ(History()->ClearHistory(CFG_HISTORY_ADJUSTMENT), 1);
    Adjustments(row.codes);
    EXPECT_EQ(manager()->isLastAdjustmentSuccess(), row.success) << testing::PrintToString(std::vector(row.codes));
  }
}

TEST_F(Quality, AServiceAdjustmentIsReadByTheResultOfItsResultBlock) {
  for (const auto& [code, success] : {std::pair{2, false}, std::pair{0, true}}) {
    auto record = std::make_unique<CFG_AdjustmentHistory_ST>();
    record->category = 3;
    // A value that is no result code, so reading the head in place of the result block would not
    // find the 2 or the 0.
    record->kind = 44;  // the method, in the head
    auto values = std::make_unique<ADP_InternalAdjustmentResult_ST>();
    // The structure is copied into the record byte by byte, so its padding is given a defined
    // value as well.
    std::memset(static_cast<void*>(values.get()), 0, sizeof *values);
    values->result = code;
    std::memcpy(record->result, values.get(), sizeof *values);
    ASSERT_EQ(History()->StoreAdjustmentHistory(*record), 1);
    // The history is not cleared between the rounds: in the second, the success is newer than the
    // stored failure and has to win.
    EXPECT_EQ(manager()->isLastAdjustmentSuccess(), success) << code;
  }
}

TEST_F(Quality, EachRoutineTestKindIsRatedByItsNewestDecisiveEntry) {
  // The kinds are rated separately and one failure fails the whole. In {0,0}, {1,1}, {2,0}, {0,2}
  // the first number is the kind, and the later code 2 of kind 0 outweighs its earlier pass. Code
  // 3 is passed over. Unlike the adjustment query, an empty history passes.
  struct Row {
    std::initializer_list<std::pair<uint32_t, uint32_t>> entries;  // oldest first
    bool pass;
  } rows[] = {
      {{}, true},
      {{{0, 0}}, true},
      {{{1, 2}}, false},
      {{{2, 4}}, false},
      {{{2, 2}, {2, 0}}, true},                   // the newer pass hides the older failure
      {{{2, 2}, {2, 3}}, false},                  // cancelled is skipped
      {{{0, 0}, {1, 1}, {2, 0}, {0, 2}}, false},  // the newest of kind 0 failed
      {{{0, 2}, {1, 0}, {2, 0}, {0, 0}}, true},
      {{{5, 2}}, true},  // no such kind
  };
  for (const auto& row : rows) {
    ASSERT_EQ(History()->ClearHistory(CFG_HISTORY_ROUTINE_TEST), 1);
    RoutineTests(row.entries);
    EXPECT_EQ(manager()->isRoutineTestAllPass(), row.pass) << row.entries.size() << " entries";
  }
}

TEST_F(Quality, TestWeightDueDatesOfSingleAndCombinedWeights) {
  // Entries 1 and 3 are due, 2 is not, 4 is due but combined, 5 is due but not in use.
  StoreTestWeight(*TestWeight(1, true, true, true, 2000));
  StoreTestWeight(*TestWeight(2, true, true, true, 2200));
  StoreTestWeight(*TestWeight(3, true, true, true, 2001));
  StoreTestWeight(*TestWeight(4, true, false, true, 2000));
  StoreTestWeight(*TestWeight(5, false, true, true, 2000));
  StoreTestWeight(*TestWeight(6, true, true, false, 2000));  // check off
  EXPECT_EQ(Due(*TestWeight(1, true, true, true, 2000)), 1);
  EXPECT_EQ(Due(*TestWeight(2, true, true, true, 2200)), 10);
  EXPECT_EQ(Due(*TestWeight(6, true, true, false, 2000)), 10);
  // Entry 1 is stored as in use, yet the copy passed in says otherwise and gives 10: a single
  // weight is judged by the entry handed over, not by the stored one.
  EXPECT_EQ(Due(*TestWeight(1, false, true, true, 2000)), 10) << "not in use";
  // A combination: the first due member in ascending order.
  EXPECT_EQ(Due(*TestWeight(7, true, false, false, 0, (1u << 2) | (1u << 3) | (1u << 1))), 1);
  // Bits 2 and 3: entry 2 is due only in 2200 and is passed over, entry 3 was due in 2001 and is
  // returned. The combination's own date and check flag are left unset, because its members
  // decide.
  EXPECT_EQ(Due(*TestWeight(7, true, false, false, 0, (1u << 2) | (1u << 3))), 3);
  // Members all undue, combined, out of use or unchecked: none.
  EXPECT_EQ(Due(*TestWeight(7, true, false, false, 0, (1u << 2) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 9))), 10);
}

TEST_F(Quality, TheStateMachineResumesSuspendsAndDestroysThroughTheManager) {
  InstallTestApplications();
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->Init();
  // With mode 0 and no stored application the power-on choice is weighing, which the expectations
  // below rely on.
  SetMode(0);
  auto* machine = SYS_StateMachine_C::Instance();
  ASSERT_TRUE(machine->ChangeSystemState(SYS_STATE_WORKING));
  EXPECT_FALSE(manager()->IsSuspended());
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_WEIGHING) << "the power-on application";
  machine->PauseSystem();
  EXPECT_TRUE(manager()->IsSuspended());
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_NONE) << "suspended with the manager";
  // Pauses are not counted: after two of them the single resume below is enough to bring the
  // application back.
  machine->PauseSystem();  // already suspended: not a second time
  machine->ResumeSystem();
  EXPECT_FALSE(manager()->IsSuspended());
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_WEIGHING);
  ASSERT_TRUE(machine->ChangeSystemState(SYS_STATE_BLOCK));
  EXPECT_EQ(manager()->CurrentApplication(), nullptr);
  EXPECT_TRUE(manager()->IsSuspended()) << "leaving Working suspends";
  m_notices.Clear();
  ASSERT_TRUE(machine->ChangeSystemState(SYS_STATE_WORKING));
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_WEIGHING) << "the last application again";
  // Comparing the whole list requires exactly one notice: the return to Working switches straight
  // to type 0, without a switch to 55 first.
  EXPECT_EQ(m_notices.Calls("On_ApplicationSwitched"), std::vector<std::string>{"On_ApplicationSwitched 0"});
  machine->Release();
}

TEST_F(Quality, PublishRequestsAreCapturedAndNoChannelEndsThePublication) {
  InstallTestApplications();
  StartPublishing();
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  auto record = std::make_unique<PUB_FormatUnion>();
  // The first and the last byte are marked, so the comparison below shows that the capture copied
  // the record over its full length.
  record->bytes[0] = 7;
  record->bytes[sizeof(PUB_FormatUnion) - 1] = 9;
  m_notices.Clear();
  PUB_PublishManage_C::Instance()->PublishFormatResultData(static_cast<PUB_PublishType_E>(22), *record);
  auto requests = m_publish->Take();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(static_cast<int>(requests[0].type), 22);
  EXPECT_EQ(std::memcmp(requests[0].record.get(), record.get(), sizeof *record), 0);
  // The request reaches the channel on the thread that published it, before the call returns. That
  // is why Take needs no wait above.
  EXPECT_EQ(requests[0].thread, std::this_thread::get_id());
  EXPECT_EQ(m_notices.Count("OnBalanceEvent 132"), 1u);
  EXPECT_EQ(Running()->publishFinished.load(), 0);

  // With the flag off the channel reports itself as neither valid nor able to publish, so the same
  // request now finds no taker.
  m_publish->channel.store(false);
  m_notices.Clear();
  PUB_PublishManage_C::Instance()->PublishFormatResultData(static_cast<PUB_PublishType_E>(22), *record);
  EXPECT_TRUE(m_publish->Take().empty());
  EXPECT_EQ(m_notices.Count("OnBalanceEvent 133"), 1u);
  EXPECT_EQ(Running()->publishFinished.load(), 1) << "the manager ends the publication at the application";
}

TEST_F(Quality, LinesSentOnAHostConnectionAreCaptured) {
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GE(connection, 0);
  ASSERT_TRUE(PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(connection, "S S      1.00 g"));
  ASSERT_TRUE(PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(connection, "I4 A \"B123\""));
  // The lines come back in the order sent, with their inner spaces and quotes kept and without the
  // line end the sender added.
  EXPECT_EQ(m_host.Next(), "S S      1.00 g");
  EXPECT_EQ(m_host.Next(), "I4 A \"B123\"");
  // This wait is meant to run out, so it is cut to 200 ms; the default would cost the full three
  // seconds.
  EXPECT_EQ(m_host.Next(std::chrono::milliseconds(200)), "<none>");
}

}  // namespace
}  // namespace AppTest
