import QtQuick

// Page 410: the level-centre adjustment of the balance on four feet.
LevelingAdjustmentView {
    preparationText: qsTr("Make sure that all four feet stand firmly, then tap Next.")
    finishText: qsTr("Level the balance with its feet, then tap Next.")
}
