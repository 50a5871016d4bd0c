/*
 * Keeps two strings, the finished text and the pinyin still being typed, and mirrors the result to
 * KeyBoardData. An English key goes straight into the text. A Chinese key extends the pinyin, and
 * setText then looks up candidates, splits them into pages and publishes one page. Picking a
 * candidate moves it into the text and ends that pinyin. The input mode has no member here: it is
 * the button value held in KeyBoardData.
 */
#include "screens/settingscreens/keyboard/SCR_KeyboardPresenter.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

namespace HMI {

namespace {

using K = SCR_KeyboardDataHandler_C;
K* Keys() { return K::Instance(); }

constexpr int kToggle = 0;
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kInputBarWithControl = 1;

const QString& English() {
  static const QString mode = QStringLiteral("EN");
  return mode;
}
const QString& Chinese() {
  static const QString mode = QStringLiteral("CH");
  return mode;
}

}  // namespace

SCR_KeyboardPresenter_C::SCR_KeyboardPresenter_C(int page) : SCR_LanguageKeyboardBase_C(page) {}

// Drops a dictionary handed in earlier, so setDictionary has to be called after this.
void SCR_KeyboardPresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  // The screen manager keeps no pinyin dictionary: its map is always empty.
  m_dictionary.reset();
  auto* keys = Keys();
  keys->set_alphaKeyBoardInputType(kInputBarWithControl);
  keys->set_alphaKeyBoardInputButtonValue(English());
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyBoardSelectionDisplay(true);
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_ifNextSection(false);
}

void SCR_KeyboardPresenter_C::contentItemClicked(int /*tab*/, int /*item*/) {}

void SCR_KeyboardPresenter_C::setContentTitle() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(QStringLiteral("test screen"));
  auto* keys = Keys();
  keys->set_LanguageKeyboardContentTitleMainText(QStringLiteral("test screen"));
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardInputType(kInputBarWithControl);
}

void SCR_KeyboardPresenter_C::showText() { Keys()->set_alphaKeyboardInputHeadValue(m_text); }

// The result replaces m_text instead of being added to it: "ab" and the key c leave "abc",
// whatever m_text held before.
void SCR_KeyboardPresenter_C::AddEnglish(QString text, QChar key) {
  m_text = text + key;
  showText();
}

void SCR_KeyboardPresenter_C::AddChinese(QString pinyin, QChar key) {
  m_pinyin = pinyin + key;
  setText(m_pinyin, false, false);
}

void SCR_KeyboardPresenter_C::alphaKeyHandle(QChar key) {
  // Any button value other than "CH", an empty one included, types English.
  if (Keys()->alphaKeyBoardInputButtonValue() == Chinese()) {
    // The dictionary lookup is case-sensitive, so a capital letter would miss entries spelled in
    // lower case.
    AddChinese(m_pinyin, key.toLower());
  } else {
    AddEnglish(m_text, key);
  }
}

void SCR_KeyboardPresenter_C::inputBarKeyHandle(int key) {
  auto* keys = Keys();
  switch (key) {
    case kToggle:
      if (keys->alphaKeyBoardInputButtonValue() == English()) {
        keys->set_alphaKeyBoardInputButtonValue(Chinese());
        m_text += m_pinyin;
        m_pinyin.clear();
        showText();
      } else {
        keys->set_alphaKeyBoardInputButtonValue(English());
      }
      return;
    case kDel:
      m_text = SCR_KeyboardBase_C::WithoutLastCharacter(m_text);
      showText();
      return;
    case kFastDel:
      m_text.clear();
      showText();
      return;
    default:
      return;
  }
}

void SCR_KeyboardPresenter_C::setText(const QString& pinyin, bool nextPage, bool unused) {
  // Emptied first, so that without a dictionary the old candidates are not paged again and the
  // empty branch below clears the display.
  m_candidates.clear();
  auto* keys = Keys();
  if (m_dictionary) m_candidates = SCR_PinyinCandidates(*m_dictionary, pinyin);
  if (m_candidates.isEmpty()) {
    m_pages.clear();
    keys->set_ifNextSection(false);
    keys->set_chineseSelection(QStringList());
    return;
  }
  // The pages are rebuilt even for a step to the next page. Just m_pageIndex carries over, which
  // fits because the arrows pass the same pinyin again.
  sortChinese();
  keys->set_chineseSelection(chineseTextSwitch(nextPage, unused));
}

void SCR_KeyboardPresenter_C::sortChinese() { m_pages = SCR_PinyinPages(m_candidates); }

QStringList SCR_KeyboardPresenter_C::chineseTextSwitch(bool nextPage, bool /*unused*/) {
  auto* keys = Keys();
  if (m_pages.empty()) {
    keys->set_ifNextSection(false);
    return {};
  }
  if (!nextPage) {
    m_pageIndex = 0;
    keys->set_ifNextSection(m_pages.size() >= 2);
  } else {
    // Past the last page it wraps: with three pages, index 2 goes to 0, since 3 is not below 3.
    m_pageIndex = m_pageIndex + 1 < static_cast<int>(m_pages.size()) ? m_pageIndex + 1 : 0;
    keys->set_ifNextSection(true);
  }
  // at() throws on an unknown page; the pages are numbered from 0 without gaps and the index stays
  // below their count.
  return m_pages.at(m_pageIndex);
}

void SCR_KeyboardPresenter_C::selectionKeyHandle(QString value) {
  // The arrows arrive through the same entry as the candidates and must be caught first, or they
  // would be typed into the text. Either one steps forward.
  if (value == QStringLiteral("->") || value == QStringLiteral("<-")) {
    setText(m_pinyin, true, false);
    return;
  }
  m_text += value;
  showText();
  m_pinyin.clear();
  Keys()->set_chineseSelection(QStringList());
  Keys()->set_ifNextSection(false);
}

}  // namespace HMI
