<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>RÜCKWÄGEEINSTELLUNGEN</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>RÜCKWÄGEN</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>WÄGEN</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>STÜCKZÄHLEN</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>REZEPTIEREN</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>DYNAMISCHES WÄGEN</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>DICHTE</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>DIFFERENZWÄGEN</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>KONTROLLWÄGEN</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>SUMMIEREN</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>RÜCKWÄGEN</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>ERGEBNIS EMPF.-TEST</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>ERGEBNIS WIEDERH.-TEST</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>ERGEBNIS EXZENTR.-TEST</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>ERGEBNIS INT. JUSTIERUNG</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>ERGEBNIS EXT. JUSTIERUNG</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Systemintern</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Waagen-ID</translation>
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
        <translation>Wägeprofil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Letzte Justierung</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Letzte Routinetests</translation>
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
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>ÜBERSICHT</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Extern verwenden</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Waage justiert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Grenzverletzung</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Auss. Warngrenzen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Keine Präferenz</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweiter</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Dritter</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierter</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>14-täglich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Zweimonatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Twiceperyear</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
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
        <translation>Infogew.</translation>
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
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tol.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Stückgewicht:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Man. Stückgewicht:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referenz Stk</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Referenz MW</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Flüssigkeit:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Destilliertes Wasser</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Startmodus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Diff.-Wert</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Ohne Vorzeichen</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Mit Vorzeichen</translation>
    </message>
    <message>
        <source>Result State</source>
        <translation>Ergebnisstatus</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT geeicht</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Brevolt-Status</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Tol.-Status</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außerhalb</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>in Tol. (auf Sollwert)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>Toleranz undefiniert</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>in Toleranz</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>über Toleranz</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>unter Toleranz</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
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
        <translation>Spannweite</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>s</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>s rel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>N gesamt</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>T gesamt</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>G gesamt</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Dichte:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Gewicht in Luft:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Gew. in Flüssigkeit:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Probenvol.</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Zwischenergebnis</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>UNTERSCHRIFT</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Am</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Abgebr. (nicht leer)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Abgebr. (instabil)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Zellentemp.</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombiniertes Gewicht</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Eingriff</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Mittenabw.</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Abw.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Abw. as found</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Abw. as left</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Nivell. bei Start</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivellieren</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Nächste Kalibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nennwert</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Abbruchgrund</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>Satz-Nr.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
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
        <translation>Testergebnis</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Prüfgewicht</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Grenzverletzung</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>EMPF.-TEST - 1 PP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>EMPF.-TEST - 2 PP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>ERGEBNIS EXT. JUSTIERUNG</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>ERGEBNIS INT. JUSTIERUNG</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>EMPF.-TEST - 1 PP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>EMPF.-TEST - 2 PP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>ERG. INT. SERV.-JUST.</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>ERG. EXT. SERV.-JUST.</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>ERG. SERVICEJUSTIERUNG</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Servicedatum</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Nächster Service</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>SOFTWARE-UPGRADE</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>SOFTWARE-DOWNGRADE</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Wägezelle</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivellieren</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Sehr stabil</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instabil</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Sehr instabil</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Automatisch / Adaptiv</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>TEST HISTORY</source>
        <translation>TESTHISTORIE</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>JUSTIERHISTORIE</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>AKTIVITÄTSPROTOKOLL</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>SERVICEHISTORIE</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>SOFTWAREHISTORIE</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>WÄGEPROFIL GEÄNDERT</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>PRÜFGEWICHT ANGELEGT</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>PRÜFGEWICHT GEÄNDERT</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>PRÜFGEWICHT GELÖSCHT</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>DATUM/UHRZEIT GEÄNDERT</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>WAAGE ZURÜCKGESETZT</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>BENUTZERPASSWORT GEÄND.</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>BENUTZERVERW. AKTIVIERT</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>BENUTZERVERW. DEAKTIVIERT</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>BENUTZER ANGELEGT</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>BENUTZER GEÄNDERT</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>BENUTZER GELÖSCHT</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>GRUPPE GEÄNDERT</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>JUSTIERUNG GEÄNDERT</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>ROUTINETEST GEÄNDERT</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>WAAGE ENTSPERRT</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>WAAGE GESPERRT (ROUTINETEST)</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>WAAGE GESPERRT (JUSTIERUNG)</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>WAAGE GESP. (BENUTZER)</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>LIBELLENZENTRIERUNG</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>WAAGE EINGESCHALTET</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>DATUMS-/ZEITFORMAT GEÄNDERT</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Hilfsflüssigkeit</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Dichtewert Hilfsflüssigkeit</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Dichteeinheit Hilfsflüssigkeit</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>ZRT-Eichstatus</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Sehr stabil</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Sehr instabil</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>%n Minute warten</numerusform>
            <numerusform>%n Minuten warten</numerusform>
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
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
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
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
</TS>
