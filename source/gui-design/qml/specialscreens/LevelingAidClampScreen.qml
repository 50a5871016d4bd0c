import QtQuick

// The levelling aid of the balance on its clamp.
LevelingAidView {
    hint: qsTr("Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.")
}
