import QtQuick
import "../../applications/base"

// The external adjustment settings (page 169).
ContextualSettingTopLevelScreen {
    id: externalAdjustmentSettingScreen
}
