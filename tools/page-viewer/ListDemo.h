#pragma once
// The presenters the page viewer shows list screens with: one row of every kind the
// list-item factory makes, a panel, and the date and time pickers, with the texts a
// reviewer can read.

#include "screens/picker/SCR_DatePicker.h"
#include "screens/picker/SCR_TimePicker.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace Viewer {

class ListDemoPresenter : public HMI::SCR_RegularBasePresenter_C {
 public:
  enum class Content { AllRows, Panel };
  ListDemoPresenter(int page, Content content, double position);

  void initializeData() override {}
  void setupScreen() override;
  void createGenericContentItems(QObject* container) override;
  void setScrollBar() override;

 private:
  void allRows(QObject* container);
  void panel(QObject* container);

  Content m_content;
  double m_position;
};

class PickerDemoPresenter : public HMI::SCR_RegularBasePresenter_C {
 public:
  // A date picker in the date format, or with time set the 12-hour time picker.
  PickerDemoPresenter(int page, int dateFormat, bool time);

  void initializeData() override {}
  void setupScreen() override;
  void handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) override;

 private:
  void publish();

  bool m_time;
  HMI::SCR_DatePicker_C m_date;
  HMI::SCR_TimePicker_C m_clock;
};

}  // namespace Viewer
