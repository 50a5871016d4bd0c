#pragma once
// The properties of "WorkScreenData", one row each, in declaration order:
//   X(kind, type, name, default, notify signal, read accessor)
// kind SET: the data object gets a set_<name> slot that assigns and notifies only on a
// change, a read accessor and the notify signal, all made from the row. kind OWN: the
// property is written through a named setter or computed when read; its accessor, setter
// and signal are written by hand, and the row pins their names (moc refuses a property
// whose accessor or signal is missing).

#include <QString>
#include <QStringList>

// clang-format off
#define SCR_WORK_SCREEN_PROPERTIES(X) \
  /* the weight value panel */ \
  X(OWN, QString, lastWeightValue, QStringLiteral("---------"), lastWeightChanged, getLastWeightValue) \
  X(OWN, QString, lastWeightUnit, QStringLiteral(" "), lastWeightUnitChanged, getLastWeightUnit) \
  X(SET, QStringList, lastWeightValueList, QStringList(), lastWeightValueListChanged, lastWeightValueList) \
  X(SET, int, mainWeightValueDP, 0, mainWeightValueDPChanged, mainWeightValueDP) \
  X(SET, int, infoWeightValueDP, 0, infoWeightValueDPChanged, infoWeightValueDP) \
  X(OWN, int, weightValueStatus, 4, valuePanelWeightStatusChanged, getValuePanelWeightStatus) \
  X(OWN, bool, stableStatus, true, stableStateChanged, getStableStatus) \
  X(OWN, bool, netStatus, false, netStateChanged, getNetStatus) \
  X(OWN, bool, infoUnitOn, false, infoUnitChanged, getInfoUnitOn) \
  X(OWN, bool, procedureStart, false, procedureStateChanged, getProcedureState) \
  X(OWN, bool, captureTargetMode, false, captureTargetModeChanged, getCaptureTargetMode) \
  X(OWN, int, notApprovalDigit, 0, notApprovalDigitChanged, getNotApprovalDigit) \
  X(OWN, bool, isApprovalBalance, false, isApprovalBalanceChanged, getIsApprovalBalance) \
  X(OWN, int, balanceDP, 0, balanceDPChanged, getBalanceDecimalPoint) \
  X(SET, bool, ignoreApprovalText, false, ignoreApprovalTextChanged, ignoreApprovalText) \
  X(SET, bool, isUserMessageOn, false, isUserMessageOnChanged, isUserMessageOn) \
  X(SET, double, titleBarPositon, 0.0, titleBarPositonChanged, titleBarPositon) \
  /* the coaching text */ \
  X(OWN, QString, coachingText, QString(), coachingTextChanged, getCoachingText) \
  X(SET, QString, coachingText_AutoTrigger, QString(), coachingText_AutoTriggerChanged, coachingText_AutoTrigger) \
  /* the title bar */ \
  X(OWN, QString, appAndUserNameText, QStringLiteral("Weighing 1"), appAndUserNameTextChanged, getAppAndUserNameText) \
  X(OWN, QString, systemDateTimeText, QString(), systemDateTimeTextChanged, getSystemDateTimeText) \
  X(SET, bool, isDateTimeWidgetOnOff, false, isDateTimeWidgetOnOffChanged, isDateTimeWidgetOnOff) \
  X(OWN, bool, levelingState, true, levelingStateChanged, getLevelingState) \
  X(SET, bool, isRestritiedForcedOutLevel, false, isRestritiedForcedOutLevelChanged, isRestritiedForcedOutLevel) \
  X(SET, QString, workTitleLeftButtonIcon, QString(), workTitleLeftButtonIconChanged, workTitleLeftButtonIcon) \
  X(SET, QString, workTitleLeftButtonBottomIcon, QString(), workTitleLeftButtonBottomIconChanged, workTitleLeftButtonBottomIcon) \
  X(SET, int, workTitleLeftButtonState, 0, workTitleLeftButtonStateChanged, workTitleLeftButtonState) \
  X(SET, QString, workTitleRightButtonIcon, QString(), workTitleRightButtonIconChanged, workTitleRightButtonIcon) \
  X(SET, QString, workTitleRightButtonBottomIcon, QString(), workTitleRightButtonBottomIconChanged, workTitleRightButtonBottomIcon) \
  X(SET, int, workTitleRightButtonState, 0, workTitleRightButtonStateChanged, workTitleRightButtonState) \
  X(SET, int, workTitleRightButtonStyle, 0, workTitleRightButtonStyleChanged, workTitleRightButtonStyle) \
  X(SET, int, workTitleCenterType, 0, workTitleCenterTypeChanged, workTitleCenterType) \
  X(SET, QString, workTitleLeftLabel, QString(), workTitleLeftLabelChanged, workTitleLeftLabel) \
  X(SET, QString, workTitleLeftValue, QString(), workTitleLeftValueChanged, workTitleLeftValue) \
  X(SET, QString, workTitleLeftValue_AutoTrigger, QString(), workTitleLeftValue_AutoTriggerChanged, workTitleLeftValue_AutoTrigger) \
  X(SET, QString, workTitleCenterLabel, QString(), workTitleCenterLabelChanged, workTitleCenterLabel) \
  X(SET, QString, workTitleCenterValue, QString(), workTitleCenterValueChanged, workTitleCenterValue) \
  X(SET, QString, workTitleRightLabel, QString(), workTitleRightLabelChanged, workTitleRightLabel) \
  X(SET, QString, workTitleRightValue, QString(), workTitleRightValueChanged, workTitleRightValue) \
  X(SET, QString, workTitleInfoUnitValue, QString(), workTitleInfoUnitValueChanged, workTitleInfoUnitValue) \
  X(SET, QString, workTitleTestWeightValue, QString(), workTitleTestWeightValueChanged, workTitleTestWeightValue) \
  X(SET, QString, workTitleButtonIcon, QString(), workTitleButtonIconChanged, workTitleButtonIcon) \
  X(SET, QString, workTitleButtonBottomIcon, QString(), workTitleButtonBottomIconChanged, workTitleButtonBottomIcon) \
  X(SET, int, workTitleCenterLeftCurrentState, 0, workTitleCenterLeftCurrentStateChanged, workTitleCenterLeftCurrentState) \
  X(SET, int, workTitleCenterMidCurrentState, 0, workTitleCenterMidCurrentStateChanged, workTitleCenterMidCurrentState) \
  X(SET, int, workTitleCenterRightCurrentState, 0, workTitleCenterRightCurrentStateChanged, workTitleCenterRightCurrentState) \
  X(SET, int, workTitleCenterLeftKeyEvent, 0, workTitleCenterLeftKeyEventChanged, workTitleCenterLeftKeyEvent) \
  X(SET, int, workTitleCenterRightKeyEvent, 0, workTitleCenterRightKeyEventChanged, workTitleCenterRightKeyEvent) \
  X(SET, int, workTitleCenterMidKeyEvent, 0, workTitleCenterMidKeyEventChanged, workTitleCenterMidKeyEvent) \
  X(SET, int, workTitleCenterCurrentState, 0, workTitleCenterCurrentStateChanged, workTitleCenterCurrentState) \
  X(SET, int, workTitleCenterKeyEvent, 0, workTitleCenterKeyEventChanged, workTitleCenterKeyEvent) \
  X(SET, int, workTitleFillupValueStatus, 0, workTitleFillupValueStatusChanged, workTitleFillupValueStatus) \
  X(SET, bool, workTitleRightValueNotDefine, false, workTitleRightValueNotDefineChanged, workTitleRightValueNotDefine) \
  X(SET, bool, workTitleLeftValueNotDefine, false, workTitleLeftValueNotDefineChanged, workTitleLeftValueNotDefine) \
  X(SET, bool, workTitleRightValueAlignmentRight, false, workTitleRightValueAlignmentRightChanged, workTitleRightValueAlignmentRight) \
  X(SET, bool, tagIconOn, false, tagIconOnChanged, tagIconOn) \
  X(SET, int, tagIconColor, 0, tagIconColorChanged, tagIconColor) \
  X(SET, QString, tagIconName, QString(), tagIconNameChanged, tagIconName) \
  X(SET, QString, minAndE, QString(), minAndEChanged, minAndE) \
  X(SET, QString, dAndMax, QString(), dAndMaxChanged, dAndMax) \
  X(SET, int, statusInfoBarType, 0, statusInfoBarTypeChanged, statusInfoBarType) \
  X(SET, bool, isPortugalBrazilIcon, false, isPortugalBrazilIconChanged, isPortugalBrazilIcon) \
  X(SET, bool, isPiveConnected, false, isPiveConnectedChanged, isPiveConnected) \
  /* the weigh aid */ \
  X(SET, bool, targetWeightOn, false, targetWeightOnChanged, targetWeightOn) \
  X(SET, QString, targetWeight, QString(), targetWeightChanged, targetWeight) \
  X(SET, bool, toleranceLowOn, false, toleranceLowOnChanged, toleranceLowOn) \
  X(SET, bool, toleranceLowEmpty, false, toleranceLowEmptyChanged, toleranceLowEmpty) \
  X(SET, QString, toleranceLow, QString(), toleranceLowChanged, toleranceLow) \
  X(SET, bool, toleranceUpperOn, false, toleranceUpperOnChanged, toleranceUpperOn) \
  X(SET, bool, toleranceUpperEmpty, false, toleranceUpperEmptyChanged, toleranceUpperEmpty) \
  X(SET, QString, toleranceUpper, QString(), toleranceUpperChanged, toleranceUpper) \
  /* the work action bar: left button */ \
  X(SET, QString, weighingActionButtonLBackgroundSrc, QString(), weighingActionButtonLBackgroundSrcChanged, weighingActionButtonLBackgroundSrc) \
  X(SET, QString, weighingActionButtonLIconSrc, QString(), weighingActionButtonLIconSrcChanged, weighingActionButtonLIconSrc) \
  X(SET, int, weighingActionButtonLState, 0, weighingActionButtonLStateChanged, weighingActionButtonLState) \
  X(SET, QString, weighingActionButtonLText, QString(), weighingActionButtonLTextChanged, weighingActionButtonLText) \
  X(SET, bool, weighingActionButtonLMouseAreaEnable, true, weighingActionButtonLMouseAreaEnableChanged, weighingActionButtonLMouseAreaEnable) \
  X(SET, int, weighingActionButtonLKeyId, 255, weighingActionButtonLKeyIdChanged, weighingActionButtonLKeyId) \
  /* right button */ \
  X(SET, QString, weighingActionButtonRBackgroundSrc, QString(), weighingActionButtonRBackgroundSrcChanged, weighingActionButtonRBackgroundSrc) \
  X(SET, QString, weighingActionButtonRIconSrc, QString(), weighingActionButtonRIconSrcChanged, weighingActionButtonRIconSrc) \
  X(SET, int, weighingActionButtonRState, 0, weighingActionButtonRStateChanged, weighingActionButtonRState) \
  X(SET, QString, weighingActionButtonRText, QString(), weighingActionButtonRTextChanged, weighingActionButtonRText) \
  X(SET, bool, weighingActionButtonRMouseAreaEnable, true, weighingActionButtonRMouseAreaEnableChanged, weighingActionButtonRMouseAreaEnable) \
  X(SET, int, weighingActionButtonRKeyId, 255, weighingActionButtonRKeyIdChanged, weighingActionButtonRKeyId) \
  X(SET, bool, isweighingActionRButtonBlueText, false, isweighingActionRButtonBlueTextChanged, isweighingActionRButtonBlueText) \
  X(SET, bool, isBusying, false, isBusyingChanged, isBusying) \
  /* centre buttons */ \
  X(SET, int, weighingActionButtonCenterLevel, 255, weighingActionButtonCenterLevelChanged, weighingActionButtonCenterLevel) \
  SCR_WORK_SCREEN_CENTER_BUTTON(X, 1) \
  SCR_WORK_SCREEN_CENTER_BUTTON(X, 2) \
  SCR_WORK_SCREEN_CENTER_BUTTON(X, 3) \
  SCR_WORK_SCREEN_CENTER_BUTTON(X, 4) \
  /* the simple action bar of the recall and result views */ \
  X(OWN, int, actionCenterLevel, 0, actionCenterLevelChanged, getActionCenterLevel) \
  X(OWN, bool, showCancel, false, showCancel, getShowCancel) \
  X(SET, int, actionBarLeftButtonState, 0, actionBarLeftButtonStateChanged, actionBarLeftButtonState) \
  X(SET, int, actionBarRightButtonState, 0, actionBarRightButtonStateChanged, actionBarRightButtonState) \
  SCR_WORK_SCREEN_SIMPLE_BUTTON(X, 1) \
  SCR_WORK_SCREEN_SIMPLE_BUTTON(X, 2) \
  SCR_WORK_SCREEN_SIMPLE_BUTTON(X, 3) \
  SCR_WORK_SCREEN_SIMPLE_BUTTON(X, 4) \
  /* work flow and application flags */ \
  X(OWN, bool, isWorkflowStart, false, isWorkflowStartChanged, getIsWorkflowStart) \
  X(SET, bool, isTareOnOff, false, isTareOnOffChanged, isTareOnOff) \
  X(SET, bool, isNeedInactiveContextualsetting, false, isNeedInactiveContextualsettingChanged, isNeedInactiveContextualsetting) \
  X(SET, bool, isNeedInactiveFlyin, false, isNeedInactiveFlyinChanged, isNeedInactiveFlyin) \
  X(SET, bool, isMainUnitEditable, true, isMainUnitEditableChanged, isMainUnitEditable) \
  X(SET, bool, isReturnFromReference, false, isReturnFromReferenceChanged, isReturnFromReference) \
  X(SET, bool, captureStart, false, captureStartChanged, captureStart) \
  X(SET, bool, isCaptureFinished, false, isCaptureFinishedChanged, isCaptureFinished) \
  X(SET, bool, isSampleStorageLimitReached, false, isSampleStorageLimitReachedChanged, isSampleStorageLimitReached) \
  X(SET, bool, isBrevoltOn, false, isBrevoltOnChanged, isBrevoltOn) \
  X(SET, bool, isReachThreshold, false, isReachThresholdChanged, isReachThreshold) \
  X(SET, bool, isCaptureWeight, false, isCaptureWeightChanged, isCaptureWeight) \
  X(SET, bool, dynamicWeighingWorkFlowIsInProdure, false, dynamicWeighingWorkFlowIsInProdureChanged, dynamicWeighingWorkFlowIsInProdure) \
  X(SET, bool, dynamicWeighingPublishIsInProdure, false, dynamicWeighingPublishIsInProdureChanged, dynamicWeighingPublishIsInProdure) \
  X(SET, bool, isEULASelected, false, isEULASelectedChanged, isEULASelected) \
  X(SET, bool, isCurrentApplicationSeriesOn, false, isCurrentApplicationSeriesOnChanged, isCurrentApplicationSeriesOn) \
  X(SET, int, activityAppClassType, 0, activityAppClassTypeChanged, activityAppClassType) \
  X(SET, int, activityAppIdType, 0, activityAppIdTypeChanged, activityAppIdType) \
  /* recall */ \
  X(SET, QString, recallValue, QString(), recallValueChanged, recallValue) \
  X(SET, QString, recallUnit, QString(), recallUnitChanged, recallUnit) \
  X(SET, bool, isRecallTare, false, isRecallTareChanged, isRecallTare) \
  X(SET, bool, isRecallOn, false, isRecallOnChanged, isRecallOn) \
  X(SET, bool, isRecallBrevolt, false, isRecallBrevoltChanged, isRecallBrevolt) \
  X(SET, bool, isRecallViewScreen, false, isRecallViewScreenChanged, isRecallViewScreen) \
  /* user rights */ \
  X(SET, bool, isUserMgmtActive, false, isUserMgmtActiveChanged, isUserMgmtActive) \
  X(SET, bool, isRunApplicationsAccessOn, true, isRunApplicationsAccessOnChanged, isRunApplicationsAccessOn) \
  X(SET, bool, isRunAdjustmentAccessOn, true, isRunAdjustmentAccessOnChanged, isRunAdjustmentAccessOn) \
  X(SET, bool, isRunTestAccessOn, true, isRunTestAccessOnChanged, isRunTestAccessOn) \
  X(SET, bool, isConfigureApplicationAccessOn, true, isConfigureApplicationAccessOnChanged, isConfigureApplicationAccessOn) \
  X(SET, bool, isExclueOverwriteResultsAccessOn, true, isExclueOverwriteResultsAccessOnChanged, isExclueOverwriteResultsAccessOn) \
  X(SET, bool, isShowActivityLogAccessOn, true, isShowActivityLogAccessOnChanged, isShowActivityLogAccessOn) \
  X(SET, bool, isConfigureQualityManagementAccessOn, true, isConfigureQualityManagementAccessOnChanged, isConfigureQualityManagementAccessOn) \
  X(SET, bool, isUserManagementAccessOn, true, isUserManagementAccessOnChanged, isUserManagementAccessOn) \
  X(SET, bool, isGeneralSettingAccessOn, true, isGeneralSettingAccessOnChanged, isGeneralSettingAccessOn) \
  /* back weighing */ \
  X(SET, QString, backWeighingValuePanelBackgroundSrc, QString(), backWeighingValuePanelBackgroundSrcChanged, backWeighingValuePanelBackgroundSrc) \
  X(SET, int, backWeighingValuePanelState, 0, backWeighingValuePanelStateChanged, backWeighingValuePanelState) \
  X(SET, QString, backWeighingValuePanelLeftLabelText, QString(), backWeighingValuePanelLeftLabelTextChanged, backWeighingValuePanelLeftLabelText) \
  X(SET, QString, backWeighingValuePanelRightLabelText, QString(), backWeighingValuePanelRightLabelTextChanged, backWeighingValuePanelRightLabelText) \
  X(SET, QString, backWeighingValuePanelLeftValueText, QString(), backWeighingValuePanelLeftValueTextChanged, backWeighingValuePanelLeftValueText) \
  X(SET, QString, backWeighingValuePanelRightValueText, QString(), backWeighingValuePanelRightValueTextChanged, backWeighingValuePanelRightValueText) \
  X(SET, bool, backWeighingDiffValueCalculated, false, backWeighingDiffValueCalculatedChanged, backWeighingDiffValueCalculated) \
  X(SET, int, backWeighingDataCollectStep, 0, backWeighingDataCollectStepChanged, backWeighingDataCollectStep) \
  X(SET, bool, backWeighingSeriesIDsPrompted, false, backWeighingSeriesIDsPromptedChanged, backWeighingSeriesIDsPrompted) \
  X(SET, bool, backWeighingDuringMeasurement, false, backWeighingDuringMeasurementChanged, backWeighingDuringMeasurement) \
  X(SET, bool, backWeighingDeleteKeyPressed, false, backWeighingDeleteKeyPressedChanged, backWeighingDeleteKeyPressed) \
  X(SET, QStringList, backWeighingLeftValueList, QStringList(), backWeighingLeftValueListChanged, backWeighingLeftValueList) \
  X(SET, QStringList, backWeighingRightValueList, QStringList(), backWeighingRightValueListChanged, backWeighingRightValueList) \
  X(SET, bool, backWeighingRightValueIsDash, false, backWeighingRightValueIsDashChanged, backWeighingRightValueIsDash) \
  X(SET, bool, backWeighingLeftValueIsDash, false, backWeighingLeftValueIsDashChanged, backWeighingLeftValueIsDash) \
  X(SET, int, backWeighingActionCenterButtonState3, 0, backWeighingActionCenterButtonState3Changed, backWeighingActionCenterButtonState3) \
  X(SET, int, backWeighingActionCenterButtonState4, 0, backWeighingActionCenterButtonState4Changed, backWeighingActionCenterButtonState4) \
  /* check and dynamic weighing */ \
  X(SET, int, checkWeighingRangeStatus, 0, checkWeighingRangeStatusChanged, checkWeighingRangeStatus) \
  X(SET, bool, dynamicWeighingResultViewBrevoltText, false, dynamicWeighingResultViewBrevoltTextChanged, dynamicWeighingResultViewBrevoltText)

// One centre button n (1 to 4) of the work action bar: seven properties.
#define SCR_WORK_SCREEN_CENTER_BUTTON(X, n) \
  X(SET, QString, weighingActionButtonC##n##BackgroundSrc, QString(), weighingActionButtonC##n##BackgroundSrcChanged, weighingActionButtonC##n##BackgroundSrc) \
  X(SET, QString, weighingActionButtonC##n##IconSrc, QString(), weighingActionButtonC##n##IconSrcChanged, weighingActionButtonC##n##IconSrc) \
  X(SET, QString, weighingActionButtonC##n##BottomIconSrc, QString(), weighingActionButtonC##n##BottomIconSrcChanged, weighingActionButtonC##n##BottomIconSrc) \
  X(SET, int, weighingActionButtonC##n##State, 0, weighingActionButtonC##n##StateChanged, weighingActionButtonC##n##State) \
  X(SET, QString, weighingActionButtonC##n##Text, QString(), weighingActionButtonC##n##TextChanged, weighingActionButtonC##n##Text) \
  X(SET, bool, weighingActionButtonC##n##MouseAreaEnable, true, weighingActionButtonC##n##MouseAreaEnableChanged, weighingActionButtonC##n##MouseAreaEnable) \
  X(SET, int, weighingActionButtonC##n##KeyId, 255, weighingActionButtonC##n##KeyIdChanged, weighingActionButtonC##n##KeyId)

// One button n (1 to 4) of the simple action bar: six properties.
#define SCR_WORK_SCREEN_SIMPLE_BUTTON(X, n) \
  X(SET, QString, actionCenterButtonIcon##n, QString(), actionCenterButtonIcon##n##Changed, actionCenterButtonIcon##n) \
  X(SET, QString, actionCenterButtonUpperIcon##n, QString(), actionCenterButtonUpperIcon##n##Changed, actionCenterButtonUpperIcon##n) \
  X(SET, QString, actionCenterButtonBottomIcon##n, QString(), actionCenterButtonBottomIcon##n##Changed, actionCenterButtonBottomIcon##n) \
  X(SET, QString, actionCenterButtonText##n, QString(), actionCenterButtonText##n##Changed, actionCenterButtonText##n) \
  X(SET, int, actionCenterButtonKeyID##n, 0, actionCenterButtonKeyID##n##Changed, actionCenterButtonKeyID##n) \
  X(SET, int, actionCenterButtonState##n, 0, actionCenterButtonState##n##Changed, actionCenterButtonState##n)
// clang-format on
