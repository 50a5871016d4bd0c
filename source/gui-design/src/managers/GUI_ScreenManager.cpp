/*
 * Decides which page is on display and keeps the history behind it. showScreen selects a new or a
 * stored presenter; both paths end in showScreenByPointer, which prepares the data and signals
 * QML, and the completion call from QML then triggers the remaining set-up. The stack holds the
 * newest page at its front and the home page at its back, while a page shown without keep lives
 * only as the current presenter. Where the two recursive mutexes are nested here, the screen mutex
 * is taken before the presenter mutex. Global keys are ignored from the start of a switch until
 * its set-up is done, and a worker thread requests the keyboard pages in advance.
 */
#include "managers/GUI_ScreenManager.h"

#include <QFont>
#include <QFontMetrics>
#include <QJSEngine>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstdint>

#include "GUI_StubPresenters.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_HandOver.h"
#include "common/GUI_MonkeyTest.h"
#include "common/GUI_PageProvider.h"
#include "main/GUI_Startup.h"
#include "models/GUI_ModelManager.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/specialscreens/SCR_LevelingAdjustmentPresenter.h"
#include "screens/specialscreens/activityareascreens/SCR_ActivitySelectionAreaPresenter.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/managers/GUI_ScreenManager.cpp";
using BalanceBusiness::SYS_CallRecorder;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// Doubles as "no page is pending" and as "no page for this application".
constexpr int kNoPage = 0;
constexpr int kActivitySelectionPage = 2;
constexpr int kEulaPage = 4;
constexpr int kStartupPage = 20;
constexpr int kInternalAdjustmentPage = 39;
constexpr int kAutoTriggerPage = 40;
constexpr int kExternalAdjustmentPage = 41;
constexpr int kServiceInUserModePage = 54;
constexpr int kLoginPage = 219;
// The event routing in the GUI manager uses the same page number for its system error exception,
// so the two constants must stay equal.
constexpr int kSupportFilePage = 364;
constexpr int kSoftwareInstallationPage = 385;
constexpr int kSoftwareUpdateFinishPage = 387;
constexpr uint32_t kStateNone = 0;
constexpr uint32_t kStateStartup = 1;
constexpr uint32_t kStateWorking = 2;
constexpr uint32_t kStateStandby = 3;
constexpr uint32_t kStatePowerSave = 4;
constexpr uint32_t kStateError = 5;
constexpr int kPowerKeyBlockingSerial = 163;
constexpr int kPowerSaveBlockingSerial = 61;
constexpr int kOutOfLevelNotification = 4;
constexpr uint32_t kTareEvent = 23;
constexpr uint32_t kZeroEvent = 24;
constexpr uint32_t kTareRefusedEvent = 29;
constexpr uint32_t kZeroRefusedEvent = 30;
constexpr uint32_t kNoApplication = 55;
constexpr uint32_t kSystemStateEula = 8;
constexpr uint32_t kSystemStateLogin = 7;
constexpr int kFirstTab = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr int kEulaNotificationIcon = 80;
constexpr int kServiceInfoPopUp = 1;
constexpr int kActivitySelectionPopUp = 3;
constexpr int kFileServicePage = 200;
// The saved system-error messages shown again after the service information.
constexpr int kSystemErrorInterruptMessage = 153;
constexpr int kSystemErrorDetailMessage = 134;
constexpr int kSoftwareChangedMessage = 217;
// The one error code that carries two values of its own; for other codes hideServiceInfoScreen
// passes zeros or the code itself.
constexpr uint32_t kErrorCodeWithValues = 250;

// The keyboard pages whose QML items stay alive, in the order they are created.
constexpr auto kPreloadOrder = [] {
  // The size must equal the number of pages added below. One too many is an index error while the
  // constant is evaluated and does not compile; one too few leaves a trailing 0 in the list.
  std::array<int, 115> pages{};
  size_t n = 0;
  auto add = [&](int first, int last) {
    for (int p = first; p <= last; ++p) pages[n++] = p;
  };
  for (int p : {245, 252, 197, 307, 309, 316, 317, 325, 331, 332, 339, 345, 351, 352, 358,
                283, 88,  86,  96,  97,  98,  430, 431, 89,  92,  93,  94,  91,  95,  78})
    add(p, p);
  add(538, 541);
  for (int p : {314, 75,  126, 127, 134, 135, 145, 148, 140, 128, 129, 327, 333, 335, 347, 353, 355, 168,
                284, 191, 213, 69,  428, 429, 432, 433, 71,  72,  225, 79,  438, 440, 441, 61,  62,  154,
                122, 121, 437, 436, 420, 419, 416, 415, 414, 413, 515, 518, 523, 525, 529, 550})
    add(p, p);
  add(299, 302);
  add(223, 224);
  add(229, 234);
  for (int p : {237, 238, 239, 241, 460, 461, 246, 247, 249, 248, 189, 190}) add(p, p);
  add(462, 466);
  return pages;
}();

// Both ends of a range belong to it: {24, 31} accepts 24 and 31 but not 32.
bool InRanges(int page, std::initializer_list<std::pair<int, int>> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [page](const auto& r) { return page >= r.first && page <= r.second; });
}

// Work pages that keep the activity selection open while a test is due.
bool IsApplicationWorkPage(int page) { return (page >= 24 && page <= 31) || page == 511; }

// Maps an application number to its page, for example 9 to 511 and 40 to 41. Each page returned
// other than kNoPage also satisfies isWorkScreen, so opening it anew starts a fresh history; a
// page added here needs an entry there too.
int WorkPageOf(uint32_t application) {
  switch (application) {
    case 0:
      return 24;
    case 1:
      return 25;
    case 3:
      return 29;
    case 4:
      return 30;
    case 7:
      return 27;
    case 9:
      return 511;
    case 11:
      return 26;
    case 19:
      return 28;
    case 26:
      return 31;
    case 27:
      return 38;
    case 28:
      return 45;
    case 29:
      return 35;
    case 30:
      return 33;
    case 31:
      return 34;
    case 40:
      return 41;
    case 41:
      return 39;
    case 53:
      return 54;
    default:
      return kNoPage;
  }
}

BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}

BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

void SetContinuousMode(bool start) {
  if (auto* settings = Settings()) settings->setContinusModeStart(start);
}

// Shortens the address to an int for log lines. On a 64-bit system only the lower half remains, so
// it can help to compare log entries but cannot be turned back into a pointer.
int PointerValue(const void* pointer) { return static_cast<int>(reinterpret_cast<intptr_t>(pointer)); }

uint32_t CurrentApplication() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  // A missing model reads as "no application", which handleApplicationSwitch ignores.
  return model != nullptr ? model->getCurrentApplication() : kNoApplication;
}

// The applications whose tare and zero keys still work while a procedure runs.
bool AcceptsTareZeroDuringProcess(uint32_t application) {
  // These are the applications whose pages are 24 to 31 and 511, the same set that
  // IsApplicationWorkPage accepts.
  switch (application) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 7:
    case 9:
    case 11:
    case 19:
    case 26:
      return true;
    default:
      return false;
  }
}

bool SoftwareUpgradeRunning() {
  const auto* data = SCR_MaintenanceDataHandler::Instance();
  return data->systemUpdateState() == 1 || data->subSysUpdateState() == 1;
}

uint32_t SystemState() {
  const auto* model = GUI_ModelManager_C::Instance()->GetSystemStateModle();
  // A missing model gives 0, which is neither the licence nor the login state, so navigation goes
  // on as usual.
  return model != nullptr ? model->getSystemState() : 0;
}
}  // namespace

GUI_ScreenManager_C* GUI_ScreenManager_C::Instance() {
  static GUI_ScreenManager_C* instance = new GUI_ScreenManager_C;
  return instance;
}

GUI_ScreenManager_C::GUI_ScreenManager_C() { SCR_RegularScreenDataHandler_C::Instance()->set_currentScreenID(0); }

// A QThread must not be destroyed while it runs, so the preload pass is waited for first.
GUI_ScreenManager_C::~GUI_ScreenManager_C() { wait(); }

// The page provider is created before main.qml loads because showScreen refuses every ordinary
// page without one. If loading produces no root object, the startup page is not shown.
void GUI_ScreenManager_C::Initialize(QQmlApplicationEngine* engine) {
  if (engine == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Screen manager create fail because engine is null.");
    return;
  }
  m_pEngine = engine;
  // A run of the program begins here: its first boot and the start cost are this run's.
  m_firstBootBalance = true;
  m_startCostLogged = false;
  m_pageProvider = std::make_unique<GUI_PageProvider_C>();
  m_pageProvider->initializePage();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Begin to load main.qml");
  engine->addImportPath("qrc:/");
  engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
  if (engine->rootObjects().isEmpty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "rootObjects is Empty !!!");
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "End to load main.qml");
  showScreen(kStartupPage, false);
  auto* regular = SCR_RegularScreenDataHandler_C::Instance();
  // Passing through an empty name makes the value change at each step, even when the same file is
  // set again.
  regular->setLevelingAdiQmlFile(QString());
  regular->setLevelingAdiQmlFile(SCR_LevelingAidPresenter_C::Instance()->getSpecificLevelingAidScreen());
}

void GUI_ScreenManager_C::Uninitialize() {
  // The worker reads the page provider, so it has to finish before the provider is released below.
  wait();
  std::lock_guard<std::recursive_mutex> screenLock(m_screenMutex);
  std::lock_guard<std::recursive_mutex> presenterLock(m_presenterMutex);
  SCR_BasePresenter_C* current = m_screenInfo.presenter;
  for (auto& [page, presenter] : m_screenStack) {
    // The current presenter may also be in the stack. Forgetting it here keeps the deletion after
    // the loop from freeing it a second time.
    if (presenter == current) current = nullptr;
    presenter->setParent(nullptr);
    delete presenter;
  }
  m_screenStack.clear();
  if (current != nullptr) {
    current->setParent(nullptr);
    delete current;
  }
  m_screenInfo = {};
  m_isCurrentStacked = false;
  // The activity selection presenter is not part of the stack, so it is released separately. The
  // null pointer lets activitySelectionPresenter() create a new one later.
  delete m_activitySelectionPresenter;
  m_activitySelectionPresenter = nullptr;
  m_pageProvider.reset();
}

SCR_BasePresenter_C* GUI_ScreenManager_C::getCurrentScreenPresenter() const {
  std::lock_guard<std::recursive_mutex> lock(m_presenterMutex);
  return m_screenInfo.presenter;
}

// Installs a presenter as the current page without stacking it or signalling QML. An unstacked
// predecessor is retired first, so the presenter passed in must not be that same object.
void GUI_ScreenManager_C::setCurrentScreen(int page, SCR_BasePresenter_C* presenter) {
  std::lock_guard<std::recursive_mutex> screenLock(m_screenMutex);
  retireUnstackedCurrent();
  {
    std::lock_guard<std::recursive_mutex> lock(m_presenterMutex);
    m_screenInfo.presenter = presenter;
    m_screenInfo.screenId = page;
    m_isCurrentStacked = false;
  }
  if (presenter != nullptr) {
    presenter->setParent(this);
    // Without explicit C++ ownership the QML engine could garbage-collect an object it has been
    // handed, while the stack still refers to it.
    QJSEngine::setObjectOwnership(presenter, QJSEngine::CppOwnership);
  }
  SCR_RegularScreenDataHandler_C::Instance()->set_currentScreenID(page);
}

std::vector<int> GUI_ScreenManager_C::stackedPages() const {
  std::lock_guard<std::recursive_mutex> lock(m_screenMutex);
  std::vector<int> pages;
  for (const auto& entry : m_screenStack) pages.push_back(entry.first);
  return pages;
}

// ---------------------------------------------------------------- page changes

void GUI_ScreenManager_C::retirePresenter(SCR_BasePresenter_C* presenter) {
  if (presenter == nullptr) return;
  presenter->destoryContainerObject();
  presenter->setParent(nullptr);
  // Often reached from the presenter's own key or event handler: deleting it now would
  // leave that handler running on a freed object.
  presenter->deleteLater();
}

// Retires the entries from begin up to, but not including, end. The callers hold the screen mutex,
// and their iterators into the stack are invalid afterwards.
void GUI_ScreenManager_C::clearStackRange(ScreenStack::iterator begin, ScreenStack::iterator end) {
  for (auto it = begin; it != end; ++it) {
    // The current pointer is cleared before the object is retired, so getCurrentScreenPresenter()
    // cannot return a presenter awaiting deletion. The page number is left as it was.
    if (it->second == getCurrentScreenPresenter()) {
      std::lock_guard<std::recursive_mutex> lock(m_presenterMutex);
      m_screenInfo.presenter = nullptr;
    }
    retirePresenter(it->second);
  }
  m_screenStack.erase(begin, end);
}

void GUI_ScreenManager_C::retireUnstackedCurrent() {
  // A stacked page is owned by the history and is kept for the way back. An unstacked one has no
  // other place that remembers it, so it must be retired when it is left.
  if (m_isCurrentStacked) return;
  SCR_BasePresenter_C* outgoing = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(m_presenterMutex);
    outgoing = m_screenInfo.presenter;
    m_screenInfo.presenter = nullptr;
  }
  retirePresenter(outgoing);
}

// Makes the presenter current. The value of keep becomes the record of whether the page is in the
// stack, so the caller must have inserted or removed the entry to match; a wrong value would leak
// the presenter or retire one still in the history.
void GUI_ScreenManager_C::makeCurrent(int page, SCR_BasePresenter_C* presenter, bool keep) {
  SCR_RegularScreenDataHandler_C::Instance()->set_currentScreenID(page);
  m_screenInfo.screenId = page;
  // A predecessor still set at this point is a stacked page. It loses its container but stays in
  // the history: going from 24 to 60 drops the items of 24, while its presenter waits for the
  // return.
  if (SCR_BasePresenter_C* remaining = getCurrentScreenPresenter(); remaining != nullptr && remaining != presenter)
    remaining->destoryContainerObject();
  {
    std::lock_guard<std::recursive_mutex> lock(m_presenterMutex);
    m_screenInfo.presenter = presenter;
  }
  m_isCurrentStacked = keep;
}

// Returns true when a pending page was opened in place of the work page, in which case the caller
// must stop.
bool GUI_ScreenManager_C::enterWorkPage() {
  SetContinuousMode(true);
  if (m_pendingScreenId == kNoPage) return false;
  const int pending = m_pendingScreenId;
  // Cleared before showScreen runs; otherwise a pending work page would find itself pending again
  // and recurse without end.
  m_pendingScreenId = kNoPage;
  showScreen(pending, true);
  return true;
}

// Entry point for a page change. With the stack [24], showing page 60 with keep gives [60, 24];
// showing 24 after that finds the stored entry, retires 60 and leaves [24].
void GUI_ScreenManager_C::showScreen(int page, bool keep) {
  auto* overlay = SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance();
  // The auto-trigger page is an overlay: the page beneath stays current, and neither the history
  // nor the page number changes.
  if (page == kAutoTriggerPage) {
    overlay->show();
    return;
  }
  // Comes before the same-page test, so asking for the page already beneath the overlay closes the
  // overlay.
  overlay->hide();
  if (page == m_screenInfo.screenId) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "go to same screen, do nothing.");
    return;
  }
  if (!m_pageProvider) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "somthing is wrong, failed to create new presenter, screen id is %d.", page);
    return;
  }
  m_lastScreenId = m_screenInfo.screenId;
  const auto position = findHistoryPair(page);
  const QByteArray source = m_pageProvider->getPageSource(page).toUtf8();
  if (position == m_screenStack.end()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "show new screen %d: qml is %s", page, source.constData());
    showNewScreen(page, keep);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "show stored screen %d:%s", page, source.constData());
    showStoredScreen(position, keep);
  }
}

void GUI_ScreenManager_C::showNewScreen(int page, bool keep) {
  if (!m_pageProvider) return;
  // Created before anything is changed, so when the provider knows no such page, the current page
  // and the history stay in place.
  SCR_BasePresenter_C* presenter = m_pageProvider->createPresenter(page);
  if (presenter == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "somthing is wrong, failed to create new presenter, screen id is %d.", page);
    return;
  }
  if (isWorkScreen(page)) {
    SetContinuousMode(true);
    if (m_pendingScreenId != kNoPage) {
      // Nothing else refers to this presenter yet, so it can be deleted directly instead of
      // through retirePresenter.
      delete presenter;
      const int pending = m_pendingScreenId;
      m_pendingScreenId = kNoPage;
      showScreen(pending, true);
      return;
    }
    m_isScreenSwitching = true;
    std::lock_guard<std::recursive_mutex> lock(m_screenMutex);
    // A work page becomes the new home, so the whole history goes before it is inserted; it then
    // sits alone in the stack and is what goToWorkScreen returns to.
    clearStackRange(m_screenStack.begin(), m_screenStack.end());
  } else {
    SetContinuousMode(false);
  }
  {
    std::lock_guard<std::recursive_mutex> lock(m_screenMutex);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Start to show a new screen %d, screen stack size is %d", page,
                      static_cast<int>(m_screenStack.size()));
    m_isScreenSwitching = true;
    if (keep) m_screenStack.insert(m_screenStack.begin(), {page, presenter});
    // Must run before makeCurrent, because it reads m_isCurrentStacked for the outgoing page and
    // makeCurrent overwrites that flag for the new one.
    retireUnstackedCurrent();
    makeCurrent(page, presenter, keep);
  }
  showScreenByPointer(page, presenter);
}

// Returns to a page in the history and retires all newer ones. With [70, 60, 24] and page 60 as
// the target, the index is 1, so 70 is retired and [60, 24] remains. Without keep the entry of 60
// is taken out too, leaving [24] with 60 as an unstacked current page.
void GUI_ScreenManager_C::showStoredScreen(ScreenStack::iterator position, bool keep) {
  if (position == m_screenStack.end()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "wrong iterator in stack list.");
    return;
  }
  if (position->second == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "stored presenter is null.");
    return;
  }
  const int page = position->first;
  SCR_BasePresenter_C* presenter = position->second;
  const auto index = position - m_screenStack.begin();
  if (isWorkScreen(page)) {
    // A pending page may have rebuilt the stack, after which the position and the presenter taken
    // from it can no longer be used.
    if (enterWorkPage()) return;
  } else if (page != kNoPage && page != kStartupPage) {
    SetContinuousMode(false);
  }
  {
    std::lock_guard<std::recursive_mutex> lock(m_screenMutex);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Start to show a stored screen %d, screen stack size is %d", page,
                      static_cast<int>(m_screenStack.size()));
    m_isScreenSwitching = true;
    clearStackRange(m_screenStack.begin(), m_screenStack.begin() + index);
    // The entries in front of the target are gone by now, so the first entry is the target itself.
    // Only the entry is erased; the presenter lives on as the current page.
    if (!keep) m_screenStack.erase(m_screenStack.begin());
    // The target can already be the current presenter; retiring it would destroy the very page
    // about to be shown.
    if (getCurrentScreenPresenter() != presenter) retireUnstackedCurrent();
    makeCurrent(page, presenter, keep);
  }
  showScreenByPointer(page, presenter);
}

// Last step of both paths: prepares the presenter, hands it to QML and then updates what surrounds
// the page. It relies on makeCurrent having run, since needShowFlyin() reads the current page
// number.
void GUI_ScreenManager_C::showScreenByPointer(int page, SCR_BasePresenter_C* presenter) {
  if (presenter == nullptr) return;
  {
    std::lock_guard<std::recursive_mutex> lock(m_screenMutex);
    // A presenter that reports another page number is not shown, and the entire history is dropped
    // with it.
    if (presenter->getScreenId() != page) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                        "Unexpected presenter for show screeen, cannot show the screen = %d ",
                        presenter->getScreenId());
      clearStackRange(m_screenStack.begin(), m_screenStack.end());
      return;
    }
    if (auto* balance = Balance()) balance->SetStableBeeperFlag(false);
    // A page sets the tabs it has, and greys them, in its set-up; those of the page before
    // go first. The keyboards' tab bars keep their own activity: active too.
    SCR_RegularScreenDataHandler_C::Instance()->clearTitleBarTabs();
    SCR_KeyboardDataHandler_C::Instance()->set_alphaKeyBoardTabActive(true);
    SCR_KeyboardDataHandler_C::Instance()->set_numberKeyBoardTabActive(true);
    // The data is filled in before QML receives the presenter, so the page's first bindings read
    // prepared values.
    presenter->initializeData();
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "end presenter->initializeData, line: %d", __LINE__);
    presenter->setParent(this);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "end presenter->initializeData, line: %d, screen id: %d",
                      __LINE__, page);
    QJSEngine::setObjectOwnership(presenter, QJSEngine::CppOwnership);
    m_strPageSource = m_pageProvider ? m_pageProvider->getPageSource(page) : QString();
  }
  const QByteArray source = m_strPageSource.toUtf8();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "end presenter->initializeData, line: %d, screen id: %d, m_strPageSource: %s, pointerValue: %d",
                    __LINE__, page, source.constData(), PointerValue(presenter));
  // Emitted after the block above has released its screen lock, so receivers called directly do
  // not run inside that lock.
  emit showCurrentPage(m_strPageSource, presenter);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "showCurrentPage screenId %d, m_strPageSource: %s, pointerValue: %d", page, source.constData(),
                    PointerValue(presenter));
  SCR_WorkScreenDataHandler_C::Instance()->isScreenChangedForFlyIn();
  // The activity selection stays open only on an application page with a test due: page 24 with
  // the icon keeps it, page 24 without the icon or page 60 closes it.
  if (!IsApplicationWorkPage(page) || !SCR_NotificationDataHandler_C::Instance()->hasTestDueIconInNotifyList())
    hideActivitySelectionScreen();
  if (auto* balance = Balance()) {
    if (isWorkScreen(page))
      balance->BackToWorkScreen();
    else
      balance->LeaveWorkScreen();
  }
  SCR_RegularScreenDataHandler_C::Instance()->set_IsShowFlyin(needShowFlyin());
  // Preloaded pages get their setupScreen() here, because both completion paths skip it for them.
  // The current presenter is compared again since the calls above may already have led to another
  // page.
  if (isPreloadScreen(page)) {
    std::lock_guard<std::recursive_mutex> lock(m_presenterMutex);
    if (m_screenInfo.presenter == presenter) presenter->setupScreen();
    m_isScreenSwitching = false;
  }
}

// ---------------------------------------------------------------- set-up after loading

void GUI_ScreenManager_C::onQmlCompleted(QObject* container) {
  m_obj = container;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_obj: %d", PointerValue(container));
  if (container != nullptr) {
    // The page's completion handler returns first; the set-up then runs on this (the
    // GUI) thread, in the order of the steps below, for the page that completed.
    QPointer<SCR_BasePresenter_C> loaded(getCurrentScreenPresenter());
    QMetaObject::invokeMethod(
        this, [this, loaded, container = QPointer<QObject>(container)] { setupLoadedScreen(loaded, container); },
        Qt::QueuedConnection);
    return;
  }
  {
    std::lock_guard<std::recursive_mutex> lock(m_presenterMutex);
    if (SCR_BasePresenter_C* presenter = m_screenInfo.presenter) {
      // A preloaded page was already set up in showScreenByPointer, so a second set-up is avoided
      // here.
      if (!isPreloadScreen(presenter->getScreenId())) presenter->setupScreen();
      m_isScreenSwitching = false;
      if (m_firstBootBalance) doQuitPlymouth();
    }
  }
  if (!m_startCostLogged && isWorkScreen(m_screenInfo.screenId)) {
    m_startCostLogged = true;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>App Start cost time: %0.3fs, eScreen: %d",
                      GUI_SecondsSince(g_ulAppStartTime), m_screenInfo.screenId);
  }
}

// Finishes a page in two stages: the presenter's set-up under the presenter mutex, then the
// content items under the screen mutex. The first lock is released before the second is taken,
// which keeps the two from being nested in the reverse order.
void GUI_ScreenManager_C::setupLoadedScreen(QPointer<SCR_BasePresenter_C> loaded, QPointer<QObject> container) {
  {
    std::lock_guard<std::recursive_mutex> lock(m_presenterMutex);
    SCR_BasePresenter_C* presenter = m_screenInfo.presenter;
    // A page left before this ran is not set up: the page shown since has its own
    // set-up, and its switch is not over yet.
    if (loaded.isNull() || presenter != loaded.data()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "set-up of a page already left, skipped");
      return;
    }
    if (!isPreloadScreen(presenter->getScreenId())) presenter->setupScreen();
  }
  std::lock_guard<std::recursive_mutex> lock(m_screenMutex);
  // A page replaced before this ran has taken its container with it.
  if (container) SCR_RegularScreenDataHandler_C::Instance()->createContentItems(container, kFirstTab);
  m_obj = nullptr;
  // Cleared last, so global keys reach the page only once its items have been requested.
  m_isScreenSwitching = false;
  if (m_firstBootBalance) doQuitPlymouth();
}

// Takes the splash down when the first real page is ready. With no presenter or with the startup
// page showing it returns early and leaves the flag set, so a later completion tries again. Until
// the flag is cleared, onGlobalKeyPress ignores all keys.
void GUI_ScreenManager_C::doQuitPlymouth() {
  SCR_BasePresenter_C* presenter = getCurrentScreenPresenter();
  const int page = presenter != nullptr ? presenter->getScreenId() : kStartupPage;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "GUI_ScreenManager_C::doQuitPlymouth, eScreen: %d", page);
  if (presenter == nullptr || page == kStartupPage) return;
  if (auto* balance = Balance()) balance->quitPlymouth();
  m_firstBootBalance = false;
}

// ---------------------------------------------------------------- preloading

void GUI_ScreenManager_C::createPreloadScreens(QObject* container) {
  SYS_CallRecorder::Record("GUI_ScreenManager_C::createPreloadScreens", container != nullptr ? 1 : 0);
  if (isRunning()) return;
  {
    std::lock_guard<std::mutex> lock(m_preloadMutex);
    m_pContainer = container;
  }
  m_runMode = 0;
  start();
}

// Runs on the worker thread. It walks through the page list, but the QML items belong to the GUI
// thread, so each creation is handed over to that thread. Run mode 0 asks for the pass, and -1
// afterwards marks it as done.
void GUI_ScreenManager_C::run() {
  if (m_runMode == 0) {
    QObject* container = nullptr;
    {
      std::lock_guard<std::mutex> lock(m_preloadMutex);
      container = m_pContainer.data();
    }
    if (container == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "GUI_ScreenManager_C::run m_pContainer == nullptr");
    } else if (m_pageProvider) {
      for (int page : kPreloadOrder) {
        const QString source = m_pageProvider->getPageSource(page);
        // A page without a source is left out of the preloaded list and so keeps the ordinary
        // set-up after loading.
        if (source.isEmpty()) continue;
        // The container may be destroyed before the GUI thread gets to this, hence the QPointer
        // and the test. A direct call is right inside the lambda because it already runs on the
        // container's thread.
        GUI_RunOnGuiThread([container = QPointer<QObject>(container), source] {
          if (container)
            QMetaObject::invokeMethod(container, "createPreloadScreenItem", Qt::DirectConnection,
                                      Q_ARG(QVariant, QVariant(source)));
        });
        // The GUI thread searches this list in isPreloadScreen() while the worker is still adding
        // to it, so both sides take the preload mutex.
        std::lock_guard<std::mutex> lock(m_preloadMutex);
        m_preloadPages.push_back(page);
      }
    }
  }
  m_runMode = -1;
}

bool GUI_ScreenManager_C::isPreloadScreen(int page) const {
  std::lock_guard<std::mutex> lock(m_preloadMutex);
  return std::find(m_preloadPages.begin(), m_preloadPages.end(), page) != m_preloadPages.end();
}

// ---------------------------------------------------------------- navigation

GUI_ScreenManager_C::ScreenStack::iterator GUI_ScreenManager_C::findHistoryPair(int page) {
  // Searches from the newest entry and returns end() when the page is not in the history, which
  // showScreen reads as "create it".
  return std::find_if(m_screenStack.begin(), m_screenStack.end(), [page](const auto& e) { return e.first == page; });
}

// Goes back one page. With [60, 24] and 60 showing, the target is 24; with an unstacked page 70
// showing over the same stack, it is 60.
void GUI_ScreenManager_C::goToPreviousScreen() {
  if (m_screenStack.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can't go to previous screen, it is already the home page.");
    return;
  }
  auto target = m_screenStack.begin();
  if (target->first == m_screenInfo.screenId) {
    ++target;
    if (target == m_screenStack.end()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can't go to previous screen, it is already the home page.");
      return;
    }
  }
  showStoredScreen(target, true);
}

// Goes to the oldest entry even when that page is already current. Since it bypasses the same-page
// test of showScreen, the page is then prepared and signalled again.
void GUI_ScreenManager_C::goToWorkScreen_OnlyForActivityScreen() {
  if (m_screenStack.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "Already at the home page, goToWorkScreen_OnlyForActivityScreen m_screenStack.empty().");
    return;
  }
  showStoredScreen(m_screenStack.end() - 1, true);
}

// Returns to the bottom of the stack unless the licence has to be shown. When the home page is
// already current, only the activity selection is closed.
void GUI_ScreenManager_C::goToWorkScreen() {
  if (m_screenStack.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "Already at the home page, goToWorkScreen m_screenStack.empty().");
    return;
  }
  if (SystemState() == kSystemStateEula) {
    showScreen(kEulaPage, true);
    return;
  }
  const auto bottom = m_screenStack.end() - 1;
  if (m_screenInfo.screenId != bottom->first) {
    showStoredScreen(bottom, true);
    return;
  }
  hideActivitySelectionScreen();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                    "Already at the home page, m_screenInfo.screenId == it->first, %d, %d", m_screenInfo.screenId,
                    static_cast<int>(m_screenStack.size()));
}

// Selects the home target in order of precedence: licence, login, service page, last real
// application, work page. The middle two apply in operating mode 0 only.
void GUI_ScreenManager_C::goToHomeScreen() {
  const uint32_t state = SystemState();
  if (state == kSystemStateEula) {
    showScreen(kEulaPage, true);
    return;
  }
  if (state == kSystemStateLogin) {
    showScreen(kLoginPage, true);
    return;
  }
  auto* balance = Balance();
  auto* settings = Settings();
  if (balance != nullptr && settings != nullptr && settings->GetOperatingMode() == 0) {
    if (balance->getPive3Connection()) {
      showScreen(kServiceInUserModePage, true);
      return;
    }
    const auto last = balance->GetLastRealApplication();
    BalanceInterface::OngoingProcessType_E kind = BalanceInterface::ONGOING_PROCESS_NONE;
    // A process counts as ongoing only when the call succeeds and also names a kind other than
    // NONE.
    const bool ongoing = balance->GetOngoingProcessInfo(kind) && kind != BalanceInterface::ONGOING_PROCESS_NONE;
    // With application 40 active, 3 as the last real one and no process running, application 3 is
    // activated and this method changes no page itself. A running process prevents the activation
    // and the work page is shown instead.
    if (CurrentApplication() != static_cast<uint32_t>(last) && !ongoing) {
      balance->ActiveApplication(last);
      return;
    }
  }
  goToWorkScreen();
}

void GUI_ScreenManager_C::handleApplicationSwitch() {
  const uint32_t application = CurrentApplication();
  if (application == kNoApplication) return;
  const int page = WorkPageOf(application);
  if (page == kNoPage) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unkown application id %d", static_cast<int>(application));
    return;
  }
  // Read before showScreen replaces it, because the start-up notification below is due only when
  // the startup page is being left.
  const int before = m_screenInfo.screenId;
  showScreen(page, true);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "GUI_ScreenManager_C::handleApplicationSwitch, state, UpdateAllApps");
  SCR_ActivityAreaDataHandler_C::Instance()->UpdateAllApps();
  if (before == kStartupPage) SCR_NotificationDataHandler_C::Instance()->handleBalanceStartupDone();
}

void GUI_ScreenManager_C::handleEULASwitch() {
  SCR_NotificationDataHandler_C::Instance()->saveNotificationIconType(kEulaNotificationIcon, true);
  showScreen(kEulaPage, true);
}

// Empties the history before the login page opens. An unstacked current page is not in the loop;
// showNewScreen retires it when the login page replaces it.
void GUI_ScreenManager_C::showLogoutScreen() {
  {
    std::lock_guard<std::recursive_mutex> lock(m_screenMutex);
    for (auto& [page, presenter] : m_screenStack) {
      if (presenter == getCurrentScreenPresenter()) {
        std::lock_guard<std::recursive_mutex> presenterLock(m_presenterMutex);
        // Reset before the presenter is retired, so that no caller obtains it through
        // getCurrentScreenPresenter().
        m_screenInfo = {};
        m_isCurrentStacked = false;
      }
      retirePresenter(presenter);
    }
    m_screenStack.clear();
  }
  // A page still pending from the old session would otherwise open in place of the first work page
  // after login.
  m_pendingScreenId = kNoPage;
  showScreen(kLoginPage, true);
}

void GUI_ScreenManager_C::showLevelingAidScreen() {
  auto* regular = SCR_RegularScreenDataHandler_C::Instance();
  auto* aid = SCR_LevelingAidPresenter_C::Instance();
  regular->setLevelingAdiQmlFile(QString());
  regular->setLevelingAdiQmlFile(aid->getSpecificLevelingAidScreen());
  aid->showScreen();
}

void GUI_ScreenManager_C::showLevelingAdjustmentScreen() {
  showScreen(SCR_LevelingAdjustmentPresenter_C::getLevelingAdjustmentScreenId(), true);
}

void GUI_ScreenManager_C::onCircleFinished(bool finished) {
  // Acts only on a "not finished" report, and only while the file service page is showing.
  if (finished || m_screenInfo.screenId != kFileServicePage) return;
  auto* page = dynamic_cast<SCR_FileServiceSettingPresenter_C*>(getCurrentScreenPresenter());
  if (page == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", "onCircleFinished");
    return;
  }
  page->updateInterfaceAndContentTitleOnOffState();
}

// Puts an unstacked current page into the history so that the next page change keeps it for the
// way back. A page already stacked is left alone, since a second entry would have its presenter
// retired twice.
void GUI_ScreenManager_C::savePreviousScreen() {
  std::lock_guard<std::recursive_mutex> lock(m_screenMutex);
  SCR_BasePresenter_C* current = getCurrentScreenPresenter();
  if (m_isCurrentStacked || current == nullptr) return;
  m_screenStack.insert(m_screenStack.begin(), {m_screenInfo.screenId, current});
  m_isCurrentStacked = true;
}

// ---------------------------------------------------------------- page sets

bool GUI_ScreenManager_C::isWorkScreen(int page) {
  return page == 4 || InRanges(page, {{24, 31}, {33, 35}}) || page == 38 || page == 39 || page == 41 || page == 45 ||
         page == 54 || page == 511;
}

bool GUI_ScreenManager_C::isSettingScreen(int page) {
  return InRanges(page, {{56, 191}, {198, 213}, {218, 250}, {254, 298}, {304, 358}, {362, 387}, {412, 423}});
}

// The same range is part of isSettingScreen, so a maintenance page satisfies both tests.
bool GUI_ScreenManager_C::isMaintenanceScreen(int page) { return page >= 362 && page <= 387; }

bool GUI_ScreenManager_C::needShowFlyin() const {
  const int page = m_screenInfo.screenId;
  return InRanges(page, {{24, 37}, {39, 43}}) || page == 113 || page == 421 || page == 511;
}

// The same condition that makes showScreenByPointer hide the activity selection; the two should
// change together.
bool GUI_ScreenManager_C::isNeedHideActivityDocScreen(int page) const {
  if (!IsApplicationWorkPage(page)) return true;
  return !SCR_NotificationDataHandler_C::Instance()->hasTestDueIconInNotifyList();
}

// Operating mode 1 gives page 38 and mode 2 gives page 45, the pages of applications 27 and 28 in
// WorkPageOf. Any other mode, or missing settings, gives 24.
int GUI_ScreenManager_C::getMainScreenId() const {
  auto* settings = Settings();
  const uint32_t mode = settings != nullptr ? settings->GetOperatingMode() : 0;
  if (mode == 2) return 45;
  if (mode == 1) return 38;
  return 24;
}

QString GUI_ScreenManager_C::getIconImagePath(const QString& name) {
  // An empty name stays empty instead of turning into the address of the icon folder.
  return name.isEmpty() ? QString() : QStringLiteral("qrc:///icons/") + name;
}

QString GUI_ScreenManager_C::getVisualImagePath(const QString& name) {
  return name.isEmpty() ? QString() : QStringLiteral("qrc:///visuals/") + name;
}

int GUI_ScreenManager_C::contentWidthOfString(const QString& text, const QString& family, int pointSize) {
  QFont font(family);
  // A size of zero or less keeps the font's default size, because QFont accepts only positive
  // point sizes.
  if (pointSize > 0) font.setPointSize(pointSize);
  return QFontMetrics(font).horizontalAdvance(text);
}

// ---------------------------------------------------------------- global keys

void GUI_ScreenManager_C::onGlobalKeyPress(int key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "onGlobalKeyPress", key);
  // Keys wait for the page being shown, and for the splash to go.
  if (m_isScreenSwitching || m_firstBootBalance) return;
  const auto event = static_cast<GUI_QMLDefinitions_C::QML_KeyEvent_E>(key);
  if (!getKeyControlModeIsExecutable(event)) return;
  switch (event) {
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_Power:
      handlePowerKey();
      return;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_LongPress_Power:
      handleLongPressPowerKey();
      return;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_Home:
      // False means that a layer above the page took the key or that Home is blocked, so the page
      // must not see it.
      if (!handleHomeKey()) return;
      break;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_Tare:
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_Zero:
      handleTareZeroKey(event == GUI_QMLDefinitions_C::QML_KeyEvent_E_Tare);
      return;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_ServiceModeEnter:
      if (auto* balance = Balance()) (void)balance->enterServiceMode();  // the outcome comes as events
      return;
    default:
      break;
  }
  SCR_BasePresenter_C* presenter = getCurrentScreenPresenter();
  if (presenter == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pPresenter is null, function: %s", "onGlobalKeyPress");
    return;
  }
  presenter->handleQMLKeyPress(event);
}

// Translates a key into a process number and asks the key control whether that process may run.
// Without a key control interface, every key that gets as far as the question is refused.
bool GUI_ScreenManager_C::getKeyControlModeIsExecutable(GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
  using Key = GUI_QMLDefinitions_C;
  BalanceInterface::APP_OperationEvent_E process = 0;
  switch (key) {
    case Key::QML_KeyEvent_E_Start: {
      const SCR_BasePresenter_C* presenter = getCurrentScreenPresenter();
      const int page = presenter != nullptr ? presenter->getScreenId() : m_screenInfo.screenId;
      // On pages 39 and 41 Start begins an adjustment, so it is checked as process 11, like the
      // internal quick adjustment; elsewhere it is checked as 0.
      process = (page == kInternalAdjustmentPage || page == kExternalAdjustmentPage) ? 11 : 0;
      break;
    }
    case Key::QML_KeyEvent_E_QuickAdjustmentInternal:
      process = 11;
      break;
    case Key::QML_KeyEvent_E_Publish:
      process = 9;
      break;
    case Key::QML_KeyEvent_E_Power:
      process = 28;
      break;
    case Key::QML_KeyEvent_E_Home:
      process = 31;
      break;
    case Key::QML_KeyEvent_E_Tare:
      process = 23;
      break;
    case Key::QML_KeyEvent_E_Zero:
      process = 24;
      break;
    case Key::QML_KeyEvent_E_QuickAdjustmentExternal:
      process = 12;
      break;
    default: {
      // Production mode lets every other key through without asking.
      auto* settings = Settings();
      if (settings != nullptr && settings->GetOperatingMode() == 1) return true;
      process = 0;
      break;
    }
  }
  auto* keyControl = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetKeyControlAccessIface();
  return keyControl != nullptr && keyControl->GetProcessIsExecutable(process);
}

// Refuses tare and zero while something covers the page or the display sleeps. Page 40 is left out
// of the ranges, although its neighbours 39 and 41 are in.
bool GUI_ScreenManager_C::canDoTareZero() const {
  if (SCR_RegularScreenDataHandler_C::Instance()->sleepModeActive() ||
      SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible() ||
      SCR_MessagePresenter_C::Instance()->isVisible() ||
      SCR_ActivityAreaDataHandler_C::Instance()->showAppSelectionScreen()) {
    return false;
  }
  const int page = m_screenInfo.screenId;
  return InRanges(page, {{24, 39}, {41, 43}}) || page == 45 || page == 54 || page == 421 || page == 511;
}

// Blocks the power key on the startup page, the support file page and pages 382 to 387.
bool GUI_ScreenManager_C::canDoPower() const {
  const int page = m_screenInfo.screenId;
  return page != kStartupPage && page != kSupportFilePage && !InRanges(page, {{382, 387}});
}

// Narrower than canDoPower: page 386, for instance, refuses the power key but still allows Home.
bool GUI_ScreenManager_C::canDoHome() const {
  const int page = m_screenInfo.screenId;
  return page != kSupportFilePage && page != kSoftwareInstallationPage && page != kSoftwareUpdateFinishPage;
}

// Toggles standby. From state 3 it wakes the balance, from state 2 it puts it to sleep; states 0,
// 1, 4 and 5 ignore a short press.
void GUI_ScreenManager_C::handlePowerKey() {
  if (!canDoPower()) return;
  auto* balance = Balance();
  if (balance == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", "onGlobalKeyPress");
    return;
  }
  const uint32_t state = balance->GetCurrentBalanceState();
  if (state == kStateNone || state == kStateStartup || state == kStatePowerSave || state == kStateError) return;
  if (balance->IsCriticalErrorOccured()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Press powe key,  can't work as if critical error occured!");
    return;
  }
  (void)balance->IncreaseNumberKeyPress();  // a counter only
  if (m_screenInfo.screenId == kSoftwareInstallationPage && SoftwareUpgradeRunning()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Press powe key,  can't work as in software upgrade state!");
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "sysState %d", static_cast<int>(state));
  if (SCR_MessagePresenter_C::Instance()->getMsgScreenSerialNumber() == kPowerKeyBlockingSerial) return;
  if (state == kStateStandby) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "exitSleepMode");
    GUI_MonkeyTest_C::writeMonkeyTestCsvFile("standby_out");
    (void)balance->exitSleepMode();  // the new state comes as a notification
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "enterSleepMode");
    GUI_MonkeyTest_C::writeMonkeyTestCsvFile("standby_in");
    (void)balance->enterSleepMode();
  }
}

// Toggles the power-saving mode. Entering it needs a state past start-up, no error, no unsaved
// snapshot data and no ongoing process; the last two tell the user why the key was refused.
void GUI_ScreenManager_C::handleLongPressPowerKey() {
  if (!canDoPower()) return;
  auto* balance = Balance();
  if (balance == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", "onGlobalKeyPress");
    return;
  }
  (void)balance->IncreaseNumberKeyPress();
  const uint32_t state = balance->GetCurrentBalanceState();
  if (m_screenInfo.screenId == kSoftwareInstallationPage && SoftwareUpgradeRunning()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Long press powe key,  can't work as in software upgrade state!");
    return;
  }
  // Tested before the error conditions, so a critical error does not prevent the balance from
  // leaving the power-saving mode.
  if (state == kStatePowerSave) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Long press power key, try to exit power-saving mode!");
    (void)balance->exitPowerSaveMode();
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Long press power key, try to enter power-saving mode!");
  if (state < kStateWorking || state == kStateError) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Long press powe key,  can't work as in startup/error state!");
    return;
  }
  if (balance->IsCriticalErrorOccured()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Long press powe key,  can't work as if critical error occured!");
    return;
  }
  auto* messages = SCR_MessagePresenter_C::Instance();
  if (messages->getMsgScreenSerialNumber() == kPowerSaveBlockingSerial) return;
  if (SCR_SnapshotManager_C::Instance()->isSnapshotDataModified()) {
    messages->showPowerSavingModeForbideByUnsaveDataScreen();
    return;
  }
  BalanceInterface::OngoingProcessType_E process = BalanceInterface::ONGOING_PROCESS_NONE;
  if (balance->GetOngoingProcessInfo(process)) {
    messages->showPowerSavingModeForbideByOngoingProcessScreen(process);
    return;
  }
  (void)balance->enterPowerSaveModeByKey();
}

// Returns true when the key should go on to the current page. Otherwise the first visible layer
// takes it, in the order levelling aid, message, activity selection, so one press closes one layer
// at most. In standby the key is swallowed.
bool GUI_ScreenManager_C::handleHomeKey() {
  GUI_MonkeyTest_C::writeMonkeyTestCsvFile("home");
  if (!canDoHome()) return false;
  auto* balance = Balance();
  if (balance != nullptr) {
    (void)balance->IncreaseNumberKeyPress();
    if (balance->GetCurrentBalanceState() == kStateStandby) return false;
  }
  if (auto* aid = SCR_LevelingAidPresenter_C::Instance(); aid->getLevelingScreenIsVisible()) {
    aid->handleHomeKey();
    return false;
  }
  if (auto* messages = SCR_MessagePresenter_C::Instance(); messages->isVisible()) {
    messages->handleHomeKey();
    return false;
  }
  if (SCR_ActivityAreaDataHandler_C::Instance()->showAppSelectionScreen()) {
    activitySelectionPresenter()->handleHomeKey();
    return false;
  }
  return true;
}

// Turns the key into an operation or a refusal event, so that the application gets an answer
// either way. With a process running, application 40 receives the refusal 29 for tare, while
// application 0 on a level balance receives 23.
void GUI_ScreenManager_C::handleTareZeroKey(bool tare) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    tare ? "Tare key pressed, start to handle" : "Zero key pressed, start to handle");
  GUI_MonkeyTest_C::writeMonkeyTestCsvFile(tare ? "tare" : "zero");
  if (!canDoTareZero()) return;
  auto* balance = Balance();
  if (balance == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", "onGlobalKeyPress");
    return;
  }
  (void)balance->IncreaseNumberKeyPress();
  const auto operation = static_cast<BalanceBusiness::APP_OperationEvent_E>(tare ? kTareEvent : kZeroEvent);
  const auto refusal = static_cast<BalanceBusiness::APP_OperationEvent_E>(tare ? kTareRefusedEvent : kZeroRefusedEvent);
  auto* settings = Settings();
  const bool userMode = settings != nullptr && settings->GetOperatingMode() == 0;
  // The level matters in operating mode 0 only; in other modes, or without settings, the balance
  // is treated as level.
  const bool outOfLevel = userMode && !SCR_WorkScreenDataHandler_C::Instance()->getLevelingState();
  // Being out of level is the one refusal that also shows a message to the user.
  auto refuseOutOfLevel = [&] {
    SCR_MessagePresenter_C::Instance()->showBalanceOutLevelNotificationMessageScreen(kOutOfLevelNotification);
    (void)balance->ExecuteProcessing(refusal);  // the application answers through its own events
  };
  BalanceInterface::OngoingProcessType_E process = BalanceInterface::ONGOING_PROCESS_NONE;
  if (balance->GetOngoingProcessInfo(process) && process != BalanceInterface::ONGOING_PROCESS_NONE) {
    if (!AcceptsTareZeroDuringProcess(CurrentApplication())) {
      (void)balance->ExecuteProcessing(refusal);
    } else if (outOfLevel) {
      refuseOutOfLevel();
    } else {
      (void)balance->ExecuteProcessing(operation);
    }
    return;
  }
  // Outside a process the level is tested before the error state, so a tilted balance in an error
  // state shows the level message.
  if (outOfLevel) {
    refuseOutOfLevel();
  } else if (balance->GetCurrentBalanceState() == kStateError || balance->IsCriticalErrorOccured()) {
    (void)balance->ExecuteProcessing(refusal);
  } else {
    (void)balance->ExecuteProcessing(operation);
  }
}

// Created on first use and kept outside the page stack, so page changes do not retire it;
// Uninitialize deletes it.
SCR_BasePresenter_C* GUI_ScreenManager_C::activitySelectionPresenter() {
  if (m_activitySelectionPresenter == nullptr)
    m_activitySelectionPresenter = new SCR_ActivitySelectionAreaPresenter_C(kActivitySelectionPage);
  return m_activitySelectionPresenter;
}

// ---------------------------------------------------------------- forwarders

void GUI_ScreenManager_C::onCancelKeyPress_AutoTrigger(int key) {
  SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance()->handleQMLKeyPress(key);
}

void GUI_ScreenManager_C::onMessageScreenKeyPress(int key) {
  SCR_MessagePresenter_C::Instance()->actionBarKeyEvent(key);
}

void GUI_ScreenManager_C::onMessageScreenHide() {
  if (SCR_BasePresenter_C* presenter = getCurrentScreenPresenter()) presenter->updateSystemStateWhenVisible();
}

void GUI_ScreenManager_C::onLevelingAidKeyPress(int key) {
  SCR_LevelingAidPresenter_C::Instance()->levelingAidKeyEvent(key);
}

void GUI_ScreenManager_C::levelingProcessChanged(bool processing) {
  SCR_LevelingAidPresenter_C::Instance()->updateProcessingState(processing);
}

// The cast gives null both for a page of another kind and for no page at all, so in either case
// nothing is refused.
bool GUI_ScreenManager_C::refusedDuringCapture(const char* function) const {
  const auto* work = dynamic_cast<const SCR_WorkPresenter_C*>(getCurrentScreenPresenter());
  if (work == nullptr || !work->captureRunning()) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused: a weight capture runs", function);
  return true;
}

void GUI_ScreenManager_C::showActivitySelectionScreen() {
  // Opening the area gives the capture up (its presenter releases it).
  if (refusedDuringCapture("showActivitySelectionScreen")) return;
  activitySelectionPresenter()->initializeData();
  // hideActivitySelectionScreen() undoes this, so the second display gets its data back when the
  // area closes.
  if (auto* balance = Balance()) balance->SetSecondDisplayNoData(true);
}

// Also runs on most page changes, when the area is usually closed. It still tries to end the
// splash first, then returns before touching the second display or the pop-up if nothing is open.
void GUI_ScreenManager_C::hideActivitySelectionScreen() {
  if (m_firstBootBalance) doQuitPlymouth();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "   --- hideActivitySelectionScreen:: hide activitity screen");
  auto* area = SCR_ActivityAreaDataHandler_C::Instance();
  if (!area->showAppSelectionScreen()) return;
  auto* balance = Balance();
  if (balance != nullptr) balance->SetSecondDisplayNoData(false);
  SCR_RegularScreenDataHandler_C::Instance()->set_IsShowFlyin(needShowFlyin());
  area->set_showAppSelectionScreen(false);
  if (balance != nullptr)
    balance->HidePopUpScreen(static_cast<BalanceBusiness::CFG_PopUpScreenType_E>(kActivitySelectionPopUp));
}

// Closes the service information and then brings back a system error message saved earlier, if
// there is one. The visible flag is cleared before the signal, so receivers already read the new
// state.
void GUI_ScreenManager_C::hideServiceInfoScreen() {
  m_serviceInfoScreenIsVisible = false;
  if (auto* balance = Balance())
    balance->HidePopUpScreen(static_cast<BalanceBusiness::CFG_PopUpScreenType_E>(kServiceInfoPopUp));
  emit serviceContactScreenVisibleChanged(false);
  const auto& message = SCR_MaintenanceDataHandler::Instance()->savedSystemErrorMessage();
  if (!message.saved) return;
  auto* messages = SCR_MessagePresenter_C::Instance();
  const auto code = static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(message.errorCode);
  const bool withValues = message.errorCode == kErrorCodeWithValues;
  switch (message.messageNumber) {
    case kSystemErrorInterruptMessage:
      // With error code 250 the two saved values are passed along; any other code gets 0 and 0 and
      // is identified by the code alone.
      messages->showSystemErrorInterruptScreen(withValues ? message.errorValue1 : 0,
                                               withValues ? message.errorValue2 : 0, code);
      break;
    case kSystemErrorDetailMessage:
      // Code 250 selects the screen that shows the two values; the other codes have a screen of
      // their own that takes the code.
      if (withValues)
        messages->showSystemErrorCommonDetailScreen(message.errorValue1, message.errorValue2);
      else
        messages->showSystemErrorCodeDetailScreen(code);
      break;
    case kSoftwareChangedMessage:
      messages->showSoftwareChangedScreen();
      break;
    default:
      break;
  }
}

}  // namespace HMI
