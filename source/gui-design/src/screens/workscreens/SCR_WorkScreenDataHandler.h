#pragma once
// The data of the work screens ("WorkScreenData").
// Stands in for the data object until its screens are built: QML finds it by its
// context property name, and it keeps the class and type of the current activity.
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

 public:
  static SCR_WorkScreenDataHandler_C* Instance();
  int activityAppClassType() const { return m_activityAppClassType; }
  int activityAppIdType() const { return m_activityAppIdType; }
  bool isPortugalBrazilIcon() const { return m_isPortugalBrazilIcon; }
  // Tells the fly-in that the screen changed (recorded).
  void isScreenChangedForFlyIn();

 public slots:
  void set_activityAppClassType(int type);
  void set_activityAppIdType(int type);
  void set_isPortugalBrazilIcon(bool shown);

 signals:
  void activityAppClassTypeChanged();
  void activityAppIdTypeChanged();
  void isPortugalBrazilIconChanged();

 private:
  SCR_WorkScreenDataHandler_C() = default;
  int m_activityAppClassType{3};
  int m_activityAppIdType{55};
  bool m_isPortugalBrazilIcon{false};
};

}  // namespace HMI
