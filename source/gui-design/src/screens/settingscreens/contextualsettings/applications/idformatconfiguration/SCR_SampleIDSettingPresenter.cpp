/*
 * Shows the sample identification as an on/off title with four rows and writes the user's choices
 * to the application settings snapshot. initializeData copies the snapshot into members and has to
 * run before the title and the list are built, because both read those members. A click or a
 * switch changes the member first, then the display, then calls valueChanged. Whether a default
 * value exists decides how the automatic value and the input prompt look and which of them is
 * corrected.
 */
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_SampleIDSettingPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/idformatconfiguration/"
    "SCR_SampleIDSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr unsigned char kLevel = 2;
constexpr int kContentTitleWithOneControl = 6;
constexpr int kOnOffControl = 1;
constexpr int kDefaultValuePage = 86;
// These numbers are the row indexes: rows are created and updated with them, and
// contentItemClicked compares its item with them, so they must stay in the order of creation.
enum Item { Label = 0, DefaultValue = 1, AutomaticValue = 2, InputPrompt = 3 };

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_SampleIDSettingPresenter_C::SCR_SampleIDSettingPresenter_C(int page)
    : SCR_ContextualTitlePresenter_C(page, kLevel, SettingsType_E_Application) {}

SCR_ApplicationSettingSnapshot_C* SCR_SampleIDSettingPresenter_C::sampleSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>(function);
}

void SCR_SampleIDSettingPresenter_C::initializeData() {
  SCR_ContextualTitlePresenter_C::initializeData();
  auto* snapshot = sampleSnapshot("initializeData");
  // Without a snapshot the members keep their earlier values.
  if (snapshot == nullptr) return;
  m_contentOn = snapshot->get_FixSampleIdentificationActive();
  m_automaticValue = snapshot->get_FixSampleIdentificationAutoIncrement();
  m_inputPrompt = snapshot->get_FixSampleIdentificationInputManually();
  m_defaultValue = snapshot->get_FixSampleIdentificationDefaultValue();
}

void SCR_SampleIDSettingPresenter_C::setContentTitle() {
  setTitle(kContentTitleWithOneControl, tr("Sample ID"));
  Data()->setContentTitleControl1Type(kOnOffControl);
  Data()->SetContentOnoffChanged(m_contentOn);
}

void SCR_SampleIDSettingPresenter_C::setTitleBar() { setIcons("generic_ID_header_dark"); }

// The one place that decides the prompt's state once the list exists: contentItemClicked and
// notifyToChangeState both ask it, so the row's look and its reaction to a click cannot drift
// apart. Off comes first and wins over a default value.
SCR_SampleIDSettingPresenter_C::QML_ControlState_E SCR_SampleIDSettingPresenter_C::promptState() const {
  if (!m_contentOn) return State_IN;
  return hasDefaultValue() ? State_AN : State_AE;
}

void SCR_SampleIDSettingPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = sampleSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // Kept for the later row updates; the QPointer turns null by itself when the container is
  // destroyed.
  m_container = container;
  const QML_ControlState_E e = m_contentOn ? State_AE : State_IN;
  const QML_ControlState_E n = m_contentOn ? State_AN : State_IN;
  // Records from the host or an import may hold anything: shown as plain text.
  createLabelValueNewItem(container, Label, tr("Label"),
                          QString::fromStdString(snapshot->get_FixSampleIdentificationLabel()), n);
  // With a default value the next two rows are drawn as fixed results, counter ticked and prompt
  // unticked, without looking at the members. The members and the snapshot are then brought in
  // line with what is shown.
  if (hasDefaultValue()) {
    createLabelValueNewItem(container, DefaultValue, tr("Default value"), QString::fromStdString(m_defaultValue), e);
    createLabelValueCheckboxIconNewItem(container, AutomaticValue, tr("Automatic value"), tr("Counter"), true, n);
    createLabelValueCheckboxIconNewItem(container, InputPrompt, tr("Input prompt"), tr("Inactive"), false, n);
    // Written only on a difference. A snapshot with the counter off and the prompt on gets both
    // corrections at the first build, and building again writes nothing.
    if (!m_automaticValue) {
      m_automaticValue = true;
      snapshot->set_FixSampleIdentificationAutoIncrement(true);
    }
    if (m_inputPrompt) {
      m_inputPrompt = false;
      snapshot->set_FixSampleIdentificationInputManually(false);
    }
    return;
  }
  createNotDefinedItem(container, DefaultValue, tr("Default value"), e);
  createLabelValueCheckboxIconNewItem(container, AutomaticValue, tr("Automatic value"), tr("Inactive"), false, n);
  // The reverse correction: without a default value a running counter is stopped. The prompt is
  // not touched here, as it is then the user's choice.
  if (m_automaticValue) {
    m_automaticValue = false;
    snapshot->set_FixSampleIdentificationAutoIncrement(false);
  }
  // State e equals promptState() at this point, because no default value exists: State_IN when
  // off, State_AE when on.
  createLabelValueCheckboxIconNewItem(container, InputPrompt, tr("Input prompt"),
                                      m_inputPrompt ? tr("Active") : tr("Inactive"), m_inputPrompt, e);
}

void SCR_SampleIDSettingPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (item == DefaultValue) {
    if (!m_contentOn || !mayConfigure("contentItemClicked")) return;
    GUI_ScreenManager_C::Instance()->showScreen(kDefaultValuePage, true);
    return;
  }
  // Clicks on the label and the automatic value end here, as do clicks on the prompt while its
  // state takes none.
  if (item != InputPrompt || !takesClicks(promptState())) return;
  if (!mayConfigure("contentItemClicked")) {
    updateListItemSelectedState(m_container, InputPrompt, m_inputPrompt);  // the tick goes back
    return;
  }
  // Flipped before the calls below, which read the new value for the tick and the text.
  m_inputPrompt = !m_inputPrompt;
  updateListItemSelectedState(m_container, InputPrompt, m_inputPrompt);
  updateListItemValueText(m_container, InputPrompt, m_inputPrompt ? tr("Active") : tr("Inactive"));
  valueChanged();
}

void SCR_SampleIDSettingPresenter_C::contentTitleOnOffSwitch(bool on) {
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  m_contentOn = on;
  notifyToChangeState();
  valueChanged();
}

// Updates the existing rows in place instead of building the list again. The prompt goes through
// promptState(), so switching on with a default value gives it State_AN and not the State_AE of
// the default value row.
void SCR_SampleIDSettingPresenter_C::notifyToChangeState() {
  auto* data = Data();
  data->SetContentOnoffChanged(m_contentOn);
  data->set_titleBarActive(m_contentOn);
  const QML_ControlState_E e = m_contentOn ? State_AE : State_IN;
  const QML_ControlState_E n = m_contentOn ? State_AN : State_IN;
  updateOneListItemStatus(Label, n);
  updateOneListItemStatus(DefaultValue, e);
  updateOneListItemStatus(AutomaticValue, n);
  updateOneListItemStatus(InputPrompt, promptState());
}

// Saves just the switch and the prompt, the two values a user changes on this page. The automatic
// value is written while the list is built.
void SCR_SampleIDSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = sampleSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->set_FixSampleIdentificationActive(m_contentOn);
  snapshot->set_FixSampleIdentificationInputManually(m_inputPrompt);
}

}  // namespace HMI
