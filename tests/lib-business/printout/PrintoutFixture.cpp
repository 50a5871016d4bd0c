/*
 * Puts the process-wide state that a printout depends on into a known condition before each test
 * and takes it back afterwards. Settings are written as raw bytes into the data owner's cache,
 * while the printer type, the user's language and the text measure go straight to the objects that
 * hold them. The free functions supply test weights with their expected lines and look for those
 * lines in a finished printout. One Qt application, created before the first test, serves the
 * whole run.
 */
#include "PrintoutFixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cstring>

#include "balance/publish/PUB_PrinterSend.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "system/SYS_Locale.h"

namespace BusinessTest {
using namespace BalanceBusiness;

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Must precede the constructor below, which picks the platform plugin; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    // Follows the constructor because on Unix Qt adopts the environment's locale there, which can
    // change the decimal separator.
    Utilities::SYS_FixNumericLocale();
  }
  void TearDown() override { m_app.reset(); }

 private:
  // QGuiApplication keeps references to argc and argv, so they are members that outlive m_app.
  int m_argc{1};
  char m_name[16] = "printout-tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QGuiApplication> m_app;
};

// Registered during static initialization, before the tests run; GoogleTest takes ownership and
// deletes the environment.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The size must not exceed the buffer of BALTypes; bytes beyond it are zero.
void CacheItem(uint16_t id, const void* bytes, size_t size) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, bytes, size);
  UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
}

}  // namespace

std::vector<PrintedTestWeight> TestWeightsOfEveryValue() {
  const auto pair = [](const std::string& label, const std::string& value) {
    // Label and value together may have at most 24 characters, otherwise the unsigned subtraction
    // wraps. "ID" and "ID-7" take 6, leaving 18 blanks.
    return label + std::string(24 - label.size() - value.size(), ' ') + value;
  };
  const auto single = [](const char* name, const char* id, int32_t weightClass, const char* nominal, const char* actual,
                         uint32_t actualUnit, Utilities::SYS_Date_ST next) {
    CFG_Test_Weight_ST weight;
    // Zeroing also terminates the strings copied below and leaves nominalUnit at 0, which prints
    // as "g".
    std::memset(static_cast<void*>(&weight), 0, sizeof weight);
    weight.isUsed = 1;
    weight.isSingle = 1;
    std::strncpy(weight.weightName, name, sizeof weight.weightName - 1);
    std::strncpy(weight.weightId, id, sizeof weight.weightId - 1);
    weight.weightClass = weightClass;
    std::strncpy(weight.nominal, nominal, sizeof weight.nominal - 1);
    std::strncpy(weight.actual, actual, sizeof weight.actual - 1);
    weight.actualUnit = actualUnit;
    weight.calibrationDateOn = 1;
    weight.calibrationDate = next;
    return weight;
  };
  PrintedTestWeight first{
      single("TW-A", "ID-7", 3, "200.0000", "200.0021", 0, {31, 1, 2027}),
      {pair("Test weight", "TW-A"), pair("ID", "ID-7"), pair("Weight class", "F1"), pair("Nominal", "200.0000 g"),
       pair("Actual", "200.0021 g"), pair("Set no.", "SET-3"), pair("Next Calibr.", "2027-01-31")}};
  // Only the first weight has a set number, so the second expects no "Set no." line.
  std::strncpy(first.weight.setNumber, "SET-3", sizeof first.weight.setNumber - 1);
  PrintedTestWeight second{
      single("TW-B", "ID-8", 2, "100", "100000.4", 3 /* mg */, {29, 2, 2028}),
      {pair("Test weight", "TW-B"), pair("ID", "ID-8"), pair("Weight class", "E2"), pair("Nominal", "100 g"),
       pair("Actual", "100000.4 mg"), pair("Next Calibr.", "2028-02-29")}};
  return {first, second};
}

testing::AssertionResult PrintsTheBlocksOf(const std::vector<std::string>& printout,
                                           const std::vector<const PrintedTestWeight*>& weights) {
  std::string text;
  for (const std::string& line : printout) text += line + "\n";
  auto from = printout.begin();
  for (const PrintedTestWeight* weight : weights) {
    // The search resumes behind the previous block, so blocks in the wrong order fail. Each weight
    // needs at least one expected line.
    from = std::find(from, printout.end(), weight->lines.front());
    if (from == printout.end())
      return testing::AssertionFailure() << "no \"" << weight->lines.front() << "\" in order in\n" << text;
    // Near the end the block is cut short: with 5 lines left of 7 expected, 5 are compared and the
    // mismatch is reported.
    const auto size =
        std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(weight->lines.size()), printout.end() - from);
    const std::vector<std::string> block(from, from + size);
    if (block != weight->lines) {
      testing::AssertionResult fault = testing::AssertionFailure();
      fault << "the block of " << weight->lines.front() << " reads\n";
      for (const std::string& line : block) fault << "  " << line << "\n";
      fault << "where the weight gives\n";
      for (const std::string& line : weight->lines) fault << "  " << line << "\n";
      return fault;
    }
    from += size;
  }
  return testing::AssertionSuccess();
}

int FixedMeasure::PixelWidth(const std::string& text) {
  int width = 0;
  // Counts UTF-16 units, so "A!" gives 6 + 5 = 11 and a surrogate pair counts as two.
  for (const char16_t c : Utf16(text)) width += c == u'!' ? 5 : PUB_PrinterFormatter_C::isAsianChar(c) ? 12 : 6;
  return width;
}

std::u16string Utf16(const std::string& text) {
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), static_cast<size_t>(q.size()));
}

std::string Utf8(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toUtf8().toStdString();
}

std::string Repeat(const std::string& piece, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += piece;
  return out;
}

void PrintoutFixture::SetUp() {
  HistoryFixture::SetUp();
  SetPrinter(0);
  SetLanguage(0);
  SetDateTimeFormats(4, 0);
  // The formatter gets a pointer to a member of this fixture, so TearDown must clear it before the
  // fixture is destroyed.
  PUB_PrinterFormatter_C::SetTextMeasure(&m_measure);
}

void PrintoutFixture::TearDown() {
  UseCatalogue(false);
  PUB_PrinterFormatter_C::SetTextMeasure(nullptr);
  BalanceInterface::IMP_SettingAccess_C::Instance()->SetCurrentUserLanguage(0);
  SetPrinter(0);
  HistoryFixture::TearDown();
}

void PrintoutFixture::SetPrinter(uint32_t type) {
  PUB_PrinterSend_C::Instance()->SetPrinterType(static_cast<PlatformCore::DEV_PrinterType_E>(type));
}

void PrintoutFixture::SetLanguage(int32_t balance, bool userManagement, int32_t user) {
  uint8_t general[14] = {};
  general[13] = userManagement ? 1 : 0;
  CacheItem(60027, general, sizeof general);
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(60023, *value, len);
  std::memcpy(value->bytes + 12, &balance, 4);
  CacheItem(60023, value->bytes, 208);
  BalanceInterface::IMP_SettingAccess_C::Instance()->SetCurrentUserLanguage(user);
}

void PrintoutFixture::SetDateTimeFormats(uint16_t date, uint16_t time) {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(60023, *value, len);
  // The date format is at byte 0 and the time format at byte 4; the language stays as it was.
  std::memcpy(value->bytes, &date, 2);
  std::memcpy(value->bytes + 4, &time, 2);
  CacheItem(60023, value->bytes, 208);
}

void PrintoutFixture::UseCatalogue(bool on) {
  // Removing the old translator first keeps at most one installed, even when called twice with
  // true.
  if (m_translator) {
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
  }
  if (!on) return;
  m_translator = std::make_unique<QTranslator>();
  // A failed assertion leaves only this function; the calling test continues, marked as failed.
  ASSERT_TRUE(m_translator->load(QString::fromUtf8(BUSINESS_EN_QM)));
  ASSERT_TRUE(QCoreApplication::installTranslator(m_translator.get()));
}

}  // namespace BusinessTest
