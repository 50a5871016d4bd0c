/*
 * Takes a whole number of seconds from the number keyboard into m_text and writes it to the
 * contextual snapshot. initializeData has to load the text before setupScreen builds m_validator
 * from it, and the key handlers do nothing until that validator exists. The validity check and the
 * save both go through intervalOf, where 0 stands for no interval.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_PublishIntervalPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"

namespace HMI {

namespace {

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }

constexpr unsigned char kIntervalLevel = 3;
constexpr unsigned kLowest = 1;
constexpr unsigned kHighest = 65535;
constexpr int kDel = 1;
constexpr int kFastDel = 2;

QString Hint() { return QStringLiteral("1...65535"); }

}  // namespace

SCR_PublishIntervalPresenter_C::SCR_PublishIntervalPresenter_C(int page)
    : SCR_NumberKeyboardBase_C(page, kIntervalLevel) {
  setLowestLevel(true);
}

SCR_PublishIntervalPresenter_C::~SCR_PublishIntervalPresenter_C() = default;

SCR_ContextualSettingSnapshot_C* SCR_PublishIntervalPresenter_C::intervalSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

unsigned SCR_PublishIntervalPresenter_C::intervalOf(const QString& text) {
  bool ok = false;
  const unsigned value = text.toUInt(&ok, 10);
  // 0 can mean "none" because it lies below kLowest. "65535" gives 65535, while "0", "65536" and
  // an empty text all give 0.
  return ok && value >= kLowest && value <= kHighest ? value : 0;
}

void SCR_PublishIntervalPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  if (auto* snapshot = intervalSnapshot("initializeData")) {
    const unsigned short seconds = snapshot->getPublishInterval();
    // A stored 0 is shown as an empty field, not as the digit 0.
    m_text = seconds != 0 ? QString::number(seconds) : QString();
  }
  Keys()->set_NumberKeyboardActionBarBottomType(0);
}

void SCR_PublishIntervalPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_NumberKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_weighing_general_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_PublishIntervalPresenter_C::setContentTitle() {
  auto* keys = Keys();
  keys->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  keys->set_NumberKeyboardContentTitleMainText(tr("Capture interval in seconds"));
}

void SCR_PublishIntervalPresenter_C::showEmptyOrNot() {
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  // Only emptiness is tested here, to show the allowed range as a hint; whether the value can be
  // confirmed is decided by checkCurrentValueValid.
  if (m_text.isEmpty()) {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(Hint());
  } else {
    keys->set_numberKeyBoardInputValidationStatus(true);
    keys->set_numberKeyBoardInputSubValue(QString());
  }
}

void SCR_PublishIntervalPresenter_C::setupScreen() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  // Built once: a later call keeps the validator and what was typed into it instead of starting
  // again from m_text.
  if (!m_validator) {
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(QString::number(kLowest), QString::number(kHighest), m_text, 0,
                                                         NumKeyBoardRangeType_E_Asymmetric);
  }
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  showEmptyOrNot();
  SCR_NumberKeyboardBase_C::setupScreen();
  keys->setupScreen();
}

void SCR_PublishIntervalPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator || !mayConfigure("numberKeyHandle")) return;
  QString shown;
  // A refused character leaves m_text as it was; only the hint blinks, and no change is reported.
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, Hint());
    return;
  }
  m_text = shown;
  showEmptyOrNot();
  valueChanged();
}

void SCR_PublishIntervalPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator || (key != kDel && key != kFastDel)) return;
  if (!mayConfigure("inputBarKeyHandle")) return;
  if (key == kDel) {
    QString shown;
    // Deleting skips the check so that the text can shrink to nothing. m_text is then taken from
    // the validator, which keeps the two in step for the next key.
    m_validator->DelOneCharacterWithoutCheck(shown);
    m_text = m_validator->getCurrentValue();
  } else {
    m_validator->DelAllCharacters();
    m_text.clear();
  }
  showEmptyOrNot();
  valueChanged();
}

bool SCR_PublishIntervalPresenter_C::checkCurrentValueValid() { return intervalOf(m_text) != 0; }

void SCR_PublishIntervalPresenter_C::saveInSnapshot() {
  auto* snapshot = intervalSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // An invalid text is stored as 0, which initializeData turns back into an empty field. The cast
  // loses nothing, as intervalOf returns at most 65535, the largest 16 bit value.
  snapshot->setPublishInterval(static_cast<unsigned short>(intervalOf(m_text)));
}

}  // namespace HMI
