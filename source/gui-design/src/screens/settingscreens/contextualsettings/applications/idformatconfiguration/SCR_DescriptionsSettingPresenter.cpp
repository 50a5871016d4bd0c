/*
 * Edits one description in member copies and writes them back on saving. initializeData resolves
 * the description number to a record entry and loads its fields; the rows are built from these
 * copies, clicks change them and call valueChanged, and saveInSnapshot stores them. The type,
 * label and default value rows only open other pages, while the automatic value and input prompt
 * rows switch in place. m_entry guards the page: while it is negative, nothing is loaded, built,
 * clicked or saved. itemState derives each row's state from the copies, so a copy must change
 * before the rows are updated.
 */
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_DescriptionsSettingPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IdentificationFormat.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/idformatconfiguration/"
    "SCR_DescriptionsSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr unsigned char kLevel = 2;
constexpr int kContentTitleWithOneControl = 6;
constexpr int kOnOffControl = 1;
constexpr int kIdTypePage = 87;
constexpr int kLabelPage = 88;
constexpr int kDefaultValuePage = 86;
// These numbers are the row numbers and also the range for clicks and for the status loop. Items
// is the count and must stay last, with no gaps before it.
enum Item { Type = 0, Label = 1, DefaultValue = 2, AutomaticValue = 3, InputPrompt = 4, Items = 5 };

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_DescriptionsSettingPresenter_C::SCR_DescriptionsSettingPresenter_C(int page)
    : SCR_ContextualTitlePresenter_C(page, kLevel, SettingsType_E_Application) {}

SCR_ApplicationSettingSnapshot_C* SCR_DescriptionsSettingPresenter_C::descriptionSnapshot(const char* function) const {
  // Asked first, so a page without a description gets null without a snapshot lookup.
  if (m_entry < 0) return nullptr;
  return currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>(function);
}

void SCR_DescriptionsSettingPresenter_C::initializeData() {
  SCR_ContextualTitlePresenter_C::initializeData();
  // Reset before anything can fail, so that a reload without a snapshot or with a bad number does
  // not go on working with the entry of the previous load.
  m_entry = -1;
  auto* snapshot = currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>("initializeData");
  if (snapshot == nullptr) return;
  m_descriptionNumber = SCR_EditedDescription(kSrc, __LINE__, "initializeData");
  // Number and entry differ by one: description 2 lives in entry 1. The number picks the icon, the
  // entry addresses the record.
  m_entry = SCR_DescriptionEntry(m_descriptionNumber);
  if (m_entry < 0) return;
  m_contentOn = snapshot->get_TaskIdentificationActive(m_entry);
  m_isSample = snapshot->get_TaskIdentificationIsSample(m_entry);
  m_automaticValue = snapshot->get_TaskIdentificationAutoIncrement(m_entry);
  m_inputPrompt = snapshot->get_TaskIdentificationInputManually(m_entry);
  m_label = snapshot->get_TaskIdentificationLabel(m_entry);
  m_defaultValue = snapshot->get_TaskIdentificationDefaultValue(m_entry);
}

void SCR_DescriptionsSettingPresenter_C::setContentTitle() {
  if (m_entry < 0) return;
  // The label as stored, never translated or styled.
  setTitle(kContentTitleWithOneControl, QString::fromStdString(m_label));
  Data()->setContentTitleControl1Type(kOnOffControl);
  Data()->SetContentOnoffChanged(m_contentOn);
}

void SCR_DescriptionsSettingPresenter_C::setTitleBar() {
  const QString icon = SCR_IdentificationIconName(m_descriptionNumber, false);
  // For number -1 the name is empty, and the icons stay as they are.
  if (icon.isEmpty()) return;
  // The byte array is a temporary, so the pointer is valid only until this call returns.
  setIcons(icon.toLatin1().constData());
}

SCR_DescriptionsSettingPresenter_C::QML_ControlState_E SCR_DescriptionsSettingPresenter_C::itemState(int item) const {
  // The switch in the content title outranks the other rules: while it is off, each row is in
  // State_IN, whatever its own value.
  if (!m_contentOn) return State_IN;
  switch (item) {
    case DefaultValue:
      // A timestamp replaces the typed default value, so the row is closed while the automatic
      // value is on.
      return m_automaticValue ? State_AN : State_AE;
    case InputPrompt:
      // Only a Series description with the timestamp on closes the prompt; a Sample description
      // keeps it open.
      return !m_isSample && m_automaticValue ? State_AN : State_AE;
    case AutomaticValue:
      // The timestamp can be chosen for Series only.
      return m_isSample ? State_AN : State_AE;
    default:
      return State_AE;
  }
}

void SCR_DescriptionsSettingPresenter_C::createGenericContentItems(QObject* container) {
  // Kept for later updates of single rows. The QPointer turns null by itself when the container is
  // destroyed, which contentItemClicked checks before it touches the rows.
  m_container = container;
  if (descriptionSnapshot("createGenericContentItems") == nullptr) return;
  createLabelValueNewItem(container, Type, tr("Type"), m_isSample ? tr("Sample") : tr("Series"), itemState(Type));
  createLabelValueNewItem(container, Label, tr("Label"), QString::fromStdString(m_label), itemState(Label));
  // Three cases in this order: the timestamp hides a stored text, a stored text comes next, and
  // "Not defined" stands for an empty one. The flag after the text is false only for "Not
  // defined". showDefaultValue repeats the same choice for an existing row, so change both
  // together.
  if (m_automaticValue) {
    createLabelBicolourableValueNewItem(container, DefaultValue, tr("Default value"), tr("[Timestamp]"), true,
                                        itemState(DefaultValue));
  } else if (!m_defaultValue.empty()) {
    createLabelBicolourableValueNewItem(container, DefaultValue, tr("Default value"),
                                        QString::fromStdString(m_defaultValue), true, itemState(DefaultValue));
  } else {
    createLabelBicolourableValueNewItem(container, DefaultValue, tr("Default value"), tr("Not defined"), false,
                                        itemState(DefaultValue));
  }
  const bool timestamp = !m_isSample && m_automaticValue;
  createLabelValueCheckboxIconNewItem(container, AutomaticValue, tr("Automatic value"),
                                      timestamp ? tr("Timestamp") : tr("Inactive"), timestamp,
                                      itemState(AutomaticValue));
  // A stored prompt is shown as active only when no timestamp applies. For Series with both flags
  // set, the automatic value row reads "Timestamp" and the prompt row "Inactive".
  const bool prompt = m_inputPrompt && !timestamp;
  createLabelValueCheckboxIconNewItem(container, InputPrompt, tr("Input prompt"),
                                      prompt ? tr("Active") : tr("Inactive"), prompt, itemState(InputPrompt));
}

void SCR_DescriptionsSettingPresenter_C::showDefaultValue() {
  if (m_automaticValue) {
    updateBicolourableValueText(m_container, DefaultValue, tr("[Timestamp]"), true);
  } else if (!m_defaultValue.empty()) {
    updateBicolourableValueText(m_container, DefaultValue, QString::fromStdString(m_defaultValue), true);
  } else {
    updateBicolourableValueText(m_container, DefaultValue, tr("Not defined"), false);
  }
}

void SCR_DescriptionsSettingPresenter_C::showPrompt() {
  // The same condition as in createGenericContentItems, written the other way round: Sample, or no
  // automatic value, means that no timestamp applies.
  const bool prompt = m_inputPrompt && (m_isSample || !m_automaticValue);
  updateListItemSelectedState(m_container, InputPrompt, prompt);
  updateListItemValueText(m_container, InputPrompt, prompt ? tr("Active") : tr("Inactive"));
}

void SCR_DescriptionsSettingPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Filters clicks by the current row state, so a row that itemState has closed does nothing even
  // if its click still arrives. The range test comes before itemState, whose default would report
  // an unknown number as State_AE.
  if (m_entry < 0 || item < Type || item >= Items || !takesClicks(itemState(item))) return;
  if (!mayConfigure("contentItemClicked")) return;
  auto* screens = GUI_ScreenManager_C::Instance();
  switch (item) {
    case Type:
      screens->showScreen(kIdTypePage, false);
      return;
    case Label:
      screens->showScreen(kLabelPage, true);
      return;
    case DefaultValue:
      screens->showScreen(kDefaultValuePage, true);
      return;
    case AutomaticValue: {
      m_automaticValue = !m_automaticValue;
      // A timestamp needs no input, so switching it on drops the prompt. Switching it off again
      // does not bring the prompt back. Example: Series with the prompt on, one click gives
      // "[Timestamp]" and an inactive prompt, a second click restores the default value but leaves
      // the prompt inactive.
      if (m_automaticValue) m_inputPrompt = false;
      if (m_container.isNull()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_container is null, function: %s", "contentItemClicked");
        return;
      }
      showDefaultValue();
      updateListItemSelectedState(m_container, AutomaticValue, m_automaticValue);
      updateListItemValueText(m_container, AutomaticValue, m_automaticValue ? tr("Timestamp") : tr("Inactive"));
      // Both states depend on m_automaticValue, so these updates must follow the toggle above.
      updateOneListItemStatus(DefaultValue, itemState(DefaultValue));
      updateOneListItemStatus(InputPrompt, itemState(InputPrompt));
      showPrompt();
      valueChanged();
      return;
    }
    case InputPrompt:
      m_inputPrompt = !m_inputPrompt;
      showPrompt();
      valueChanged();
      return;
    default:
      return;
  }
}

void SCR_DescriptionsSettingPresenter_C::contentTitleOnOffSwitch(bool on) {
  if (m_entry < 0) return;
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    // m_contentOn has not changed yet, so this sends the old state to the switch.
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  m_contentOn = on;
  Data()->SetContentOnoffChanged(on);
  Data()->set_titleBarActive(on);
  // Runs after m_contentOn is set, because itemState reads it. Switching back on does not open
  // every row: each one returns to the state its own values call for.
  for (int item = Type; item < Items; ++item) updateOneListItemStatus(item, itemState(item));
  valueChanged();
}

void SCR_DescriptionsSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = descriptionSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // Writes all fields held here except the type, which SCR_IDTypeSettingPresenter_C stores itself.
  // Switching the description off clears only its active flag; label, default value and the two
  // options are saved as they stand.
  snapshot->set_TaskIdentificationAutoIncrement(m_entry, m_automaticValue);
  snapshot->set_TaskIdentificationInputManually(m_entry, m_inputPrompt);
  snapshot->set_TaskIdentificationActive(m_entry, m_contentOn);
  snapshot->set_TaskIdentificationLabel(m_entry, m_label);
  snapshot->set_TaskIdentificationDefaultValue(m_entry, m_defaultValue);
}

}  // namespace HMI
