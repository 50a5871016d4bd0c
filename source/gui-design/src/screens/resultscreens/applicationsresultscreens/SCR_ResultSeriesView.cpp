#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"

#include <QCoreApplication>
#include <algorithm>

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI::ResultSeries {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.cpp";
constexpr int kFullTextWidth = 352;
constexpr int kIdFontSize = 23;
constexpr int kSampleIdEntry = 3;

// The state texts as lupdate finds them, in the contexts that use them.
[[maybe_unused]] constexpr const char* kStateTexts[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_ResultSampleDetailsPresenter_C", "OK"),
    QT_TRANSLATE_NOOP("HMI::SCR_ResultSampleDetailsPresenter_C", "Not OK"),
    QT_TRANSLATE_NOOP("HMI::SCR_ResultSampleDetailsPresenter_C", "Out of level"),
    QT_TRANSLATE_NOOP("HMI::SCR_ResultSampleDetailsPresenter_C", "Not defined"),
    QT_TRANSLATE_NOOP("HMI::SCR_ResultSampleDetailsPresenter_C", "Below smallest net weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_ResultSampleDetailsPresenter_C", "Outside tolerance"),
};

QString Translate(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

}  // namespace

void Pager::SetItems(uint16_t items) {
  m_itemNumber = items;
  m_pageCount = static_cast<uint16_t>(items / kPageSize + (items % kPageSize != 0 ? 1 : 0));
  if (m_pageCount == 0) {
    m_currentPage = 0;
  } else if (m_currentPage >= m_pageCount) {
    m_currentPage = static_cast<uint16_t>(m_pageCount - 1);
  }
}

void Pager::ShowPageOf(int globalIndex) {
  const int page = std::max(0, globalIndex) / kPageSize;
  const int last = m_pageCount == 0 ? 0 : m_pageCount - 1;
  m_currentPage = static_cast<uint16_t>(std::min(page, last));
}

void Pager::LastSampleRemoved(uint16_t itemsLeft) {
  if (itemsLeft == 0) {
    Clear();
    return;
  }
  const bool pageEmptied = itemsLeft % kPageSize == 0;
  m_itemNumber = itemsLeft;
  if (pageEmptied) {
    if (m_currentPage > 0) --m_currentPage;
    if (m_pageCount > 1) --m_pageCount;
  }
  SetItems(itemsLeft);  // clamps a page a shorter series no longer has
}

bool Pager::NextPage() {
  if (isLastPage()) return false;
  ++m_currentPage;
  return true;
}

bool Pager::PreviousPage() {
  if (m_currentPage == 0) return false;
  --m_currentPage;
  return true;
}

int Pager::samplesOnPage() const {
  if (m_itemNumber == 0) return 0;
  const int rest = m_itemNumber - firstSample();
  return std::clamp(rest, 0, kPageSize);
}

Pager::Item Pager::itemAt(int listIndex, int& globalIndex) const {
  globalIndex = -1;
  if (hasPreviousItem() && listIndex == 0) return Item::Previous;
  if (hasNextItem() && listIndex == nextItemListIndex()) return Item::Next;
  const int offset = listIndex - firstSampleListIndex();
  if (offset < 0 || offset >= samplesOnPage()) return Item::None;
  globalIndex = firstSample() + offset;
  return Item::Sample;
}

double Pager::DetailsPosition(int detailsIndex, int samplesOnPage) {
  if (detailsIndex % kPageSize == 0) return 0.0;
  return static_cast<double>((detailsIndex - 1) % kPageSize) / (samplesOnPage + 2);
}

std::vector<IdLine> SampleIdLines(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  std::vector<IdLine> lines;
  auto add = [&lines](const BalanceBusiness::APP_AppIdentification_ST& entry) {
    QString value = Text(entry.value);
    if (value.isEmpty()) value = QStringLiteral("---");
    lines.push_back({Text(entry.label), value});
  };
  if (ids.entries[kSampleIdEntry].active != 0) add(ids.entries[kSampleIdEntry]);
  for (int task = 0; task < 3; ++task) {
    const auto& entry = ids.entries[task];
    if (entry.active != 0 && entry.type != 0) add(entry);
  }
  return lines;
}

QStringList LabelValueList(const std::vector<IdLine>& lines) {
  QStringList list;
  for (const auto& line : lines) list << line.label << line.value;
  return list;
}

bool NeedsFullText(const std::vector<IdLine>& lines) {
  auto* screens = GUI_ScreenManager_C::Instance();
  const QString family = QStringLiteral("Noto Sans");
  for (const auto& line : lines) {
    if (screens->contentWidthOfString(line.label, family, kIdFontSize) >= kFullTextWidth) return true;
    if (screens->contentWidthOfString(line.value, family, kIdFontSize) >= kFullTextWidth) return true;
  }
  return false;
}

BalanceBusiness::APP_ApplicationType_E CurrentApplication() {
  auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return model == nullptr ? BalanceBusiness::APP_TYPE_NONE
                          : static_cast<BalanceBusiness::APP_ApplicationType_E>(model->getCurrentApplication());
}

void SetActionBar(int top, int center, int bottomColor, int bottom) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  if (data->GetActionBarTopTypeChanged() != top) data->SetActionBarTopTypeChanged(top);
  if (data->GetActionBarCenterTypeChanged() != center) data->SetActionBarCenterTypeChanged(center);
  if (data->GetActionBarBottomColorChanged() != bottomColor) data->SetActionBarBottomColorChanged(bottomColor);
  if (data->GetActionBarBottomTypeChanged() != bottom) data->SetActionBarBottomTypeChanged(bottom);
}

bool HandlePublishingEvent(uint32_t event, const std::function<void()>& refresh) {
  constexpr uint32_t kOutputDeviceChanged = 69;
  constexpr uint32_t kPublishingStarted = 132;
  constexpr int kPublishingBusyPage = 500;
  if (event == kOutputDeviceChanged) {
    refresh();
    return true;
  }
  if (event == kPublishingStarted) {
    GUI_ScreenManager_C::Instance()->showScreen(kPublishingBusyPage, false);
    return true;
  }
  return false;
}

QString ResultStateText(const char* context, int state) {
  switch (state) {
    case 0:
      return Translate(context, "OK");
    case 1:
      return Translate(context, "Not OK");
    default:
      return {};
  }
}

QString LevelStateText(const char* context, int state) {
  switch (state) {
    case 0:
    case 1:
      return Translate(context, "Out of level");
    case 2:
      return Translate(context, "OK");
    default:
      return {};
  }
}

QString SmallestNetWeightStateText(const char* context, int state) {
  switch (state) {
    case 0:
      return Translate(context, "Not defined");
    case 1:
      return Translate(context, "OK");
    case 2:
      return Translate(context, "Below smallest net weight");
    default:
      return {};
  }
}

QString ToleranceStateText(const char* context, int state, const char* undefinedText) {
  switch (state) {
    case 0:
      return Translate(context, "Not defined");
    case 1:
    case 3:
      return Translate(context, "OK");
    case 2:
      return Translate(context, undefinedText);
    case 4:
    case 5:
      return Translate(context, "Outside tolerance");
    default:
      return {};
  }
}

bool ShowNextIds(const BalanceBusiness::APP_AppIdentificationsData_ST& next,
                 const BalanceBusiness::APP_AppIdentificationsData_ST& settings, int items) {
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  context->set_resultSampleItemsNumber(items);
  const auto& t = settings.entries;
  context->set_taskID1IsSample(t[0].type != 0);
  context->set_taskID2IsSample(t[1].type != 0);
  context->set_taskID3IsSample(t[2].type != 0);
  context->set_taskID1isAutoIncrement(t[0].timeStampDefault != 0);
  context->set_taskID2isAutoIncrement(t[1].timeStampDefault != 0);
  context->set_taskID3isAutoIncrement(t[2].timeStampDefault != 0);
  context->set_taskID1isInputPrompt(t[0].prompt != 0);
  context->set_taskID2isInputPrompt(t[1].prompt != 0);
  context->set_taskID3isInputPrompt(t[2].prompt != 0);
  const QString editedSampleId = context->tempSampleIdValue();
  const QString editedTaskId1 = context->tempTaskID1Value();
  const QString editedTaskId2 = context->tempTaskID2Value();
  const QString editedTaskId3 = context->tempTaskID3Value();
  const auto& e = next.entries;
  const QString sampleId = ResultSeries::Text(e[3].value);
  const QString task1 = ResultSeries::Text(e[0].value);
  const QString task2 = ResultSeries::Text(e[1].value);
  const QString task3 = ResultSeries::Text(e[2].value);
  // Byte-wise, as the texts are stored.
  const bool unchanged = sampleId.toUtf8() == editedSampleId.toUtf8() && task1.toUtf8() == editedTaskId1.toUtf8() &&
                         task2.toUtf8() == editedTaskId2.toUtf8() && task3.toUtf8() == editedTaskId3.toUtf8();
  context->set_sampleIdIsInputPromty(e[3].prompt != 0);
  context->set_sampleIdIsAutoIncrease(e[3].timeStampDefault != 0);
  context->set_sampleIdisActive(e[3].active != 0);
  context->set_taskID1isActive(e[0].active != 0);
  context->set_taskID2isActive(e[1].active != 0);
  context->set_taskID3isActive(e[2].active != 0);
  context->set_sampleIdLabel(ResultSeries::Text(e[3].label));
  context->set_taskID1Label(ResultSeries::Text(e[0].label));
  context->set_taskID2Label(ResultSeries::Text(e[1].label));
  context->set_taskID3Label(ResultSeries::Text(e[2].label));
  context->set_sampleIdValue(editedSampleId != sampleId ? editedSampleId : sampleId);
  context->set_taskID1Value(editedTaskId1 != task1 ? editedTaskId1 : task1);
  context->set_taskID2Value(editedTaskId2 != task2 ? editedTaskId2 : task2);
  context->set_taskID3Value(editedTaskId3 != task3 ? editedTaskId3 : task3);
  return unchanged;
}

void ScrollAfterPageChange(SCR_RegularBasePresenter_C& presenter, QObject* container, bool next,
                           double previousPosition) {
  presenter.setScrollBar();
  if (next) {
    presenter.setScrollbarItemPosition(container, 0.0);
    return;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Page_Action_Previous, scrollbar position: %f", previousPosition);
  const bool within = previousPosition >= 0.0 && previousPosition <= 1.0;
  presenter.setScrollbarItemPosition(container, within ? 1.0 - previousPosition : kPreviousPagePosition);
}

bool TurnPage(Pager& pager, Pager::Item item, double& previousPosition, const std::function<void(bool next)>& shown) {
  if (item == Pager::Item::Previous) {
    if (!pager.PreviousPage()) return true;
    previousPosition = kPreviousPageMemory;
    shown(false);
    return true;
  }
  if (item == Pager::Item::Next) {
    if (!pager.NextPage()) return true;
    shown(true);
    return true;
  }
  return false;
}

}  // namespace HMI::ResultSeries
