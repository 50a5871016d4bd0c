// The series review presenters against the real basic weighing and check weighing on
// the application bench: their lists as a recording container receives them (pages of
// 50, navigation items, scroll positions, deleting the last result, the return from the
// details), the tabs, the action bar with and without the delete right, the sample
// details, the complete-series pages and the identification full text.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AppBench.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "balance/applications/checkweighing/APP_CheckWeighingAppl.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_AppResultOverviewPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_FormulationShowCompleteSeriesPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_IDFullTextAreaPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDshowCompleteSeriesPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSampleDetailsPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using namespace BalanceBusiness;
using GuiTest::Lines;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::SCR_AppResultOverviewPresenter_C;
using K = HMI::GUI_QMLDefinitions_C;
using Strings = std::vector<std::string>;

// Presenters write titles, tab texts and action bar states into this shared handler, and the cases
// read them back from it. Its content outlives a presenter, so a value seen in a test may come
// from an earlier step unless it was reset first.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_ContextualSettingDataHandler_C* Context() { return HMI::SCR_ContextualSettingDataHandler_C::Instance(); }

// The publish answers of the setting access; everything else the real one's.
class PublishSettings final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool IsPublishIconShowInScreen() override { return offered; }
  bool isMultiWeighingPublishEnable() override { return channel; }
  // Decides whether a publish icon appears at all. With it off, the action bar has at most the
  // delete icon and the complete-series page has no centre icon.
  bool offered{false};
  // Decides whether an offered publish icon is active: the complete-series page shows State_AE
  // with it and State_IN without it. On the overview an empty series gives State_IN even when this
  // is true.
  bool channel{false};
};

// Installed for the case that asks for it; the fixture's end puts the real one back.
PublishSettings& Publish() {
  static auto* settings = new PublishSettings;  // presenters keep the pointer: never destroyed
  // Every call installs the object again, so a case may call Publish() at any point. It is also
  // what brings the object back after a TearDown has set the provider to null.
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(settings);
  return *settings;
}

// The row text a recorded sample item must have. The index is the place in the list and the number
// is the sample's one-based number; they drift apart once a navigation item comes first.
// SampleRow(1, 51) is item 1 with the texts 51, S-51 and 51.00 g, which match the names and values
// StartSeries writes.
std::string SampleRow(int index, int number, bool tolerance = false) {
  const std::string n = std::to_string(number);
  // Check weighing uses another item type with one more icon, the tolerance check mark, before the
  // drill-down icon.
  if (tolerance)
    return "createResultWithIDValueRightTwoIconsNewItem|" + std::to_string(index) +
           "|qrc:///visuals/content_bar_tag_ok|" + n + "|S-" + n + "|" + n + ".00 g|qrc:///icons/check_ok_header|" +
           "qrc:///icons/drill_down_header|0";
  return "createResultWithIDValueNewItem|" + std::to_string(index) + "|qrc:///visuals/content_bar_tag_ok|" + n + "|S-" +
         n + "|" + n + ".00 g|qrc:///icons/drill_down_header|0";
}

// The previous item sits at index 0 whenever it exists, so its row can be a constant. The next
// item follows the samples and needs its index: 50 on a first page, 51 on a middle page that also
// has a previous item.
const std::string kPrevious = "createLeftIconLabelNewItem|0|qrc:///icons/up_header|Show previous items|0";
std::string NextRow(int index) {
  return "createLeftIconLabelNewItem|" + std::to_string(index) + "|qrc:///icons/down_header|Show next items|0";
}
const std::string kNoResults = "createPureHeadlineTextItem|No results.";

// Fixture for the cases that run against real applications. StartSeries puts a series into storage
// and activates the application on it, Open builds the overview into the recording container, and
// the cases then click, delete or reopen and compare the recorded rows.
class ResultScreens : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, so without this check the steps
    // below would run on a bench that is not set up.
    if (HasFatalFailure()) return;
    (void)Publish();
    // The settings object is static and keeps its flags from case to case, so both are put back to
    // off here. A case that needs publishing switches them on itself.
    Publish().offered = false;
    Publish().channel = false;
    // The factories must be registered before StartSeries activates a type. Each activation
    // through them gets a new application object, so no samples are carried over inside one.
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_CHECK_WEIGHING,
                                                      [] { return std::make_shared<APP_CheckWeighingAppl_C>(); }));
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    HMI::GUI_UserManagement_C::Instance()->Init();
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(static_cast<Utilities::WP_OperatingMode_E>(0));
    // The tab and the details position live in shared handlers. Without these two resets a case
    // that ended on the statistics tab or on a later sample would hand that state to the next one.
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
    Context()->set_resultDetailsCurrentIndex(0);
  }
  // User management is switched off while the bench is still set up, because the switch is written
  // through EditItem. A case that took the delete right away would otherwise leave it away for the
  // cases after it.
  void TearDown() override {
    SetUserManagement(false);
    // The later cases of this process read the real setting access.
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
    AppBench::TearDown();
  }

  // Reads the whole record, changes one byte and writes the record back, so the other settings in
  // it keep their values. The offset must lie inside the record. A failed ASSERT ends only this
  // helper; the calling test goes on with the failure noted.
  static void EditItem(uint16_t id, size_t offset, uint8_t value) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    record->bytes[offset] = value;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
  }
  // The switch on with nobody logged in: no user has any right.
  static void SetUserManagement(bool on) {
    EditItem(60027, 13, on ? 1 : 0);
    // Runs after the switch is written, so that the current user is set up under the new setting
    // and the rights follow it.
    HMI::GUI_UserManagement_C::Instance()->InitCurrentUser();
  }

  // A series of count samples as the backup holds it after a power cut, the application
  // started on it (paused): sample i is named "S-i" with the value "i.00 g".
  void StartSeries(uint16_t count, APP_ApplicationType_E type = APP_TYPE_WEIGHING, bool statistics = false) {
    // Check weighing has its own settings, sample and backup items. Any other type given here
    // falls to the items of weighing, so the helper is meant for these two types.
    const bool check = type == APP_TYPE_CHECK_WEIGHING;
    const uint16_t settings = check ? 61100 : 61102;
    EditItem(settings, 143, 1);  // series
    EditItem(settings, 144, statistics ? 1 : 0);
    std::vector<ADP_ApplicationSamples_ST> samples(count);
    for (uint16_t i = 0; i < count; ++i) {
      auto& s = samples[i];
      // The samples are written to storage as raw bytes, so the whole struct is cleared, fields
      // the loop does not set included. The cast to void* marks the raw clear of a struct as
      // intended. A tare flag of zero is what makes these samples gross-only on the details page.
      std::memset(static_cast<void*>(&s), 0, sizeof s);
      const std::string n = std::to_string(i + 1);
      std::snprintf(s.designation, sizeof s.designation, "S-%s", n.c_str());
      std::snprintf(s.displayText, sizeof s.displayText, "%s.00 g", n.c_str());
      std::snprintf(s.grossText, sizeof s.grossText, "%s.00 g", n.c_str());
      s.weight = WeightsTest::Weight(i + 1, true);
      // State 3 with a target and an upper limit is a sample within tolerance. This gives the
      // check mark that the tolerance form of SampleRow expects.
      s.toleranceState = 3;
      s.targetTolerance.targetWeightOn = true;
      s.targetTolerance.toleranceUpperOn = true;
    }
    // An empty series has no samples to write; the backup record below alone then says that there
    // is nothing to restore.
    if (count > 0) {
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(check ? 51501 : 51500, samples.data(), 0, count,
                                                                  sizeof samples[0], false),
                1);
    }
    // Byte 0 says whether there is a series to restore, and the two bytes from offset 2 hold the
    // count. The count must agree with the number of samples written above, since the application
    // takes its series from both.
    auto backup = std::make_unique<BALTypes>();
    backup->bytes[0] = count > 0 ? 1 : 0;
    std::memcpy(backup->bytes + 2, &count, sizeof count);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(check ? 51401 : 51400, backup.get(), false), 1);
    // Settings, samples and backup have to be in storage before this call, because the application
    // restores its series when it starts.
    manager()->ActivateApplication(type, APP_START_NORMAL);
    // Confirms that the restore worked before a case draws conclusions from its lists. A failure
    // ends only StartSeries, not the test that called it.
    ASSERT_EQ(manager()->CurrentApplication()->getApplicationResultCounter(), count);
    // The screens ask their own model which application is current, so it is told of the switch
    // separately from the application manager.
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(type);
  }
  // Asks the running application and not the presenter, so it shows whether a deletion really
  // reached the series.
  uint32_t Count() { return manager()->CurrentApplication()->getApplicationResultCounter(); }

  // The overview as the screen manager opens it, with its list built into the container.
  std::unique_ptr<SCR_AppResultOverviewPresenter_C> Open(int page = 99) {
    // The presenter keeps the container it is given: later clicks and deletions rebuild the list
    // without passing it again. The container is a member of the fixture and so outlives the
    // presenter, which is a local of the test.
    auto presenter = std::make_unique<SCR_AppResultOverviewPresenter_C>(page);
    presenter->initializeData();
    presenter->setupScreen();
    presenter->createContentItems(&list, presenter->getCurrentTabIndex());
    return presenter;
  }
  // Back from a page opened on top.
  void Reopen(SCR_AppResultOverviewPresenter_C& presenter) {
    // The same presenter is used again, so the page and the item it remembers carry over. The
    // calls recorded by the earlier build are dropped, so that Rows shows only the new one.
    list.calls.clear();
    presenter.initializeData();
    presenter.setupScreen();
    presenter.createContentItems(&list, presenter.getCurrentTabIndex());
  }
  // Counts the message calls noted since the last Clear of the notices. The name has to match
  // exactly, as it is joined to the class prefix.
  size_t Raised(const std::string& message) { return m_notices.Calls("SCR_MessagePresenter_C::" + message).size(); }

  RecordingContainer list;
};

// ---------------------------------------------------------------- the sample list

TEST_F(ResultScreens, AnEmptySeriesShowsNoResultsAndOffersNoActiveIcon) {
  // Publishing is offered and a channel is ready, so the empty series is the only reason left for
  // the inactive icons checked below. The delete icon stays visible but inactive as well.
  StartSeries(0);
  Publish().offered = true;
  Publish().channel = true;
  auto overview = Open();
  EXPECT_EQ(Rows(list), Strings{kNoResults});
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_PureTwoIconCenter);
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), K::State_IN);
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), K::State_IN);
  // An empty series has zero pages, not one empty page.
  EXPECT_EQ(overview->pager().pageCount(), 0);
}

// The page limit from both sides. Fifty samples fill one page without navigation items; with 51
// the overview opens on the last page, which holds the previous item and sample 51 and is scrolled
// to its end.
TEST_F(ResultScreens, FiftySamplesMakeOnePageAndTheFiftyFirstOpensOnTheSecond) {
  StartSeries(50);
  {
    auto overview = Open();
    const Strings rows = Rows(list);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.front(), SampleRow(0, 1));
    EXPECT_EQ(rows.back(), SampleRow(49, 50));
    EXPECT_EQ(overview->pager().pageCount(), 1);
  }
  // The block above has already destroyed the first overview, so no presenter is left when its
  // application is ended. The reset also lets StartSeries restore the second series into a new
  // application.
  manager()->Reset();
  list.calls.clear();
  StartSeries(51);
  auto overview = Open();
  EXPECT_EQ(Rows(list), (Strings{kPrevious, SampleRow(1, 51)}));
  EXPECT_EQ(overview->pager().currentPage(), 1);
  EXPECT_DOUBLE_EQ(list.position, 1.0);
}

TEST_F(ResultScreens, TheNavigationItemsPageBackAndForthWithTheirScrollPositions) {
  // 120 samples give pages of 50, 50 and 20. Pages count from zero, so the overview opens on page
  // 2 with 21 rows: the previous item and samples 101 to 120.
  StartSeries(120);
  auto overview = Open();
  ASSERT_EQ(overview->pager().currentPage(), 2);
  Strings rows = Rows(list);
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[0], kPrevious);
  EXPECT_EQ(rows[1], SampleRow(1, 101));
  EXPECT_EQ(rows[20], SampleRow(20, 120));
  // Previous from the last page: samples 51 to 100 with both navigation items, near the end.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 0);
  rows = Rows(list);
  // A middle page has 52 rows: the previous item at 0, fifty samples at 1 to 50 and the next item
  // at 51.
  ASSERT_EQ(rows.size(), 52u);
  EXPECT_EQ(rows[0], kPrevious);
  EXPECT_EQ(rows[1], SampleRow(1, 51));
  EXPECT_EQ(rows[50], SampleRow(50, 100));
  EXPECT_EQ(rows[51], NextRow(51));
  EXPECT_NEAR(list.position, 0.891, 1e-9);
  // Previous again: the first page, which has no previous item and its next at 50.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 0);
  rows = Rows(list);
  ASSERT_EQ(rows.size(), 51u);
  EXPECT_EQ(rows[0], SampleRow(0, 1));
  EXPECT_EQ(rows[50], NextRow(50));
  // Next: back to the middle page at its top.
  list.size = 0.25;
  // The first page has no previous item, so its fifty samples take 0 to 49 and index 50 is the
  // next item. On the middle page the same index would be sample 100.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 50);
  EXPECT_EQ(overview->pager().currentPage(), 1);
  EXPECT_DOUBLE_EQ(list.position, 0.0);
  // A sample on a later page: its global index is shared with the details.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 7);
  // Item 7 of page 1 is sample 57: one is taken off for the previous item, which leaves 6, and the
  // 50 samples of the page before are added. The shared index counts from zero, hence 56.
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 56);
  EXPECT_EQ(Context()->resultDetailsCurrentTab(), K::QML_KeyEvent_E_Regular_Tab1);
}

TEST_F(ResultScreens, DeletingTheLastResultsShrinksThePagesDownToNoResults) {
  StartSeries(100);
  auto overview = Open();
  // 100 samples fill exactly two pages, so the last page is 1; a full last page does not open an
  // empty one behind it.
  ASSERT_EQ(overview->pager().currentPage(), 1);
  overview->deleteLastResultItem();
  EXPECT_EQ(Count(), 99u);
  EXPECT_EQ(overview->pager().pageCount(), 2);
  EXPECT_EQ(overview->pager().currentPage(), 1);
  EXPECT_EQ(Rows(list).size(), 50u);  // the previous item and samples 51 to 99
  while (Count() > 51) overview->deleteLastResultItem();
  // The loop above stops at 51, where sample 51 is the only one on the second page. Deleting it
  // removes that page, and the presenter has to step back to page 0 instead of staying on a page
  // that no longer exists.
  overview->deleteLastResultItem();
  EXPECT_EQ(Count(), 50u);
  EXPECT_EQ(overview->pager().pageCount(), 1);
  EXPECT_EQ(overview->pager().currentPage(), 0);
  // The count of 50 is the same as after the first deletion but is made up differently: there it
  // was the previous item and 49 samples, here fifty samples and no navigation item. The check of
  // the front row tells the two apart.
  EXPECT_EQ(Rows(list).size(), 50u);
  EXPECT_EQ(Rows(list).front(), SampleRow(0, 1));
  while (Count() > 1) overview->deleteLastResultItem();
  overview->deleteLastResultItem();
  EXPECT_EQ(Count(), 0u);
  EXPECT_EQ(Rows(list), Strings{kNoResults});
}

TEST_F(ResultScreens, ReturningFromDetailsSteppedToAnotherSampleOpensItsPageAtItsPlace) {
  StartSeries(100);
  auto overview = Open();
  // Item 11 on page 1 is zero-based sample 60: 11 less one for the previous item, plus 50.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 11);  // sample 61
  ASSERT_EQ(Context()->resultDetailsCurrentIndex(), 60);
  Context()->set_resultDetailsCurrentIndex(72);  // stepped there on the details page
  Reopen(*overview);
  // Index 72 divided by the page size of 50 gives page 1, so the page stays and only the scroll
  // position changes. It is worked out anew because the shared index differs from the clicked one.
  EXPECT_EQ(overview->pager().currentPage(), 1);
  EXPECT_DOUBLE_EQ(list.position, 21.0 / 52.0);
  // Back without stepping: the position stays where the list left it.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 11);
  // A value set by hand, different from the 21/52 set before. Finding it unchanged after the
  // reopening shows that the position was left alone when the details came back on the clicked
  // sample.
  list.position = 0.4;
  Reopen(*overview);
  EXPECT_DOUBLE_EQ(list.position, 0.4);
}

// The series shrank under the overview (another client deleted, the application
// finished it): the page it remembers is past the end and the walk stays within it.
TEST_F(ResultScreens, ASeriesShortenedMeanwhileBuildsWithinItsEnd) {
  StartSeries(120);
  auto overview = Open();
  // The last page starts after 100 samples, and item 5 less one for the previous item adds 4,
  // which gives index 104.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 5);  // sample 105
  ASSERT_EQ(Context()->resultDetailsCurrentIndex(), 104);
  // Deletes directly on the application, so the presenter is not told. Afterwards both the page it
  // remembers, 2, and the shared index, 104, lie past the 60 samples left. The reopening must fall
  // back to page 1, with the previous item and samples 51 to 60.
  for (int i = 0; i < 60; ++i) manager()->CurrentApplication()->DeleteLastSample();
  ASSERT_EQ(Count(), 60u);
  Reopen(*overview);
  EXPECT_EQ(overview->pager().currentPage(), 1);
  EXPECT_EQ(Rows(list), (Strings{kPrevious, SampleRow(1, 51), SampleRow(2, 52), SampleRow(3, 53), SampleRow(4, 54),
                                 SampleRow(5, 55), SampleRow(6, 56), SampleRow(7, 57), SampleRow(8, 58),
                                 SampleRow(9, 59), SampleRow(10, 60)}));
}

TEST_F(ResultScreens, CheckWeighingsOverviewCarriesTheToleranceIcon) {
  StartSeries(2, APP_TYPE_CHECK_WEIGHING);
  auto overview = Open(100);
  EXPECT_EQ(Rows(list), (Strings{SampleRow(0, 1, true), SampleRow(1, 2, true)}));
  // A single page has no previous item, so the list index is the sample index without any
  // correction.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 1);
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 1);
}

// The statistics tab from the application's own texts: the header's count word, the
// rows in order, and "No results." without a counted sample.
TEST_F(ResultScreens, TheStatisticsTabShowsTheApplicationsTexts) {
  // One counted sample is enough for the statistics and gives the singular header text. It also
  // means that a single deletion later empties the tab.
  StartSeries(1, APP_TYPE_WEIGHING, true);
  auto overview = Open();
  ASSERT_EQ(Data()->tabItemNumber(), 2);
  overview->handleTabItemClick(K::QML_KeyEvent_E_Regular_Tab2);
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "Results - Statistics");
  Strings rows = Rows(list);
  // The eight labels below start at row 4, so the last one is rows[11] and at least twelve rows
  // must exist before they are indexed.
  ASSERT_GE(rows.size(), 12u);
  // rfind with position 0 can only match at the start, so this is a test for a prefix. The average
  // after the equals sign is left to the application and not compared.
  EXPECT_EQ(rows[1].rfind("createPanelItemLabelValueCenterHeight2|0|1 sample|x̅ = ", 0), 0u) << rows[1];
  const Strings labels = {
      "Count", "Sum", "Minimum", "Maximum", "Range", "Average x", "Standard deviation", "Rel. standard deviation"};
  for (size_t i = 0; i < labels.size(); ++i)
    EXPECT_EQ(rows[4 + i].rfind("createPanelItemCenter|" + std::to_string(i + 1) + "|" + labels[i] + "|", 0), 0u)
        << rows[4 + i];
  EXPECT_EQ(rows[4], "createPanelItemCenter|1|Count|1|false|1");
  EXPECT_EQ(rows.back(), "createPanelItemBottom|1");
  // Deleting works from the statistics tab too, and it is the statistics list that is rebuilt, now
  // without a counted sample.
  overview->deleteLastResultItem();
  EXPECT_EQ(Rows(list), Strings{kNoResults});
}

// ---------------------------------------------------------------- tabs and action bar

TEST_F(ResultScreens, TheTabsFollowStatisticsAndIdentifications) {
  const struct {
    bool statistics;
    bool ids;
    int tabs;
    const char* second;
    const char* third;
  } cases[] = {
      {false, false, 1, "", ""},
      {false, true, 2, "IDs", ""},
      {true, false, 2, "Statistics", ""},
      {true, true, 3, "Statistics", "IDs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.statistics) + " " + std::to_string(c.ids));
    // Each round needs a new start of the application, since StartSeries changes the stored
    // settings and series that it reads when it is activated.
    manager()->Reset();
    APP_AppIdentificationsData_ST ids{};
    // One active entry is enough to bring the IDs tab; its label and value stay empty.
    ids.entries[3].active = c.ids ? 1 : 0;
    EditItem(61300, 0, 0);
    {
      // EditItem changes one byte only, so the identification block is written here with the same
      // read, change and write back. Bytes of the record behind the block are kept.
      auto record = std::make_unique<BALTypes>();
      uint32_t length = 0;
      (void)UTL_DataOwner_C::Instance()->GetUserData(61300, *record, length);
      std::memcpy(record->bytes, &ids, sizeof ids);
      ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61300, record.get()), 1);
      (void)SYS_BalanceExecute_C::Instance()->Flush();
    }
    // The texts stay in the shared handler between rounds. Emptied first, a text found below must
    // have been set by this round, and the case with two tabs can check that the third is still
    // empty.
    Data()->set_tabItem2Text(QString());
    Data()->set_tabItem3Text(QString());
    StartSeries(3, APP_TYPE_WEIGHING, c.statistics);
    auto overview = Open();
    EXPECT_EQ(Data()->tabItemNumber(), c.tabs);
    // With a single tab only the number of tabs is checked, not the tab texts.
    if (c.tabs > 1) {
      EXPECT_EQ(Data()->tabItem1Text().toStdString(), "Samples");
      EXPECT_EQ(Data()->tabItem2Text().toStdString(), c.second);
      EXPECT_EQ(Data()->tabItem3Text().toStdString(), c.third);
    }
    EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "Results - Samples");
  }
}

TEST_F(ResultScreens, TheActionBarFollowsTheRightThePublishButtonAndTheResults) {
  const struct {
    bool right;
    bool offered;
    bool results;
    // The bar's form follows the number of icons: the delete icon needs the right, the publish
    // icon needs to be offered. Both together give two icons, one of them gives one, none gives an
    // empty centre. Missing results change only the state of the icons, not their number.
    int center;
    int publishState;  // of the publish icon, -1 when none
    int deleteState;   // of the delete icon, -1 when none
  } cases[] = {
      {true, true, true, K::QML_ActionBarCenter_E_PureTwoIconCenter, K::State_AE, K::State_AE},
      {true, true, false, K::QML_ActionBarCenter_E_PureTwoIconCenter, K::State_IN, K::State_IN},
      {true, false, true, K::QML_ActionBarCenter_E_PureOneIconCenter, -1, K::State_AE},
      {false, true, true, K::QML_ActionBarCenter_E_PureOneIconCenter, K::State_AE, -1},
      {false, true, false, K::QML_ActionBarCenter_E_PureOneIconCenter, K::State_IN, -1},
      {false, false, true, K::QML_ActionBarCenter_E_NoneIconCenter, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.right) + " " + std::to_string(c.offered) + " " + std::to_string(c.results));
    manager()->Reset();
    // The right is taken away by switching user management on with nobody logged in. It has to be
    // set before Open, because the presenter chooses its icons while it sets up the screen.
    SetUserManagement(!c.right);
    Publish().offered = c.offered;
    Publish().channel = true;
    StartSeries(c.results ? 2 : 0);
    auto overview = Open();
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), c.center);
    const QString print = HMI::GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_action_center_21"));
    const QString remove =
        HMI::GUI_ScreenManager_C::getIconImagePath(QStringLiteral("list_numbered_delete_action_center_21"));
    if (c.center == K::QML_ActionBarCenter_E_PureTwoIconCenter) {
      EXPECT_EQ(Data()->ActionBarTwoCenter21IconSource(), print);
      EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), c.publishState);
      EXPECT_EQ(Data()->ActionBarTwoCenter22IconSource(), remove);
      EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), c.deleteState);
    } else if (c.center == K::QML_ActionBarCenter_E_PureOneIconCenter) {
      // With one icon the place is shared: it is the delete icon when the right is there,
      // otherwise the publish icon. A delete state of -1 marks the second case.
      EXPECT_EQ(Data()->ActionBarOneCenterIconSource(), c.deleteState >= 0 ? remove : print);
      EXPECT_EQ(Data()->ActionBarOneCenterIconState(), c.deleteState >= 0 ? c.deleteState : c.publishState);
    }
    // Key 38 asks to delete only in delete mode, key 40 only with the right.
    m_notices.Clear();
    overview->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter1);
    overview->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter22);
    const size_t asked = Raised("showDeleteResultItemButtonWarning");
    // With right and publishing, the centre key belongs to neither icon and only key 22 asks, so
    // 1. With the right alone the single icon is delete and both keys ask, so 2. Without the right
    // neither asks. An empty series does not change the count: the second row of the table expects
    // one question as well.
    EXPECT_EQ(asked, c.right ? (c.offered ? 1u : 2u) : 0u);
  }
}

// The right is read again when the answer comes: a user who lost it deletes nothing.
TEST_F(ResultScreens, WithoutTheDeleteRightTheAnswerDeletesNothing) {
  StartSeries(3);
  auto overview = Open();
  // The right goes after the overview was opened with it, so the presenter still shows its delete
  // icon. The check must therefore sit in the deletion itself.
  SetUserManagement(true);
  // The refusal is visible only in the log on standard output. Capturing has to start before the
  // call, and each capture must be fetched before another one can start.
  testing::internal::CaptureStdout();
  overview->deleteLastResultItem();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(), 3u);
  EXPECT_NE(log.find("no right to delete results, function: deleteLastResultItem"), std::string::npos) << log;
  overview->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter22);
  EXPECT_EQ(Raised("showDeleteResultItemButtonWarning"), 0u);
}

// ---------------------------------------------------------------- details and full text

TEST_F(ResultScreens, TheDetailsStepBetweenTheEndsAndASeriesClearedUnderThemBuildsNothing) {
  StartSeries(3);
  HMI::SCR_ResultSampleDetailsPresenter_C details(104);
  // The details presenter takes its sample from the shared index, so the index is set before the
  // presenter reads its data.
  Context()->set_resultDetailsCurrentIndex(0);
  details.initializeData();
  details.setupScreen();
  details.createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "1 S-1");
  EXPECT_EQ(Data()->actionBarCenterTopTotalNum(), 3);
  // Stepping back from the first sample stays on it; there is no wrap to the last.
  details.handleKeyEvent(K::QML_KeyEvent_E_Regular_PageBackward);
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 0);
  details.handleKeyEvent(K::QML_KeyEvent_E_Regular_PageForward);
  details.handleKeyEvent(K::QML_KeyEvent_E_Regular_PageForward);
  // The third step has nowhere to go: from index 0 two steps reach 2, the last of three samples,
  // and this one must leave it there. The number shown in the action bar counts from one, hence 3.
  details.handleKeyEvent(K::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 2);
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 3);
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "3 S-3");
  // A gross-only sample: one tall gross line.
  const Strings rows = Rows(list);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "createPanelItemLabelValueCenterHeight2|1|Gross weight|3.00 g|1|false"),
            rows.end());
  // The series is finished while the page shows its last sample.
  while (Count() > 0) manager()->CurrentApplication()->DeleteLastSample();
  list.calls.clear();
  // The shared index still points at sample 2 although the series is empty, so the page must check
  // the count before it reads a sample.
  details.setDetailsInfo();
  EXPECT_TRUE(list.calls.empty()) << Lines(list).size();
  // Nothing is compared after this tap; it only has to return without reading a sample that is
  // gone.
  details.contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 1);
}

}  // namespace

namespace {

// A balance access whose running application holds a scripted series; the processing
// requests are noted instead of sent. Installed for one test.
class ScriptedSamples final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  // The object installs itself, and as a member of the fixture it does so before SetUp runs.
  // Whatever asks the provider from then on gets the scripted series.
  ScriptedSamples() { BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(this); }
  ~ScriptedSamples() override { BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(nullptr); }
  // The provider holds the address of this object, so a copy would not be the installed one, and
  // destroying the copy would take the installed one out.
  ScriptedSamples(const ScriptedSamples&) = delete;
  ScriptedSamples& operator=(const ScriptedSamples&) = delete;

  bool GetApplicationResult(BALApplicationResult& result, AppType) override {
    result = BALApplicationResult{};
    // The result points into a shared copy and not into the samples member. A test may therefore
    // change or clear its script while a presenter still holds an earlier result. The type is
    // ignored: the same series is answered for each application.
    auto copy = std::make_shared<const std::vector<ADP_ApplicationSamples_ST>>(samples);
    result.sampleCount = static_cast<uint16_t>(copy->size());
    // An empty series is given as a null pointer with count zero, so a reader has to look at the
    // count first.
    result.samples = copy->empty() ? nullptr : copy->data();
    // Keeps the copy alive as long as the result or a copy of it exists. Without it the samples
    // pointer would dangle as soon as this function returns.
    result.held = copy;
    std::snprintf(result.sum, sizeof result.sum, "%s", sum.c_str());
    return true;
  }
  bool GetAPPGeneralSettingData(BALTypes& settings) override {
    std::memset(settings.bytes, 0, sizeof settings.bytes);
    return true;  // grams
  }
  bool ExecuteProcessing(AppType type, AppEvent event) override {
    // Noted as type and event with a space between, so a finish request of weighing reads "0 43".
    processing.push_back(std::to_string(type) + " " + std::to_string(event));
    return true;
  }
  bool releaseCapture() override { return true; }

  // Appends a gross-only sample named by its place: the first is S-1 with 1.00 g. The reference
  // points into the vector and may become invalid with the next Add, so fields are set before
  // another sample is added.
  ADP_ApplicationSamples_ST& Add() {
    samples.emplace_back();
    auto& s = samples.back();
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    std::snprintf(s.designation, sizeof s.designation, "S-%zu", samples.size());
    std::snprintf(s.grossText, sizeof s.grossText, "%zu.00 g", samples.size());
    // Level state 2 reads as "OK" in the state table below, so the samples start out level.
    s.levelState = 2;
    return s;
  }

  std::vector<ADP_ApplicationSamples_ST> samples;
  std::string sum;
  Strings processing;
};

// Texts longer than their field are cut by snprintf. The type tells sample entries (1) from series
// entries (0); the details and the full text list only the former.
void SetEntry(APP_AppIdentification_ST& entry, const char* label, const char* value, bool sample) {
  std::snprintf(entry.label, sizeof entry.label, "%s", label);
  std::snprintf(entry.value, sizeof entry.value, "%s", value);
  entry.active = 1;
  entry.type = sample ? 1 : 0;
}

bool Has(const Strings& rows, const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }
bool HasPrefix(const Strings& rows, const std::string& prefix) {
  return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
}

// Fixture for the details, complete-series and full-text pages with scripted samples in place of a
// running series. The application type is only announced to the screens' model, so types without a
// registered factory can be shown too.
class ResultDetails : public ResultScreens {
 protected:
  // Builds a new page on the given sample. Each call reads the script again, so changes to the
  // samples between two calls show up in the second one. Rows of the page before are dropped
  // first.
  void Show(APP_ApplicationType_E type, int page = 104, int position = 0) {
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(type);
    Context()->set_resultDetailsCurrentIndex(position);
    list.calls.clear();
    details = std::make_unique<HMI::SCR_ResultSampleDetailsPresenter_C>(page);
    details->initializeData();
    details->setupScreen();
    details->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  }
  ScriptedSamples series;
  // Declared after the scripted access and so destroyed before it: the page goes while the access
  // it read from is still installed.
  std::unique_ptr<HMI::SCR_ResultSampleDetailsPresenter_C> details;
};

// The four conversions number their states independently: 2 is "OK" for the level but "Below
// smallest net weight" for the smallest weight. Values outside a conversion's own range, -1
// included, give an empty text.
TEST_F(ResultDetails, TheStateTextsOfThisPage) {
  HMI::SCR_ResultSampleDetailsPresenter_C page(104);
  const struct {
    int state;
    const char* result;
    const char* level;
    const char* smallest;
    const char* tolerance;
  } cases[] = {
      {0, "OK", "Out of level", "Not defined", "Not defined"},
      {1, "Not OK", "Out of level", "OK", "OK"},
      {2, "", "OK", "Below smallest net weight", "Not defined"},
      {3, "", "", "", "OK"},
      {4, "", "", "", "Outside tolerance"},
      {5, "", "", "", "Outside tolerance"},
      {6, "", "", "", ""},
      {-1, "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    EXPECT_EQ(page.convertResultStateToString(c.state).toStdString(), c.result);
    EXPECT_EQ(page.convertLevelStateToString(c.state).toStdString(), c.level);
    EXPECT_EQ(page.convertSmallestNetWeightStateToString(c.state).toStdString(), c.smallest);
    EXPECT_EQ(page.convertToleranceStateToString(c.state).toStdString(), c.tolerance);
  }
}

TEST_F(ResultDetails, TheCheckWeighingHeaderFollowsTheToleranceState) {
  const struct {
    int state;
    bool limits;
    // The sample's deviation text as the application delivers it. The header sets the sign apart
    // and adds the unit: "-0.012" becomes "- 0.012 g", and a text without a sign, "1.2", becomes
    // "+ 1.2 g". In state 1 the text "On target" takes its place.
    const char* deviation;
    const char* colour;
    const char* first;
    const char* second;
    bool errorLogged;
  } cases[] = {
      {1, true, "", "ok", "In tolerance", "On target", false},
      {3, true, "-0.012", "ok", "In tolerance", "- 0.012 g", false},
      {3, true, "+0.5", "ok", "In tolerance", "+ 0.5 g", false},
      {3, true, "1.2", "ok", "In tolerance", "+ 1.2 g", false},
      {3, false, "+0.5", "dn", "Undefined tolerance", "", false},
      {2, true, "", "dn", "Undefined tolerance", "", false},
      {4, true, "", "no", "Above tolerance", "", false},
      {5, true, "", "no", "Below tolerance", "", false},
      {0, true, "", "dn", "Undefined tolerance", "", true},
      {6, true, "", "dn", "Undefined tolerance", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " " + c.deviation);
    series.samples.clear();
    auto& s = series.Add();
    s.toleranceState = c.state;
    // The symmetric limit is the only one this case sets. Without any limit even state 3 is shown
    // as undefined, as the fifth row expects.
    s.targetTolerance.toleranceSymmetric = c.limits;
    std::snprintf(s.differenceToTarget, sizeof s.differenceToTarget, "%s", c.deviation);
    std::snprintf(s.differenceUnit, sizeof s.differenceUnit, "g");
    testing::internal::CaptureStdout();
    Show(APP_TYPE_CHECK_WEIGHING, 105);
    const std::string log = testing::internal::GetCapturedStdout();
    const Strings rows = Rows(list);
    ASSERT_GE(rows.size(), 3u);
    const std::string icon = std::string(c.colour) == "ok"   ? "check_ok_negative_header_bright_ok"
                             : std::string(c.colour) == "no" ? "check_nok_negative_header_bright_no"
                                                             : "check_undefined_negative_header_bright_dn";
    EXPECT_EQ(rows[0], "createPanelItemTopWithColor|1|qrc:///skins/content_panel_item_top_" + std::string(c.colour));
    EXPECT_EQ(rows[1], "createPanelItemCenterLeftIconTwoValueBackground|qrc:///icons/" + icon + "|" + c.first + "|" +
                           c.second + "|qrc:///skins/content_panel_item_center_height_2_" + c.colour);
    // States 0 and 6 lie outside the handled range of 1 to 5 and are logged as errors. State 2
    // looks the same on the screen but is a known state, so nothing is logged.
    EXPECT_EQ(log.find("Error state !!!") != std::string::npos, c.errorLogged);
    // Tolerance state 0: its line without limits.
    if (c.state == 0) {
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& r) {
        return r.find("|Tolerance state|Not defined|false|") != std::string::npos;
      }));
      EXPECT_FALSE(std::any_of(rows.begin(), rows.end(),
                               [](const std::string& r) { return r.find("Tolerance|") != std::string::npos; }));
    }
  }
}

TEST_F(ResultDetails, TheIdentificationBlockIsTappableOnlyWhenALineIsTooWide) {
  // Kept in a variable of its own because the table below stores only its c_str pointer, which
  // must stay valid through the loop.
  const std::string wide(60, 'W');
  const struct {
    const char* name;
    bool sampleId;
    const char* value;
    bool seriesTask;
    // The list index of the identification block. Zero stands for no block, which is not ambiguous
    // because index 0 belongs to the result row at the top.
    int expectedIndex;
    const char* row;  // the block's row, "" for none
  } cases[] = {
      {"none", false, "", false, 0, ""},
      {"series task only", false, "", true, 0, ""},
      {"short", true, "A-1", true, 1, "createContentPanelMultilineItem|1|Sample ID,A-1|1|true"},
      {"empty value", true, "", false, 1, "createContentPanelMultilineItem|1|Sample ID,---|1|true"},
      {"too wide", true, wide.c_str(), false, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    series.samples.clear();
    auto& s = series.Add();
    if (c.sampleId) SetEntry(s.ids.entries[3], "Sample ID", c.value, true);
    // A series entry alone makes no block, and beside a sample ID it does not appear in the
    // block's lines.
    if (c.seriesTask) SetEntry(s.ids.entries[0], "Batch", "L-7", false);
    Show(APP_TYPE_WEIGHING);
    EXPECT_EQ(details->idItemIndex(), c.expectedIndex);
    const Strings rows = Rows(list);
    if (std::string(c.name) == "too wide") {
      // The last two fields differ from the short rows, 0 and false in place of 1 and true: the
      // line does not fit, and the block can be tapped for the full text.
      EXPECT_TRUE(Has(rows, "createContentPanelMultilineItem|1|Sample ID," + wide + "|0|false"));
      // Its tap asks the screen manager for the full text (which this program does not
      // start, so it logs the page it cannot make).
      testing::internal::CaptureStdout();
      details->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 1);
      EXPECT_NE(testing::internal::GetCapturedStdout().find("screen id is 111"), std::string::npos);
    } else if (c.row[0] != '\0') {
      EXPECT_TRUE(Has(rows, c.row)) << rows.size();
    } else {
      EXPECT_FALSE(HasPrefix(rows, "createContentPanelMultilineItem"));
    }
    // With no block the stored index is 0, the same as the index of the result row. A tap on row 0
    // must therefore not be taken for a tap on the block and open the full text.
    if (c.expectedIndex == 0) {
      // The result row is no block: its tap opens nothing.
      testing::internal::CaptureStdout();
      details->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 0);
      details->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 1);
      // The log lines carry the process number and the time: only the page text tells.
      EXPECT_EQ(testing::internal::GetCapturedStdout().find("screen id is 111"), std::string::npos);
    }
  }
}

TEST_F(ResultDetails, WeightLinesApplicationLinesAndTheirEnds) {
  // Gross only: one tall line; with a tare the three lines.
  auto& gross = series.Add();
  (void)gross;
  auto& tared = series.Add();
  // The tare flag brings the three lines for net, tare and gross. The gross text stays the 2.00 g
  // that Add gave the second sample.
  tared.tarePresent = 1;
  tared.grossPresent = 1;
  std::snprintf(tared.netText, sizeof tared.netText, "1.50 g");
  std::snprintf(tared.tareText, sizeof tared.tareText, "0.50 g");
  Show(APP_TYPE_WEIGHING, 104, 0);
  EXPECT_TRUE(Has(Rows(list), "createPanelItemLabelValueCenterHeight2|1|Gross weight|1.00 g|1|false"));
  Show(APP_TYPE_WEIGHING, 104, 1);
  Strings rows = Rows(list);
  EXPECT_TRUE(Has(rows, "createPanelItemCenter|1|Net weight|1.50 g|false|1"));
  EXPECT_TRUE(Has(rows, "createPanelItemCenter|2|Tare weight|0.50 g|false|1"));
  EXPECT_TRUE(Has(rows, "createPanelItemCenter|3|Gross weight|2.00 g|false|1"));
  EXPECT_EQ(rows.back(), "createPanelItemBottom|1");
  // No tolerance lines for dynamic weighing and totaling.
  series.samples[1].toleranceState = 3;
  for (const auto type : {APP_TYPE_DYNAMIC_WEIGHING, APP_TYPE_TOTALING}) {
    Show(type, 104, 1);
    rows = Rows(list);
    EXPECT_FALSE(std::any_of(rows.begin(), rows.end(), [](const std::string& r) {
      return r.find("Tolerance state") != std::string::npos;
    })) << type;
  }
  // The counter-check: the same sample with the same state does show its tolerance line in
  // weighing, so its absence above comes from the application type.
  Show(APP_TYPE_WEIGHING, 104, 1);
  rows = Rows(list);
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const std::string& r) { return r.find("Tolerance state|OK") != std::string::npos; }));
  // Piece counting with a reference unit past the table: the list stops there.
  series.samples[1].pieceWeightUnit = 25;
  series.samples[1].referencePieces = 10;
  testing::internal::CaptureStdout();
  Show(APP_TYPE_PIECE_COUNTING, 104, 1);
  const std::string log = testing::internal::GetCapturedStdout();
  rows = Rows(list);
  // The row with the reference count is the last one, without the closing panel row, because
  // building ends at the unit that is past the table. Its index is 4 as net, tare and gross take 1
  // to 3.
  EXPECT_EQ(rows.back(), "createPanelItemCenter|4|Reference PCS|10|false|1");
  EXPECT_NE(log.find("unit is invalid, fun: setDetailsInfo, unit: 25"), std::string::npos);
}

// Piece counting: the reference, its average weight and, below it, where the reference
// came from.
TEST_F(ResultDetails, PieceCountingShowsWhereItsReferenceCameFrom) {
  const std::pair<int32_t, const char*> sources[] = {{0, "(Default)"}, {1, "(Manual)"}, {2, "(Measured)"}, {7, "()"}};
  for (const auto& [source, text] : sources) {
    SCOPED_TRACE(source);
    series.samples.clear();
    auto& sample = series.Add();
    sample.referencePieces = 10;
    sample.referenceSource = source;
    std::snprintf(sample.averagePieceWeight, sizeof sample.averagePieceWeight, "0.5");
    Show(APP_TYPE_PIECE_COUNTING, 104, 0);
    const Strings rows = Rows(list);
    const auto reference = std::find(rows.begin(), rows.end(), "createPanelItemCenter|2|Reference PCS|10|false|1");
    ASSERT_NE(reference, rows.end());
    // The two rows after the reference are read through the iterator, so it must be known that
    // they exist.
    ASSERT_GE(rows.end() - reference, 3);
    EXPECT_EQ(*(reference + 1), "createPanelItemCenter|3|Ref. average weight|0.5 g|false|1");
    // The origin is a row of its own with an empty label, directly below the average weight it
    // belongs to. An unknown source such as 7 leaves the brackets empty.
    EXPECT_EQ(*(reference + 2), std::string("createPanelItemCenter|4||") + text + "|false|1");
  }
}

TEST_F(ResultDetails, ASeriesClearedUnderTheOpenPageBuildsNothing) {
  series.Add();
  series.Add();
  Show(APP_TYPE_WEIGHING, 104, 1);
  ASSERT_FALSE(Rows(list).empty());
  series.samples.clear();
  list.calls.clear();
  details->setDetailsInfo();
  details->handleKeyEvent(K::QML_KeyEvent_E_Regular_PageBackward);
  details->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 1);
  EXPECT_TRUE(list.calls.empty()) << Lines(list).size();
  // The page was on index 1. With no samples left, stepping back does not move the shared index.
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 1);
}

// ---------------------------------------------------------------- complete series

TEST_F(ResultDetails, TheCompletePagesTextsButtonsAndTheFinishEvent) {
  const std::string deleted = "At completion, the results are deleted.";
  const struct {
    bool offered;
    bool channel;
    int center;
    int state;
    const char* text;  // before the separator and the deleted sentence; "" for that alone
  } cases[] = {
      {true, true, K::QML_ActionBarCenter_E_OneIconCenter, K::State_AE, "You can publish the results manually."},
      {true, false, K::QML_ActionBarCenter_E_OneIconCenter, K::State_IN,
       "There is no publishing device/service configured or activated. Publishing series results is not possible."},
      {false, true, K::QML_ActionBarCenter_E_NoneIconCenter, -1, ""},
  };
  series.Add();
  series.Add();
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_WEIGHING);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.offered) + " " + std::to_string(c.channel));
    // Both flags are set before the page is made, since it chooses its button and text while it is
    // set up.
    Publish().offered = c.offered;
    Publish().channel = c.channel;
    HMI::SCR_ResultIDshowCompleteSeriesPresenter_C page(103);
    page.initializeData();
    page.setupScreen();
    EXPECT_EQ(Context()->completeSeriesNumberOfsamples(), 2);
    EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "Complete series");
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), c.center);
    if (c.state >= 0) EXPECT_EQ(Data()->ActionBarOneCenterIconState(), c.state);
    // The publishing sentence and the sentence on deletion are joined by an empty line. When
    // publishing is not offered, the separator is left out along with the first sentence.
    EXPECT_EQ(Context()->completeSeriesText().toStdString(),
              c.text[0] == '\0' ? deleted : std::string(c.text) + "\r\n\r\n" + deleted);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenComplete);
  }
  // An output device comes while the page shows: the button and the text follow.
  Publish().offered = true;
  Publish().channel = false;
  HMI::SCR_ResultIDshowCompleteSeriesPresenter_C page(103);
  page.initializeData();
  page.setupScreen();
  ASSERT_EQ(Data()->ActionBarOneCenterIconState(), K::State_IN);
  Publish().channel = true;
  // The flag changes first and the event then makes the open page ask again, so button and text
  // follow without reopening.
  page.handleBalanceEvent(69);
  EXPECT_EQ(Data()->ActionBarOneCenterIconState(), K::State_AE);
  EXPECT_EQ(Context()->completeSeriesText().toStdString(), "You can publish the results manually.\r\n\r\n" + deleted);
  // X sends nothing; "Complete" finishes the series of the application current at opening.
  page.handleKeyEvent(K::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_TRUE(series.processing.empty());
  // The current application changes while the page is open. The request below must still carry
  // type 0 for weighing, which shows that the page keeps the type it was opened with.
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_CHECK_WEIGHING);
  page.handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(series.processing, Strings{"0 43"});
}

TEST_F(ResultDetails, FormulationAndTotalingShowTheirSumsAndTitles) {
  series.Add();
  series.sum = "12.50 g";
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_FORMULATION);
  Publish().offered = true;
  Publish().channel = false;
  HMI::SCR_FormulationShowCompleteSeriesPresenter_C formulation(108);
  formulation.initializeData();
  formulation.setupScreen();
  EXPECT_EQ(Context()->completeFormulationWeightSum().toStdString(), "12.50 g");
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "Complete formulation");
  // Only the start is compared, as the sentence on deletion follows. The wording speaks of
  // formulation results, where the series page above speaks of series results.
  EXPECT_EQ(Context()->completeSeriesText().toStdString().rfind(
                "There is no publishing device/service configured or activated. Publishing formulation results is not "
                "possible.",
                0),
            0u);
  // The request carries the formulation's own type, 3, with the same finish event 43 as a weighing
  // series.
  formulation.handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(series.processing, Strings{"3 43"});
}

// ---------------------------------------------------------------- identification full text

TEST_F(ResultDetails, TheFullTextListsTheSampleIdAndTheSampleTypeTasks) {
  const struct {
    const char* name;
    APP_ApplicationType_E type;
    bool ids;
    // The exact rows, in order. The entries are set apart by a divider pair, an empty value reads
    // as three dashes, and the series entry "Batch" is left out. No identifications leave an empty
    // panel with top and bottom, while differential weighing builds no rows at all.
    Strings rows;
  } cases[] = {
      {"sample ID, a series task and a sample task",
       APP_TYPE_WEIGHING,
       true,
       {"createPanelItemTop|1", "createPanelItemCenterValueAutoWrap|0|Sample ID|A-1|false|1",
        "createPanelItemDividerTop|1", "createPanelItemDividerBottom|1",
        "createPanelItemCenterValueAutoWrap|1|Operator|---|false|1", "createPanelItemBottom|1"}},
      {"no identifications", APP_TYPE_WEIGHING, false, {"createPanelItemTop|1", "createPanelItemBottom|1"}},
      {"differential weighing", APP_TYPE_DIFFERENTIAL_WEIGHING, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    series.samples.clear();
    auto& s = series.Add();
    if (c.ids) {
      SetEntry(s.ids.entries[3], "Sample ID", "A-1", true);
      SetEntry(s.ids.entries[0], "Batch", "L-7", false);
      SetEntry(s.ids.entries[1], "Operator", "", true);
    }
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(c.type);
    Context()->set_resultDetailsCurrentIndex(0);
    list.calls.clear();
    HMI::SCR_IDFullTextAreaPresenter_C page(111);
    page.setupScreen();
    page.createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    EXPECT_EQ(Rows(list), c.rows);
  }
  // A position the series no longer has: an empty page.
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_WEIGHING);
  // The script still holds one sample from the last round, so index 5 is past its end. Then not
  // even the panel's top and bottom are built, unlike for a sample without identifications.
  Context()->set_resultDetailsCurrentIndex(5);
  list.calls.clear();
  HMI::SCR_IDFullTextAreaPresenter_C page(111);
  page.createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  EXPECT_TRUE(list.calls.empty());
}

// ---------------------------------------------------------------- the snapshot

// The record the screens hold keeps its samples when the application's own list goes:
// here the application itself, ended while a page still holds the record.
TEST_F(ResultScreens, AHeldResultOutlivesTheApplicationsList) {
  StartSeries(3);
  BALApplicationResult held{};
  // Asks the real access directly, as this case needs a result that comes from a running
  // application's own list.
  ASSERT_TRUE(BalanceInterface::IMP_BalanceAccess_C::Instance()->GetApplicationResult(held, APP_TYPE_WEIGHING));
  ASSERT_EQ(held.sampleCount, 3);
  // Takes away the very sample that is read at the end, and the reset then ends the application as
  // well. S-3 can only still be there if the result holds samples of its own.
  manager()->CurrentApplication()->DeleteLastSample();
  manager()->Reset();
  ASSERT_NE(held.samples, nullptr);
  EXPECT_STREQ(held.samples[2].designation, "S-3");
}

}  // namespace
