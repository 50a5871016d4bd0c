<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>INSTELLINGEN TERUGWEGEN</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>TERUGWEGEN</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>WEGEN</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>STUKS TELLEN</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>FORMULEREN</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>DYNAMISCH WEGEN</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>DICHTHEID</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>VERSCHILWEGEN</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>CONTROLEWEGEN</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>TOTALISEREN</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>TERUGWEGEN</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>RESULTAAT GEVOEL.TEST</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>RESULTAAT HERHAALB.TEST</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>RESULTAAT EXCENTR.TEST</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RESULTAAT INT. JUSTERING</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RESULTAAT EXT. JUSTERING</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Systeemintern</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Weegschaal-ID</translation>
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
        <translation>Weegprofiel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Laatste justering</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Laatste routinetests</translation>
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
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>OVERZICHT</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Extern gebruiken</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Weegschaal gejusteerd</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Grensoverschrijding</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Buiten waarsch.grenzen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Geen voorkeur</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Tweede</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Derde</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierde</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Tweewekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Tweemaandelijks</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Per kwartaal</translation>
    </message>
    <message>
        <source>Twiceperyear</source>
        <translation>Halfjaarlijks</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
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
        <translation>Streefwaarde</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tol.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Stukgewicht:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Handm. stukgewicht:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referentie ST</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Ref. gemiddelde</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Vloeistof:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Gedestilleerd water</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Meettijd</translation>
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
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Verschilwaarde</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Zonder teken</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Met teken</translation>
    </message>
    <message>
        <source>Result State</source>
        <translation>Resultaatstatus</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT geijkt</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Brevolt-status</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Tol.-status</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>binnen tol. (streefw.)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>tolerantie ongedef.</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>binnen tolerantie</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>boven tolerantie</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>onder tolerantie</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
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
        <translation>Bereik</translation>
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
        <translation>Totaal</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>N totaal</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>T totaal</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>G totaal</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Dichtheid:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Gewicht in lucht:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Gewicht in vloeistof:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Monstervol.</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Tussenresultaat</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>HANDTEKENING</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Werkelijk</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Geann. (niet leeg)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Geann. (instabiel)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Celtemp.</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Gecombineerd gewicht</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ingrijp</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Afw. midden</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Afw.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Afw. as found</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Afw. as left</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Waterpas bij start</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Waterpas stellen</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Volg. kalibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominaal</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITIE</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>RESULTAAT</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Reden annulering</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>Setnr.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Std.afw.</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tarra</translation>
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
        <translation>Testresultaat</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testgewicht</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Gebruikers-ID</translation>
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
        <translation>Nul</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Grensoverschrijding</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>GEVOELIGHEIDSTEST - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>GEVOELIGHEIDSTEST - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Gebruikers-ID</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RESULTAAT EXT. JUSTERING</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RESULTAAT INT. JUSTERING</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Gebruikers-ID</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>GEVOELIGHEIDSTEST - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>GEVOELIGHEIDSTEST - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>RES. INT. SERV.JUSTERING</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>RES. EXT. SERV.JUSTERING</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>RES. SERVICEJUSTERING</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Servicedatum</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Volgende service</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicus</translation>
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
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Weegcel</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Waterpas stellen</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Koeling</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Zeer stabiel</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabiel</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instabiel</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Zeer instabiel</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Automatisch / adaptief</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>TEST HISTORY</source>
        <translation>TESTHISTORIE</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>JUSTEERHISTORIE</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>ACTIVITEITENLOGBOEK</translation>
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
        <translation>WEEGPROFIEL GEWIJZIGD</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>TESTGEWICHT AANGEMAAKT</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>TESTGEWICHT GEWIJZIGD</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>TESTGEWICHT VERWIJDERD</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>DATUM/TIJD GEWIJZIGD</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>WEEGSCHAAL GERESET</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>WACHTW. GEBR. GEWIJZIGD</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>GEBR.BEHEER GEACTIVEERD</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>GEBR.BEHEER GEDEACTIVEERD</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>GEBRUIKER AANGEMAAKT</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>GEBRUIKER GEWIJZIGD</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>GEBRUIKER VERWIJDERD</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>GROEP GEWIJZIGD</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>JUSTERING GEWIJZIGD</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>ROUTINETEST GEWIJZIGD</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>WEEGSCHAAL GEDEBLOKKEERD</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>GEBLOKKEERD DOOR ROUTINETEST</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>GEBLOKKEERD DOOR JUSTERING</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>GEBLOKK. DOOR GEBRUIKER</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>LIBELCENTRERING</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>WEEGSCHAAL INGESCHAKELD</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>DATUM-/TIJDNOTATIE GEWIJZIGD</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Hulpvloeistof</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Dichtheidswaarde hulpvloeistof</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Dichtheidseenheid hulpvloeistof</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>ZRT-ijkstatus</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Zeer stabiel</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Zeer instabiel</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>%n minuut wachten</numerusform>
            <numerusform>%n minuten wachten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
</context>
</TS>
