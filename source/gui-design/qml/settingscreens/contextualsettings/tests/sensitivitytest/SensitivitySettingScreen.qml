import QtQuick
import "../../applications/base"

ContextualSettingTopLevelScreen {
}
