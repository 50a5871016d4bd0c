<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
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
        <source>SUMMARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use external</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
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
        <source>Twiceperyear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info w.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    PT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start mode</source>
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
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diff. value</source>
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
        <source>Result State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below tolerance</source>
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
        <source>Average</source>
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
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test as found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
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
        <source>Automatic / Adaptive</source>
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
        <source>TEST HISTORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
