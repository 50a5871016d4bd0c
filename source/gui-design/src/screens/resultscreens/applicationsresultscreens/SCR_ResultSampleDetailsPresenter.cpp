/*
 * Builds the details page of one sample of the running series and lets the user step to its
 * neighbours. The position comes from the contextual data handler, and the title, action bar, list
 * and click handler each fetch a fresh result snapshot and check that position against its
 * sampleCount. A page key goes through handleKeyEvent to step, which moves the shared position and
 * then rebuilds the list and title from it. Rows are numbered while setDetailsInfo adds them, and
 * contentItemClicked relies on that numbering to recognise the identification row. The access
 * checks come before any use of m_balanceAccess.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSampleDetailsPresenter.h"

#include <cstring>
#include <memory>

#include "balance/applications/APP_StateData.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using ResultSeries::CurrentApplication;
constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_ResultSampleDetailsPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_ResultSampleDetailsPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;

// The class serves more than one page; on this one the list starts with the coloured tolerance
// header instead of the plain panel top.
constexpr int kCheckWeighingDetails = 105;
constexpr int kFullTextPage = 111;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

// "-0.012" reads "- 0.012", "+0.5" "+ 0.5", an unsigned "1.2" "+ 1.2"; then the unit.
QString DeviationText(const ADP_ApplicationSamples_ST& sample) {
  // replace() changes every matching character in the text, so this relies on the sign being the
  // only '-' or '+' in it.
  QString text = ResultSeries::Text(sample.differenceToTarget);
  if (text.startsWith(QLatin1Char('-'))) {
    text.replace(QLatin1Char('-'), QStringLiteral("- "));
  } else if (text.startsWith(QLatin1Char('+'))) {
    text.replace(QLatin1Char('+'), QStringLiteral("+ "));
  } else {
    text.prepend(QStringLiteral("+ "));
  }
  return text + QLatin1Char(' ') + ResultSeries::Text(sample.differenceUnit);
}

bool AnyTolerance(const APP_TargetTolerancesData_ST& tt) {
  // A target weight alone does not count as a tolerance; only the symmetric, upper and lower
  // switches do.
  return tt.toleranceSymmetric || tt.toleranceUpperOn || tt.toleranceLowOn;
}

}  // namespace

SCR_ResultSampleDetailsPresenter_C::SCR_ResultSampleDetailsPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {}

void SCR_ResultSampleDetailsPresenter_C::initializeData() {
  // The base initialisation is skipped entirely when the setting access is not ready.
  if (!settingAccessReady("initializeData")) return;
  SCR_SettingBasePresenter_C::initializeData();
}

// ---------------------------------------------------------------- state texts

QString SCR_ResultSampleDetailsPresenter_C::convertResultStateToString(int state) const {
  return ResultSeries::ResultStateText(kContext, state);
}

QString SCR_ResultSampleDetailsPresenter_C::convertLevelStateToString(int state) const {
  return ResultSeries::LevelStateText(kContext, state);
}

QString SCR_ResultSampleDetailsPresenter_C::convertSmallestNetWeightStateToString(int state) const {
  return ResultSeries::SmallestNetWeightStateText(kContext, state);
}

// This page's copy reads "Not defined" for tolerance state 2.
QString SCR_ResultSampleDetailsPresenter_C::convertToleranceStateToString(int state) const {
  return ResultSeries::ToleranceStateText(kContext, state, "Not defined");
}

// ---------------------------------------------------------------- bars

void SCR_ResultSampleDetailsPresenter_C::setTitleBar() {
  Data()->set_tabItemNumber(0);  // no tabs; the overview below may have left its own
  Data()->set_titleBarTopIcon(Icon("list_numbered_samples_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_ResultSampleDetailsPresenter_C::setContentTitle() {
  if (!balanceAccessReady("setContentTitle")) return;
  // Zero-initialised because the getter's return value is dropped: if the call leaves the record
  // untouched, sampleCount is 0 and the series is treated as empty.
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, CurrentApplication());
  const int position = Context()->resultDetailsCurrentIndex();
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  // Positions count from 0 and the title from 1: position 2 with designation "A" gives "3 A". A
  // position outside the series shows the number alone, while a missing sample inside it keeps the
  // previous title.
  QString title = QString::number(position + 1);
  if (position >= 0 && position < result.sampleCount) {
    const ADP_ApplicationSamples_ST* sample = ResultSeries::SampleAt(result, position);
    if (sample == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "setContentTitle");
      return;
    }
    title += QLatin1Char(' ') + ResultSeries::Text(sample->designation);
  }
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

void SCR_ResultSampleDetailsPresenter_C::setActionBar() {
  if (!balanceAccessReady("setActionBar")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, CurrentApplication());
  auto* data = Data();
  data->set_ActionBarTwoCenter21IconSource(Icon("left_action_center_32_s"));
  data->set_ActionBarTwoCenter22IconSource(Icon("right_action_center_33_s"));
  ResultSeries::SetActionBar(QML_ActionBarTop_E_BackButton, QML_ActionBarCenter_E_ThreeIconCenter,
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  // The same shift from 0-based position to 1-based number as in the title: position 2 of 12
  // samples shows 3 and 12. Both values are written only when they changed.
  const int number = Context()->resultDetailsCurrentIndex() + 1;
  if (data->actionBarCenterTopNumber() != number) data->setActionBarCenterTopNumber(number);
  if (data->actionBarCenterTopTotalNum() != result.sampleCount) data->setActionBarCenterTopTotalNum(result.sampleCount);
  data->set_saveButtonActive(true);
}

// ---------------------------------------------------------------- the list

void SCR_ResultSampleDetailsPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  // The base class goes first; setDetailsInfo then empties the container of the current tab and
  // fills it with the sample's rows.
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  setDetailsInfo();
}

// Builds the list from top to bottom, so the call order is the display order. index numbers only
// the content rows; panel tops, dividers and the bottom take no number. A new row must use index++
// like the others, or the rows after it get numbers that no longer match their clicks.
void SCR_ResultSampleDetailsPresenter_C::setDetailsInfo() {
  if (!balanceAccessReady("setDetailsInfo")) return;
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  // The snapshot stays alive while this build runs, whatever the application does.
  BALApplicationResult result{};
  const APP_ApplicationType_E type = CurrentApplication();
  (void)m_balanceAccess->GetApplicationResult(result, type);
  const int position = Context()->resultDetailsCurrentIndex();
  // 0 means "no identification row". That works because row 0 is taken by the exclusion or result
  // state row. The reset stands before the early returns so that a row number from the previous
  // sample cannot survive them.
  m_idItemIndex = 0;
  // Returning here, before removeAllItems, leaves the items already in the container in place.
  if (position < 0 || position >= result.sampleCount) return;
  const ADP_ApplicationSamples_ST* sample = ResultSeries::SampleAt(result, position);
  if (sample == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s", "setDetailsInfo");
    return;
  }
  removeAllItems(container);
  if (m_screenId == kCheckWeighingDetails) {
    addToleranceHeader(container, *sample);
  } else {
    createPanelItemTop(container, State_AN);
  }
  int index = 0;
  // Exclusion wins over the result state: an excluded sample shows no OK or Not OK row. Each
  // branch adds exactly one row, so the next free number is 1 in all three cases.
  if (sample->excluded != 0) {
    createPanelItemCenterHeight2(container, index++, tr("Excluded from statistics"), "message_excluded_header_bright",
                                 State_AN);
  } else if (sample->resultState == 1) {
    createPanelItemCenterIconLabelValue(container, index++, tr("Result state"), tr("Not OK"),
                                        "message_critical_header_bright", true, State_AN);
  } else {
    createPanelItemCenterIconLabelValue(container, index++, tr("Result state"), tr("OK"),
                                        "message_confirmation_header_bright", false, State_AN);
  }
  createPanelItemDividerTop(container, State_AN);

  // A sample without identification lines gets no row and uses up no number, and m_idItemIndex
  // stays 0. Otherwise the row is number 1 and is remembered for the click handler.
  const auto lines = ResultSeries::SampleIdLines(sample->ids);
  if (!lines.empty()) {
    const bool wide = ResultSeries::NeedsFullText(lines);
    m_idItemIndex = index;
    createContentPanelMultilineItem(container, index++, ResultSeries::LabelValueList(lines), wide ? State_AE : State_AN,
                                    !wide);
  }
  createPanelItemDividerBottom(container, State_AN);

  // Net and tare come together with a tare; without one the gross weight stands alone.
  const bool net = sample->tarePresent != 0;
  const bool tare = sample->grossPresent != 0;
  const bool info = sample->infoPresent != 0;
  if (net)
    createPanelItemCenter(container, index++, tr("Net weight"), ResultSeries::Text(sample->netText), false, State_AN);
  if (tare)
    createPanelItemCenter(container, index++, tr("Tare weight"), ResultSeries::Text(sample->tareText), false, State_AN);
  // The taller gross row is used only when no other weight is listed. A sample with just an info
  // weight gets the normal gross row followed by the info row.
  if (!net && !tare && !info) {
    createPanelItemLabelValueCenterHeight2(container, index++, tr("Gross weight"),
                                           ResultSeries::Text(sample->grossText), State_AN, false);
  } else {
    createPanelItemCenter(container, index++, tr("Gross weight"), ResultSeries::Text(sample->grossText), false,
                          State_AN);
  }
  if (info)
    createPanelItemCenter(container, index++, tr("Info weight"), ResultSeries::Text(sample->infoText), false, State_AN);

  // The helper advances index by reference, so the time stamp continues the numbering. A false
  // result ends the list here, before the time stamp and the rows after it.
  if (type == APP_TYPE_PIECE_COUNTING && !addPieceCountingLines(container, *sample, index)) return;

  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, index++, tr("Time stamp"),
                                         GUI_ScreenUtility_C::formatClockString(sample->clock), State_AN, false);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  // The row's flag is set only when a level restriction applies and the level state is not 2;
  // without a restriction no level state sets it.
  createPanelItemCenter(container, index++, tr("Level state"), convertLevelStateToString(sample->levelState),
                        sample->levelRestriction != 0 && sample->levelState != 2, State_AN);
  // A value outside 0 to 2 leaves the row out altogether; only state 2 sets the flag.
  if (sample->brevoltState >= 0 && sample->brevoltState <= 2) {
    createPanelItemCenterValueAutoWrapNarrow(container, index++, tr("Smallest net weight state"),
                                             convertSmallestNetWeightStateToString(sample->brevoltState),
                                             sample->brevoltState == 2, State_AN);
  }
  // The && chain calls the helper only for the other application types, so dynamic weighing and
  // totaling go straight to the panel bottom. The bottom must stay the last item.
  if (type != APP_TYPE_DYNAMIC_WEIGHING && type != APP_TYPE_TOTALING && !addToleranceLines(container, *sample, index))
    return;
  createPanelItemBottom(container, State_AN);
}

void SCR_ResultSampleDetailsPresenter_C::addToleranceHeader(QObject* container,
                                                            const ADP_ApplicationSamples_ST& sample) {
  struct Colours {
    const char* top;
    const char* divider;
    const char* centre;
    const char* icon;
  };
  static constexpr Colours kGreen{
      "qrc:///skins/content_panel_item_top_ok", "qrc:///skins/content_panel_item_divider_top_ok",
      "qrc:///skins/content_panel_item_center_height_2_ok", "check_ok_negative_header_bright_ok"};
  static constexpr Colours kGrey{
      "qrc:///skins/content_panel_item_top_dn", "qrc:///skins/content_panel_item_divider_top_dn",
      "qrc:///skins/content_panel_item_center_height_2_dn", "check_undefined_negative_header_bright_dn"};
  static constexpr Colours kRed{
      "qrc:///skins/content_panel_item_top_no", "qrc:///skins/content_panel_item_divider_top_no",
      "qrc:///skins/content_panel_item_center_height_2_no", "check_nok_negative_header_bright_no"};
  // Grey and "Undefined tolerance" are the starting values, so a case that changes nothing still
  // draws a complete header. This covers state 2, states 1 and 3 without limits, and the logged
  // default, which includes state 0.
  const Colours* colours = &kGrey;
  QString first = tr("Undefined tolerance");
  QString second;
  const bool limits = AnyTolerance(sample.targetTolerance);
  switch (sample.toleranceState) {
    case 1:
    case 3:
      // States 1 and 3 turn green only if the sample carries at least one active tolerance. With
      // one, state 1 reads "On target", and state 3 with a difference of "-0.012" and unit "g"
      // reads "- 0.012 g".
      if (limits) {
        colours = &kGreen;
        first = tr("In tolerance");
        second = sample.toleranceState == 1 ? tr("On target") : DeviationText(sample);
      }
      break;
    case 2:
      break;
    case 4:
      colours = &kRed;
      first = tr("Above tolerance");
      break;
    case 5:
      colours = &kRed;
      first = tr("Below tolerance");
      break;
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Error state !!!");
      break;
  }
  createPanelItemTopWithColor(container, colours->top, State_AN);
  createPanelItemCenterLeftIconTwoValueBackground(container, colours->icon, first, second, colours->centre);
  createPanelItemDividerTopWithColor(container, colours->divider, State_AN);
  createPanelItemDividerBottom(container, State_AN);
}

// Adds the reference count, the average piece weight and the origin of the reference. It returns
// false on an invalid unit, by which time the reference count row is already in the list and index
// has moved on.
bool SCR_ResultSampleDetailsPresenter_C::addPieceCountingLines(QObject* container,
                                                               const ADP_ApplicationSamples_ST& sample, int& index) {
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  createPanelItemCenter(container, index++, tr("Reference PCS"), QString::number(sample.referencePieces), false,
                        State_AN);
  // Checked before it indexes kWeightUnitNames. Being unsigned, it needs only the upper limit:
  // valid values run from 0 to kWeightUnitNameCount - 1.
  const uint32_t unit = sample.pieceWeightUnit;
  if (unit >= static_cast<uint32_t>(kWeightUnitNameCount)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "setDetailsInfo",
                      static_cast<int>(unit));
    return false;
  }
  createPanelItemCenter(
      container, index++, tr("Ref. average weight"),
      ResultSeries::Text(sample.averagePieceWeight) + QLatin1Char(' ') + QString::fromUtf8(kWeightUnitNames[unit]),
      false, State_AN);
  QString source;
  // A source that is not listed leaves the text empty, and the row then reads "()".
  switch (sample.referenceSource) {
    case APP_REFERENCE_BY_COUNTING:
      source = tr("Default");
      break;
    case APP_REFERENCE_MANUAL_PIECE_WEIGHT:
      source = tr("Manual");
      break;
    case APP_REFERENCE_PIECE_WEIGHT:
      source = tr("Measured");
      break;
    default:
      break;
  }
  createPanelItemCenter(container, index++, QString(), QLatin1Char('(') + source + QLatin1Char(')'), false, State_AN);
  return true;
}

bool SCR_ResultSampleDetailsPresenter_C::addToleranceLines(QObject* container, const ADP_ApplicationSamples_ST& sample,
                                                           int& index) {
  // The state row is always added, flagged for 4 (above) and 5 (below). State 0 ends there with
  // success and without reading the settings; any other state goes on to the target and limits.
  const int state = sample.toleranceState;
  createPanelItemCenter(container, index++, tr("Tolerance state"), convertToleranceStateToString(state),
                        state == 4 || state == 5, State_AN);
  if (state == 0) return true;
  // The settings record is held on the heap, which keeps it off the stack of the GUI thread, and
  // it is freed on each return path.
  auto settings = std::make_unique<BALTypes>();
  if (!m_balanceAccess->GetAPPGeneralSettingData(*settings)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", "setDetailsInfo");
    return false;
  }
  APP_GeneralSetting_ST general{};
  // The record delivers raw bytes; copying them into a typed object avoids reading them through a
  // cast pointer. It requires that APP_GeneralSetting_ST is trivially copyable and no larger than
  // the byte array.
  std::memcpy(&general, settings->bytes, sizeof general);
  const bool pieces = CurrentApplication() == APP_TYPE_PIECE_COUNTING;
  // Percent is tested first, so a percentage tolerance reads the same in every application: 2.5
  // gives "2.5 %". Otherwise piece counting shows up to six significant digits without trailing
  // zeros, 12.0 as "12 PCS", and the rest is converted as a weight in the main unit of the
  // settings just read.
  auto value = [&](double v, bool percent) {
    if (percent) return QString::number(v, 'f', 1) + QStringLiteral(" %");
    if (pieces) return QString::number(v, 'g', 6) + QStringLiteral(" PCS");
    return GUI_ScreenUtility_C::convertWeightUnitToString(v, static_cast<Utilities::WP_UNIT_tUnit>(general.mainUnit));
  };
  const auto& tt = sample.targetTolerance;
  if (tt.targetWeightOn)
    createPanelItemCenter(container, index++, tr("Target weight"), value(tt.targetWeight, false), false, State_AN);
  // A symmetric tolerance is one row and ends the list of limits; the upper and lower values are
  // not looked at then.
  if (tt.toleranceSymmetric) {
    createPanelItemCenter(container, index++, tr("± Tolerance"), value(tt.tolerance, tt.toleranceInPercent), false,
                          State_AN);
    return true;
  }
  // Without a symmetric tolerance both limit rows appear, so a one-sided tolerance shows its
  // missing side as "Inactive".
  createPanelItemCenter(container, index++, tr("+ Tolerance"),
                        tt.toleranceUpperOn ? value(tt.toleranceUpper, tt.toleranceUpperInPercent) : tr("Inactive"),
                        false, State_AN);
  createPanelItemCenter(container, index++, tr("- Tolerance"),
                        tt.toleranceLowOn ? value(tt.toleranceLow, tt.toleranceLowInPercent) : tr("Inactive"), false,
                        State_AN);
  return true;
}

// ---------------------------------------------------------------- clicks and keys

void SCR_ResultSampleDetailsPresenter_C::contentItemClicked(int /*tab*/, int itemIndex) {
  if (!balanceAccessReady("contentItemClicked")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, CurrentApplication());
  const int position = Context()->resultDetailsCurrentIndex();
  if (position < 0 || position >= result.sampleCount) return;
  if (result.samples == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s", "contentItemClicked");
    return;
  }
  // Only the identification row reacts to a press. The test for 0 keeps a press on row 0 from
  // matching when the sample has no identifications.
  if (m_idItemIndex != 0 && itemIndex == m_idItemIndex)
    GUI_ScreenManager_C::Instance()->showScreen(kFullTextPage, false);
}

// Moves by +1 or -1 within the series. It uses m_balanceAccess without a check of its own, so the
// caller has to make sure the access is ready.
void SCR_ResultSampleDetailsPresenter_C::step(int by) {
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, CurrentApplication());
  const int position = Context()->resultDetailsCurrentIndex();
  const int next = position + by;
  // There is no wrap-around: with 5 samples, stepping forward from position 4 gives 5 and changes
  // nothing, and stepping back from 0 likewise.
  if (next < 0 || next >= result.sampleCount) return;
  // Stored before the rebuild, because createContentItems and setContentTitle both read the
  // position from the contextual data and would otherwise show the old sample.
  Context()->set_resultDetailsCurrentIndex(next);
  createContentItems(tabContainer(getCurrentTabIndex()), getCurrentTabIndex());
  setContentTitle();
  // Only the number is refreshed here; the total stays as setActionBar last wrote it.
  Data()->setActionBarCenterTopNumber(next + 1);
}

void SCR_ResultSampleDetailsPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Regular_PageForward:
    case QML_KeyEvent_E_Regular_PageBackward:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      // This check covers step, which follows with the access already in use.
      if (!balanceAccessReady("handleKeyEvent")) return;
      step(key == QML_KeyEvent_E_Regular_PageForward ? 1 : -1);
      return;
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);  // logs the key itself
      return;
  }
}

// The shared position is left as it is, so after going back it still names the sample shown last.
void SCR_ResultSampleDetailsPresenter_C::BackButtonHandler() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }

}  // namespace HMI
