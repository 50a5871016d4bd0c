#pragma once
// The catalogue of enumerations that the presenters and QML share. QML reads the
// values as QMLTypeDefinition.<member>; the numbers are part of the screens' contract
// with the presenters and must not change.

#include <QObject>
#ifdef BELSORA_QML_LINT_TYPES
#include <QtQml/qqmlregistration.h>
#endif

namespace HMI {

class GUI_QMLDefinitions_C : public QObject {
  Q_OBJECT
#ifdef BELSORA_QML_LINT_TYPES
  // Only the type description for qmllint; the program registers the type itself.
  QML_NAMED_ELEMENT(QMLTypeDefinition)
  QML_UNCREATABLE("Type definition for gui")
#endif

 public:
  explicit GUI_QMLDefinitions_C(QObject* parent = nullptr) : QObject(parent) {}

  enum QML_KeyEvent_E {
    QML_KeyEvent_E_None = -1,
    QML_KeyEvent_E_Cancel = 0,
    QML_KeyEvent_E_Start = 1,
    QML_KeyEvent_E_QuickAdjustmentInternal = 2,
    QML_KeyEvent_E_Publish = 3,
    QML_KeyEvent_E_ContextualSetting = 4,
    QML_KeyEvent_E_Info = 5,
    QML_KeyEvent_E_AppSelection = 6,
    QML_KeyEvent_E_MainSetting = 7,
    QML_KeyEvent_E_Confirm = 8,
    QML_KeyEvent_E_Power = 9,
    QML_KeyEvent_E_Home = 10,
    QML_KeyEvent_E_Tare = 11,
    QML_KeyEvent_E_Zero = 12,
    QML_KeyEvent_E_MainUnit_ShortCut = 13,
    QML_KeyEvent_E_SecondUnit_ShortCut = 14,
    QML_KeyEvent_E_Leveling_ShortCut = 15,
    QML_KeyEvent_E_StatusInfoBar_Notification = 16,
    QML_KeyEvent_E_Fail = 17,
    QML_KeyEvent_E_StatusList_ShortCut = 18,
    QML_KeyEvent_E_TargetTol_ShortCut = 19,
    QML_KeyEvent_E_ProfileSelection_ShortCut = 20,
    QML_KeyEvent_E_Regular_Tab1 = 21,
    QML_KeyEvent_E_Regular_Tab2 = 22,
    QML_KeyEvent_E_Regular_Tab3 = 23,
    QML_KeyEvent_E_Regular_Tab4 = 24,
    QML_KeyEvent_E_Regular_Tab5 = 25,
    QML_KeyEvent_E_Regular_Back = 26,
    QML_KeyEvent_E_Regular_Cancel = 27,
    QML_KeyEvent_E_Regular_Confirm = 28,
    QML_KeyEvent_E_Regular_PageForward = 29,
    QML_KeyEvent_E_Regular_PageBackward = 30,
    QML_KeyEvent_E_Regular_WeightCapture = 31,
    QML_KeyEvent_E_Regular_On = 32,
    QML_KeyEvent_E_Regular_Off = 33,
    QML_KeyEvent_E_WarningMessage = 34,
    QML_KeyEvent_E_WorkTileBarCenter = 35,
    QML_KeyEvent_E_WorkTileBarCenterLeft = 36,
    QML_KeyEvent_E_WorkTileBarCenterRight = 37,
    QML_KeyEvent_E_ActionBarCenter1 = 38,
    QML_KeyEvent_E_ActionBarCenter21 = 39,
    QML_KeyEvent_E_ActionBarCenter22 = 40,
    QML_KeyEvent_E_WeightGenericLeft = 41,
    QML_KeyEvent_E_WeightGenericRight = 42,
    QML_KeyEvent_E_BalanceMenu = 43,
    QML_KeyEvent_E_LevelingAidUnprocessed = 44,
    QML_KeyEvent_E_LevelingAidInprocessing = 45,
    QML_KeyEvent_E_LevelAdjust_Start = 46,
    QML_KeyEvent_E_LevelAdjust_ToLeft = 47,
    QML_KeyEvent_E_LevelAdjust_ToRight = 48,
    QML_KeyEvent_E_LevelAdjust_Finish = 49,
    QML_KeyEvent_E_UserManager = 50,
    QML_KeyEvent_E_UserLoginMore = 51,
    QML_KeyEvent_E_UserLoginBlock = 52,
    QML_KeyEvent_E_UserLoginLogin = 53,
    QML_KeyEvent_E_UserLoginLogout = 54,
    QML_KeyEvent_E_UserLoginUserName = 55,
    QML_KeyEvent_E_UserLoginPassword = 56,
    QML_KeyEvent_E_WeightGenericCenter = 57,
    QML_KeyEvent_E_ServiceModeEnter = 58,
    QML_KeyEvent_E_ServiceModeExit = 59,
    QML_KeyEvent_E_DisConnectPive3 = 60,
    QML_KeyEvent_E_Maintenance = 61,
    QML_KeyEvent_E_CancelCapture = 62,
    QML_KeyEvent_E_RecallView = 63,
    QML_KeyEvent_E_QuickAdjustmentExternal = 64,
    QML_KeyEvent_E_PresetTare = 65,
    QML_KeyEvent_E_ID1shortcut = 66,
    QML_KeyEvent_E_ID2shortcut = 67,
    QML_KeyEvent_E_ID3shortcut = 68,
    QML_KeyEvent_E_WorkActionBarLeftStopButton = 69,
    QML_KeyEvent_E_WorkActionBarRightAddButton = 70,
    QML_KeyEvent_E_WorkActionBarRightContinueButton = 71,
    QML_KeyEvent_E_History = 72,
    QML_KeyEvent_E_InputControlMore = 73,
    QML_KeyEvent_E_LevelAdjust_NextStep = 74,
    QML_KeyEvent_E_ReferenceWeight_Shortcut = 75,
    QML_KeyEvent_E_AuxiliaryLiquid_Shortcut = 76,
    QML_KeyEvent_E_Temperature_Shortcut = 77,
    QML_KeyEvent_E_AuxiliaryLiquidDensity_Shortcut = 78,
    QML_KeyEvent_E_PauseApplication = 79,
    QML_KeyEvent_E_Complete = 80,
    QML_KeyEvent_E_FillUp = 81,
    QML_KeyEvent_E_IntermediateResult = 82,
    QML_KeyEvent_E_DeleteLastValue = 83,
    QML_KeyEvent_E_SampleIDShortcut = 84,
    QML_KeyEvent_E_GreenFinish = 85,
    QML_KeyEvent_E_WorkActionBarRightAddBusyButton = 86,
    QML_KeyEvent_E_WorkTitleRightButton = 87,
    QML_KeyEvent_E_LongPress_Power = 88,
    QML_KeyEvent_E_Blue_Confirm = 89,
    QML_KeyEvent_E_Green_Confirm = 90,
    QML_KeyEvent_E_GreenComplete_Confirm = 91,
    QML_KeyEvent_E_Save_Confirm = 92,
    QML_KeyEvent_E_GreenOkBusy_Confirm = 93,
    QML_KeyEvent_E_BusyPublish = 94,
    QML_KeyEvent_E_Regular_Cancel_AutoTrigger = 95,
    QML_KeyEvent_E_CombinedTestWeight = 96,
    QML_KeyEvent_E_CombinedTestWeight2 = 97,
    QML_KeyEvent_E_LastEntry = 98,
    QML_KeyEvent_E_SampleNumber_Shortcut = 99,
    QML_KeyEvent_E_WeighingSequence_Shortcut = 100,
    QML_KeyEvent_E_Search = 101,
    QML_KeyEvent_E_Green_Next = 102,
    QML_KeyEvent_E_AddSample = 103,
    QML_KeyEvent_E_Green_Complete = 104,
    QML_KeyEvent_E_Samples_Complete = 105,
    QML_KeyEvent_E_Sample_Navigation = 106,
    QML_KeyEvent_E_Start_Capturing = 107,
    QML_KeyEvent_E_Stop_Capturing = 108,
  };
  Q_ENUM(QML_KeyEvent_E)

  enum QML_PageIDType_E {
    QML_PageIDType_E_AppResultOverviewScreen = 99,
    QML_PageIDType_E_CheckWeightingResultOverviewScreen = 100,
    QML_PageIDType_E_FormulationResultOverviewScreen = 101,
    QML_PageIDType_E_FormulationCompleteSeriesScreen = 108,
    QML_PageIDType_E_IDResultCompleteSeriesScreen = 103,
    QML_PageIDType_E_ExternalAdjustmentSettingScreen = 169,
    QML_PageIDType_E_DensityContextSettingScreen = 424,
    QML_PageIDType_E_DeviceSettingPrinterDetailsScreen = 173,
    QML_PageIDType_E_GeneralSettingTopLevelScreen = 172,
    QML_PageIDType_E_UserManagermentSettingScreen = 218,
    QML_PageIDType_E_TotalingCompleteSeriesScreen = 109,
    QML_PageIDType_E_TotalingResultOverviewScreen = 102,
    QML_PageIDType_E_RecallViewScreen = 113,
  };
  Q_ENUM(QML_PageIDType_E)

  enum QML_KeyBoardType_E {
    QML_KeyBoardType_E_Number = 0,
    QML_KeyBoardType_E_Alpha = 1,
    QML_KeyBoardType_E_ChineseCharacter = 2,
    QML_KeyBoardType_E_PasswordAlpha = 3,
  };
  Q_ENUM(QML_KeyBoardType_E)

  enum QML_InputBarKey_E {
    QML_InputBarKey_E_Toggle = 0,
    QML_InputBarKey_E_Del = 1,
    QML_InputBarKey_E_FastDel = 2,
  };
  Q_ENUM(QML_InputBarKey_E)

  enum QML_KeyBoardNumKey_E {
    QML_KeyBoardNumKey_E_0 = 48,
    QML_KeyBoardNumKey_E_1 = 49,
    QML_KeyBoardNumKey_E_2 = 50,
    QML_KeyBoardNumKey_E_3 = 51,
    QML_KeyBoardNumKey_E_4 = 52,
    QML_KeyBoardNumKey_E_5 = 53,
    QML_KeyBoardNumKey_E_6 = 54,
    QML_KeyBoardNumKey_E_7 = 55,
    QML_KeyBoardNumKey_E_8 = 56,
    QML_KeyBoardNumKey_E_9 = 57,
    QML_KeyBoardNumKey_E_Dot = 46,
    QML_KeyBoardNumKey_E_Minus = 126,
    QML_KeyBoardNumKey_E_TabLeft = 76,
    QML_KeyBoardNumKey_E_TabRight = 82,
    QML_KeyBoardNumKey_E_None = 83,
  };
  Q_ENUM(QML_KeyBoardNumKey_E)

  enum QML_KeyBoardAlphaKey_E {
    QML_KeyBoardAlphaKey_E_A = 65,
    QML_KeyBoardAlphaKey_E_B = 66,
    QML_KeyBoardAlphaKey_E_C = 67,
    QML_KeyBoardAlphaKey_E_D = 68,
    QML_KeyBoardAlphaKey_E_E = 69,
    QML_KeyBoardAlphaKey_E_F = 70,
    QML_KeyBoardAlphaKey_E_G = 71,
    QML_KeyBoardAlphaKey_E_H = 72,
    QML_KeyBoardAlphaKey_E_I = 73,
    QML_KeyBoardAlphaKey_E_J = 74,
    QML_KeyBoardAlphaKey_E_K = 75,
    QML_KeyBoardAlphaKey_E_L = 76,
    QML_KeyBoardAlphaKey_E_M = 77,
    QML_KeyBoardAlphaKey_E_N = 78,
    QML_KeyBoardAlphaKey_E_O = 79,
    QML_KeyBoardAlphaKey_E_P = 80,
    QML_KeyBoardAlphaKey_E_Q = 81,
    QML_KeyBoardAlphaKey_E_R = 82,
    QML_KeyBoardAlphaKey_E_S = 83,
    QML_KeyBoardAlphaKey_E_T = 84,
    QML_KeyBoardAlphaKey_E_U = 85,
    QML_KeyBoardAlphaKey_E_V = 86,
    QML_KeyBoardAlphaKey_E_W = 87,
    QML_KeyBoardAlphaKey_E_X = 88,
    QML_KeyBoardAlphaKey_E_Y = 89,
    QML_KeyBoardAlphaKey_E_Z = 90,
    QML_KeyBoardAlphaKey_E_Shift = 91,
    QML_KeyBoardAlphaKey_E_Symbol = 92,
    QML_KeyBoardAlphaKey_E_Script = 93,
    QML_KeyBoardAlphaKey_E_Superscript = 94,
    QML_KeyBoardAlphaKey_E_Subscript = 95,
    QML_KeyBoardAlphaKey_E_Space = 96,
    QML_KeyBoardAlphaKey_E_None = 97,
  };
  Q_ENUM(QML_KeyBoardAlphaKey_E)

  enum QML_PickerKey_E {
    QML_PickerKey_E_Increase = 0,
    QML_PickerKey_E_Decrease = 1,
  };
  Q_ENUM(QML_PickerKey_E)

  enum QML_PickerIndex_E {
    QML_PickerIndex_E_1 = 0,
    QML_PickerIndex_E_2 = 1,
    QML_PickerIndex_E_3 = 2,
  };
  Q_ENUM(QML_PickerIndex_E)

  enum QML_AppSelectionKey_E {
    QML_AppSel_E_AppBasicWeighing = 0,
    QML_AppSel_E_PieceCounting = 1,
    QML_AppSel_E_PercentWeighing = 2,
    QML_AppSel_E_NetTotalFormulation = 3,
    QML_AppSel_E_DynamicWeighing = 4,
    QML_AppSel_E_Density = 7,
    QML_AppSel_E_DifferentialWeighing = 9,
    QML_AppSel_E_Pipette = 10,
    QML_AppSel_E_CheckWeighing = 11,
    QML_AppSel_E_FreeFactorMultiplication = 12,
    QML_AppSel_E_FreeFactorDivision = 13,
    QML_AppSel_E_RoutineTest = 17,
    QML_AppSel_E_Statistic = 18,
    QML_AppSel_E_Totaling = 19,
    QML_AppSel_E_BackWeighing = 26,
    QML_AppSel_E_AdjustmentConfig = 39,
    QML_AppSel_E_ExternalAdjustment = 40,
    QML_AppSel_E_InternalAdjustment = 41,
    QML_AppSel_E_SensitivityTest = 60,
    QML_AppSel_E_RepeatabilityTest = 61,
    QML_AppSel_E_EccentricityTest = 62,
    QML_AppSel_E_SanityCheckTest = 63,
    QML_AppSel_E_LastEntry = 64,
  };
  Q_ENUM(QML_AppSelectionKey_E)

  enum QML_AppClassType_E {
    AppClassType_Application = 0,
    AppClassType_Adjustment = 1,
    AppClassType_Test = 2,
    AppClassType_Other = 3,
  };
  Q_ENUM(QML_AppClassType_E)

  enum QML_ControlState_E {
    State_AE = 0,
    State_AN = 1,
    State_HI = 2,
    State_IN = 3,
  };
  Q_ENUM(QML_ControlState_E)

  enum QML_SoftwareUpdate_E {
    SoftwareUpdate_Start = 0,
    SoftwareUpdate_Updating = 1,
    SoftwareUpdate_Finish = 2,
  };
  Q_ENUM(QML_SoftwareUpdate_E)

  enum QML_SelectAllState_E {
    QML_SelectAllState_E_None = 0,
    QML_SelectAllState_E_Part = 1,
    QML_SelectAllState_E_All = 2,
  };
  Q_ENUM(QML_SelectAllState_E)

  enum QML_LevelingState_E {
    QML_LevelingState_E_Leveled = 0,
    QML_LevelingState_E_Sufficient_Leveled = 1,
    QML_LevelingState_E_Out_Of_Level = 2,
  };
  Q_ENUM(QML_LevelingState_E)

  enum QML_ELeveling_Position_E {
    QML_ELeveling_Position_E_Unknown = 0,
    QML_ELeveling_Position_E_Center = 1,
    QML_ELeveling_Position_E_NE = 2,
    QML_ELeveling_Position_E_E = 3,
    QML_ELeveling_Position_E_SE = 4,
    QML_ELeveling_Position_E_S = 5,
    QML_ELeveling_Position_E_SW = 6,
    QML_ELeveling_Position_E_W = 7,
    QML_ELeveling_Position_E_NW = 8,
    QML_ELeveling_Position_E_N = 9,
  };
  Q_ENUM(QML_ELeveling_Position_E)

  enum QML_LevelingAidKey_E {
    QML_LevelingAidKey_E_Cancel = 0,
    QML_LevelingAidKey_E_Back = 1,
    QML_LevelingAidKey_E_Confirm = 2,
  };
  Q_ENUM(QML_LevelingAidKey_E)

  enum QML_LevelingAdjustmentStep_E {
    QML_LevelingAdjustmentStep_E_Step0_Preparation = 1,
    QML_LevelingAdjustmentStep_E_Step1_MoveToLeft = 2,
    QML_LevelingAdjustmentStep_E_Step2_MoveToRight = 3,
    QML_LevelingAdjustmentStep_E_Step3_MoveToCenter = 4,
    QML_LevelingAdjustmentStep_E_Step4_Finish = 5,
  };
  Q_ENUM(QML_LevelingAdjustmentStep_E)

  enum QML_ControlResult_E {
    Result_OK = 0,
    Result_NO = 1,
    Result_DN = 2,
  };
  Q_ENUM(QML_ControlResult_E)

  enum QML_StatusInfoBarType_E {
    StatusInfoBar_Normal = 0,
    StatusInfoBar_Info = 1,
    StatusInfoBar_Warn = 2,
    StatusInfoBar_Error = 3,
    StatusInfoBar_PiveConnected = 4,
    StatusInfoBar_PiveDisconnected = 5,
    StatusInfoBar_VoshConnected = 6,
    StatusInfoBar_VoshDisconnected = 7,
    StatusInfoBar_QTVConnected = 8,
    StatusInfoBar_QTVDisconnected = 9,
  };
  Q_ENUM(QML_StatusInfoBarType_E)

  enum QML_WorkTitleCenterLevel_E {
    Work_Title_Center_TitleOnly = 0,
    Work_Title_Center_Empty = 1,
    Work_Title_Center_InfoUnitOnly = 2,
    Work_Title_Center_LeftRefAndInfoUnit = 3,
    Work_Title_Center_LeftRefAndInfoUnit_CannotClick = 4,
    Work_Title_Center_RefMain_1 = 5,
    Work_Title_Center_RefMain_2 = 6,
    Work_Title_Center_RefMain_3 = 7,
    Work_Title_Center_Text_Icon = 8,
    Work_Title_Center_Text_IconModifier = 9,
    Work_Title_Center_Text_Number_2 = 10,
    Work_Title_Center_Text_Number = 11,
    Work_Title_Center_Text_NumberValue = 12,
    Work_Title_Center_TextLeft_IconRight_2 = 13,
    Work_Title_Center_LeftRightLableValue = 14,
    Work_Title_Center_RefMain_2_CanClick = 15,
    Work_Title_Center_TitleOnly_CanClick = 16,
    Work_Title_Center_WeightOnly_ValueRight = 17,
    Work_Title_Center_Item_ID_Value = 18,
    Work_Title_Center_Item_With_Value = 19,
  };
  Q_ENUM(QML_WorkTitleCenterLevel_E)

  enum QML_WorkActionCenterLevel_E {
    Work_Action_Level_0 = 0,
    Work_Action_Level_1 = 1,
    Work_Action_Level_1_Cancel = 2,
    Work_Action_Level_2 = 3,
    Work_Action_Level_3 = 4,
    Work_Action_Level_4 = 5,
  };
  Q_ENUM(QML_WorkActionCenterLevel_E)

  enum QML_ButtonType_E {
    Button_Type_General = 0,
    Button_Type_Negative = 1,
    Button_Type_No_Text = 2,
    Button_Type_Red = 3,
  };
  Q_ENUM(QML_ButtonType_E)

  enum QML_KeyBoardButtonType_E {
    KeyBoard_Button_Type_LR = 0,
    KeyBoard_Button_Type_C = 1,
    KeyBoard_Button_Type_Small_LR = 2,
    KeyBoard_Button_Type_Small_LR_C = 3,
    KeyBoard_Button_Type_Small_C = 4,
    KeyBoard_Button_Type_Big_C = 5,
    KeyBoard_Button_Type_Hide = 6,
    KeyBoard_Button_Type_Cursor = 7,
    KeyBoard_Button_Type_Special = 8,
  };
  Q_ENUM(QML_KeyBoardButtonType_E)

  enum QML_InputSuggestionBarKeyType_E {
    QML_InputSuggestionBarKeyType_E_Small_C = 0,
    QML_InputSuggestionBarKeyType_E_Small_L = 1,
    QML_InputSuggestionBarKeyType_E_Small_R = 2,
  };
  Q_ENUM(QML_InputSuggestionBarKeyType_E)

  enum QML_WeighingAidResult_E {
    QML_WeighingAidResult_E_Pending = 0,
    QML_WeighingAidResult_E_Yes_In_Tolerance = 1,
    QML_WeighingAidResult_E_Yes_At_Target = 2,
    QML_WeighingAidResult_E_No_Below_Tolerance = 3,
    QML_WeighingAidResult_E_No_Above_Tolerance = 4,
    QML_WeighingAidResult_E_DN_In_Tolerance = 5,
    QML_WeighingAidResult_E_DN_At_Target = 6,
    QML_WeighingAidResult_E_DN_Below_Tolerance = 7,
    QML_WeighingAidResult_E_DN_Above_Tolerance = 8,
  };
  Q_ENUM(QML_WeighingAidResult_E)

  enum QML_WeighingAidResult_Location_E {
    QML_WeighingAidBar_Location_E_Pending = -1,
    QML_WeighingAidBar_Location_E_Section0 = 0,
    QML_WeighingAidBar_Location_E_Section1 = 1,
    QML_WeighingAidBar_Location_E_Section2 = 2,
    QML_WeighingAidBar_Location_E_Section3 = 3,
    QML_WeighingAidBar_Location_E_Section4 = 4,
    QML_WeighingAidBar_Location_E_Section5 = 5,
  };
  Q_ENUM(QML_WeighingAidResult_Location_E)

  enum QML_RegularItemType_E {
    RegularItemType_E_LeftRight = 1,
    RegularItemType_E_TopLarge = 2,
    RegularItemType_E_BottomLarge = 3,
  };
  Q_ENUM(QML_RegularItemType_E)

  enum QML_RegularContentControlType_E {
    RegularContentControlType_Icon = 0,
    RegularContentControlType_Radio = 1,
    RegularContentControlType_Checkbox = 2,
  };
  Q_ENUM(QML_RegularContentControlType_E)

  enum QML_ContentTitleControlType_E {
    QML_ContentTitleControlType_E_Help = 0,
    QML_ContentTitleControlType_E_OnOff = 1,
    QML_ContentTitleControlType_E_ValueWarning = 2,
    QML_ContentTitleControlType_E_Search = 3,
  };
  Q_ENUM(QML_ContentTitleControlType_E)

  enum QML_ContentTitleType_E {
    QML_ContentTitleType_E_Normal = 0,
    QML_ContentTitleType_E_WithSublineLeft = 1,
    QML_ContentTitleType_E_WithSublineOneControl = 2,
    QML_ContentTitleType_E_WithSublineTwoControls = 3,
    QML_ContentTitleType_E_WithSublineLeftIcon = 4,
    QML_ContentTitleType_E_WithSublineRight = 5,
    QML_ContentTitleType_E_WithOneControl = 6,
    QML_ContentTitleType_E_WithTwoControls = 7,
    QML_ContentTitleType_E_WithThreeControls = 8,
  };
  Q_ENUM(QML_ContentTitleType_E)

  enum QML_InputBarType_E {
    QML_InputBarType_E_Normal = 0,
    QML_InputBarType_E_Control = 1,
  };
  Q_ENUM(QML_InputBarType_E)

  enum QML_SelectionBarType_E {
    QML_SelectionBarType_E_Normal = 0,
  };
  Q_ENUM(QML_SelectionBarType_E)

  enum QML_ClickStyle_E {
    QML_ClickStyle_E_General = 0,
    QML_ClickStyle_E_ClickAndScroll = 1,
  };
  Q_ENUM(QML_ClickStyle_E)

  enum QML_ActionBarTop_E {
    QML_ActionBarTop_E_NoneIconTop = 0,
    QML_ActionBarTop_E_BackButton = 1,
    QML_ActionBarTop_E_CloseBackButton = 2,
    QML_ActionBarTop_E_BlueXButton = 3,
    QML_ActionBarTop_E_RedXButton = 4,
    QML_ActionBarTop_E_BlueConfirmButton = 5,
    QML_ActionBarTop_E_BlueXButtonInactive = 6,
  };
  Q_ENUM(QML_ActionBarTop_E)

  enum QML_ActionBarCenter_E {
    QML_ActionBarCenter_E_NoneIconCenter = 0,
    QML_ActionBarCenter_E_OneIconCenter = 1,
    QML_ActionBarCenter_E_PureOneIconCenter = 2,
    QML_ActionBarCenter_E_TwoIconCenter = 3,
    QML_ActionBarCenter_E_PureTwoIconCenter = 4,
    QML_ActionBarCenter_E_ThreeIconCenter = 5,
    QML_ActionBarCenter_E_OneTextOneIconCenter = 6,
    QML_ActionBarCenter_E_OneTextCenter = 7,
  };
  Q_ENUM(QML_ActionBarCenter_E)

  enum QML_ActionBarCenter_IconType_E {
    QML_ActionBarCenter_IconType_E_None = 0,
    QML_ActionBarCenter_IconType_E_Stepper = 1,
  };
  Q_ENUM(QML_ActionBarCenter_IconType_E)

  enum QML_ActionBarBottom_E {
    QML_ActionBarBottom_E_NoneBottom = 0,
    QML_ActionBarBottom_E_NoneIconBottom = 1,
    QML_ActionBarBottom_E_Publish = 2,
    QML_ActionBarBottom_E_BlueConfirm = 3,
    QML_ActionBarBottom_E_RedConfirm = 4,
    QML_ActionBarBottom_E_GreenConfirm = 5,
    QML_ActionBarBottom_E_GreenFinish = 6,
    QML_ActionBarBottom_E_RedXButton = 7,
    QML_ActionBarBottom_E_GreenNext = 8,
    QML_ActionBarBottom_E_GreenService = 9,
    QML_ActionBarBottom_E_GreenOk = 10,
    QML_ActionBarBottom_E_BlueCancel = 11,
    QML_ActionBarBottom_E_GreenBackup = 12,
    QML_ActionBarBottom_E_GreenRestore = 13,
    QML_ActionBarBottom_E_GreenStart = 14,
    QML_ActionBarBottom_E_GreenExport = 15,
    QML_ActionBarBottom_E_GreenImport = 16,
    QML_ActionBarBottom_E_GreenUpdate = 17,
    QML_ActionBarBottom_E_GreenApply = 18,
    QML_ActionBarBottom_E_GreenAdd = 19,
    QML_ActionBarBottom_E_GreenComplete = 20,
    QML_ActionBarBottom_E_GreenRetry = 21,
    QML_ActionBarBottom_E_GreenSearch = 22,
  };
  Q_ENUM(QML_ActionBarBottom_E)

  enum QML_ActionBarBottomColor_E {
    QML_ActionBarBottomColor_E_BlueButton = 0,
    QML_ActionBarBottomColor_E_GreenButton = 1,
  };
  Q_ENUM(QML_ActionBarBottomColor_E)

  enum QML_ActivityAreaTabType_E {
    QML_ActivityArea_1 = 0,
    QML_ActivityArea_2L = 1,
    QML_ActivityArea_2R = 2,
    QML_ActivityArea_3L = 3,
    QML_ActivityArea_3C = 4,
    QML_ActivityArea_3R = 5,
  };
  Q_ENUM(QML_ActivityAreaTabType_E)

  enum QML_MainLineColor_E {
    QML_MainLineColor_E_BlueDarkColor = 0,
    QML_MainLineColor_E_BlueLightColor = 1,
  };
  Q_ENUM(QML_MainLineColor_E)

  enum QML_MsgScreenActionBarBottomType_E {
    QML_MsgActionBarBottom_Confirm = 0,
    QML_MsgActionBarBottom_GreenConfirm = 1,
    QML_MsgActionBarBottom_ConfirmDiscard = 2,
    QML_MsgActionBarBottom_ConfirmCancelTest = 3,
    QML_MsgActionBarBottom_ConfirmDeleteResult = 4,
    QML_MsgActionBarBottom_TriggerConfirmCancel = 5,
    QML_MsgActionBarBottom_Start = 6,
    QML_MsgActionBarBottom_Retry = 7,
    QML_MsgActionBarBottom_Weight = 8,
    QML_MsgActionBarBottom_Weights = 9,
    QML_MsgActionBarBottom_Profile = 10,
    QML_MsgActionBarBottom_Service = 11,
    QML_MsgActionBarBottom_OutLevel = 12,
    QML_MsgActionBarBottom_Block = 13,
    QML_MsgActionBarBottom_RedConfirm = 14,
    QML_MsgActionBarBottom_Unblock = 15,
    QML_MsgActionBarBottom_CancelProcess = 16,
    QML_MsgActionBarBottom_BalanceReset = 17,
    QML_MsgActionBarBottom_SwUpdateRestore = 18,
    QML_MsgActionBarBottom_ConfirmCancelDensity = 19,
    QML_MsgActionBarBottom_ConfirmCancelDynamic = 20,
    QML_MsgActionBarBottom_ConfirmCancelFillUp = 21,
    QML_MsgActionBarBottom_Connect = 22,
    QML_MsgActionBarBottom_Restart = 23,
    QML_MsgActionBarBottom_GreenComplete = 24,
    QML_MsgActionBarBottom_None = 25,
  };
  Q_ENUM(QML_MsgScreenActionBarBottomType_E)

  enum QML_MsgActionBarType_E {
    QML_MsgActionBarType_E_NoAction = 0,
    QML_MsgActionBarType_E_NoneIconCenter = 1,
    QML_MsgActionBarType_E_OneIconCenter = 2,
    QML_MsgActionBarType_E_TwoIconCenter = 3,
    QML_MsgActionBarType_E_ThreeIconCenter = 4,
    QML_MsgActionBarType_E_OneTextOneIconCenter = 5,
  };
  Q_ENUM(QML_MsgActionBarType_E)

  enum QML_MsgActionBarTop_E {
    QML_MsgActionBarTop_E_NoAction = 0,
    QML_MsgActionBarTop_E_Cancel = 1,
    QML_MsgActionBarTop_E_BackToOngoing = 2,
    QML_MsgActionBarTop_E_Back = 3,
    QML_MsgActionBarTop_E_BackToGroupList = 4,
    QML_MsgActionBarTop_E_Close = 5,
  };
  Q_ENUM(QML_MsgActionBarTop_E)

  enum QML_MessageKey_E {
    QML_MessageKey_E_Confirm = 0,
    QML_MessageKey_E_GreenConfirm = 1,
    QML_MessageKey_E_ConfirmDiscard = 2,
    QML_MessageKey_E_ConfirmCancelTest = 3,
    QML_MessageKey_E_TriggerConfirmCancel = 4,
    QML_MessageKey_E_ConfirmDeleteResult = 5,
    QML_MessageKey_E_Cancel = 6,
    QML_MessageKey_E_Back = 7,
    QML_MessageKey_E_BackToOngoing = 8,
    QML_MessageKey_E_BackToGroupList = 9,
    QML_MessageKey_E_Start = 10,
    QML_MessageKey_E_Retry = 11,
    QML_MessageKey_E_Weight = 12,
    QML_MessageKey_E_Weights = 13,
    QML_MessageKey_E_Profiles = 14,
    QML_MessageKey_E_Service = 15,
    QML_MessageKey_E_OutLevel = 16,
    QML_MessageKey_E_Block = 17,
    QML_MessageKey_E_ManualBlock = 18,
    QML_MessageKey_E_RedConfirm = 19,
    QML_MessageKey_E_Unblock = 20,
    QML_MessageKey_E_CancelProcess = 21,
    QML_MessageKey_E_BalanceReset = 22,
    QML_MessageKey_E_SwUpdateRestore = 23,
    QML_MessageKey_E_ConfirmCancelDensity = 24,
    QML_MessageKey_E_ConfirmCancelDynamic = 25,
    QML_MessageKey_E_ConfirmCancelFillUp = 26,
    QML_MessageKey_E_Connect = 27,
    QML_MessageKey_E_Restart = 28,
    QML_MessageKey_E_AddSamples = 29,
    QML_MessageKey_E_AddBackweighings = 30,
  };
  Q_ENUM(QML_MessageKey_E)

  enum QML_ApprovalBalanceMode_E {
    QML_ApprovalBalanceMode_E_LFTMODE_1_D_APPR = 0,
    QML_ApprovalBalanceMode_E_LFTMODE_10_D_APPR = 1,
    QML_ApprovalBalanceMode_E_LFTMODE_100_D_APPR = 2,
    QML_ApprovalBalanceMode_E_LFTMODE_1000_D_APPR = 3,
    QML_ApprovalBalanceMode_E_LFTMODE_10000_D_APPR = 4,
    QML_ApprovalBalanceMode_E_LFTMODE_100000_D_APPR = 5,
  };
  Q_ENUM(QML_ApprovalBalanceMode_E)

  enum ActionBarBilateralButton_E {
    ActionBarBilateral_None = 0,
    ActionBarBilateral_Menu = 1,
    ActionBarBilateral_Publish = 2,
    ActionBarBilateral_Start = 3,
    ActionBarBilateral_ExitService = 4,
    ActionBarBilateral_Ok = 5,
    ActionBarBilateral_Green_Ok = 6,
    ActionBarBilateral_Stop = 7,
    ActionBarBilateral_Add = 8,
    ActionBarBilateral_Continue = 9,
    ActionBarBilateral_AddBusy = 10,
    ActionBarBilateral_Save = 11,
    ActionBarBilateral_PublishBusy = 12,
    ActionBarBilateral_Green_Finish = 13,
    ActionBarBilateral_Green_Complete = 14,
    ActionBarbilateral_Green_OKbusy = 15,
    ActionBarbilateral_Green_Next = 16,
  };
  Q_ENUM(ActionBarBilateralButton_E)

  enum WeightStates_E {
    WeightStates_E_Underload = 1,
    WeightStates_E_Overload = 2,
    WeightStates_E_NotAvailable = 3,
    WeightStates_E_Available = 4,
    WeightStates_E_Inexact = 5,
  };
  Q_ENUM(WeightStates_E)

  enum MessageShowFormatType_E {
    MsgScreenShow_Top_CenterWithoutBorder_Bottom = 0,
    MsgScreenShow_TwoColumnsWithBorder_Bottom = 1,
    MsgScreenShow_ScheduleList = 2,
    MsgScreenShow_LowPartOftheFrame = 3,
    MsgScreenShow_LabelValueList = 4,
    MsgScreenShow_TwoColumnsWithoutTopLine_Bottom = 5,
    MsgScreenShow_CanncelBusyIndicatorScreen = 6,
    MsgScreenShow_TwoColumnsWithBorderAndIcon_Bottom = 7,
    MsgScreenShow_ContentPanelStyle = 8,
    MsgScreenShow_TwoClickRowAndContext = 9,
    MsgScreenShow_TwoColumnsWithColor = 10,
    MsgScreenShow_Top_LabelValue = 11,
    MsgScreenShow_ThreeColumnsWithoutBorder = 12,
    MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon = 13,
  };
  Q_ENUM(MessageShowFormatType_E)

  enum MessageScreenTitleType_E {
    MessageScreenTitleType_DarkBlue = 1,
    MessageScreenTitleType_BrightBlue = 2,
  };
  Q_ENUM(MessageScreenTitleType_E)

  enum StatusIconType_E {
    StatusIconType_E_WeightOutOfRange = 0,
    StatusIconType_E_WeightOutOfPresetTareRange = 1,
    StatusIconType_E_WeightAboveInitZeroRange = 2,
    StatusIconType_E_WeightBelowInitZeroRange = 3,
    StatusIconType_E_WeightAboveZeroRange = 4,
    StatusIconType_E_WeightBelowZeroRange = 5,
    StatusIconType_E_WeightAboveTareRange = 6,
    StatusIconType_E_WeightBelowTareRange = 7,
    StatusIconType_E_WeightOutOfPieceCountingRange = 8,
    ICON_5_E = 9,
    ICON_6_E = 10,
    StatusIconType_E_CheckWeighing_Value_In_Tolerance = 11,
    StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance = 12,
    StatusIconType_E_CheckWeighing_Value_Status_Undefined = 13,
    StatusIconType_E_TopLevel = 30,
    StatusIconType_E_BrevoltValid = 31,
    StatusIconType_E_BrevoltInexact = 32,
    StatusIconType_E_Middle = 45,
    StatusIconType_E_Unstable = 46,
    StatusIconType_E_Net = 47,
    StatusIconType_E_CalculatedValue = 48,
    StatusIconType_E_TotalValue = 49,
  };
  Q_ENUM(StatusIconType_E)

  enum QML_BackWeighingStep_E {
    QML_BackWeighing_Start = 0,
    QML_BackWeighing_Taring = 1,
    QML_BackWeighing_InitialWeight_Collecting = 2,
    QML_BackWeighing_InitialWeight_Collected = 3,
    QML_BackWeighing_FinalWeight_Collecting = 4,
    QML_BackWeighing_FinalWeight_Collected = 5,
    QML_BackWeighing_AllSample_Collected = 6,
  };
  Q_ENUM(QML_BackWeighingStep_E)
};

}  // namespace HMI
