#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"

#include <QCoreApplication>
#include <algorithm>

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"

namespace HMI::ResultSeries {

namespace {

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

}  // namespace HMI::ResultSeries
