#pragma once
// The activity selection area ("ActivityAreaData"): which tiles the applications, the
// adjustments and the tests tabs offer, from the selectable applications and
// adjustments, the approval state, the adjustment strategy and the user's rights; and
// the tile, tab and fly-in presses from QML. A press acts only for a tile the area
// offers and whose right the user still has. The list properties change without their
// signals: QML rebuilds the tiles on a count or flag signal.
// GUI thread; a process-wide singleton, never destroyed.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// X(type, name): the 25 QML properties, each with set_<name> and <name>Changed.
#define SCR_ACTIVITY_AREA_PROPERTIES(X) \
  X(QStringList, aboveText)             \
  X(QStringList, belowText)             \
  X(QStringList, iconImage)             \
  X(QStringList, bottomImage)           \
  X(QList<int>, keyId)                  \
  X(int, buttonCount)                   \
  X(QStringList, aboveTextTest)         \
  X(QStringList, belowTextTest)         \
  X(QStringList, iconImageTest)         \
  X(QStringList, bottomImageTest)       \
  X(QList<int>, keyIdTest)              \
  X(int, buttonCountTest)               \
  X(QStringList, aboveTextAdjustment)   \
  X(QStringList, belowTextAdjustment)   \
  X(QStringList, iconImageAdjustment)   \
  X(QStringList, bottomImageAdjustment) \
  X(QList<int>, keyIdAdjustment)        \
  X(int, buttonCountAdjustment)         \
  X(int, tabIndex)                      \
  X(bool, testDue)                      \
  X(int, currentApplicationId)          \
  X(bool, isAdjustmentShow)             \
  X(bool, isTestShow)                   \
  X(bool, isLogoutShow)                 \
  X(bool, showAppSelectionScreen)

#define SCR_AAD_PROPERTY(type, name) Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##Changed)
#define SCR_AAD_READ(type, name) \
  type name() const { return m_##name; }
#define SCR_AAD_WRITE(type, name) void set_##name(const type& value);
#define SCR_AAD_SIGNAL(type, name) void name##Changed();

namespace HMI {

class SCR_ActivityAreaDataHandler_C : public QObject {
  Q_OBJECT
  SCR_ACTIVITY_AREA_PROPERTIES(SCR_AAD_PROPERTY)

 public:
  static SCR_ActivityAreaDataHandler_C* Instance();

  // The first fill, before the first display.
  void Initialize();
  // Refills the three tabs and applies what the user's rights no longer allow.
  void UpdateAllApps();
  void getAdjustmentApp();
  void UpdateApplicationPauseInfo();

  // Selects a tab: 21 applications, 22 adjustments, 23 tests.
  Q_INVOKABLE void tabItemClicked(int index);
  // Activates the tile of the key: an application type, or 39 for the adjustment
  // configuration.
  Q_INVOKABLE void appSelectionKeyPress(int key);
  Q_INVOKABLE void flyinTabBackButtonClicked();
  Q_INVOKABLE void flyinTabLogoutButtonClicked();

  SCR_ACTIVITY_AREA_PROPERTIES(SCR_AAD_READ)

 public slots:
  SCR_ACTIVITY_AREA_PROPERTIES(SCR_AAD_WRITE)

 signals:
  SCR_ACTIVITY_AREA_PROPERTIES(SCR_AAD_SIGNAL)

 private:
  struct Tile {
    const char* title;  // translated in this class's context
    const char* icon;
    const char* bottom;
    int key;
  };

  SCR_ActivityAreaDataHandler_C();

  void clearDisplay();
  void fillApplications();
  void fillTests();
  void addAdjustment(const Tile& tile);
  void addStrategyTile(int type, uint8_t strategy);
  // Whether the key is on a tile the area offers now, with the user's right for it.
  bool isOfferedAndAllowed(int key);
  static bool keyControlAllows();

#define SCR_AAD_MEMBER(type, name) type m_##name{};
  SCR_ACTIVITY_AREA_PROPERTIES(SCR_AAD_MEMBER)
#undef SCR_AAD_MEMBER
};

}  // namespace HMI
