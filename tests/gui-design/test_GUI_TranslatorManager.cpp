// The translator against a test German translation ("Weight" -> "Gewicht" in the
// context of a QML file TranslatorProbe.qml) and the program's own Chinese, Japanese,
// Korean, Portuguese and English files; French is missing on purpose.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <memory>
#include <string>
#include <thread>

#include "common/GUI_QtApplication.h"
#include "managers/GUI_TranslatorManager.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

namespace {

using BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E;
using HMI::GUI_TranslatorManager_C;

// Written the way Families() joins the list, with a comma and a blank.
constexpr const char* kDefaultFamilies = "Noto Sans, Noto Sans Display";

// Takes numbers outside the enumeration as well, such as 22 or -1, which the tests need for the
// refused languages.
SYS_MUTIL_LANGUAGE_TYPE_E Language(int32_t value) { return static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(value); }

// GoogleTest allows one stdout capture at a time, so run must not start another.
std::string Captured(const std::function<void()>& run) {
  testing::internal::CaptureStdout();
  run();
  return testing::internal::GetCapturedStdout();
}

// Reads the font of the application, which is what setLanguage() changes, not the font of the
// probe item.
std::string Families() { return QGuiApplication::font().families().join(QStringLiteral(", ")).toStdString(); }

class Translator : public testing::Test {
 protected:
  // Initialize() comes first, so that the manager knows this test's engine before the probe's
  // binding is created in it.
  void SetUp() override {
    auto* application = static_cast<HMI::GUI_QtApplication_C*>(QCoreApplication::instance());
    // Nobody is logged in and the user management has no store here: English.
    (void)Captured([&] { tr()->Initialize(*application, &m_engine); });
    // qsTr() takes the base name of the file as its context, so this URL is what makes the context
    // "TranslatorProbe". The text is passed in directly and the file need not exist.
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nText { text: qsTr(\"Weight\") }",
                      QUrl(QStringLiteral("file:///probe/TranslatorProbe.qml")));
    m_probe.reset(component.create());
    ASSERT_NE(m_probe, nullptr) << component.errorString().toStdString();
  }
  // The manager is a singleton and keeps its language beyond the fixture, so each test ends by
  // going back to 0, English.
  void TearDown() override {
    (void)Captured([] { tr()->setLanguage(Language(0)); });
  }

  static GUI_TranslatorManager_C* tr() { return GUI_TranslatorManager_C::Instance(); }
  // Gives the value the binding last computed, which changes only when the engine retranslates.
  // TranslatedNow() asks the installed translators directly, so the two together tell a loaded
  // file from a refreshed screen.
  std::string Shown() const { return m_probe->property("text").toString().toStdString(); }
  static std::string TranslatedNow() { return QCoreApplication::translate("TranslatorProbe", "Weight").toStdString(); }

  // Declared before m_probe, so the probe is destroyed while its engine still exists.
  QQmlEngine m_engine;
  std::unique_ptr<QObject> m_probe;
};

// The probe is not touched between the checks: its text has to change through the binding alone,
// to German and back to the source text.
TEST_F(Translator, AQmlBindingFollowsTheLanguage) {
  EXPECT_EQ(Shown(), "Weight");
  const std::string log = Captured([] { tr()->setLanguage(Language(1)); });
  EXPECT_EQ(log.find("error"), std::string::npos) << log;
  EXPECT_EQ(Shown(), "Gewicht");
  EXPECT_EQ(Families(), kDefaultFamilies);
  tr()->setLanguage(Language(0));
  EXPECT_EQ(Shown(), "Weight");
}

// Japanese goes first and German second, so the file that must survive the failed French load is
// the one loaded last and not the first one.
TEST_F(Translator, AMissingFileIsLoggedAndTheScreenStaysAsItIs) {
  tr()->setLanguage(Language(17));
  tr()->setLanguage(Language(1));
  // A family that setLanguage() does not choose. If it is still there afterwards, the font was
  // left alone.
  QGuiApplication::setFont(QFont(QStringLiteral("Marker")));
  const std::string log = Captured([] { tr()->setLanguage(Language(2)); });
  EXPECT_NE(log.find("Load language file :/belsora_fr.qm error"), std::string::npos) << log;
  EXPECT_EQ(Shown(), "Gewicht");  // not retranslated
  EXPECT_EQ(Families(), "Marker");
  // The file before stays loaded: a printout built meanwhile on another thread reads it.
  EXPECT_EQ(TranslatedNow(), "Gewicht");
}

// Two kinds of refusal: 6, 7 and 20 pass as language ids but have no file, while 22 and -1 are
// refused as ids. The log prints the id unsigned, so -1 appears as 4294967295, which is 2^32 - 1.
// Text, translator and font all have to stay as German and the marker left them.
TEST_F(Translator, LanguagesWithoutAFileChangeNothing) {
  const struct {
    int32_t language;
    const char* logged;
  } rows[] = {
      {6, "get language file 6 error"}, {7, "get language file 7 error"},     {20, "get language file 20 error"},
      {22, "language id 22 error"},     {-1, "language id 4294967295 error"},
  };
  tr()->setLanguage(Language(1));
  QGuiApplication::setFont(QFont(QStringLiteral("Marker")));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.language);
    const std::string log = Captured([&] { tr()->setLanguage(Language(row.language)); });
    EXPECT_NE(log.find(row.logged), std::string::npos) << log;
    EXPECT_EQ(Shown(), "Gewicht");
    EXPECT_EQ(TranslatedNow(), "Gewicht");
    EXPECT_EQ(Families(), "Marker");
  }
}

TEST_F(Translator, EachScriptGetsItsFontFamilies) {
  const struct {
    int32_t language;
    const char* families;
  } rows[] = {
      {17, "Noto Sans, Noto Sans Display, Noto Sans JP"},
      {18, "Noto Sans, Noto Sans Display, Noto Sans KR"},
      {16, "Noto Sans, Noto Sans Display, Noto Sans SC"},
      {19, kDefaultFamilies},
      {0, kDefaultFamilies},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.language);
    // Replaces the font before each row, so the families compared below can only come from this
    // row's setLanguage() and not from the row before.
    QGuiApplication::setFont(QFont(QStringLiteral("Marker")));
    tr()->setLanguage(Language(row.language));
    EXPECT_EQ(Families(), row.families);
    const QFont font = QGuiApplication::font();
    EXPECT_FALSE(font.italic());
  }
}

// The flag follows the language: 19 turns it on (one signal), 16 turns it off (two). Going on to 1
// and 0 leaves it off, and the count has to stay at 2 because nothing changed.
TEST_F(Translator, PortugueseShowsTheBrazilianFlag) {
  auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
  // Set before the spy is attached, so a flag left on by other code neither counts as a signal nor
  // hides the first change.
  work->set_isPortugalBrazilIcon(false);
  QSignalSpy changes(work, &HMI::SCR_WorkScreenDataHandler_C::isPortugalBrazilIconChanged);
  tr()->updateLanguage(Language(19));
  EXPECT_TRUE(work->isPortugalBrazilIcon());
  EXPECT_EQ(changes.count(), 1);
  tr()->updateLanguage(Language(16));
  EXPECT_FALSE(work->isPortugalBrazilIcon());
  EXPECT_EQ(changes.count(), 2);
  tr()->updateLanguage(Language(1));
  tr()->updateLanguage(Language(0));
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(Shown(), "Weight");
}

// A call from a worker thread must be logged and must leave the German file in place.
TEST_F(Translator, ACallFromAnotherThreadIsRefused) {
  tr()->setLanguage(Language(1));
  std::string log;
  std::thread worker([&] { log = Captured([] { tr()->setLanguage(Language(0)); }); });
  // The worker writes log, so it has to be joined before the string is read here.
  worker.join();
  EXPECT_NE(log.find("outside the GUI thread"), std::string::npos) << log;
  EXPECT_EQ(TranslatedNow(), "Gewicht");
}

}  // namespace
