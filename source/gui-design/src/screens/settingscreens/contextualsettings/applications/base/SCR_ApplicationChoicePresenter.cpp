/*
 * Drives small setting pages on which the user picks one value, or ticks several bits, from a
 * fixed table of at most five items. A derived presenter only hands the base a page number, a
 * level and a table. The base reads the stored value through the table's get while it builds the
 * items, keeps it in m_value while the user taps, and writes it back through set in
 * saveInSnapshot. Until that first read has set m_loaded, neither taps nor saves have any effect.
 */
#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationChoicePresenter.h"

#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/base/"
    "SCR_ApplicationChoicePresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Snapshot = SCR_ApplicationSettingSnapshot_C;
using Page = SCR_ApplicationChoicePresenter_C::Page_ST;

// An item index, not a value, and special only in a table with bits set. In a radio table index 0
// is an ordinary choice, such as "Initial weights first".
constexpr int kWeightItem = 0;
// One level under the application settings screen, which passes level 1 to its own base.
constexpr unsigned char kLevelBelowTopLevel = 2;

// The difference units: item n stands for bit n.
constexpr Page DifferenceUnits(int (*get)(const Snapshot&), void (*set)(Snapshot&, int)) {
  // The initialisers follow the field order of Page_ST. QT_TRANSLATE_NOOP only marks a text for
  // translation, and tr() looks it up when the page is drawn, so the context string has to stay
  // the name of the class that calls tr(). A stored 0x13 has bits 0, 1 and 4 set and shows Weight,
  // % and %AD ticked.
  return {QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Difference unit"),
          "methods_header_dark",
          true,
          {{0, 0, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Weight")},
           {1, 1, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Percentage (%)")},
           {2, 2, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Absolute percentage (% Abs.)")},
           {3, 3, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "ATRO moisture content (%AM)")},
           {4, 4, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "ATRO dry content (%AD)")}},
          5,
          nullptr,
          "m_differenceUnit **** %d",
          false,
          get,
          set};
}

// The texts are null, so the items read "1" to "5". There is no item 0.
constexpr Page DecimalPlaces(int (*get)(const Snapshot&), void (*set)(Snapshot&, int)) {
  return {QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "% decimal places"),
          "methods_header_dark",
          false,
          {{1, 1, nullptr}, {2, 2, nullptr}, {3, 3, nullptr}, {4, 4, nullptr}, {5, 5, nullptr}},
          5,
          nullptr,
          "m_decimalPlaces:%d",
          false,
          get,
          set};
}

using Places = BalanceBusiness::APP_ApplDecimalPlaces_E;

// The mask keeps the eight stored bits. With 0xE1 stored, a tap on "Percentage (%)" saves 0xE3:
// the bits without an item come in through get and go back as they were.
const Page kBackUnits = DifferenceUnits([](const Snapshot& s) { return int{s.getBackWeighingDifferenceUnit()}; },
                                        [](Snapshot& s, int v) { s.setBackWeighingDifferenceUnit(v & 0xff); });
// The values are the numbers of the enumeration, 1 and 2. Any other stored number matches no item,
// so none is drawn as selected.
const Page kBackSign = {
    QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Difference value"),
    "methods_header_dark",
    false,
    {{1, 1, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Unsigned (absolute value)")},
     {2, 2, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Signed")}},
    2,
    nullptr,
    "m_differenceValue:%d",
    false,
    [](const Snapshot& s) { return static_cast<int>(s.getBackWeighingDifferenceValue()); },
    [](Snapshot& s, int v) {
      s.setBackWeighingDifferenceValue(static_cast<BalanceBusiness::APP_BackWeighingDiffValue_E>(v));
    }};
const Page kBackPlaces =
    DecimalPlaces([](const Snapshot& s) { return static_cast<int>(s.getBackWeighingDecimalPlaces()); },
                  [](Snapshot& s, int v) { s.setBackWeighingDecimalPlaces(static_cast<Places>(v)); });

const Page kDifferentialUnits =
    DifferenceUnits([](const Snapshot& s) { return int{s.getDifferentialWeighingDifferenceUnit()}; },
                    [](Snapshot& s, int v) { s.setDifferentialWeighingDifferenceUnit(v & 0xff); });
// A bool has no third state, so exactly one of the two items is selected.
const Page kDifferentialSign = {
    QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Difference value"),
    "methods_header_dark",
    false,
    {{0, 0, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Unsigned (absolute value)")},
     {1, 1, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Signed")}},
    2,
    nullptr,
    "m_differenceValue:%d",
    false,
    [](const Snapshot& s) { return s.getDifferentialWeighingDifferenceValue() ? 1 : 0; },
    [](Snapshot& s, int v) { s.setDifferentialWeighingDifferenceValue(v != 0); }};
const Page kDifferentialPlaces =
    DecimalPlaces([](const Snapshot& s) { return static_cast<int>(s.getDifferentialWeighingDecimalPlaces()); },
                  [](Snapshot& s, int v) { s.setDifferentialWeighingDecimalPlaces(static_cast<Places>(v)); });

// Index and value differ here: item 2 stands for 3 back-weighings and reads "3 per sample". As
// warnUnoffered is set, a stored 0 or 4 is logged when the page is built and no item is selected.
const Page kBackWeighings = {
    QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Back-weighings"),
    "methods_header_dark",
    false,
    {{0, 1, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "%1 per sample")},
     {1, 2, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "%1 per sample")},
     {2, 3, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "%1 per sample")}},
    3,
    nullptr,
    "m_backweighingNumber: %d",
    true,
    [](const Snapshot& s) { return int{s.getDifferentialWeighingBackWeighingNumber()}; },
    [](Snapshot& s, int v) { s.setDifferentialWeighingBackWeighingNumber(static_cast<unsigned char>(v)); }};
// m_value holds the reduced number, so a stored 2 selects item 1 and a save writes 1.
const Page kSequence = {
    QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Weighing sequence"),
    "methods_header_dark",
    false,
    {{0, 0, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Initial weights first")},
     {1, 1, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Sample by sample")}},
    2,
    QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Navigation to any sample is always possible."),
    "m_weighingSequence: %d",
    false,
    // Any value but 0 is sample by sample.
    [](const Snapshot& s) { return s.getDifferentialWeighingWeighSequence() != 0 ? 1 : 0; },
    [](Snapshot& s, int v) {
      s.setDifferentialWeighingWeighSequence(static_cast<BalanceBusiness::APP_DifferentialWeighingSequence_E>(v));
    }};
// Index and value run in opposite directions: item 0 is value 2 and item 1 is value 1. Code that
// mixes the two up would swap the modes.
const Page kStartMode = {
    QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Start mode"),
    "methods_header_dark",
    false,
    {{0, 2, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Manual")},
     {1, 1, QT_TRANSLATE_NOOP("HMI::SCR_ApplicationChoicePresenter_C", "Automatic \u2013 After 3 seconds")}},
    2,
    nullptr,
    "startMode: %d",
    false,
    // Anything but automatic starts by hand.
    [](const Snapshot& s) { return s.getDynamicWeighingStartMode() == 1 ? 1 : 2; },
    [](Snapshot& s, int v) {
      s.setDynamicWeighingStartMode(static_cast<BalanceBusiness::APP_DynamicWeighingStartMode_E>(v));
    }};

}  // namespace

// Only a reference to the table is kept, so the table must outlive the presenter. The ones in this
// file have static storage; a temporary would dangle.
SCR_ApplicationChoicePresenter_C::SCR_ApplicationChoicePresenter_C(int page, unsigned char level, const Page_ST& table)
    : SCR_ContextualTitlePresenter_C(page, level), m_table(table) {}

void SCR_ApplicationChoicePresenter_C::initializeData() {
  SCR_ContextualTitlePresenter_C::initializeData();
  // Asked when shown; refused with a warning on level 1, which keeps the green OK.
  setLowestLevel(true);
}

// Searches by item index and stops at count. The unused entries of choices are zero-filled, so a
// search over all five would find index 0 and value 0 in them. Null means that the page offers no
// such item.
const SCR_ApplicationChoicePresenter_C::Choice_ST* SCR_ApplicationChoicePresenter_C::choiceAt(int index) const {
  for (int i = 0; i < m_table.count; ++i) {
    if (m_table.choices[i].index == index) return &m_table.choices[i];
  }
  return nullptr;
}

// With bits, an m_value of 0x0A selects items 1 and 3, and the weight item as well, whatever bit 0
// holds.
bool SCR_ApplicationChoicePresenter_C::selected(const Choice_ST& choice) const {
  if (!m_table.bits) return choice.value == m_value;
  return choice.index == kWeightItem || (m_value & (1 << choice.value)) != 0;
}

void SCR_ApplicationChoicePresenter_C::setContentTitle() { setTitle(QML_ContentTitleType_E_Normal, tr(m_table.title)); }

void SCR_ApplicationChoicePresenter_C::setTitleBar() { setIcons(m_table.icon); }

void SCR_ApplicationChoicePresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = currentSnapshotAs<Snapshot>("createGenericContentItems");
  // Leaving here keeps m_loaded false, so later taps and saves are ignored.
  if (snapshot == nullptr) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  m_listContainer = container;
  // Read before the items are built, because selected() compares each item with m_value.
  m_value = m_table.get(*snapshot);
  m_loaded = true;
  // Checked for radio pages only, since a set of bits need not equal any single item's value.
  if (m_table.warnUnoffered && !m_table.bits) {
    bool offered = false;
    for (int i = 0; i < m_table.count; ++i) offered = offered || m_table.choices[i].value == m_value;
    if (!offered) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, m_table.log, m_value);
  }
  for (int i = 0; i < m_table.count; ++i) {
    const Choice_ST& choice = m_table.choices[i];
    QString text = choice.text == nullptr ? QString::number(choice.value) : tr(choice.text);
    // The test comes first because QString::arg prints a warning when the text has no place
    // marker.
    if (text.contains(QStringLiteral("%1"))) text = text.arg(choice.value);
    if (!m_table.bits) {
      createValueRightRadioNewItem(container, choice.index, text, selected(choice), State_AE);
    } else if (choice.index == kWeightItem) {
      // Always part of the result: shown, never changed here.
      createLabelCheckboxIconNewItem(container, choice.index, text, true, State_AN);
    } else {
      createValueCheckboxIconNewItem(container, choice.index, text, selected(choice), State_AE);
    }
  }
  if (m_table.note != nullptr) createPureTitleTextItem(container, tr(m_table.note));
}

void SCR_ApplicationChoicePresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, itemIndex);
  // Only an item the page offers changes the value; the weight bit never.
  const Choice_ST* choice = choiceAt(itemIndex);
  // Besides unknown items this stops taps that arrive before the list was built, when
  // m_listContainer is still null.
  if (!m_loaded || choice == nullptr || (m_table.bits && itemIndex == kWeightItem)) return;
  // Tapping the radio item that is already chosen is no change, so neither the right is asked for
  // nor a change reported. With check boxes each tap is a change.
  if (!m_table.bits && choice->value == m_value) return;
  if (!mayConfigure("contentItemClicked")) {
    // The control has flipped itself: it shows the stored state again.
    updateListItemSelectedState(m_listContainer, itemIndex, selected(*choice));
    return;
  }
  if (m_table.bits) {
    // XOR flips just this bit: 0x03 with item 2 becomes 0x07, and a second tap gives 0x03 again.
    // It runs before selected(), which must see the new value.
    m_value ^= 1 << choice->value;
    updateListItemSelectedState(m_listContainer, itemIndex, selected(*choice));
  } else {
    // Looked up by value while m_value still holds the old one. It stays null if the stored value
    // was not on offer, and then there is no mark to clear.
    const Choice_ST* previous = nullptr;
    for (int i = 0; i < m_table.count; ++i) {
      if (m_table.choices[i].value == m_value) previous = &m_table.choices[i];
    }
    if (previous != nullptr) updateListItemSelectedState(m_listContainer, previous->index, false);
    m_value = choice->value;
    updateListItemSelectedState(m_listContainer, itemIndex, true);
  }
  // The table's log text serves as the format string, so it needs exactly one %d.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, m_table.log, m_value);
  // Comes last, so that whatever it triggers finds the new m_value.
  valueChanged();
}

void SCR_ApplicationChoicePresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<Snapshot>("saveInSnapshot");
  // Without the m_loaded test a save before the first read would overwrite the stored setting with
  // the initial 0.
  if (snapshot == nullptr || !m_loaded) return;
  m_table.set(*snapshot, m_value);
}

void SCR_ApplicationChoicePresenter_C::ConfirmButtonHandler() {
  // The right is asked for only when there is something to store; an unmodified page goes straight
  // to the base handler. On refusal the handler returns, and the changes stay in the snapshot.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() && !mayConfigure("ConfirmButtonHandler"))
    return;
  SCR_ContextualTitlePresenter_C::ConfirmButtonHandler();
}

// ---------------------------------------------------------------- the pages

SCR_BackWeighingDifferenceUnitPresenter_C::SCR_BackWeighingDifferenceUnitPresenter_C(int page)
    : SCR_ApplicationChoicePresenter_C(page, kLevelBelowTopLevel, kBackUnits) {}
SCR_BackWeighingDifferenceValuePresenter_C::SCR_BackWeighingDifferenceValuePresenter_C(int page)
    : SCR_ApplicationChoicePresenter_C(page, kLevelBelowTopLevel, kBackSign) {}
SCR_BackWeighingDecimalPlacesPresenter_C::SCR_BackWeighingDecimalPlacesPresenter_C(int page)
    : SCR_ApplicationChoicePresenter_C(page, kLevelBelowTopLevel, kBackPlaces) {}
SCR_DifferentialWeighingDifferenceUnitPresenter_C::SCR_DifferentialWeighingDifferenceUnitPresenter_C(int page)
    : SCR_ApplicationChoicePresenter_C(page, kLevelBelowTopLevel, kDifferentialUnits) {}
SCR_DifferentialWeighingDifferenceValuePresenter_C::SCR_DifferentialWeighingDifferenceValuePresenter_C(int page)
    : SCR_ApplicationChoicePresenter_C(page, kLevelBelowTopLevel, kDifferentialSign) {}
SCR_DifferentialWeighingDecimalPlacesPresenter_C::SCR_DifferentialWeighingDecimalPlacesPresenter_C(int page)
    : SCR_ApplicationChoicePresenter_C(page, kLevelBelowTopLevel, kDifferentialPlaces) {}
SCR_DifferentialWeighingBackweighingsPresenter_C::SCR_DifferentialWeighingBackweighingsPresenter_C(int page)
    : SCR_ApplicationChoicePresenter_C(page, kLevelBelowTopLevel, kBackWeighings) {}
// The level is passed through because the same table serves a page at level 2 and one at level 1.
SCR_DifferentialWeighingSequencePresenter_C::SCR_DifferentialWeighingSequencePresenter_C(int page, unsigned char level)
    : SCR_ApplicationChoicePresenter_C(page, level, kSequence) {}
SCR_DynamicStartModePresenter_C::SCR_DynamicStartModePresenter_C(int page)
    : SCR_ApplicationChoicePresenter_C(page, kLevelBelowTopLevel, kStartMode) {}

}  // namespace HMI
