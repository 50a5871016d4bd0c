#include "screens/messagescreens/SCR_StatusNotificationsDetailsPresenter.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_SystemNotificationsListPresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/messagescreens/SCR_StatusNotificationsDetailsPresenter.cpp";

constexpr int kFromElsewherePage = 360;
constexpr const char* kWarning = "value_warning_header";
constexpr const char* kDrillDown = "drill_down_header";

struct Row {
  int type;
  const char* label;
  const char* icon;
  const char* right;
};

constexpr Row kRows[] = {
    {1, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weight out of range"), kWarning, nullptr},
    {2, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weight out of initial zero range"),
     kWarning, kDrillDown},
    {3, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weight out of initial zero range"),
     kWarning, kDrillDown},
    {4, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weight out of zero range"), kWarning,
     kDrillDown},
    {5, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weight out of zero range"), kWarning,
     kDrillDown},
    {6, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weight out of tare range"), kWarning,
     kDrillDown},
    {7, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weight out of tare range"), kWarning,
     kDrillDown},
    {8, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weight out of range"), kWarning, nullptr},
    {11, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Value in tolerance"), "check_ok_header",
     nullptr},
    {12, nullptr, "check_nok_header", nullptr},  // below or above, from the weight
    {13, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Value status undefined"),
     "check_undefined_header", nullptr},
    {31, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Smallest net weight"), "brevolt_header",
     nullptr},
    {32, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weight below smallest net weight"),
     "brevolt_red_header", nullptr},
    {46, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Unstable weight"),
     "value_unstable_header", nullptr},
    {47, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Net weight"), "value_net_header",
     nullptr},
    {48, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Calculated value"),
     "value_calculated_header", nullptr},
    {49, QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Total value"), "value_total_header",
     nullptr},
};

const Row* RowOf(int type) {
  for (const Row& row : kRows) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

QString Translated(const char* text) {
  return QCoreApplication::translate("HMI::SCR_StatusNotificationsDetailsPresenter_C", text);
}

bool IsRangeType(int type) { return type >= 2 && type <= 7; }
bool IsMarker(int type) { return type == 30 || type == 45; }

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_WorkScreenDataHandler_C* WorkScreen() { return SCR_WorkScreenDataHandler_C::Instance(); }

// The current weight; false before the first.
bool CurrentWeight(BalanceBusiness::APP_WeighingInfo_ST& weight) {
  auto* model = GUI_ModelManager_C::Instance()->GetWeighingModle();
  return model != nullptr && model->GetCurrentWeight(weight);
}

QString SmallestNetWeight() {
  auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  if (balance == nullptr) return {};
  BalanceBusiness::CFG_Tolerance_Profile_ST profile{};
  if (!balance->GetSelectedWeighingProfileSettingData(profile)) return {};
  using P = BalanceBusiness::CFG_Tolerance_Profile_ST;
  const char* text = reinterpret_cast<const char*>(profile.bytes + P::kSmallestNetWeight);
  uint32_t unit = 0;
  std::memcpy(&unit, profile.bytes + P::kSmallestNetWeightUnit, sizeof unit);
  return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, P::kSmallestNetWeightField))) + QLatin1Char(' ') +
         GUI_ScreenUtility_C::getWeightUnitString(static_cast<Utilities::WP_UNIT_tUnit>(unit));
}

}  // namespace

GUI_QMLDefinitions_C::QML_ControlState_E SCR_StatusNotificationsDetailsPresenter_C::getItemStates(int type) {
  switch (type) {
    case 1:
    case 8:
    case 11:
    case 12:
    case 13:
    case 31:
    case 32:
    case 46:
    case 47:
    case 48:
    case 49:
      return State_AN;
    default:
      return State_AE;
  }
}

void SCR_StatusNotificationsDetailsPresenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  m_iconList = WorkScreen()->getDisplayedIconList();
}

void SCR_StatusNotificationsDetailsPresenter_C::setupScreen() {
  Data()->set_tabItemNumber(0);  // no tabs; a result overview below may have left its own
  setTabIndex();
  setContentTitle();
  setActionBar();
  setTitleBar();
}

void SCR_StatusNotificationsDetailsPresenter_C::setContentTitle() {
  Data()->setContentTitleType(0);
  Data()->setContentTitleMainText(
      Translated(QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "Weighing value status")));
}

void SCR_StatusNotificationsDetailsPresenter_C::setTitleBar() {
  Data()->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("balance_header_dark")));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_StatusNotificationsDetailsPresenter_C::setActionBar() {
  SCR_SystemNotificationsListPresenter_C::SetCloseAndOkActionBar();
}

void SCR_StatusNotificationsDetailsPresenter_C::createGenericContentItems(QObject* container) {
  m_rows.clear();
  for (const int type : m_iconList) {
    if (IsRangeType(type)) {
      createOneListItem(container, type);
      return;
    }
  }
  for (const int type : m_iconList) createOneListItem(container, type);
}

QString SCR_StatusNotificationsDetailsPresenter_C::getItemLabel(int type) {
  if (type == 12) {
    BalanceBusiness::APP_WeighingInfo_ST weight{};
    if (!CurrentWeight(weight)) return {};
    return weight.toleranceData1 == 1 ? Translated(QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C",
                                                                     "Value below tolerance"))
                                      : Translated(QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C",
                                                                     "Value above tolerance"));
  }
  const Row* row = RowOf(type);
  return row != nullptr && row->label != nullptr ? Translated(row->label) : QString();
}

QString SCR_StatusNotificationsDetailsPresenter_C::getItemValue(int type) {
  switch (type) {
    case 1:
    case 8:
      return WorkScreen()->getWeightRange();
    case 11: {
      BalanceBusiness::APP_WeighingInfo_ST weight{};
      if (!CurrentWeight(weight)) return {};
      if (weight.toleranceZone == 2)
        return Translated(QT_TRANSLATE_NOOP("HMI::SCR_StatusNotificationsDetailsPresenter_C", "On target"));
      return WorkScreen()->getCheckWeighing_ValueInTolerance_DifferenceValue(
          2, static_cast<unsigned short>(weight.toleranceData2));
    }
    case 31:
    case 32:
      return SmallestNetWeight();
    default:
      return {};
  }
}

const char* SCR_StatusNotificationsDetailsPresenter_C::getItemIcon(int type) {
  if (type == 47 && WorkScreen()->isPortugalBrazilIcon()) return "value_net_brazil_header";
  const Row* row = RowOf(type);
  return row != nullptr ? row->icon : nullptr;
}

const char* SCR_StatusNotificationsDetailsPresenter_C::getItemRightIcon(int type) {
  const Row* row = RowOf(type);
  return row != nullptr ? row->right : nullptr;
}

void SCR_StatusNotificationsDetailsPresenter_C::createOneListItem(QObject* container, int type) {
  if (IsMarker(type)) return;
  const QString label = getItemLabel(type);
  const QString value = getItemValue(type);
  const char* icon = getItemIcon(type);
  const char* right = getItemRightIcon(type);
  const QML_ControlState_E state = getItemStates(type);
  if (right != nullptr && !value.isEmpty())
    createLeftIconMainlineSublineWithRightIconNewItem(container, type, icon, label, value, right, state);
  else if (right != nullptr)
    createLeftIconValueRightIconNewItem(container, type, icon, label, right, state);
  else if (!value.isEmpty())
    createLeftIconMainlineSublineNewItem(container, type, icon, label, value, state);
  else
    createLeftIconValueNewItem(container, type, icon, label, state);
  m_rows.append(type);
}

void SCR_StatusNotificationsDetailsPresenter_C::contentItemClicked(int tab, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d",
                    "contentItemClicked", tab, itemIndex);
  // Only a touchable row the page shows opens its message.
  if (!m_rows.contains(itemIndex) || getItemStates(itemIndex) != State_AE) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "contentItemClicked: type %d is not listed",
                      itemIndex);
    return;
  }
  auto* messages = SCR_MessagePresenter_C::Instance();
  switch (itemIndex) {
    case 2:
    case 3:
      messages->showWeightOutOfInitZeroMessageScreen(itemIndex == 2);
      break;
    case 4:
    case 5:
      messages->showWeightOutOfZeroTareMessageScreen(true, itemIndex == 4);
      break;
    case 6:
    case 7:
      messages->showWeightOutOfZeroTareMessageScreen(false, itemIndex == 6);
      break;
    default:
      break;
  }
}

void SCR_StatusNotificationsDetailsPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                    static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Back:
    case QML_KeyEvent_E_Regular_Confirm:
      if (m_screenId == kFromElsewherePage)
        GUI_ScreenManager_C::Instance()->goToPreviousScreen();
      else
        SCR_SystemNotificationsListPresenter_C::LeaveToWorkScreen(m_transferPage);
      return;
    case QML_KeyEvent_E_Home:
      return;
    default:
      SCR_RegularBasePresenter_C::handleKeyEvent(key);
  }
}

void SCR_StatusNotificationsDetailsPresenter_C::ConfirmButtonHandler() {
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

}  // namespace HMI
