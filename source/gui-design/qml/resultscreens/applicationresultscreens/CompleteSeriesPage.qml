import QtQuick
import VukoGeneral 1.0
import "../../regularscreen/components"

// The complete question of a series (pages 103, 108, 109): the panel with the number of
// samples (and a weight sum where the page has one), the publishing text below it, and
// the action bar with the publish button and the green "Complete".
Rectangle {
    id: page

    // The presenter; null for a preloaded page and once its presenter is gone.
    property var context: null
    // The sample line; the sum line where the page has one.
    property string sampleLine: ""
    property string sumLine: ""

    color: "white"

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        tabCount: 0
        active: RegularScreenData.titleBarActive
        topIcon: RegularScreenData.titleBarTopIcon
        topBottomIcon: RegularScreenData.titleBarTopBottomIcon
        topType: RegularScreenData.actionTopType
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    ContentTitle {
        id: contentTitle

        objectName: "contentTitle"
        y: titleBar.height
        width: actionBar.x
        type: RegularScreenData.contentTitleType
        mainText: RegularScreenData.contentTitleMainText
    }

    Column {
        x: 24
        y: contentTitle.y + contentTitle.height + 16
        width: actionBar.x - 48
        spacing: 20

        Rectangle {
            objectName: "panel"
            width: parent.width
            height: page.sumLine !== "" ? 112 : 72
            radius: 6
            color: "#F2F4F9"
            border.color: "#D5DBE8"

            Image {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                source: "qrc:///icons/results_header_bright"
            }
            Column {
                x: 72
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Text {
                    objectName: "sampleLine"
                    text: page.sampleLine
                    textFormat: Text.PlainText
                    font.pixelSize: 22
                    color: "#001366"
                }
                Text {
                    objectName: "sumLine"
                    visible: page.sumLine !== ""
                    text: page.sumLine
                    textFormat: Text.PlainText
                    font.pixelSize: 22
                    font.bold: true
                    color: "#001366"
                }
            }
        }
        Text {
            objectName: "completeText"
            width: parent.width
            text: ContextSettingData.completeSeriesText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 20
            color: "#001366"
        }
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: RegularScreenData.actionCenterType
        oneIcon: RegularScreenData.ActionBarOneCenterIconSource
        oneState: RegularScreenData.ActionBarOneCenterIconState
        bottomType: RegularScreenData.actionBottomType
        bottomColor: RegularScreenData.actionBottomColorType
        saveActive: RegularScreenData.saveButtonActive
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
