import QtQuick

// The levelling aid of the balance on four feet.
LevelingAidView {
    hint: qsTr("Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.")
}
