#pragma once
// The seven radio lists of a device's parameters (pages 175, 182, 183, 185 to 188): one
// presenter on the device snapshot at level 2, made for each list from a description of
// its options, where its value is read and how it is stored. A list edits the entry the
// opener made current; Confirm carries the choice into the opener's level, Back and the
// blue X drop it. A click on a value the list does not offer changes nothing, and every
// click re-checks the general settings right. GUI thread only; owned by the screen
// manager.

#include <QString>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_DeviceSettingSnapshot_C;

// One radio item: its value, which is also its item index, and its text; a translated
// text is looked up in the lists' context.
struct SCR_DeviceOption_ST {
  int value;
  const char* text;
  bool translated;
};

// What makes one list.
struct SCR_DeviceListSpec_ST {
  // Translated in the lists' context.
  const char* title;
  // The options for the entry being edited, in display order.
  std::vector<SCR_DeviceOption_ST> (*options)(const BalanceBusiness::CFG_DeviceInfo_ST& entry);
  // The stored value; the entry index is the snapshot's current one.
  int (*stored)(const SCR_DeviceSettingSnapshot_C& snapshot, int index);
  void (*store)(SCR_DeviceSettingSnapshot_C& snapshot, int index, int value);
  // The title icon's device type; none: the entry's own.
  BalanceBusiness::CFG_DeviceType_E iconType;
  // False for a list of the foot switch header, which holds no entry.
  bool readsEntry;
};

class SCR_DeviceParameterListPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  SCR_DeviceParameterListPresenter_C(int page, const SCR_DeviceListSpec_ST& spec);

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void saveInSnapshot() override;

  int entryIndex() const { return m_entryIndex; }
  int selectedValue() const { return m_selected; }
  const BalanceBusiness::CFG_DeviceInfo_ST& entry() const { return m_entry; }
  // The values offered for the entry, in display order.
  std::vector<int> offeredValues() const;

 private:
  SCR_DeviceSettingSnapshot_C* snapshot(const char* function) const;

  const SCR_DeviceListSpec_ST& m_spec;
  BalanceBusiness::CFG_DeviceInfo_ST m_entry{};
  int m_entryIndex{0};
  // No option has this value: nothing is marked.
  int m_selected{-1};
};

class SCR_FootswitchFeaturePresenter_C : public SCR_DeviceParameterListPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_FootswitchFeaturePresenter_C(int page = 175);
};
class SCR_DevicesLineEndPresenter_C : public SCR_DeviceParameterListPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DevicesLineEndPresenter_C(int page = 182);
};
class SCR_DevicesModelPresenter_C : public SCR_DeviceParameterListPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DevicesModelPresenter_C(int page = 183);
};
class SCR_DeviceBaudratePresenter_C : public SCR_DeviceParameterListPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DeviceBaudratePresenter_C(int page = 185);
};
class SCR_DeviceBitParityPresenter_C : public SCR_DeviceParameterListPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DeviceBitParityPresenter_C(int page = 186);
};
class SCR_DeviceDataflowPresenter_C : public SCR_DeviceParameterListPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DeviceDataflowPresenter_C(int page = 187);
};
class SCR_DeviceStopbitPresenter_C : public SCR_DeviceParameterListPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DeviceStopbitPresenter_C(int page = 188);
};

}  // namespace HMI
