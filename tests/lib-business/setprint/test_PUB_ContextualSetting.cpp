// The settings printouts of the running application, routine test or adjustment, on
// records written into the sandbox store, against lines written by hand.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "WeighingFixture.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatContextualSetting.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using S = PUB_PrinterFormatContextualSetting_C;
using Bytes = std::function<void(uint8_t*)>;

std::string Spaces(size_t n) { return std::string(n, ' '); }
// A label / value line of 24 characters (ASCII texts only).
std::string Pair(const std::string& label, const std::string& value, size_t indent = 0) {
  return Spaces(indent) + label + Spaces(24 - indent - label.size() - value.size()) + value;
}
std::string Head(const std::string& label) { return Pair(label, ""); }

template <typename T>
void Put(uint8_t* bytes, size_t at, T value) {
  std::memcpy(bytes + at, &value, sizeof value);
}
void PutText(uint8_t* bytes, size_t at, const char* text) { std::memcpy(bytes + at, text, std::strlen(text) + 1); }

class ContextualSetting : public PrintoutFixture {
 protected:
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
    UseCatalogue(true);
    SetReport({});
    SetFunctionMask(0b110);
    SetTimeAdjustable(false);
  }

  void Run(int type) { m_standIns.runningType.store(type); }

  static void Item(uint16_t id, const Bytes& fill, size_t size = 400) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    fill(value->bytes);
    UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
  }
  static void SetReport(const std::vector<size_t>& switches, uint16_t emptyLines = 0) {
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    std::memcpy(report.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, &emptyLines, 2);
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  }
  static void SetFunctionMask(uint8_t mask) {
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(21009, &mask, 0, "k1"), 0);
    (void)UTL_DataOwner_C::Instance()->Init();
  }
  static void SetTimeAdjustable(bool on) {
    const uint16_t capability = on ? 0x80 : 0;
    TestSupport::PutSimple(344, 0, &capability, 2);
  }
  static void SetProfile(uint16_t index, const char* name, bool smallest = false, const char* value = "",
                         uint32_t unit = 0) {
    auto entry = std::make_unique<BALArrayTypes>();
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    entry->bytes[1] = 1;
    entry->bytes[3] = smallest ? 1 : 0;
    PutText(entry->bytes, 4, value);
    Put<uint32_t>(entry->bytes, 24, unit);
    std::memcpy(entry->bytes + 28, name, std::min<size_t>(std::strlen(name), 89));
    UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kProfiles, entry->bytes, 288, index, 1);
  }
  static Lines Build(void (*builder)(Lines&)) {
    Lines lines;
    builder(lines);
    return lines;
  }
  // The lines after the opening block (title lines, stamp and the four balance lines).
  static Lines Body(const Lines& lines, size_t titles = 1) {
    const size_t skip = titles + 5;
    return lines.size() > skip ? Lines(lines.begin() + static_cast<long>(skip), lines.end()) : Lines{};
  }
  static Lines Opening(const std::vector<std::string>& titles) {
    Lines lines(titles.begin(), titles.end());
    Formatter::FormatTimeAndDateStamp(lines);
    Formatter::FormatBalanceType(lines);
    Formatter::FormatBalanceID(lines);
    Formatter::FormatSNR(lines);
    Formatter::FormatSoftwareVersion(lines);
    return lines;
  }
  static std::string Joined(const std::vector<Lines>& printouts) {
    std::ostringstream built;
    for (size_t i = 0; i < printouts.size(); ++i) {
      if (i != 0) built << "====\n";
      for (const std::string& line : printouts[i]) built << line << '\n';
    }
    return built.str();
  }
  // The printouts of a golden file, separated by "====" lines.
  static void ExpectGolden(const std::string& name, const std::vector<Lines>& printouts) {
    std::ifstream file(std::string(SETPRINT_GOLDEN_DIR) + "/" + name, std::ios::binary);
    const std::string built = Joined(printouts);
    ASSERT_TRUE(file.good()) << name << "\n" << built;
    std::ostringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(built, golden.str()) << name;
  }
};

TEST_F(ContextualSetting, Probe) {
  Run(41);
  Item(61116, [](uint8_t*) {});
  std::cout << Joined({Build(S::FormatInternalAdjustmentSetting)});
}

}  // namespace
}  // namespace BusinessTest
