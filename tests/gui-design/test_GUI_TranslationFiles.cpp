// Every language of the translator loads its file from the program's own resources.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <string>

#include "common/GUI_QtApplication.h"
#include "managers/GUI_TranslatorManager.h"

namespace {

TEST(TranslationFiles, AllFifteenLoadFromTheResources) {
  auto* application = static_cast<HMI::GUI_QtApplication_C*>(QCoreApplication::instance());
  QQmlEngine engine;
  auto* tr = HMI::GUI_TranslatorManager_C::Instance();
  testing::internal::CaptureStdout();
  tr->Initialize(*application, &engine);
  (void)testing::internal::GetCapturedStdout();
  const struct {
    int32_t language;
    const char* ending;
  } rows[] = {{0, "en"},  {1, "de"},  {2, "fr"},  {3, "es"},  {4, "it"},  {5, "ru"},  {8, "pl"}, {10, "cs"},
              {11, "hu"}, {14, "nl"}, {16, "zh"}, {17, "ja"}, {18, "ko"}, {19, "pt"}, {21, "tr"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ending);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/belsora_%1.qm").arg(QLatin1String(row.ending))));
    QGuiApplication::setFont(QFont(QStringLiteral("Marker")));
    testing::internal::CaptureStdout();
    tr->setLanguage(static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(row.language));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
    // The font is set only after a successful load.
    EXPECT_NE(QGuiApplication::font().family(), QStringLiteral("Marker"));
  }
}

}  // namespace
