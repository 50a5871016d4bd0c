#pragma once
// Decides which screen is visible ("ScreenManager"). It loads the QML root into the
// engine, owns the screen stack, the current presenter and the page factory, shows
// pages by number, goes back, home and to the work page, and keeps the keyboard pages
// preloaded in QML. It is the common emitter of the signals the QML root listens to.
// Every key of the front keys and of the QML key buttons enters onGlobalKeyPress: its
// gates decide what power, home, tare and zero do and hand every other key to the
// current presenter.
//
// Navigation runs on the GUI thread. The manager's own thread only preloads; the
// set-up after a page has loaded is a queued call on the GUI thread. When both locks
// are needed, the screen mutex is taken before the presenter mutex.
// A process-wide singleton, never destroyed by the program.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "common/GUI_QMLDefinitions.h"

class QQmlApplicationEngine;

namespace HMI {

class GUI_PageProvider_C;
class SCR_BasePresenter_C;

class GUI_ScreenManager_C : public QThread {
  Q_OBJECT

 public:
  using ScreenStack = std::vector<std::pair<int, SCR_BasePresenter_C*>>;

  // Lives to the end of the process: there is no release.
  static GUI_ScreenManager_C* Instance();

  void Initialize(QQmlApplicationEngine* engine);
  void Uninitialize();

  // Navigation (GUI thread).
  void showScreen(int page, bool keep);
  void showNewScreen(int page, bool keep);
  void showStoredScreen(ScreenStack::iterator position, bool keep);
  void showScreenByPointer(int page, SCR_BasePresenter_C* presenter);
  void goToPreviousScreen();
  void goToWorkScreen();
  void goToWorkScreen_OnlyForActivityScreen();
  void goToHomeScreen();
  void handleApplicationSwitch();
  void handleEULASwitch();
  void showLogoutScreen();
  void showLevelingAidScreen();
  void showLevelingAdjustmentScreen();
  void savePreviousScreen();

  // Queries.
  int getCurrentScreenID() const { return m_screenInfo.screenId; }
  SCR_BasePresenter_C* getCurrentScreenPresenter() const;
  int getLastScreenID() const { return m_lastScreenId; }
  int getPendingScreenId() const { return m_pendingScreenId; }
  void setPendingScreenId(int page) { m_pendingScreenId = page; }
  int getTestWeightTopShortcutRollbackScreenId() const { return m_testWeightRollbackScreenId; }
  void setTestWeightTopShortcutRollbackScreenId(int page) { m_testWeightRollbackScreenId = page; }
  bool getServiceInfoScreenIsVisible() const { return m_serviceInfoScreenIsVisible; }
  void setServiceInfoScreenIsVisible(bool visible) { m_serviceInfoScreenIsVisible = visible; }
  bool isFirstBootBalance() const { return m_firstBootBalance; }
  bool isScreenSwitching() const { return m_isScreenSwitching; }
  bool isCurrentStacked() const { return m_isCurrentStacked; }
  ScreenStack::iterator findHistoryPair(int page);
  // The stacked pages, newest first.
  std::vector<int> stackedPages() const;
  static bool isWorkScreen(int page);
  static bool isSettingScreen(int page);
  static bool isMaintenanceScreen(int page);
  bool isPreloadScreen(int page) const;
  bool needShowFlyin() const;
  // The current page is a work screen whose weight capture runs (or was just asked
  // for): what would cover or leave it is refused, with a log line naming function.
  bool refusedDuringCapture(const char* function) const;
  bool isNeedHideActivityDocScreen(int page) const;
  int getMainScreenId() const;
  std::map<QString, QString> getChineseData() const { return m_chineseData; }
  GUI_PageProvider_C* getPageProvider() const { return m_pageProvider.get(); }

  static QString getIconImagePath(const QString& name);
  static QString getVisualImagePath(const QString& name);

  // Makes a page current without navigation (tests and the page viewer): the manager
  // owns the presenter from then on; the one it replaces is deleted once the call
  // chain has returned to the event loop.
  void setCurrentScreen(int page, SCR_BasePresenter_C* presenter);

  // Key gates (GUI thread).
  // Whether the host's key-control mode lets the key run here.
  bool getKeyControlModeIsExecutable(GUI_QMLDefinitions_C::QML_KeyEvent_E key);
  bool canDoTareZero() const;
  bool canDoPower() const;
  bool canDoHome() const;

  // Operations of the QML root and its pages.
  Q_INVOKABLE void onGlobalKeyPress(int key);
  Q_INVOKABLE void onCancelKeyPress_AutoTrigger(int key);
  Q_INVOKABLE void onMessageScreenKeyPress(int key);
  Q_INVOKABLE void onMessageScreenHide();
  Q_INVOKABLE void onLevelingAidKeyPress(int key);
  Q_INVOKABLE void onQmlCompleted(QObject* container = nullptr);
  Q_INVOKABLE void onQmlDestruction() {}
  Q_INVOKABLE void onCircleFinished(bool finished);
  Q_INVOKABLE void createPreloadScreens(QObject* container);
  Q_INVOKABLE void showActivitySelectionScreen();
  Q_INVOKABLE void hideActivitySelectionScreen();
  Q_INVOKABLE void levelingProcessChanged(bool processing);
  Q_INVOKABLE void hideServiceInfoScreen();

 public slots:
  int contentWidthOfString(const QString& text, const QString& family, int pointSize);

 signals:
  void showCurrentPage(QString source, QObject* contextPresenter);
  void messageScreenVisibleChanged(bool isVisible, int level);
  void sleepModeScreenVisibleChanged(bool visible);
  void levelingAidScreenVisibleChanged(bool visible);
  void serviceContactScreenVisibleChanged(bool visible);
  void autoTriggerScreenVisibleChanged(bool visible);

 protected:
  void run() override;

 private:
  struct ScreenInfo {
    int screenId{0};
    SCR_BasePresenter_C* presenter{nullptr};
  };

  GUI_ScreenManager_C();
  ~GUI_ScreenManager_C() override;

  // The set-up after a page with an item container has loaded, for the presenter that
  // was current then; GUI thread.
  void setupLoadedScreen(QPointer<SCR_BasePresenter_C> loaded, QPointer<QObject> container);
  void doQuitPlymouth();
  // Hands a presenter that leaves to its end: container released, detached, deleted
  // once the call chain (possibly one of its own handlers) has returned.
  void retirePresenter(SCR_BasePresenter_C* presenter);
  // Retires every stacked presenter in [begin, end) and removes the entries.
  void clearStackRange(ScreenStack::iterator begin, ScreenStack::iterator end);
  void retireUnstackedCurrent();
  void makeCurrent(int page, SCR_BasePresenter_C* presenter, bool keep);
  // True when the pending page was shown in place of a work page.
  bool enterWorkPage();
  void handlePowerKey();
  void handleLongPressPowerKey();
  // False when the key went to an overlay or was refused; true to pass it on.
  bool handleHomeKey();
  void handleTareZeroKey(bool tare);
  SCR_BasePresenter_C* activitySelectionPresenter();

  QQmlApplicationEngine* m_pEngine{nullptr};
  ScreenStack m_screenStack;
  std::unique_ptr<GUI_PageProvider_C> m_pageProvider;
  bool m_isCurrentStacked{false};
  ScreenInfo m_screenInfo;
  std::vector<int> m_preloadPages;
  std::map<QString, QString> m_chineseData;
  bool m_serviceInfoScreenIsVisible{false};
  int m_pendingScreenId{0};
  int m_lastScreenId{0};
  int m_testWeightRollbackScreenId{0};
  std::atomic<int> m_runMode{-1};
  QPointer<QObject> m_pContainer;
  QPointer<QObject> m_obj;
  // Recursive: presenter hooks run under them and may ask the manager again.
  mutable std::recursive_mutex m_screenMutex;
  mutable std::recursive_mutex m_presenterMutex;
  // Guards the preload list and hands the container to the preload run.
  mutable std::mutex m_preloadMutex;
  bool m_firstBootBalance{true};
  SCR_BasePresenter_C* m_activitySelectionPresenter{nullptr};
  bool m_isScreenSwitching{false};
  QString m_strPageSource;
  bool m_startCostLogged{false};
};

}  // namespace HMI
