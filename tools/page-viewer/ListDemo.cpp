/*
 * Feeds regular screen pages with sample content through two presenters that write to the same
 * data handler singleton. The list presenter sets title, tabs and action bar, creates either a
 * long list with many kinds of row or just a group of panels inside the container it is given, and
 * places the scrollbar at a position fixed at construction. The picker presenter keeps a date and
 * a clock, passes each picker key to the one it shows and then copies the resulting texts to the
 * handler.
 */
#include "ListDemo.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"

namespace Viewer {

namespace {

using HMI::GUI_QMLDefinitions_C;
// Nearly all rows below use AE. HI, IN and AN each have a row whose value names the state, so
// their looks can be compared in one picture.
constexpr auto AE = GUI_QMLDefinitions_C::State_AE;
constexpr auto AN = GUI_QMLDefinitions_C::State_AN;
constexpr auto HI = GUI_QMLDefinitions_C::State_HI;
constexpr auto IN = GUI_QMLDefinitions_C::State_IN;

// The methods below ask for the singleton anew and hold it only in a local variable.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }

// Turns a bare icon name into the image path that a handler field takes. The row and panel helpers
// below are given the bare name instead, so their arguments do not go through here.
QString Icon(const char* name) { return HMI::GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

}  // namespace

// Only stores the choice and the position. No item is created here, as the container arrives later
// with createGenericContentItems().
ListDemoPresenter::ListDemoPresenter(int page, Content content, double position)
    : SCR_RegularBasePresenter_C(page), m_content(content), m_position(position) {}

// Writes the frame around the list: tabs, content title and action bar. Only the title text
// depends on the content; the rest is the same for the rows and for the panels.
void ListDemoPresenter::setupScreen() {
  auto* data = Data();
  setTabIndex();
  // The count goes with the three texts that follow; a fourth tab needs both a new text and a new
  // count.
  data->set_tabItemNumber(3);
  data->set_tabItem1Text(QStringLiteral("Rows"));
  data->set_tabItem2Text(QStringLiteral("Panels"));
  data->set_tabItem3Text(QStringLiteral("Pickers"));
  // These settings work as a set: the title type makes room for one control, the next call makes
  // that control an on/off switch, and SetContentOnoffChanged(true) further down turns it on.
  data->setContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleControl1Type(GUI_QMLDefinitions_C::QML_ContentTitleControlType_E_OnOff);
  data->setContentTitleMainText(m_content == Content::AllRows ? QStringLiteral("Every row kind")
                                                              : QStringLiteral("Weighing result"));
  data->SetContentOnoffChanged(true);
  data->SetActionBarTopTypeChanged(GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(GUI_QMLDefinitions_C::QML_ActionBarCenter_E_ThreeIconCenter);
  // Sample figures for the centre of the action bar, 1 of 4. They are not worked out from the
  // list, so adding rows does not change them.
  data->setActionBarCenterTopNumber(1);
  data->setActionBarCenterTopTotalNum(4);
  data->SetActionBarBottomColorChanged(GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
  data->set_saveButtonActive(true);
}

// Whatever is not AllRows gets the panels alone. The panels are part of the long list too, because
// allRows() ends by calling panel() on the same container.
void ListDemoPresenter::createGenericContentItems(QObject* container) {
  if (m_content == Content::AllRows)
    allRows(container);
  else
    panel(container);
}

// Looks the container up through the current tab instead of keeping the pointer that
// createGenericContentItems() was given, so it acts on the tab selected at the time of the call.
void ListDemoPresenter::setScrollBar() { setScrollbarItemPosition(tabContainer(getCurrentTabIndex()), m_position); }

// Adds one sample after another to the container, grouped under plain titles. The rows are
// numbered by a counter raised before use, so the first one gets 1 and the last one, the piece
// counting row, gets 72. A new row put in the middle shifts the numbers of those after it. Each
// call raises the counter just once, so the order in which arguments are evaluated does not
// matter.
void ListDemoPresenter::allRows(QObject* c) {
  const QString unit = QStringLiteral("g");
  int i = 0;
  createPureTitleTextItem(c, QStringLiteral("Plain texts and titles"));
  createMultiLinePureTextItem(c,
                              QStringLiteral("A paragraph that wraps onto a second line when it is longer than the "
                                             "width of the list, as help texts do."),
                              1);
  createContentTitleSectionWithOnoffItem(c, ++i, QStringLiteral("Statistics"), AE, true);
  // The select-all box is given its partial state, the one between nothing and everything
  // selected.
  createContentTitleSectionWithSelectItem(c, ++i, QStringLiteral("Select all samples"), AE,
                                          GUI_QMLDefinitions_C::QML_SelectAllState_E_Part);
  createContentTitleWithBottomLine(c, ++i, QStringLiteral("Section with a line"), AE);
  createContentTitleSectionItem(c, ++i, QStringLiteral("Devices"), QStringLiteral("3 connected"), "usb_list", AE);
  createContentTitleSectionWithOnoff_LeftIcon_Item(c, ++i, "ok_status", "error_status", QStringLiteral("Printing"), AE,
                                                   false);
  createPureTitleTextItem(c, QStringLiteral("Labels and values"));
  createValueOnlyItem(c, ++i, QStringLiteral("12.345 g"), AE);
  createNotDefinedItem(c, ++i, QStringLiteral("Tare value"), AE);
  createMainAndSubLineItem(c, ++i, QStringLiteral("Sample 1"), QStringLiteral("12:04:31"), QStringLiteral("12.345 g"),
                           QStringLiteral("Net"), AE);
  createLabelValueNewItem(c, ++i, QStringLiteral("Readability"), QStringLiteral("0.001 g"), AE);
  // Three rows made by the same helper, numbers 10 to 12, that differ only in text and state.
  // Keeping the helper the same means that any difference in the picture comes from the state.
  createLabelValueNewItem(c, ++i, QStringLiteral("Highlighted row"), QStringLiteral("State HI"), HI);
  createLabelValueNewItem(c, ++i, QStringLiteral("Inactive row"), QStringLiteral("State IN"), IN);
  createLabelValueNewItem(c, ++i, QStringLiteral("Shown, not clickable"), QStringLiteral("State AN"), AN);
  createLabelBicolourableValueNewItem(c, ++i, QStringLiteral("Target weight"), QStringLiteral("not set"), false, AE);
  createLabelOnlyNewItem(c, ++i, QStringLiteral("Label only"), AE);
  createLableRightIconNewItem(c, ++i, QStringLiteral("Printer"), "printer_list", AE);
  createLabelValueRightIconNewItem(c, ++i, QStringLiteral("Network"), QStringLiteral("Connected"), "network_list", AE);
  createLabelValueRightIconWithTextNewItem(c, ++i, QStringLiteral("Reminders"), QStringLiteral("Due"), "warning_status",
                                           QStringLiteral("2"), AE);
  createLabelNotDefinedRightTwoIconsNewItem(c, ++i, QStringLiteral("Second unit"), "edit_list", "arrow_right_list", AE);
  createLabelValueRightTwoIconsNewItem(c, ++i, QStringLiteral("Main unit"), unit, "edit_list", "arrow_right_list", AE);
  createLabelTwoValuesWithStatusIconNewItem(c, ++i, "sample_visual", QStringLiteral("3"), QStringLiteral("Sample"),
                                            QStringLiteral("9.998 g"), "ok_status", AE);
  createLabelAndMainlineSublineItem(c, ++i, QStringLiteral("Profile"), QStringLiteral("Standard"),
                                    QStringLiteral("0.1 mg readability"), AE);
  // This helper takes two states, where the rows before it take one. Both are AE here.
  createLabelValueRightControlNewItem(c, ++i, QStringLiteral("Test weight"), QStringLiteral("200 g"), "edit_list", AE,
                                      AE);
  createPureTitleTextItem(c, QStringLiteral("Check boxes"));
  createValueCheckboxIconNewItem(c, ++i, QStringLiteral("Gross"), true, AE);
  createLabelCheckboxIconNewItem(c, ++i, QStringLiteral("Print header"), false, AE);
  createLabelValueCheckboxIconNewItem(c, ++i, QStringLiteral("Date"), QStringLiteral("Today"), true, AE);
  createLabelValueCheckboxControlNewItem(c, ++i, QStringLiteral("Sample ID"), QStringLiteral("S-12"), true, AE);
  createLabelAndMainlineSublineCheckboxNewItem(c, ++i, QStringLiteral("Task 1"), QStringLiteral("Batch"),
                                               QStringLiteral("Auto increment"), false, AE);
  createMainlineAndSublineCheckboxControlNewItem(c, ++i, QStringLiteral("Footer"), QStringLiteral("Signature line"),
                                                 true, AE);
  createMainlineSublineCheckboxNewItem(c, ++i, QStringLiteral("Balance ID"), QStringLiteral("On every report"), false,
                                       AE);
  createTwoValuesAndCheckboxControlNewItem(c, ++i, QStringLiteral("10:00"), QStringLiteral("Daily"), true, AE);
  createOneValueAndCheckboxControlNewItem(c, ++i, QStringLiteral("Monday"), false, AE);
  createLeftIconLabelValueCheckboxIconNewItem(c, ++i, "printer_list", QStringLiteral("Printer 1"),
                                              QStringLiteral("USB"), true, AE);
  // The one row of the check box group that is not AE: it shows a ticked box in an inactive row.
  createLeftIconLabelCheckboxIconNewItem(c, ++i, "usb_list", QStringLiteral("USB storage"), true, IN);
  createLeftIconLabelAndMainlineSublineCheckboxNewItem(c, ++i, "network_list", QStringLiteral("Host"),
                                                       QStringLiteral("192.168.1.20"), QStringLiteral("Port 8001"),
                                                       false, AE);
  // The two braced arguments are lists of lines, here with one entry each. The result row with a
  // tag further down passes two entries in its first list.
  createLeftIconTagMainSublineCheckboxControlItem(c, ++i, "sample_visual", QStringLiteral("Sample 7"),
                                                  QStringLiteral("Tag A"), {QStringLiteral("12.345 g")},
                                                  {QStringLiteral("12:05")}, true, true, AE);
  createPureTitleTextItem(c, QStringLiteral("Radio buttons"));
  // The chosen flag belongs to the single row, and nothing here makes the group exclusive. Grams,
  // Baud rate and USB all pass true, so different row kinds show their chosen look at once.
  createMainlineAndSublineRadioNewItem(c, ++i, QStringLiteral("Grams"), QStringLiteral("g"), true, AE);
  createMainlineAndSublineRadioControlNewItem(c, ++i, QStringLiteral("Milligrams"), QStringLiteral("mg"), false, AE);
  createValueRightRadioNewItem(c, ++i, QStringLiteral("Carat"), false, AE);
  createLabelValueRightRadioNewItem(c, ++i, QStringLiteral("Baud rate"), QStringLiteral("9600"), true, AE);
  createValueValueNestRadioNewItem(c, ++i, QStringLiteral("8 bits"), QStringLiteral("No parity"), false, AE);
  createValueValueRightRadioNewItem(c, ++i, QStringLiteral("7 bits"), QStringLiteral("Even"), false, AE);
  createLeftIconValueRightIconAndRadioControlNewItem(c, ++i, "printer_list", QStringLiteral("Label printer"),
                                                     "ok_status", false, AE);
  createLeftIconLableRightRadioNewItem(c, ++i, "usb_list", QStringLiteral("USB"), true, AE);
  createLeftIconValueRightRadioNewItem(c, ++i, "network_list", QStringLiteral("Ethernet"), false, AE);
  createLeftIconLabelValueRightRadioNewItem(c, ++i, "printer_list", QStringLiteral("Printer"), QStringLiteral("RS232"),
                                            false, AE);
  createLeftIconValueValueRightRadioNewItem(c, ++i, "network_list", QStringLiteral("DHCP"), QStringLiteral("On"), false,
                                            AE);
  createLeftIconMainAndSubLineRightRadioNewItem(c, ++i, "usb_list", QStringLiteral("Keyboard"),
                                                QStringLiteral("US layout"), false, AE);
  createPureTitleTextItem(c, QStringLiteral("Images"));
  createMainAndSubLineItemWithRightIcon(c, ++i, QStringLiteral("Export"), QStringLiteral("To the USB storage"),
                                        "arrow_right_list", AE);
  createLeftIconLabelNotDefinedRightTwoIconsNewItem(c, ++i, "printer_list", QStringLiteral("Printer 2"), "edit_list",
                                                    "arrow_right_list", AE);
  createLeftIconLabelValueRightTwoIconsNewItem(c, ++i, "network_list", QStringLiteral("Server"),
                                               QStringLiteral("Online"), "ok_status", "arrow_right_list", AE);
  createLeftIconLabelAndMainlineSublineRightIconNewItem(c, ++i, "usb_list", QStringLiteral("Backup"),
                                                        QStringLiteral("Yesterday"), QStringLiteral("1.2 MB"),
                                                        "arrow_right_list", AE);
  createLeftIconLabelNewItem(c, ++i, "settings_menu", QStringLiteral("Settings"), AE);
  createLeftIconValueNewItem(c, ++i, "info_menu", QStringLiteral("Version 1.0.0"), AE);
  createLeftIconMainlineSublineNewItem(c, ++i, "usermanagement_menu", QStringLiteral("Administrator"),
                                       QStringLiteral("Logged in"), AE);
  createLeftIconMainlineSublineWithRightIconNewItem(c, ++i, "history_menu", QStringLiteral("Activity log"),
                                                    QStringLiteral("128 entries"), "arrow_right_list", AE);
  createLeftIconMainlineSublineWithRightIconOrBusyIndicatorNewItem(c, ++i, "network_list", QStringLiteral("File share"),
                                                                   QStringLiteral("Checking"), "arrow_right_list", AE);
  createMainAndSublineRightTwoIconsNewItem(c, ++i, QStringLiteral("Report"), QStringLiteral("A4"), "edit_list",
                                           "arrow_right_list", AE);
  createLeftIconMainAndSublineRightTwoIconsNewItem(c, ++i, "printer_list", QStringLiteral("Printout"),
                                                   QStringLiteral("Every result"), "edit_list", "arrow_right_list", AE);
  createLeftIconLabelValueRightIconNewItem(c, ++i, "leveling_menu", QStringLiteral("Level"), QStringLiteral("Good"),
                                           "ok_status", AE);
  createLeftIconLabelValueRightIconOrBusyIndicatorNewItem(c, ++i, "maintenance_menu", QStringLiteral("Update"),
                                                          QStringLiteral("Searching"), "arrow_right_list", AE);
  createLeftIconLabelValueNewItem(c, ++i, "info_menu", QStringLiteral("Serial number"), QStringLiteral("B123456789"),
                                  AE);
  createLeftIconLabelRightIconNewItem(c, ++i, "history_menu", QStringLiteral("Results"), "arrow_right_list", true, AE);
  createLeftIconValueRightIconNewItem(c, ++i, "settings_menu", QStringLiteral("Defaults"), "arrow_right_list", AE);
  createPureTitleTextItem(c, QStringLiteral("Results and panels"));
  createResultTagWithIDValueNewItem(c, ++i, "sample_visual", QStringLiteral("Sample 1"), QStringLiteral("Tag B"),
                                    QStringLiteral("ID S-1"), QStringLiteral("10.002 g"), "ok_status", AE);
  createResultWithIDValueNewItem(c, ++i, "sample_visual", QStringLiteral("Sample 2"), QStringLiteral("ID S-2"),
                                 QStringLiteral("9.987 g"), "warning_status", AE);
  createResultWithIDValueRightTwoIconsNewItem(c, ++i, "sample_visual", QStringLiteral("Sample 3"),
                                              QStringLiteral("ID S-3"), QStringLiteral("10.010 g"), "ok_status",
                                              "arrow_right_list", AE);
  // Two entries in the first list and one in the second, so this row shows lists of unequal
  // length. Like the test weight row, it takes two states.
  createResultWithTagMainSublineRightIconControlItem(c, ++i, "sample_visual", QStringLiteral("Sample 4"),
                                                     QStringLiteral("Tag C"),
                                                     {QStringLiteral("Net 10.000 g"), QStringLiteral("Tare 2.000 g")},
                                                     {QStringLiteral("12:07")}, true, "edit_list", AE, AE);
  createTwoLabelsValueRightIconItem(c, ++i, QStringLiteral("Series 1"), QStringLiteral("3 samples"),
                                    QStringLiteral("30.012 g"), "arrow_right_list", false, AE);
  // The figures agree with each other and with the series row above: 30.012 g over 3 samples gives
  // a mean of 10.004 g. Change them together.
  createContentPanelTopBarCenterBottomItem(c, ++i, QStringLiteral("Total"), QStringLiteral("30.012 g"),
                                           QStringLiteral("Samples"), QStringLiteral("3"), QStringLiteral("Mean"),
                                           QStringLiteral("10.004 g"), AE);
  createContentPanelTopBarTwoCentersItem(c, ++i, QStringLiteral("Density"), QStringLiteral("0.99820 g/cm3"),
                                         QStringLiteral("Temperature"), QStringLiteral("20.0 \u00B0C"), AE);
  createContentPanelMultilineItem(c, ++i, {QStringLiteral("Balance ID: Lab 2"), QStringLiteral("User: Administrator")},
                                  AE, true);
  // The state stands before the sample values here, while the other rows give it after their
  // texts. Take care when copying a neighbouring call.
  createPieceCountingReferenceComponent(c, ++i, AE, 0, 10, QStringLiteral("0.512 g"));
  // The panels come last and bring their own fixed numbers from 200 up. The counter stops at 72,
  // so the two ranges stay apart as long as the list has fewer than 200 numbered rows.
  panel(c);
}

// Builds three panels from separate pieces, each opened by a top piece and closed by the bottom
// piece of the same kind: first the Ge bars, then the coloured pair, then the plain pair. The
// pieces belong together only through the order of the calls, so a row has to be created between
// the top and bottom of its panel. Numbers are written out by hand and must stay unique within
// this method; dividers, tops and bottoms take none.
void ListDemoPresenter::panel(QObject* c) {
  createPanelItemTopBarGe(c, AE);
  createPanelCenterHeadlineTexts(c, 200, QStringLiteral("Sample 3"), AE);
  createPanelCenterSecondaryTexts(c, 201, QStringLiteral("Weighed on 19.12.2026 at 12:07 by Administrator"), AE);
  createPanelItemDividerTop(c, AE);
  // Labels and values pair up by position, so both lists need the same length. The weights add up:
  // 10.010 g net and 2.000 g tare make 12.010 g gross. The next number in use is 213, which leaves
  // 210 to 212 free for the three lines.
  createPanelItemCenterList(c, 210, {QStringLiteral("Net"), QStringLiteral("Tare"), QStringLiteral("Gross")},
                            {QStringLiteral("10.010 g"), QStringLiteral("2.000 g"), QStringLiteral("12.010 g")}, false,
                            AE);
  // Fits the other sample values: 10.010 g net against the target of 10.000 g further down is
  // +0.010 g.
  createPanelItemCenter(c, 213, QStringLiteral("Deviation"), QStringLiteral("+0.010 g"), true, AE);
  createPanelItemCenterOnlyLeftValue(c, 214, QStringLiteral("Within tolerance"), AE);
  createPanelItemCenterValueAutoWrap(c, 215, QStringLiteral("Comment"),
                                     QStringLiteral("Container rinsed twice before the measurement"), false, AE);
  createPanelItemCenterValueAutoWrapNarrow(c, 216, QStringLiteral("Note"),
                                           QStringLiteral("A narrow label leaves the value more room"), false, AE);
  createPanelItemDividerBottom(c, AE);
  createPanelItemLabelValueCenterHeight2(c, 217, QStringLiteral("Target"), QStringLiteral("10.000 g"), AE, false);
  createPanelItemCenterHeight2(c, 218, QStringLiteral("Level"), "ok_status", AE);
  createPanelItemCenterIconLabelValue(c, 219, QStringLiteral("Printer"), QStringLiteral("Printed"), "printer_list",
                                      false, AE);
  createPanelItemCenterLabelValueRightIcon(c, 220, QStringLiteral("Export"), QStringLiteral("Done"), "ok_status", AE);
  // Takes neither a number nor a state, unlike the rows around it; its last argument is the
  // background colour.
  createPanelItemCenterLeftIconTwoValueBackground(c, "warning_status", QStringLiteral("Calibration"),
                                                  QStringLiteral("Due in 3 days"), "#FFF1D6");
  createPanelItemBottomBarGe(c, AE);
  // The top and bottom pieces of this panel share one light green and its two dividers a stronger
  // one. Each piece is told its colour separately, so a change has to be made in both places.
  createPanelItemTopWithColor(c, "#D8EFD4", AE);
  createPanelItemCenter(c, 230, QStringLiteral("Result"), QStringLiteral("Passed"), false, AE);
  createPanelItemDividerTopWithColor(c, "#3DA535", AE);
  createPanelItemDividerBottomWithColor(c, "#3DA535", AE);
  createPanelItemBottomWithColor(c, "#D8EFD4", AE);
  createPanelItemTop(c, AE);
  createPanelItemCenter(c, 240, QStringLiteral("Plain panel"), QStringLiteral("Top and bottom"), false, AE);
  createPanelItemBottom(c, AE);
}

// Fills both the date and the clock, although m_time settles which of them is shown. The date
// format comes in as a plain number and is cast without a check, so the caller has to pass a value
// of DateFormat_E.
PickerDemoPresenter::PickerDemoPresenter(int page, int dateFormat, bool time)
    : SCR_RegularBasePresenter_C(page), m_time(time) {
  m_date.setDateFormat(static_cast<BalanceInterface::DateFormat_E>(dateFormat));
  // Day, month, year. As 19 cannot be a month, the picture shows in which order the chosen format
  // puts the parts.
  m_date.setDateValue(19, 12, 2026);
  m_clock.setTimeFormat(static_cast<BalanceInterface::TimeFormat_E>(1));
  // An afternoon hour tells the clock styles apart: 15:42 on a 24-hour clock is 3:42 PM on a
  // 12-hour one.
  m_clock.setTimeValue(15, 42);
}

// Sets up a page without tabs and with the picker shown. The picker texts come from publish() at
// the end; without that call the bar would not get the starting date or time until the first key.
void PickerDemoPresenter::setupScreen() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(Icon("settings_menu"));
  data->setContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(m_time ? QStringLiteral("Time") : QStringLiteral("Date"));
  data->SetActionBarTopTypeChanged(GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(GUI_QMLDefinitions_C::QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
  data->set_saveButtonActive(true);
  data->set_pickerVisible(true);
  publish();
}

// Passes the key to the date or the clock, whichever this page shows, and leaves the other
// untouched.
void PickerDemoPresenter::handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) {
  if (m_time)
    m_clock.handlePickerChanged(picker, key);
  else
    m_date.handlePickerChanged(picker, key);
  // The key has changed only the presenter's own date or clock; this copies the outcome to the
  // handler, from which the page is fed.
  publish();
}

// Copies the whole picker state to the handler each time, not just the part that changed. Called
// once from setupScreen() and again after each key.
void PickerDemoPresenter::publish() {
  auto* data = Data();
  const QStringList texts = m_time ? m_clock.getPickerBarValue() : m_date.getPickerBarValue();
  // value() gives an empty string for an index past the end, where operator[] would need the entry
  // to exist. With two texts, 15 and 42 say, the third item is simply blank.
  data->set_pickerItem1Value(texts.value(0));
  data->set_pickerItem2Value(texts.value(1));
  data->set_pickerItem3Value(texts.value(2));
  const QString dot = m_time ? m_clock.getDotIcon() : m_date.getDotIcon();
  data->set_pickerBarDotIcon(HMI::GUI_ScreenManager_C::getIconImagePath(dot));
  // Written for a date as well, as an empty text, so that no AM or PM from an earlier time page
  // stays in the shared handler.
  data->set_pickerBarAMPMText(m_time ? m_clock.getAMPMText() : QString());
  // True only for a date in format number 6. On a time page the first condition already makes it
  // false, whatever format the unused date holds.
  data->set_isPickerChineseUnit(!m_time && static_cast<int>(m_date.getDateFormat()) == 6);
}

}  // namespace Viewer
