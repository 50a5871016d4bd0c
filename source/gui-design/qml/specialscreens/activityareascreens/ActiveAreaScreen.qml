import QtQuick

// Page 2, the activity selection area: the tabs the data object offers (applications,
// adjustments, tests), the selected tab's tiles, and the fly-in's back and logout
// buttons. Every press goes to the data object's invokables, which check it again.
// The tiles are rebuilt when a count or a flag of the data object changes.
Rectangle {
    id: area

    // The data object; the program's "ActivityAreaData" unless a test gives another.
    property var activity: ActivityAreaData
    property var tiles: []

    readonly property int applicationsTab: 21
    readonly property int adjustmentsTab: 22
    readonly property int testsTab: 23
    // Five tiles a row: every application of a balance shows at once in two rows.
    readonly property int columns: 5
    readonly property int rows: Math.max(1, Math.ceil(area.tiles.length / area.columns))

    color: "#eef1f6"

    function rebuild() {
        const d = area.activity
        let above = d.aboveText, icons = d.iconImage, bottoms = d.bottomImage, keys = d.keyId, count = d.buttonCount
        if (d.tabIndex === area.adjustmentsTab && d.isAdjustmentShow) {
            above = d.aboveTextAdjustment
            icons = d.iconImageAdjustment
            bottoms = d.bottomImageAdjustment
            keys = d.keyIdAdjustment
            count = d.buttonCountAdjustment
        } else if (d.tabIndex === area.testsTab && d.isTestShow) {
            above = d.aboveTextTest
            icons = d.iconImageTest
            bottoms = d.bottomImageTest
            keys = d.keyIdTest
            count = d.buttonCountTest
        }
        const built = []
        for (let i = 0; i < count && i < keys.length; ++i)
            built.push({ title: above[i] ?? "", icon: icons[i] ?? "", bottom: bottoms[i] ?? "", key: keys[i] })
        area.tiles = built
    }

    Rectangle {
        id: tabBar

        objectName: "tabBar"
        width: parent.width
        height: 72
        color: "#001366"

        Row {
            x: 8
            height: parent.height
            spacing: 4

            Repeater {
                model: [
                    { key: area.applicationsTab, text: qsTr("Applications"), shown: true },
                    { key: area.adjustmentsTab, text: qsTr("Adjustments"), shown: area.activity.isAdjustmentShow },
                    { key: area.testsTab, text: qsTr("Tests"), shown: area.activity.isTestShow }
                ]

                Rectangle {
                    id: tab

                    required property var modelData

                    objectName: "tab" + tab.modelData.key
                    visible: tab.modelData.shown
                    y: 12
                    width: 170
                    height: parent.height - 12
                    radius: 6
                    color: area.activity.tabIndex === tab.modelData.key ? "#eef1f6" : (tabArea.pressed ? "#0a2a8a" : "#001366")

                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 12
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        // Longer languages shrink a little before they are cut.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(font.pixelSize * 0.75)
                        textFormat: Text.PlainText
                        font.pixelSize: 20
                        color: area.activity.tabIndex === tab.modelData.key ? "#001366" : "white"
                        text: tab.modelData.text
                    }
                    MouseArea {
                        id: tabArea

                        anchors.fill: parent
                        onClicked: area.activity.tabItemClicked(tab.modelData.key)
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            height: parent.height
            spacing: 8

            Rectangle {
                id: logoutButton

                objectName: "logoutButton"
                visible: area.activity.isLogoutShow
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: 52
                radius: 26
                color: logoutArea.pressed ? "#0a2a8a" : "#1b3a9a"

                Text {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    font.pixelSize: 20
                    // Longer languages shrink a little before they are cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    elide: Text.ElideRight
                    color: "white"
                    text: qsTr("Log out")
                }
                MouseArea {
                    id: logoutArea

                    anchors.fill: parent
                    onClicked: area.activity.flyinTabLogoutButtonClicked()
                }
            }

            Rectangle {
                id: backButton

                objectName: "backButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 52
                radius: 26
                color: backArea.pressed ? "#0a2a8a" : "#1b3a9a"

                Canvas {
                    anchors.fill: parent
                    onPaint: {
                        const c = getContext("2d")
                        c.reset()
                        c.strokeStyle = "white"
                        c.lineWidth = 4
                        c.lineCap = "round"
                        c.beginPath()
                        c.moveTo(30, 14)
                        c.lineTo(18, 26)
                        c.lineTo(30, 38)
                        c.stroke()
                    }
                }
                MouseArea {
                    id: backArea

                    anchors.fill: parent
                    onClicked: area.activity.flyinTabBackButtonClicked()
                }
            }
        }
    }

    Grid {
        id: grid

        objectName: "tiles"
        x: 16
        y: tabBar.height + 16
        columns: area.columns
        spacing: 12

        Repeater {
            model: area.tiles

            Rectangle {
                id: tile

                required property var modelData
                readonly property bool current: tile.modelData.key === area.activity.currentApplicationId

                objectName: "tile" + tile.modelData.key
                width: (area.width - 32 - (area.columns - 1) * grid.spacing) / area.columns
                height: Math.min(170, (area.height - grid.y - 16 - (area.rows - 1) * grid.spacing) / area.rows)
                radius: 8
                color: tile.current ? "#001366" : (tileArea.pressed ? "#d5dbe8" : "white")
                border.color: "#c5cbd8"
                border.width: 1

                Image {
                    id: icon

                    objectName: "icon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    width: 64
                    height: 64
                    source: tile.modelData.icon === "" ? ""
                            : tile.modelData.icon + (tile.current ? "_on" : "") + (tileArea.pressed ? "_tile" : "")
                }
                Image {
                    objectName: "bottomIcon"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    y: 8
                    width: 28
                    height: 28
                    visible: tile.modelData.bottom !== ""
                    source: tile.modelData.bottom
                }
                Text {
                    id: title

                    objectName: "title"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 92
                    width: parent.width - 16
                    height: parent.height - y - 8
                    horizontalAlignment: Text.AlignHCenter
                    // Words stay whole: a name with a word wider than the tile ("Dynamisches")
                    // shrinks a little rather than break inside it. Fit shrinks only for the
                    // height (two lines that fit are kept, their long word cut), so the widest
                    // word sets the size it starts from.
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 15
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    textFormat: Text.PlainText
                    font.pixelSize: {
                        const widest = Math.max(...title.text.split(/\s+/).map(word => wordMetrics.advanceWidth(word)))
                        return Math.max(minimumPixelSize, Math.min(20, Math.floor(20 * width / Math.max(1, widest))))
                    }
                    color: tile.current ? "white" : "#001366"
                    text: tile.modelData.title

                    FontMetrics {
                        id: wordMetrics

                        font.family: title.font.family
                        font.pixelSize: 20
                    }
                }
                Rectangle {
                    objectName: "testDueMarker"
                    visible: area.activity.testDue && area.activity.tabIndex === area.applicationsTab
                    x: 8
                    y: 8
                    width: 14
                    height: 14
                    radius: 7
                    color: "#f08c00"
                }
                MouseArea {
                    id: tileArea

                    anchors.fill: parent
                    onClicked: area.activity.appSelectionKeyPress(tile.modelData.key)
                }
            }
        }
    }

    Connections {
        target: area.activity

        function onButtonCountChanged() { area.rebuild() }
        function onButtonCountTestChanged() { area.rebuild() }
        function onButtonCountAdjustmentChanged() { area.rebuild() }
        function onIsAdjustmentShowChanged() { area.rebuild() }
        function onIsTestShowChanged() { area.rebuild() }
        function onTabIndexChanged() { area.rebuild() }
    }

    Component.onCompleted: area.rebuild()
}
