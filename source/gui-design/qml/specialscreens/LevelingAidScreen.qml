import QtQuick

// The levelling aid of the standard balance: two leveling feet at the back.
LevelingAidView {
    hint: qsTr("Turn the two leveling feet at the back until the bubble is in the inner circle.")
}
