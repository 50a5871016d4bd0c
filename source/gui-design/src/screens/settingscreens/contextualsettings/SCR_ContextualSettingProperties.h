#pragma once
// The one list of the "ContextSettingData" properties: X(type, name, initial value).
// The data object's declarations, setter slots, change signals and members all expand
// from it. The description labels and the data model start from translated texts and
// are set by the constructor.

#include <QList>
#include <QString>
#include <QStringList>

#define SCR_CONTEXT_SETTING_PROPERTIES(X)                                    \
  X(QString, tarTolTargetWeightText, QString())                              \
  X(QString, tarTolWeightRangeText, QString())                               \
  X(QString, tarTolUpperLowerValueText, QString())                           \
  X(QString, tarTolUpperLowerRangeText, QString())                           \
  X(QString, tarTolUpperLowerTypeText, QString())                            \
  X(QString, tarTolUpperValueText, QString())                                \
  X(QString, tarTolUpperRangeText, QString())                                \
  X(QString, tarTolUpperTypeText, QString())                                 \
  X(QString, tarTolLowerValueText, QString())                                \
  X(QString, tarTolLowerRangeText, QString())                                \
  X(QString, tarTolLowerTypeText, QString())                                 \
  X(QString, mainUnit, QString())                                            \
  X(QString, secondaryUnit, QString())                                       \
  X(bool, secondaryUnitOnOff, false)                                         \
  X(bool, targetItemOnly, false)                                             \
  X(QString, targetWeightValue, QString())                                   \
  X(QStringList, targetToleranceInfoList, QStringList())                     \
  X(bool, isSeriesOn, false)                                                 \
  X(bool, isStatisticsOn, false)                                             \
  X(QString, acceptanceRange, QString())                                     \
  X(QString, acceptingMode, QString())                                       \
  X(QString, captureModeMainName, QString())                                 \
  X(QString, captureModeSubName, QString())                                  \
  X(bool, automaticTareIsAvailable, false)                                   \
  X(bool, automaticTareOnOff, false)                                         \
  X(QString, automaticZeroValue, QString())                                  \
  X(QString, presetTareValue, QString())                                     \
  X(bool, presetTareOnOff, false)                                            \
  X(bool, isApprovalBalance, false)                                          \
  X(bool, isRecallWeightOn, false)                                           \
  X(bool, isRecallWeightAuto, false)                                         \
  X(QString, sampleIDSettingValue, QString())                                \
  X(bool, sampleIDActive, false)                                             \
  X(bool, autoIncrement, false)                                              \
  X(bool, inputPrompt, false)                                                \
  X(QList<bool>, descActiveModel, QList<bool>(3, false))                     \
  X(QList<bool>, descTypeModel, QList<bool>())                               \
  X(QStringList, descLabelModel, QStringList())                              \
  X(QStringList, descValueModel, QStringList(3, QString()))                  \
  X(QList<bool>, descAutoIncrementModel, QList<bool>())                      \
  X(QList<bool>, descInputPormptModel, QList<bool>())                        \
  X(QList<QStringList>, dataModel, QList<QStringList>())                     \
  X(int, editDescriptionIndex, 0)                                            \
  X(bool, sampleIdIsInputPromty, false)                                      \
  X(bool, sampleIdIsAutoIncrease, false)                                     \
  X(bool, idOverviewResetButtonIsInactive, false)                            \
  X(bool, sampleIdisActive, false)                                           \
  X(bool, taskID1isActive, false)                                            \
  X(bool, taskID2isActive, false)                                            \
  X(bool, taskID3isActive, false)                                            \
  X(QString, sampleIdLabel, QString())                                       \
  X(QString, taskID1Label, QString())                                        \
  X(QString, taskID2Label, QString())                                        \
  X(QString, taskID3Label, QString())                                        \
  X(QString, sampleIdValue, QString())                                       \
  X(QString, taskID1Value, QString())                                        \
  X(QString, taskID2Value, QString())                                        \
  X(QString, taskID3Value, QString())                                        \
  X(bool, taskID1isAutoIncrement, false)                                     \
  X(bool, taskID2isAutoIncrement, false)                                     \
  X(bool, taskID3isAutoIncrement, false)                                     \
  X(bool, taskID1isInputPrompt, false)                                       \
  X(bool, taskID2isInputPrompt, false)                                       \
  X(bool, taskID3isInputPrompt, false)                                       \
  X(QString, tempSampleIdValue, QString())                                   \
  X(QString, tempTaskID1Value, QString())                                    \
  X(QString, tempTaskID2Value, QString())                                    \
  X(QString, tempTaskID3Value, QString())                                    \
  X(bool, taskID1IsSample, false)                                            \
  X(bool, taskID2IsSample, false)                                            \
  X(bool, taskID3IsSample, false)                                            \
  X(QString, completeSeriesText, QString())                                  \
  X(int, completeSeriesNumberOfsamples, 0)                                   \
  X(QString, completeFormulationWeightSum, QString())                        \
  X(QString, completeTotalingWeightSum, QString())                           \
  X(QString, completeDifferentialWeightNum, QString())                       \
  X(QStringList, seriesResultTitle, QStringList())                           \
  X(QStringList, seriesResultValue, QStringList())                           \
  X(int, statisticsResultTab, 0)                                             \
  X(bool, idsResultTab, false)                                               \
  X(QString, resultDetailsDefaultValue, QString())                           \
  X(int, resultDetailsCurrentIndex, 0)                                       \
  X(int, resultDetailsCurrentTab, 0)                                         \
  X(int, resultSampleItemsNumber, 0)                                         \
  X(QString, resultSampleSearchValue, QString())                             \
  X(int, searchFromWhichResultScreen, 0)                                     \
  X(int, currentSettingTopLevelScreenId, 0)                                  \
  X(bool, resultScrollToCurrentSample, false)                                \
  X(QList<int>, resultResetSearchScreenSelectedSample, QList<int>())         \
  X(int, differentialWeighingCurrentSample, 0)                               \
  X(int, clickIDFromWhichResultScreen, 0)                                    \
  X(bool, showReportTab, false)                                              \
  X(QString, checkWeighingThreshold, QString())                              \
  X(QString, pieceAverageWeight, QString())                                  \
  X(int, pieceAverageWeightMode, 0)                                          \
  X(QString, densityUnit, QString())                                         \
  X(QString, densityDeterminationType, QString())                            \
  X(QString, densityResult, QString())                                       \
  X(int, densityAuxiLiquidType, 1)                                           \
  X(QString, densityAuxiliaryLiquidName, QString())                          \
  X(QString, densityTemperature, QStringLiteral("20.0"))                     \
  X(QString, densityAuxiliaryLiquidDensity, QString())                       \
  X(QString, densityCustomTemperature, QStringLiteral("20.0"))               \
  X(QString, densityCustomAuxiliaryLiquidDensity, QStringLiteral("1.00000")) \
  X(QString, dynamicMeasureDuration, QString())                              \
  X(QString, dynamicStartMode, QString())                                    \
  X(QString, dynamicStartModePrompt, QString())                              \
  X(bool, isDynamicSampleTareOn, false)                                      \
  X(bool, isBackWeighingTareContainerOn, false)                              \
  X(QString, backWeighingDifferenceUnit, QString())                          \
  X(bool, isBackWeighingDecimalPlacesOn, false)                              \
  X(QString, backWeighingDecimalPlaces, QString())                           \
  X(QString, backWeighingDifferenceValue, QString())
