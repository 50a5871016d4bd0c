// The screen manager and the page table: navigation scripts through the real QML root
// with the placeholder pages, the page table against its CSV, the set-up after a page
// has loaded, preloading, and the boot splash.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DbusTestBus.h"
#include "GuiTestSupport.h"
#include "RecordingSystemServices.h"
#include "common/GUI_PageProvider.h"
#include "common/GUI_StubPresenter.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace {

using HMI::GUI_ScreenManager_C;
using testing::HasSubstr;
using Pages = std::vector<int>;
using Strings = std::vector<std::string>;

// Qt's and QML's warnings while a test runs.
class QtWarnings {
 public:
  // The pointer is set before the handler is installed and cleared after the old one is back, so
  // the handler has an object to write to while it is in place. There is a single pointer, so one
  // object can live at a time.
  QtWarnings() {
    s_self = this;
    m_previous = qInstallMessageHandler(&QtWarnings::Handle);
  }
  ~QtWarnings() {
    qInstallMessageHandler(m_previous);
    s_self = nullptr;
  }
  // Hands the collected lines over and leaves the list empty, so that a second call gives just
  // what came in between.
  Strings Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_lines, {});
  }

 private:
  // Static because Qt takes a plain function pointer. Qt may call it from several threads, hence
  // the lock. Debug and info lines are dropped, and the others are collected without being passed
  // to the previous handler.
  static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg || s_self == nullptr) return;
    std::lock_guard<std::mutex> lock(s_self->m_mutex);
    s_self->m_lines.push_back(text.toStdString());
  }
  static inline QtWarnings* s_self = nullptr;
  QtMessageHandler m_previous{nullptr};
  std::mutex m_mutex;
  Strings m_lines;
};

// The manager started as the program starts it: QML root loaded, keyboards preloaded,
// the start-up page showing. The splash quit goes to a recording system service.
class Screens : public testing::Test {
 protected:
  // The tests count on page 20 being shown at their start, the splash test above all.
  void SetUp() override {
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    ASSERT_EQ(manager->getCurrentScreenID(), 20);
  }

  // Searches the whole object tree below the QML root by object name and gives null when there is
  // no such item.
  QQuickItem* Part(const char* name) {
    return engine.rootObjects().first()->findChild<QQuickItem*>(QString::fromLatin1(name));
  }

  // The pages whose presenters were deleted since the last call, in order.
  Pages Deleted() {
    Pages pages;
    // "presenter deleted " has 18 characters, so the rest is the page number: "presenter deleted
    // 57" gives 57.
    for (const auto& call : calls.Starting("presenter deleted ")) pages.push_back(std::stoi(call.substr(18)));
    // This clears every recorded call, not just the deletions, so a test has to read the others
    // first.
    calls.Clear();
    return pages;
  }

  // The unit pages stand in as plain pages of the settings; 538, a preloaded keyboard
  // page, as a page that records its set-up.
  const GuiTest::StubPage workPage{24, 25, 57, 58, 59, 60, 538};
  TestSupport::DbusTestBus bus;
  // The service is built on the bus, which therefore has to be declared before it.
  TestSupport::RecordingVukoSystemService service{bus};
  GuiTest::Calls calls;
  QQmlApplicationEngine engine;
  // The program's one manager, not owned by the fixture.
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
};

// Runs the block and gives what it wrote to standard output. GoogleTest allows one capture at a
// time, so calls must not be nested.
std::string Console(const std::function<void()>& block) {
  testing::internal::CaptureStdout();
  block();
  return testing::internal::GetCapturedStdout();
}

// ---------------------------------------------------------------- navigation scripts

struct Step {
  enum Kind { Show, Previous, Work, Application, Pending } kind;
  // A page for Show and Pending, an application id for Application, and unused by the other kinds.
  int value{0};
  // Read by Show alone: whether the page goes onto the stack, where a later step back can find it.
  bool keep{true};
};
Step Show(int page, bool keep = true) { return {Step::Show, page, keep}; }
Step Previous() { return {Step::Previous}; }
Step Work() { return {Step::Work}; }
Step App(int application) { return {Step::Application, application}; }
Step Pending(int page) { return {Step::Pending, page}; }

TEST_F(Screens, NavigationScriptsLeaveTheStackTheCurrentPageAndTheDeletedPresenters) {
  // The model is fetched after Initialize, and the assertion below stops the test if there is
  // none.
  auto* appSwitch = [] {
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    return HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  }();
  ASSERT_NE(appSwitch, nullptr);
  // From {24}, showing 57, 59 and 58 gives the stack {58, 57, 24} with 59 between the first two.
  // Showing 57 unkept then takes out 57 and what is newer, leaving {24}. Page 57 is current
  // without being stacked, so its presenter lives on and just 58 and 59 are deleted.
  const struct {
    const char* name;
    std::vector<Step> steps;
    Pages stack;  // newest first
    int current;
    Pages deleted;  // sorted
    // Text that the console output must contain; null leaves the output unchecked.
    const char* log;
  } scripts[] = {
      {"a work page clears the stack", {Show(57), Show(59), Show(25)}, {25}, 25, {24, 57, 59}, nullptr},
      {"a pending page replaces the next new work page, stacked",
       {Show(57), Pending(157), Show(25)},
       {157, 57, 24},
       157,
       {25},
       nullptr},
      {"a pending page replaces the stored work page",
       {Show(57), Pending(157), Previous()},
       {157, 57, 24},
       157,
       {},
       nullptr},
      {"showing a stacked page unkept removes it and every newer entry",
       {Show(57), Show(59), Show(58), Show(57, false)},
       {24},
       57,
       {58, 59},
       nullptr},
      {"the unstacked page goes when the next one shows",
       {Show(57), Show(59), Show(57, false), Show(60)},
       {60, 24},
       60,
       {57, 59},
       nullptr},
      {"back goes to the entry behind the current page", {Show(57), Show(59), Previous()}, {57, 24}, 57, {59}, nullptr},
      {"back from an unstacked page goes to the front entry", {Show(57, false), Previous()}, {24}, 24, {57}, nullptr},
      {"back with only the current page",
       {Previous()},
       {24},
       24,
       {},
       "Can't go to previous screen, it is already the home page."},
      {"the current page again", {Show(24)}, {24}, 24, {}, "go to same screen, do nothing."},
      {"to the work page", {Show(57), Show(59, false), Work()}, {24}, 24, {57, 59}, nullptr},
      {"already at the work page", {Work()}, {24}, 24, {}, "Already at the home page, m_screenInfo.screenId"},
      {"application 55 changes nothing", {Show(57), App(55)}, {57, 24}, 57, {}, nullptr},
      {"an application switch shows its work page", {Show(57), App(1)}, {25}, 25, {24, 57}, nullptr},
      {"an application without a page", {App(99)}, {24}, 24, {}, "unkown application id 99"},
      {"a page without a presenter",
       {Show(367)},
       {24},
       24,
       {},
       "somthing is wrong, failed to create new presenter, screen id is 367."},
  };
  for (const auto& script : scripts) {
    SCOPED_TRACE(script.name);
    // Every script starts on a fresh work page 24.
    manager->setPendingScreenId(0);
    // Showing 25 before 24 matters when the last script ended on 24, because showing the current
    // page again does nothing. As work pages clear the stack, the two steps leave a new page 24
    // alone on it. The pending page is reset first, since it would otherwise take the place of 25.
    manager->showScreen(25, true);
    manager->showScreen(24, true);
    GuiTest::Flush();
    ASSERT_EQ(manager->stackedPages(), Pages{24});
    // The set-up above deletes presenters too, and these must not count for the script.
    calls.Clear();
    const std::string console = Console([&] {
      for (const Step& step : script.steps) {
        switch (step.kind) {
          case Step::Show:
            manager->showScreen(step.value, step.keep);
            break;
          case Step::Previous:
            manager->goToPreviousScreen();
            break;
          case Step::Work:
            manager->goToWorkScreen();
            break;
          case Step::Application:
            // The model has to know the new application before the manager is told to handle the
            // switch.
            appSwitch->On_ApplicationSwitched(static_cast<BalanceBusiness::APP_ApplicationType_E>(step.value));
            manager->handleApplicationSwitch();
            break;
          case Step::Pending:
            manager->setPendingScreenId(step.value);
            break;
        }
        // Replaced presenters are deleted later, from the event loop. Flushing after every step
        // lets the next one start from a settled state.
        GuiTest::Flush();
      }
    });
    EXPECT_EQ(manager->stackedPages(), script.stack);
    EXPECT_EQ(manager->getCurrentScreenID(), script.current);
    // The number offered by the data handler and the page of the presenter have to agree with the
    // manager's, or the screen and the logic would be on different pages.
    EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->currentScreenID(), script.current);
    ASSERT_NE(manager->getCurrentScreenPresenter(), nullptr);
    EXPECT_EQ(manager->getCurrentScreenPresenter()->getScreenId(), script.current);
    EXPECT_EQ(manager->getPendingScreenId(), 0);
    Pages deleted = Deleted();
    // Which presenters go is fixed by the script, but the order of their deletion is not part of
    // the check.
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, script.deleted);
    if (script.log != nullptr) {
      EXPECT_THAT(console, HasSubstr(script.log));
    }
  }
}

// Leaves its page from its own key handler, then still uses itself.
class LeavingPresenter : public HMI::SCR_StubPresenter_C {
 public:
  using SCR_StubPresenter_C::SCR_StubPresenter_C;
  // The manager replaces this presenter while its handler is still running. The lines after the
  // call use its members, so a deletion inside showScreen would make them touch freed memory.
  void handleKeyEvent(QML_KeyEvent_E key) override {
    GUI_ScreenManager_C::Instance()->showScreen(25, false);
    m_keys.push_back(key);
    leftWhileAlive = GUI_ScreenManager_C::Instance()->getCurrentScreenID() == 25 && m_keys.size() == 1;
  }
  bool leftWhileAlive{false};

 private:
  std::vector<int> m_keys;
};

TEST_F(Screens, APresenterThatLeavesFromItsKeyHandlerLivesUntilTheHandlerReturns) {
  auto* presenter = new LeavingPresenter(57);
  manager->setCurrentScreen(57, presenter);
  // A QPointer turns null when its object is deleted, so it can be asked after the deletion, which
  // the plain pointer cannot.
  QPointer<LeavingPresenter> watch(presenter);
  presenter->handleQMLKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Confirm);
  // No event has been processed since the page change, so the presenter must still exist. The
  // Flush below then runs the deferred deletion.
  ASSERT_FALSE(watch.isNull());
  EXPECT_TRUE(watch->leftWhileAlive);
  GuiTest::Flush();
  EXPECT_TRUE(watch.isNull());
  EXPECT_EQ(manager->getCurrentScreenID(), 25);
}

TEST_F(Screens, ANavigationStressRunGivesNoQmlWarning) {
  QtWarnings warnings;
  // Work, regular, setting, keyboard (preloaded) and result pages.
  const int pages[] = {24, 25, 57, 58, 59, 61, 63, 245, 252, 197, 99, 104, 156, 171, 22, 218, 219, 364, 511, 538};
  // The fixed seed repeats the same navigation in each run, so a failure can be followed up.
  std::mt19937 random(20261218);
  for (int i = 0; i < 400; ++i) {
    // One draw in ten goes back, one goes to the work page, and the other eight show a page, a
    // third of these unkept.
    const unsigned choice = random() % 10;
    if (choice == 0) {
      manager->goToPreviousScreen();
    } else if (choice == 1) {
      manager->goToWorkScreen();
    } else {
      manager->showScreen(pages[random() % std::size(pages)], random() % 3 != 0);
    }
    // Flushing at every seventh step lets changes pile up on pages whose set-up and deletions are
    // still waiting.
    if (i % 7 == 0) GuiTest::Flush();
    const Pages stack = manager->stackedPages();
    ASSERT_EQ(manager->getCurrentScreenPresenter()->getScreenId(), manager->getCurrentScreenID());
    // An unkept page is current without being on the stack, so the front entry can be compared for
    // a stacked page only.
    if (manager->isCurrentStacked()) {
      ASSERT_EQ(stack.front(), manager->getCurrentScreenID());
    }
  }
  // Late work can still warn, so it has to run before the warnings are taken.
  GuiTest::Flush();
  EXPECT_EQ(warnings.Take(), Strings{});
}

// ---------------------------------------------------------------- the page table

struct Row {
  std::string path;
  std::string className;
  std::vector<int> arguments;
};

// Reads one page from each line after the header: number, path, class and arguments. Cells are
// split at every comma, with no quoting. A number that cannot be parsed throws and so fails the
// test.
std::map<int, Row> ReadTable() {
  std::ifstream in(std::string(BELSORA_SOURCE_DIR) + "/source/gui-design/pages/GUI_PageTable.csv");
  std::map<int, Row> table;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    // Reading cell by cell gives no cell after a trailing comma, so a row without arguments comes
    // out short. Filling it up to four keeps the accesses below in range.
    fields.resize(4);
    Row row{fields[1], fields[2], {}};
    std::stringstream arguments(fields[3]);
    for (std::string a; arguments >> a;) {
      // Without a "=" the search gives npos, and npos + 1 wraps to 0, so the whole word is the
      // value: both "x=12" and "12" give 12. The words true and false become 1 and 0.
      const std::string value = a.substr(a.find('=') + 1);
      row.arguments.push_back(value == "true" ? 1 : value == "false" ? 0 : std::stoi(value));
    }
    // A page listed twice would overwrite its first row, which the count of pages in the next test
    // would show.
    table[std::stoi(fields[0])] = row;
  }
  return table;
}

TEST(PageTable, EveryPageGivesTheSourceAndPresenterOfTheTable) {
  const auto table = ReadTable();
  ASSERT_EQ(table.size(), 485u);
  HMI::GUI_PageProvider_C provider;
  // The loop also visits the numbers without a row. For these the source must be empty and the
  // presenter null.
  for (int page = 0; page <= 552; ++page) {
    SCOPED_TRACE(page);
    const auto row = table.find(page);
    std::unique_ptr<HMI::SCR_BasePresenter_C> presenter;
    const std::string console = Console([&] {
      EXPECT_EQ(provider.getPageSource(page).toStdString(), row != table.end() ? row->second.path : "");
      presenter.reset(provider.createPresenter(page));
    });
    // A row may have a path but no class, as a page without a presenter does. Its source has been
    // checked above.
    if (row == table.end() || row->second.className.empty()) {
      EXPECT_EQ(presenter, nullptr);
      continue;
    }
    ASSERT_NE(presenter, nullptr);
    // The meta-object names the actual class of the object, not the base class of the pointer.
    EXPECT_EQ(presenter->metaObject()->className(), "HMI::" + row->second.className);
    EXPECT_EQ(presenter->getScreenId(), page);
    if (auto* stub = dynamic_cast<HMI::SCR_StubPresenter_C*>(presenter.get())) {
      EXPECT_EQ(stub->arguments(), row->second.arguments);
    }
    // The login page and the new-password pages log their construction, as their pages ask.
    if (page != 219 && page != 231 && page != 238) EXPECT_EQ(console, "");
  }
}

TEST(PageTable, FallbacksAndLogLines) {
  HMI::GUI_PageProvider_C provider;
  // An empty source and a missing presenter are each either logged or silent, independently of
  // each other. Pages 0 and 552 log just the presenter, 40 just the source, 367 has a source and
  // logs nothing, and numbers outside the table, such as 600 and -1, log both.
  const struct {
    int page;
    const char* source;
    bool sourceLogged;
    bool presenter;
    bool presenterLogged;
  } cases[] = {
      {0, "", false, false, true},
      {552, "", false, false, true},
      {1, "", true, false, true},
      {40, "", true, false, false},
      {367, "regularscreen/RegularScreenSimple.qml", false, false, false},
      {600, "", true, false, true},
      {-1, "", true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    QString source;
    const std::string sourceLog = Console([&] { source = provider.getPageSource(c.page); });
    EXPECT_EQ(source.toStdString(), c.source);
    const std::string sourceLine = "screen " + std::to_string(c.page) + " hasn't set resource qml before.";
    EXPECT_EQ(sourceLog.find(sourceLine) != std::string::npos, c.sourceLogged) << sourceLog;
    // A silent case must print nothing at all, not merely lack this one line.
    if (!c.sourceLogged) {
      EXPECT_EQ(sourceLog, "");
    }
    HMI::SCR_BasePresenter_C* presenter = nullptr;
    const std::string presenterLog = Console([&] { presenter = provider.createPresenter(c.page); });
    EXPECT_EQ(presenter, nullptr);
    const std::string presenterLine = "screen " + std::to_string(c.page) + " hasn't presenter yet.";
    EXPECT_EQ(presenterLog.find(presenterLine) != std::string::npos, c.presenterLogged) << presenterLog;
    if (!c.presenterLogged) {
      EXPECT_EQ(presenterLog, "");
    }
  }
}

// The stand-ins of classes not built yet are the generator's (its own test); a class that
// serves two pages makes each page a presenter of that class.
TEST(PageTable, EveryCallMakesANewPresenterOfThePagesClass) {
  HMI::GUI_PageProvider_C provider;
  // The caller owns the presenter it gets. All three live at the same time, so the differing
  // addresses of a and c prove two objects for page 47 and not a reused one.
  std::unique_ptr<HMI::SCR_BasePresenter_C> a(provider.createPresenter(47));
  std::unique_ptr<HMI::SCR_BasePresenter_C> b(provider.createPresenter(49));
  std::unique_ptr<HMI::SCR_BasePresenter_C> c(provider.createPresenter(47));
  ASSERT_TRUE(a && b && c);
  EXPECT_STREQ(a->metaObject()->className(), "HMI::SCR_ServiceTestProcessPresenter_C");
  EXPECT_STREQ(b->metaObject()->className(), "HMI::SCR_ServiceTestProcessPresenter_C");
  EXPECT_EQ(a->metaObject(), c->metaObject());
  EXPECT_NE(a.get(), c.get());
  EXPECT_EQ(a->getScreenId(), 47);
  EXPECT_EQ(b->getScreenId(), 49);
}

TEST(PageTable, EveryPathIsAResourceOfTheProgram) {
  for (const auto& [page, row] : ReadTable()) {
    if (!row.path.empty()) {
      // The prefix ":/" makes Qt look among the resources built into the program instead of on the
      // disk.
      EXPECT_TRUE(QFile::exists(QString::fromStdString(":/" + row.path))) << row.path;
    }
  }
}

// ---------------------------------------------------------------- set-up, preloading, splash

// Tells when its set-up ran, on which thread, and whether its page had returned.
class WatchedPresenter : public HMI::SCR_RegularBasePresenter_C {
 public:
  using SCR_RegularBasePresenter_C::SCR_RegularBasePresenter_C;
  void initializeData() override {}
  // Copies handlerReturned at the moment the set-up runs. The optional keeps two failures apart:
  // empty means that the set-up has not run, false that it ran before the handler had returned.
  void setupScreen() override {
    BalanceBusiness::SYS_CallRecorder::Record("setupScreen", getScreenId());
    setUpOnGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    setUpAfterHandler = handlerReturned;
  }
  // Records whether there was a container (1 or 0) and the tab, then leaves the work to the base
  // class, which also remembers the container for that tab.
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override {
    BalanceBusiness::SYS_CallRecorder::Record("createContentItems", container != nullptr ? 1 : 0, tab);
    SCR_RegularBasePresenter_C::createContentItems(container, tab);
  }
  bool handlerReturned{false};
  bool setUpOnGuiThread{false};
  std::optional<bool> setUpAfterHandler;
};

TEST_F(Screens, AListPageIsSetUpOnTheGuiThreadAfterItsCompletionHandlerReturned) {
  auto* presenter = new WatchedPresenter(57);
  manager->setCurrentScreen(57, presenter);
  QObject container;
  calls.Clear();
  manager->onQmlCompleted(&container);
  // The completion call only schedules the set-up. Had it run inside the call, the optional would
  // already hold a value.
  EXPECT_FALSE(presenter->setUpAfterHandler.has_value());
  // Set between the completion call and the event loop, so the set-up finds it true only if it was
  // really put off.
  presenter->handlerReturned = true;
  GuiTest::Flush();
  EXPECT_EQ(presenter->setUpAfterHandler, std::optional<bool>(true));
  EXPECT_TRUE(presenter->setUpOnGuiThread);
  EXPECT_FALSE(manager->isScreenSwitching());
  // The set-up comes before the items; "1 21" stands for an existing container and the first tab's
  // key.
  EXPECT_EQ(calls.StartingWithAny({"setupScreen 57", "createContentItems"}),
            (Strings{"setupScreen 57", "createContentItems 1 21"}));
  EXPECT_EQ(presenter->tabContainer(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1), &container);

  // A container gone before the set-up runs gets no items.
  calls.Clear();
  auto* gone = new QObject;
  // The container dies between the completion call and the delayed set-up. The set-up must still
  // run for the page but has to notice that the container is gone rather than use it.
  manager->onQmlCompleted(gone);
  delete gone;
  GuiTest::Flush();
  EXPECT_EQ(calls.Starting("setupScreen 57"), Strings{"setupScreen 57"});
  EXPECT_EQ(calls.Starting("createContentItems"), Strings{});
}

// Records the sources the preload run asks for.
class PreloadContainer : public QObject {
  Q_OBJECT

 public:
  // Invokable, so that it can be called by name through the meta-object like the function of the
  // QML item it stands in for. This needs Q_OBJECT and the moc file included at the end.
  Q_INVOKABLE void createPreloadScreenItem(const QVariant& source) { sources.push_back(source.toString()); }
  std::vector<QString> sources;
};

TEST_F(Screens, KeyboardPagesArePreloadedInListOrderAndQmlKeepsOneItemPerFile) {
  // The preload item keeps one item per keyboard file, all hidden out of the scene; no
  // page has reported.
  EXPECT_EQ(Part("preloadScreen")->findChildren<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
  // The items are owned as QObject children but are not visual children, so they exist without
  // being drawn.
  EXPECT_TRUE(Part("preloadScreen")->childItems().isEmpty());
  // The order is part of the check: the sources recorded below are compared with this list element
  // by element.
  const Pages order = {245, 252, 197, 307, 309, 316, 317, 325, 331, 332, 339, 345, 351, 352, 358, 283, 88,
                       86,  96,  97,  98,  430, 431, 89,  92,  93,  94,  91,  95,  78,  538, 539, 540, 541,
                       314, 75,  126, 127, 134, 135, 145, 148, 140, 128, 129, 327, 333, 335, 347, 353, 355,
                       168, 284, 191, 213, 69,  428, 429, 432, 433, 71,  72,  225, 79,  438, 440, 441, 61,
                       62,  154, 122, 121, 437, 436, 420, 419, 416, 415, 414, 413, 515, 518, 523, 525, 529,
                       550, 299, 300, 301, 302, 223, 224, 229, 230, 231, 232, 233, 234, 237, 238, 239, 241,
                       460, 461, 246, 247, 249, 248, 189, 190, 462, 463, 464, 465, 466};
  for (int page : order) {
    EXPECT_TRUE(manager->isPreloadScreen(page)) << page;
  }
  EXPECT_FALSE(manager->isPreloadScreen(24));

  PreloadContainer container;
  manager->createPreloadScreens(&container);
  // Waits for the preload run to end, 60 s at most. The Flush after it delivers what is still
  // queued for this thread before the sources are compared.
  ASSERT_TRUE(manager->wait(60000));
  GuiTest::Flush();
  std::vector<QString> expected;
  // There is one request for each page, even where several pages share a file. Reducing them to
  // the six items is left to the QML side.
  for (int page : order) expected.push_back(manager->getPageProvider()->getPageSource(page));
  EXPECT_EQ(container.sources, expected);

  // A preloaded page is set up as soon as it is shown: its item exists (a stub presenter
  // on a keyboard page, which records its set-up).
  calls.Clear();
  manager->showScreen(538, true);
  // There is no Flush between showing the page and this check, so the set-up has to happen within
  // showScreen itself.
  EXPECT_EQ(calls.Starting("setupScreen"), Strings{"setupScreen 538"});
  EXPECT_FALSE(manager->isScreenSwitching());
  EXPECT_TRUE(Part("preloadScreen")->isVisible());
  // Showing the page made one of the hidden items a visual child; the others stay out of the
  // scene.
  EXPECT_EQ(Part("preloadScreen")->childItems().size(), 1);
}

TEST_F(Screens, TheSplashStaysUntilAPageOtherThanTheStartUpPageIsSetUp) {
  EXPECT_TRUE(manager->isFirstBootBalance());
  EXPECT_EQ(service.quitPlymouthCalls(), 0);
  manager->hideActivitySelectionScreen();  // on page 20: the splash stays
  EXPECT_TRUE(manager->isFirstBootBalance());
  calls.Clear();
  manager->showScreen(24, true);
  GuiTest::Flush();
  EXPECT_FALSE(manager->isFirstBootBalance());
  // The new page was set up during the Flush, and that ended the splash with a single quit call.
  // The later page changes must not add another, so the count stays at 1 to the end.
  EXPECT_EQ(service.quitPlymouthCalls(), 1);
  manager->showScreen(57, true);
  manager->showScreen(24, true);
  GuiTest::Flush();
  EXPECT_EQ(service.quitPlymouthCalls(), 1);
}

// A page whose content is switched off greys its tabs for itself alone: every page shown
// after it, a keyboard page among them, starts with the title bar's and the keyboards'
// tab bars active.
TEST_F(Screens, EveryPageShownStartsWithItsTabsActive) {
  // Both handlers are singletons shared by the pages, so a bar switched off by one page would stay
  // grey on the next unless showing a page resets it.
  auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
  auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
  // The order goes from a plain page to the preloaded keyboard page and back, and ends on a page
  // that was shown before, so each way of showing a page is covered.
  for (const int page : {57, 538, 58, 57}) {
    SCOPED_TRACE(page);
    // Everything is switched off before each page, so the reset of the round before cannot make
    // this one pass.
    data->set_titleBarActive(false);
    keys->set_alphaKeyBoardTabActive(false);
    keys->set_numberKeyBoardTabActive(false);
    manager->showScreen(page, true);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), page);
    EXPECT_TRUE(data->titleBarActive());
    EXPECT_TRUE(keys->alphaKeyBoardTabActive());
    EXPECT_TRUE(keys->numberKeyBoardTabActive());
  }
}

TEST_F(Screens, PagesLoadIntoTheRootWithTheirPresenterAsContext) {
  manager->showScreen(51, true);
  // The loader's item is the root object of the loaded page. It is read without a Flush, so the
  // page has to be loaded by the time showScreen returns.
  QQuickItem* page = Part("pageLoader")->property("item").value<QQuickItem*>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->objectName(), QStringLiteral("touchTest"));
  ASSERT_NE(manager->getCurrentScreenPresenter(), nullptr);
  EXPECT_STREQ(manager->getCurrentScreenPresenter()->metaObject()->className(),
               "HMI::SCR_ServiceTestTouchProcessPresenter_C");
  // The page must be bound to the very presenter that the manager holds; another object of the
  // same class would not receive the manager's calls.
  EXPECT_EQ(page->property("context").value<QObject*>(), manager->getCurrentScreenPresenter());
}

}  // namespace

#include "test_GUI_ScreenManager.moc"
