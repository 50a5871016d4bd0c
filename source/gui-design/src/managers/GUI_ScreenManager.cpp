#include "managers/GUI_ScreenManager.h"

#include <QQmlApplicationEngine>
#include <QUrl>

#include "balance/system/core/SYS_CallRecorder.h"
#include "common/GUI_PageProvider.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/managers/GUI_ScreenManager.cpp";
using BalanceBusiness::SYS_CallRecorder;
}  // namespace

GUI_ScreenManager_C* GUI_ScreenManager_C::Instance() {
  static GUI_ScreenManager_C* instance = new GUI_ScreenManager_C;
  return instance;
}

GUI_ScreenManager_C::GUI_ScreenManager_C() { SCR_RegularScreenDataHandler_C::Instance()->set_currentScreenID(0); }

GUI_ScreenManager_C::~GUI_ScreenManager_C() = default;

void GUI_ScreenManager_C::Initialize(QQmlApplicationEngine* engine) {
  if (engine == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Screen manager create fail because engine is null.");
    return;
  }
  m_pEngine = engine;
  m_pageProvider = std::make_unique<GUI_PageProvider_C>();
  m_pageProvider->initializePage();
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Begin to load main.qml");
  engine->addImportPath("qrc:/");
  engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
  if (engine->rootObjects().isEmpty()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "rootObjects is Empty !!!");
    return;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "End to load main.qml");
  showScreen(20, false);
}

SCR_BasePresenter_C* GUI_ScreenManager_C::getCurrentScreenPresenter() const {
  std::lock_guard<std::mutex> lock(m_presenterMutex);
  return m_screenInfo.presenter;
}

void GUI_ScreenManager_C::setCurrentScreen(int page, SCR_BasePresenter_C* presenter) {
  SCR_BasePresenter_C* previous = nullptr;
  {
    std::lock_guard<std::mutex> lock(m_presenterMutex);
    previous = m_screenInfo.presenter;
    m_screenInfo.presenter = presenter;
    m_screenInfo.screenId = page;
  }
  if (previous != presenter) delete previous;
  SCR_RegularScreenDataHandler_C::Instance()->set_currentScreenID(page);
}

void GUI_ScreenManager_C::showScreen(int page, bool keep) {
  SYS_CallRecorder::Record("GUI_ScreenManager_C::showScreen", page, keep ? 1 : 0);
}

void GUI_ScreenManager_C::handleEULASwitch() { SYS_CallRecorder::Record("GUI_ScreenManager_C::handleEULASwitch"); }

void GUI_ScreenManager_C::onGlobalKeyPress(int key) {
  SYS_CallRecorder::Record("GUI_ScreenManager_C::onGlobalKeyPress", key);
}

void GUI_ScreenManager_C::onMessageScreenHide() {
  SYS_CallRecorder::Record("GUI_ScreenManager_C::onMessageScreenHide");
}

void GUI_ScreenManager_C::onQmlCompleted(QObject* container) {
  SYS_CallRecorder::Record("GUI_ScreenManager_C::onQmlCompleted", container != nullptr ? 1 : 0);
}

void GUI_ScreenManager_C::createPreloadScreens(QObject* container) {
  m_pContainer = container;
  SYS_CallRecorder::Record("GUI_ScreenManager_C::createPreloadScreens", container != nullptr ? 1 : 0);
}

void GUI_ScreenManager_C::hideActivitySelectionScreen() {
  SYS_CallRecorder::Record("GUI_ScreenManager_C::hideActivitySelectionScreen");
}

}  // namespace HMI
