#pragma once
// The data object of the list and panel screens ("RegularScreenData"): the title bar
// with its tabs, the content title, the action bars, the pickers, the busy indicators,
// the balance-information pages, the levelling overlays, the sleep screen's QR codes and
// a few screen-wide flags, which presenters write and the QML pages read; and the entry
// of every list event from QML, which it hands to the current screen's presenter when
// that is a regular screen.
// GUI thread only; a process-wide singleton, never destroyed.

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>

#include "common/GUI_QMLDefinitions.h"
#include "screens/regularscreen/SCR_RegularScreenProperties.h"

#define SCR_RSD_ACCESSOR_PROPERTY(type, name, init, read, write, signal, params, args) \
  Q_PROPERTY(type name READ read WRITE write NOTIFY signal)
#define SCR_RSD_ACCESSOR_READ(type, name, init, read, write, signal, params, args) \
  type read() const { return m_##name; }
#define SCR_RSD_ACCESSOR_WRITE(type, name, init, read, write, signal, params, args) void write(const type& value);
#define SCR_RSD_ACCESSOR_SIGNAL(type, name, init, read, write, signal, params, args) void signal params;
#define SCR_RSD_ACCESSOR_MEMBER(type, name, init, read, write, signal, params, args) type m_##name = init;
#define SCR_RSD_SETTER_PROPERTY(type, name, init, signal) Q_PROPERTY(type name READ name WRITE set_##name NOTIFY signal)
#define SCR_RSD_SETTER_READ(type, name, init, signal) \
  type name() const { return m_##name; }
#define SCR_RSD_SETTER_WRITE(type, name, init, signal) void set_##name(const type& value);
#define SCR_RSD_SETTER_SIGNAL(type, name, init, signal) void signal();
#define SCR_RSD_SETTER_MEMBER(type, name, init, signal) type m_##name = init;

namespace HMI {

class SCR_RegularBasePresenter_C;

class SCR_RegularScreenDataHandler_C : public GUI_QMLDefinitions_C {
  Q_OBJECT
  Q_PROPERTY(int blankBarHeight READ getBlankBarHeight CONSTANT)
  SCR_REGULAR_ACCESSOR_PROPERTIES(SCR_RSD_ACCESSOR_PROPERTY)
  SCR_REGULAR_SETTER_PROPERTIES(SCR_RSD_SETTER_PROPERTY)

 public:
  static SCR_RegularScreenDataHandler_C* Instance();

  int getBlankBarHeight() const { return 45; }
  SCR_REGULAR_ACCESSOR_PROPERTIES(SCR_RSD_ACCESSOR_READ)
  // Accessor writes store and signal, changed or not.
  SCR_REGULAR_ACCESSOR_PROPERTIES(SCR_RSD_ACCESSOR_WRITE)
  SCR_REGULAR_SETTER_PROPERTIES(SCR_RSD_SETTER_READ)

  // A publishing started (true) or ended; signals on every call.
  void setPublishStatus(bool started);
  bool isPublishStatusStarted() const { return m_publishStatus; }
  void setActionBarCenterStepperIndex(unsigned short index) { m_stepperIndex = index; }
  unsigned short getActionBarCenterStepperIndex() const { return m_stepperIndex; }
  void setProfileIndex(unsigned short index) { m_profileIndex = index; }
  unsigned short getProfileIndex() const { return m_profileIndex; }
  // Units 0 to 31; any other keeps the unit and is logged.
  void setUnitForProfileDetail(uint32_t unit);
  uint32_t getUnitForProfileDetail() const { return m_unitForProfileDetail; }
  // Puts isPickerChineseUnit back to false.
  void Initialize();
  // No tabs, and the title bar active, as a page shows before it sets its own: the tabs of
  // the page before do not stay on one that has none, and a page whose content switch is
  // off greys the title bar for itself alone.
  void clearTitleBarTabs();

  // The list events from QML, for the current screen's presenter when it is a regular
  // screen; otherwise logged.
  Q_INVOKABLE void contentItemClicked(int itemIndex);
  Q_INVOKABLE void contentRadioClicked(int index);
  Q_INVOKABLE void contentNestCheckBoxClicked(int index, bool checked);
  Q_INVOKABLE void contentNestIconClicked(int index);
  Q_INVOKABLE void contentTitleOnOffSwitch(bool isOnOff);
  Q_INVOKABLE void tabItemClicked(int index);
  Q_INVOKABLE void createContentItems(QObject* container, int tabIndex);
  Q_INVOKABLE void destoryContainerObject();
  Q_INVOKABLE void pickerKeyClicked(int index, int keyID);
  Q_INVOKABLE void selectAllClicked(int index, int state);
  // Whether the resource of an icon or visual URL exists.
  Q_INVOKABLE bool isImageExist(const QString& file) const;

 public slots:
  SCR_REGULAR_SETTER_PROPERTIES(SCR_RSD_SETTER_WRITE)

 signals:
  SCR_REGULAR_ACCESSOR_PROPERTIES(SCR_RSD_ACCESSOR_SIGNAL)
  SCR_REGULAR_SETTER_PROPERTIES(SCR_RSD_SETTER_SIGNAL)
  void publishStatusChanged(bool publishStarted);
  void selectedRadioIndexChanged(int index);
  void setupLevelingAidScreen(bool isSimulator, bool isLevelRestricted, int balancePlace);
  void clearLevelingAidScreen();
  void showSaveStatusChanged(bool status);
  void publishCircleFinished(bool circleStarted);
  void updateDeviceList();

 private:
  SCR_RegularScreenDataHandler_C();

  static QVariantList DefaultBalanceInfoNetwork();
  static QVariantList DefaultBalanceInfoSoftwareOIML();
  // The current screen's presenter as a regular screen; null (and the FAIL line with
  // the function) when it is none.
  static SCR_RegularBasePresenter_C* currentRegularPresenter(const char* function);
  // The tab a click belongs to: tableIndex on the pages that number their tabs
  // themselves, tabIndex on all others.
  bool ownTabNumbering() const;

  SCR_REGULAR_ACCESSOR_PROPERTIES(SCR_RSD_ACCESSOR_MEMBER)
  SCR_REGULAR_SETTER_PROPERTIES(SCR_RSD_SETTER_MEMBER)
  bool m_publishStatus{false};
  unsigned short m_stepperIndex{0};
  unsigned short m_profileIndex{0};
  uint32_t m_unitForProfileDetail{0};
};

}  // namespace HMI
