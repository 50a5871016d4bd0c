#include "PrintoutFixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    Utilities::SYS_FixNumericLocale();
  }
  void TearDown() override { m_app.reset(); }

 private:
  int m_argc{1};
  char m_name[16] = "printout-tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QGuiApplication> m_app;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

void CacheItem(uint16_t id, const void* bytes, size_t size) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, bytes, size);
  UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
}

}  // namespace

int FixedMeasure::PixelWidth(const std::string& text) {
  int width = 0;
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
  std::memcpy(value->bytes, &date, 2);
  std::memcpy(value->bytes + 4, &time, 2);
  CacheItem(60023, value->bytes, 208);
}

void PrintoutFixture::UseCatalogue(bool on) {
  if (m_translator) {
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
  }
  if (!on) return;
  m_translator = std::make_unique<QTranslator>();
  ASSERT_TRUE(m_translator->load(QString::fromUtf8(BUSINESS_EN_QM)));
  ASSERT_TRUE(QCoreApplication::installTranslator(m_translator.get()));
}

}  // namespace BusinessTest
