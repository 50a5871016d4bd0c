#pragma once
// The data of the quick settings screens ("QuickSettingsData"): the levels of the
// slider screens with their texts and the communication flag. The update slots hand a
// step from QML to the presenter of the current screen, and only to the presenter of
// the matching class. A process-wide singleton, never destroyed. GUI thread only.

#include <QObject>
#include <QString>

namespace HMI {

class SCR_QuickSettingsDataHandler_C : public QObject {
  Q_OBJECT
  Q_PROPERTY(int screenBrightness READ screenBrightness WRITE set_screenBrightness NOTIFY screenBrightnessChanged)
  Q_PROPERTY(int weighingChamberLightBrightness READ weighingChamberLightBrightness WRITE
                 set_weighingChamberLightBrightness NOTIFY weighingChamberLightBrightnessChanged)
  Q_PROPERTY(bool weighingChamberLightBrightnessOn READ weighingChamberLightBrightnessOn WRITE
                 set_weighingChamberLightBrightnessOn NOTIFY weighingChamberLightBrightnessOnChanged)
  Q_PROPERTY(int beepsVolume READ beepsVolume WRITE set_beepsVolume NOTIFY beepsVolumeChanged)
  Q_PROPERTY(int glimbarBrightness READ glimbarBrightness WRITE set_glimbarBrightness NOTIFY glimbarBrightnessChanged)
  Q_PROPERTY(QString screenBrightnessText READ screenBrightnessText WRITE set_screenBrightnessText NOTIFY
                 screenBrightnessTextChanged)
  Q_PROPERTY(QString weighingChamberLightBrightnessText READ weighingChamberLightBrightnessText WRITE
                 set_weighingChamberLightBrightnessText NOTIFY weighingChamberLightBrightnessTextChanged)
  Q_PROPERTY(QString glimbarBrightnessText READ glimbarBrightnessText WRITE set_glimbarBrightnessText NOTIFY
                 glimbarBrightnessTextChanged)
  Q_PROPERTY(bool generalCommunicationIsActive READ generalCommunicationIsActive WRITE set_generalCommunicationIsActive
                 NOTIFY generalCommunicationIsActiveChanged)

 public:
  static SCR_QuickSettingsDataHandler_C* Instance();

  // "10%" to "100%" for the levels 0 to 9, the empty text for any other.
  static QString levelText(int level);
  // generalCommunicationIsActive from the business layer's communication switch.
  void refreshGeneralCommunication();

  int screenBrightness() const { return m_screenBrightness; }
  int weighingChamberLightBrightness() const { return m_weighingChamberLightBrightness; }
  bool weighingChamberLightBrightnessOn() const { return m_weighingChamberLightBrightnessOn; }
  int beepsVolume() const { return m_beepsVolume; }
  int glimbarBrightness() const { return m_glimbarBrightness; }
  QString screenBrightnessText() const { return m_screenBrightnessText; }
  QString weighingChamberLightBrightnessText() const { return m_weighingChamberLightBrightnessText; }
  QString glimbarBrightnessText() const { return m_glimbarBrightnessText; }
  bool generalCommunicationIsActive() const { return m_generalCommunicationIsActive; }

 public slots:
  void set_screenBrightness(int value);
  void set_weighingChamberLightBrightness(int value);
  void set_weighingChamberLightBrightnessOn(bool value);
  void set_beepsVolume(int value);
  void set_glimbarBrightness(int value);
  void set_screenBrightnessText(const QString& value);
  void set_weighingChamberLightBrightnessText(const QString& value);
  void set_glimbarBrightnessText(const QString& value);
  void set_generalCommunicationIsActive(bool value);

  void updateScreenBrightness(int level);
  void updateWeighingChamberLightBrightness(int level);
  void updateBeepsVolume(int volume, bool beep);
  void updateGlimbarBrightness(int level);

 signals:
  void screenBrightnessChanged();
  void weighingChamberLightBrightnessChanged();
  void weighingChamberLightBrightnessOnChanged();
  void beepsVolumeChanged();
  void glimbarBrightnessChanged();
  void screenBrightnessTextChanged();
  void weighingChamberLightBrightnessTextChanged();
  void glimbarBrightnessTextChanged();
  void generalCommunicationIsActiveChanged();

 private:
  SCR_QuickSettingsDataHandler_C();

  int m_screenBrightness{0};
  int m_weighingChamberLightBrightness{0};
  bool m_weighingChamberLightBrightnessOn{false};
  int m_beepsVolume{0};
  int m_glimbarBrightness{0};
  QString m_screenBrightnessText;
  QString m_weighingChamberLightBrightnessText;
  QString m_glimbarBrightnessText;
  bool m_generalCommunicationIsActive{false};
};

}  // namespace HMI
