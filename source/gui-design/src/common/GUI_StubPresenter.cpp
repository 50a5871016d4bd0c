#include "common/GUI_StubPresenter.h"

#include <QString>
#include <string>

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

using BalanceBusiness::SYS_CallRecorder;

SCR_StubPresenter_C::SCR_StubPresenter_C(int page, std::initializer_list<int> arguments)
    : SCR_RegularBasePresenter_C(page), m_arguments(arguments) {}

SCR_StubPresenter_C::~SCR_StubPresenter_C() { SYS_CallRecorder::Record("presenter deleted", m_screenId); }

void SCR_StubPresenter_C::initializeData() { SYS_CallRecorder::Record("initializeData", m_screenId); }

void SCR_StubPresenter_C::setupScreen() { SYS_CallRecorder::Record("setupScreen", m_screenId); }

void SCR_StubPresenter_C::destoryContainerObject() {
  SCR_BasePresenter_C::destoryContainerObject();
  SYS_CallRecorder::Record("destoryContainerObject", m_screenId);
}

void SCR_StubPresenter_C::handleCustomEvent(int type) {
  SYS_CallRecorder::Record("SCR_StubPresenter_C::handleCustomEvent", m_screenId, type);
  SCR_BasePresenter_C::handleCustomEvent(type);
}

void SCR_StubPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_CallRecorder::Record("SCR_StubPresenter_C::handleKeyEvent", m_screenId, key);
  SCR_BasePresenter_C::handleKeyEvent(key);
}

void SCR_StubPresenter_C::handleHomeKey() {
  SYS_CallRecorder::Record("SCR_StubPresenter_C::handleHomeKey", m_screenId);
  SCR_BasePresenter_C::handleHomeKey();
}

void SCR_StubPresenter_C::inputBarKeyHandle(int key) {
  SYS_CallRecorder::Record("SCR_StubPresenter_C::inputBarKeyHandle", key);
}

void SCR_StubPresenter_C::numberKeyHandle(QChar key) {
  SYS_CallRecorder::Record("SCR_StubPresenter_C::numberKeyHandle " + QString(key).toStdString());
}

void SCR_StubPresenter_C::alphaKeyHandle(QChar key) {
  SYS_CallRecorder::Record("SCR_StubPresenter_C::alphaKeyHandle " + QString(key).toStdString());
}

void SCR_StubPresenter_C::selectionKeyHandle(QString text) {
  SYS_CallRecorder::Record("SCR_StubPresenter_C::selectionKeyHandle " + text.toStdString());
}

void SCR_StubPresenter_C::recordCallback(const char* name, std::initializer_list<int> arguments) {
  std::string call = std::string(name) + " " + std::to_string(m_screenId);
  for (const int argument : arguments) call += " " + std::to_string(argument);
  SYS_CallRecorder::Record(call);
}

}  // namespace HMI
