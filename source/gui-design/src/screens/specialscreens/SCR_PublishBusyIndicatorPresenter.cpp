/*
 * Shows what is being published and waits for the balance to report the end. The path is
 * initializeData, which reads the publish record into m_info, then setupScreen, which derives
 * title and busy text from that record, so the two must run in this order. The page leaves by
 * itself on the publish-over event; the Cancel key only opens a confirmation. The translated name
 * kept in m_objectName links setBusyText to that confirmation.
 */
#include "screens/specialscreens/SCR_PublishBusyIndicatorPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/specialscreens/SCR_PublishBusyIndicatorPresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// The title depends on this page number: on it, settings, history and series are all headed
// "Publish results". Page 501 gets the more specific titles.
constexpr int kResultsPage = 500;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// One row of TextFor. Both pointers refer to string literals, so a row can be returned and copied
// freely without anyone owning the text.
struct BusyText {
  const char* text;
  // The noun phrase for the published object, passed to the cancel question; empty when the type
  // is unknown.
  const char* name;
  bool counted;  // "%n" is the series' sample count
};

// What is published, by publish type (and for routine-test and adjustment results by
// application); the texts are translated in this class's context.
BusyText TextFor(uint32_t type, uint32_t application) {
  // QT_TRANSLATE_NOOP only marks a literal for extraction and returns it unchanged; the lookup
  // happens in setBusyText with tr(). The context string must therefore stay equal to this class's
  // full name, or the lookup finds nothing and the English text is shown.
  switch (type) {
    case 1: return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing general settings data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "general settings"), false};
    case 3: return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing weighing settings data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "weighing settings"), false};
    case 4:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing check weighing settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "check weighing settings"), false};
    case 5:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing totaling settings data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "totaling settings"), false};
    case 6:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing counting settings data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "counting settings"), false};
    case 8:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing dynamic weighing settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "dynamic weighing settings"), false};
    case 9:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing back weighing settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "back weighing settings"), false};
    case 10:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing differential weighing settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "differential weighing settings"), false};
    case 11:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing density settings data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "density settings"), false};
    case 12:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing sensitivity test settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "sensitivity test settings"), false};
    case 13:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing repeatability test settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "repeatability test settings"), false};
    case 14:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing eccentricity test settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "eccentricity test settings"), false};
    case 15:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing formulation settings data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "formulation settings"),
              false};
    case 17:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing external adjustment settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "external adjustment settings"), false};
    case 18:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing internal adjustment settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "internal adjustment settings"), false};
    case 25: return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing density result, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "density result"), false};
    case 29:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing back weighing result, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "back weighing result"), false};
    // Test results share one publish type, so the application decides: 31 is eccentricity, 30
    // repeatability, and everything else is named as the sensitivity test.
    case 33:
      if (application == 31)
        return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing eccentricity test result, please wait..."),
                QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "eccentricity test result"), false};
      if (application == 30)
        return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing repeatability test result, please wait..."),
                QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "repeatability test result"), false};
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing sensitivity test result, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "sensitivity test result"),
              false};
    // Same scheme for adjustments: application 41 is internal, any other value is named as
    // external.
    case 34:
      if (application == 41)
        return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing internal adjustment result, please wait..."),
                QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "internal adjustment result"), false};
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing external adjustment result, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "external adjustment result"), false};
    // Six series types share one sentence. These rows and the three after them set counted,
    // because their text contains %n and needs a number when it is translated.
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
      return {QT_TRANSLATE_N_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing series results (%n sample(s)), please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "series results"),
              true};
    case 42:
      return {QT_TRANSLATE_N_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing formulation results (%n sample(s)), please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "formulation results"), true};
    case 43:
      return {QT_TRANSLATE_N_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing totaling results (%n sample(s)), please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "totaling results"),
              true};
    case 44:
      return {QT_TRANSLATE_N_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing differential weighing results (%n sample(s)), please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "differential weighing results"), true};
    case 49: return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing tests history data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "tests history"), false};
    case 50:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing adjustments history data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "adjustments history"),
              false};
    case 51: return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing activity log data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "activity log"), false};
    case 52:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing service history data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "service history"), false};
    case 53:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing software update data, please wait..."), QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "software update"), false};
    case 54:
      return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing user management settings data, please wait..."),
              QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "user management settings"), false};
    // Reached for every type without a row, also when no publish record could be read into m_info
    // and its type matches none. The empty name leaves m_objectName empty in setBusyText.
    default: return {QT_TRANSLATE_NOOP("HMI::SCR_PublishBusyIndicatorPresenter_C", "Publishing unknown result, something is wrong!"), "", false};
  }
}

}  // namespace

// The page number is passed on to the base class; setContentTitle asks for it again through
// getScreenId().
SCR_PublishBusyIndicatorPresenter_C::SCR_PublishBusyIndicatorPresenter_C(int page) : SCR_RegularBasePresenter_C(page) {}

void SCR_PublishBusyIndicatorPresenter_C::set_publishFinished(bool finished) {
  // Without this check each call would emit the signal, even when the value stays the same.
  if (m_publishFinished == finished) return;
  m_publishFinished = finished;
  emit publishFinishedChanged();
}

void SCR_PublishBusyIndicatorPresenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  // Undoes the true left by an earlier publishing, so that the next end of publishing is a real
  // change and emits its signal again.
  set_publishFinished(false);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Publishing started.");
  // Cleared before the read, so that a missing interface leaves no record from the previous
  // opening, which would name the wrong object. The result of the read is not evaluated; the page
  // opens either way.
  m_info = {};
  if (balanceAccessReady("initializeData")) (void)m_balanceAccess->GetPublishInfo(m_info);
}

// All four steps write to the shared screen data. Title and busy text depend on m_info, so
// initializeData must have run before; title bar and action bar are fixed.
void SCR_PublishBusyIndicatorPresenter_C::setupScreen() {
  setContentTitle();
  setTitleBar();
  setActionBar();
  setBusyText();
}

void SCR_PublishBusyIndicatorPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // Cancel does not stop anything here: it opens the question, with the object's name filled in,
  // and publishing continues meanwhile. The return keeps the key from the base class.
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    SCR_MessagePresenter_C::Instance()->showConfirmCancelPublishMessageScreen(QString(m_objectName));
    return;
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

// Ends the page on event kPublishOverEvent. Every other event is handed directly to
// SCR_BasePresenter_C, not to the immediate base class SCR_RegularBasePresenter_C.
void SCR_PublishBusyIndicatorPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event != kPublishOverEvent) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Publishing finished.");
  // Set before the page is left, so that listeners to publishFinishedChanged are told while this
  // is still the requested page.
  set_publishFinished(true);
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_PublishBusyIndicatorPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_header_dark")));
  // Cleared because the shared data may still hold the lower icon of another page.
  data->set_titleBarTopBottomIcon(QString());
}

void SCR_PublishBusyIndicatorPresenter_C::setActionBar() {
  auto* data = Data();
  // No icon at the top or centre: the bottom Cancel button is the one action offered while
  // publishing runs.
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_NoneIconTop);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueCancel);
  data->set_saveButtonActive(true);
}

// Chooses the title from the publish type and the page. Type 12 reads "Publish settings" on page
// 501 and "Publish results" on page 500; type 50 reads "Publish history" and "Publish results".
void SCR_PublishBusyIndicatorPresenter_C::setContentTitle() {
  const uint32_t type = m_info.publishType;
  const bool results = getScreenId() == kResultsPage;
  QString title;
  // Type 2 is deliberately outside this condition and falls through to the last branch. A new
  // settings type beyond 19 has to be added here as well as in TextFor.
  if (type == 1 || (type >= 3 && type <= 19) || type == 54) {
    title = results ? tr("Publish results") : tr("Publish settings");
  } else if (type >= 49 && type <= 53) {
    title = results ? tr("Publish results") : tr("Publish history");
  } else if (type == 25 || type == 29 || type == 33 || type == 34) {
    // Single results keep the singular title on both pages.
    title = tr("Publish result");
  } else {
    // Takes the counted types 36 to 44 and all unlisted ones: plural on page 500, singular on page
    // 501.
    title = results ? tr("Publish results") : tr("Publish result");
  }
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(title);
}

void SCR_PublishBusyIndicatorPresenter_C::setBusyText() {
  const BusyText row = TextFor(m_info.publishType, m_info.applicationType);
  // The inner cast limits the count to 0 to 65535 whatever the width or sign of the field; the
  // outer one gives the int that tr() expects.
  const int samples = static_cast<int>(static_cast<uint16_t>(m_info.number));
  // With a count, tr() replaces %n and picks the plural form of the current language: 3 samples
  // fill in "3". Texts without %n take the plain overload-free call, so no count influences their
  // lookup.
  Data()->set_publishingBusyInfo(row.counted ? tr(row.text, "", samples) : tr(row.text));
  // Translated now and stored, so the cancel question and publishObjectName() use the language in
  // effect when the page was set up.
  m_objectName = row.name[0] != '\0' ? tr(row.name) : QString();
}

}  // namespace HMI
