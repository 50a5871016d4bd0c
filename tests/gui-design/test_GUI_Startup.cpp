// The program entry's helpers: Qt's message handler, the frameless option on the QML
// root and the context properties the root context publishes.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QWindow>
#include <string>
#include <thread>
#include <vector>

#include "GuiTestSupport.h"
#include "common/GUI_DeviceUtility.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"

namespace {

// Holds a stdout capture for one scope. GoogleTest allows a single stdout capture at a time, so a
// scope left before Take() must still end its own, or the next CaptureStdout() would abort the
// run.
class LogCapture {
 public:
  LogCapture() { testing::internal::CaptureStdout(); }
  ~LogCapture() {
    // Reading the captured text also ends the capture and frees GoogleTest's capturer, so this
    // must not happen a second time after Take().
    if (!m_taken) (void)testing::internal::GetCapturedStdout();
  }
  // Call at most once per object: it ends the capture, and whatever is printed afterwards goes to
  // the real stdout again.
  std::string Take() {
    m_taken = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_taken{false};
};

// Calls the handler directly instead of going through qDebug() or qFatal(). That lets a test
// choose file, line and function freely, null included, and a QtFatalMsg does not end in the abort
// that follows qFatal(). The context keeps the bare pointers, so the strings have to live until
// the call returns.
void Emit(QtMsgType type, const char* file, int line, const char* function, const char* text) {
  const QMessageLogContext context(file, line, function, "default");
  qDebugMessageOutput(type, context, QString::fromUtf8(text));
}

// A message that differs from every other, so the next one is never a duplicate.
void Separate() {
  // Static, so the number runs on through all tests of the process. The text and the line both
  // change with each call, which keeps two separators from looking alike to the handler.
  static int count = 0;
  const std::string text = "separator " + std::to_string(++count);
  Emit(QtDebugMsg, "sep.cpp", count, "", text.c_str());
}

// Steps on by one character after a hit, so overlapping hits count too: "aa" is found twice in
// "aaa".
size_t Count(const std::string& haystack, const std::string& needle) {
  size_t n = 0;
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
  return n;
}

// Sends one message per row and searches the output for the text, the level and the source name.
// The search is for a part of the output, so a row that must show that nothing follows the text
// ends in a line break: "Debug: hi\n" would not be found if ", File:" came after "hi".
TEST(MessageHandler, WritesEachTypeInItsFormatAndLevel) {
  const struct {
    const char* name;
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* text;
    const char* expected;  // nullptr: nothing is written
    // Level tag expected in the same output. Warnings are expected under INFO; only the critical
    // and fatal rows expect FAIL.
    const char* level;
  } cases[] = {
      {"QML debug keeps file, line and function", QtDebugMsg, "qrc:/pages/Work.qml", 4, "expression for onCompleted",
       "hello", "Debug: hello, File: Work.qml, Line: 4, Func: expression for onCompleted", " INFO "},
      {"debug from compiled code is the text alone", QtDebugMsg, "/src/gui/GUI_X.cpp", 7, "f", "hi", "Debug: hi\n",
       " INFO "},
      {"a Windows path is cut at the backslash", QtDebugMsg, "C:\\src\\gui\\Pager.cpp", 9, "f", "win", "Debug: win\n",
       " INFO "},
      {"cost_time is the text alone", QtDebugMsg, "qrc:/main.qml", 11, "f", "load cost_time 3",
       "Debug: load cost_time 3\n", " INFO "},
      {"info", QtInfoMsg, "a/b/Page.qml", 12, "g", "note", "Info: note, File: Page.qml, Line: 12, Func: g", " INFO "},
      {"warning goes to the console only", QtWarningMsg, "a/Page.qml", 13, "int __cdecl main(void)", "warn",
       "Warning: warn, File: Page.qml, Line: 13, Func: int  main(void)", " INFO "},
      {"critical", QtCriticalMsg, "x.cpp", 14, "h", "bad", "Critical: bad, File: x.cpp, Line: 14, Func: h", " FAIL "},
      {"fatal keeps its closing parenthesis", QtFatalMsg, "y.cpp", 15, "k", "worse",
       "Fatal: worse, File: y.cpp, Line: 15, Func: k)", " FAIL "},
      {"no file and no function", QtInfoMsg, nullptr, 0, nullptr, "bare", "Info: bare, File: , Line: 0, Func: \n",
       " INFO "},
      {"qquickitem.cpp is never logged", QtWarningMsg, "/qt/src/quick/items/qquickitem.cpp", 99, "f", "noise", nullptr,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to run before the capture starts. It makes the handler's previous message a different
    // one, so the row is not dropped as a repeat, and its own output stays out of the text under
    // test.
    Separate();
    LogCapture capture;
    Emit(c.type, c.file, c.line, c.function, c.text);
    const std::string out = capture.Take();
    // A row without expected text demands completely empty output. The continue also keeps the
    // null pointers of that row away from find(), which needs a real string.
    if (c.expected == nullptr) {
      EXPECT_EQ(out, "");
      continue;
    }
    EXPECT_NE(out.find(c.expected), std::string::npos) << out;
    EXPECT_NE(out.find(c.level), std::string::npos) << out;
    // No row passes main.cpp as its file, so the name can only come from the logging call behind
    // the handler, not from the message.
    EXPECT_NE(out.find("main.cpp"), std::string::npos) << out;
  }
}

// Counterpart of the warning row above, where "int __cdecl main(void)" loses the word and leaves
// two blanks. With cost_time in the text the function name has to come out as it went in.
TEST(MessageHandler, KeepsCdeclInCostTimeMessages) {
  Separate();
  LogCapture capture;
  Emit(QtWarningMsg, "a/Page.qml", 21, "void __cdecl f()", "cost_time 2");
  EXPECT_NE(capture.Take().find("Func: void __cdecl f()"), std::string::npos);
}

// A repeat is judged against the message just before it, by file name, line and text; the function
// does not count. Of the five messages the second is dropped as a repeat of the first. The third
// has a new line number, and the fourth is logged because the third came in between. The fifth is
// dropped since a/Page.qml and b/Page.qml are both cut to Page.qml. That leaves two lines for 30
// and one for 31.
TEST(MessageHandler, LogsConsecutiveDuplicatesOnce) {
  Separate();
  LogCapture capture;
  Emit(QtWarningMsg, "a/Page.qml", 30, "f", "same");
  Emit(QtWarningMsg, "a/Page.qml", 30, "other function", "same");  // same file, line and text
  Emit(QtWarningMsg, "a/Page.qml", 31, "f", "same");               // another line
  Emit(QtWarningMsg, "a/Page.qml", 30, "f", "same");               // after a different one
  Emit(QtWarningMsg, "b/Page.qml", 30, "f", "same");               // another file of that name
  const std::string out = capture.Take();
  EXPECT_EQ(Count(out, "Warning: same, File: Page.qml, Line: 30"), 2u) << out;
  EXPECT_EQ(Count(out, "Warning: same, File: Page.qml, Line: 31"), 1u) << out;
}

// Both threads send each message twice in a row while the handler remembers the last message for
// both. The exact number of lines depends on how the threads interleave, so the test checks
// bounds: 300 per file if each repeat is dropped, 600 if the other thread always gets in between.
TEST(MessageHandler, TwoThreadsLogAtOnce) {
  Separate();
  // A constexpr local can be read inside the lambda below without being captured.
  constexpr int kEach = 300;
  LogCapture capture;
  auto body = [](const char* file) {
    for (int i = 0; i < kEach; ++i) {
      const std::string text = std::string(file) + " message " + std::to_string(i);
      Emit(QtWarningMsg, file, i, "f", text.c_str());
      Emit(QtWarningMsg, file, i, "f", text.c_str());
    }
  };
  std::thread a(body, "a.qml");
  std::thread b(body, "b.qml");
  // Both threads must be finished before Take(), otherwise late lines would miss the capture.
  a.join();
  b.join();
  const std::string out = capture.Take();
  // Every message at least once; an immediate repeat by the same thread at most once
  // more, when the other thread's message came between them.
  for (const char* file : {"a.qml", "b.qml"}) {
    // Searches with the "File: " prefix because the bare name occurs twice in a line, once in the
    // text and once as the file.
    const size_t lines = Count(out, std::string("File: ") + file);
    EXPECT_GE(lines, static_cast<size_t>(kEach)) << file;
    EXPECT_LE(lines, static_cast<size_t>(2 * kEach)) << file;
  }
  // Samples messages 0, 37, 74 and so on up to 296. The comma is the one that follows the text in
  // the log line; it closes the number, so a search for 3 would not hit 37.
  for (int i = 0; i < kEach; i += 37) {
    EXPECT_GE(Count(out, "a.qml message " + std::to_string(i) + ","), 1u);
  }
}

// What happened after the loop, in order.
std::vector<std::string> g_exitSteps;

// Comparing the whole vector checks order and number together: sync comes first, and reboot
// follows it only for codes 1 and 2. Code 3 and the negative code end after the sync.
TEST(ProgramEnd, SyncsAlwaysAndRebootsOnlyForTheRestartCodes) {
  const HMI::GUI_ExitActions_ST actions{[] { g_exitSteps.push_back("sync"); }, [] { g_exitSteps.push_back("reboot"); }};
  const struct {
    int code;
    std::vector<std::string> steps;
  } cases[] = {
      {0, {"sync"}}, {1, {"sync", "reboot"}}, {2, {"sync", "reboot"}}, {3, {"sync"}}, {-1, {"sync"}},
  };
  for (const auto& c : cases) {
    // The list is shared by all rows, so the steps of the previous row have to go first.
    g_exitSteps.clear();
    HMI::GUI_FinishRun(c.code, actions);
    EXPECT_EQ(g_exitSteps, c.steps) << "exit code " << c.code;
  }
}

// The whole argument has to match, in the same case and with one dash. Its position does not
// matter, and index 0 counts like the others.
TEST(FramelessOption, OnlyTheExactArgumentAnywhere) {
  const struct {
    std::vector<std::string> args;
    bool frameless;
  } cases[] = {
      {{"belsora"}, false},
      {{"belsora", "-frameless"}, true},
      {{"-frameless"}, true},  // the program path itself
      {{"belsora", "-x", "-frameless", "-y"}, true},
      {{"belsora", "-Frameless"}, false},
      {{"belsora", "-FRAMELESS"}, false},
      {{"belsora", "--frameless"}, false},
      {{"belsora", "-frameless2"}, false},
  };
  for (const auto& c : cases) {
    std::vector<char*> argv;
    // argv holds writable char pointers while the rows are const. The pointers lead into the
    // strings of this copy, so it has to outlive the call.
    std::vector<std::string> copy = c.args;
    for (auto& arg : copy) argv.push_back(arg.data());
    // Closes the array with a null pointer as main() receives it; the count passed below leaves it
    // out.
    argv.push_back(nullptr);
    EXPECT_EQ(HMI::GUI_HasFramelessArgument(static_cast<int>(c.args.size()), argv.data()), c.frameless)
        << testing::PrintToString(c.args);
  }
}

const QUrl kGlobalDefinition(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml"));

// Loads the real main.qml into a new engine for each test. Members are destroyed in reverse order,
// so the engine and its QML objects go before calls, which stays valid as long as they exist.
class Root : public testing::Test {
 protected:
  // QML type registration holds for the whole process, so it is done once for the suite and before
  // the first engine loads a file.
  static void SetUpTestSuite() { HMI::GUI_RegisterTypes(); }
  // The frameless handler is handed over in the callback, ahead of engine.load(), because the
  // window is created during the load. Returns null if the load fails or the root object is not a
  // window, so callers assert on the result first.
  QWindow* Load(bool frameless) {
    HMI::GUI_PrepareEngine(
        engine,
        [&] {
          if (frameless) HMI::GUI_ConnectFramelessHandler(engine);
        },
        kGlobalDefinition);
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    // The list stays empty when the QML does not load, and first() must not be called on an empty
    // list.
    if (engine.rootObjects().isEmpty()) return nullptr;
    return qobject_cast<QWindow*>(engine.rootObjects().first());
  }
  GuiTest::Calls calls;
  QQmlApplicationEngine engine;
};

TEST_F(Root, IsFramelessWithoutTheOption) {
  QWindow* window = Load(false);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window->flags().testFlag(Qt::Window));
  EXPECT_EQ(window->width(), 800);
  // The blank bar is added to the 480 rows of the screen; reading its height from the data handler
  // keeps the check valid for whatever height that reports.
  EXPECT_EQ(window->height(), 480 + HMI::SCR_RegularScreenDataHandler_C::Instance()->getBlankBarHeight());
  // The preload item asked for its pages as soon as it was complete.
  EXPECT_EQ(calls.Starting("GUI_ScreenManager_C::createPreloadScreens"),
            std::vector<std::string>{"GUI_ScreenManager_C::createPreloadScreens 1"});
}

// The flags hold the window type and the hints together, so clearing the hint must leave the
// Window bit alone. Setting a completely new value could lose it.
TEST_F(Root, OptionClearsOnlyTheFramelessHintAndShows) {
  QWindow* window = Load(true);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->flags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window->flags().testFlag(Qt::Window));
  EXPECT_TRUE(window->isVisible());
}

// Evaluates each name in the root context just as a QML binding would. A name that was not
// published gives a reference error, and one published with a null pointer evaluates without
// error, hence the two checks per name.
TEST_F(Root, ReadsEveryContextPropertyByName) {
  ASSERT_NE(Load(false), nullptr);
  const char* names[] = {"ActivityAreaData",
                         "AdjustmentTestSettingData",
                         "QuickSettingsData",
                         "RegularScreenData",
                         "User_DataHandler",
                         "MaintenanceData",
                         "ContextSettingData",
                         "ScreenManager",
                         "WorkScreenData",
                         "NotifyScreenData",
                         "ContextSettingReportData",
                         "TestSettingData",
                         "KeyBoardData",
                         "PreloadScreenData",
                         "DeviceUtility",
                         "TR"};
  for (const char* name : names) {
    QQmlExpression expression(engine.rootContext(), nullptr, QString::fromLatin1(name));
    const QVariant value = expression.evaluate();
    EXPECT_FALSE(expression.hasError()) << name;
    EXPECT_NE(value.value<QObject*>(), nullptr) << name;
  }
  // Compares identity for two of the names: QML has to see the very instance that the C++ side
  // gets from Instance(), not a second object.
  QQmlExpression manager(engine.rootContext(), nullptr, QStringLiteral("ScreenManager"));
  EXPECT_EQ(manager.evaluate().value<QObject*>(), HMI::GUI_ScreenManager_C::Instance());
  QQmlExpression device(engine.rootContext(), nullptr, QStringLiteral("DeviceUtility"));
  EXPECT_EQ(device.evaluate().value<QObject*>(), HMI::GUI_DeviceUtility_C::Instance());
}

}  // namespace
