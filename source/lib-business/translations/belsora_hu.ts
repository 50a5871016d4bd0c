<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>VISSZAMÉRÉS BEÁLL.</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>VISSZAMÉRÉS</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>MÉRÉS</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>DARABSZÁMLÁLÁS</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>RECEPTÚRA</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>DINAMIKUS MÉRÉS</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>SŰRŰSÉG</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>DIFFERENCIÁLIS MÉRÉS</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>ELLENŐRZŐ MÉRÉS</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>ÖSSZEGZÉS</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>VISSZAMÉRÉS</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>ÉRZÉKENYSÉGTESZT EREDM.</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>ISMÉTELH. TESZT EREDM.</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>EXCENTR. TESZT EREDM.</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>BELSŐ JUST. EREDMÉNYE</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>KÜLSŐ JUST. EREDMÉNYE</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Rendszer belső</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Mérlegazonosító</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Mérési profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Utolsó justírozás</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Utolsó rutintesztek</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teszt</translation>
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
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nem felelt meg</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>ÖSSZEFOGLALÁS</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Belső</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Külső használata</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Mérleg justírozva</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Saját</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Határérték-túllépés</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Figy.hat.-on kívül</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Vasárnap</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Nincs preferencia</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Második</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Harmadik</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Negyedik</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Első</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hetente</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Kéthetente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Havonta</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Kéthavonta</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Negyedévente</translation>
    </message>
    <message>
        <source>Twiceperyear</source>
        <translation>Félévente</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Évente</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Naponta</translation>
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
        <translation>Info t.</translation>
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
        <translation>Cél</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tűr.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöb</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Darabtömeg:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Kézi darabtömeg:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referencia PCS</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Referencia-átlag</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Folyadék:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Desztillált víz</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Mérési idő</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Indítási mód</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Különbség</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Előjel nélküli</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Előjeles</translation>
    </message>
    <message>
        <source>Result State</source>
        <translation>Eredmény áll.</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT hitelesített</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Brevolt áll.</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Tűrés áll.</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Szint áll.</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Kívül</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>tűrésen belül (célon)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>nem meghat. tűrés</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>tűrésen belül</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>tűrés felett</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>tűrés alatt</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Darabszám</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Átlag</translation>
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
        <translation>Terjedelem</translation>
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
        <translation>Összesen</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>N összesen</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>T összesen</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>G összesen</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Sűrűség:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Tömeg levegőben:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Tömeg folyadékban:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Mintatérf.</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Részeredmény</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>ALÁÍRÁS</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Tényleges</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Megszakítva (nem üres)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Megszakítva (instabil)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Cellahőm.</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinált súly</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrekció</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Közép. elt.</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Elt.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Elt. (ahogy talált)</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Elt. (ahogy hagyott)</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Külső</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ettől</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Szint az indításkor</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Szintezés</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Köv. kalibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Névleges</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POZÍCIÓ</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>EREDMÉNY</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Megszakítás oka</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>Készlet sz.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Szórás</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Hőm.</translation>
    </message>
    <message>
        <source>Test as found</source>
        <translation>Teszt ahogy talált</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>Teszt ahogy hagyott</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Teszteredmény</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Tesztsúly</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Eddig</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Kiváltó ok</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Felhasználói ID</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nulla</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nem felelt meg</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Határérték-túllépés</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>ÉRZÉKENYSÉGTESZT - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>ÉRZÉKENYSÉGTESZT - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Felhasználói ID</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>KÜLSŐ JUST. EREDMÉNYE</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>BELSŐ JUST. EREDMÉNYE</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Felhasználói ID</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>ÉRZÉKENYSÉGTESZT - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>ÉRZÉKENYSÉGTESZT - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>SZŰRŐ</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ettől</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Eddig</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>BELSŐ SZERVIZJUST. ER.</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>KÜLSŐ SZERVIZJUST. ER.</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>SZERVIZJUST. EREDMÉNY</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Szerviz dátuma</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Következő szerviz</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technikus</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>SZOFTVERFRISSÍTÉS</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>SZOFTVER-VISSZALÉPTETÉS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Mérőcella</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Szintezés</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Hűtés</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Nagyon stabil</translation>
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
        <translation>Nagyon instabil</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Automatikus / adaptív</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Vasárnap</translation>
    </message>
    <message>
        <source>TEST HISTORY</source>
        <translation>TESZTELŐZMÉNYEK</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>JUSTÍROZÁSI ELŐZMÉNYEK</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>TEVÉKENYSÉGNAPLÓ</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>SZERVIZELŐZMÉNYEK</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>SZOFTVERELŐZMÉNYEK</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>MÉRÉSI PROFIL MÓDOSÍTVA</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>TESZTSÚLY LÉTREHOZVA</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>TESZTSÚLY MÓDOSÍTVA</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>TESZTSÚLY TÖRÖLVE</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>DÁTUM ÉS IDŐ MÓDOSÍTVA</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>MÉRLEG VISSZAÁLLÍTVA</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>FELH. JELSZÓ MÓDOSÍTVA</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>FELHASZNÁLÓKEZELÉS BE</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>FELHASZNÁLÓKEZELÉS KI</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>FELHASZNÁLÓ LÉTREHOZVA</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>FELHASZNÁLÓ MÓDOSÍTVA</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>FELHASZNÁLÓ TÖRÖLVE</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>CSOPORT MÓDOSÍTVA</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>JUSTÍROZÁS MÓDOSÍTVA</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>RUTINTESZT MÓDOSÍTVA</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>MÉRLEG FELOLDVA</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>MÉRLEG ZÁROLVA (RUTINTESZT)</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>MÉRLEG ZÁROLVA (JUSTÍROZÁS)</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>MÉRLEG ZÁROLVA (FELH.)</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>SZINTKÖZÉPPONT-BEÁLL.</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>MÉRLEG BEKAPCSOLVA</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>DÁTUM-/IDŐFORMÁTUM MÓDOS.</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Segédfolyadék</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Segédfolyadék sűrűségértéke</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Segédfolyadék sűrűségének mértékegysége</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>ZRTApproved állapot</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Nagyon stabil</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Nagyon instabil</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Várakozás: %n perc</numerusform>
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
        <translation>már</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>ápr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>máj</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jún</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>júl</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sze</translation>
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
