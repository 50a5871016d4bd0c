import QtQuick
import "../base"

ContextualSettingTopLevelScreen {
}
