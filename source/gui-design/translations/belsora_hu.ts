<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Kiadás</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Bizt. mentés</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállít</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Alkalmazások</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justírozások</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tesztek</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Indítási események</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Ütemezés</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Mérleg</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Mérleginformációk</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Szerviz- és támogatási információk</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Mérlegazonosító</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Bejelentkezett felhasználó</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Szoftver – OIML-releváns</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Szoftver - Egyéb</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Szoftver</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardver</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Végfelhasználói licencszerződés</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Licencinformációk</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Szervizinformációk</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Szervizkapcsolat</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Szervizkérés</translation>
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
        <translation>Szintezési segéd</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Felhasználókezelés</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Karbantartás</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Mérleg zárolása</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Szintezési segéd</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Karbantartás</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Csatlakozás az eszközhöz, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Eszközök keresése...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> minta</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> minta</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> befejezve</translation>
    </message>
</context>
<context>
    <name>DynamicWeighing_ResultView</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Végfelhasználói licencszerződés</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>A licencszerződés bármikor elolvasható a Mérleginformációk menüpontban.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Egy példány a mérleggel szállított dokumentumok között is megtalálható.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Elfogadom a licencszerződés feltételeit</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>minta</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>minta</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Mérleg</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfészek</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Eszközök /
nyomtatók</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Szolgáltatások</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Mérés / Minőség</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Kiadás</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Dátum / Idő / Nyelv</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Képernyő / Glimbar / Hang</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Képernyő / Hang</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Justírozások futtatása</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Tesztek futtatása</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Alkalmazások konfigurálása</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Eredmények elvetése</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Előzmények megjelenítése</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Minőségirányítás</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Felhasználókezelés</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Aktív (mind)</translation>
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
        <source>Group name</source>
        <translation>Csoportnév</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Hozzárendelt felhasználók</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Tevékenységi jogosultságok</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Alkalmazások futtatása</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Általános konfigurációs jogosultságok</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 karakter - egyedi név</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n órával a teszt előtt</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Azonnali</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automatikus, stabil (nulla nélkül)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automatikus, stabil (nullával)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automatikus, stabil</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Folyamatos</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Nulla nélkül</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Nullával</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kábel leválasztva</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Vonalkódolvasó</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Második kijelző</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Lábkapcsoló</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Beírás a kurzorhoz</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL szolgáltatás</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle mérleg</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 átalakító</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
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
        <translation>7/Páros</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Páratlan</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Nincs</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Nincs</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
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
        <translation>Dazudorez parancsok 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez parancsok 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>SZÓKÖZ</translation>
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
        <translation>Klasszikus mérlegek</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Mérlegbeállítások</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Felhasználókezelés</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Alkalmazásbeállítások</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Minőségi beállítások</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Saját</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Darabszámlálás</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Százalékos mérés</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptúra</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dinamikus mérés</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Sűrűség</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenciális mérés</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipettaellenőrzés</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ellenőrző mérés</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Szorzás szabad tényezővel</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Osztás szabad tényezővel</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Rutinteszt</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Visszamérés</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Gyártás</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Érzékenységteszt</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Ismételhetőségi teszt</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentricitási teszt</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>SanityCheck teszt</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Külső justírozás</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Belső justírozás</translation>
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
        <translation>Brevolt-teszt</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>Érintőképernyő-beállítás</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>Elektronikus szintezés beállítása</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Cal motor teszt</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive felhasználói módban</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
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
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profil 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>Elfogadási tartomány ± %-ban</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Számlálás</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Százalékos
mérés</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Recep-
túra</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Dinamikus
mérés</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Sűrűség</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Differenciális
mérés</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Pipetta-
ellenőrzés</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Ellenőrző
mérés</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Tényezős
mérés</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Vissza-
mérés</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Érzékenység</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Ismétel-
hetőség</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricitás</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Külső</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Belső</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>Külső
(KI)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Belső
(KI)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Mind KI</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Mezőnév</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Régi érték</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Új érték</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kulcs</translation>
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
        <source>Level center adjustment done</source>
        <translation>Szintközéppont-beállítás elvégezve</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Szintközéppont-beállítás visszavonva</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Felhasználói jelszó módosítva</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Mérleg alaphelyzetbe állítva</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Dátum/idő módosítva</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Dátum- és időformátum módosítva</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Dátum-/időformátum</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Bekapcsolás</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Felhasználó létrehozva</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Felhasználó törölve</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Felhasználó módosítva</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>BE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Hozzárendelt csoport</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Felhasználói nyelv</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Utónév</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Vezetéknév</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Alkalmazások futtatása</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Justírozások futtatása</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Tesztek futtatása</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Alkalmazások konfigurálása</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Előzmények megjelenítése</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Eredmények elvetése</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Minőségirányítás</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Felhasználókezelés</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Visszamérés</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ellenőrző mérés</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Számlálás</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Sűrűség</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenciális mérés</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dinamikus mérés</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Tényezős mérés</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptúra</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Százalékos mérés</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipettaellenőrzés</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Csoport módosítva</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Csoportnév</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Justírozás módosítva</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justírozás</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Mérési profil</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Justírozási stratégia</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Külső justírozás</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Belső justírozás</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>„Ahogy találtuk” teszt</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>„Ahogy hagytuk” teszt</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Ellenőrzési határ állapota</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ellenőrzési határ</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Figyelmeztetési határ</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Figyelmeztetési határ állapota</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Hibakezelés</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Tervezés</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Indítás hőmérséklet-változás után</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Indítás szintezés után</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Indítás bekapcsolás után</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Tervezési ütemterv</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>state</source>
        <translation>állapot</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Preferált napok</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Hibakezelés állapota</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Tervezés állapota</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Tervezés típusa</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Értesítés</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferált nap</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>A nap előfordulása</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Rutinteszt módosítva</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Rutinteszt</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Érzékenységteszt</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Edény tárázása</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>1. tesztpont - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>2. tesztpont állapota</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>2. tesztpont - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Ismételhetőségi teszt</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Ismétlések száma</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentricitási teszt</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Tesztsúly létrehozva</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Tesztsúly</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Tesztsúly törölve</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Tesztsúly módosítva</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Tesztsúly neve</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Tesztsúly azonosítója</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Súlykészlet azonosítója</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Tényleges tömeg</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Következő kalibrálási dátum állapota</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Tesztsúlyok</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Mérési profil módosítva</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>%1 mérési profil állapota</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilnév</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Legkisebb nettó tömeg állapota</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Legkisebb nettó tömeg</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Mérési mód</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Nullpont-sodródás kompenzálása</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Értékfelszabadítás</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Kijelzési felbontás</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Jelző állapota</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Jelző szövege</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Jelző színe</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Kalibrálási tanúsítvány állapota</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrálási tanúsítvány azonosítója</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrálás dátuma</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Dátum és idő módosítva</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Felhasználókezelés aktiválva</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Felhasználókezelés deaktiválva</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Mérleg zárolva rutinteszt miatt</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Mérleg zárolva justírozás miatt</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Mérleg zárolva felhasználó által</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Mérleg zárolása feloldva</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Szintközéppont-beállítás</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Mérleg bekapcsolása</translation>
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
        <source>First</source>
        <translation>Első</translation>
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
        <source>Daily</source>
        <translation>Naponta</translation>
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
        <source>Twice a year</source>
        <translation>Évente kétszer</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Évente</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Nagyon gyors</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Gyors és megbízható</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Megbízható</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Nagyon megbízható</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Nincs justírozás</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzális</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Adagolás</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Érzékelő mód</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Fekete</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fizikai kapcsolat</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudráta</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bitek/paritás</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Adatfolyam</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stopbit</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Terméknév</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nulla</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Kiadás / Indítás / Folytatás</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkció</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB-eszköz</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Eszköztípus</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Fizikai kapcsolat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Justírozási stratégia</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Nincs justírozás</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Külső justírozás</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Belső justírozás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>alapértelmezett</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Ellenőrzés</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Figyelmeztetés</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Ellenőrzési határ %-ban</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Figyelmeztetési határ %-ban</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Hibakezelés</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>A funkció automatikusan zárolja a mérleget, ha a justírozás sikertelen.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>A funkció nem érhető el.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Kapcsolja BE a felhasználókezelést, ha használni szeretné a funkciót.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Hőmérséklet-változás</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Idő (ütemezett)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Szintezés</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Saját</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specifikáció</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Keze-
lés</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Külső justírozás</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Belső justírozás</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Kezelés</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Jelentés konfigurálása</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Fő konfiguráció</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Mérési profil</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Legkisebb nettó tömeg</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Fejléc és lábléc</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Mérleginformációk</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Minőségi információk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Mérleg justírozva</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cellahőmérséklet</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Justírozás kezdete</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrekció</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Tesztsúly azonosítója</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Tényleges tömeg</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Súlykészlet azonosítója</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tesztsúly típusa</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Kiváltó ok</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Figyelmeztetési határ</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ellenőrzési határ</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>„Ahogy találtuk” teszt eltérése</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>„Ahogy találtuk” teszt eredménye</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>„Ahogy hagytuk” teszt eltérése</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>„Ahogy hagytuk” teszt eredménye</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Módszer</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Külső justírozás</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Belső justírozás</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Szervizjustírozás</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Megfelelt (figyelmeztetés)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Megszakítva (felhasználó)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Megszakítva (érvénytelen előterhelés)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Megszakítva (túl nagy sodródás)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Megszakítva (instabil tömeg)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinált súly</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Nem végezték el</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Hőmérséklet-változás</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Idő (ütemezett)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Szintezés</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Külső szerviz-érzékenységjustírozás</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>3 pontos külső szerviz-linearitásjustírozás</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>5 pontos külső szerviz-linearitásjustírozás</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Belső felhasználói érzékenységjustírozás</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>3 pontos belső felhasználói justírozás</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Belső szerviz-érzékenységjustírozás</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>3 pontos belső szerviz-linearitásjustírozás</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Szerviz-standardjustírozás</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Saját</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Figyelmeztetési határokon kívül</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nem felelt meg</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Minták</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>Azonosítók</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Azonosítók</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nincsenek eredmények.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Előző elemek megjelenítése</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Következő elemek megjelenítése</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> különbség</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> különbség</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> minta</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> minta</translation>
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
        <source>Average x</source>
        <translation>Átlag x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Szórás</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. szórás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Különbség mértékegysége</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Százalék (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Abszolút százalék (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>ATRO nedvességtartalom (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>ATRO szárazanyag-tartalom (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% tizedesjegyei</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Különbség értéke</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Előjel nélkül (abszolút érték)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Előjeles</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Visszamérések</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 mintánként</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Mérési sorrend</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Előbb a kezdetiek</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Mintáról mintára</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>Bármely mintára mindig lehet navigálni.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Indítási mód</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automatikus – 3 másodperc után</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Mérés</translation>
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
        <source>Main</source>
        <translation>Fő</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>ID-formátum</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatizálás</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Számlálás</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptúra</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dinamikus mérés</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Sűrűség</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenciális mérés</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ellenőrző mérés</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Visszamérés</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Gyártás</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Mérés konfigurálása</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Jelentés konfigurálása</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Fő konfiguráció</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Cél és tűrések</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Céltömeg</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tűrések</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tűrés</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Időbélyeg]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mintaazonosító</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Sorozat / Statisztika</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Információs tömeg</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Mérési profil</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Legkisebb nettó tömeg</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Tömegrögzítési mód</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Mérési sorozat</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Statisztikai számítások</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Elfogadási tartomány</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Automatikus nullázás</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Automatikus tárázás</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Előre beállított tára</translation>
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
        <source>Recall weight</source>
        <translation>Tömeg előhívása</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Fejléc és lábléc</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Mérleginformációk</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Minőségi információk</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Feladatinformációk</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Eredmény részletes adatai</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tömeg</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>Hitelesített mód</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Belső justírozás - Befejezési lehetőségek</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Justírozás kényszerítése („Ahogy találtuk” teszt nélkül)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Befejezés justírozás nélkül</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Preferált napok</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Tervezés - Indítási események</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Tervezés - Ütemezés</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Indítás hőmérséklet-változás után</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Indítás szintezés után</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Indítás bekapcsolás után</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Kezdési idő</translation>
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
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Kezdési idő</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Automatikus nullázás - Küszöb (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Automatikus nullázás mértékegysége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Részeredmény</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Visszamérés</translation>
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
        <translation>Nem OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>A legkisebb nettó tömeg alatt</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Kizárva a statisztikából</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Eredmény állapota</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Különbség</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettó tömeg</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttó tömeg</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Legkisebb nettó tömeg állapota</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Edény tárázása</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Különbség mértékegysége</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% tizedesjegyei</translation>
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
        <source>Difference value</source>
        <translation>Különbség értéke</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Kezdeti értékek a méréshez</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Mérési sorozat indítása</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Mérés indítása</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Helyezze fel a mintát az elfogadáshoz</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Helyezze fel a mintát, és fogadja el</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Tömeg rögzítése...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Helyezze fel a kezelt mintát az elfogadáshoz</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Helyezze fel a kezelt mintát, és fogadja el</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Ellenőrizze az értékeket, és fejezze be az eredmény megjelenítéséhez</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Mérés és sorozat folytatása</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Mérés folytatása</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Mérési sorozat folytatása</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Következő mérés indítása</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Tárolási korlát elérve</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Utolsó érték törlése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Biztonsági mentés adatainak előkészítése, kérem, várjon...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Javítási adatok biztonsági mentése</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Biztonsági mentés adatainak exportálása, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Javítási adatok biztonsági mentése</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Fájlnév és hely</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Törölje a fájlokat ezen az útvonalon, és próbálja újra!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Mérleg menü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Vonalkódolvasó</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fizikai kapcsolat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-eszköz</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Eszközazonosító</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Párosítási kód</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Folytassa a párosítási kód elfogadásához.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-eszköz</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Nem található eszköz.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Győződjön meg arról, hogy a hozzáadni és csatlakoztatni kívánt eszköz felderíthető és hatótávolságon belül van.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth-azonosító</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-eszköz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-eszköz</translation>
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
        <translation>Bluetooth-azonosító</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Leválasztva</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>Nincs elérhető eszköz/szolgáltatás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Mezőelválasztó</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Tömegrögzítési mód</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Folyamatos</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>A célérték %1 %-a</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Ellenőrzési küszöb</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Céltömeg (%1)</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tűrések (%1)</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tűrés (%1)</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tűrés (%1)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Tűr.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Tűr.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Tűr.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingThresholdSettingPresenter_C</name>
    <message>
        <source>Check threshold</source>
        <translation>Ellenőrzési küszöb</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>A célérték %-ában</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Érték állapota nem meghatározott</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Érték a tűrés alatt</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Érték a tűrésen belül</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Érték a tűrés felett</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Kiadás...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Helyezze fel a következő mintát az eredmény hozzáadásához</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Helyezze fel a mintát az eredmény hozzáadásához</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Helyezze fel a következő mintát, és adja hozzá az eredményt</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Helyezze fel a mintát, és adja hozzá az eredményt</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Mérési sorozat indítása</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Mérési sorozat folytatása</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Vegye le a mintát</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Tárolási korlát elérve</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Tesztsúly neve</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Nincs megfelelő tesztsúly.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Határozzon meg legalább 2 darab %1 vagy jobb osztályú súlyt</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Tesztsúlyok (%1 vagy jobb)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>1. leírás</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>2. leírás</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>3. leírás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Címinformációk</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Mérleginformációk</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Feladatinformációk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>alapértelmezett</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Ellenőrzés</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Figyelmeztetés</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Ellenőrzési határ, </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Figyelmeztetési határ, </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>± Ellenőrzési/figyelmeztetési határ mértékegysége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Tesztsúlyok törlése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Segédfolyadék sűrűsége g/cm3-ben</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Segédfolyadék neve</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Desztillált víz</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Segédfolyadék</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Folyadék sűrűsége</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Szilárd anyag sűrűsége</translation>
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
        <translation>Nem OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>A legkisebb nettó tömeg alatt</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Kizárva a statisztikából</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Eredmény állapota</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Sűrűség</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Tömeg levegőben</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Tömeg folyadékban</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Minta térfogata</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Segédfolyadék neve</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Segédfolyadék sűrűsége</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettó tömeg</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttó tömeg</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Legkisebb nettó tömeg állapota</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Desztillált víz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n tizedesjegy</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Sűrűség eredménye</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Hőmérséklet °C-ban</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Szilárd</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Folyadék</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Meghatározás típusa</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 tizedesjegy</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 tizedesjegy</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 tizedesjegy</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 tizedesjegy</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 tizedesjegy</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 tizedesjegy</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Sűrűség eredménye</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Kezdeti értékek a méréshez</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Desztillált víz</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Segédfolyadék</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Segédfolyadék sűrűsége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Mérési sorozat indítása</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Mérés indítása</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Készítse elő a mérleget, és fogadja el a tárázáshoz</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Helyezze a mintát a mérőtányérra, és fogadja el</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Helyezze a mintát a segédfolyadékba, és fogadja el</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Következő mérés indítása</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Mérési sorozat folytatása</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Tárolási korlát elérve</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Desztillált víz</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Előkészítés</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Tömeg levegőben</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Tömeg folyadékban</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 karakter</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Minta</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Sorozat</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Alapértelmezett érték</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Időbélyeg]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatikus érték</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Beviteli kérdés</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 karakter</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Párosítási kód</translation>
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
        <translation>8/Nincs</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Nincs</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Páros</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Páratlan</translation>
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
        <translation>Nincs</translation>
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
        <translation>Nulla</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Kiadás / Indítás / Folytatás</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkció</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Sorvég</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudráta</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bitek és paritás</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Adatfolyam</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stopbit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>alapértelmezett</translation>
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
        <translation>További minták</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 karakter - egyedi érték</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Kezdeti mérések befejezve</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Az összes kezdeti tömegérték rögzítve.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Folytassa a végső mérésekkel.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>Szükség esetén koppintson a „ + ” gombra további minták hozzáadásához.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Kizárva a statisztikából</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Eredmény állapota</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nem OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Különbség</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Különbség %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nyers</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigált</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettó tömeg</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttó tömeg</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Legkisebb nettó tömeg állapota</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>A legkisebb nettó tömeg alatt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Kezdeti</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nyers</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigált</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Minták</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>Azonosítók</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Azonosítók</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> befejezve</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nincsenek eredmények.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Előző elemek megjelenítése</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Következő elemek megjelenítése</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> különbség</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> különbség</translation>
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
        <source>Average x</source>
        <translation>Átlag x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Szórás</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. szórás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Kezdeti</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nyers</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigált</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Keresés:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Találat: %n mintaszámban</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n mintaazonosító</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Nincs találat.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Előző elemek megjelenítése</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Következő elemek megjelenítése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Kizárva a statisztikából</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Eredmény állapota</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nem OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Különbség</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Különbség %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nyers</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigált</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettó tömeg</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttó tömeg</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Legkisebb nettó tömeg állapota</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>A legkisebb nettó tömeg alatt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Előző elemek megjelenítése</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Következő elemek megjelenítése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Nincsenek bejegyzések.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Minták – Nincs befejezve (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Folytatás a méréssel</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Tovább a méréshez</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Nincs találat.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Keresés:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Találat: %n mintaszámban</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n mintaazonosító</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>Tára, kezdeti</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Kezdeti</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Tára, kezdeti, végső</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Kezdeti, végső</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Tára, kezdeti, 1. végső</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Kezdeti, 1. végső</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Tára, kezdeti, 1./2. végső</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Kezdeti, 1./2. végső</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Tára, kezdeti, 1./2./3. végső</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Kezdeti, 1./2./3. végső</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Az összes mért tömegérték visszaállítása</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 minta kiválasztva</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Nincsenek bejegyzések.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Előző elemek megjelenítése</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Következő elemek megjelenítése</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nyers</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigált</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Keresés:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Találat: %n mintaszámban</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n mintaazonosító</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Nincs találat.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Előző elemek megjelenítése</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Következő elemek megjelenítése</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Kezdeti</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nyers</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigált</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Minták</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Kizárva a statisztikából</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Eredmény állapota</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nem OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Különbség</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Különbség %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Nyers</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigált</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettó tömeg</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttó tömeg</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Legkisebb nettó tömeg állapota</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>A legkisebb nettó tömeg alatt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Keresés mintaazonosítóban vagy mintaszámban</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Keresés mintaszámban</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Minták</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 mintánként</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Visszamérések</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hozzáadva</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Mérési sorrend</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Mintáról mintára</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Előbb a kezdetiek</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Kiömlési korrekció</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Edény tárázása</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Különbség mértékegysége</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% tizedesjegyei</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Különbség értéke</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Előjeles</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Előjel nélküli</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Kezdeti értékek a méréshez</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Nincs konfigurált vagy aktivált kiadási eszköz/szolgáltatás. A differenciális mérés eredményeinek kiadása nem lehetséges.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Differenciális mérés befejezése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Készítse elő a mintákat, és indítsa el a differenciális mérést</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Differenciális mérés folytatása</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Ellenőrizze az eredményeket, és fejezze be a differenciális mérést</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Helyezze fel a(z) %1. mintát, és fogadja el</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Helyezze fel a(z) %1. mintát az elfogadáshoz</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Helyezze fel a(z) %1. kezelt mintát (%2), és fogadja el</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Helyezze fel a(z) %1. kezelt mintát (%2) az elfogadáshoz</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Helyezze fel a(z) %1. kezelt mintát, és fogadja el</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Helyezze fel a(z) %1. kezelt mintát az elfogadáshoz</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Vegye le a mintát, és folytassa</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Vegye le a mintát a folytatáshoz</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Tömeg rögzítése...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Vegye le a mintát a kiömlési korrekció alkalmazásához</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Vegye le a mintát a kiömlési korrekció alkalmazásához, és folytassa</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Kiömlési korrekció alkalmazása...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Kiömlési korrekció alkalmazva – Folytassa</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Kiömlési korrekció sikertelen – Folytassa</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Ellenőrizze az eredményt – Vegye le a mintát, és folytassa</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Ellenőrizze az eredményt – Vegye le a mintát a folytatáshoz</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Kezdeti tömeg (nyers)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Kezdeti tömeg (korrigált)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Befejezett minták (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Mintáról mintára</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Előbb a kezdetiek</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Minta hozzáadása</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Utolsó érték törlése</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n minta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Tizedesjel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Sorvégi karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Mezőelválasztó</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Beírás a kurzorhoz</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfész</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>Előjel</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Mindig</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Csak negatív értékek</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Mérési időtartam másodpercben</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Mintatára</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>Az eredmény után a mérleg automatikusan tárázik, amikor a mintát leveszik a mérőtányérról.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>másodperc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>3 másodperc után</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Mérési időtartam</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Indítási mód</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Kezdeti értékek a méréshez</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Sorozat / Statisztika</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Mintatára</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Minta levételekor</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Általános mérésautomatizálás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát a mérési sorozat indításához</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát a mérés indításához</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát, és indítsa el a mérési sorozatot</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát, és indítsa el a mérést</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát a mérési sorozat folytatásához</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát a mérés folytatásához</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát, és folytassa a mérési sorozatot</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát, és folytassa a mérést</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát a következő mérés indításához</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a mintát, és indítsa el a következő mérést</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Dinamikus tömeg rögzítése...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Tárolási korlát elérve</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Helyezze fel a mintát a következő mérés indításához</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Helyezze fel a mintát, és indítsa el a következő mérést</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Helyezze fel a mintát a mérési sorozat indításához</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Helyezze fel a mintát, és indítsa el a mérési sorozatot</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Helyezze fel a mintát a mérés indításához</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Helyezze fel a mintát, és indítsa el a mérést</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>second</source>
        <translation>másodperc</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>másodperc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Kiadás</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Végeredmény</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Vegye le a mintát a befejezéshez és a tárázáshoz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentricitási teszt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Tesztpont</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyt - A tányér közepe</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyokat, és erősítse meg - A tányér közepe</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyt - Bal felső sarok</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyokat, és erősítse meg - Bal felső sarok</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyt - Bal alsó sarok</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyokat, és erősítse meg - Bal alsó sarok</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyt - Jobb felső sarok</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyokat, és erősítse meg - Jobb felső sarok</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyt - Jobb alsó sarok</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyokat, és erősítse meg - Jobb alsó sarok</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Tesztpozíció</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Ürítse ki a mérőtányért</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teszt folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Tömeg a nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Tömeg a tárázási tartományon kívül</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justírozás</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Tesztsúly</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nincs megfelelő tesztsúly</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Készítse elő a tesztsúlyt, és indítsa el</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Készítse elő a tesztsúlyokat, és indítsa el</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Ürítse ki a mérőtányért az eredmény megjelenítéséhez</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Ürítse ki a mérőtányért, és erősítse meg az eredmény megjelenítéséhez</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Üres sorok</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 karakter</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Forduljon a szervizképviselőhöz.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Ha a probléma továbbra is fennáll, forduljon a szervizképviselőhöz.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Ellenőrizze az összes csatlakozást, és próbálja újra a kiadást.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Nincs elég szabad tárhely az USB-tárolóeszközön.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>A fájl exportálása nem lehetséges.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Csatlakoztasson egy másik USB-tárolót, és próbálja újra a kiadást.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>A tárolóeszköz valószínűleg írásvédett.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>A fájl exportálása USB-tárolóra nem lehetséges.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Ellenőrizze a tárolót és a mappát, és próbálja újra a kiadást.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>A tárolóeszköz vagy az exportálási mappa valószínűleg írásvédett.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>A fájl exportálása fájlkiszolgálóra nem lehetséges.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Hiba történt az exportálás során.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Az adatok átvitele a Beírás a kurzorhoz funkcióba nem lehetséges.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Az adatok átvitele a QZ-KVEL felé nem lehetséges.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Az adatok átvitele a Trovanelle mérlegre nem lehetséges.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Hiba történt az adatátvitel során.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>A nyomtatás nem lehetséges.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>A nyomtatás USB-nyomtatóra nem lehetséges.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>A nyomtatás hálózati nyomtatóra nem lehetséges.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Hiba történt a nyomtatás során.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritikus hiba</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Nem kritikus hiba</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Nem lehetséges a kommunikáció a mérőcellával</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Nem lehetséges a kommunikáció a szintérzékelővel</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Váratlan szoftverkivétel</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Szintérzékelő hibája</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>A mérleg szintje nem határozható meg.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Adatmemória-hiba.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Programmemória-hiba.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Hibás cellaadatok.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Órával kapcsolatos hibák</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Az árnyékolás nincs megfelelően felszerelve a csatlakozókhoz képest</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Hibás mérőcellamárka.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Hibás típusadatkészlet.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Nincs standard kalibrálás.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Hőmérséklet-érzékelő hibája.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Hibás hitelesítési szempontból releváns azonosítás.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>A kommunikáció a mérőcellával nem lehetséges.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>A kommunikáció a szélvédővel nem lehetséges.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Típusadatok sérültek.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Cellaadatok sérültek.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Forrás: %1, esemény: %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Kapcsolja ki, majd újra be a mérleget.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exportálás sikertelen</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Átvitel sikertelen</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Nyomtatás sikertelen</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Váratlan hiba</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Dátum és idő elveszett</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Váratlan indítási probléma</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Hibás felhasználói adatok</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Rendszerhiba</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Az akkumulátoros tápellátás megszűnt.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Folytassa a dátum és az idő beállításával.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Hiba történt a mérleg indításakor.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Egyes adatokat nem sikerült helyesen beolvasni a memóriából.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>A készülék alaphelyzetbe áll és újraindul.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Felhasználói adatok sérültek.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Egyes felhasználói beállításokat nem sikerült helyesen beolvasni.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Hiba típusa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Beállítások alkalmazása, kérem, várjon...</translation>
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
        <translation>DNS-kiszolgáló</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Hálózati konfiguráció lekérése...</translation>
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
        <translation>Állomásnév</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Hálózati konfiguráció</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Alapértelmezett átjáró</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Alhálózati maszk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Nincs hozzárendelve</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Állomásnév</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Hálózati konfiguráció</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Alhálózati maszk</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS-kiszolgáló</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Alapértelmezett átjáró</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Vonalkódolvasó</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Lábkapcsoló</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Beírás a kurzorhoz</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL szolgáltatás</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle mérleg</translation>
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
        <translation>Adatok és beállítások exportálása</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Fájlnév és hely</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Törölje a fájlokat ezen az útvonalon, és próbálja újra!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Adatok és beállítások exportálása</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Fájl exportálása</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportálás ide</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Fájltípus</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Mezőelválasztó</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Fájl helye</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Exportálás ide</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Adatok előkészítése, kérem, várjon...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Adatok és beállítások exportálása</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Adatok exportálása, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Névleges tömeg mértékegysége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Névleges tömeg (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Külső justírozás</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Megszakítva ([instabil tömeg/felhasználó])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Mérleg justírozva</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cellahőmérséklet</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Justírozás kezdete</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrekció</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Tesztsúly azonosítója</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Tényleges tömeg</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Súlykészlet azonosítója</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tesztsúly típusa</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinált súly</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Specifikáció</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Ürítse ki a mérőtányért az eredmény megjelenítéséhez</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justírozás folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Várakozás stabil tömegre...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyt</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyokat</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Justírozó súly</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nincs megfelelő tesztsúly</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Készítse elő a tesztsúlyt, és indítsa el</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Készítse elő a tesztsúlyokat, és indítsa el</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Ürítse ki a mérőtányért</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Tesztsúly</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>várakozás stabil tömegre</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Hibakezelés</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Mérleg zárolása ... sikertelen teszt után</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfész</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Megadás</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Kiszolgáló neve</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Megosztás neve</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Hitelesítő adatok</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Tartománynév</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Tartománynév</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Beállítások ellenőrzése, kérem, várjon...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Kiszolgáló neve</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Megosztás neve</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Fájltípus</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Lábkapcsoló</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nulla</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Kiadás / Indítás / Folytatás</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fizikai kapcsolat</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkció</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Előző elemek megjelenítése</translation>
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
        <translation>Következő elemek megjelenítése</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> minta</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> minta</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Nettó összesen</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Tára összesen</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Bruttó összesen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Eredmény állapota</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nem OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettó tömeg</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttó tömeg</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Legkisebb nettó tömeg állapota</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Nincs konfigurált vagy aktivált kiadási eszköz/szolgáltatás. A receptúra eredményeinek kiadása nem lehetséges.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Receptúra befejezése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Receptúra indítása</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Helyezze fel a(z) %1. mintát, és adja hozzá az eredményt</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Töltse fel a teljes tömegig, és erősítse meg</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Receptúra folytatása</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Tárolási korlát elérve</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Tömeg rögzítése...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Feltöltési tömeg</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 karakter</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Mérlegazonosító</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Kommunikáció</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Zárolva</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Energiatakarékos mód</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Munkanapok</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Munka kezdete</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Munka vége</translation>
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
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Munka kezdete</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Munka vége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Beállítások - Mérleg</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Beállítások - Interfészek</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Beállítások - Eszközök / nyomtatók</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Beállítások - Szolgáltatások</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kábel leválasztva</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Leválasztva</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>Nincs elérhető eszköz / nyomtató.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Koppintson a „+” gombra perifériás eszközök hozzáadásához és konfigurálásához.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL szolgáltatás</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle mérleg</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Beírás a kurzorhoz</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Vonalkódolvasó</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Második kijelző</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Lábkapcsoló</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Ismeretlen eszköz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Készenlét - Várakozási idő percben</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Általános</translation>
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
        <source>Balance ID</source>
        <translation>Mérlegazonosító</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Várakozás</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Készenlét</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Energiatakarékos mód</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Munka kezdete</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Munka vége</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Munkanapok</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikáció</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Zárolva</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Felhasználókezelés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Felhasználókezelés</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Tesztsúly kiválasztása</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Tesztsúlyok tényleges tömeggel (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Tesztsúly kiválasztása (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Dátum szerint</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Szerviztechnikus szerint</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Felhasználó szerint</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Záró dátum</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Kezdő dátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Szűrés dátum szerint</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Kezdő dátum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Záró dátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Szűrés szerviztechnikus szerint</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Szűrés felhasználó szerint</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (én)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Mérési profil</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Tesztsúly</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justírozás</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teszt</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Szintközéppont-beállítás</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Mérleg bekapcsolása</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Felh.kezelés aktív</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Felh.kezelés inaktív</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Mérleg zárolása feloldva</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Mérleg zárolva</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exportálás sikertelen</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Átvitel sikertelen</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Nyomtatás sikertelen</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Váratlan hiba</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Dátum és idő elveszett</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Váratlan indítási probléma</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Hibás felhasználói adatok</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Külső</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Belső</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Érzékenység</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricitás</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Ismételhetőség</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Justírozási előzmények</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Felhasználó: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Tesztelőzmények</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Szervizelőzmények</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Szerviztechnikus: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Tevékenységnapló</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Szoftverfrissítési előzmények</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Hibanapló</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Dátumtartomány</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Nincsenek bejegyzések.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Következő elemek megjelenítése</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Előző elemek megjelenítése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Tesztelőzmények</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Justírozási előzmények</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Szervizelőzmények</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Tevékenységnapló</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Hibanapló</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Kiadás</translation>
    </message>
    <message>
        <source>items</source>
        <translation>elem</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Kezdő dátum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Záró dátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Justírozási előzmények</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Tesztelőzmények</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Szervizelőzmények</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Tevékenységnapló</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Szoftverfrissítési előzmények</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Hibanapló</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Beállítások alkalmazása, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Azonosítók</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>Azonosító típusa</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Minta</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Sorozat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1 karakter</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Alapértelmezett érték</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Adatok és beállítások importálása</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Adatok és beállítások importálása</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Kapcsolat ellenőrzése, kérem, várjon...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Adatok és beállítások importálása</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Adatok és beállítások importálása</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Nincs elérhető importálási kijelölés.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Importálási kijelölés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>Importálás / Exportálás</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Adatok és beállítások importálása</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Adatok és beállítások exportálása</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Adatok és beállítások importálása</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Nincsenek elérhető importálási fájlok.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Ellenőrizze a tárolót és a fájl helyét.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Elérhető importálási fájlok</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Adatok előkészítése, kérem, várjon...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Adatok és beállítások importálása</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Adatok importálása, kérem, várjon...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Adatok frissítése, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Belső justírozás</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Megfelelt (figyelmeztetés)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>eljárás sikertelen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nem felelt meg</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Mérleg justírozva</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Kiváltó ok</translation>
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
        <source>Cell temperature</source>
        <translation>Cellahőmérséklet</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Justírozás kezdete</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Rendszer belső</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Figyelmeztetési határ</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ellenőrzési határ</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrekció</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>„Ahogy találtuk” teszt eltérése</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>„Ahogy találtuk” teszt eredménye</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>„Ahogy hagytuk” teszt eltérése</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>„Ahogy hagytuk” teszt eredménye</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Nem végezték el</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Justírozás sikertelen - A mérleg zárolva lesz</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>A belső justírozás sikertelen volt.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>A rendszer kijelentkezteti Önt, és a mérleg zárolva lesz.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>A „Minőségirányítás” jogosultsággal rendelkező felhasználók bejelentkezhetnek és feloldhatják a mérleg zárolását. Más felhasználók nem férhetnek hozzá a mérleghez.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Belső justírozás</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Megfelelt (figyelmeztetés)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Megszakítva ([instabil tömeg/túl nagy sodródás/érvénytelen előterhelés/felhasználó])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Figyelmeztetési határokon kívül</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nem felelt meg</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Mérleg justírozva</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Kiváltó ok</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cellahőmérséklet</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Justírozás kezdete</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Figyelmeztetési határ</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ellenőrzési határ</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrekció</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>„Ahogy találtuk” teszt eltérése</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>„Ahogy találtuk” teszt eredménye</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>„Ahogy hagytuk” teszt eltérése</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>„Ahogy hagytuk” teszt eredménye</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Nem végezték el</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Rendszer belső</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>„Ahogy találtuk” teszt</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>„Ahogy hagytuk” teszt</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ellenőrzési határ</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Figyelmeztetési határ</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Hibakezelés</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Mérleg zárolása</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Tervezés</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Indítási események</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Hőmérséklet-változás</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Szintezés</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Bekapcsolás</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Preferált napok</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justírozás folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teszt folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>„Ahogy találtuk” teszt</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>„Ahogy hagytuk” teszt</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Lépés </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Kérem, indítsa el</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Ürítse ki a mérőtányért</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Instabil tömeg</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>„Ahogy találtuk” teszt</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>„Ahogy hagytuk” teszt</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justírozás folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teszt folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>1/3. lépés</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>1/3. lépés - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Ürítse ki a mérőtányért</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Lépés </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Szintközéppont-beállítás</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>A szintjelző középpontjának beállítása meghatározza a libella buborékjának pontos középhelyzetét, és korrigálja az esetleges elmozdulásokat.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Gondosan kövesse az utasításokat.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Megjegyzés: A beállítást csak akkor futtassa, ha a szintezési segéd nem működik megfelelően.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Szintközéppont-beállítás</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Szintközéppont-beállítás elvégezve</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Fő mértékegység</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Karbantartás</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Hitelesített mód</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importálás / Exportálás</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Támogatási fájl mentése</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Szintközéppont-beállítás</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Javítási adatok biztonsági mentése</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Javítási adatok visszaállítása</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Szervizeszköz-kapcsolat (aktív)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Szervizeszköz-kapcsolat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Névleges tömeg mértékegysége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Névleges tömeg (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Tömeg rögzítése...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Átlag</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Helyezze fel a referenciamintát, vagy adja meg az átlagos tömeget</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Tömeg a tartományon kívül (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Referencia (alapértelmezett)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Referencia (kézi)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Referencia (mért)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referencia PCS</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Referencia-átlagtömeg</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Cél és tűrések</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Céltömeg</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tűrések</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tűrés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Céltömeg (%1)</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tűrések (%1)</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tűrés (%1)</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tűrés (%1)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Tűr.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Tűr.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Tűr.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Tömeg rögzítése...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Céltömeg PCS-ben</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Helyezze fel a referenciamintát, és fogadja el a tömeget</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Kiadás...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Mérési sorozat indítása</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Helyezze fel a következő mintát az eredmény hozzáadásához</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Helyezze fel a mintát az eredmény hozzáadásához</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Helyezze fel a következő mintát, és adja hozzá az eredményt</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Helyezze fel a mintát, és adja hozzá az eredményt</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Mérési sorozat folytatása</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Vegye le a mintát</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Tárolási korlát elérve</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justírozás folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>1/5. lépés</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>2/5. lépés</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>3/5. lépés</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>4/5. lépés</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>5/5. lépés</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>A kezdeti nullázás sikertelen!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE leválasztása</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Sluvor-teszt folyamatban, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Előre beállított tára (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Előre beállított tára mértékegysége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fizikai kapcsolat</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudráta</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bitek/paritás</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Adatfolyam</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stopbit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>USB-nyomtató</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>USB-RS232 átalakítós nyomtató</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Hálózati nyomtató</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Bluetooth-nyomtató</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Nincs nyomtató</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Nyomtatás ide</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Nyomtatás típusa</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Szalagnyomtatás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Eredmények kiadása</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Beállítások kiadása</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Előzmények kiadása</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Eredmény kiadása</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Általános beállítások adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>általános beállítások</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Mérési beállítások adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>mérési beállítások</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Ellenőrző mérés beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>ellenőrző mérés beállításai</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Összegzési beállítások adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>összegzési beállítások</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Számlálási beállítások adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>számlálási beállítások</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Dinamikus mérés beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>dinamikus mérés beállításai</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Visszamérés beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>visszamérés beállításai</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Differenciális mérés beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>differenciális mérés beállításai</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Sűrűségbeállítások adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>sűrűségbeállítások</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Érzékenységteszt beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>érzékenységteszt beállításai</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Ismételhetőségi teszt beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>ismételhetőségi teszt beállításai</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Excentricitási teszt beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>excentricitási teszt beállításai</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Receptúra beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>receptúra beállításai</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Külső justírozás beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>külső justírozás beállításai</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Belső justírozás beállításainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>belső justírozás beállításai</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Sűrűségeredmény kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>sűrűségeredmény</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Visszamérés eredményének kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>visszamérés eredménye</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Excentricitási teszt eredményének kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>excentricitási teszt eredménye</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Ismételhetőségi teszt eredményének kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>ismételhetőségi teszt eredménye</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Érzékenységteszt eredményének kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>érzékenységteszt eredménye</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Belső justírozás eredményének kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>belső justírozás eredménye</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Külső justírozás eredményének kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>külső justírozás eredménye</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Sorozateredmények kiadása (%n minta), kérem, várjon...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>sorozateredmények</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Receptúra eredményeinek kiadása (%n minta), kérem, várjon...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>receptúra eredményei</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Összegzési eredmények kiadása (%n minta), kérem, várjon...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>összegzési eredmények</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Differenciális mérés eredményeinek kiadása (%n minta), kérem, várjon...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>differenciális mérés eredményei</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Tesztelőzmények adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>tesztelőzmények</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Justírozási előzmények adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>justírozási előzmények</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Tevékenységnapló adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>tevékenységnapló</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Szervizelőzmények adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>szervizelőzmények</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Szoftverfrissítési adatok kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>szoftverfrissítés</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Felhasználókezelési beállítások adatainak kiadása, kérem, várjon...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>felhasználókezelési beállítások</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Ismeretlen eredmény kiadása, valami hiba történt!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Rögzítési időköz másodpercben</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Kiadás</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Szalagnyomtató</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Nincs nyomtató</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Fájl exportálása</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Adatátvitel</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Kiadási beállítások</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Egyedi eredmények</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Alkalmazásspecifikus</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Munkafolyamat eredményei</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Justírozási eredmények</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Teszteredmények</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Hitelesítési zárójelek</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Megjelenítés a nyomtatásban/fájlban</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Nincs szolgáltatás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL szolgáltatás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL szolgáltatás</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfész</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Parancskészlet</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudráta</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bitek/paritás</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Adatfolyam</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stopbit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Sorvég</translation>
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
        <translation>Hangerő</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Képernyő fényereje</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar fényereje</translation>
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
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Aktív (zöld fény nélkül)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Szélvédő háttérvilágításának fényereje</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Képernyő / Glimbar / Hang</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Képernyő / Hang</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Képernyő fényereje</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Szélvédő háttérvilágításának fényereje</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Hang gombnyomáskor</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Visszajelző hang</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Hang stabilitáskor</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Zöld fény nélkül</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar fényereje</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Tömeg előhívása</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Referencia-átlagtömeg (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Referencia-átlagtömeg mértékegysége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>Referencia PCS</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MAC-cím</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Ismételhetőségi teszt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Ismétlések száma</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Tesztpont</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation>Teszt </translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation>Vegye le a tesztsúlyokat, és erősítse meg a folytatáshoz</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Tárapont</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Ürítse ki a mérőtányért</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teszt folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Tömeg a nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Tömeg a tárázási tartományon kívül</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justírozás</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Tesztsúly</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nincs megfelelő tesztsúly</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Készítse elő a tesztsúlyt, és indítsa el</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Készítse elő a tesztsúlyokat, és indítsa el</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyt</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyokat, és erősítse meg</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Vegye le a tesztsúlyt a folytatáshoz</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Ürítse ki a mérőtányért az eredmény megjelenítéséhez</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Ürítse ki a mérőtányért, és erősítse meg az eredmény megjelenítéséhez</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Ismétlések száma</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Mérlegtípus</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Mérlegazonosító</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Mérleg sorozatszáma</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Mérleginformációk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Fejléc</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Lábléc</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Aláírás</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Üres sorok</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Fejléc és lábléc</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Mérleg minőségi állapotai</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Mérési profil</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Justírozás dátuma/ideje</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Rutinteszt-információk</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Minta minőségi állapotai</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Eredmény állapota</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Brevolt-állapot</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Tűrés állapota</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Minőségi információk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Tára / bruttó tömeg</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Információs tömeg</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Eredmény részletes adatai</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Alkalmazásbeállítások</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Mérés részletei</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Feladatinformációk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Javítási adatok visszaállítása</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Javítási adatok visszaállítása</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Kapcsolat ellenőrzése, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Javítási adatok visszaállítása</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Nincsenek elérhető visszaállítási mappák.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Ellenőrizze a tárolót és a mappa helyét.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Elérhető visszaállítási mappák</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Javítási adatok visszaállítása</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Javítási adatok előkészítése, kérem, várjon...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Javítási adatok visszaállítása, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 karakter - egyedi érték</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Időbélyeg]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Azonosítók</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>A befejezéskor az eredmények törlődnek.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>Az eredményeket kézzel is kiadhatja.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Nincs konfigurált vagy aktivált kiadási eszköz/szolgáltatás. A sorozateredmények kiadása nem lehetséges.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Sorozat befejezése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 karakter - egyedi érték</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 karakter</translation>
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
        <translation>Nem OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>A legkisebb nettó tömeg alatt</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Tűrésen kívül</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Kizárva a statisztikából</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Eredmény állapota</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettó tömeg</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttó tömeg</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Információs tömeg</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Legkisebb nettó tömeg állapota</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Nem meghatározott tűrés</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>Tűrésen belül</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Célértéken</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Tűrés felett</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Tűrés alatt</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referencia PCS</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Ref. átlagtömeg</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>alapértelmezett</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>kézi</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>mért</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Tűrés állapota</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Céltömeg</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tűrés</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Tűrés</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Tűrés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>Az „Érzékenységteszt” sikertelen volt.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>Az „Ismételhetőségi teszt” sikertelen volt.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>Az „Excentricitási teszt” sikertelen volt.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Sikertelen teszt - Lehetséges újrapróbálkozások: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Sikertelen teszt - A mérleg zárolva lesz</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Ha minden újrapróbálkozás sikertelen, a rendszer kijelentkezteti Önt,

és a mérleg zárolva lesz.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>A rendszer kijelentkezteti Önt, és a mérleg zárolva lesz.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>A „Minőségirányítás” jogosultsággal rendelkező felhasználók bejelentkezhetnek és feloldhatják a mérleg zárolását. Más felhasználók nem férhetnek hozzá a mérleghez.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Nem felelt meg</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Megfelelt (figyelmeztetés)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Figyelmeztetési határokon kívül</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Saját</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Szintállapot az indításkor</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cellahőmérséklet</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Teszt kezdete</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Teszt vége</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Figyelmeztetési határ</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ellenőrzési határ</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nulla</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Tömegeltérés</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Tesztpont állapota</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Tesztsúly azonosítója</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Tényleges tömeg</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Súlykészlet azonosítója</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tesztsúly típusa</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinált súly</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>1. tesztpont</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Tesztpont</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>2. tesztpont</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Szórás</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Középponti eltérés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Tényleges tömeg</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Tesztsúly azonosítója</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Súlykészlet azonosítója</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>vagy jobb</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>Mintaazonosító</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Alapértelmezett érték</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatikus érték</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Számláló</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Beviteli kérdés</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Támogatási fájl mentése</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Fájlnév és hely</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Törölje a fájlokat ezen az útvonalon, és próbálja újra!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Előkészítés, kérem, várjon...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Fájl mentése, kérem, várjon...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Támogatási fájl mentése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Második kijelző</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fizikai kapcsolat</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudráta</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bitek/paritás</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Adatfolyam</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stopbit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>Információs tömeg</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>Érzékenységteszt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>1. tesztpont</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>2. tesztpont</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Tesztpont</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>1. tesztpont</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>2. tesztpont</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>1. névleges</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>2. névleges</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Tárapont</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyt</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Helyezze fel a tesztsúlyokat, és erősítse meg</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Ürítse ki a mérőtányért az eredmény megjelenítéséhez</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Ürítse ki a mérőtányért, és erősítse meg az eredmény megjelenítéséhez</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Tömeg a nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Tömeg a tárázási tartományon kívül</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nincs megfelelő tesztsúly</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Készítse elő a tesztsúlyt, és indítsa el</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Készítse elő a tesztsúlyokat, és indítsa el</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Ürítse ki a mérőtányért</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teszt folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Vegye le a tesztsúlyt a folytatáshoz</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Vegye le a tesztsúlyokat a folytatáshoz, és erősítse meg</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justírozás</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Tesztsúly</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Minták</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összefoglalás</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>Azonosítók</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Azonosítók</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nincsenek eredmények.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Baudráta</translation>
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
        <translation>Bitek és paritás</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Nincs</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Nincs</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Páros</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Páratlan</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-kapcsolat</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Eszközazonosító</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Párosítási kód</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Folytassa a párosítási kód elfogadásához.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-kapcsolat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-kapcsolat</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Nem található eszköz.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Győződjön meg arról, hogy a hozzáadni és csatlakoztatni kívánt eszköz felderíthető és hatótávolságon belül van.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Vonalkódolvasó</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Második kijelző</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Lábkapcsoló</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Ismeretlen eszköz</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 átalakító</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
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
        <translation>Csatlakozás az eszközhöz,
kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Eszközök keresése...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Karakterkészlet</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Parancskészlet</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez parancsok 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez parancsok 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Adatfolyam</translation>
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
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Mérlegtípus</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Mérlegazonosító</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Megbízhatóság</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitális mérőcella</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Szintezőmodul</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Hűtőmodul</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Hűtőmodul</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Érintés</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>Cellaazonosító</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Következő szerviz esedékes</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Utolsó elvégzett szerviz</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Szervizkérés</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Olvassa be a QR-kódot mobileszközével. Automatikusan létrejön egy e-mail a QZ-Support képviselőjének a mérleg összes fontos adatával, vagy megnyílik a szervizkérési űrlap hivatkozása.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>Interfész</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>Sorvég</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>alapértelmezett</translation>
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
        <translation>Stopbit</translation>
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
        <translation>Hangteszt</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Háttérvilágítás-teszt</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Állapotjelző-teszt</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Mérőtér-világítás teszt</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Teszt: halk</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Teszt: közepes</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Teszt: hangos</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Teszt: sárga</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Teszt: zöld</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Teszt: piros</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Teszt: KI</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Kijelzőteszt - Eredménylehetőségek</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Hangteszt - Eredménylehetőségek</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Állapotjelző fény tesztje - Eredménylehetőségek</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Mérőtér-világítás tesztje - Eredménylehetőségek</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Háttérvilágítás-teszt - Eredménylehetőségek</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Jelentés: megfelelt</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Jelentés: nem felelt meg</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Háttérvilágítás-teszt bevezetése</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Kijelzőteszt bevezetése</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Hangteszt bevezetése</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Állapotjelző fény tesztjének bevezetése</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Mérőtér-világítás tesztjének bevezetése</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>A következő teszt egy fehér középső területet jelenít meg egymás után különböző háttérvilágítási fényerőszinteken.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Érintse meg a gombot a következő lépéshez.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>A következő teszt több teljes képernyős képet jelenít meg.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Koppintson a képernyőre a következő lépéshez.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Tesztelje a különböző hangerőket, és jelentse a teszt eredményét.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Tesztelje az állapotjelző fény különböző színeit, és jelentse a teszt eredményét.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Érintésteszt - Eredménylehetőségek</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Érintés a várt területen kívül</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Jelentés: megfelelt</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Jelentés: nem felelt meg</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Érintésteszt bevezetése</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>A következő teszt egymás után több gombot jelenít meg.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Érintse meg a gombot a következő lépéshez.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Kilépés a szervizmódból</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE leválasztása</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>Szerviz dátuma</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Következő szerviz</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Szerviztechnikus neve</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Dátumformátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Beállítások alkalmazása, kérem, várjon...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Dátum/idő/nyelv</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Dátum / Idő / Nyelv</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Rendszernyelv</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Dátum / idő megjelenítése</translation>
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
        <source>Time zone</source>
        <translation>Időzóna</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Időszinkronizálás</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Dátumformátum</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Időformátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Dátum / idő megjelenítése</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Az aktuális dátum és idő megjelenítése a megadott formátumban minden munkaterületen (a fő érték felett).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Rendszernyelv</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Időformátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 karakter</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Időkiszolgáló neve</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Időszinkronizálás - Időkiszolgáló</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Nincsenek bejegyzések.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Időzóna - Régió</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Időzóna - Város</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Egyedi eredmények</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>A működés alkalmazásfüggő. Megfelel az alkalmazásbeállítások területén aktuálisan megadott „Tömegrögzítési mód” beállításnak.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Tesztsúly neve</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Tesztsúly azonosítója</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Tényleges tömeg</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Súlykészlet azonosítója</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Tudjon meg többet Zelvo mérlegéről!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Szoftverfrissítés – Ellenőrzés</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitális mérőcella</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Szintezőmodul</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Hűtőmodul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Szoftverfrissítés – Ellenőrzés</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Szoftvercsomag ellenőrzése, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Szoftverfrissítés – Befejezés</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitális mérőcella</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Szintezőmodul</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Hűtőmodul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>SW-frissítés dátuma</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>SW-frissítés típusa</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>Visszaléptetés</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Telepített szoftver</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitális mérőcella</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Szintezőmodul</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Hűtőmodul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Szoftverfrissítés – Információ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitális mérőcella</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Szintezőmodul</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Hűtőmodul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>Ne távolítsa el az USB-tárolóeszközt...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Szoftverfrissítés – Telepítés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Szoftverfrissítés – Szoftver kiválasztása</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Nincsenek elérhető szoftverfrissítési fájlok.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Ellenőrizze a tárolóeszközt.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Elérhető szoftvercsomagok</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Tömeg a tartományon kívül</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Tömeg a kezdeti nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Tömeg a nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Tömeg a tárázási tartományon kívül</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Érték a tűrésen belül</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Érték állapota nem meghatározott</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Legkisebb nettó tömeg</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Tömeg a legkisebb nettó tömeg alatt</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Instabil tömeg</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettó tömeg</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Számított érték</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Összérték</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Mérési érték állapota</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Érték a tűrés alatt</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Érték a tűrés felett</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Célértéken</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Sikertelen teszt - Érzékenység</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Sikertelen teszt - Ismételhetőség</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Sikertelen teszt - Excentricitás</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Sikertelen teszt - Mérleg zárolva</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Szintezési állapot ismeretlen</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>A mérleg nincs vízszintben</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Felhasználó zárolva</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Kalibrálás esedékes - Mérleg zárolva</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Justírozás sikertelen - Belső</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Justírozás sikertelen - Külső</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Justírozás sikertelen - Mérleg zárolva</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Mérleg zárolva</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>4. hiba - EEPROM-hiba</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>5. hiba - Hibás cellaadatok</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>6. hiba - Nincs standard kalibrálás</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>7. hiba - Programmemória-hiba</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>9. hiba - Hőmérséklet-érzékelő hibája</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Hiba - Mérőcellamárka hibája</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Hiba - Hibás típusadatkészlet</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Hiba - Auth</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Hiba - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Hiba - Hibás felhasználói adatok</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Esedékes teszt - Érzékenység</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Esedékes teszt - Ismételhetőség</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Esedékes teszt - Excentricitás</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Mérlegkalibrálás esedékes</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Esedékes justírozás - Belső</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Időszinkronizálás sikertelen</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Hiba - Megtelt a memória</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Hiba - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Hiba - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Hiba - Dátum és idő elveszett</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Hiba - Szélvédő</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Váratlan indítási probléma</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Szerviz esedékes</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Hamarosan esedékes teszt - Érzékenység</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Hamarosan esedékes teszt - Ismételhetőség</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Hamarosan esedékes teszt - Excentricitás</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Mérlegkalibrálás hamarosan esedékes</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>A tesztsúlyt kalibrálni kell</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Licencszerződés (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Leválasztva</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Értesítések (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Céltömeg (%1)</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tűrések (%1)</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tűrés (%1)</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tűrés (%1)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Tűr.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Tűr.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Tűr.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Tömeg rögzítése...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Előre beállított tára (%1)</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Céltömeg (%1)</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Tömeg a tartományon kívül (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Helyezze fel a tárázó edényt, és fogadja el a tömeget</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Helyezze fel a referenciamintát, és fogadja el a tömeget</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>A nap előfordulása</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Első</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Tervezés típusa</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Naponta</translation>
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
        <source>Twice a year</source>
        <translation>Évente kétszer</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Évente</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Preferált nap</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Nincs preferencia</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Értesítés - Órák a teszt előtt</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Gyakoriság</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Értesítés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Preferált napok</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Naponta</translation>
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
        <source>Twice a year</source>
        <translation>Évente kétszer</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Évente</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Félévente</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Nincs preferencia</translation>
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
        <source>First</source>
        <translation>Első</translation>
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
        <source>Planning</source>
        <translation>Tervezés</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Tervezés típusa</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferált nap</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>A nap előfordulása</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Kezdési idő</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Érintőképernyő frissítése</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Kiadás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justírozás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specifikáció</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Keze-
lés</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Érzékenységteszt</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Ismételhetőségi teszt</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentricitási teszt</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Kezelés</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Jelentés konfigurálása</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Fő konfiguráció</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Mérési profil</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Legkisebb nettó tömeg</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Edény tárázása</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ellenőrzési határ</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Figyelmeztetési határ</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Hibakezelés</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Mérleg zárolása</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>%n sikertelen teszt után</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Tervezés</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferált nap</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Naponta</translation>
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
        <source>Occurrence of day</source>
        <translation>A nap előfordulása</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Negyedévente</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Évente kétszer</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Évente</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Értesítés</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Fejléc és lábléc</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Mérleginformációk</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Minőségi információk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Tesztsúly neve</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Kombinált súly neve</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>Tesztsúly azonosítója</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Súlykészlet azonosítója</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Tesztsúly</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinált súly</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tesztsúly típusa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Névleges tömeg mértékegysége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Tényleges tömeg (%1)</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Névleges tömeg (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Nincs elérhető tesztsúly.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Koppintson a „+” gombra legfeljebb %1 tesztsúly megadásához.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Tesztsúlyok (%1)</translation>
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
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Szórás</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Szintállapot az indításkor</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Cellahőmérséklet</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Teszt kezdete</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Teszt vége</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Tesztsúly azonosítója</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Súlyosztály</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Névleges tömeg</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Tényleges tömeg</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Súlykészlet azonosítója</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tesztsúly típusa</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinált súly</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Figyelmeztetési határ</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ellenőrzési határ</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nulla</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Tömegeltérés</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Tesztpont állapota</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>1. tesztpont</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>2. tesztpont</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Tesztpont</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Középponti eltérés</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Érzékenységteszt</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentricitási teszt</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Ismételhetőségi teszt</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Megfelelt (figyelmeztetés)</translation>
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
        <source>Outside warning limits</source>
        <translation>Figyelmeztetési határokon kívül</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Előző elemek megjelenítése</translation>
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
        <translation>Következő elemek megjelenítése</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> minta</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> minta</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Nettó összesen</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Bruttó összesen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>Nincs konfigurált vagy aktivált kiadási eszköz/szolgáltatás. Az összegzési eredmények kiadása nem lehetséges.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Összegzés befejezése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Összegzés indítása</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Helyezze fel a(z) %1. mintát az eredmény hozzáadásához</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Helyezze fel a(z) %1. mintát, és adja hozzá az eredményt</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Összegzés folytatása</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Tárolási korlát elérve</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Érintőképernyő frissítése, kérem, várjon...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Érintőképernyő frissítése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mintaazonosító</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>1. leírásazonosító</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>2. leírásazonosító</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>3. leírásazonosító</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Tömeg állapota</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Nettó jelző</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Adatátvitel</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Átvitel ide</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Adattípus</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Mezők konfigurálása</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Előjel</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Mindig</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Csak negatív értékek</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Tizedesjel</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Mezőelválasztó</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Sorvégi karakter</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Kimeneti mód</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Folyamatos</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Frissítés/mp</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Egyedi tömegek</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>Kimeneti mód</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Egyedi tömegek</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Folyamatos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Átvitel ide</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Frissítés/mp</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle mérleg</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle mérleg</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfész</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudráta</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bitek/paritás</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Adatfolyam</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stopbit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Sorvég</translation>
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
        <translation>USB-eszköz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fizikai kapcsolat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Hozzárendelt csoport</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Jelszó megerősítése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Hozzárendelt csoport</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 karakter - egyedi név</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Csoportnév</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Felhasználói nyelv</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Utónév</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Vezetéknév</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Új jelszó</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Számlálás</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ellenőrző mérés</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dinamikus mérés</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Százalékos mérés</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptúra</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Visszamérés</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenciális mérés</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Sűrűség</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipettaellenőrzés</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Tényezős mérés</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Alkalmazások futtatása</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Jelszó-visszaállítás kérése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Jelszó-visszaállítás kérése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Automatikus kijelentkezés - Várakozási idő percben</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(Mind)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Várakozás: %n perc</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Csoportok</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Felhasználókezelés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 karakter - egyedi név</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 karakter - érvénytelen név</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Régi jelszó</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Jelszó megerősítése</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Új jelszó</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Utónév</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Vezetéknév</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>BE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Hozzárendelt csoport</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Felhasználói nyelv</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Vosh szolgáltatás</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfész</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Parancskészlet</translation>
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
        <translation>Szintezési figyelmeztetés</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Opcionális szintezés</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Kötelező szintezés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Mérés / Minőség</translation>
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
        <source>Optional leveling</source>
        <translation>Opcionális szintezés</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Kötelező szintezés</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Szintezési figyelmeztetés</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Mérési profilok</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Tesztsúlyok</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Kalibrálási emlékeztető</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Mérleg/tesztsúlyok</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Mérleg zárolása</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Nincs művelet</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibrálás lejárt</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Szervizemlékeztető</translation>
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
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Következő dátum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrálás dátuma</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Kalibrálási tanúsítvány azonosítója</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 karakter</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Következő dátum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Semleges</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Fekete</translation>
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
        <source>Universal</source>
        <translation>Univerzális</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Adagolás</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Érzékelő mód</translation>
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
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Nagyon gyors</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Gyors és megbízható</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Megbízható</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Nagyon megbízható</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Jelző</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrálási tanúsítvány azonosítója</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrálás dátuma</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibrálási tanúsítvány</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Mérési mód</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Értékfelszabadítás</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Nullpont-sodródás kompenzálása</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Legkisebb nettó tömeg</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 karakter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Kijelzési felbontás</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Mérési profil</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Legkisebb nettó tömeg mértékegysége</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Legkisebb nettó tömeg (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Jelző színe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Fekete</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 karakter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Jelző szövege</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Univerzális</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Adagolás</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Érzékelő mód</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Nagyon gyors</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Gyors és megbízható</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Megbízható</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Nagyon megbízható</translation>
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
        <source>White</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Fekete</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Jelző</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrálási tanúsítvány azonosítója</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrálás dátuma</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibrálási tanúsítvány</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Mérési mód</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Értékfelszabadítás</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Kijelzési felbontás</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Nullpont-sodródás kompenzálása</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Legkisebb nettó tömeg</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>1. mérési profil</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>2. mérési profil</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>3. mérési profil</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Értékfelszabadítás</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Nagyon gyors</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Gyors és megbízható</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Megbízható</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Nagyon megbízható</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Mérési mód</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzális</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Adagolás</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Érzékelő mód</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Mérési sorozat indítása</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Helyezze fel a következő mintát az eredmény hozzáadásához</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Helyezze fel a mintát az eredmény hozzáadásához</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Helyezze fel a következő mintát, és adja hozzá az eredményt</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Helyezze fel a mintát, és adja hozzá az eredményt</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Mérési sorozat folytatása</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Vegye le a mintát</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Tárolási korlát elérve</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Folyamatos rögzítési mód indítása (%n másodpercenként)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Kiadás...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Folyamatos rögzítési mód aktív (%n másodpercenként)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justírozás</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Rögzítés indítása</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Rögzítés leállítása</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Tömeg rögzítése...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Szintezze a mérleget</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Helyezze fel a tárázó edényt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Kiadás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justírozás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Tömeg a tárázási tartományon kívül</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárázás...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Tömeg a nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullázás...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Tömeg a kezdeti nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Kezdeti nullázás...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justírozás folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Várakozás stabil tömegre...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>a justírozás a tartomány alatt van</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>a justírozás a tartomány felett van</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Tömeg a kezdeti nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Tömeg a nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Tömeg a tárázási tartományon kívül</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Érték a tűrésen belül</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Munkafolyamat eredményei</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Justírozási eredmények</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Teszteredmények</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>Az adatok és beállítások importálása megtörtént.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>A mérleg újraindul.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Megadás</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Győződjön meg arról, hogy mind a négy láb szilárdan áll, majd koppintson a Tovább gombra.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Szintezze a mérleget a lábaival, majd koppintson a Tovább gombra.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Lazítsa meg a rögzítőt, hogy a mérleg megdönthető legyen, majd koppintson a Tovább gombra.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Szintezze a mérleget, húzza meg újra a rögzítőt, majd koppintson a Tovább gombra.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Szintközéppont-beállítás</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Előkészítés</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>%1/3. lépés</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Döntse meg a mérleget, amíg a buborék a bal oldali célkörbe nem kerül, majd koppintson a Tovább gombra.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Döntse meg a mérleget, amíg a buborék a jobb oldali célkörbe nem kerül, majd koppintson a Tovább gombra.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Szintezze a mérleget, amíg a buborék a középső körbe nem kerül, majd koppintson a Tovább gombra.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>A szintérzékelő nem üzemkész</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Célértéken</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Közel a célhoz</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Távol a céltól</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Forgassa a négy szintezőlábat, amíg a buborék a belső körbe nem kerül; mind a négy lábnak szilárdan kell állnia.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Lazítsa meg a rögzítőt, döntse meg a mérleget, amíg a buborék a belső körbe nem kerül, majd húzza meg újra a rögzítőt.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Forgassa a két hátsó szintezőlábat, amíg a buborék a belső körbe nem kerül.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Szintezési segéd</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>A szintérzékelő nem üzemkész</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>Vízszintben</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Megfelelően vízszintben</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nincs vízszintben</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>A szintérzékelő nem válaszol. Ellenőrizze a mérleget, vagy hívja a szervizt.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>A mérés le van tiltva, amíg a mérleg nincs vízszintben.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Licencinformációk</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Szervizmenü</translation>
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
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Súlyok</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szerviz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szintezés</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Feloldás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállít</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Befejezés</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>A javítási adatok és beállítások visszaállítása megtörtént.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>A mérleg újraindul.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>%1. minta (mérés folyamatban)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Következő minta alapértékei (%1. minta)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Következő minta (mérés folyamatban)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Következő minta</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>Nincs „minta” típusú azonosító megadva.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mintaazonosító</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
    <message>
        <source>Jan</source>
        <translation>jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>febr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>márc.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>ápr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>máj.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jún.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>júl.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>szept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec.</translation>
    </message>
</context>
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Forduljon a szervizképviselőhöz.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Ha a hiba továbbra is fennáll, forduljon a szervizképviselőhöz.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Forrás: %1, esemény: %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritikus hiba</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Nem kritikus hiba</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Dátum és idő elveszett</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Az akkumulátoros tápellátás megszűnt.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Típusadatok sérültek.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>A készülék alaphelyzetbe áll és újraindul.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Ellenőrizze a dátum- és időbeállításokat.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Hiba részlete</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Rendszerhiba</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Adatmemória-hiba.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Hibás cellaadatok.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Nincs standard justírozás.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Programmemória-hiba.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Hőmérséklet-érzékelő hibája.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Hibás mérőcellamárka.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Hibás típusadatkészlet.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Megtelt a memória.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Hibás hitelesítési szempontból releváns azonosítás.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>A kommunikáció a mérőcellával nem lehetséges.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Váratlan indítási probléma</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Hiba történt a mérleg indításakor. Egyes adatokat nem sikerült helyesen beolvasni a memóriából.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>A kommunikáció a szélvédővel nem lehetséges.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Felhasználói adatok sérültek. Egyes felhasználói beállításokat nem sikerült helyesen beolvasni.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Szélvédő</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Szélvédőhiba.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Hibás felhasználói adatok</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Felhasználói adatok sérültek.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Egyes felhasználói adatokat nem sikerült helyesen beolvasni az adatbázisból.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Ne kapcsolja ki a mérleget.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Várjon 10 percet, majd indítsa újra a mérleget.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Újraindítás után ellenőrizze a dátum- és időbeállításokat.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Indítsa újra a mérleget.&lt;br&gt;&lt;/br&gt;Újraindítás után a szoftver alrendszere automatikusan újratöltődik.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Forrás: %1, esemény: %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Támogatási fájl mentése</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Hiba részletei</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1 folyamatban.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n minta</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 befejezve</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>minta</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>minta</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tára tömege</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Kezdeti tömeg</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Végső tömeg</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Végső tömeg %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>%1 visszamérés befejezve</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Az összes végső tömegérték (%1) rögzítve.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Folytassa a végső mérésekkel (%1).</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>A mérleg szintje nem határozható meg.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Kapcsolja ki, majd újra be a mérleget.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Szintezési állapot ismeretlen</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Energiatakarékos mód indítása</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Utolsó érték törlése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Biztosan törölni szeretné az utolsó mért értéket?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Rendszerhiba történt.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Indítsa újra vagy állítsa alaphelyzetbe a mérleget.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Nem mentett módosítások vannak. Az energiatakarékos mód nem indítható.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Elveti a módosításokat, és elindítja az energiatakarékos módot?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Minden módosítás elvész.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Az energiatakarékos mód nem indítható.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Energiatakarékos mód</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Energiatakarékos mód indítása, kérem, várjon...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Energiatakarékos mód sikertelen</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Az energiatakarékos mód bekapcsolása sikertelen;
ellenőrizze, hogy az USB-meghajtó nincs-e használatban.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Használatban lévő mérési profil</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>jelenleg a következő tevékenységek használják (folyamatban lévő mérések):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>A mentett módosítások az összes mérés befejezése után lépnek érvénybe.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Az összes mért tömegérték visszaállítása</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Biztosan visszaállítja a kiválasztott minták összes mért tömegértékét?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>A visszaállítás után a minták újra mérhetők.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Receptúra leállítása</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Valóban le szeretné állítani az aktuális receptúrát?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Figyelem: A hozzáadott eredmények elvesznek.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Összegzés leállítása</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Valóban le szeretné állítani az aktuális összegzést?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Figyelem: A hozzáadott eredmények elvesznek.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Differenciális mérés leállítása</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Valóban le szeretné állítani az aktuális differenciális mérést?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Figyelem: A rögzített értékek elvesznek.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>A szintezési folyamat nem teljes</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Egyes szintezési lépések nem lettek teljesen végrehajtva.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Szintezze a mérleget a jelzett módon, és/vagy folytassa a befejező utasításokkal.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Mentés sikertelen</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>A beállításokat nem sikerült menteni.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Érzékenységteszt</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Ismételhetőségi teszt</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentricitási teszt</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Belső justírozás</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>ismeretlen teszt vagy justírozás</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Számlálás</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptúra</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Sűrűség</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenciális mérés</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Ellenőrző mérés</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Visszamérés</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Külső justírozás</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Külső justírozás</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Belső justírozás</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Tömeg rögzítése</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Nullázás</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Kezdeti nullázás</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Tárázás</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Szervizjustírozás</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Ismeretlen folyamat</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Jelentkezzen be egy jogosult felhasználóval.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>A „Minőségirányítás” jogosultsággal rendelkező felhasználók bejelentkezhetnek és feloldhatják a mérleg zárolását. Más felhasználók nem férhetnek hozzá a mérleghez.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>A rendszer kijelentkezteti Önt, és a mérleg zárolva lesz.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>A(z) „%1” sikertelen volt.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Zárolás dátuma: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>A justírozás nem indítható. A folytatás előtt fejezze be, szüneteltesse vagy szakítsa meg a folyamatban lévő műveletet.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>A mérleggel továbbra is dolgozhat, de minden rögzített/kiadott eredmény „érvénytelen” jelölést kap.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Helyezze fel a megfelelő tesztsúlyt:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Folyamatban lévő justírozás</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Nincs megfelelő tesztsúly.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>A teszt nem indítható.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>A justírozás nem indítható.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Megjegyzés: Névleges tömegtartomány: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>A tényleges tömeget meg kell adni.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Lépjen a „Tesztsúlyok” beállítási területre, és adjon hozzá az aktuális tesztkonfigurációnak megfelelő tesztsúlyt.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Lépjen a „Tesztsúlyok” beállítási területre, és adjon hozzá az aktuális justírozási konfigurációnak megfelelő tesztsúlyt.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Névleges tömeg:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Tesztsúly neve:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Már létezik ilyen nevű %1 súly.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Folyamatban lévő teszt</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg a „Külső justírozás” műveletet.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg a „Belső justírozás” műveletet.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Folyamatban lévő tömegrögzítés</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg a „Tömeg rögzítése” műveletet.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Folyamatban lévő nullázás</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg a „Nullázás” műveletet.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Folyamatban lévő kezdeti nullázás</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg a „Kezdeti nullázás” műveletet.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Folyamatban lévő tárázás</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg a „Tárázás” műveletet.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg az érzékenységtesztet.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg az ismételhetőségi tesztet.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg az excentricitási tesztet.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg a „Justírozás” műveletet.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Folyamatban lévő szintközéppont-beállítás</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg a „Szintközéppont-beállítás” műveletet.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Tömeg rögzítése</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Kezdeti nullázás</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1 sikertelen volt.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>A felhasználónév vagy a jelszó érvénytelen.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Próbálja újra.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>Az ilyen nevű felhasználó nem létezik.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>Az ilyen nevű felhasználónak nincs jelszava.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>Az ilyen nevű felhasználónak nincs jogosultsága a felhasználókezelés karbantartására.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>A művelethez egy jogosult felhasználónak be kell jelentkeznie.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>A felhasználók közül a(z)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>jogosultsággal rendelkezők aktiválhatják a szervizmódot. Más felhasználók nem hajthatják végre ezt a műveletet.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>jogosultsággal rendelkezők csatlakozhatnak a PIVE-hoz. Más felhasználók nem hajthatják végre ezt a műveletet.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Hőmérséklet-változás</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>1. kezdési idő:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>2. kezdési idő:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>3. kezdési idő:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>A belső justírozás esedékes.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Indítási feltétel:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>A justírozás már elindult.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>Az „Ahogy találtuk” teszt sikertelen.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>Az „Ahogy hagytuk” teszt sikertelen.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>A belső justírozás sikertelen volt.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>A külső justírozás sikertelen volt.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>A belső justírozás már sikertelen volt.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>A teszt már elindult.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>A teszt nem indítható. A folytatás előtt fejezze be, szüneteltesse vagy szakítsa meg a folyamatban lévő műveletet.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Sikertelen teszt - Lehetséges újrapróbálkozások: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Ha minden újrapróbálkozás sikertelen, a rendszer kijelentkezteti Önt,

és a mérleg zárolva lesz.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>A mérleget kézzel zárolták.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Felhasználónév: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Justírozás sikertelen - Mérleg zárolva</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>A mérleg zárolva lett.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1 %2 alkalommal sikertelen volt.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Nincs több újrapróbálkozási lehetőség. A rendszer kijelentkeztette Önt, és a mérleg zárolva van.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>A tesztsúlyt kalibrálni kell, és a továbbiakban nem használható.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>A teszt nem folytatható, és sikertelen lesz.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>A teszthez használt tesztsúly lejárt.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Lejárati dátum:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>A tesztsúlyt kalibrálni kell, és a továbbiakban nem használható. A teszt nem ismételhető meg.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>A „Minőségirányítás” jogosultsággal rendelkező felhasználók bejelentkezhetnek és feloldhatják a mérleg zárolását. Más felhasználók nem férhetnek hozzá a mérleghez.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>A külső justírozáshoz használt tesztsúly lejárt.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>A justírozás megszakad.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>A teszt megszakad.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimális súlyosztály</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Mérési profil neve</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrálási tanúsítvány azonosítója</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Következő kalibrálási dátum</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>Ha végzett, lépjen a mérési profil beállítási területére, és frissítse/ellenőrizze a kalibrálási dátumokat.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>A kalibrálási tanúsítvány lejárt. A mérleget kalibrálni kell.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>A kalibrálási tanúsítvány hamarosan lejár. A mérleget kalibrálni kell.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>A folytatás előtt fejezze be, szüneteltesse vagy szakítsa meg a folyamatban lévő műveletet.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>A kalibrálási tanúsítvány lejárt. A mérleget kalibrálni kell, és zárolva lett.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Zárolás dátuma:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Súly neve</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Súlykészlet azonosítója</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>A tesztsúlyt kalibrálni kell. A tesztsúlyok a megadott következő kalibrálási dátum után nem használhatók.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>Ha végzett, lépjen a tesztsúly beállítási területére, és frissítse a következő kalibrálási dátumot.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Következő szerviz dátuma: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Az utolsó szerviz óta eltelt órák: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Hibás tesztsúly</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Nincs elég tesztsúly</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>A kombinált súlyokhoz legalább kettő és legfeljebb három tesztsúly szükséges.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Teszt megszakítása</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Valóban meg szeretné szakítani a tesztet?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Justírozás megszakítása</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Valóban meg szeretné szakítani a justírozást?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Justírozás sikertelen</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Mérleg zárolva</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Tesztsúly lejárt</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Tesztsúly használatban</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Szerviz esedékes</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Forduljon a QUORBEL PRALDE szervizképviselőjéhez.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Túl nagy össztömeg</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>A tárázó edény és a névleges tömeg együttes tömege túl nagy, a maximális terhelés túllépésre kerülne.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Használjon könnyebb tárázó edényt, vagy módosítsa a névleges tömeget.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Nincs megfelelő tesztsúly</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Nem áll rendelkezésre elegendő tesztsúly.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>A tesztsúly kiválasztása nem lehetséges</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Már három tesztsúly van kiválasztva.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>A megadott minimális súlyosztályhoz nem áll rendelkezésre elegendő tesztsúly.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Határozzon meg legalább 2 azonos vagy jobb súlyosztályú „Egyszerű súlyt”, vagy válasszon másik minimális súlyosztályt.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Létező név</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Adjon meg egy másik nevet.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Instabil tömeg</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>A teszt sikertelen lesz.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Hitelesítés sikertelen</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Mérleg zárolása</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Zárolni szeretné a mérleget?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>A mérleg zárolásának feloldásához ezután egy jogosult felhasználónak be kell jelentkeznie.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>A mérleg zárolva van</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Mérleg feloldása</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Fel szeretné oldani a mérleg zárolását?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Jogosulatlan felhasználó</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Az aktiválás nem lehetséges</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE leválasztása</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Le szeretné választani a PIVE-t?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>A PIVE-kapcsolat nem lehetséges</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>A justírozás megszakadt.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Ne érintse meg a mérleget.&lt;br&gt;&lt;/br&gt;Várjon, amíg a justírozás befejeződik, vagy szakítsa meg.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Justírozás esedékes</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Időszinkronizálás sikertelen</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>Az időt nem sikerült szinkronizálni az időkiszolgálóval.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Ellenőrizze a hálózati kapcsolat állapotát és az időkiszolgáló konfigurációját.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Sikertelen teszt</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Sikertelen teszt - A mérleg zárolva lesz</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Sikertelen teszt - Mérleg zárolva</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Tesztsúly lejárt - A mérleg zárolva lesz</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>A következő tesztsúlyokat egy vagy több kombinált súly használja, ezért nem törölhetők.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Tesztsúlyok törlése</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Valóban törölni szeretné a kiválasztott tesztsúlyokat a listából?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Ezt a tesztsúlyt egy vagy több kombinált súly használja. Ha módosítja a névleges tömeget, a kombinált tesztsúlyok tömege frissül.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>A módosítások azonnal érvénybe lépnek, és a tesztsúlyterület elhagyásakor mentésre kerülnek.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Ezt a tesztsúlyt egy vagy több kombinált súly használja. A kiválasztott osztály alacsonyabb a szükséges minimális súlyosztálynál, ezért nem választható.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>jelenleg a következő tevékenységek használják, ezért nem kapcsolható KI:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Ha mégis KI szeretné kapcsolni ezt a mérési profilt, lépjen az említett tevékenységek környezetfüggő beállításaiba, és válasszon másikat.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Mérlegkalibrálás hamarosan esedékes</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Mérlegkalibrálás esedékes</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Mérlegkalibrálás esedékes - A mérleg zárolva lesz</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Mérlegkalibrálás esedékes - Mérleg zárolva</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>A tesztsúlyt kalibrálni kell</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>A következő szerviz esedékes.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>Elérte a szervizintervallumot.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Importálási probléma</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Visszaállítási probléma</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Exportálási probléma</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Mentési probléma</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Biztonsági mentési probléma</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Adatok és beállítások exportálása</translation>
    </message>
    <message>
        <source>export</source>
        <translation>exportálás</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>A(z) „%1” nem lehetséges.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Nincs elég szabad tárhely az USB-tárolóeszközön.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>A tárolóeszköz valószínűleg írásvédett.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Hiba történt az exportálás során.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Exportálás újrapróbálása, kérem, várjon...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>sorozatszám</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>szoftververzió</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>sorozatszám és szoftververzió</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>Az importálási fájl egy eltérő %1 értékkel rendelkező mérlegről származik.</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>alkalmazásbeállítások</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>minőségi beállítások</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>alkalmazásbeállítások és minőségi beállítások</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Egy vagy több elem nem importálható: %1.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Mégis importálni szeretné?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>A visszaállítási fájl egy eltérő %1 értékkel rendelkező mérlegről származik.</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Egyes adatok és beállítások visszaállhatnak az alapértelmezettre.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Mégis vissza szeretné állítani?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Adatok és beállítások importálása</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importálás</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>kábel leválasztva</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>kapcsolódási probléma</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. Az Ethernet-kapcsolat megszakadt.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Ellenőrizze az összes csatlakozást, és próbálja újra: %1.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>mentés</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>exportálás</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>Hiba történt a következő közben: %1.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Ellenőrizze az összes csatlakozást, és próbálja újra az exportálást.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Csatlakoztasson egy másik USB-tárolót, és próbálja újra az exportálást.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>Az „Adatok és beállítások exportálása” nem lehetséges.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>A „Támogatási fájl mentése” nem lehetséges.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Csatlakoztasson egy másik USB-tárolót, és próbálja újra a mentést.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>A szoftverfrissítés sikertelen volt.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>A mérleget vissza kell állítani az előző szoftververzióra.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Ismeretlen eseményt jelentettek!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Ismeretlen eseményt jelentettek!</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>A mérleget nem lehet visszaállítani az előző szoftververzióra.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Ellenőrizze az összes csatlakozást, és próbálja újra a kiadást.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL szolgáltatás</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle mérleg</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Beírás a kurzorhoz</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Hiba történt az adatátvitel során.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Az adatátvitel ide nem lehetséges: „%1”.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Biztosan meg szeretné szakítani a(z) %1 eredmények kiadását?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>A fájl exportálása USB-tárolóeszközre nem lehetséges.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>A fájl exportálása fájlkiszolgálóra nem lehetséges.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>A fájl exportálása tárolóeszközre nem lehetséges.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Ellenőrizze a tárolót és a mappát, és próbálja újra a kiadást.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Biztosan meg szeretné szakítani a következő kiadását: %1?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>A fájl exportálása fájlkiszolgálóra nem lehetséges.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Ellenőrizze a megadott hitelesítő adatokat és az összes csatlakozást, majd próbálja újra a kiadást.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Ellenőrizze a megadott hitelesítő adatokat és az összes csatlakozást, majd próbálja újra az exportálást.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>Hiba történt az importálás során.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>A fájl importálása fájlkiszolgálóról nem lehetséges.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Ellenőrizze a megadott hitelesítő adatokat és az összes csatlakozást, majd próbálja újra az importálást.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Hiba történt a mentés során.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>A fájl mentése fájlkiszolgálóra nem lehetséges.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Ellenőrizze a megadott hitelesítő adatokat és az összes csatlakozást, majd próbálja újra a mentést.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Hiba történt a biztonsági mentés során.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>A biztonsági mentés fájlkiszolgálóra nem lehetséges.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Ellenőrizze a megadott hitelesítő adatokat és az összes csatlakozást, majd próbálja újra a biztonsági mentést.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Hiba történt a visszaállítás során.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>A visszaállítás fájlkiszolgálóról nem lehetséges.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Ellenőrizze a megadott hitelesítő adatokat és az összes csatlakozást, majd próbálja újra a visszaállítást.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>Megtarthatja a korábbi verzióra visszaléptetett szoftvert, frissítheti a szoftvert egy másik verzióra, vagy forduljon a szervizképviselőhöz.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Váratlan szoftverprobléma történt.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>A szoftver vissza lett léptetve az előző verzióra (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Már létezik ilyen nevű felhasználó.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Már létezik ilyen nevű csoport.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Jelszó módosítva</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Jelszó megadva</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Eszközazonosító</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Párosítási kód</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[Eszköz BT-azonosítója]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Csatlakoztasson egy USB-tárolóeszközt.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Csatlakoztasson egy USB-tárolóeszközt, vagy aktiválja a „Fájlkiszolgáló” szolgáltatást.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>A fájlkiszolgáló nem érzékelhető.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>A fájlkiszolgáló nem érhető el a megadott hitelesítő adatokkal.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>mentés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>A(z) „%1” USB-tárolóeszközre nem lehetséges.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>A(z) „%1” fájlkiszolgálóra nem lehetséges.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Ellenőrizze a tárolóeszközt, és próbálja újra: %1.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>A fájl exportálása nem lehetséges ide: %1.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-tároló</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>fájlkiszolgáló</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>A „Javítási adatok biztonsági mentése” nem lehetséges.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>A mérleg újraindul.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Megjegyzés: Az importálás után a mérleg újraindul, ami eltarthat egy ideig.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Mentés megszakítása</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Kiadás megszakítása</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>Ne távolítsa el az USB-tárolóeszközt.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Ne szakítsa meg a tápellátást.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>A mérleg a frissítés során automatikusan újraindul.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Szoftverfrissítési probléma</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Szoftverfrissítés sikertelen</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Hiba történt a frissítés során.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Nem található tárolóeszköz</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Ellenőrizze a fájlkiszolgáló konfigurációját és kapcsolati állapotát, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Jelszó-visszaállítás módosítva</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>Az új jelszó a mentés után lép érvénybe.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Exportálás megszakítása</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Biztosan meg szeretné szakítani az adatok és beállítások exportálását?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>Az importálási fájl nem kompatibilis ezzel a mérleggel, ezért nem importálható.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Válasszon megfelelő fájlt, és próbálja újra az importálást.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>A visszaállítási fájl nem kompatibilis ezzel a mérleggel, ezért nem importálható.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Válasszon megfelelő fájlt, és próbálja újra a visszaállítást.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Ellenőrizze a tárolóeszközt, és próbálja újra a biztonsági mentést.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Hiba történt a biztonsági mentés során.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Ellenőrizze az összes csatlakozást, és próbálja újra a biztonsági mentést.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>Az importálási fájl valószínűleg sérült, ezért nem olvasható.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Ellenőrizze a fájlt, és próbálja újra az importálást.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>A visszaállítási fájl valószínűleg sérült, ezért nem olvasható.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Ellenőrizze a fájlt, és próbálja újra a visszaállítást.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Csatlakoztasson egy másik USB-tárolóeszközt, és próbálja újra a biztonsági mentést.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Minden felhasználó – beleértve az aktuálisan aktív felhasználót is – lecserélődhet vagy törlődhet.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Mérleg alaphelyzetbe állítása</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Biztosan alaphelyzetbe állítja a mérleget, törli az összes felhasználói adatot, és visszaállítja a gyári beállításokat?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Biztosan meg szeretné szakítani a támogatási fájl mentését?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Telepítési figyelmeztetés</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>A szoftverfrissítési fájl nem kompatibilis ezzel a mérleggel, ezért nem másolható.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Válasszon megfelelő fájlt, és próbálja újra a frissítést.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>A kiválasztott szoftverfrissítés nem engedélyezett ehhez a mérleghez, ezért nem telepíthető.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Válasszon másik fájlt, és próbálja újra a szoftverfrissítést.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Valami hiba történt!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>A szoftver visszaállítása sikertelen volt.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>Megpróbálhat újra szoftverfrissítést futtatni.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Figyelmeztetés a szoftver visszaléptetéséről</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>A szoftver visszaléptetését választotta.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Minden beállítás és adat elvész.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Mégis vissza szeretné léptetni a szoftvert?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Csatlakoztasson egy USB-tárolóeszközt.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Szoftver frissítése</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Szoftver frissítése......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>A fájl exportálása USB-tárolóra nem lehetséges.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Csatlakoztasson egy másik USB-tárolót, és próbálja újra a kiadást.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Nyomtatási probléma</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Hiba történt a nyomtatás során.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>A nyomtatás nem lehetséges.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Nyomtatás újrapróbálása, kérem, várjon...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Átviteli probléma</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Átvitel újrapróbálása, kérem, várjon...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Biztonsági mentés megszakítása</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Biztosan meg szeretné szakítani a javítási adatok biztonsági mentését?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Megszakítás, kérem, várjon...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Érintőképernyő frissítése</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Exportálási teszt sikertelen</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>A fájlok nem exportálhatók.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Ellenőrzési probléma</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>A fájlkiszolgáló beállításai nem ellenőrizhetők.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Hálózat inaktív</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Kapcsolja BE az Ethernetet, ha menteni szeretné a fájlkiszolgáló beállításait, és használni szeretné a szolgáltatást.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Szoftver visszaléptetése</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Hiba történt az adatok migrálása során.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Felhasználó törlése</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Valóban törölni szeretné a felhasználót?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>A jelszó a mentés után inaktív lesz.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Bluetooth-kapcsolódási kérés</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Egy eszköz csatlakozni szeretne a mérleghez.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Ellenőrizze a párosítási kódot, és indítsa el a csatlakozási folyamatot.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Ellenőrizze a fájlkiszolgáló konfigurációját és kapcsolati állapotát.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>A „nulla” eredményérték az elfogadási tartományon kívül esik. Az eredmény ki lett zárva a statisztikából.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Az eredményérték a megadott elfogadási tartományon kívül esik. Az eredmény ki lett zárva a statisztikából.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>A „nulla” tömegérték az elfogadási tartományon kívül esik. Az eredmény ki lett zárva a statisztikából.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>A tömegérték a megadott elfogadási tartományon kívül esik. Az eredmény ki lett zárva a statisztikából.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Elfogadási tartomány:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>Most adta hozzá a 999. eredményt.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>Most adta hozzá a 999. tárát.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>Elérte az eredmények tárolási korlátját.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>Elérte a tárák tárolási korlátját.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>Már létezik ilyen értékű „Mintaazonosító”.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; „%1” .</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Adjon meg egy másik értéket.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 folyamatban van.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>A szintezés utáni automatikus justírozás nem indítható.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>A megszakítás megerősítése előtt forgassa vissza a rögzítőket a jelzett kiinduló helyzetbe.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>A megszakítás megerősítése előtt forgassa a lábat az alsó helyzetbe.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>túlterhelés</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>alulterhelés</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Minden különbség ki lett számítva.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(%1/%2 minta).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Még nem minden különbség lett kiszámítva.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(%1/%2 minta nincs befejezve).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Minden különbség ki lett számítva (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Ha a mintát tovább kell kezelni, koppintson a „+” gombra egy további visszamérés hozzáadásához.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Biztosan törölni szeretné a következőt: %1?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>nyomtatás</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>fájlok exportálása</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Fájl exportálása</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>Az eszköz jelenleg a kiadáskor a következőre van használva: %1.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Ha eltávolítja az eszközt, a(z) „%1” funkció nem lesz elérhető.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>A(z) „%1” jelenleg a kiadáskor adatátvitelre van használva.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Ha KI kapcsolja a szolgáltatást és menti a módosításokat, az „Adatátvitel” funkció automatikusan KI kapcsol.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Fájlkiszolgáló</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>A(z) „%1” jelenleg a kiadáskor fájlok exportálására van használva.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Ha KI kapcsolja a szolgáltatást és menti a módosításokat, a „Fájl exportálása” funkció automatikusan KI kapcsol.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>A(z) „%1” portot jelenleg egy másik szolgáltatás használja, ezért nem fogadható el.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Adjon meg egy másik számot.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232 átalakító</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>eszközt</translation>
    </message>
    <message>
        <source>service</source>
        <translation>szolgáltatást</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>törölje</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>deaktiválja</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>A(z) %1 már konfigurálva van a(z) %2 interfészhez.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Ha az új eszközt a(z) %1 interfésszel szeretné használni, konfigurálja át a meglévő %2 egy másik interfészre, vagy %3.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Ha az új szolgáltatást a(z) %1 interfésszel szeretné használni, konfigurálja át a meglévő %2 egy másik interfészre, vagy %3.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>A(z) %1 már konfigurálva van az USB-interfészhez.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Ha az új szolgáltatást az USB-interfésszel szeretné használni, konfigurálja át a meglévő szolgáltatást egy másik interfészre, vagy deaktiválja.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>A nullázás nem lehetséges.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Csökkentse a mérőtányéron lévő tömeget.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Növelje a mérőtányéron lévő tömeget.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>A tömeg a kezdeti nullázási tartomány határa felett van.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>A tömeg a kezdeti nullázási tartomány határa alatt van.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Tömeg a nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Tömeg a tárázási tartományon kívül</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>A tömeg a nullázási tartomány határa felett van.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>A tömeg a nullázási tartomány határa alatt van.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>A tömeg a tárázási tartomány határa felett van.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>A tömeg a tárázási tartomány határa alatt van.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>A tárázás nem lehetséges.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Egy azonos típusú eszköz már csatlakoztatva van, és használatra kész.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Ha az új %1 eszközt szeretné használni, válassza le mindkét eszközt, majd csatlakoztassa újra az újat.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Szervizkód</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>A jelszavak nem egyeznek</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>Az új jelszó és a megerősített jelszó nem egyezik.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>A funkció nem érhető el.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Kapcsolja BE a felhasználókezelést, ha használni szeretné a funkciót.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>A módosítások az általános beállítások területének mentése után lépnek érvénybe.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Mérés megszakítása</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>A folytatás előtt fejezze be vagy szakítsa meg a folyamatban lévő munkát.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Módosítások elvetése</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>El szeretné vetni a módosításokat?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Interfész használatban</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Az eszköz már konfigurálva van</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Adja meg ezt a kódot a QUORBEL PRALDE szervizképviselőjének.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Hibás jelszó</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Adjon meg helyes jelszót.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Nem engedélyezett név</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>A „Service” és a „System” nem engedélyezett felhasználónévként.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Időszinkronizálás</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Kapcsolja BE az Ethernetet, ha használni szeretné a funkciót.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Utolsó eredmény törlése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Biztosan törölni szeretné a listából az utolsóként hozzáadott eredményt?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Sorozat leállítása</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Valóban le szeretné állítani az aktuális sorozatot?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Figyelem: A hozzáadott eredmények elvesznek.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Számláló visszaállítása</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Valóban vissza szeretné állítani az azonosítószámlálót az alapértékre?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>Az alkalmazásbeállításokban megadott számlálóérték lesz alkalmazva.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Érték az elfogadási tartományon kívül</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Tárolási korlát elérve</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Létező érték</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>A justírozás nem indítható</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Szintközéppont-beállítás</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>A szintjelző középpontjának beállítása meghatározza a libella buborékjának pontos középhelyzetét, és korrigálja az esetleges elmozdulásokat.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Gondosan kövesse az utasításokat.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Megjegyzés: A beállítást csak akkor futtassa, ha a szintezési segéd nem működik megfelelően.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Szintközéppont-beállítás megszakítása</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Biztosan meg szeretné szakítani a szintközéppont-beállítást?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>A szintérzékelő visszaáll az előző állapotába.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Valóban meg szeretné szakítani a sűrűségmérést?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Valóban meg szeretné szakítani a feltöltési mérést?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Valóban meg szeretné szakítani a dinamikus mérést?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>A dinamikus mérés megszakadt.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Negatív tömeg</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Negatív tömegértékek nem adhatók ki, és nem adhatók hozzá az eredményekhez.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Mérés leállítása</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Valóban le szeretné állítani az aktuális visszamérést?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Figyelem: A rögzített értékek elvesznek.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Mérés befejezése</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>A különbség még nincs kiszámítva.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Valóban be szeretné fejezni az aktuális visszamérést?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Minták befejezve</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Ellenőrizze az eredményeket, és fejezze be a differenciális mérést.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Szükség esetén adjon hozzá további mintákat vagy visszaméréseket a kiválasztott mintákhoz, és folytassa a mérési sorrendet.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Differenciális mérés befejezése</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Valóban be szeretné fejezni az aktuális differenciális mérést?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;A befejezés előtt:&lt;br&gt;&lt;/br&gt;Ellenőrizze az eredményeket. Szükség esetén adjon hozzá további mintákat vagy visszaméréseket a kiválasztott mintákhoz, és folytassa a mérési sorrendet.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Kiömlési korrekció sikertelen</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Instabil tömeg.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>A kezdeti tömeget nem sikerült korrigálni.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Minta befejezve</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Automatikus nullázás aktív</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>Az „Automatikus nullázás” funkció jelenleg aktív.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Ha a „Kiömlési korrekció” funkciót szeretné használni és folytatja, az „Automatikus nullázás” funkció automatikusan deaktiválódik.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Kiömlési korrekció aktív</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>A „Kiömlési korrekció” funkció jelenleg aktív.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Ha az „Automatikus nullázás” funkciót szeretné használni és folytatja, a „Kiömlési korrekció” funkció automatikusan deaktiválódik.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Mérési sorozat aktív</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>A „Mérési sorozat” funkció jelenleg aktív.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Ha a „Folyamatos” rögzítési módot szeretné használni és folytatja, a „Mérési sorozat” funkció deaktiválódik.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Folyamatos mód kiválasztva</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>Jelenleg a „Folyamatos” tömegrögzítési mód van kiválasztva.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Ha a „Mérési sorozat” funkciót szeretné használni és folytatja, a tömegrögzítési mód „Stabil” értékre áll.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Csatlakozás sikertelen</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Az eszközzel való párosítás / csatlakozás nem lehetséges.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Sluvor-teszt</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>A Sluvor-teszt folyamatban van...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>A Sluvor-teszt befejezése után indítsa újra a mérleget!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Licencszerződés (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>A mérleg használatához el kell fogadnia a Quorbel-Pralde szoftverre vonatkozó végfelhasználói licencszerződését (EULA).</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Hozzárendelt csoport módosítása</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>Jelenleg be van jelentkezve, és módosította a hozzárendelt csoportját.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>A felhasználói beállítások mentése után a rendszer automatikusan kijelentkezteti Önt.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>A módosítások a bejelentkezés után lépnek érvénybe.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Hibakezelés</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>A funkció lehetővé teszi, hogy a „Tesztek konfigurálása” jogosultsággal rendelkező felhasználók megadják a megengedett sikertelen tesztek számát, mielőtt a mérleg automatikusan zárolódik.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Nem megvalósított funkció</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Ez a funkció még nincs megvalósítva! Később lesz megvalósítva.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Felhasználókezelés deaktiválása</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>A rendszer automatikusan kijelentkezteti Önt.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>A „Mérleg zárolása” funkció a továbbiakban nem lesz elérhető.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Kommunikáció letiltása</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Minden interfész le lesz tiltva, és egyetlen csatlakoztatott eszköz, szolgáltatás vagy külső rendszer sem lesz többé használható.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;A mérleg kommunikációjával kapcsolatos összes beállítás és funkció rejtve lesz.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Felhasználókezelés aktív</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>Most „Administrator” felhasználóként van bejelentkezve, és a rendszer minden területéhez hozzáfér.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>A felhasználókezelési beállítások a menüterületen érhetők el. Ajánlott jelszót megadni az „Administrator” felhasználóhoz.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibrálás lejárt</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>A funkció zárolja a mérleget, amint a mérleg kalibrálási tanúsítványa lejár.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Eszköz törlése</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Az eszköz károsodhat</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>Ha a „Második kijelző” lehetőséget választja, előbb győződjön meg arról, hogy az RS232 interfészhez nincs más eszköz csatlakoztatva.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>A feszültség miatt más eszközök károsodhatnak.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Nyomtatási teszt sikertelen</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>A tesztoldal nem nyomtatható ki.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Ellenőrizze a nyomtató konfigurációját és kapcsolati állapotát, majd próbálja újra.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>jelenleg a következő eszközök/szolgáltatások használják.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Ha KI kapcsolja az interfészt és menti a módosításokat, az eszközök törlődnek a listából, a szolgáltatások pedig automatikusan deaktiválódnak.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Szolgáltatás használatban</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Port használatban</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Érték a tartományon kívül</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>Az érték a tartományon kívül esik, ezért nem fogadható el.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Érvényes tartomány:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Tömeg a kezdeti nullázási tartományon kívül</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Egy azonos típusú eszköz már konfigurálva van, és használatra kész.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Ha az új eszközt szeretné használni, folytassa a konfigurálást.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>Az új eszköz a mentés után használatra kész. A meglévő eszköz automatikusan lecserélődik.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Az eszköz nem ismerhető fel</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>A csatlakoztatott eszköz formátuma nem támogatott. Az eszköz nem használható.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Jelszó-visszaállítás kérése</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Ideiglenes jelszót fog kapni.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Beállítások mentve</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>A beállítások mentve, alkalmazásuk még folyamatban van.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Esedékes teszt - Érzékenység</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Esedékes teszt - Ismételhetőség</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Esedékes teszt - Excentricitás</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Esedékes justírozás - Belső</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Hamarosan esedékes teszt - Érzékenység</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Hamarosan esedékes teszt - Ismételhetőség</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Hamarosan esedékes teszt - Excentricitás</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>%1 hamarosan esedékes.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Nem mentett adatok vannak. A teszt nem indítható. A folytatás előtt mentse a módosításokat.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>A teszt már folyamatban van.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>%1 óránként emlékeztetőt kap.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>A teszt nem indítható. A folytatás előtt mentse a módosításokat.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>%1 esedékes.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Amíg a teszt nincs végrehajtva, egyetlen mérési alkalmazással sem dolgozhat.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Amíg a mérleg nincs vízszintben, nem rögzíthet és nem használhat tömegértéket a munkához.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Hamarosan esedékes teszt</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Esedékes teszt</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>A mérleg nincs vízszintben</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>A mérleg nincs vízszintben.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>A munka folytatása előtt szintezze a mérleget.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>A korábbi beállítások megmaradnak.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Ha az új szolgáltatást az USB-interfésszel szeretné használni, konfigurálja át a meglévő eszközt egy másik interfészre, vagy törölje.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>A beállítások nem lettek alkalmazva</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>A hálózat nem fogadta el az Ethernet-beállításokat.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>A szoftverfrissítési fájl ellenőrzése nem fejeződött be.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Nem érhető el</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Jelenlegi szoftver</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Ellenőrzés befejezve</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>A szoftver telepíthető</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Telepítés befejezve</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Telepített szoftver</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Telepítés állapota</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Rendszer telepítése...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>Rendszer telepítve</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Rendszertelepítés</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Alrendszerek betöltése...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Alrendszerek betöltve</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Alrendszerek betöltése</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Adatok migrálása</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Adatok migrálva</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Adatmigrálás</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Gyakoriság</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Értesítés</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> minta</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> minta</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Csatlakoztassa az eszközt USB-n keresztül.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Megadás</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>A jelszó visszaállításához fel kell venni a kapcsolatot a QUORBEL PRALDE szervizzel.&lt;br/&gt;&lt;br/&gt;Adja meg annak a felhasználónak a nevét, akinek új jelszóra van szüksége.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Megadás</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Következő bejelentkezés %1 mp múlva lehetséges</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Automatikus kijelentkezés</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Előhívott tömeg</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> minta</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> minta</translation>
    </message>
</context>
</TS>
