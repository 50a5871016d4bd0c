#pragma once
// The data of the work screens ("WorkScreenData").
// Stands in for the data object until its screens are built: QML finds it by its
// context property name, and it keeps the class and type of the current activity and
// the flags the presenter root writes; setProcedureState is recorded.
// GUI thread; a process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_WorkScreenDataHandler_C : public QObject {
  Q_OBJECT
  Q_PROPERTY(int activityAppClassType READ activityAppClassType WRITE set_activityAppClassType NOTIFY
                 activityAppClassTypeChanged)
  Q_PROPERTY(int activityAppIdType READ activityAppIdType WRITE set_activityAppIdType NOTIFY activityAppIdTypeChanged)
  // The Brazilian flag beside the Portuguese language.
  Q_PROPERTY(bool isPortugalBrazilIcon READ isPortugalBrazilIcon WRITE set_isPortugalBrazilIcon NOTIFY
                 isPortugalBrazilIconChanged)
  // The balance is level; false is the out-of-level state.
  Q_PROPERTY(bool levelingState READ getLevelingState WRITE setLevelingState NOTIFY levelingStateChanged)
  // A balance procedure (zeroing, taring, adjustment) runs.
  Q_PROPERTY(bool procedureStart READ getProcedureState NOTIFY procedureStateChanged)
  Q_PROPERTY(bool isCaptureWeight READ isCaptureWeight WRITE set_isCaptureWeight NOTIFY isCaptureWeightChanged)
  Q_PROPERTY(
      bool isNeedInactiveFlyin READ isNeedInactiveFlyin WRITE set_isNeedInactiveFlyin NOTIFY isNeedInactiveFlyinChanged)

 public:
  static SCR_WorkScreenDataHandler_C* Instance();
  int activityAppClassType() const { return m_activityAppClassType; }
  int activityAppIdType() const { return m_activityAppIdType; }
  bool isPortugalBrazilIcon() const { return m_isPortugalBrazilIcon; }
  bool getLevelingState() const { return m_levelingState; }
  void setLevelingState(bool level);
  bool getProcedureState() const { return m_procedureState; }
  void setProcedureState(bool running);
  bool isCaptureWeight() const { return m_isCaptureWeight; }
  bool isNeedInactiveFlyin() const { return m_isNeedInactiveFlyin; }
  // Tells the fly-in that the screen changed (recorded).
  void isScreenChangedForFlyIn();

 public slots:
  void set_activityAppClassType(int type);
  void set_activityAppIdType(int type);
  void set_isPortugalBrazilIcon(bool shown);
  void set_isCaptureWeight(bool capture);
  void set_isNeedInactiveFlyin(bool inactive);

 signals:
  void activityAppClassTypeChanged();
  void activityAppIdTypeChanged();
  void isPortugalBrazilIconChanged();
  void levelingStateChanged();
  void procedureStateChanged();
  void isCaptureWeightChanged();
  void isNeedInactiveFlyinChanged();

 private:
  SCR_WorkScreenDataHandler_C() = default;
  int m_activityAppClassType{3};
  int m_activityAppIdType{55};
  bool m_isPortugalBrazilIcon{false};
  bool m_levelingState{true};
  bool m_procedureState{false};
  bool m_isCaptureWeight{false};
  bool m_isNeedInactiveFlyin{false};
};

}  // namespace HMI
