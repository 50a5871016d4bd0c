<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>BACK WEIGHING SETTINGS</translation>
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
</context>
</TS>
