#pragma once
// The one list of the "AdjustmentTestSettingData" properties, in declaration order; the
// data object's declarations, setters, change signals and members all expand from it.
// The first five are the ones the adjustment setting screens use; the rest are
// declared for the QML files and kept at their defaults.
//
// P(type, name, default, signal): a property with the slot set_<name> that stores and
// signals only on a change.

#define SCR_ADJUSTMENT_TEST_SETTING_PROPERTIES(P)                                          \
  P(QString, errorManagementText, QString(), errorManagementTextChanged)                   \
  P(bool, failureHandlingOnOff, false, failureHandlingOnOffChanged)                        \
  P(QString, adjustmentEventsIcon, QString(), adjustmentEventsIconChanged)                 \
  P(QString, adjustmentSheduleIcon, QString(), adjustmentSheduleIconChanged)               \
  P(bool, adjustmengScheduleOnOff, false, adjustmengScheduleOnOffChanged)                  \
  P(QString, weighProfileName, QString(), weighProfileNameChanged)                         \
  P(bool, weighingProfileTagOnOff, false, weighingProfileTagOnOffChanged)                  \
  P(int, weighingProfileTagColor, 0, weighingProfileTagColorChanged)                       \
  P(QString, weighingProfileTagIcon, QString(), weighingProfileTagIconChanged)             \
  P(QString, weighingProfileTagText, QString(), weighingProfileTagTextChanged)             \
  P(bool, weighingProfileSmallestOnOff, false, weighingProfileSmallestOnOffChanged)        \
  P(QString, weighingProfileSmallestValue, QString(), weighingProfileSmallestValueChanged) \
  P(bool, asFoundOnOff, false, asFoundOnOffChanged)                                        \
  P(bool, asLeftOnOff, false, asLeftOnOffChanged)                                          \
  P(bool, userManagementOnOff, false, userManagementOnOffChanged)                          \
  P(bool, canConfigure, false, canConfigureChanged)                                        \
  P(QString, controlLimit, QString(), controlLimitChanged)                                 \
  P(QString, warningLimit, QString(), warningLimitChanged)                                 \
  P(bool, autoAdjustmentOnOff, false, autoAdjustmentOnOffChanged)                          \
  P(bool, isKorbPermissible, false, isKorbPermissibleChanged)                              \
  P(QString, temperatureChange, QString(), temperatureChangeChanged)                       \
  P(QString, leveling, QString(), levelingChanged)                                         \
  P(QString, powerOn, QString(), powerOnChanged)                                           \
  P(QString, time1, QString(), time1Changed)                                               \
  P(QString, time2, QString(), time2Changed)                                               \
  P(QString, time3, QString(), time3Changed)                                               \
  P(QString, preferredDays, QString(), preferredDaysChanged)                               \
  P(QString, nominalWeight, QString(), nominalWeightChanged)                               \
  P(QStringList, externalReportModel, QStringList(), externalReportModelChanged)           \
  P(QStringList, internalReportModel, QStringList(), internalReportModelChanged)
