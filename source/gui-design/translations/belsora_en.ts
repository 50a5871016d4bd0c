<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Adjustments</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Start events</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Balance information</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Service and support information</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Balance identification</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Logged in user</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Software – Legally relevant</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Software - Other</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>End user license agreement</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Licensing information</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Service information</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Service support contact</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Service request</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreen</name>
    <message>
        <source>Leveling aid</source>
        <translation>Leveling aid</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>User management</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Block balance</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Leveling aid</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Connecting with the device, please wait...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Searching for devices…</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> samples</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> sample</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> completed</translation>
    </message>
</context>
<context>
    <name>DynamicWeighing_ResultView</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>End-user license agreement</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>The license agreement can be read at any time under Balance information.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>A copy also comes with the documents delivered with the balance.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>I accept the terms in the license agreement</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>samples</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>sample</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Devices /
Printers</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Weighing / Quality</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publishing</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Date / Time / Language</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Screen / Glimbar / Sound</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Screen / Sound</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Run adjustments</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Run tests</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configure applications</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Cancel results</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Show history</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Quality management</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>User management</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Active (All)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Assigned users</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Activity permissions</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Run applications</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>General configuration permissions</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 characters - Unique name</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n hour before test</numerusform>
            <numerusform>%n hours before test</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Immediate</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automatic, stable(zero excluded)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automatic, stable(zero included)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automatic, stable</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Zero excluded</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Zero included</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Cable disconnected</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barcode reader</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Second display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Footswitch</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Drop to cursor</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL service</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Balance</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 converter</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>USB-C</source>
        <translation>USB-C</translation>
    </message>
    <message>
        <source>600 bps</source>
        <translation>600 bps</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 bps</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 bps</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 bps</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Even</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Odd</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/No</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/No</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bit</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez commands 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez commands 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>SPACE</translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation>CRLF</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>QZ-KVEL</source>
        <translation>QZ-KVEL</translation>
    </message>
    <message>
        <source>Classic balances</source>
        <translation>Classic balances</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Balance settings</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>User management</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Quality settings</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Piece counting</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Percent weighing</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamic weighing</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differential weighing</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipette check</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Check weighing</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Free factor multiplication</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Free factor division</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Routine test</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaling</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Back weighing</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Sensitivity test</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Repeatability test</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eccentricity test</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>SanityCheck test</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>External adjustment</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Internal adjustment</translation>
    </message>
    <message>
        <source>CFA</source>
        <translation>CFA</translation>
    </message>
    <message>
        <source>SrvExtCal</source>
        <translation>SrvExtCal</translation>
    </message>
    <message>
        <source>SrvIntCal</source>
        <translation>SrvIntCal</translation>
    </message>
    <message>
        <source>SrvLin3Cal</source>
        <translation>SrvLin3Cal</translation>
    </message>
    <message>
        <source>SrvLin5Cal</source>
        <translation>SrvLin5Cal</translation>
    </message>
    <message>
        <source>SrvStdCal</source>
        <translation>SrvStdCal</translation>
    </message>
    <message>
        <source>Brevolt test</source>
        <translation>Brevolt test</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>Touch screen adjustment</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>E levelling adjustment</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Cal motor test</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive In User Mode</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profile 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profile 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>Acceptance range in ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Percent
weighing</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Formula-
tion</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Dynamic
weighing</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Differential
weighing</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Pipette
check</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Check
weighing</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Factor
weighing</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaling</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Back-
weighing</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Repeat-
ability</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Eccentricity</translation>
    </message>
    <message>
        <source>External</source>
        <translation>External</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>External
(OFF)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Internal
(OFF)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>All OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Old value</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Level center adjustment done</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Level center adjustment undone</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>User password changed</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Balance reset</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Date/Time changed</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Date and time format changed</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Date/Time format</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>User created</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>User deleted</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>User changed</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Assigned group</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>User language</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Run applications</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Run adjustments</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Run tests</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configure applications</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Show history</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Cancel results</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Quality management</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>User management</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Back weighing</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Check weighing</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differential weighing</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamic weighing</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Factor weighing</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Percent weighing</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipette check</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaling</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Group changed</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Adjustment changed</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weighing profile</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Adjustment strategy</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>External adjustment</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Internal adjustment</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos; test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos; test</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Control limit state</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Control limit</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Warning limit state</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Error management</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Start after temperature change</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Start after leveling</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Start after power-on</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Planning schedule</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>state</source>
        <translation>state</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Preferred days</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Error management state</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Planning state</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Planning type</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferred day</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Occurrence of day</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Routine test changed</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Routine test</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Sensitivity test</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tare container</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Test point 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Test point 2 state</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Test point 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Repeatability test</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eccentricity test</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Test weight created</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test weight</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Test weight deleted</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Test weight changed</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Test weight name</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test weight ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Weight set ID</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Actual weight</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Next calibration date state</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Test weights</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Weighing profile changed</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Weighing profile %1 state</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Smallest net weight state</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Smallest net weight</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Weighing mode</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Zero drift compensation</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Value release</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Display readability</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Indicator state</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Indicator text</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Indicator color</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Calibration certificate state</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Calibration certificate ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Date and time changed</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>User management activated</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>User management deactivated</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Balance blocked by routine test</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Balance blocked by adjustment</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Balance blocked by user</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Balance unblocked</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Level center adjustment</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Balance power-on</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>No preference</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Third</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fourth</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Biweekly</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimonthly</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Twice a year</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Fast and reliable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Reliable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Very reliable</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>No adjustment</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosing</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensor mode</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physical connection</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parity</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Data flow</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Publish / Start / Proceed</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB Device</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Physical connection</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Adjustment strategy</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>No adjustment</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>External adjustment</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Internal adjustment</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Control</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Warning</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Control limit in %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Warning limit in %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Error management</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>The function blocks the balance automatically when the adjustment fails.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>The function is not available.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Turn the user management ON if you want to work with the function.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Temperature change</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Time (scheduled)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Leveling</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Manage-
ment</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Adjustment external</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Adjustment internal</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Report configuration</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Main configuration</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weighing profile</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Smallest net weight</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Header and Footer</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Balance information</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Quality information</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance adjusted</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cell temperature</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Adjustment start</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test weight ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Actual weight</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Weight set ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test weight type</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Control limit</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>&apos;As found&apos; test deviation</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>&apos;As found&apos; test result</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>&apos;As left&apos; test deviation</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>&apos;As left&apos; test result</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>External adjustment</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Internal adjustment</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Service adjustment</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Passed (Warning)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Canceled (By user)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Canceled (Invalid preload)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Canceled (Too large drift)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Canceled (Unstable weight)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Combined weight</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Not performed</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Temperature change</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Time (scheduled)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Leveling</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>External service sensitivity adjustment</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>3 point external service linearity adjustment</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>5 point external service linearity adjustment</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Internal user sensitivity adjustment</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>3 point internal user adjustment</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Internal service sensitivity adjustment</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>3 point internal service linearity adjustment</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Service standard adjustment</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Outside warning limits</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>No results.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Show previous items</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Show next items</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> difference</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> differences</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> sample</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> samples</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Average x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. standard deviation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Difference unit</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Percentage (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Absolute percentage (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>ATRO moisture content (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>ATRO dry content (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% decimal places</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Difference value</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Unsigned (absolute value)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Back-weighings</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 per sample</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Weighing sequence</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Initial weights first</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Sample by sample</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>Navigation to any sample is always possible.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Start mode</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automatic – After 3 seconds</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>ID format</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamic weighing</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differential weighing</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Check weighing</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaling</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Back weighing</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Weighing configuration</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Report configuration</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Main configuration</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Target and tolerances</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Target weight</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Timestamp]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Series / Statistics</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Info weight</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weighing profile</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Smallest net weight</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Weight capture mode</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Measurement series</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Statistical calculations</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Acceptance range</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Automatic zero</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Automatic tare</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Preset tare</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Recall weight</source>
        <translation>Recall weight</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Header and Footer</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Balance information</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Quality information</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Task information</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Result detail information</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>Approved mode</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Internal adjustment - Finish options</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Force adjustment (no &apos;As found&apos; test)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Finish without adjusting</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Preferred days</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Planning - Start events</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Planning - Schedule</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Start after temperature change</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Start after leveling</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Start after power-on</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Automatic zero - Threshold in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Automatic zero unit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Intermediate result</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Back weighing</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Below smallest net weight</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluded from statistics</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Result state</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Smallest net weight state</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Tare container</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Difference unit</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% decimal places</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Unsigned</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Difference value</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Initial values for weighing</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Start measurement series</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Start measurement</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Place sample to accept</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Place sample and accept</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturing weight...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Place treated sample to accept</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Place treated sample and accept</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Check values and complete to show result</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Continue measurement and series</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Continue measurement</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continue measurement series</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Start next measurement</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Storage limit reached</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Delete last value</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Preparing backup data, please wait...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Backup repair data</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Exporting backup data, please wait...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Backup repair data</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>File name and location</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Clear the files in this path and try again!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Balance menu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Barcode reader</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physical connection</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth device</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Device identification</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Pairing code</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Proceed to accept the pairing code.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth device</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>No device found.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Make sure that the device you want to add and connect to is discoverable and in range.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth identification</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth device</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth device</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothTopLevelPresenter_C</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth identification</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>No device/service available</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Field delimiter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Weight capture mode</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>%1 % of target value</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Check threshold</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Target weight in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerances in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerance in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerance in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Tol.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Tol.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Tol.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingThresholdSettingPresenter_C</name>
    <message>
        <source>Check threshold</source>
        <translation>Check threshold</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>In % of target value</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Value status undefined</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Value below tolerance</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Value in tolerance</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Value above tolerance</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publishing...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Place next sample to add result</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Place sample to add result</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Place next sample and add result</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Place sample and add result</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Start measurement series</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continue measurement series</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Remove sample</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Storage limit reached</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Test weight name</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>No suitable test weight available.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Please define at least 2 weights of class %1 or better</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Test weights (%1 or better)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Description 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Description 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Description 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Title information</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Balance information</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Task information</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Control</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Warning</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Control limit in </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Warning limit in </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>± Control / Warning limit unit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Delete test weights</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Auxiliary liquid density in g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Auxiliary liquid name</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1…22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Distilled water</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Auxiliary liquid</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Density liquid</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Density solid</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultDetailsBase_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Below smallest net weight</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluded from statistics</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Result state</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Weight in air</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Weight in liquid</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Sample volume</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Auxiliary liquid name</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Auxiliary liquid density</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Smallest net weight state</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Distilled water</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n decimal place</numerusform>
            <numerusform>%n decimal places</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Density result</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperature in °C</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Determination type</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 decimal place</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 decimal place</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 decimal places</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 decimal places</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 decimal places</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 decimal places</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Density result</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Initial values for weighing</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Distilled water</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Auxiliary liquid</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Auxiliary liquid density</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Start measurement series</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Start measurement</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Prepare the balance and accept to tare</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Place sample on pan and accept</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Place sample in auxiliary liquid and accept</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Start next measurement</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continue measurement series</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Storage limit reached</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Distilled water</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Preparation</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Weight in air</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Weight in liquid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 characters</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Timestamp]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatic value</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Input prompt</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1…15 characters</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Pairing code</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceParameterListPresenter_C</name>
    <message>
        <source>600 bps</source>
        <translation>600 bps</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 bps</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 bps</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 bps</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/No</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/No</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Even</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Odd</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bit</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Publish / Start / Proceed</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Line end</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bits and parity</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Data flow</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation>Additional samples</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 characters - Unique value</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Initial weighings completed</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>All initial weights values have been collected.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Proceed with the final weighings.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>If needed, tap &quot; + &quot; to add additional samples.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluded from statistics</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Result state</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Difference %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Smallest net weight state</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Below smallest net weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> completed</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>No results.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Show previous items</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Show next items</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> difference</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> differences</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Average x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. standard deviation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Search for:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Found in: %n sample number</numerusform>
            <numerusform>Found in: %n sample numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n sample ID</numerusform>
            <numerusform>%n sample IDs</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>No search results.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Show previous items</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Show next items</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluded from statistics</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Result state</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Difference %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Smallest net weight state</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Below smallest net weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Show previous items</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Show next items</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>No entries.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Samples – Not completed (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Continue with measurement</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Proceed to measurement</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>No search results.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Search for:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Found in: %n sample number</numerusform>
            <numerusform>Found in: %n sample numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n sample ID</numerusform>
            <numerusform>%n sample IDs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>Tare, Initial</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Tare, Initial, Final</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Initial, Final</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Tare, Initial, Final 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Initial, Final 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Tare, Initial, Final 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Initial, Final 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Tare, Initial, Final 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Initial, Final 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Reset all measured weight values</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 samples selected</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>No entries.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Show previous items</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Show next items</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Search for:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Found in: %n sample number</numerusform>
            <numerusform>Found in: %n sample numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n sample ID</numerusform>
            <numerusform>%n sample IDs</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>No search results.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Show previous items</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Show next items</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluded from statistics</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Result state</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Difference %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Smallest net weight state</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Below smallest net weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Search in sample ID or number</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Search in sample number</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 per sample</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Back-weighings</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 added</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Weighing sequence</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Sample by sample</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Initial weights first</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Spill correction</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tare container</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Difference unit</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% decimal places</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Difference value</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Unsigned</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Initial values for weighing</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Complete differential weighing</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Prepare samples and start differential weighing</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Continue differential weighing</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Check results and complete differential weighing</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Place sample %1 and accept</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Place sample %1 to accept</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Place treated sample %1 (%2) and accept</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Place treated sample %1 (%2) to accept</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Place treated sample %1 and accept</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Place treated sample %1 to accept</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Remove sample and proceed</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Remove sample to proceed</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturing weight...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Remove sample to apply spill correction</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Remove sample to apply spill correction and proceed</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Applying spill correction...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Spill correction applied – Proceed</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Spill correction failed – Proceed</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Check result – Remove sample and proceed</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Check result – Remove sample to proceed</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Initial weight (Raw)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Initial weight (Corrected)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Samples completed (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Sample by sample</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Initial weights first</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Add sample</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Delete last value</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n sample</numerusform>
            <numerusform>%n samples</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Decimal delimiter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>End of line character</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Field delimiter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Drop to cursor</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Only negative values</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Measuring duration in seconds</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Sample tare</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>The balance is automatically tared after result when the sample is removed from the weighing pan.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>After 3 seconds</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Measurement duration</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Start mode</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Initial values for weighing</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Series / Statistics</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Sample tare</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>When sample removed</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>General weighing automation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Place sample to start measurement series</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Place sample to start measurement</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Place sample and start measurement series</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Place sample and start measurement</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Place sample to continue measurement series</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Place sample to continue measurement</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Place sample and continue measurement series</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Place sample and continue measurement</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Place sample to start next measurement</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Place sample and start next measurement</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Capturing dynamic weight...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Storage limit reached</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Place sample to start next measurement</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Place sample and start next measurement</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Place sample to start measurement series</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Place sample and start measurement series</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Place sample to start measurement</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Place sample and start measurement</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>End result</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Remove sample to finish and tare</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Eccentricity test</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Test Point</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Place test weight - Center of pan</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Place test weights and confirm - Center of pan</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Place test weight - Left top corner</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Place test weights and confirm - Left top corner</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Place test weight - Left bottom corner</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Place test weights and confirm - Left bottom corner</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Place test weight - Right top corner</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Place test weights and confirm - Right top corner</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Place test weight - Right bottom corner</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Place test weights and confirm - Right bottom corner</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Test position</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Empty the weighing pan</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing…</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring…</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test ongoing, please wait…</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Weight out of zero range</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Weight out of tare range</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test weight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>No suitable test weight available</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare test weight and start</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare test weights and start</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Empty weighing pan to show result</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Empty weighing pan and confirm to show result</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Empty lines</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 characters</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Please contact your service representative.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>If the problem persists, please contact your service representative.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Please check all connections and try to publish again.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>There is not enough free memory space on the USB storage device.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>Export file is not possible.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Please connect another USB storage and try to publish again.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Storage device is possibly write-protected.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Export file to USB storage is not possible.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Please check storage and folder and try to publish again.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Storage device or export folder are possibly write-protected.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>Export file to File server is not possible.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>A problem occurred while exporting.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Transfer data to Drop to cursor is not possible.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Transfer data to QZ-KVEL is not possible.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Transfer data to Trovanelle Balance is not possible.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>A problem occurred while transferring data.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Print is not possible.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>Print to USB printer is not possible.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>Print to network printer is not possible.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>A problem occurred while printing.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Non-critical error</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Communication with weighing bridge not possible</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Communication with leveling sensor not possible</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Unexpected software exception</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Level sensor error</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>The level of the balance cannot be determined.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Data memory defect.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Program memory defect.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Wrong cell data.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Clock related errors</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Shield not mounted correctly in relation to the connectors</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Wrong load cell brand.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Wrong type data set.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>No standard calibration.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Temperature sensor defect.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Wrong legally relevant authentication.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Communication with weighing bridge is not possible.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Communication with draft shield is not possible.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Type data damaged.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Cell data damaged.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Source %1, Event %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Power the balance off and on again.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Transfer failed</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Print failed</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Unexpected failure</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Date and time lost</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Unexpected startup problem</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Wrong user data</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>System error</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Battery backup lost.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Proceed to set date and time.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>A problem occurred while starting the balance.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Some data could not be read correctly from memory.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>The instrument will reset and restart.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>User data damaged.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Some user setting could not be read correctly.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Error type</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Applying settings, please wait...</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetDNSServerPresenter_C</name>
    <message>
        <source>DNS server</source>
        <translation>DNS server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Getting network configuration...</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetHostNamePresenter_C</name>
    <message>
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Network configuration</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Standard gateway</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Not assigned</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Network configuration</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS server</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Standard gateway</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Barcode Reader</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Foot Switch</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Drop to cursor</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL service</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Balance</translation>
    </message>
    <message>
        <source>Vosh</source>
        <translation>Vosh</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSelectStoragePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Export data and settings</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>File name and location</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Please clear the files in this path and try again!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Export data and settings</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Export file</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Export to</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Field delimiter</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>File location</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Export to</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Preparing data, please wait...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Export data and settings</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Exporting data, please wait...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Nominal weight unit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nominal weight in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>External adjustment</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Canceled ([Unstable weight/By user])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance adjusted</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cell temperature</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Adjustment start</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test weight ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Actual weight</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Weight set ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test weight type</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Combined weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Empty weighing pan to show result</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Adjustment ongoing, please wait...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Waiting for stable weight...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Place test weight</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Place test weights</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Adjustment weight</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>No suitable test weight available</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare test weight and start</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare test weights and start</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Please empty weighing pan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test weight</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>waiting for stable weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Error management</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Block balance after … test failures</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Server name</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Share name</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credentials</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Domain name</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Domain name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Verifying settings, please wait...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Server name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Share name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>File type</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Footswitch</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Publish / Start / Proceed</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physical connection</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Show previous items</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Show next items</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> sample</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> samples</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Net total</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Tare total</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Gross total</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Result state</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Smallest net weight state</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Complete formulation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Start formulation</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Place sample %1 and add result</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Fill up to total weight and confirm</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Continue formulation</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Storage limit reached</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturing weight...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Fill up weight</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Fill up</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 characters</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Balance ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blocked</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Power-saving mode</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Start work</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>End work</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Start work</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>End work</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Settings - Balance</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Settings - Interfaces</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Settings - Devices / Printers</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Settings - Services</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Cable disconnected</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>No devices / printers available.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Tap &quot;+&quot; to add and configure peripheral devices.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL service</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Balance</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Drop to cursor</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barcode reader</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Second display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Footswitch</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Unknown Device</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Standby - Wait time in minutes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Balance ID</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Power-saving mode</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Start work</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>End work</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>User management</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>User management</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Test weight selection</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Test weights with actual weight (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Test weight selection (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>By service technician</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>By user</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>To Date</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>From Date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Filter by date</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>From date</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>To date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Filter by service technician</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Filter by user</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (me)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Weighing profile</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test weight</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Level center adjustment</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Balance power-on</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>User mgmt. active</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>User mgmt. inactive</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Balance unblocked</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balance blocked</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Transfer failed</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Print failed</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Unexpected failure</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Date and time lost</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Unexpected startup problem</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Wrong user data</translation>
    </message>
    <message>
        <source>External</source>
        <translation>External</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Eccentricity</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Repeatability</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Adjustments history</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> User: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Tests history</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Service history</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Service technician: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Activity log</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Software update history</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Error log</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Date range</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>No entries.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Show next items</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Show previous items</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Tests history</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Adjustments history</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Service history</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Activity log</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Error log</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>items</source>
        <translation>items</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>From date</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>To date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Adjustments history</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Tests history</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Service history</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Activity log</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Software update history</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Error log</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Applying settings, please wait...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>ID type</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1 characters</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Default value</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import data and settings</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import data and settings</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verifying connection, please wait...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import data and settings</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import data and settings</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>No import selection available.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Import selection</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import data and settings</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Export data and settings</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import data and settings</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>No import files available.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Please check storage and file location.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Available import files</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Preparing data, please wait...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import data and settings</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Importing data, please wait...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Updating data, please wait...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Internal adjustment</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Passed (Warning)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Leveling Out</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>procedure fail</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance adjusted</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cell temperature</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Adjustment start</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>System internal</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Control limit</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>&apos;As found&apos; test deviation</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>&apos;As found&apos; test result</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>&apos;As left&apos; test deviation</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>&apos;As left&apos; test result</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Not performed</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Adjustment failed - Balance will be blocked</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>The internal adjustment has failed.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>You will be logged out and the balance will be blocked.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Internal adjustment</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Passed (Warning)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Outside warning limits</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance adjusted</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cell temperature</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Adjustment start</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Control limit</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>&apos;As found&apos; test deviation</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>&apos;As found&apos; test result</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>&apos;As left&apos; test deviation</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>&apos;As left&apos; test result</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Not performed</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>System internal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos; test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos; test</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Control limit</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Error management</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Block balance</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Start events</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Temperature change</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Leveling</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Power-on</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Preferred days</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Adjustment ongoing, please wait...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test ongoing, please wait...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos; test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos; test</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Step </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Start adjustment</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Empty the weighing pan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Unstable weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos; test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos; test</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Adjustment ongoing, please wait...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test ongoing, please wait...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Step 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Step 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Please empty weighing pan</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Step </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Level center adjustment</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Follow the instructions carefully.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Note: Run the adjustment only when the leveling aid does not function correctly.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Level center adjustment</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Level center adjustment done</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Main unit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Approved mode</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Save support file</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Level center adjustment</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Backup repair data</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Restore repair data</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Service tool connection (Active)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Service tool connection</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Nominal weight unit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nominal weight in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturing weight...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Place reference sample or enter average weight</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Weight out of range (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Reference (Default)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Reference (Manual)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Reference (Measured)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Reference PCS</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Reference average weight</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Target and tolerances</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Target weight</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Target weight in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerances in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerance in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerance in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Tol.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Tol.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Tol.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturing weight...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Target weight in PCS</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Place reference sample and accept weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publishing...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Start measurement series</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Place next sample to add result</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Place sample to add result</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Place next sample and add result</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Place sample and add result</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continue measurement series</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Remove sample</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Storage limit reached</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Adjustment ongoing, please wait...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Step 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Step 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Step 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Step 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Step 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>Init zero has failed!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Disconnect PIVE</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Sluvor test ongoing, please wait...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Preset tare in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Preset tare unit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physical connection</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parity</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Data flow</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>Printout</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>USB printer</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>USB-RS232 converter printer</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Network printer</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Bluetooth printer</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>No printer</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Print to</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Printout type</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Strip printout</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Publish results</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Publish settings</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Publish history</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Publish result</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Publishing general settings data, please wait...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>general settings</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Publishing weighing settings data, please wait...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>weighing settings</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Publishing check weighing settings data, please wait...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>check weighing settings</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Publishing totaling settings data, please wait...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>totaling settings</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Publishing counting settings data, please wait...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>counting settings</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Publishing dynamic weighing settings data, please wait...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>dynamic weighing settings</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Publishing back weighing settings data, please wait...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>back weighing settings</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Publishing differential weighing settings data, please wait...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>differential weighing settings</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Publishing density settings data, please wait...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>density settings</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Publishing sensitivity test settings data, please wait...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>sensitivity test settings</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Publishing repeatability test settings data, please wait...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>repeatability test settings</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Publishing eccentricity test settings data, please wait...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>eccentricity test settings</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Publishing formulation settings data, please wait...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>formulation settings</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Publishing external adjustment settings data, please wait...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>external adjustment settings</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Publishing internal adjustment settings data, please wait...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>internal adjustment settings</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Publishing density result, please wait...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>density result</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Publishing back weighing result, please wait...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>back weighing result</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Publishing eccentricity test result, please wait...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>eccentricity test result</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Publishing repeatability test result, please wait...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>repeatability test result</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Publishing sensitivity test result, please wait...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>sensitivity test result</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Publishing internal adjustment result, please wait...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>internal adjustment result</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Publishing external adjustment result, please wait...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>external adjustment result</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publishing series results (%n sample), please wait...</numerusform>
            <numerusform>Publishing series results (%n samples), please wait...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>series results</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publishing formulation results (%n sample), please wait...</numerusform>
            <numerusform>Publishing formulation results (%n samples), please wait...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>formulation results</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publishing totaling results (%n sample), please wait...</numerusform>
            <numerusform>Publishing totaling results (%n samples), please wait...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>totaling results</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publishing differential weighing results (%n sample), please wait...</numerusform>
            <numerusform>Publishing differential weighing results (%n samples), please wait...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>differential weighing results</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Publishing tests history data, please wait...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>tests history</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Publishing adjustments history data, please wait...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>adjustments history</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Publishing activity log data, please wait...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>activity log</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Publishing service history data, please wait...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>service history</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Publishing software update data, please wait...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>software update</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Publishing user management settings data, please wait...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>user management settings</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Publishing unknown result, something is wrong!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Capture interval in seconds</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publishing</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Strip printer</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>No printer</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Printout</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Export file</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Transfer data</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Publishing options</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Single results</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Application specific</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Workflow results</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Adjustment results</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Test results</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Approval brackets</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Show in printout/file</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>No service</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL service</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL service</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Command set</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parity</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Data flow</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Line end</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBeepsVolumePresenter_C</name>
    <message>
        <source>Sound volume</source>
        <translation>Sound volume</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Screen brightness</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar brightness</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarPresenter_C</name>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Active (without green light)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Draft shield backlight brightness</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Screen / Glimbar / Sound</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Screen / Sound</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Screen brightness</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Draft shield backlight brightness</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Sound volume</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Sound on key press</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Sound on feedback</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Sound on stability</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Without green light</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar brightness</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Recall weight</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Reference average weight in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Reference average weight unit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>Reference PCS</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Repeatability test</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Test Point</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation>Test </translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation>Remove test weights and confirm to proceed</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Tare point</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Empty the weighing pan</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing…</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring…</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test ongoing, please wait…</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Weight out of zero range</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Weight out of tare range</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test weight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>No suitable test weight available</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare test weight and start</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare test weights and start</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Place test weight</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Place test weights and confirm</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Remove test weight to proceed</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Empty weighing pan to show result</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Empty weighing pan and confirm to show result</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Number of repetitions</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Balance type</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Balance ID</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Balance serial number</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Balance information</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Empty lines</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Header and Footer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Balance quality states</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weighing profile</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Adjustment date/time</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Routine test information</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Sample quality states</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Result state</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Brevolt state</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Tolerance state</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Quality information</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Tare / Gross weight</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Info weight</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Result detail information</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Measurement details</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Task information</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restore repair data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restore repair data</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verifying connection, please wait...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restore repair data</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>No restore folders available.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Check storage and folder location.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Available restore folders</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restore repair data</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Preparing repair data, please wait...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Restoring repair data, please wait...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 characters - Unique value</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Timestamp]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>At completion, the results are deleted.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>You can publish the results manually.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>There is no publishing device/service configured or activated. Publishing series results is not possible.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Complete series</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 characters - Unique value</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultSampleDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Not OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Below smallest net weight</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Outside tolerance</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluded from statistics</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Result state</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Info weight</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Smallest net weight state</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Undefined tolerance</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>In tolerance</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>On target</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Above tolerance</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Below tolerance</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Reference PCS</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Ref. average weight</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Tolerance state</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Target weight</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tolerance</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Tolerance</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Tolerance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>The &quot;Sensitivity test&quot; has failed.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>The &quot;Repeatability test&quot; has failed.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>The &quot;Eccentricity test&quot; has failed.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test failed - Possible retries: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test failed - Balance will be blocked</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>When all retries have failed you will be logged out

and the balance will be blocked.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>You will be logged out and the balance will be blocked.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Passed (Warning)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Outside warning limits</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Level state at start</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cell temperature</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Test start</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Test end</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Control limit</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Weight deviation</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Test point state</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test weight ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Actual weight</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Weight set ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test weight type</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Combined weight</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Test point 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Test point</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Test point 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Center deviation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Actual weight</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test weight ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Weight set ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>or better</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatic value</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Input prompt</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Save support file</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>File name and location</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Please clear the files in this path and try again!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Preparing, please wait...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Saving file, please wait...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Save support file</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Second display</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physical connection</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parity</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Data flow</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>Info weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>Sensitivity test</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Test Point 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Test Point 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Not defined</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Test point</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Test point 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Test point 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>Nominal 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>Nominal 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Tare point</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Place test weight</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Place test weights and confirm</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Empty weighing pan to show result</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Empty weighing pan and confirm to show result</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Weight out of zero range</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Weight out of tare range</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>No suitable test weight available</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare test weight and start</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare test weights and start</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Empty the weighing pan</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing…</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring…</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test ongoing, please wait…</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Remove test weight to proceed</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Remove test weights to proceed and confirm</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test weight</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>No results.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>600 bps</source>
        <translation>600 bps</translation>
    </message>
    <message>
        <source>1200 bps</source>
        <translation>1200 bps</translation>
    </message>
    <message>
        <source>2400 bps</source>
        <translation>2400 bps</translation>
    </message>
    <message>
        <source>4800 bps</source>
        <translation>4800 bps</translation>
    </message>
    <message>
        <source>9600 bps</source>
        <translation>9600 bps</translation>
    </message>
    <message>
        <source>19200 bps</source>
        <translation>19200 bps</translation>
    </message>
    <message>
        <source>38400 bps</source>
        <translation>38400 bps</translation>
    </message>
    <message>
        <source>57600 bps</source>
        <translation>57600 bps</translation>
    </message>
    <message>
        <source>115200 bps</source>
        <translation>115200 bps</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBitParityPresenter_C</name>
    <message>
        <source>Bits and parity</source>
        <translation>Bits and parity</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/No</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/No</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Even</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Odd</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth connection</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Device identification</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Pairing code</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Proceed to accept the pairing code.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth connection</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth connection</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>No device found.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Make sure that the device you want to add and connect to is discoverable and in range.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barcode reader</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Second display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Footswitch</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Unknown Device</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 converter</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Connecting with the device,
please wait...</source>
        <translation>Connecting with the device,
please wait...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Searching for devices…</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Character set</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Command set</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez commands 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez commands 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Data flow</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Balance type</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Balance ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Reliability</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digital load cell</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Leveling module</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Cooling module</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Cooling module</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>Cell ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Next service due</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Last service done</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Service request</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>Line end</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceStopbitPresenter_C</name>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>Sound test</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Backlight test</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Status light test</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Weighing chamber light test</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Test Low</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Test Medium</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Test High</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Test Yellow</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Test Green</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Test Red</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Test OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Display test - Result options</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Sound test - Result options</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Status light test - Result options</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Weighing chamber light test - Result options</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Backlight test - Result options</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Report as passed</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Report as failed</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Backlight test introduction</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Display test introduction</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Sound test introduction</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Status light test introduction</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Weighing chamber light test introduction</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Touch the button to proceed to the next step.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>The subsequent test will display several full screen frames.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Tap the screen to proceed to the next step.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Please test the different sound volumes and report the test result.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Please test the different status light colors and report the test result.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Touch test - Result options</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Touch outside expected area</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Report as passed</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Report as failed</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Touch test introduction</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>The subsequent test will display several buttons in a sequence.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Touch the button to proceed to the next step.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Exit service mode</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Disconnect PIVE</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>Service done on</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Next service</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Service technician name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Date format</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Applying settings, please wait...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Date/Time/Language</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Date / Time / Language</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Show date / time</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Time synchronization</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Time format</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Show date / time</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Show current date and time in defined formats in any work area (above the main value).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>System language</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Time format</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1…32 characters</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Time server name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Time synchronisation - Time Server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>No entries.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Time zone - Region</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Time zone - City</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Single results</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Test weight name</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test weight ID</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Actual weight</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Weight set ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Learn more about your Zelvo balance!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Software update – Check</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digital load cell</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Leveling module</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Cooling Module</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Software update – Check</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Checking software package, please wait...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Software update – Finish</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digital load cell</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Leveling module</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Cooling module</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>SW update on</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>SW update type</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>Downgrade</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Installed software</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digital load cell</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Levelling module</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Cooling module</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Software update – Information</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digital load cell</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Leveling module</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Cooling module</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>Do not remove the USB storage device...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Software update – Installation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Software update – Select software</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>No software update files available.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Check the storage device.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Available software packages</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Weight out of range</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Weight out of initial zero range</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Weight out of zero range</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Weight out of tare range</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Value in tolerance</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Value status undefined</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Smallest net weight</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Weight below smallest net weight</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Unstable weight</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Calculated value</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Total value</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Weighing value status</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Value below tolerance</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Value above tolerance</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>On target</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Test failed - Sensitivity</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Test failed - Repeatability</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Test failed - Eccentricity</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test failed - Balance blocked</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Leveling status unknown</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Balance out of level</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>User blocked</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Calibration due - Balance blocked</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Adjustment failed - Internal</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Adjustment failed - External</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Adjustment failed - Balance blocked</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balance blocked</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Error 4 - EEPROM error</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Error 5 - Wrong cell data</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Error 6 - No standard calibration</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Error 7 - Program memory defect</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Error 9 - Temperature sensor defect</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Error - Load cell brand defect</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Error - Wrong type data set</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Error - Auth</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Error - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Error - Wrong user data</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test due - Sensitivity</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test due - Repeatability</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test due - Eccentricity</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Balance calibration due</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Adjustment due - Internal</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Time synchronization failed</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Error - Memory full</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Error - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Error - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Error - Date and time lost</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Error - Draft shield</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Unexpected startup problem</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Service due</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test due soon - Sensitivity</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test due soon - Repeatability</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test due soon - Eccentricity</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Balance calibration due soon</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Test weight need to be calibrated</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>License agreement (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Notifications (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Target weight in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerances in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerance in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerance in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Tol.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Tol.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Tol.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturing weight...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Preset tare in %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Target weight in %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Weight out of range (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Place tare container and accept weight</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Place reference sample and accept weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Occurrence of day</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Third</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fourth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Planning type</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Biweekly</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimonthly</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Twice a year</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yearly</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Preferred day</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>No preference</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Notification - Hours before test</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Preferred days</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Biweekly</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimonthly</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Twice a year</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Biyearly</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>No preference</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Third</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fourth</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Planning type</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferred day</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Occurrence of day</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Touch screen updating</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Manage-
ment</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Sensitivity test</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Repeatability test</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eccentricity test</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Report configuration</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Main configuration</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weighing profile</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Smallest net weight</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tare container</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Control limit</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Error management</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Block balance</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>After %n test failure</numerusform>
            <numerusform>After %n test failures</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferred day</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Biweekly</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimonthly</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Occurrence of day</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Twice a year</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Header and Footer</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Balance information</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Quality information</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Test weight name</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Combined weight name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>Test weight ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Weight set ID</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Test weight</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Combined weight</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test weight type</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Nominal weight unit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Actual weight in %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nominal weight in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>No test weight available.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Tap &quot;+&quot; to define up to %1 test weights.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Test weights (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestsHistoryDetailsPresenter_C</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Level state at start</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cell temperature</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Test start</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Test end</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Test weight ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominal weight</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Actual weight</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Weight set ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Test weight type</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Combined weight</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Control limit</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Weight deviation</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Test point state</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Level state</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Test point 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Test point 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Test point</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Center deviation</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Sensitivity test</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eccentricity test</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Repeatability test</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Passed (Warning)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Outside warning limits</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Show previous items</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Show next items</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> sample</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> samples</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Net total</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Gross total</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Complete totaling</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Start totaling</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Place sample %1 to add result</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Place sample %1 and add result</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Continue totaling</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Storage limit reached</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Touch screen updating, please wait...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Touch screen updating</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>Description ID 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>Description ID 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>Description ID 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Weight status</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Net indicator</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Transfer data</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transfer to</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Type of data</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Field configuration</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Only negative values</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Decimal delimiter</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Field delimiter</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>End of line character</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Output mode</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Updates/sec.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Single weights</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>Output mode</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Single weights</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Transfer to</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Updates/sec.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Balance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Balance</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parity</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Data flow</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Line end</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBDevicePromptPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB Device</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USB Storage</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physical connection</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Assigned group</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Assigned group</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 characters - Unique name</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1…22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>User language</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Check weighing</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamic weighing</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Percent weighing</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaling</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Back weighing</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differential weighing</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipette check</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Factor weighing</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Run applications</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Request reset password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Request reset password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1…22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Automatic logout - Wait time in minutes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(All)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Wait %n minute</numerusform>
            <numerusform>Wait %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>User management</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 characters - Unique name</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 characters - Invalid name</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1…22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1…22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1…22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1…22 characters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Assigned group</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>User language</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Vosh service</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Command set</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation>Leveling warning</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Optional leveling</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Forced leveling</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Weighing / Quality</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Optional leveling</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Forced leveling</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Leveling warning</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Weighing profiles</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Test weights</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Calibration reminder</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Balance/Test weights</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Block balance</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Calibration expired</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Service reminder</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationDatePresenter_C</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Next date</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Calibration date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Calibration certificate identification</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1…32 characters</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Next date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosing</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensor mode</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Very stable</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Unstable</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Very unstable</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Fast and reliable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Reliable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Very reliable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Calibration certificate ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Calibration certificate</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Weighing mode</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Value release</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Readability</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Zero drift compensation</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Smallest net weight</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1…22 characters</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Display readability</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Weighing profile</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Smallest net weight unit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Smallest net weight in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Indicator color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1…3 characters</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Indicator text</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosing</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensor mode</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Fast and reliable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Reliable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Very reliable</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Calibration certificate ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Calibration certificate</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Weighing mode</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Value release</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Display readability</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Zero drift compensation</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Smallest net weight</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Weighing profile 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Weighing profile 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Weighing profile 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Value release</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Fast and reliable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Reliable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Very reliable</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Weighing mode</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosing</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensor mode</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Start measurement series</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Place next sample to add result</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Place sample to add result</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Place next sample and add result</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Place sample and add result</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continue measurement series</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Remove sample</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Storage limit reached</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Start continuous capture mode (Every %n second)</numerusform>
            <numerusform>Start continuous capture mode (Every %n seconds)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publishing...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Continuous capture mode active (Every %n second)</numerusform>
            <numerusform>Continuous capture mode active (Every %n seconds)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Start capturing</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Stop capturing</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturing weight...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Level the balance</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Place tare container</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Weight out of tare range</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Taring...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Weight out of zero range</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zeroing...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Weight out of initial zero range</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Initial zeroing...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Adjustment ongoing, please wait...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Waiting for stable weight...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>adjustment is below range</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>adjustment is above range</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Weight out of initial zero range</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Weight out of zero range</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Weight out of tare range</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Value in tolerance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Workflow results</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Adjustment results</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Test results</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>Import of data and settings has been executed.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>The balance will restart.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Make sure that all four feet stand firmly, then tap Next.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Level the balance with its feet, then tap Next.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Loosen the clamp so that the balance can be tilted, then tap Next.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Level the balance, tighten the clamp again, then tap Next.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Level center adjustment</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparation</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Step %1 of 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Tilt the balance until the bubble is in the left target circle, then tap Next.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Tilt the balance until the bubble is in the right target circle, then tap Next.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Level the balance until the bubble is in the center circle, then tap Next.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Level sensor not ready</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>On target</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Close to the target</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Away from the target</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Turn the two leveling feet at the back until the bubble is in the inner circle.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Leveling aid</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Level sensor not ready</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>Leveled</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Sufficiently leveled</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>The level sensor does not answer. Check the balance or call service.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>Weighing is blocked while the balance is out of level.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LicensingInformationScreen</name>
    <message>
        <source>Licensing information</source>
        <translation>Licensing information</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Service menu</translation>
    </message>
</context>
<context>
    <name>MessageLevelScreen</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation>Very stable</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Unstable</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Very unstable</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Automatic / Adaptive</translation>
    </message>
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>Restore repair data and setting has been executed.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>The balance will restart.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Sample %1 (Measurement ongoing)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Next sample defaults (Sample %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Next sample (Measurement ongoing)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Next sample</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Not defined</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>No identifications of type &quot;sample&quot; defined.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Please contact your service representative.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>If the error persists, please contact your service representative.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Non-critical error</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Date and time lost</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Battery backup lost.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Type data damaged.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>The instrument will reset and restart.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Check date and time settings.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Error detail</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>System error</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Data memory defect.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Wrong cell data.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>No standard adjustment.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Program memory defect.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Temperature sensor defect.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Wrong load cell brand.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Wrong type data set.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Memory full.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Wrong legally relevant authentication.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Communication with weighing bridge is not possible.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Unexpected startup problem</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>A problem occurred while starting the balance. Some data could not be read correctly from memory.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Communication with draft shield is not possible.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>User data damaged. Some user setting could not be read correctly.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Draft shield</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Draft shield Error.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Wrong user data</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>User data damaged.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Some user data could not be read correctly from database.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Do not power off the balance.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Wait for 10 minutes, then restart the balance.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>After restart, check date and time settings.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Source %1, Event %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Save support file</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Error details</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>Ongoing %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n sample</numerusform>
            <numerusform>%n samples</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 completed</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>sample</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>samples</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tare weight</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Final weight %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Back-weighings %1 completed</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>All final weights values %1 have been collected.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Proceed with the final weighings %1.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>The level of the balance cannot be determined.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Please power the balance off and on again.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Leveling status unknow</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Start power-saving mode</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Delete last value</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Are you sure you want to delete the last measured value?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>A system error has occured.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Restart or reset the balance.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>There are unsaved changes. Starting power-saving mode is not possible.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Do you want to discard your changes and start power-saving mode?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>All your changes will be lost.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Starting power-saving mode is not possible.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Power-saving mode</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Starting power-saving mode, please wait...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Failed power-saving mode</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Weighing profile in use</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>is currently used by the following activities (ongoing measurements):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>The saved changes will be applied as soon as all measurements have been completed.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Reset all measured weight values</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Are you sure you want to reset all measured weight values of the selected samples?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>After reset, the samples can be measured again.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Stop formulation</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Stop totaling</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Stop differential weighing</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Leveling process incomplete</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Some leveling steps have not been perfomed completely.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Please level the balance as indicated and/or proceed with the finishing instructions.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Sensitivity test</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Repeatability test</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Eccentricity test</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Internal adjustment</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>unkown test or adjustment</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differential weighing</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Check weighing</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaling</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Back weighing</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>External adjustment</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>External Adjustment</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Internal Adjustment</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Capture weight</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Zeroing</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Initial zero</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Taring</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Service Adjustment</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Unkown process</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Log in with an authorized user.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>You will be logged out and the balance will be blocked.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>The &quot;%1&quot; has failed.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Blocking date: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Please place the correct test weight:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Ongoing adjustment</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>There is no suitable test weight available.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>The test cannot be started.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>The adjustment cannot be started.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Note: Nominal weight range: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>The actual weight must be defined.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Nominal weight:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Test weight name:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>A %1 weight with this name exists already.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Ongoing test</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Please complete or quit the &quot;External adjustment&quot; before proceeding.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Ongoing capture weight</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Please complete or quit the &quot;Capture weight&quot; before proceeding.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Ongoing zeroing</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Please complete or quit the &quot;Zeroing&quot; before proceeding.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Ongoing init zeroing</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Ongoing taring</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Please complete or quit the &quot;Taring&quot; before proceeding.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Please complete or quit the sensitivity test before proceeding.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Please complete or quit the repeatability test before proceeding.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Please complete or quit the eccentricity test before proceeding.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Please complete or quit the &quot;Adjustment&quot; before proceeding.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Ongoing level center adjustment</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Capturing weight</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Initial zeroing</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1 has failed.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>User name or password are not valid.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Please try again.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>The user specified by this name does not exist.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>The user specified by this name has no password.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>The user specified by this name has no permission to mantain user management.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>An authorized user must log in to perform this.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>User with access right</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>can activate service mode. All other users cannot perform this action.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>can connect to PIVE. All other users cannot perform this action.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Temperature change</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Start time 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Start time 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Start time 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>The Internal adjustment is due.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Start condition:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>The adjustment has already started.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>&apos;As found&apos; test failed.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>&apos;As left&apos; test failed.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>The Internal adjustment has failed.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>The External adjustment has failed.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>The Internal adjustment has already failed.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>The test has already started.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test failed - Possible retries: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>When all retries have failed you will be logged out

and the balance will be blocked.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>The balance has been blocked manually.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>User name: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Ajustment failed - Balance blocked</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>The balance has been blocked.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1 has failed %2 times.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>No retries possible anymore. You have been logged out and the balance is blocked.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>The test weight must be calibrated and should not longer be used.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>The test cannot proceed and will fail.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>The test weight used by this test has expired.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Expiry date:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>The test weight must be calibrated and should not longer be used.The test cannot be retried.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>The test weight used by this external adjustment has expired.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>The adjustment will be canceled.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>The test will be canceled.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimum weight class</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Weighing profile name</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Calibration certificate ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Next calibration date</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>When done go to the weighing profile settings area and update/verify the calibration dates.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>The calibration certificate has expired. The balance must be calibrated.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>The calibration certificate will expire soon. The balance must be calibrated.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Complete, pause or quit the ongoing process before proceeding.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>The calibration certificate has expired. The balance must be calibrated and has been blocked.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Blocking date:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Weight name</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Weight set ID</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>When done go to the test weight settings area and update the next calibration date.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Next service date: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Hours since last service: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Wrong test weight</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Not enough test weights</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Combined weights requires a minimum of two and a maximum of three test weights.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Cancel test</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Do you really want to cancel the test?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Cancel adjustment</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Do you really want to cancel the adjustment?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Adjustment failed</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balance blocked</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Test weight expired</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Test weight in use</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Service due</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Please contact your QUORBEL PRALDE service representative.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Total weight too large</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Please use a lighter tare container or adapt the nominal weight.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>No suitable test weight</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>There are not enough test weights available.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Selecting test weight not possible</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Three test weights are already selected.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>There are not enough test weights available for the defined minimum weight class.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Existing name</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Please enter a different name.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Unstable weight</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>The test will fail.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Authentication failed</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Block balance</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Do you want to block the balance?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>To unblock the balance an authorized user must then log in.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>The balance is blocked</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Unblock balance</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Do you want to unblock the balance?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Unauthorized user</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Activation not possible</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Disconnect PIVE</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Do you want to disconnect PIVE?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>PIVE connection not possible</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>The adjustment has been canceled.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Adjustment due</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Time synchronization failed</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>The time could not be synchronized with the time server.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Check network connection state and time server configuration.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test failed</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test failed - Balance will be blocked</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test failed - Balance blocked</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Test weight expired - Balance will be blocked</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Delete test weights</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Do you really want to delete the selected test weights from the list?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>The changes will be applied immediately and saved on leaving the test weight area.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>is currently used by the following activities and cannot be turned OFF:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Balance calibration due soon</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Balance calibration due</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Balance calibration due - Balance will be blocked</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Balance calibration due - Balance blocked</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Test weight need to be calibrated</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>The next service is due.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>The service interval is reached.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Import problem</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Restore problem</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Export problem</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Save problem</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Backup problem</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Export data and settings</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>&quot;%1&quot; is not possible.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>There is not enough free memory space on the USB storage device.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>The storage device is possibly write-protected.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>A problem occurred while exporting.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Retrying export, please wait...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>serial number</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>software version</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>serial number and software version</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>The import file is from a balance with a different %1.</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>applications settings</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>quality settings</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>application settings and quality settings</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>One or more %1 cannot be imported.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Do you still want to import?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>The restore file is from a balance with a different %1.</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Some data and settings may be reset to default.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Do you still want to restore?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import data and settings</translation>
    </message>
    <message>
        <source>import</source>
        <translation>import</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>cable disconnected</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>connection problem</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet %1. The connection to Ethernet has been lost.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Please check all connections and try to %1 again.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>saving</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>exporting</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>A problem occurred while %1.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Please check all connections and try to export again.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Please connect another USB storage and try to export again.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>&quot;Export data and settings&quot; is not possible.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>&quot;Save support file&quot; is not possible.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Please connect another USB storage and try to save again.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>The software update has failed.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>The balance must be restored to the previous software version.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Unknow event was reported!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Unknow event was reported!.</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>The balance can not be restored to the previous software version.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Please check all connections and try to publish again.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL service</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Balance</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Drop to cursor</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>A problem occurred while transferring data.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Data transfer to &quot;%1&quot; is not possible.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Are you sure you want to cancel publishing %1 results?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>File export to USB storage device is not possible.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>File export to file server is not possible.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>File export to storage device is not possible.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Please check storage and folder and try to publish again.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Are you sure you want to cancel publishing %1?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>Export file to file server is not possible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Check the defined credentials, all connections and try to publish again.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Check the defined credentials, all connections and try to export again.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>A problem occurred while importing.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>Import file from file server is not possible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Check the defined credentials, all connections and try to import again.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>A problem occurred while saving.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>Save file to file server is not possible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Check the defined credentials, all connections and try to save again.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>A problem occurred while backing up.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>Backup to file server is not possible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Check the defined credentials, all connections and try to backup again.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>A problem occurred while restoring.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>Restore from file server is not possible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Check the defined credentials, all connections and try to restore again.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>You can keep the downgraded software, update the software to a different version or contact your service representative.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>An unexpected software problem has occured.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>The software has been downgraded to previous version(%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>A user with this name exists already.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>A group with this name exists already.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Password defined</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Device identification</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Pairing code</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[Device BT ID]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Connect an USB storage device.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Connect an USB storage device or activate the service &quot;File server&quot;.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>The file server can not be detected.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>The file server can not be accessed with the defined credentials.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>save</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>&quot;%1&quot; to USB storage device is not possible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>&quot;%1&quot; to file server is not possible.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Please check the storage device and try to %1 again.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>Export file to %1 is not possible.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>file server</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>&quot;Backup repair data&quot; is not possible.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>The balance will restart.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Note: After import the balance will restart, which may take some time.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Cancel save</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Cancel publish</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>Do not remove the USB storage device.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Do not disconnect the power.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>The balance restarts automatically during the update.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Software update problem</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Software update failed</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>A problem occurred while updating.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>No storage device found</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Check configuration and connection state of the file server and try again.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Password reset changed</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>New password will be active after saving.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Cancel export</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Are you sure you want to cancel exporting data and settings?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>The import file is not compatible with this balance and cannot be imported.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Please select a suitable file and try to import again.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>The restore file is not compatible with this balance and cannot be imported.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Please select a suitable file and try to restore again.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Check the storage device and try to backup again.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>A problem occurred during backup.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Check all connections and try to backup again.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>The import file is possibly corrupt and cannot be read.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Please check the file and try to import again.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>The restore file is possibly corrupt and cannot be read.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Check the file and try to restore again.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Connect another USB storage device and try to backup again.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>All users - including the current active user - could be replaced or removed.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Reset balance</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Are you sure you want to cancel saving support file?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Installation warning</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>The software update file is not compatible with this balance and cannot be copied.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Please select a suitable file and try to update again.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>The selected software update is not allowed for this balance and cannot be installed.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Select another file and try to update the software again.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Something went wrong, gahhh!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>The software restore has failed.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>You can try to run a software update again.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Software downgrade warning</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>You have choosen to downgrade the software.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>All the settings and data are lost.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Do you still want to downgrade?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Please connect an USB storage device.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Software updating</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Software updating......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Export file to USB storage is not possible.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Please connect another USB storage and try to publish again.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Print problem</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>A problem occurred while printing.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Print is not possible.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Retrying print, please wait...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Transfer problem</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Retrying transfer, please wait...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Cancel backup</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Are you sure you want to cancel backup repair data?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Canceling, please wait...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Touch screen udpate</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Export test failed</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Files cannot be exported.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Verification problem</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>The file server settings cannot be verified.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Network inactive</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Turn Ethernet ON if you want to save the file server settings and work with the service.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Software downgrade</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>A problem occurred while migrating data.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Do you really want to delete the user?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>Password will be inactive after saving.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Bluetooth connection request</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>A device would like to connect with the balance.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Please check the pairing code and start the connection process.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Check configuration and connection state of the file server.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>The result value is out of the defined acceptance range. The result was excluded from statistics.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>The weight value is out of the defined acceptance range. The result was excluded from statistics.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Acceptance range:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>You have just added result 999.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>You have just added tare 999.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>The results storage limit has been reached.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>The tare storage limit has been reached.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>A &quot;Sample ID&quot; with this value exists already.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Please enter a different value.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>The %1 is ongoing.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>The automatic adjustment after leveling cannot start.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Please turn the clamps back to the initial position as indicated before confirming cancel.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Please turn the foot to the bottom position before confirming cancel.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>overload</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>underload</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>All differences have been calculated.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(%1/%2 samples).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Not all differences have been calculated yet.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(%1/%2 samples not completed).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>All differences have been calculated (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Are you sure you want to delete the %1?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>printout</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Printout</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>exporting files</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Export file</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>The device is currently used for %1 on publishing time.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>If you remove the device the function &quot;%1&quot; will not be available.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>&quot;%1&quot; is currently used for transferring data on publishing time.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>&quot;%1&quot; is currently used for exporting files on publishing time.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Please enter a different number.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 converter</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>device</translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>deactivate</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 is already configured for the %2 interface.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 is already configured for the USB interface.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>Zeroing is not possible.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Reduce the weight on the weighing pan.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Increase the weight on the weighing pan.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>Weight is above the initial zero range limit.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>Weight is below the initial zero range limit.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Weight out of zero range</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Weight out of tare range</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>Weight is above the zero range limit.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>Weight is below the zero range limit.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>Weight is above the tare range limit.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>Weight is below the tare range limit.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Taring is not possible.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>A device of same type is already connected and ready to use.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>If you want to use the new %1 please disconnect both devices and reconnect the new one.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Service code</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Passwords don&apos;t match</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>New password and confirmed password don&apos;t match.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>The function is not available.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Turn the user management ON if you want to work with the function.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>The changes will be applied after saving the general settings area.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Cancel measurement</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Complete or quit the ongoing work before proceeding.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Do you want to discard your changes?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Interface in use</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Device already configured</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Please give this code to the QUORBEL PRALDE service representative.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Please enter a correct password.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Not allowed name</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Time synchronization</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Turn Ethernet ON if you want to work with the function.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Delete last result</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Are you sure you want to delete the last added result from the list?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Stop series</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Do you really want to stop the current series?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Notice: Your added results will be lost.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Reset counter</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Do you really want to reset the identification counter to default?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>The counter value as defined in the application settings will be applied.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Value out of acceptance range</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Storage limit reached</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Existing value</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>Adjustment cannot start</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Level center adjustment</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Follow the instructions carefully.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Note: Run the adjustment only when the leveling aid does not function correctly.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Cancel level center adjustment</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Are you sure you want to cancel the level center adjustment?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>The leveling sensor will be reset to its previous state.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Do you really want to cancel the density measurement?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Do you really want to cancel the fill up measurement?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Do you really want to cancel the dynamic weighing measurement?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>The dynamic weighing measurement has been canceled.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Negative weight</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Negative weight values cannot be published or added to the results.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Stop measurement</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Do you really want to stop the current back-weighing measurement?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Notice: Your collected values will be lost.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Complete measurement</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>The difference has not been calculated yet.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Do you really want to complete the current back-weighing measurement?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Samples completed</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Complete differential weighing</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Spill correction failed</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Unstable weight.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>The initial weight could not be corrected.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Sample completed</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Automatic zero active</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>The function &quot;Automatic zero&quot; is currently active.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Spill correction active</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>The function &quot;Spill correction&quot; is currently active.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Measurement series active</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>The function &quot;Measurement series&quot; is currently active.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Continuous mode selected</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>The weight capture mode &quot;Continuous&quot; is currently selected.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Pairing / connecting with the device is not possible.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Sluvor test</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>The sluvor test is ongoing ...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Please restart balance when sluvor test finish !!!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>License agreement (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Assigned group modification</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>You&apos;re currently logged in and have modified your assigned group.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>After saving the user settings, you will be logged out automatically.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>The changes will be applied after login.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Error management</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Not Implemented feature</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>This feature has not implemented yet! It will be implemented later.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Deactivate user management</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>You will be logged out automatically.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>The &quot;block balance&quot; function will not be available anymore.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Block communication</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>User management active</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Calibration expired</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>The function will block the balance as soon as the balance calibration certificate is expired.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Delete device</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Possible device damage</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Other devices could be damaged because of the voltage.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Printout test failed</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>The test page cannot be printed.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Please check configuration and connection state of the printer and try again.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>is currently used by the following devices/services.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Service in use</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Port in use</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Value out of range</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>The value is out of range and cannot be accepted.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Valid range:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Weight out of initial zero range</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>A device of same type is already configured and ready to use.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>If you want to use the new device please proceed with the configuration.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>The new device will be ready to use after saving. The existing device will be replaced automatically.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Device not recognized</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>The format of the connected device is not supported. The device cannot be used.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Request reset password</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>You will receive a temporary password.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Settings saved</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>The settings are saved and are still being applied.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test due - Sensitivity</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test due - Repeatability</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test due - Eccentricity</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Adjustment due - Internal</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test due soon - Sensitivity</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test due soon - Repeatability</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test due soon - Eccentricity</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>The %1 is due soon.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>The test is already ongoing.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>You will be reminded every %1 hours.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>The test cannot be started. Please save your changes before proceeding.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>The %1 is due.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>As long as the test is not executed you will not be able to work with any weighing application.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>As long as the balance is out of level you will not be able to collect and use any weight value for work.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Test due soon</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Test due</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Balance out of level</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>The balance is out of level.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Please level the balance before proceeding with work.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>The previous settings are kept.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Settings not applied</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>The network did not accept the Ethernet settings.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>The check of the software update file did not finish.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Current software</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Check completed</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>The software can be installed</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Installation complete</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Installed software</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Installation status</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Installing system...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>System installed</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>System installation</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Loading subsystems...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Subsystems loaded</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Load subsystems</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Migrating data</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Data migrated</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Data migration</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> samples</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> sample</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Connect the device via USB.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Next login possible in %1 s</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Automatic logout</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Recalled weight</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> samples</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> sample</translation>
    </message>
</context>
</TS>
