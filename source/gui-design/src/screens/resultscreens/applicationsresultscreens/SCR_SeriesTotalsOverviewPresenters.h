#pragma once
// The result overviews of formulation (page 101) and totaling (page 102): the entries of
// the running series page by page, a summary with the totals, and the identifications
// the next sample gets; the publish and delete buttons, and the road to an entry's
// details and to the identification editors. Formulation lists its components and tare
// entries in weighing order; a tare entry is listed but cannot be opened, and the last
// result can only be deleted while the newest entry is a component.
// GUI thread; owned by the screen manager. The result record held is a snapshot of the
// series: a series changed meanwhile shows on the next read, and a position taken
// earlier never walks past the snapshot's end. The measurement-series flag of
// ContextSettingData is forced on while the page is shown and given back as it was
// found when the page opened.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultOverviewPages.h"

namespace HMI {

// What the two overviews share; no page of its own.
class SCR_SeriesTotalsOverviewBase_C : public SCR_ResultOverviewPagesBase_C {
  Q_OBJECT

 public:
  SCR_SeriesTotalsOverviewBase_C(int page, BalanceBusiness::APP_ApplicationType_E type, uint16_t idSettings);
  ~SCR_SeriesTotalsOverviewBase_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setActionBar() override;

  // The answer of the "Delete last result" message.
  void deleteLastResultItem();

  bool savedSeriesOn() const { return m_savedSeriesOn; }

 protected:
  // The entries of the record: the list's size.
  virtual int entriesOf(const BalanceBusiness::BALApplicationResult& result) const = 0;
  // false (logged) when the record cannot be shown.
  virtual bool acceptable(const BalanceBusiness::BALApplicationResult& /*result*/, const char* /*function*/) const {
    return true;
  }
  virtual void afterListUpdate() {}
  virtual void createEntryItems(QObject* container) = 0;
  virtual void createSummaryItems(QObject* container, const BalanceBusiness::BALApplicationResult& result) = 0;
  virtual void setActionBarIcons(const BalanceBusiness::BALApplicationResult& result) = 0;
  // The details page of an entry.
  virtual int detailsPage() const = 0;
  // The centre type of the one-icon publish button on the summary tab.
  virtual int summaryPublishCenter() const = 0;

  // The publish state and the delete right, as both overviews set them.
  bool publishOffered() const;
  static bool mayDelete(const char* function);

  BalanceBusiness::BALApplicationResult m_result{};

 private:
  enum class Tab { Samples, Summary, Ids, None };

  void updateResultList();
  void clearList();
  void setResultsIDsContentItems();
  void createSummaryContentItems();
  void createSampleContentItems(Page_Action_E action) override;
  void showTab(QML_KeyEvent_E tab);
  Tab tabOf(int tab) const;

  const BalanceBusiness::APP_ApplicationType_E m_type;
  const uint16_t m_idSettings;
  bool m_summaryPublish{false};
  bool m_savedSeriesOn{false};
  bool m_seriesSaved{false};
};

// Page 101: formulation's components and tare entries.
class SCR_FormulationResultOverviewPresenter_C : public SCR_SeriesTotalsOverviewBase_C {
  Q_OBJECT

 public:
  explicit SCR_FormulationResultOverviewPresenter_C(int page);

  // A sampleCount above 999 is refused.
  static constexpr uint16_t kMaxComponents = 999;

 protected:
  int entriesOf(const BalanceBusiness::BALApplicationResult& result) const override;
  bool acceptable(const BalanceBusiness::BALApplicationResult& result, const char* function) const override;
  void createEntryItems(QObject* container) override;
  void createSummaryItems(QObject* container, const BalanceBusiness::BALApplicationResult& result) override;
  void setActionBarIcons(const BalanceBusiness::BALApplicationResult& result) override;
  int detailsPage() const override { return 107; }
  int summaryPublishCenter() const override;
};

// Page 102: totaling's samples.
class SCR_TotalingResultOverviewPresenter_C : public SCR_SeriesTotalsOverviewBase_C {
  Q_OBJECT

 public:
  explicit SCR_TotalingResultOverviewPresenter_C(int page);

  void handleKeyEvent(QML_KeyEvent_E key) override;
  bool anySampleTared() const { return m_anySampleTared; }

 protected:
  int entriesOf(const BalanceBusiness::BALApplicationResult& result) const override { return result.sampleCount; }
  void afterListUpdate() override;
  void createEntryItems(QObject* container) override;
  void createSummaryItems(QObject* container, const BalanceBusiness::BALApplicationResult& result) override;
  void setActionBarIcons(const BalanceBusiness::BALApplicationResult& result) override;
  int detailsPage() const override { return 104; }
  int summaryPublishCenter() const override;

 private:
  bool m_anySampleTared{false};
};

}  // namespace HMI
