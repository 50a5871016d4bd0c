#pragma once
// The detail panel of one differential weighing sample, shared by the sample details
// (page 521), the found sample's details (532, 545) and the intermediate result (527):
// the result row, the identification rows, the difference rows of every final weighing,
// the tare, and one section for the initial and each final weighing. Also the base of the
// two detail pages, which differ only in the list they read and their titles.
// GUI thread. The presenters read a fresh snapshot for every operation.

#include <QString>
#include <memory>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

namespace DifferentialDetails {

using Sample = BalanceBusiness::ADP_DifferentialWeighingSample_ST;

// The item indexes of the identification rows: 1 sample ID, 2 to 4 task IDs 1 to 3.
constexpr int kFirstIdRow = 1;
constexpr int kLastIdRow = 4;
// The identification entry of an identification row (3 the sample ID, 0 to 2 the tasks).
int EntryOfRow(int row);

// Appends the panel to the container. pairedDividers: every divider after the result row
// is followed by a bottom divider (the found-sample pages and the intermediate result).
void BuildPanel(SCR_RegularBasePresenter_C& presenter, QObject* container, const char* context, const Sample& sample,
                bool pairedDividers);

// An identification row leads to the editor: the entry counts no numbers and the sample is
// not completed.
bool OpensEditor(const Sample& sample, int entry);

}  // namespace DifferentialDetails

// The two detail pages: one sample of a list, stepped through that list.
class SCR_DifferentialWeighingDetailsBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingDetailsBase_C(int page);

  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;

  void setDetailsInfo();

  QString convertLevelStateToString(int state) const;
  QString convertSmallestNetWeightStateToString(int state) const;

 protected:
  // One read of the page's list; held keeps it alive while it is walked.
  struct List {
    std::shared_ptr<const void> held;
    const DifferentialDetails::Sample* samples{nullptr};
    uint16_t count{0};
  };
  // false without the balance access (logged with function).
  virtual bool readList(List& list, const char* function) = 0;
  virtual const char* src() const = 0;
  virtual const char* context() const = 0;
  // The title's number: the position on page 521, the sample's own number on the search
  // pages; with the sample missing, the text page 521 and the search pages show.
  virtual QString title(const DifferentialDetails::Sample* sample, int position) const = 0;
  virtual bool pairedDividers() const = 0;
  // clickIDFromWhichResultScreen: 1 page 521, 2 the search pages.
  virtual int idOrigin() const = 0;

 private:
  void step(int by);
};

}  // namespace HMI
