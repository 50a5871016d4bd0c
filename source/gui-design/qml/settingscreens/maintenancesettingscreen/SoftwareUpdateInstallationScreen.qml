import QtQuick
import VukoGeneral 1.0

// Step 4 of the software update (385): the installation's three phases (main system,
// subsystems, data migration) as MaintenanceData reports them, or the completed view.
SoftwareUpdatePage {
    id: page

    // Busy, done or not reached, by a phase state (QML_SoftwareUpdate_E).
    function phaseIcon(state) {
        if (state === QMLTypeDefinition.SoftwareUpdate_Updating)
            return "qrc:///icons/busy_indicator_large_01_header_bright"
        if (state === QMLTypeDefinition.SoftwareUpdate_Finish)
            return "qrc:///icons/message_confirmation_header"
        return ""
    }
    function phaseText(state, running, done, waiting) {
        if (state === QMLTypeDefinition.SoftwareUpdate_Updating)
            return running
        return state === QMLTypeDefinition.SoftwareUpdate_Finish ? done : waiting
    }
    function phaseActive(state) {
        return state === QMLTypeDefinition.SoftwareUpdate_Updating || state === QMLTypeDefinition.SoftwareUpdate_Finish
    }

    component PhaseRow: Item {
        id: phase

        property int phaseState: 0
        property string text: ""

        width: page.contentWidth
        height: 56
        opacity: page.phaseActive(phase.phaseState) ? 1 : 0.4

        Image {
            objectName: "phaseIcon"
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            sourceSize.width: 32
            sourceSize.height: 32
            source: page.phaseIcon(phase.phaseState)
            visible: page.phaseIcon(phase.phaseState) !== ""
        }

        Text {
            objectName: "phaseText"
            x: 72
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 24
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: "#001366"
            text: phase.text
        }
    }

    component DoneRow: Item {
        id: done

        property string text: ""

        width: page.contentWidth
        height: 56

        Image {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            sourceSize.width: 32
            sourceSize.height: 32
            source: "qrc:///icons/message_confirmation_header"
        }

        Text {
            objectName: "doneText"
            x: 72
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: "#001366"
            text: done.text
        }
    }

    Loader {
        objectName: "installationView"
        width: page.contentWidth
        sourceComponent: MaintenanceData.IsSoftwareUpdateInstallationCompeleted ? completedView : progressView
    }

    Component {
        id: progressView

        Column {
            objectName: "progressView"
            topPadding: 8

            Item {
                objectName: "warningRow"
                width: page.contentWidth
                height: 64

                Image {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    sourceSize.width: 32
                    sourceSize.height: 32
                    source: "qrc:///icons/message_warning_header"
                }

                Text {
                    objectName: "warningText"
                    x: 72
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 72
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    font.pixelSize: 20
                    color: "#001366"
                    text: MaintenanceData.softwareUpdateInstallationWarningItem
                }

                Image {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    sourceSize.width: 32
                    sourceSize.height: 32
                    source: "qrc:///icons/drill_down_header"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: RegularScreenData.contentItemClicked(0)
                }
            }

            Text {
                objectName: "statusSection"
                x: 24
                height: 48
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font.pixelSize: 20
                font.bold: true
                color: "#001366"
                opacity: page.phaseActive(MaintenanceData.systemUpdateState) ? 1 : 0.4
                text: qsTr("Installation status")
            }

            PhaseRow {
                id: systemRow

                objectName: "systemRow"
                phaseState: MaintenanceData.systemUpdateState
                text: page.phaseText(systemRow.phaseState, qsTr("Installing system..."), qsTr("System installed"),
                                     qsTr("System installation"))
            }

            PhaseRow {
                id: subsystemRow

                objectName: "subsystemRow"
                visible: !MaintenanceData.IsSoftwareMainSystemOnly
                phaseState: MaintenanceData.subSysUpdateState
                text: page.phaseText(subsystemRow.phaseState, qsTr("Loading subsystems..."), qsTr("Subsystems loaded"),
                                     qsTr("Load subsystems"))
            }

            PhaseRow {
                id: migrationRow

                objectName: "migrationRow"
                visible: !MaintenanceData.IsSoftwareMainSystemOnly
                phaseState: MaintenanceData.migrationDataState
                text: page.phaseText(migrationRow.phaseState, qsTr("Migrating data"), qsTr("Data migrated"), qsTr("Data migration"))
            }
        }
    }

    Component {
        id: completedView

        Column {
            objectName: "completedView"
            topPadding: 8

            DoneRow {
                text: qsTr("System installed")
            }

            DoneRow {
                visible: !MaintenanceData.IsSoftwareMainSystemOnly
                text: qsTr("Subsystems loaded")
            }

            DoneRow {
                visible: !MaintenanceData.IsSoftwareMainSystemOnly
                text: qsTr("Data migrated")
            }
        }
    }
}
