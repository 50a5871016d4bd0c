// Qt Quick Test of the list container through the list-item factory: the cases come
// from the list-item table ("ListFactory.cases()"), the calls go through the presenter
// base's real operations, and the rows report their clicks through RegularScreenData
// to a recording presenter that is the screen manager's current one.

#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQuickTest>

#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "system/SYS_Locale.h"

namespace {

// Each overridden click callback becomes one line of text, so a test compares clicks as plain
// strings in the order they arrived.
class RecordingListPresenter : public HMI::SCR_RegularBasePresenter_C {
 public:
  using SCR_RegularBasePresenter_C::SCR_RegularBasePresenter_C;
  void initializeData() override {}
  void setupScreen() override {}
  void contentItemClicked(int tab, int itemIndex) override {
    records << QStringLiteral("item %1 %2").arg(tab).arg(itemIndex);
  }
  void contentRadioClicked(int itemIndex) override { records << QStringLiteral("radio %1").arg(itemIndex); }
  void contentNestCheckBoxClicked(int itemIndex, bool checked) override {
    // The flag is written as a digit: checking row 2 gives "checkbox 2 1", unchecking it "checkbox
    // 2 0".
    records << QStringLiteral("checkbox %1 %2").arg(itemIndex).arg(checked ? 1 : 0);
  }
  void contentNestIconClicked(int itemIndex) override { records << QStringLiteral("icon %1").arg(itemIndex); }
  void handleSelectAllClicked(int index, QML_SelectAllState_E state) override {
    // The state goes in as its enum number, so renumbering QML_SelectAllState_E changes the
    // recorded strings.
    records << QStringLiteral("selectall %1 %2").arg(index).arg(static_cast<int>(state));
  }
  QStringList records;
};

#include "ListItemFactoryCases.inc"

using State = HMI::GUI_QMLDefinitions_C::QML_ControlState_E;

}  // namespace

// QML reaches the presenter base's row operations through this object. Except for cases(), each
// method works on m_presenter, so usePresenter() has to be called first. Enum arguments come in as
// int and are cast here, so the number passed must be one of the enum's own values.
class ListFactory : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE QVariantList cases() const { return ListItemFactoryCases(); }
  // A new recording presenter on the page, the screen manager's current one.
  Q_INVOKABLE void usePresenter(int page) {
    // A fresh presenter starts with no records, so clicks from an earlier page cannot show up in
    // the next test's list.
    m_presenter = new RecordingListPresenter(page);
    HMI::GUI_ScreenManager_C::Instance()->setCurrentScreen(page, m_presenter);
  }
  Q_INVOKABLE bool call(const QString& op, QObject* container, bool emptyNames) {
    return CallListItemFactory(*m_presenter, op, container, emptyNames);
  }
  // Returns what was recorded since the last call and empties the list; the copy is taken first,
  // so clearing does not touch it.
  Q_INVOKABLE QStringList takeRecords() {
    const QStringList records = m_presenter->records;
    m_presenter->records.clear();
    return records;
  }
  Q_INVOKABLE void setCurrentTab(int tab) { m_presenter->setCurrentTabIndex(static_cast<QML_KeyEvent>(tab)); }
  Q_INVOKABLE void labelValue(QObject* container, int index, const QString& label, const QString& value, int state) {
    m_presenter->createLabelValueNewItem(container, index, label, value, static_cast<State>(state));
  }
  Q_INVOKABLE void radio(QObject* container, int index, bool selected) {
    m_presenter->createValueRightRadioNewItem(container, index, QStringLiteral("radio"), selected, State::State_AE);
  }
  Q_INVOKABLE void checkRow(QObject* container, int index, bool checked) {
    m_presenter->createLabelValueCheckboxIconNewItem(container, index, QStringLiteral("check"), QString(), checked,
                                                     State::State_AE);
  }
  // Takes the same arguments as checkRow() but builds the row through the other checkbox
  // operation, so both kinds of row can be put through the same steps.
  Q_INVOKABLE void nestedCheckRow(QObject* container, int index, bool checked) {
    m_presenter->createTwoValuesAndCheckboxControlNewItem(container, index, QStringLiteral("nested"), QString(),
                                                          checked, State::State_AE);
  }
  Q_INVOKABLE void updateSelected(QObject* container, int index, bool selected) {
    m_presenter->updateListItemSelectedState(container, index, selected);
  }
  Q_INVOKABLE void updateValue(QObject* container, int index, const QString& value) {
    m_presenter->updateListItemValueText(container, index, value);
  }
  Q_INVOKABLE void updateRadio(QObject* container, int index) {
    m_presenter->updateRadioItemSelectedState(container, index);
  }
  // No container is given here or in updateOneStatus(), so which rows change depends on what the
  // presenter itself keeps track of.
  Q_INVOKABLE void updateAllStatus(int state) { m_presenter->updateAllListItemStatus(static_cast<State>(state)); }
  Q_INVOKABLE void updateOneStatus(int position, int state) {
    m_presenter->updateOneListItemStatus(position, static_cast<State>(state));
  }
  Q_INVOKABLE void panelList(QObject* container, int index, const QStringList& labels, const QStringList& values) {
    m_presenter->createPanelItemCenterList(container, index, labels, values, false, State::State_AE);
  }
  Q_INVOKABLE void pieceReference(QObject* container, int index, int mode, int pieces, const QString& weight) {
    // The count is narrowed to 16 bits: 65535 is the largest that arrives unchanged, and 70000
    // would arrive as 4464.
    m_presenter->createPieceCountingReferenceComponent(container, index, State::State_AE, mode,
                                                       static_cast<unsigned short>(pieces), weight);
  }
  Q_INVOKABLE void deleteRow(QObject* container, int index) { m_presenter->DeleteOneContentItem(container, index); }
  Q_INVOKABLE void removeAll(QObject* container) { m_presenter->removeAllItems(container); }
  Q_INVOKABLE void setPosition(QObject* container, double position) {
    m_presenter->setScrollbarItemPosition(container, position);
  }
  Q_INVOKABLE double position(QObject* container) { return m_presenter->getScrollbarItemPosition(container); }

 private:
  using QML_KeyEvent = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E;
  // Not owned here: the screen manager was given the presenter, and this pointer moves on with
  // each usePresenter().
  RecordingListPresenter* m_presenter{nullptr};
};

class Setup : public QObject {
  Q_OBJECT

 public slots:
  void applicationAvailable() {
    Utilities::SYS_FixNumericLocale();
    HMI::GUI_RegisterTypes();
  }
  // Called anew for each QML test file, as each has its own engine; without the property the
  // file's ListFactory calls would find no object.
  void qmlEngineAvailable(QQmlEngine* engine) {
    HMI::GUI_PrepareEngine(*engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
    engine->rootContext()->setContextProperty(QStringLiteral("ListFactory"), &m_factory);
  }

 private:
  // A member, so it outlives the engines, which hold only a pointer to it; the presenter chosen in
  // one file is still set when the next one starts.
  ListFactory m_factory;
};

QUICK_TEST_MAIN_WITH_SETUP(gui_list_items, Setup)

#include "tst_gui_list_items.moc"
