#pragma once
// What the result screens share when they show a series: the sample at a position of a
// result record (a walk bounded by the record's own count, so a series shrunk since the
// position was taken yields no sample instead of a read past its end), the pages of 50
// samples with their navigation items, the identification block of a detail list with
// its 352-pixel rule, and the four state texts of a sample. Plain helpers on the GUI
// thread; each presenter keeps its own log lines and names.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"

namespace HMI {
class SCR_RegularBasePresenter_C;
}  // namespace HMI

namespace HMI::ResultSeries {

constexpr int kPageSize = 50;
// The scroll memory a previous-page action keeps, so the page opens at 1 - 0.109 = 0.891.
constexpr double kPreviousPageMemory = 0.109;
constexpr double kPreviousPagePosition = 0.891;

// The sample at the zero-based position, or null when the position is not below the
// record's count or the record has no list.
template <typename Sample>
const Sample* SampleAt(const Sample* list, uint16_t count, int position) {
  if (list == nullptr || position < 0 || position >= static_cast<int>(count)) return nullptr;
  return list + position;
}
inline const BalanceBusiness::ADP_ApplicationSamples_ST* SampleAt(const BalanceBusiness::BALApplicationResult& result,
                                                                  int position) {
  return SampleAt(result.samples, result.sampleCount, position);
}

// The pages of a sample list: 50 samples a page, "Show previous items" at list index 0
// of every page after the first, "Show next items" after the samples of every page
// before the last.
class Pager {
 public:
  enum class Item { None, Previous, Next, Sample };

  // Empty: no items, no pages.
  void Clear() { *this = Pager{}; }
  // The number of samples; the current page is clamped into the new page count.
  void SetItems(uint16_t items);
  void ShowLastPage() { m_currentPage = m_pageCount == 0 ? 0 : static_cast<uint16_t>(m_pageCount - 1); }
  // The page that holds the sample; clamped to [0, pageCount - 1].
  void ShowPageOf(int globalIndex);
  // After the last sample was removed: one page fewer when the page it emptied is gone.
  void LastSampleRemoved(uint16_t itemsLeft);
  bool NextPage();
  bool PreviousPage();

  uint16_t items() const { return m_itemNumber; }
  uint16_t pageCount() const { return m_pageCount; }
  uint16_t currentPage() const { return m_currentPage; }
  bool isLastPage() const { return m_pageCount == 0 || m_currentPage + 1 >= m_pageCount; }
  bool hasPreviousItem() const { return m_currentPage > 0; }
  bool hasNextItem() const { return !isLastPage(); }
  // The samples the current page holds (0 without samples).
  int samplesOnPage() const;
  int firstSample() const { return m_currentPage * kPageSize; }
  // The list index of the first sample: 1 after a previous item, else 0.
  int firstSampleListIndex() const { return hasPreviousItem() ? 1 : 0; }
  int nextItemListIndex() const { return firstSampleListIndex() + samplesOnPage(); }
  // What a list index of the current page shows; globalIndex is set for a sample.
  Item itemAt(int listIndex, int& globalIndex) const;

  // The scroll position that shows the sample the details page ended on.
  static double DetailsPosition(int detailsIndex, int samplesOnPage);

 private:
  uint16_t m_itemNumber{0};
  uint16_t m_pageCount{0};
  uint16_t m_currentPage{0};
};

// The identifications a stored sample carries, in the order the detail pages list
// them: the sample ID when active, then task IDs 1 to 3 when active and of type sample.
// An empty value reads "---". Labels and values are the stored texts.
struct IdLine {
  QString label;
  QString value;
};
std::vector<IdLine> SampleIdLines(const BalanceBusiness::APP_AppIdentificationsData_ST& ids);
// label, value, label, value ...: the identification block's list.
QStringList LabelValueList(const std::vector<IdLine>& lines);
// Some text of the block is at least 352 pixels wide in "Noto Sans" at 23 points: the
// block cannot show it whole and opens the full text instead.
bool NeedsFullText(const std::vector<IdLine>& lines);

// The state texts, translated in the calling presenter's context.
QString ResultStateText(const char* context, int state);
QString LevelStateText(const char* context, int state);
QString SmallestNetWeightStateText(const char* context, int state);
// undefinedText: the text of tolerance state 2 ("Undefined", or "Not defined" where a
// presenter says so).
QString ToleranceStateText(const char* context, int state, const char* undefinedText);

// The application running now, as the application switch reported it.
BalanceBusiness::APP_ApplicationType_E CurrentApplication();

// The action bar of RegularScreenData, each part written only when it changes.
void SetActionBar(int top, int center, int bottomColor, int bottom);

// Balance events 69 (an output device came or went) and 132 (publishing started): the
// first runs refresh, the second shows the publishing busy page. false for any other.
bool HandlePublishingEvent(uint32_t event, const std::function<void()>& refresh);

// After a page change of a paged list: the scroll bar made again and the list at the top
// of the next page, or, on the previous page, where it was left (previousPosition from the
// end; outside 0 to 1 at the last rows).
void ScrollAfterPageChange(SCR_RegularBasePresenter_C& presenter, QObject* container, bool next,
                           double previousPosition);
// A press on the row of the previous or the next page: the page turned, previousPosition
// remembered for a turn back, and shown(next) to make the page; false for any other row.
bool TurnPage(Pager& pager, Pager::Item item, double& previousPosition, const std::function<void(bool next)>& shown);

// The next sample's identifications (next) and their settings, with the count of the
// series' items, into ContextSettingData for the identifications tab; a text being edited
// stays shown in place of the stored one. true when no edited text differs, byte-wise.
bool ShowNextIds(const BalanceBusiness::APP_AppIdentificationsData_ST& next,
                 const BalanceBusiness::APP_AppIdentificationsData_ST& settings, int items);

// A text field of a record, read within its size.
template <size_t N>
QString Text(const char (&field)[N]) {
  size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return QString::fromUtf8(field, static_cast<qsizetype>(length));
}

}  // namespace HMI::ResultSeries
