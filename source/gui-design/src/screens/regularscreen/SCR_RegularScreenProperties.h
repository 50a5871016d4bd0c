/*
 * Lists the properties of one Qt data object as two X-macros, which produce no code until a user
 * passes in the macro to apply to the rows. The same list can be expanded several times with
 * different macros, for instance once for declarations and once for members, and each pass sees
 * the same rows in the same order. A macro for the accessor rows must take eight arguments, one
 * for the setter rows four. Defaults such as DefaultBalanceInfoNetwork() are plain text here and
 * must resolve wherever the list is expanded. The list a property sits in decides whether writing
 * an unchanged value still signals.
 */
#pragma once
// The one list of the "RegularScreenData" properties; the data object's declarations,
// accessors, change signals and members all expand from it, so a name, its default and
// its signal cannot drift apart.
//
// ACCESSOR(type, name, default, read, write, signal, (signal parameters), (emitted
// values)): a property with named accessors whose write stores and always signals.
// SETTER(type, name, default, signal): a property with the slot set_<name> that stores
// and signals only on a change.
// blankBarHeight, the one constant, is declared by hand.

#define SCR_REGULAR_ACCESSOR_PROPERTIES(A)                                                                            \
  A(QString, levelingAdiQmlFile, QString(), getLevelingAdiQmlFile, setLevelingAdiQmlFile, levelingAdiQmlFileChanged,  \
    (), ())                                                                                                           \
  A(int, contentTitleType, 0, contentTitleType, setContentTitleType, contentTitleTypeChanged, (), ())                 \
  A(QString, contentTitleMainText, QString(), contentTitleMainText, setContentTitleMainText,                          \
    contentTitleMainTextChanged, (), ())                                                                              \
  A(QString, contentTitleSubText, QString(), contentTitleSubText, setContentTitleSubText, contentTitleSubTextChanged, \
    (), ())                                                                                                           \
  A(int, contentTitleControl1Type, 0, contentTitleControl1Type, setContentTitleControl1Type,                          \
    contentTitleControl1TypeChanged, (), ())                                                                          \
  A(int, contentTitleControl2Type, 1, contentTitleControl2Type, setContentTitleControl2Type,                          \
    contentTitleControl2TypeChanged, (), ())                                                                          \
  A(QString, contentTitleIcon, QString(), contentTitleIcon, setContentTitleIcon, contentTitleIconChanged, (), ())     \
  A(int, actionTopType, 0, GetActionBarTopTypeChanged, SetActionBarTopTypeChanged, actionBarTopTypeChanged,           \
    (int topType), (m_actionTopType))                                                                                 \
  A(int, actionCenterType, 0, GetActionBarCenterTypeChanged, SetActionBarCenterTypeChanged,                           \
    actionBarCenterTypeChanged, (int centerType), (m_actionCenterType))                                               \
  A(int, actionBarCenterTopNumber, 0, actionBarCenterTopNumber, setActionBarCenterTopNumber,                          \
    actionBarCenterTopNumberChanged, (), ())                                                                          \
  A(int, actionBarCenterTopTotalNum, 0, actionBarCenterTopTotalNum, setActionBarCenterTopTotalNum,                    \
    actionBarCenterTopTotalNumChanged, (), ())                                                                        \
  A(int, actionBottomType, 0, GetActionBarBottomTypeChanged, SetActionBarBottomTypeChanged,                           \
    actionBarBottomTypeChanged, (int bottomType), (m_actionBottomType))                                               \
  A(int, actionBottomColorType, 0, GetActionBarBottomColorChanged, SetActionBarBottomColorChanged,                    \
    actionBarBottomColorChanged, (int bottomColorChanged), (m_actionBottomColorType))                                 \
  A(bool, contentOnOff, false, GetContentOnoffChanged, SetContentOnoffChanged, contentOnoffChanged, (bool isOnOff),   \
    (m_contentOnOff))                                                                                                 \
  A(int, tabIndex, 21, getTabIndex, setTabIndex, tabIndexChanged, (int index), (m_tabIndex))

// Each row is one logical line with the rest of the macro, so all lines but the last end in a
// backslash and the group headings use block comments; a // comment would swallow the rows after
// it. QColor(0, 0, 0) counts as one argument because its commas stand in parentheses, while a type
// with a bare comma, such as QMap<QString, int>, would be split in two. The name is pasted into
// the slot name with its case kept: ActionBarOneCenterIconState becomes
// set_ActionBarOneCenterIconState. Writing the stored value again is silent here, so a listener
// cannot count on a signal per write.
#define SCR_REGULAR_SETTER_PROPERTIES(X)                                                                     \
  /* screen-wide */                                                                                          \
  X(int, tableIndex, 21, tableIndexChanged)                                                                  \
  X(int, currentScreenID, 0, currentScreenIDChanged)                                                         \
  X(bool, isKmodeEnable, true, isKmodeEnableChanged)                                                         \
  X(bool, titleBarActive, true, titleBarActiveChanged)                                                       \
  X(int, titleBarTabNum, 0, titleBarTabNumChanged)                                                           \
  X(QString, titleBarTopIcon, QString(), titleBarTopIconChanged)                                             \
  X(QString, titleBarTopBottomIcon, QString(), titleBarTopBottomIconChanged)                                 \
  X(bool, saveButtonActive, false, saveButtonActiveChanged)                                                  \
  X(int, tabIndexOfUpperScreen, 0, tabIndexOfUpperScreenChanged)                                             \
  X(bool, isNeedVemokActionTopGreenBackground, false, isNeedVemokActionTopGreenBackgroundChanged)            \
  X(QColor, glimbarColor, QColor(0, 0, 0), glimbarColorChanged)                                              \
  X(bool, IsShowFlyin, false, IsShowFlyinChanged)                                                            \
  X(bool, sleepModeActive, false, sleepModeActiveChanged)                                                    \
  X(bool, isShowSingleIDFullText, false, isShowSingleIDFullTextChanged)                                      \
  X(QString, pureText, QString(), pureTextChanged)                                                           \
  X(int, contentOnOffInactive, 0, contentOnOffInactiveChanged)                                               \
  /* tabs */                                                                                                 \
  X(int, tabItemNumber, 0, tabItemNumberChanged)                                                             \
  X(QString, tabItem1Icon, QString(), tabItem1IconChanged)                                                   \
  X(QString, tabItem1Text, QString(), tabItem1TextChanged)                                                   \
  X(QString, tabItem1BottomIcon, QString(), tabItem1BottomIconChanged)                                       \
  X(QString, tabItem1Status, QString(), tabItem1StatusChanged)                                               \
  X(QString, tabItem2Icon, QString(), tabItem2IconChanged)                                                   \
  X(QString, tabItem2Text, QString(), tabItem2TextChanged)                                                   \
  X(QString, tabItem2BottomIcon, QString(), tabItem2BottomIconChanged)                                       \
  X(QString, tabItem2TextOnIcon, QString(), tabItem2TextOnIconChanged)                                       \
  X(QString, tabItem2Status, QString(), tabItem2StatusChanged)                                               \
  X(QString, tabItem3Icon, QString(), tabItem3IconChanged)                                                   \
  X(QString, tabItem3Text, QString(), tabItem3TextChanged)                                                   \
  X(QString, tabItem3BottomIcon, QString(), tabItem3BottomIconChanged)                                       \
  X(QString, tabItem3Status, QString(), tabItem3StatusChanged)                                               \
  X(QString, tabItem4Icon, QString(), tabItem4IconChanged)                                                   \
  X(QString, tabItem4Text, QString(), tabItem4TextChanged)                                                   \
  X(QString, tabItem4BottomIcon, QString(), tabItem4BottomIconChanged)                                       \
  X(QString, tabItem4Status, QString(), tabItem4StatusChanged)                                               \
  /* pickers */                                                                                              \
  X(QString, pickerItem1Value, QString(), pickerItem1ValueChanged)                                           \
  X(QString, pickerItem2Value, QString(), pickerItem2ValueChanged)                                           \
  X(QString, pickerItem3Value, QString(), pickerItem3ValueChanged)                                           \
  X(QString, pickerBarDotIcon, QString(), pickerBarDotIconChanged)                                           \
  X(QString, pickerBarAMPMText, QString(), pickerBarAMPMTextChanged)                                         \
  X(bool, isPickerChineseUnit, false, isPickerChineseUnitChanged)                                            \
  X(bool, pickerVisible, false, pickerVisibleChanged)                                                        \
  /* centre action bars */                                                                                   \
  X(QString, ActionBarOneCenterIconSource, QString(), ActionBarOneCenterIconSourceChanged)                   \
  X(QString, ActionBarTwoCenter21IconSource, QString(), ActionBarTwoCenter21IconSourceChanged)               \
  X(QString, ActionBarTwoCenter22IconSource, QString(), ActionBarTwoCenter22IconSourceChanged)               \
  X(int, ActionBarOneCenterIconState, 0, ActionBarOneCenterIconStateChanged)                                 \
  X(int, ActionBarTwoCenter21IconState, 0, ActionBarTwoCenter21IconStateChanged)                             \
  X(int, ActionBarTwoCenter22IconState, 0, ActionBarTwoCenter22IconStateChanged)                             \
  X(int, ActionBarOneCenterIconTimerInterval, 1000, ActionBarOneCenterIconTimerIntervalChanged)              \
  X(int, actionCenterType2, 0, actionCenterType2Changed)                                                     \
  X(QString, ActionBarOneCenterIconSource2, QString(), ActionBarOneCenterIconSource2Changed)                 \
  X(QString, ActionBarTwoCenter21IconSource2, QString(), ActionBarTwoCenter21IconSource2Changed)             \
  X(QString, ActionBarTwoCenter22IconSource2, QString(), ActionBarTwoCenter22IconSource2Changed)             \
  X(int, ActionBarOneCenterIconState2, 0, ActionBarOneCenterIconState2Changed)                               \
  X(int, ActionBarTwoCenter21IconState2, 0, ActionBarTwoCenter21IconState2Changed)                           \
  X(int, ActionBarTwoCenter22IconState2, 0, ActionBarTwoCenter22IconState2Changed)                           \
  /* busy and publishing */                                                                                  \
  X(bool, busyIndicatorStop, false, busyIndicatorStopChanged)                                                \
  X(QString, busyIndicatorText, QString(), busyIndicatorTextChanged)                                         \
  X(int, busyIndicatorTimeout, 0, busyIndicatorTimeoutChanged)                                               \
  X(QString, publishingBusyInfo, QString(), publishingBusyInfoChanged)                                       \
  /* balance information: two-column tables, entry 0 the labels, entry 1 the values */                       \
  X(QVariantList, BalanceInfoNetwork, DefaultBalanceInfoNetwork(), BalanceInfoNetworkChanged)                \
  X(QVariantList, BalanceInfoHardware, QVariantList(), BalanceInfoHardwareChanged)                           \
  X(QVariantList, BalanceInfoSoftware, QVariantList(), BalanceInfoSoftwareChanged)                           \
  X(QVariantList, BalanceInfoIdentification, QVariantList(), BalanceInfoIdentificationChanged)               \
  X(QVariantList, BalanceInfoLicesense, QVariantList(), BalanceInfoLicesenseChanged)                         \
  X(QVariantList, BalanceInfoServiceInfo, QVariantList(), BalanceInfoServiceInfoChanged)                     \
  X(QVariantList, BalanceInfoSoftwareOther, QVariantList(), BalanceInfoSoftwareOtherChanged)                 \
  X(QVariantList, BalanceInfoCurrentUserInfo, QVariantList(), BalanceInfoCurrentUserInfoChanged)             \
  X(QVariantList, BalanceInfoSoftwareOIML, DefaultBalanceInfoSoftwareOIML(), BalanceInfoSoftwareOIMLChanged) \
  X(QStringList, BalanceInfoServiceSupportContact, QStringList(), BalanceInfoServiceSupportContactChanged)   \
  X(QStringList, BalanceInfoQRCodeDesInfo, QStringList(), BalanceInfoQRCodeDesInfoChanged)                   \
  X(QString, BalanceInfoQRCode, QString(), BalanceInfoQRCodeChanged)                                         \
  X(QString, LicensingInfo, QString(), LicensingInfoChanged)                                                 \
  X(bool, isOIMLBalance, false, isOIMLBalanceChanged)                                                        \
  X(bool, isUserManagementOn, false, isUserManagementOnChanged)                                              \
  X(int, BalanceInfoSoftwareOIMLLength, 0, BalanceInfoSoftwareOIMLLengthChanged)                             \
  X(int, BalanceInfoSoftwareOtherLength, 0, BalanceInfoSoftwareOtherLengthChanged)                           \
  X(int, BalanceInfoSoftwareLength, 0, BalanceInfoSoftwareLengthChanged)                                     \
  /* levelling aid and levelling adjustment */                                                               \
  X(int, levelingState, 0, levelingStateChanged)                                                             \
  X(int, bubblePosition, 0, bubblePositionChanged)                                                           \
  X(int, bubblePositionX, 0, bubblePositionXChanged)                                                         \
  X(int, bubblePositionY, 0, bubblePositionYChanged)                                                         \
  X(bool, isLevelSensorStateOK, false, isLevelSensorStateOKChanged)                                          \
  X(bool, isLevelAidScreenFromShortcut, false, isLevelAidScreenFromShortcutChanged)                          \
  X(int, balanceDecimalPlace, 0, balanceDecimalPlaceChanged)                                                 \
  X(bool, isSimulatorMode, false, isSimulatorModeChanged)                                                    \
  X(int, levelingAdjustmentStep, 0, levelingAdjustmentStepChanged)                                           \
  X(int, adjustmentBubbleState, 0, adjustmentBubbleStateChanged)                                             \
  X(int, adjustmentBubblePosition, 0, adjustmentBubblePositionChanged)                                       \
  X(int, adjustmentBubbleCoordinateX, 0, adjustmentBubbleCoordinateXChanged)                                 \
  X(int, adjustmentBubbleCoordinateY, 0, adjustmentBubbleCoordinateYChanged)                                 \
  /* sleep screen */                                                                                         \
  X(QString, sleepModeLeftQRCode, QString(), sleepModeLeftQRCodeChanged)                                     \
  X(QString, sleepModeMiddleQRCode, QString(), sleepModeMiddleQRCodeChanged)                                 \
  X(QString, sleepModeRightQRCode, QString(), sleepModeRightQRCodeChanged)                                   \
  X(bool, isLeftQRCodeActive, false, isLeftQRCodeActiveChanged)                                              \
  X(bool, isMiddleQRCodeActive, false, isMiddleQRCodeActiveChanged)                                          \
  X(bool, isRightQRCodeActive, false, isRightQRCodeActiveChanged)                                            \
  X(QString, leftQRCodeDescription, QString(), leftQRCodeDescriptionChanged)                                 \
  X(QString, middleQRCodeDescription, QString(), middleQRCodeDescriptionChanged)                             \
  X(QString, rightQRCodeDescription, QString(), rightQRCodeDescriptionChanged)
