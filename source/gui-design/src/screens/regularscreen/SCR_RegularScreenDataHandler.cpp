#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_RegularScreenDataHandler_C* SCR_RegularScreenDataHandler_C::Instance() {
  static SCR_RegularScreenDataHandler_C* instance = new SCR_RegularScreenDataHandler_C;
  return instance;
}

void SCR_RegularScreenDataHandler_C::setLevelingAdiQmlFile(const QString& file) {
  m_levelingAdiQmlFile = file;
  emit levelingAdiQmlFileChanged();
}

void SCR_RegularScreenDataHandler_C::setTabIndex(int index) {
  m_tabIndex = index;
  emit tabIndexChanged(index);
}

void SCR_RegularScreenDataHandler_C::set_currentScreenID(int page) {
  if (m_currentScreenID == page) return;
  m_currentScreenID = page;
  emit currentScreenIDChanged();
}

void SCR_RegularScreenDataHandler_C::set_IsShowFlyin(bool shown) {
  if (m_isShowFlyin == shown) return;
  m_isShowFlyin = shown;
  emit IsShowFlyinChanged();
}

void SCR_RegularScreenDataHandler_C::set_sleepModeActive(bool active) {
  if (m_sleepModeActive == active) return;
  m_sleepModeActive = active;
  emit sleepModeActiveChanged();
}

void SCR_RegularScreenDataHandler_C::setPublishStatus(bool started) {
  m_publishStatus = started;
  emit publishStatusChanged(started);
}

void SCR_RegularScreenDataHandler_C::createContentItems(QObject* container, int tab) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_RegularScreenDataHandler_C::createContentItems",
                                            container != nullptr ? 1 : 0, tab);
}

}  // namespace HMI
