import QtQuick

// Page 408: the level-centre adjustment of the standard balance.
LevelingAdjustmentView {
}
