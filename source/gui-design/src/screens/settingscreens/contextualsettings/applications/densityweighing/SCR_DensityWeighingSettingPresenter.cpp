/*
 * Fills the Main tab from the snapshot and sends a tap on a row to the page that edits its value.
 * The number given to a row when it is created is the one handleMainSettingItemClick switches on,
 * so both places must change together. No setting is written here, but building the tab also
 * passes the density text on to the contextual data handler.
 */
#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityWeighingSettingPresenter.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"

namespace HMI {

namespace {

constexpr int kDistilledWater = 1;
constexpr int kCustomLiquid = 2;

}  // namespace

SCR_DensityWeighingSettingPresenter_C::SCR_DensityWeighingSettingPresenter_C(int page)
    : SCR_ApplicationSettingTopLevelPresenter_C(page) {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab1);
  m_infoWeightShown = false;
}

void SCR_DensityWeighingSettingPresenter_C::initializeData() {
  // Names the contextual presenter, not the direct base class, so an initializeData defined by the
  // direct base would not run for this page. The tab index handed on next was set in the
  // constructor.
  SCR_ContextualSettingPresenter_C::initializeData();
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(getCurrentTabIndex());
}

bool SCR_DensityWeighingSettingPresenter_C::isAutomaticTabVisible() { return false; }

void SCR_DensityWeighingSettingPresenter_C::createContainContent_Main() {
  auto* snapshot = applicationSnapshot("createContainContent_Main");
  if (snapshot == nullptr || containerFor("createContainContent_Main") == nullptr) return;

  // 0 and 1 have a text; another value leaves the row in place with an empty one. The row is
  // created with State_AN whatever m_itemState is, and the click handler has no case for it.
  const int method = snapshot->get_DensityDeterminationType();
  const QString methodText = method == 0 ? tr("Solid") : method == 1 ? tr("Liquid") : QString();
  createLabelValueNewItem(row(0, State_AN), 0, tr("Determination type"), methodText, State_AN);

  const int places = snapshot->get_DensityDecimalPlaces();
  const QString placesTexts[] = {tr("0 decimal place"),  tr("1 decimal place"),  tr("2 decimal places"),
                                 tr("3 decimal places"), tr("4 decimal places"), tr("5 decimal places")};
  // The range check guards the array access: 2 gives "2 decimal places", while -1 or 6 gives an
  // empty text.
  const QString placesText = places >= 0 && places <= 5 ? placesTexts[places] : QString();
  createLabelValueNewItem(row(1, m_itemState), 1, tr("Density result"), placesText, m_itemState);
  createContentTitleSectionItem(row(2, State_AN), 2, tr("Initial values for weighing"), QString(), "", State_AN);
  createMainUnitItem(3);

  const int liquid = snapshot->get_DensityAuxiliaryLiquidType();
  // An unknown liquid type ends the build here, so rows 4 to 6 are left out and the data handler
  // keeps its density text.
  if (liquid != kDistilledWater && liquid != kCustomLiquid) return;
  const bool water = liquid == kDistilledWater;
  const QString name =
      water ? tr("Distilled water") : QString::fromStdString(snapshot->get_DensityAuxiliaryLiquidName());
  // Each liquid has its own temperature and density in the snapshot. Both choices must follow the
  // same flag, or one liquid's density would stand beside the other's temperature.
  const double temperature = water ? snapshot->get_DensityTemperature() : snapshot->getDensityCustomTemperature();
  // Always five places, so 1.2 reads "1.20000".
  const QString density = QString::number(
      water ? snapshot->get_DensityAuxiliaryLiquidDensity() : snapshot->getDensityCustomAuxiliaryLiquidDensity(), 'f',
      5);
  createLabelValueNewItem(row(4, m_itemState), 4, tr("Auxiliary liquid"), name, m_itemState);
  createLabelValueNewItem(row(5, m_itemState), 5, tr("Temperature"),
                          QString::number(temperature, 'f', 1) + QStringLiteral(" °C"), m_itemState);
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  // The texts are compared, not the numbers, so a difference beyond the fifth decimal place does
  // not count as a change.
  if (context->densityAuxiliaryLiquidDensity() != density) context->set_densityAuxiliaryLiquidDensity(density);
  // The water density comes from the table by temperature: shown, not editable.
  const QML_ControlState_E densityState = water ? State_AN : m_itemState;
  createLabelValueNewItem(row(6, densityState), 6, tr("Auxiliary liquid density"), density + QStringLiteral(" g/cm3"),
                          densityState);
}

// Items 0 and 2, the determination type and the section title, have no case and open nothing.
void SCR_DensityWeighingSettingPresenter_C::handleMainSettingItemClick(int item) {
  switch (item) {
    case 1:
      openPage(425, false);
      break;
    case 3:
      openPage(57, false);
      break;
    case 4:
      openPage(426, false);
      break;
    case 5:
      openPage(428, false);
      break;
    case 6:
      openPage(432, false);
      break;
    default:
      break;
  }
}

}  // namespace HMI
