// The weighing parameter commands over a TCP host channel against the weighing-module
// simulator, with the business layer in the work screen and an application running:
// what the module records of each write, and the current weighing profile.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "BusinessFixture.h"
#include "KvelSystem.h"
#include "StubApplication.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
using PlatformCore::WP_DataParameterMngr_C;

// Sends M commands through the TCP client and checks each one from up to three sides: the reply
// line, the writes the simulator recorded and the bytes of the current profile. Mirror changes the
// parameter memory on the host directly, so a section can set up a mask, limit or state without
// sending a command. Each section first moves m_mark, because ModuleWrote and NoWrite look only at
// events after it. All sections share one platform start and run in a fixed order, so settings
// left by one are still there for the next.
class McmdsOverTcp : public kvel_test::KvelSystem {
 protected:
  void SetUp() override {
    KvelSystem::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // steps below would run on a platform that did not start.
    if (HasFatalFailure()) return;
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    // The stub state is one static object shared by all stub applications, so a pause or result
    // count from an earlier test would otherwise persist.
    McmdsTest::Stub().Clear();
    APP_ApplicationManager_C::Instance()->Reset();
    // The factories must be in place before Run, which activates a type and then checks that the
    // current application reports it.
    ASSERT_TRUE(McmdsTest::InstallStubApplications());
    ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
    // The module's masks as a balance that allows every setting.
    Mirror<uint16_t>(348, 0x7F);
    Mirror<uint32_t>(371, 0x3F);
    Mirror<uint32_t>(372, 0x1F);
    Mirror<uint16_t>(330, 2, 8);
    // Taken last, so that the writes of the start and of the first activation count as older
    // events.
    m_mark = Mark();
  }
  void TearDown() override {
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    // The write-behind ends before the platform closes the storage under it.
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    KvelSystem::TearDown();
  }
  // T is named by the caller because it sets how many bytes are copied: a plain 0x7F would deduce
  // int and overwrite four bytes of a two-byte parameter. The offset is in bytes. The assertion
  // leaves only this function, so the calling section continues after a failure.
  template <typename T>
  static void Mirror(uint16_t ident, T value, uint32_t offset = 0) {
    void* place = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, size)) << ident;
    std::memcpy(static_cast<uint8_t*>(place) + offset, &value, sizeof value);
  }
  std::string One(const std::string& line) {
    const Lines lines = client.Command(line);
    // Any other number of lines becomes text such as "<2 lines>", which makes the comparison fail
    // and shows the count.
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
  }
  // The simulator's value of a parameter, as hex.
  std::string ModuleValue(uint16_t ident, const std::string& index = "") {
    const std::string reply =
        sim.Call("get_param", "\"ident\": " + std::to_string(ident) + (index.empty() ? "" : ", \"i0\": " + index));
    const std::string key = "\"result\": \"";
    const size_t at = reply.find(key);
    // Without a result the whole reply is returned, so the failed comparison prints what the
    // simulator said.
    if (at == std::string::npos) return reply;
    return reply.substr(at + key.size(), reply.find('"', at + key.size()) - at - key.size());
  }
  // The simulator's number of its last event: what comes after it is the test's.
  long Mark() {
    const std::string reply = sim.Call("mark");
    const size_t at = reply.find("\"result\": ");
    // 10 is the length of the searched key, with its quotes, colon and blank.
    return at == std::string::npos ? 0 : std::atol(reply.c_str() + at + 10);
  }
  // The value is hex text in the module's byte order. The simulator is asked to wait for the
  // event, so the write need not have been recorded yet when the reply is read.
  bool ModuleWrote(uint16_t ident, const std::string& value) {
    return seriallink_test::SimProcess::Ok(
        sim.Call("wait_for",
                 "\"pattern\": {\"name\": \"SetSimpleWeighingParamEx\", \"ident\": " + std::to_string(ident) +
                     ", \"value\": \"" + value + "\"}, \"since\": " + std::to_string(m_mark) + ", \"timeout\": 10",
                 20000));
  }
  // No write of that value since the mark (an activation may write its own).
  bool NoWrite(uint16_t ident, const std::string& value) {
    // Looks once, without waiting, at what has been recorded so far.
    return sim.Call("events", "\"since\": " + std::to_string(m_mark) +
                                  ", \"name\": \"SetSimpleWeighingParamEx\", \"ident\": " + std::to_string(ident) +
                                  ", \"value\": \"" + value + "\"")
               .find("\"events\": []") != std::string::npos;
  }
  long m_mark{0};
  static uint8_t CurrentProfileByte(size_t offset) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint32_t length = 0;
    EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(60032, entry.get(), length, 0, 1), 1);
    return entry->bytes[offset];
  }
  void WeighingModeReachesTheModuleAndTheProfile() {
    m_mark = Mark();
    EXPECT_EQ(One("M01 7"), "M01 L");
    // 0x77 is 0x7F without bit 3, so mode 3 is now refused although it is a valid number.
    Mirror<uint16_t>(348, 0x77);
    EXPECT_EQ(One("M01 3"), "M01 L");
    Mirror<uint16_t>(348, 0x7F);
    Mirror<uint16_t>(41034, 1);
    EXPECT_EQ(One("M01 3"), "M01 I");
    Mirror<uint16_t>(41034, 0);
    // Has to come before the accepted M01 3, which writes this very value.
    EXPECT_TRUE(NoWrite(41001, "03"));
    EXPECT_EQ(One("M01 3"), "M01 A");
    EXPECT_TRUE(ModuleWrote(41001, "03")) << sim.Call("events", "\"name\": \"SetSimpleWeighingParamEx\"");
    EXPECT_EQ(ModuleValue(41001), "03");
    EXPECT_EQ(CurrentProfileByte(118), 3);
    EXPECT_EQ(One("M01"), "M01 A 3");
  }
  void MaskRefusalsAreLogged() {
    m_mark = Mark();
    Mirror<uint32_t>(371, 0x3F & ~(1u << 2));
    // Both refusals answer L, so only the captured log tells a masked value from one that failed
    // to parse.
    const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(One("M02 2"), "M02 L"); });
    EXPECT_NE(log.find("XP0371 model mask fail."), std::string::npos) << log;
    const std::string parse = BusinessTest::Captured([&] { EXPECT_EQ(One("M29 9"), "M29 L"); });
    EXPECT_NE(parse.find("param parse fail."), std::string::npos) << parse;
    Mirror<uint32_t>(372, 0);
    EXPECT_EQ(One("M29 1"), "M29 L");
    // Bit 1 of the mask is still set (0x3F without bit 2 is 0x3B), so value 1 passes.
    EXPECT_EQ(One("M02 1"), "M02 A");
    EXPECT_TRUE(ModuleWrote(41002, "01"));
    EXPECT_EQ(CurrentProfileByte(119), 1);
  }
  void AutomaticZeroAndReadabilityRefusals() {
    m_mark = Mark();
    ASSERT_TRUE(McmdsTest::Run(APP_TYPE_DENSITY));
    m_mark = Mark();  // the activation's own settings are not the command's
    // Read after the activation, which may change the parameter itself.
    const std::string before = ModuleValue(41003);
    EXPECT_EQ(One("M03 1"), "M03 I");
    EXPECT_EQ(ModuleValue(41003), before);
    EXPECT_TRUE(NoWrite(41003, "01"));
    ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
    m_mark = Mark();
    // The result counter and the pause are tried one at a time, each cleared again, so that each
    // is shown to refuse the command alone.
    McmdsTest::Stub().results = 1;
    EXPECT_EQ(One("M23 1"), "M23 I");
    McmdsTest::Stub().results = 0;
    McmdsTest::Stub().paused = true;
    EXPECT_EQ(One("M23 1"), "M23 I");
    McmdsTest::Stub().paused = false;
    EXPECT_TRUE(NoWrite(41023, "01"));
    EXPECT_EQ(One("M03 1"), "M03 A");
    EXPECT_TRUE(ModuleWrote(41003, "01"));
  }
  void ModuleParameterRoundTrip() {
    m_mark = Mark();
    EXPECT_EQ(One("M67 1234"), "M67 A");
    // 1234 is 0x04D2, and the low byte comes first.
    EXPECT_TRUE(ModuleWrote(41067, "d204"));
    EXPECT_EQ(ModuleValue(41067), "d204");
    EXPECT_EQ(One("M67"), "M67 A 1234");
  }
  void ExternalWeights() {
    m_mark = Mark();
    // The two floats act as limits of 1 and 100: 200 g is refused and 50 g accepted.
    Mirror<float>(324, 1.0f, 0);
    Mirror<float>(324, 100.0f, 4);
    const std::string before = One("M19");
    EXPECT_EQ(One("M19 200 g"), "M19 L");
    EXPECT_EQ(One("M19"), before);
    EXPECT_EQ(One("M20 100 xyz"), "M20 I");
    EXPECT_EQ(One("M19 100 xyz"), "M19 L");
    EXPECT_EQ(One("M19 50 g"), "M19 A");
    EXPECT_EQ(One("M19"), "M19 A 50.00 g");
  }
  void CustomUnits() {
    m_mark = Mark();
    EXPECT_EQ(One("M22"), "M22 I");
    EXPECT_EQ(One("M22 0 0 2 \"abcdefg\" 1"), "M22 L");
    EXPECT_EQ(One("M22 1 0 2.5 \"abc\" 0.03"), "M22 A");
    EXPECT_EQ(One("M22 3 0 2.5 \"xyz\" 0.05"), "M22 A");
    // Index 3 was set last, so its write is awaited before index 1 is read back.
    EXPECT_TRUE(sim.WaitFor("\"name\": \"SetOneDArrayWeighingParamEx\", \"ident\": 41022, \"i0\": 3"));
    EXPECT_EQ(ModuleValue(41022, "1").substr(0, 8), "01000100");
    // Lines that have a successor carry B and the last one A; index 2 was not set and does not
    // appear.
    EXPECT_EQ(client.Command("M22"), (Lines{"M22 B 1 0 2.5000 \"abc\" 0.03", "M22 A 3 0 2.5000 \"xyz\" 0.05"}));
  }
};

// One start of the platform for all of them: each section begins after the previous
// one's writes.
TEST_F(McmdsOverTcp, WeighingParameterCommandsAgainstTheModule) {
  {
    // The sections are plain methods, so the trace names the one that failed. A fatal assertion
    // ends only its own section and the next one still runs.
    SCOPED_TRACE("WeighingModeReachesTheModuleAndTheProfile");
    WeighingModeReachesTheModuleAndTheProfile();
  }
  {
    SCOPED_TRACE("MaskRefusalsAreLogged");
    MaskRefusalsAreLogged();
  }
  {
    SCOPED_TRACE("AutomaticZeroAndReadabilityRefusals");
    AutomaticZeroAndReadabilityRefusals();
  }
  {
    SCOPED_TRACE("ModuleParameterRoundTrip");
    ModuleParameterRoundTrip();
  }
  {
    SCOPED_TRACE("ExternalWeights");
    ExternalWeights();
  }
  {
    SCOPED_TRACE("CustomUnits");
    CustomUnits();
  }
}

}  // namespace
