/*
 * Fills the Main tab of piece counting with two rows, the reference panel and the target with its
 * tolerances. createContainContent_Main first has setMainContentItems copy the reference from the
 * snapshot into members, then builds the panel from them; setTargetTolContentItem reads the
 * snapshot directly. A click on a row opens its page, and the start of publishing puts the rows
 * into State_IN.
 */
#include "screens/settingscreens/contextualsettings/applications/piececounting/SCR_PieceCountingSettingPresenter.h"

#include <QStringList>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Format.h"
#include "common/UTL_Parse.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/piececounting/SCR_PieceCountingTargetAndToleranceSettingPresenter.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/piececounting/"
    "SCR_PieceCountingSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr uint32_t kBalanceEventPublishStarted = 132;
// Upper bound for the unit read from the snapshot; it is tested before the unit is used to look up
// decimals and a unit name.
constexpr unsigned kHighestUnit = 31;
// Smallest reference count shown while approval restrictions apply.
constexpr unsigned short kRestrictedMinimum = 10;
constexpr int kReferencePage = 42;
constexpr int kTargetTolerancePage = 419;
constexpr int kFormatCapacity = 20;

}  // namespace

SCR_PieceCountingSettingPresenter_C::SCR_PieceCountingSettingPresenter_C(int page)
    : SCR_ApplicationSettingTopLevelPresenter_C(page) {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab1);
  m_itemState = State_AE;
}

void SCR_PieceCountingSettingPresenter_C::initializeData() {
  SCR_ContextualSettingPresenter_C::initializeData();
  initTabModel();
}

void SCR_PieceCountingSettingPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  // The rows are set to State_IN before the event goes on to the base class, which gets this event
  // like the others.
  if (event == kBalanceEventPublishStarted) {
    set_publishStart(true);
    updateAllListItemStatus(State_IN);
  }
  SCR_ApplicationSettingTopLevelPresenter_C::handleBalanceEvent(event);
}

void SCR_PieceCountingSettingPresenter_C::setTitleBar() {
  // The tab model is made in initializeData.
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  const QString top = GUI_ScreenManager_C::getIconImagePath(QStringLiteral("counting_header_dark"));
  const QString bottom = GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark"));
  // Set only on a difference, so a repeated call does not assign the same path again.
  if (data->titleBarTopIcon() != top) data->set_titleBarTopIcon(top);
  if (data->titleBarTopBottomIcon() != bottom) data->set_titleBarTopBottomIcon(bottom);
}

void SCR_PieceCountingSettingPresenter_C::handleMainSettingItemClick(int item) {
  // The numbers match the row indexes 0 and 1 used when the rows are built.
  if (item == 0) openPage(kReferencePage, true);
  if (item == 1) openPage(kTargetTolerancePage, true);
}

// Reads the reference into the members in steps, and an early return leaves the rest as it was.
// When the unit is out of range, the piece count is already the new one while the weight text and
// the mode keep their earlier values.
void SCR_PieceCountingSettingPresenter_C::setMainContentItems() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                      "setMainContentItems");
    return;
  }
  if (!settingAccessReady("setMainContentItems") || !balanceAccessReady("setMainContentItems")) return;
  const auto* snapshot = applicationSnapshot("setMainContentItems");
  if (snapshot == nullptr) return;
  unsigned short pieces = snapshot->getPieceCountingNumber();
  // Starts at 0 because the call's result is ignored: if the call leaves it untouched, no
  // restriction applies.
  unsigned short restrictions = 0;
  (void)m_settingAccess->getApprovalRestrictionsBehavior(restrictions);
  // Raises the shown count only. With restrictions a stored 5 is shown as 10 and a stored 20 stays
  // 20; the snapshot keeps its own number.
  if (restrictions != 0 && pieces < kRestrictedMinimum) pieces = kRestrictedMinimum;
  m_picNum = pieces;
  const std::string weight = snapshot->getPieceWeight();
  const auto unit = snapshot->getPieceWeightUnit();
  if (unit > kHighestUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "weightUnit is invalid, fun: %s, unit: %d", "setMainContentItems",
                      static_cast<int>(unit));
    return;
  }
  double value = 0;
  // The cursor points into the local string, which therefore has to live until the parse is done.
  // An empty or unreadable weight counts as 0.
  const char* cursor = weight.c_str();
  if (weight.empty() || Utilities::UTL_PARSE_Double(&cursor, &value) != 1) value = 0;
  // Zero-filled, so the buffer reads as an empty text if nothing is written to it. The formatting
  // call is given the capacity and two more than the unit's GetUnitDP, for example 5 for a unit
  // with 3.
  char buffer[kFormatCapacity] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, m_balanceAccess->GetUnitDP(unit) + 2, kFormatCapacity, value);
  m_pieceAverageWeight =
      QString::fromLatin1(buffer) + QStringLiteral(" ") + GUI_ScreenUtility_C::getWeightUnitString(unit);
  m_pieceAverageWeightMode = static_cast<int>(snapshot->getPieceWeightModeType());
}

void SCR_PieceCountingSettingPresenter_C::createContainContent_Main() {
  // Tested before anything is read; without a container neither row is built.
  if (containerFor("createContainContent_Main") == nullptr) return;
  setMainContentItems();
  // Built from the members even when they could not be read.
  createPieceCountingReferenceComponent(row(0, m_itemState), 0, m_itemState, m_pieceAverageWeightMode, m_picNum,
                                        m_pieceAverageWeight);
  setTargetTolContentItem();
}

QString SCR_PieceCountingSettingPresenter_C::piecesOrPercent(double value, bool percent) const {
  // A percentage keeps its fraction for percentText, while a piece count is cut to whole pieces:
  // 12.9 gives "12 PCS".
  if (percent) return percentText(value);
  return QString::number(SCR_PieceCountingTargetAndToleranceSettingPresenter_C::wholePieces(value)) +
         QStringLiteral(" PCS");
}

void SCR_PieceCountingSettingPresenter_C::setTargetTolContentItem() {
  auto* snapshot = applicationSnapshot("setTargetTolContentItem");
  if (snapshot == nullptr || containerFor("setTargetTolContentItem") == nullptr) return;
  if (!snapshot->isTargetAndTolerancesOn()) {
    createLabelValueNewItem(row(1, m_itemState), 1, tr("Target and tolerances"), tr("Inactive"), m_itemState);
    return;
  }
  // The list holds pairs of a title and its value, so every addition has to add both. It ends with
  // four texts for a common tolerance and with six for separate ones.
  QStringList texts{tr("Target weight"), piecesOrPercent(snapshot->getTargetWeight(), false)};
  // The common tolerance takes precedence: while it is on, the separate upper and lower settings
  // are not shown. Otherwise both separate lines appear, and one that is off reads "Inactive"
  // instead of being left out.
  if (snapshot->isUpperLowerToleranceOn()) {
    texts << QStringLiteral("± ") + tr("Tolerances")
          << QStringLiteral("± ") +
                 piecesOrPercent(snapshot->getUpperLowerToleranceValue(), snapshot->isUpperLowerToleranceByPercent());
  } else {
    texts << QStringLiteral("+ ") + tr("Tolerance")
          << (snapshot->isUpperToleranceOn()
                  ? QStringLiteral("+ ") +
                        piecesOrPercent(snapshot->getUpperToleranceValue(), snapshot->isUpperToleranceByPercent())
                  : tr("Inactive"));
    texts << QStringLiteral("- ") + tr("Tolerance")
          << (snapshot->isLowerToleranceOn()
                  ? QStringLiteral("- ") +
                        piecesOrPercent(snapshot->getLowerToleranceValue(), snapshot->isLowerToleranceByPercent())
                  : tr("Inactive"));
  }
  createContentPanelMultilineItem(row(1, m_itemState), 1, texts, m_itemState, false);
}

}  // namespace HMI
