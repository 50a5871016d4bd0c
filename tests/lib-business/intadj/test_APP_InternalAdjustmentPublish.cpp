// The publish record of the internal adjustment (type 34) as the capturing printer
// channel receives it, and when it is sent at all.

#include <gtest/gtest.h>

#include "IntAdjBench.h"
#include "PublishCapture.h"

namespace AppTest {
namespace {

// Both tests end with 0.015 %, so no adjustment step runs, yet the record reports success with a
// warning. Result 1 is published as status 3, for the run as well as for each test.
TEST_F(IntAdj, APassedRunWithWarningPublishesOneRecordWithStatusThree) {
  StartPublishing();
  auto app = Open();
  Start(*app);
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.00015);
  Feed(0);
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.00015);
  // Taken only after the as-left test; a record sent already at the as-found end would make the
  // count 2.
  const auto requests = m_publish->Take();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].type, PUB_TYPE_ADJUSTMENT_RESULT);
  const auto& published = requests[0].record->adjustmentResult;
  EXPECT_EQ(published.state, 3u);
  EXPECT_EQ(published.kind, 1u);
  EXPECT_EQ(published.adjusted, 1);
  EXPECT_EQ(published.trigger, 0u) << "start mode 0";
  EXPECT_STREQ(published.correction, "0.015 %");
  EXPECT_EQ(published.warningLimitPresent, 1);
  EXPECT_STREQ(published.warningLimit, "0.01");
  EXPECT_EQ(published.controlLimitPresent, 1);
  EXPECT_STREQ(published.controlLimit, "0.02");
  EXPECT_EQ(published.furtherFlag, 0) << "no adjustment step ran";
  EXPECT_EQ(published.asFoundPresent, 1);
  EXPECT_STREQ(published.asFound, "0.015 %");
  EXPECT_EQ(published.asFoundResult, 3u);
  EXPECT_EQ(published.asLeftPresent, 1);
  EXPECT_EQ(published.asLeftResult, 3u);
  EXPECT_EQ(published.asFoundOn, 1);
  EXPECT_EQ(published.asLeftOn, 1);
}

// Each of the two false rows switches off one condition, so either one alone must stop the record.
// The run itself passes in every row.
TEST_F(IntAdj, TheResultIsPublishedOnlyWithTheSettingByteAndBothQueries) {
  StartPublishing();
  struct Row {
    bool byte3;
    bool offered;
    size_t published;
  } rows[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
  for (const auto& row : rows) {
    SetPublishByte(row.byte3);
    auto app = Open(Limits{.asFound = false, .asLeft = false});
    // Set before the run starts, because publishing is decided when the run finishes.
    app->offered.store(row.offered);
    Start(*app);
    EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.0);
    // Take also has to empty the capture, or the record of the first row would be counted again in
    // the second.
    EXPECT_EQ(m_publish->Take().size(), row.published) << row.byte3 << row.offered;
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
}

}  // namespace
}  // namespace AppTest
