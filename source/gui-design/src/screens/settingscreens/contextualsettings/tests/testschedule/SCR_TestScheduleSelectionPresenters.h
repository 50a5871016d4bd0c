#pragma once
// The three lists of the routine-test schedule's Frequency tab (level 3, lowest level):
// the planning type (page 150; with the frequency it writes the reminder lead time and
// the interval of the reminder table), the occurrence of the preferred day in the month
// (151) and the preferred weekday (152). One radio row per value, item index = value;
// Confirm hands the choice down to page 149, Cancel drops it without a question.
// GUI thread only.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_TestSettingSnapshot_C;

class SCR_TestScheduleSelectionBase_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_TestScheduleSelectionBase_C(int page);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void saveInSnapshot() override;

  // The chosen value; -1 before the list is built.
  int chosen() const { return m_chosen; }

 protected:
  SCR_TestSettingSnapshot_C* snapshot(const char* function) const;
  virtual QString title() const = 0;
  virtual QStringList items() const = 0;
  virtual int storedValue(SCR_TestSettingSnapshot_C& snapshot) const = 0;
  virtual void store(SCR_TestSettingSnapshot_C& snapshot) = 0;

  int m_chosen{-1};

 private:
  QPointer<QObject> m_container;
};

class SCR_TestScheduleFrequencySelectionPresenter_C : public SCR_TestScheduleSelectionBase_C {
  Q_OBJECT

 public:
  explicit SCR_TestScheduleFrequencySelectionPresenter_C(int page = 150);

  void initializeData() override;

 protected:
  QString title() const override;
  QStringList items() const override;
  int storedValue(SCR_TestSettingSnapshot_C& snapshot) const override;
  void store(SCR_TestSettingSnapshot_C& snapshot) override;

 private:
  uint32_t m_loadedFrequency{0};
  uint16_t m_loadedReminder{0};
};

class SCR_TestScheduleDayOccurrenceSelectionPresenter_C : public SCR_TestScheduleSelectionBase_C {
  Q_OBJECT

 public:
  explicit SCR_TestScheduleDayOccurrenceSelectionPresenter_C(int page = 151);

 protected:
  QString title() const override;
  QStringList items() const override;
  int storedValue(SCR_TestSettingSnapshot_C& snapshot) const override;
  void store(SCR_TestSettingSnapshot_C& snapshot) override;
};

class SCR_TestSchedulePreferredDaySelectionPresenter_C : public SCR_TestScheduleSelectionBase_C {
  Q_OBJECT

 public:
  explicit SCR_TestSchedulePreferredDaySelectionPresenter_C(int page = 152);

 protected:
  QString title() const override;
  QStringList items() const override;
  int storedValue(SCR_TestSettingSnapshot_C& snapshot) const override;
  void store(SCR_TestSettingSnapshot_C& snapshot) override;
};

}  // namespace HMI
