import QtQuick

// Page 409: the level-centre adjustment of the balance on its clamp.
LevelingAdjustmentView {
    preparationText: qsTr("Loosen the clamp so that the balance can be tilted, then tap Next.")
    finishText: qsTr("Level the balance, tighten the clamp again, then tap Next.")
}
