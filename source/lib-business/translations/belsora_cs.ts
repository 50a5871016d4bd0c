<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>NASTAV. ZPĚTNÉHO VÁŽENÍ</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>ZPĚTNÉ VÁŽENÍ</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>VÁŽENÍ</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>POČÍTÁNÍ KUSŮ</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>RECEPTURA</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>DYNAMICKÉ VÁŽENÍ</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>HUSTOTA</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>DIFERENČNÍ VÁŽENÍ</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>KONTROLNÍ VÁŽENÍ</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>SČÍTÁNÍ</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>ZPĚTNÉ VÁŽENÍ</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>VÝSL. TESTU CITLIVOSTI</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>VÝSL. TESTU OPAKOVATEL.</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>VÝSL. TESTU EXCENTRICITY</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>VÝSL. INTERNÍ JUSTÁŽE</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>VÝSL. EXTERNÍ JUSTÁŽE</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interní systém.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID váhy</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>Sér. č.</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Vážní profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Poslední justáž</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Poslední rutinní testy</translation>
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
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhověl</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nevyhověl</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>SOUHRN</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interní</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Použít externí</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Váha justována</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Překročení meze</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Mimo výstr. meze</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Bez preference</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Třetí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Čtvrtý</translation>
    </message>
    <message>
        <source>First</source>
        <translation>První</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Každé 2 týdny</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Každé 2 měsíce</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Čtvrtletně</translation>
    </message>
    <message>
        <source>Twiceperyear</source>
        <translation>2x ročně</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ročně</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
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
        <translation>Info hm.</translation>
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
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tol.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Práh</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Hmotnost kusu:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Ruční hmotnost kusu:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Reference ks</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Ref. průměr</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Kapalina:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Destilovaná voda</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Doba měření</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Režim spuštění</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Hodn. rozdílu</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Bez znaménka</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Se znaménkem</translation>
    </message>
    <message>
        <source>Result State</source>
        <translation>Stav výsledku</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT ověřeno</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Stav Brevolt</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Stav tol.</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NE OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Mimo</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>v toleranci (na cíli)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>nedefinovaná tolerance</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>v toleranci</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>nad tolerancí</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>pod tolerancí</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Průměr</translation>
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
        <translation>Rozpětí</translation>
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
        <translation>Celkem</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>Celkem N</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>Celkem T</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>Celkem G</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Hustota:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Hmotnost na vzduchu:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Hmotnost v kapalině:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Objem vz.</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Mezivýsledek</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>PODPIS</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Skutečná</translation>
    </message>
    <message>
        <source>At</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Zrušeno (neprázdné)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Zrušeno (nestabilní)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Tepl. snímače</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinované závaží</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekce</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Odch. středu</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Odch.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Odch. před just.</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Odch. po just.</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externí</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Vodováha na začátku</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Příští kalibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Jmenovitá</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POZICE</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>VÝSLEDEK</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Důvod zrušení</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>Č. sady</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Spuštění</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Sm. odch.</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Tepl.</translation>
    </message>
    <message>
        <source>Test as found</source>
        <translation>Test před just.</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>Test po just.</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Výsledek testu</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spouštěč</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID uživatele</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nevyhověl</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Překročení meze</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhověl</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TEST CITLIVOSTI - 1 TB</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TEST CITLIVOSTI - 2 TB</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID uživatele</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>VÝSL. EXTERNÍ JUSTÁŽE</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>VÝSL. INTERNÍ JUSTÁŽE</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID uživatele</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TEST CITLIVOSTI - 1 TB</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TEST CITLIVOSTI - 2 TB</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTR</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>VÝSL. INT. SERV. JUSTÁŽE</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>VÝSL. EXT. SERV. JUSTÁŽE</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>VÝSL. SERVISNÍ JUSTÁŽE</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Datum servisu</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Příští servis</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>ZVÝŠENÍ VERZE SOFTWARU</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>SNÍŽENÍ VERZE SOFTWARU</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Snímač zatížení</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Chlazení</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Velmi stabilní</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilní</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Nestabilní</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Velmi nestabilní</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Automaticky / adaptivně</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>TEST HISTORY</source>
        <translation>HISTORIE TESTŮ</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>HISTORIE JUSTÁŽÍ</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>PROTOKOL ČINNOSTÍ</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>HISTORIE SERVISU</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>HISTORIE SOFTWARU</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>VÁŽNÍ PROFIL ZMĚNĚN</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>TEST. ZÁVAŽÍ VYTVOŘENO</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>TEST. ZÁVAŽÍ ZMĚNĚNO</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>TEST. ZÁVAŽÍ ODSTRANĚNO</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>DATUM A ČAS ZMĚNĚN</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>RESET VÁHY</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>HESLO UŽIVATELE ZMĚNĚNO</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>SPRÁVA UŽIV. AKTIVOVÁNA</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>SPRÁVA UŽIV. DEAKTIVOVÁNA</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>UŽIVATEL VYTVOŘEN</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>UŽIVATEL ZMĚNĚN</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>UŽIVATEL ODSTRANĚN</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>SKUPINA ZMĚNĚNA</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>JUSTÁŽ ZMĚNĚNA</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>RUTINNÍ TEST ZMĚNĚN</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>VÁHA ODBLOKOVÁNA</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>VÁHA BLOK. RUTINNÍM TESTEM</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>VÁHA ZABLOKOVÁNA JUSTÁŽÍ</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>VÁHA BLOK. UŽIVATELEM</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>JUSTÁŽ STŘEDU VODOVÁHY</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>ZAPNUTÍ VÁHY</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>FORMÁT DATA A ČASU ZMĚNĚN</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Pomocná kapalina</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Hodnota hustoty pomocné kapaliny</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Jednotka hustoty pomocné kapaliny</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>Stav ověření ZRT</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Velmi stabilní</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Velmi nestabilní</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Čekat %n minutu</numerusform>
            <numerusform>Čekat %n minuty</numerusform>
            <numerusform>Čekat %n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
    <message>
        <source>Jan</source>
        <translation>led</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>úno</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>bře</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>dub</translation>
    </message>
    <message>
        <source>May</source>
        <translation>kvě</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>čvn</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>čvc</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>srp</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>zář</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>říj</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>pro</translation>
    </message>
</context>
</TS>
