/*
 * Holds the values that list and panel pages bind to and routes the pages' events to the presenter
 * on screen. The property writers are generated from two lists, and their signals carry changes to
 * QML. Each list event looks up the current regular presenter anew; row, nested-icon and tab
 * clicks save the scroll position before the presenter's handler can leave the list. A visible
 * list message takes row clicks ahead of the screen, and while tabs are locked a tab click changes
 * only the stored number. The current screen ID decides whether tableIndex or tabIndex names the
 * clicked tab.
 */
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"

#include <QFileInfo>

#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_DataProperty.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/regularscreen/SCR_RegularScreenDataHandler.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// Both pages keep their selected tab in tableIndex, but tabItemClicked treats only this first one
// as updating its tab numbers itself.
constexpr int kGeneralSettingsTopPage = 172;
constexpr int kUserManagementTopPage = 218;
constexpr uint32_t kUnits = 32;

// The message screens whose lists are regular lists too, and those that lock the tabs.
bool ListMessageSerial(int serial) { return serial == 153 || serial == 217; }
// Serial 134 is in this set only: it locks the tabs, but contentItemClicked does not divert row
// clicks to it.
bool TabLockingSerial(int serial) { return serial == 134 || serial == 153 || serial == 217; }

}  // namespace

SCR_RegularScreenDataHandler_C* SCR_RegularScreenDataHandler_C::Instance() {
  // A QObject belongs to the thread that creates it, so the first call has to come from the GUI
  // thread. Holding a pointer rather than an object means no destructor runs at program exit.
  static SCR_RegularScreenDataHandler_C* const instance = new SCR_RegularScreenDataHandler_C;
  return instance;
}

SCR_RegularScreenDataHandler_C::SCR_RegularScreenDataHandler_C() = default;

QVariantList SCR_RegularScreenDataHandler_C::DefaultBalanceInfoNetwork() {
  // The first inner list holds labels and the second values, matched by position. The label is
  // translated at the time of the call and stays in that language in the returned list.
  return {QStringList{tr("MAC address")}, QStringList{QString()}};
}

QVariantList SCR_RegularScreenDataHandler_C::DefaultBalanceInfoSoftwareOIML() {
  return {QStringList{QStringLiteral("ss")}, QStringList{QStringLiteral("vv")}};
}

// The args parameter brings its own parentheses, as the macro adds none after the signal name.
// Because there is no comparison, a directly connected slot that writes the same property again
// would recurse without end.
#define SCR_RSD_DEFINE_ACCESSOR(type, name, init, read, write, signal, params, args) \
  void SCR_RegularScreenDataHandler_C::write(const type& value) {                    \
    SCR_ASSERT_OWN_THREAD();                                                         \
    m_##name = value;                                                                \
    emit signal args;                                                                \
  }
SCR_REGULAR_ACCESSOR_PROPERTIES(SCR_RSD_DEFINE_ACCESSOR)
#undef SCR_RSD_DEFINE_ACCESSOR

#define SCR_RSD_DEFINE_SETTER(type, name, init, signal)                \
  void SCR_RegularScreenDataHandler_C::set_##name(const type& value) { \
    SCR_ASSERT_OWN_THREAD();                                           \
    if (SameValue<type>(m_##name, value)) return;                      \
    m_##name = value;                                                  \
    emit signal();                                                     \
  }
SCR_REGULAR_SETTER_PROPERTIES(SCR_RSD_DEFINE_SETTER)
#undef SCR_RSD_DEFINE_SETTER

void SCR_RegularScreenDataHandler_C::setPublishStatus(bool started) {
  m_publishStatus = started;
  emit publishStatusChanged(started);
}

void SCR_RegularScreenDataHandler_C::setUnitForProfileDetail(uint32_t unit) {
  if (unit >= kUnits) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "setUnitForProfileDetail",
                      static_cast<int>(unit));
    return;
  }
  m_unitForProfileDetail = unit;
}

void SCR_RegularScreenDataHandler_C::Initialize() { set_isPickerChineseUnit(false); }

void SCR_RegularScreenDataHandler_C::clearTitleBarTabs() {
  using Self = SCR_RegularScreenDataHandler_C;
  // These setters signal only on a change, so clearing a title bar that is already empty causes no
  // updates in QML.
  set_tabItemNumber(0);
  set_titleBarActive(true);
  // The setters share one signature, which lets a single loop clear them. The list is kept by
  // hand: a new text property for a tab has to be added here, or its value stays on the next page.
  for (void (Self::*clear)(const QString&) :
       {&Self::set_tabItem1Icon, &Self::set_tabItem1Text, &Self::set_tabItem1BottomIcon, &Self::set_tabItem1Status,
        &Self::set_tabItem2Icon, &Self::set_tabItem2Text, &Self::set_tabItem2BottomIcon, &Self::set_tabItem2TextOnIcon,
        &Self::set_tabItem2Status, &Self::set_tabItem3Icon, &Self::set_tabItem3Text, &Self::set_tabItem3BottomIcon,
        &Self::set_tabItem3Status, &Self::set_tabItem4Icon, &Self::set_tabItem4Text, &Self::set_tabItem4BottomIcon,
        &Self::set_tabItem4Status})
    (this->*clear)(QString());
}

// ---------------------------------------------------------------- list events

SCR_RegularBasePresenter_C* SCR_RegularScreenDataHandler_C::currentRegularPresenter(const char* function) {
  // The cast gives null both when there is no presenter and when it is of another kind, so the log
  // line does not tell these apart.
  auto* presenter =
      dynamic_cast<SCR_RegularBasePresenter_C*>(GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
  if (presenter == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return presenter;
}

bool SCR_RegularScreenDataHandler_C::ownTabNumbering() const {
  return m_currentScreenID == kGeneralSettingsTopPage || m_currentScreenID == kUserManagementTopPage;
}

void SCR_RegularScreenDataHandler_C::contentItemClicked(int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, itemIndex: %d", "contentItemClicked", itemIndex);
  auto* messages = SCR_MessagePresenter_C::Instance();
  // A visible message with any other serial does not take the click, which then goes to the
  // presenter of the current screen. The message presenter receives only the row, without a tab.
  if (messages->isVisible() && ListMessageSerial(messages->getMsgScreenSerialNumber())) {
    messages->contentItemClicked(itemIndex);
    return;
  }
  auto* presenter = currentRegularPresenter("contentItemClicked");
  if (presenter == nullptr) return;
  const auto tab = static_cast<QML_KeyEvent_E>(ownTabNumbering() ? m_tableIndex : m_tabIndex);
  // The position has to be read before the handler runs, since the handler may show another screen
  // and the container may go with its page.
  presenter->saveScrollBar(tab);
  presenter->contentItemClicked(tab, itemIndex);
}

void SCR_RegularScreenDataHandler_C::contentRadioClicked(int index) {
  auto* presenter = currentRegularPresenter("contentRadioClicked");
  if (presenter == nullptr) return;
  presenter->contentRadioClicked(index);
  // The signal follows the presenter's handler, so its slots see whatever state the handler has
  // set; without a regular presenter it is not sent.
  emit selectedRadioIndexChanged(index);
}

void SCR_RegularScreenDataHandler_C::contentNestCheckBoxClicked(int index, bool checked) {
  if (auto* presenter = currentRegularPresenter("contentNestCheckBoxClicked"))
    presenter->contentNestCheckBoxClicked(index, checked);
}

void SCR_RegularScreenDataHandler_C::contentNestIconClicked(int index) {
  auto* presenter = currentRegularPresenter("contentNestIconClicked");
  if (presenter == nullptr) return;
  presenter->saveScrollBar(static_cast<QML_KeyEvent_E>(m_tabIndex));
  presenter->contentNestIconClicked(index);
}

void SCR_RegularScreenDataHandler_C::contentTitleOnOffSwitch(bool isOnOff) {
  if (auto* presenter = currentRegularPresenter("contentTitleOnOffSwitch")) presenter->contentTitleOnOffSwitch(isOnOff);
}

void SCR_RegularScreenDataHandler_C::tabItemClicked(int index) {
  const bool own = ownTabNumbering();
  // A click on the tab already selected ends here, so its list is neither saved nor handled again.
  if (index == (own ? m_tableIndex : m_tabIndex)) return;
  const auto* maintenance = SCR_MaintenanceDataHandler::Instance();
  // Two cases lock the tabs: any visible message, or an entry from a message screen with serial
  // 134, 153 or 217, as reported by the maintenance data.
  const bool locked =
      (maintenance->isFromMessageScreenEnter() && TabLockingSerial(maintenance->messageScreenSerialNumber())) ||
      SCR_MessagePresenter_C::Instance()->isVisible();
  // The presenter is not told, so its current tab, its rows and the saved positions stay as they
  // are.
  if (locked) {
    if (own)
      set_tableIndex(index);
    else
      setTabIndex(index);
    return;
  }
  auto* presenter = currentRegularPresenter("tabItemClicked");
  if (presenter == nullptr) return;
  const auto tab = static_cast<QML_KeyEvent_E>(index);
  if (m_currentScreenID == kGeneralSettingsTopPage) {
    // This page updates its tab numbers itself.
    presenter->saveScrollBar(static_cast<QML_KeyEvent_E>(m_tableIndex));
  } else {
    // The save must come before setCurrentTabIndex, which replaces the tab being left. Going from
    // 21 to 22 saves slot 0, moves both indexes to 22, runs the handler and then restores slot 1
    // if that tab has a container.
    presenter->saveScrollBar(presenter->getCurrentTabIndex());
    setTabIndex(index);
    presenter->setCurrentTabIndex(tab);
  }
  // An override may build rows or change screens here, so the scroll position is restored only
  // afterwards, on whichever regular presenter is then current.
  presenter->handleTabItemClick(tab);
  // The click may have shown another screen.
  if (auto* now = currentRegularPresenter("tabItemClicked")) now->setScrollBar();
}

void SCR_RegularScreenDataHandler_C::createContentItems(QObject* container, int tabIndex) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createContentItems");
    return;
  }
  auto* presenter = currentRegularPresenter("createContentItems");
  if (presenter == nullptr || presenter->isDestroying()) return;
  // This call records the container that setScrollBar needs, so the order matters. The restore
  // works on the presenter's current tab, which need not be the tab just filled.
  presenter->createContentItems(container, static_cast<QML_KeyEvent_E>(tabIndex));
  if (!presenter->isDestroying()) presenter->setScrollBar();
}

void SCR_RegularScreenDataHandler_C::destoryContainerObject() {
  if (auto* presenter = currentRegularPresenter("destoryContainerObject")) presenter->destoryContainerObject();
}

void SCR_RegularScreenDataHandler_C::pickerKeyClicked(int index, int keyID) {
  if (auto* presenter = currentRegularPresenter("pickerKeyClicked"))
    presenter->handlePickerKeyClicked(static_cast<QML_PickerIndex_E>(index), static_cast<QML_PickerKey_E>(keyID));
}

void SCR_RegularScreenDataHandler_C::selectAllClicked(int index, int state) {
  if (auto* presenter = currentRegularPresenter("selectAllClicked"))
    presenter->handleSelectAllClicked(index, static_cast<QML_SelectAllState_E>(state));
}

// The leading colon is Qt's path form for embedded resources, giving ":/icons/x" here. An empty
// URL leaves just ":", which is not a file, so the answer is false.
bool SCR_RegularScreenDataHandler_C::isImageExist(const QString& file) const {
  // "qrc:///icons/x" without its first six characters is "/icons/x".
  return QFileInfo(QStringLiteral(":") + file.mid(6)).isFile();
}

}  // namespace HMI
