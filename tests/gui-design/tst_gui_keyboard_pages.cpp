// Qt Quick Test of the keyboard pages: each page against a screen presenter that holds
// a real input checker, as the keyboard screens do. "KeyboardTest" makes the presenter
// current for a page number and reports what its checker holds.

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQuickTest>
#include <memory>

#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "system/SYS_Locale.h"

namespace {

using HMI::SCR_KeyboardDataHandler_C;

// A keyboard screen: keys go to its checker, the result to KeyBoardData; a refused key
// blinks.
class CheckingPresenter : public HMI::SCR_RegularBasePresenter_C {
 public:
  // The flag ip must be true exactly when the checker is an SCR_IPKeyboard_C, because showNumber()
  // chooses its unchecked cast by the flag and not by the real type.
  CheckingPresenter(int page, std::unique_ptr<HMI::SCR_KeyboardBase_C> checker, bool ip)
      : SCR_RegularBasePresenter_C(page), m_checker(std::move(checker)), m_ip(ip) {}
  void initializeData() override {}
  void setupScreen() override {}

  // The checker decides: an accepted key is published as the text returned in shown, a refused one
  // leaves the published text alone and only starts the blinking.
  void alphaKeyHandle(QChar key) override {
    QString shown;
    if (m_checker->AddOneCharacter(key, shown)) {
      showAlpha(shown);
    } else {
      Data()->setAlphaInputBlinking(true);
    }
  }
  void numberKeyHandle(QChar key) override {
    auto* ip = dynamic_cast<HMI::SCR_IPKeyboard_C*>(m_checker.get());
    // Codes 76 and 82 are not input on an IP page but step one segment back or on; from segment 1,
    // code 82 asks for segment 2. With any other checker ip is null and both codes go to it as
    // ordinary characters.
    if (ip != nullptr && (key == QChar(76) || key == QChar(82))) {
      ip->setCurrentIPsegment(ip->getCurrentIPsegment() + (key == QChar(82) ? 1 : -1));
      // The segment is read back from the checker, so the page marks the one being edited and not
      // merely the one asked for.
      Data()->set_sectionOFip(ip->getCurrentIPsegment());
      return;
    }
    QString shown;
    if (m_checker->AddOneCharacter(key, shown)) {
      showNumber(shown);
    } else {
      Data()->setNumberInputBlinking(true, QStringLiteral("refused"));
    }
  }
  // A key that is neither Del nor FastDel leaves the checker alone, but the field is still written
  // again from what the checker holds.
  void inputBarKeyHandle(int key) override {
    QString shown;
    if (key == QML_InputBarKey_E_Del) {
      m_checker->DelOneCharacterWithoutCheck(shown);
    } else if (key == QML_InputBarKey_E_FastDel) {
      m_checker->DelAllCharacters();
    }
    if (m_ip) {
      // shown may still be empty here, as after FastDel; on an IP page showNumber() ignores its
      // argument and reads the segments from the checker.
      showNumber(shown);
    } else if (dynamic_cast<HMI::SCR_NumberKeyboard_C*>(m_checker.get()) != nullptr) {
      showNumber(m_checker->getCurrentValue());
    } else {
      showAlpha(m_checker->getCurrentValue());
    }
  }
  void selectionKeyHandle(QString text) override { m_selection = text; }
  QString selection() const { return m_selection; }
  // An IP checker is asked only for the segment being edited, so with segment 2 current the other
  // three are not in the result.
  QString value() const {
    auto* ip = dynamic_cast<HMI::SCR_IPKeyboard_C*>(m_checker.get());
    return ip != nullptr ? ip->getIPsegment(ip->getCurrentIPsegment()) : m_checker->getCurrentValue();
  }

 private:
  static SCR_KeyboardDataHandler_C* Data() { return SCR_KeyboardDataHandler_C::Instance(); }
  void showAlpha(const QString& shown) {
    Data()->set_alphaKeyboardInputHeadValue(shown);
    // The masked field gets one asterisk per QChar, so "abc" gives "***". Both fields are written,
    // so a page bound to either one follows the input.
    Data()->set_cryptrographInputHeadValue(QString(shown.size(), u'*'));
  }
  void showNumber(const QString& shown) {
    if (!m_ip) {
      Data()->set_numberKeyBoardInputHeadValue(shown);
      return;
    }
    auto* ip = static_cast<HMI::SCR_IPKeyboard_C*>(m_checker.get());
    const QString segments[4] = {ip->getIPsegment(0), ip->getIPsegment(1), ip->getIPsegment(2), ip->getIPsegment(3)};
    Data()->set_ipKeyBoardInputfirstSectionIp(segments[0]);
    Data()->set_ipKeyBoardInputsecondSectionIp(segments[1]);
    Data()->set_ipKeyBoardInputthirdSectionIp(segments[2]);
    Data()->set_ipKeyBoardInputfouthSectionIp(segments[3]);
  }

  std::unique_ptr<HMI::SCR_KeyboardBase_C> m_checker;
  bool m_ip;
  QString m_selection;
};

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 public:
  // A text page with a checker of 1 to maxLength bytes.
  Q_INVOKABLE void useText(int page, int maxLength) {
    use(new CheckingPresenter(page, std::make_unique<HMI::SCR_AlphaKeyboard_C>(1, maxLength), false));
    // The data handler is a single instance shared by the pages, so text left by the previous page
    // is cleared here.
    SCR_KeyboardDataHandler_C::Instance()->set_alphaKeyboardInputHeadValue(QString());
    SCR_KeyboardDataHandler_C::Instance()->set_cryptrographInputHeadValue(QString());
  }
  // A number page with an asymmetric checker between the limits.
  Q_INVOKABLE void useNumber(int page, const QString& lower, const QString& upper) {
    use(new CheckingPresenter(
        page,
        std::make_unique<HMI::SCR_NumberKeyboard_C>(lower, upper, QString(), 0, HMI::NumKeyBoardRangeType_E_Asymmetric),
        false));
    SCR_KeyboardDataHandler_C::Instance()->set_numberKeyBoardInputHeadValue(QString());
  }
  Q_INVOKABLE void useIp(int page) {
    use(new CheckingPresenter(page,
                              std::make_unique<HMI::SCR_IPKeyboard_C>(QStringLiteral("0"), QStringLiteral("255"),
                                                                      QString(), QString(), QString(), QString()),
                              true));
    auto* data = SCR_KeyboardDataHandler_C::Instance();
    data->set_sectionOFip(0);
    data->set_tabLeftState(true);
    data->set_tabRightState(true);
  }
  // The last candidate text the suggestion bar handed to the presenter.
  Q_INVOKABLE QString selection() const { return m_presenter != nullptr ? m_presenter->selection() : QString(); }
  // What the presenter's checker holds (the edited segment on an IP page).
  Q_INVOKABLE QString value() const { return m_presenter != nullptr ? m_presenter->value() : QString(); }

 private:
  // The screen manager takes the presenter over; m_presenter only refers to it and is replaced by
  // the next use call.
  void use(CheckingPresenter* presenter) {
    m_presenter = presenter;
    HMI::GUI_ScreenManager_C::Instance()->setCurrentScreen(presenter->getScreenId(), presenter);
  }
  CheckingPresenter* m_presenter{nullptr};
};

// Qt Quick Test finds these slots by name through the meta-object, so they must stay slots with
// exactly these names.
class Setup : public QObject {
  Q_OBJECT

 public slots:
  // Runs once, after the application object exists and before a QML engine does, so the types are
  // registered when the first page loads.
  void applicationAvailable() {
    Utilities::SYS_FixNumericLocale();
    HMI::GUI_RegisterTypes();
  }
  // Runs for each QML test file with that file's engine, so the context property has to be set
  // again each time.
  void qmlEngineAvailable(QQmlEngine* engine) {
    HMI::GUI_PrepareEngine(*engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
    engine->rootContext()->setContextProperty(QStringLiteral("KeyboardTest"), &m_keyboard);
  }

 private:
  KeyboardTest m_keyboard;
};

QUICK_TEST_MAIN_WITH_SETUP(gui_keyboard_pages, Setup)

#include "tst_gui_keyboard_pages.moc"
