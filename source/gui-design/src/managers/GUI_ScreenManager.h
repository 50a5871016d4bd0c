#pragma once
// Decides which screen is visible ("ScreenManager"). It loads the QML root into the
// engine, holds the current page and its presenter, and is the common emitter of the
// signals the QML root listens to. Navigation, the screen stack, preloading and the
// global keys come with the screens; until then their entries are recorded.
// GUI thread; a process-wide singleton, never destroyed.

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <mutex>

class QQmlApplicationEngine;

namespace HMI {

class GUI_PageProvider_C;
class SCR_BasePresenter_C;

class GUI_ScreenManager_C : public QThread {
  Q_OBJECT

 public:
  static GUI_ScreenManager_C* Instance();

  void Initialize(QQmlApplicationEngine* engine);

  int getCurrentScreenID() const { return m_screenInfo.screenId; }
  SCR_BasePresenter_C* getCurrentScreenPresenter() const;
  // Until navigation is built, this makes a page current; the manager owns the
  // presenter from then on and deletes the one it replaces.
  void setCurrentScreen(int page, SCR_BasePresenter_C* presenter);

  void showScreen(int page, bool keep);
  void handleEULASwitch();

  Q_INVOKABLE void onGlobalKeyPress(int key);
  Q_INVOKABLE void onMessageScreenHide();
  Q_INVOKABLE void onQmlCompleted(QObject* container = nullptr);
  Q_INVOKABLE void createPreloadScreens(QObject* container);
  Q_INVOKABLE void hideActivitySelectionScreen();

 signals:
  void showCurrentPage(QString source, QObject* contextPresenter);
  void messageScreenVisibleChanged(bool isVisible, int level);
  void sleepModeScreenVisibleChanged(bool visible);
  void levelingAidScreenVisibleChanged(bool visible);
  void serviceContactScreenVisibleChanged(bool visible);
  void autoTriggerScreenVisibleChanged(bool visible);

 private:
  struct ScreenInfo {
    int screenId{0};
    SCR_BasePresenter_C* presenter{nullptr};
  };

  GUI_ScreenManager_C();
  ~GUI_ScreenManager_C() override;

  QQmlApplicationEngine* m_pEngine{nullptr};
  std::unique_ptr<GUI_PageProvider_C> m_pageProvider;
  ScreenInfo m_screenInfo;
  QObject* m_pContainer{nullptr};
  mutable std::mutex m_presenterMutex;
};

}  // namespace HMI
