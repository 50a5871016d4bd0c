import QtQuick
import QtQuick.Window
import QtTest
import VukoGeneral 1.0

// The installation page (385) over a stub presenter and MaintenanceData set by the test:
// each phase row follows its state (no icon, busy, done), the subsystem and migration
// rows hide while only the main system is updated, the completed view follows its flag.
TestCase {
    id: testCase

    property var page: null

    name: "SoftwareUpdateInstallationScreen"
    when: windowShown

    Window {
        id: stage

        width: 800
        height: 480
        visible: true
    }

    QtObject {
        id: stubPresenter
    }

    function setPhases(system, sub, migration) {
        MaintenanceData.systemUpdateState = system
        MaintenanceData.subSysUpdateState = sub
        MaintenanceData.migrationDataState = migration
        waitForRendering(page)
    }

    function row(name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        WorkTest.usePage(385)
        MaintenanceData.IsSoftwareMainSystemOnly = false
        MaintenanceData.IsSoftwareUpdateInstallationCompeleted = false
        MaintenanceData.softwareUpdateInstallationWarningItem = "Do not remove the USB storage device..."
        const component = Qt.createComponent(
                            "qrc:/settingscreens/maintenancesettingscreen/SoftwareUpdateInstallationScreen.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(stage.contentItem, { width: 800, height: 480, context: stubPresenter })
        verify(page !== null)
        setPhases(0, 0, 0)
    }

    function cleanup() {
        page.destroy()
        page = null
        MaintenanceData.systemUpdateState = 0
        MaintenanceData.subSysUpdateState = 0
        MaintenanceData.migrationDataState = 0
        MaintenanceData.IsSoftwareUpdateInstallationCompeleted = false
    }

    function test_rowsFollowTheirPhaseStates_data() {
        return [
            { tag: "ready", system: 0, sub: 0, migration: 0,
              texts: ["System installation", "Load subsystems", "Data migration"], active: [false, false, false] },
            { tag: "installing", system: 1, sub: 0, migration: 0,
              texts: ["Installing system...", "Load subsystems", "Data migration"], active: [true, false, false] },
            { tag: "subsystems", system: 2, sub: 1, migration: 0,
              texts: ["System installed", "Loading subsystems...", "Data migration"], active: [true, true, false] },
            { tag: "migration", system: 2, sub: 2, migration: 1,
              texts: ["System installed", "Subsystems loaded", "Migrating data"], active: [true, true, true] }
        ]
    }

    function test_rowsFollowTheirPhaseStates(data) {
        setPhases(data.system, data.sub, data.migration)
        const rows = [row("systemRow"), row("subsystemRow"), row("migrationRow")]
        const states = [data.system, data.sub, data.migration]
        for (let i = 0; i < 3; ++i) {
            compare(findChild(rows[i], "phaseText").text, data.texts[i])
            compare(rows[i].opacity === 1, data.active[i])
            const icon = findChild(rows[i], "phaseIcon")
            compare(icon.visible, states[i] !== 0)
            if (states[i] === 1)
                verify(icon.source.toString().indexOf("busy_indicator") >= 0)
            if (states[i] === 2)
                verify(icon.source.toString().indexOf("message_confirmation_header") >= 0)
        }
    }

    function test_mainSystemOnlyHidesTheLaterPhases() {
        verify(row("subsystemRow").visible)
        MaintenanceData.IsSoftwareMainSystemOnly = true
        waitForRendering(page)
        verify(!row("subsystemRow").visible)
        verify(!row("migrationRow").visible)
        verify(row("systemRow").visible)
    }

    function test_completedViewFollowsItsFlag() {
        compare(findChild(page, "completedView"), null)
        MaintenanceData.IsSoftwareUpdateInstallationCompeleted = true
        waitForRendering(page)
        verify(findChild(page, "completedView") !== null)
        compare(findChild(page, "progressView"), null)
        MaintenanceData.IsSoftwareUpdateInstallationCompeleted = false
        waitForRendering(page)
        verify(findChild(page, "progressView") !== null)
    }
}
