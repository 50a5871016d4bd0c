import QtQuick

// The sleep screen over the current page: the clock at the top and the one active QR
// code of the product's web pages with its text below; every touch is swallowed.
Rectangle {
    id: sleep

    readonly property int codeSize: 150
    readonly property int codeY: 130
    readonly property int quietZone: 8

    function pictureUrl(path) {
        return path === "" ? "" : "file://" + path
    }

    color: "#0b1230"

    MouseArea {
        objectName: "touchGuard"
        anchors.fill: parent
    }

    Text {
        objectName: "dateTime"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        textFormat: Text.PlainText
        font.pixelSize: 32
        color: "white"
        text: NotifyScreenData.dateTime
    }

    Repeater {
        model: [
            { name: "left", x: 80, path: RegularScreenData.sleepModeLeftQRCode, shown: RegularScreenData.isLeftQRCodeActive,
              text: RegularScreenData.leftQRCodeDescription, align: Text.AlignLeft },
            { name: "middle", x: (sleep.width - sleep.codeSize) / 2, path: RegularScreenData.sleepModeMiddleQRCode,
              shown: RegularScreenData.isMiddleQRCodeActive, text: RegularScreenData.middleQRCodeDescription,
              align: Text.AlignHCenter },
            { name: "right", x: sleep.width - 80 - sleep.codeSize, path: RegularScreenData.sleepModeRightQRCode,
              shown: RegularScreenData.isRightQRCodeActive, text: RegularScreenData.rightQRCodeDescription,
              align: Text.AlignRight }
        ]

        Item {
            id: code

            required property var modelData

            objectName: code.modelData.name + "Code"
            x: code.modelData.x
            y: sleep.codeY
            width: sleep.codeSize
            height: picture.height + 15 + description.height
            visible: code.modelData.shown

            // The quiet zone a reader needs around the code.
            Rectangle {
                x: -sleep.quietZone
                y: -sleep.quietZone
                width: sleep.codeSize + 2 * sleep.quietZone
                height: width
                color: "white"
                visible: picture.status === Image.Ready
            }
            Image {
                id: picture

                objectName: "picture"
                width: sleep.codeSize
                height: sleep.codeSize
                smooth: false
                cache: false
                source: sleep.pictureUrl(code.modelData.path)
            }
            Text {
                id: description

                objectName: "description"
                x: code.modelData.align === Text.AlignLeft ? 0
                   : code.modelData.align === Text.AlignRight ? sleep.codeSize - width : (sleep.codeSize - width) / 2
                y: picture.height + 15
                width: 260
                wrapMode: Text.Wrap
                horizontalAlignment: code.modelData.align
                textFormat: Text.PlainText
                font.pixelSize: 20
                color: "white"
                text: code.modelData.text
            }
        }
    }
}
