/*
 * Fills the shared keyboard data handler with fixed sample texts, tabs and action bar values, so
 * that a keyboard page has something to show. One pass writes the fields of the text, number and
 * IP keyboards alike, whatever the page; the page number changes only two details. The values live
 * in the handler singleton, not in the presenter, so the last write to a field is the one that
 * stays.
 */
#include "KeyboardDemo.h"

#include <QString>
#include <QStringList>

#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace Viewer {

namespace {

// The two ones are not interchangeable: kBackButton goes to the setters for the top of the action
// bar, kGreenButton to those for the colour of its bottom.
constexpr int kBackButton = 1;
constexpr int kGreenButton = 1;
constexpr int kGreenOk = 10;

}  // namespace

void KeyboardDemoPresenter::setupScreen() {
  auto* data = HMI::SCR_KeyboardDataHandler_C::Instance();
  const int page = getScreenId();
  // The handler's own setup comes before the sample values, so nothing it writes here can replace
  // them.
  data->setupScreen();
  // The text keyboards.
  data->set_alphaKeyboardInputHeadValue(QStringLiteral("Sample 12"));
  data->set_cryptrographInputHeadValue(QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022"));
  data->set_alphaKeyBoardInputSubValue(QStringLiteral("1 to 20 characters"));
  data->set_AlphaKeyboardContentTitleMainText(QStringLiteral("Sample ID"));
  data->set_AlphaKeyboardActionBarTopType(kBackButton);
  data->set_AlphaKeyboardActionBarBottomType(kGreenOk);
  data->set_AlphaKeyboardActionBarBottomColor(kGreenButton);
  data->set_AlphaKeyboardSaveButtonActive(true);
  data->set_ContentTitleMainText(QStringLiteral("Password"));
  data->set_ActionTopType(kBackButton);
  data->set_ActionBottomType(kGreenOk);
  data->set_ActionBottomColorType(kGreenButton);
  data->set_UsPsSaveButtonActive(true);
  data->set_SpecialKeyboardContentTitleMainText(QStringLiteral("Host name"));
  data->set_SpecialKeyboardActionBarTopType(kBackButton);
  data->set_SpecialKeyboardActionBarBottomType(kGreenOk);
  data->set_SpecialKeyboardActionBarBottomColor(kGreenButton);
  data->set_SpecialKeyboardSaveButtonActive(true);
  data->set_TimeServerNameKeyboardContentTitleMainText(QStringLiteral("Time server 1"));
  data->set_TimeServerNameKeyboardActionBarTopType(kBackButton);
  data->set_TimeServerNameKeyboardActionBarBottomType(kGreenOk);
  data->set_TimeServerNameKeyboardActionBarBottomColor(kGreenButton);
  data->set_TimeServerNameKeyboardSaveButtonActive(true);
  data->set_isTimeServerKeyboard(true);
  data->set_LanguageKeyboardContentTitleMainText(QStringLiteral("Label"));
  data->set_LanguageKeyboardActionBarTopType(kBackButton);
  data->set_LanguageKeyboardActionBarBottomType(kGreenOk);
  data->set_LanguageKeyboardActionBarBottomColor(kGreenButton);
  data->set_LanguageKeyboardSaveButtonActive(true);
  // Page 114 alone gets candidates to choose from. The count is passed apart from the list, so the
  // two have to change together: three strings, hence 3.
  if (page == 114) {
    data->set_alphaKeyBoardSelectionDisplay(true);
    data->set_chineseSelection(
        QStringList{QStringLiteral("\u4E2D"), QStringLiteral("\u949F"), QStringLiteral("\u7EC8")});
    data->set_chineseSelectionNum(3);
  }
  // The number keyboard with two input tabs, plus/minus and the decimal point.
  data->set_numberKeyBoardInputHeadValue(QStringLiteral("-12.5"));
  data->set_numberKeyBoardInputSubValue(QStringLiteral("-100.0 g to 100.0 g"));
  data->set_numberKeyBoardTabNumber(2);
  data->set_numberKeyBoardTabItem1Text(QStringLiteral("Target"));
  data->set_numberKeyBoardTabItem2Text(QStringLiteral("Tolerance"));
  data->set_numberKeyBoardTabIndex(QML_KeyEvent_E_Regular_Tab1);
  // The sample -12.5 and its range use both a decimal point and a sign, so both flags are on.
  data->set_numberKeyBoardWithDot(true);
  data->set_numberKeyBoardWithPlusMinus(true);
  data->set_NumberKeyboardContentTitleMainText(QStringLiteral("Target weight"));
  data->set_NumberKeyboardActionBarTopType(kBackButton);
  data->set_NumberKeyboardActionBarBottomType(kGreenOk);
  data->set_NumberKeyboardActionBarBottomColor(kGreenButton);
  data->set_NumberKeyboardSaveButtonActive(true);
  // The IP keyboard on its third segment.
  data->set_ipKeyBoardInputfirstSectionIp(QStringLiteral("192"));
  data->set_ipKeyBoardInputsecondSectionIp(QStringLiteral("168"));
  data->set_ipKeyBoardInputthirdSectionIp(QStringLiteral("10"));
  data->set_ipKeyBoardInputfouthSectionIp(QStringLiteral("1"));
  // Replaces the weight range written above, so it has to come later. Both ends count: 246 and 249
  // show 0 to 255, while 245 and 250 keep -100.0 g to 100.0 g.
  if (page >= 246 && page <= 249) data->set_numberKeyBoardInputSubValue(QStringLiteral("0 to 255"));
  // Counts from zero: 0 would be the segment holding 192, and 2 is the one holding 10.
  data->set_sectionOFip(2);
  data->set_tabLeftState(true);
  data->set_tabRightState(true);
  data->set_IPKeyboardContentTitleMainText(QStringLiteral("IP address"));
  data->set_IPKeyboardActionBarTopType(kBackButton);
  data->set_IPKeyboardActionBarBottomType(kGreenOk);
  data->set_IPKeyboardActionBarBottomColor(kGreenButton);
  data->set_IPKeyboardSaveButtonActive(true);
}

}  // namespace Viewer
