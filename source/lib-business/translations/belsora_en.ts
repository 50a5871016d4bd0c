<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>BACK WEIGHING SETTINGS</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>BACK WEIGHING</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>WEIGHING</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>PIECE COUNTING</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>FORMULATION</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>DYNAMIC WEIGHING</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>DENSITY</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>DIFFERENTIAL WEIGHING</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>CHECK WEIGHING</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>TOTALING</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>BACK WEIGHING</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>SENSITIVITY TEST RESULT</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>REPEATAB. TEST RESULT</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>ECCENTRICITY TEST RESULT</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>INT. ADJUSTMENT RESULT</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>EXT. ADJUSTMENT RESULT</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>System internal</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Balance ID</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weighing profile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Last adjustment</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Last routine tests</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>RP</source>
        <translation>RP</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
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
        <source>SUMMARY</source>
        <translation>SUMMARY</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Use external</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance adjusted</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Limit violation</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Outs.warn.limits</translation>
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
        <source>First</source>
        <translation>First</translation>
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
        <source>Twiceperyear</source>
        <translation>Twice a year</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Info w.</source>
        <translation>Info w.</translation>
    </message>
    <message>
        <source>    T</source>
        <translation>    T</translation>
    </message>
    <message>
        <source>    PT</source>
        <translation>    PT</translation>
    </message>
    <message>
        <source>    G</source>
        <translation>    G</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tol.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Piece weight:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Manual piece weight:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Reference PCS</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Reference AVG</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Liquid:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Distilled water</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Measuring time</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Start mode</translation>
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
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Diff. value</translation>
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
        <source>Result State</source>
        <translation>Result State</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT Approved</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Brevolt State</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Tol. State</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Level State</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Out of level</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Not Defined</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Outside</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>in tolerance(on target)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>undefined tolerance</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>in tolerance</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>above tolerance</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>below tolerance</translation>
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
        <source>Average</source>
        <translation>Average</translation>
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
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>N Total</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>T Total</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>G Total</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Density:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Weight in air:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Weight in liquid:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Sample vol.</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Intermediate result</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>SIGNATURE</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>At</source>
        <translation>At</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Canceled (not empty)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Canceled (unstable)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Cell temp.</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Combined weight</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Ctr. dev.</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Dev.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Dev. as found</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Dev. as left</translation>
    </message>
    <message>
        <source>External</source>
        <translation>External</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Level at Start</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Leveling</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Next Calibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>RESULT</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Reason for cancelation</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>Set no.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Std. Dev.</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Test as found</source>
        <translation>Test as found</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>Test as left</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Test result</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Test weight</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Limit violation</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>SENSITIVITY TEST - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>SENSITIVITY TEST - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>EXT. ADJUSTMENT RESULT</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>INT. ADJUSTMENT RESULT</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>SENSITIVITY TEST - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>SENSITIVITY TEST - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>INT. SER. ADJUST. RESULT</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>EXT. SER. ADJUST. RESULT</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>SER. ADJUST. RESULT</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Service date</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Next service</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technician</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>SOFTWARE UPGRADE</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>SOFTWARE DOWNGRADE</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Load cell</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Leveling</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Cooling</translation>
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
        <source>Automatic / Adaptive</source>
        <translation>Automatic / Adaptive</translation>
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
        <source>TEST HISTORY</source>
        <translation>TEST HISTORY</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>ADJUSTMENT HISTORY</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>ACTIVITY LOG</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>SERVICE HISTORY</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>SOFTWARE HISTORY</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>WEIGHING PROFILE CHANGED</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>TEST WEIGHT CREATED</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>TEST WEIGHT CHANGED</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>TEST WEIGHT DELETED</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>DATE AND TIME CHANGED</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>BALANCE RESET</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>USER PASSWORD CHANGED</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>USER MANAGEMENT ACTIVATED</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>USER MANAGEMENT DEACTIVATED</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>USER CREATED</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>USER CHANGED</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>USER DELETED</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>GROUP CHANGED</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>ADJUSTMENT CHANGED</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>ROUTINE TEST CHANGED</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>BALANCE UNBLOCKED</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>BALANCE BLOCKED BY ROUTINE TEST</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>BALANCE BLOCKED BY ADJUSTMENT</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>BALANCE BLOCKED BY USER</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>LEVEL CENTER ADJUSTMENT</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>BALANCE POWER ON</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>DATE AND TIME FORMAT CHANGED</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Auxiliary liquid</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Auxiliary liquid density value</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Auxiliary liquid density unit</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>ZRT Approved state</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Very Stable</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Very Unstable</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Wait %n minute</numerusform>
            <numerusform>Wait %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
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
</TS>
