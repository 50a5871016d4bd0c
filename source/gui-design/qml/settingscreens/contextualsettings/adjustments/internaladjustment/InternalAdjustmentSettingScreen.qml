import QtQuick
import "../../applications/base"

// The internal adjustment settings (page 155).
ContextualSettingTopLevelScreen {
    id: internalAdjustmentSettingScreen
}
