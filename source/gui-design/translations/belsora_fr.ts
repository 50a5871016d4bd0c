<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreen</name>
    <message>
        <source>Leveling aid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DynamicWeighing_ResultView</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB-C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZ-KVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SrvExtCal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SrvIntCal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SrvLin3Cal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SrvLin5Cal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SrvStdCal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothTopLevelPresenter_C</name>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingThresholdSettingPresenter_C</name>
    <message>
        <source>Check threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceParameterListPresenter_C</name>
    <message>
        <source>600 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetDNSServerPresenter_C</name>
    <message>
        <source>DNS server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetHostNamePresenter_C</name>
    <message>
        <source>Host name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vosh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSelectStoragePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (me)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> User: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System internal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>general settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>density settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>density result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tests history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activity log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>software update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No service</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBeepsVolumePresenter_C</name>
    <message>
        <source>Sound volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarPresenter_C</name>
    <message>
        <source>Glimbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultSampleDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or better</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBitParityPresenter_C</name>
    <message>
        <source>Bits and parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Connecting with the device,
please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceStopbitPresenter_C</name>
    <message>
        <source>Stop bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestsHistoryDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBDevicePromptPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationDatePresenter_C</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicensingInformationScreen</name>
    <message>
        <source>Licensing information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageLevelScreen</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>underload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User management active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
