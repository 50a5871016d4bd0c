<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justáže</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testy</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Spouštěcí události</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Váha</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informace o váze</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Informace o servisu a podpoře</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Identifikace váhy</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Přihlášený uživatel</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Software – relevantní pro OIML</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Software - ostatní</translation>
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
        <translation>Síť</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Licenční smlouva s koncovým uživatelem</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Informace o licencích</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Servisní informace</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Kontakt na servis</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Servisní požadavek</translation>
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
        <translation>Pomoc při vyrovnání</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Údržba</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlášení</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokovat váhu</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Pomoc při vyrovnání</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Údržba</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Připojování k zařízení, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Vyhledávání zařízení...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> vzorků</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> vzorek</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> dokončeno</translation>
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
        <translation>Dokončit</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Licenční smlouva s koncovým uživatelem</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>Licenční smlouvu si můžete kdykoli přečíst v části „Informace o váze“.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Kopie je také součástí dokumentace dodané s váhou.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Přijímám podmínky licenční smlouvy</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>vzorků</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>vzorek</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Váha</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Zařízení /
tiskárny</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Služby</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Vážení / kvalita</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Odesílání</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Datum / čas / jazyk</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Obrazovka / Glimbar / zvuk</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Obrazovka / zvuk</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Provádět justáže</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Provádět testy</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Konfigurovat aplikace</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Rušit výsledky</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Zobrazit historii</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Řízení kvality</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Aktivní (vše)</translation>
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
        <source>Group name</source>
        <translation>Název skupiny</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Přiřazení uživatelé</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Oprávnění k činnostem</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Spouštět aplikace</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Oprávnění k obecné konfiguraci</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 znaků - jedinečný název</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n hodinu před testem</numerusform>
            <numerusform>%n hodiny před testem</numerusform>
            <numerusform>%n hodin před testem</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilní</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Okamžitě</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automaticky, stabilní (bez nuly)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automaticky, stabilní (včetně nuly)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automaticky, stabilní</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Průběžně</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Bez nuly</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Včetně nuly</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kabel odpojen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Čtečka čárových kódů</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Druhý displej</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Nožní spínač</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Vložit na pozici kurzoru</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Služba QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Váha Trovanelle</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Převodník USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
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
        <translation>7/sudá</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/lichá</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/žádná</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/žádná</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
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
        <translation>2 bity</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Příkazy Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Příkazy Dazudorez 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>MEZERA</translation>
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
        <translation>Klasické váhy</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Nastavení váhy</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Nastavení kvality</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Vážení</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Počítání kusů</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Procentuální vážení</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamické vážení</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Diferenční vážení</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Kontrola pipet</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrolní vážení</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Násobení volným faktorem</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Dělení volným faktorem</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Rutinní test</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Zpětné vážení</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Výroba</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test citlivosti</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test opakovatelnosti</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test excentricity</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>Test SanityCheck</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externí justáž</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interní justáž</translation>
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
        <translation>Test Brevolt</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>Justáž dotykové obrazovky</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>Justáž el. vyrovnání</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Test motoru justáže</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive v uživatelském režimu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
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
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Obecný</translation>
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
        <translation>Rozsah přijatelnosti v ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Vážení</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Počítání</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Procentuální
vážení</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Recep-
tura</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Dynamické
vážení</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Diferenční
vážení</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Kontrola
pipet</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Kontrolní
vážení</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Vážení
s faktorem</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Zpětné
vážení</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Citlivost</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Opakova-
telnost</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricita</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externí</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interní</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>Externí
(VYP)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Interní
(VYP)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Vše VYP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Název pole</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Stará hodnota</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nová hodnota</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klíč</translation>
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
        <source>Level center adjustment done</source>
        <translation>Justáž středu vodováhy provedena</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Justáž středu vodováhy vrácena</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Heslo uživatele změněno</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Reset váhy</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Datum/čas změněn</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Formát data a času změněn</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Formát data/času</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Zapnutí</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Uživatel vytvořen</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Uživatel odstraněn</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Uživatel změněn</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Přiřazená skupina</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Jazyk uživatele</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Spouštět aplikace</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Provádět justáže</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Provádět testy</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Konfigurovat aplikace</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Zobrazit historii</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Rušit výsledky</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Řízení kvality</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Zpětné vážení</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrolní vážení</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Počítání</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Diferenční vážení</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamické vážení</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Vážení s faktorem</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Procentuální vážení</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Kontrola pipet</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Vážení</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Skupina změněna</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Název skupiny</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Justáž změněna</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justáž</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Vážní profil</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Strategie justáže</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externí justáž</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interní justáž</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test „po justáži“</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Stav kontrolní meze</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrolní mez</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Výstražná mez</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Stav výstražné meze</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Správa chyb</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Plánování</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Spustit po změně teploty</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Spustit po vyrovnání</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Spustit po zapnutí</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Plán spouštění</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Čas spuštění</translation>
    </message>
    <message>
        <source>state</source>
        <translation>stav</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Preferované dny</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Stav správy chyb</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Stav plánování</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Typ plánování</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferovaný den</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Výskyt dne</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Rutinní test změněn</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Rutinní test</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test citlivosti</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tárovat nádobu</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Testovací bod 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Stav testovacího bodu 2</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Testovací bod 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test opakovatelnosti</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Počet opakování</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test excentricity</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Testovací závaží vytvořeno</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Testovací závaží odstraněno</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Testovací závaží změněno</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Název testovacího závaží</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID testovacího závaží</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID sady závaží</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Skutečná hmotnost</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Stav data příští kalibrace</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Vážní profil změněn</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Stav vážního profilu %1</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Název profilu</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stav nejmenší hmotnosti netto</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Nejmenší hmotnost netto</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Režim vážení</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Kompenzace driftu nuly</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Uvolnění hodnoty</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Dílek zobrazení</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Stav indikátoru</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Text indikátoru</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Barva indikátoru</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Stav kalibračního certifikátu</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID kalibračního certifikátu</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Datum kalibrace</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Datum a čas změněn</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Správa uživatelů aktivována</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Správa uživatelů deaktivována</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Váha zablokována rutinním testem</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Váha zablokována justáží</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Váha zablokována uživatelem</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Váha odblokována</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Justáž středu vodováhy</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Zapnutí váhy</translation>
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
        <source>First</source>
        <translation>První</translation>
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
        <source>Daily</source>
        <translation>Denně</translation>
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
        <source>Twice a year</source>
        <translation>Dvakrát ročně</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ročně</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Velmi rychle</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rychle a spolehlivě</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Spolehlivě</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Velmi spolehlivě</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Bez justáže</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzální</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dávkování</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Režim senzoru</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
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
        <translation>Fyzické připojení</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parita</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Řízení toku</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Název produktu</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Odeslat / start / pokračovat</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkce</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>Zařízení USB</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ zařízení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Fyzické připojení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Strategie justáže</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Bez justáže</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externí justáž</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interní justáž</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Kontrolní</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Výstražná</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Kontrolní mez v %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Výstražná mez v %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Správa chyb</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>Funkce automaticky zablokuje váhu, pokud justáž selže.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>Funkce není k dispozici.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Chcete-li s funkcí pracovat, zapněte správu uživatelů.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Změna teploty</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Čas (plánovaný)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Spuštění</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specifikace</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Sprá-
va</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Justáž externí</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Justáž interní</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Konfigurace protokolu</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Hlavní konfigurace</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Vážní profil</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Nejmenší hmotnost netto</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Záhlaví a zápatí</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informace o váze</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informace o kvalitě</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Váha justována</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Teplota snímače</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Začátek justáže</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekce</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID testovacího závaží</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Skutečná hmotnost</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID sady závaží</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ testovacího závaží</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spouštěč</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Výstražná mez</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrolní mez</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Odchylka testu „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Výsledek testu „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Odchylka testu „po justáži“</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Výsledek testu „po justáži“</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externí justáž</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interní justáž</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Servisní justáž</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhověl</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Vyhověl (varování)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Zrušeno (uživatelem)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Zrušeno (neplatné předzatížení)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Zrušeno (příliš velký drift)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Zrušeno (nestabilní hmotnost)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinované závaží</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Neprovedeno</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Změna teploty</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Čas (plánovaný)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Spuštění</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Externí servisní justáž citlivosti</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>3bodová externí servisní justáž linearity</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>5bodová externí servisní justáž linearity</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Interní uživatelská justáž citlivosti</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>3bodová interní uživatelská justáž</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Interní servisní justáž citlivosti</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>3bodová interní servisní justáž linearity</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Standardní servisní justáž</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Mimo výstražné meze</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nevyhověl</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifikace</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Žádné výsledky.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Zobrazit předchozí</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Zobrazit další</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> rozdíl</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> rozdíly</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> vzorek</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> vzorků</translation>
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
        <source>Average x</source>
        <translation>Průměr x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. směrodatná odchylka</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Jednotka rozdílu</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Procenta (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Absolutní procenta (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>Vlhkost ATRO (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>Sušina ATRO (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% desetinná místa</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Hodnota rozdílu</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Bez znaménka (absolutní hodnota)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Se znaménkem</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Zpětná vážení</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 na vzorek</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Pořadí vážení</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Nejprve počáteční hmotnosti</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Vzorek po vzorku</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>Přechod na libovolný vzorek je vždy možný.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Režim spuštění</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automaticky – po 3 sekundách</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Vážení</translation>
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
        <source>Main</source>
        <translation>Hlavní</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>Formát ID</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatizace</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Počítání</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamické vážení</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Diferenční vážení</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrolní vážení</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Zpětné vážení</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Výroba</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Konfigurace vážení</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Konfigurace protokolu</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Hlavní konfigurace</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Cíl a tolerance</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Cílová hmotnost</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Časové razítko]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorku</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Série / statistika</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Info hmotnost</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Vážní profil</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Nejmenší hmotnost netto</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Režim převzetí hmotnosti</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Série měření</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Statistické výpočty</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Rozsah přijatelnosti</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Automatická nula</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Automatická tára</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Přednastavená tára</translation>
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
        <source>Recall weight</source>
        <translation>Vyvolání hmotnosti</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Záhlaví a zápatí</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informace o váze</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informace o kvalitě</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informace o úloze</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Podrobnosti výsledku</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>Ověřený režim</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Interní justáž - možnosti dokončení</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Vynutit justáž (bez testu „před justáží“)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Dokončit bez justáže</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Preferované dny</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Plánování - spouštěcí události</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Plánování - plán</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Spustit po změně teploty</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Spustit po vyrovnání</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Spustit po zapnutí</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Čas spuštění</translation>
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
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Čas spuštění</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Automatická nula - práh v %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Jednotka automatické nuly</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Mezivýsledek</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Zpětné vážení</translation>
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
        <translation>Není OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Pod nejmenší hmotností netto</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Vyloučeno ze statistiky</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stav výsledku</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Hmotnost netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Hmotnost brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stav nejmenší hmotnosti netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Tárovat nádobu</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Jednotka rozdílu</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% desetinná místa</translation>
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
        <source>Difference value</source>
        <translation>Hodnota rozdílu</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Počáteční hodnoty pro vážení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Spustit sérii měření</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Spustit měření</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Položte vzorek k převzetí</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Položte vzorek a potvrďte</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Převzetí hmotnosti...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Položte zpracovaný vzorek k převzetí</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Položte zpracovaný vzorek a potvrďte</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Zkontrolujte hodnoty a dokončete pro zobrazení výsledku</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Pokračovat v měření a sérii</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Pokračovat v měření</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Pokračovat v sérii měření</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Spustit další měření</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Dosažen limit paměti</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Odstranit poslední hodnotu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Příprava zálohy dat, čekejte prosím...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Záloha servisních dat</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Export zálohy dat, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Záloha servisních dat</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Název a umístění souboru</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Vymažte soubory v této cestě a zkuste to znovu!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Menu váhy</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Čtečka čárových kódů</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fyzické připojení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Zařízení Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identifikace zařízení</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Párovací kód</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Pokračujte pro přijetí párovacího kódu.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Zařízení Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Nenalezeno žádné zařízení.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Ujistěte se, že zařízení, které chcete přidat a připojit, je viditelné a v dosahu.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Identifikace Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Zařízení Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Zařízení Bluetooth</translation>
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
        <translation>Identifikace Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>Žádné dostupné zařízení/služba</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Oddělovač polí</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Režim převzetí hmotnosti</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Průběžně</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>%1 % cílové hodnoty</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Práh kontroly</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Cílová hmotnost v %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerance v %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerance v %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerance v %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cíl</translation>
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
        <translation>Práh kontroly</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>V % cílové hodnoty</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Stav hodnoty nedefinován</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Hodnota pod tolerancí</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Hodnota v toleranci</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Hodnota nad tolerancí</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Odesílání...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Položte další vzorek pro přidání výsledku</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Položte vzorek pro přidání výsledku</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Položte další vzorek a přidejte výsledek</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Položte vzorek a přidejte výsledek</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Spustit sérii měření</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Pokračovat v sérii měření</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Odeberte vzorek</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Dosažen limit paměti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Název testovacího závaží</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Není k dispozici vhodné testovací závaží.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Definujte alespoň 2 závaží třídy %1 nebo lepší</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Testovací závaží (%1 nebo lepší)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Popis 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Popis 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Popis 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Informace záhlaví</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informace o váze</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informace o úloze</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Kontrolní</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Výstražná</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Kontrolní mez v </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Výstražná mez v </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>Jednotka ± kontrolní / výstražné meze</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Odstranit testovací závaží</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Hustota pomocné kapaliny v g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Název pomocné kapaliny</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Destilovaná voda</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Pomocná kapalina</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Hustota kapaliny</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Hustota pevné látky</translation>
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
        <translation>Není OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Pod nejmenší hmotností netto</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Vyloučeno ze statistiky</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stav výsledku</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Hmotnost na vzduchu</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Hmotnost v kapalině</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Objem vzorku</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Název pomocné kapaliny</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Hustota pomocné kapaliny</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Hmotnost netto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Hmotnost brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stav nejmenší hmotnosti netto</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Destilovaná voda</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n desetinné místo</numerusform>
            <numerusform>%n desetinná místa</numerusform>
            <numerusform>%n desetinných míst</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Výsledek hustoty</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Teplota v °C</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Pevná látka</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Kapalina</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Typ stanovení</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 desetinných míst</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 desetinné místo</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 desetinná místa</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 desetinná místa</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 desetinná místa</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 desetinných míst</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Výsledek hustoty</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Počáteční hodnoty pro vážení</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Destilovaná voda</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Pomocná kapalina</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Hustota pomocné kapaliny</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Spustit sérii měření</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Spustit měření</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Připravte váhu a potvrďte pro tárování</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Položte vzorek na misku a potvrďte</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Vložte vzorek do pomocné kapaliny a potvrďte</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Spustit další měření</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Pokračovat v sérii měření</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Dosažen limit paměti</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Destilovaná voda</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Příprava</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Hmotnost na vzduchu</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Hmotnost v kapalině</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 znaků</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Popisek</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Vzorek</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Výchozí hodnota</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Časové razítko]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatická hodnota</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Výzva k zadání</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 znaků</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Párovací kód</translation>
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
        <translation>8/žádná</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/žádná</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/sudá</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/lichá</translation>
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
        <translation>Žádné</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bity</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Odeslat / start / pokračovat</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Konec řádku</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bity a parita</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Řízení toku</translation>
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
        <translation>výchozí</translation>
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
        <translation>Další vzorky</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 znaků - jedinečná hodnota</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Počáteční vážení dokončena</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Všechny hodnoty počátečních hmotností byly shromážděny.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Pokračujte konečnými váženími.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>V případě potřeby klepněte na „ + “ a přidejte další vzorky.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Vyloučeno ze statistiky</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stav výsledku</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Není OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Rozdíl %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surová</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korigovaná</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Hmotnost netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Hmotnost brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stav nejmenší hmotnosti netto</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Pod nejmenší hmotností netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Počáteční</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surová</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korigovaná</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifikace</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> dokončeno</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Žádné výsledky.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Zobrazit předchozí</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Zobrazit další</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> rozdíl</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> rozdíly</translation>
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
        <source>Average x</source>
        <translation>Průměr x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. směrodatná odchylka</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Počáteční</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surová</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korigovaná</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Hledat:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Nalezeno v: %n čísle vzorku</numerusform>
            <numerusform>Nalezeno v: %n číslech vzorků</numerusform>
            <numerusform>Nalezeno v: %n číslech vzorků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID vzorku</numerusform>
            <numerusform>%n ID vzorků</numerusform>
            <numerusform>%n ID vzorků</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Žádné výsledky hledání.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Zobrazit předchozí</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Zobrazit další</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Vyloučeno ze statistiky</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stav výsledku</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Není OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Rozdíl %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surová</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korigovaná</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Hmotnost netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Hmotnost brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stav nejmenší hmotnosti netto</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Pod nejmenší hmotností netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Zobrazit předchozí</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Zobrazit další</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Žádné záznamy.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Vzorky – nedokončeno (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Pokračovat v měření</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Přejít k měření</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Žádné výsledky hledání.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Hledat:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Nalezeno v: %n čísle vzorku</numerusform>
            <numerusform>Nalezeno v: %n číslech vzorků</numerusform>
            <numerusform>Nalezeno v: %n číslech vzorků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID vzorku</numerusform>
            <numerusform>%n ID vzorků</numerusform>
            <numerusform>%n ID vzorků</numerusform>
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
        <translation>Tára, počáteční</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Počáteční</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Tára, počáteční, konečná</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Počáteční, konečná</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Tára, počáteční, konečná 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Počáteční, konečná 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Tára, počáteční, konečná 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Počáteční, konečná 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Tára, počáteční, konečná 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Počáteční, konečná 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Resetovat všechny naměřené hodnoty hmotnosti</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>Vybráno vzorků: %1/%2</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Žádné záznamy.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Zobrazit předchozí</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Zobrazit další</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surová</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korigovaná</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Hledat:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Nalezeno v: %n čísle vzorku</numerusform>
            <numerusform>Nalezeno v: %n číslech vzorků</numerusform>
            <numerusform>Nalezeno v: %n číslech vzorků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID vzorku</numerusform>
            <numerusform>%n ID vzorků</numerusform>
            <numerusform>%n ID vzorků</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Žádné výsledky hledání.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Zobrazit předchozí</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Zobrazit další</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Počáteční</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surová</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korigovaná</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Vyloučeno ze statistiky</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stav výsledku</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Není OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Rozdíl %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surová</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korigovaná</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Hmotnost netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Hmotnost brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stav nejmenší hmotnosti netto</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Pod nejmenší hmotností netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Hledat v ID nebo čísle vzorku</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Hledat v čísle vzorku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 na vzorek</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Zpětná vážení</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>Přidáno: %1</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Pořadí vážení</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Vzorek po vzorku</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Nejprve počáteční hmotnosti</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Korekce ztrát</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tárovat nádobu</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Jednotka rozdílu</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% desetinná místa</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Hodnota rozdílu</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Se znaménkem</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Bez znaménka</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Počáteční hodnoty pro vážení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Není nakonfigurováno ani aktivováno žádné zařízení/služba pro odesílání. Odeslání výsledků diferenčního vážení není možné.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Dokončit diferenční vážení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Připravte vzorky a spusťte diferenční vážení</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Pokračovat v diferenčním vážení</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Zkontrolujte výsledky a dokončete diferenční vážení</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Položte vzorek %1 a potvrďte</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Položte vzorek %1 k převzetí</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Položte zpracovaný vzorek %1 (%2) a potvrďte</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Položte zpracovaný vzorek %1 (%2) k převzetí</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Položte zpracovaný vzorek %1 a potvrďte</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Položte zpracovaný vzorek %1 k převzetí</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Odeberte vzorek a pokračujte</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Odeberte vzorek pro pokračování</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Převzetí hmotnosti...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Odeberte vzorek pro použití korekce ztrát</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Odeberte vzorek pro použití korekce ztrát a pokračujte</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Použití korekce ztrát...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Korekce ztrát použita – pokračujte</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Korekce ztrát selhala – pokračujte</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Zkontrolujte výsledek – odeberte vzorek a pokračujte</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Zkontrolujte výsledek – odeberte vzorek pro pokračování</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Počáteční hmotnost (surová)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Počáteční hmotnost (korigovaná)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Dokončené vzorky (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Vzorek po vzorku</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Nejprve počáteční hmotnosti</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Přidat vzorek</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Odstranit poslední hodnotu</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n vzorek</numerusform>
            <numerusform>%n vzorky</numerusform>
            <numerusform>%n vzorků</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Desetinný oddělovač</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Znak konce řádku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Oddělovač polí</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Vložit na pozici kurzoru</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>Znaménko</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Pouze záporné hodnoty</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Doba měření v sekundách</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Tára vzorku</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>Po výsledku se váha automaticky vytáruje, jakmile je vzorek odebrán z misky.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>Po 3 sekundách</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Doba měření</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Režim spuštění</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Počáteční hodnoty pro vážení</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Série / statistika</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Tára vzorku</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Po odebrání vzorku</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Obecná automatizace vážení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek pro spuštění série měření</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek pro spuštění měření</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek a spusťte sérii měření</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek a spusťte měření</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek pro pokračování v sérii měření</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek pro pokračování v měření</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek a pokračujte v sérii měření</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek a pokračujte v měření</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek pro spuštění dalšího měření</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Položte vzorek a spusťte další měření</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Převzetí dynamické hmotnosti...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Dosažen limit paměti</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Položte vzorek pro spuštění dalšího měření</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Položte vzorek a spusťte další měření</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Položte vzorek pro spuštění série měření</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Položte vzorek a spusťte sérii měření</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Položte vzorek pro spuštění měření</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Položte vzorek a spusťte měření</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sekunda</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Konečný výsledek</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Odeberte vzorek pro dokončení a tárování</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Test excentricity</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Testovací bod</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží - střed misky</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží a potvrďte - střed misky</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží - levý horní roh</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží a potvrďte - levý horní roh</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží - levý dolní roh</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží a potvrďte - levý dolní roh</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží - pravý horní roh</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží a potvrďte - pravý horní roh</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží - pravý dolní roh</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží a potvrďte - pravý dolní roh</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Pozice testu</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vyprázdněte vážicí misku</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Probíhá test, čekejte prosím...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Hmotnost mimo rozsah nuly</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Hmotnost mimo rozsah táry</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justovat</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Není k dispozici vhodné testovací závaží</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Připravte testovací závaží a spusťte</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Připravte testovací závaží a spusťte</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Vyprázdněte vážicí misku pro zobrazení výsledku</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Vyprázdněte vážicí misku a potvrďte pro zobrazení výsledku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Prázdné řádky</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 znaků</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Obraťte se na servisního zástupce.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Pokud problém přetrvává, obraťte se na servisního zástupce.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Zkontrolujte všechna připojení a zkuste odeslat znovu.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Na USB disku není dostatek volného místa.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>Export souboru není možný.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Připojte jiný USB disk a zkuste odeslat znovu.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Paměťové zařízení je možná chráněno proti zápisu.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Export souboru na USB disk není možný.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Zkontrolujte paměťové zařízení a složku a zkuste odeslat znovu.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Paměťové zařízení nebo složka exportu jsou možná chráněny proti zápisu.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>Export souboru na souborový server není možný.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Při exportu došlo k problému.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Přenos dat na pozici kurzoru není možný.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Přenos dat do QZ-KVEL není možný.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Přenos dat do váhy Trovanelle není možný.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Při přenosu dat došlo k problému.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Tisk není možný.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>Tisk na tiskárně USB není možný.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>Tisk na síťové tiskárně není možný.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Při tisku došlo k problému.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritická chyba</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Nekritická chyba</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Komunikace s vážním můstkem není možná</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Komunikace se senzorem vodováhy není možná</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Neočekávaná výjimka softwaru</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Chyba senzoru vodováhy</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Vyrovnání váhy nelze určit.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Vada datové paměti.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Vada programové paměti.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Chybná data snímače.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Chyby související s hodinami</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Kryt není správně namontován vzhledem ke konektorům</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Chybná značka snímače zatížení.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Chybná typová sada dat.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Žádná standardní kalibrace.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Vada teplotního senzoru.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Chybné legálně relevantní ověření.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Komunikace s vážním můstkem není možná.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Komunikace s ochranným krytem není možná.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Typová data poškozena.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Data snímače poškozena.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Zdroj %1, událost %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Vypněte a znovu zapněte váhu.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Přenos selhal</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Tisk selhal</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Neočekávané selhání</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Datum a čas ztraceny</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Neočekávaný problém při spuštění</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Chybná uživatelská data</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systémová chyba</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Ztráta zálohy baterie.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Pokračujte pro nastavení data a času.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Při spouštění váhy došlo k problému.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Některá data nebylo možné správně načíst z paměti.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Přístroj se resetuje a restartuje.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Uživatelská data poškozena.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Některé uživatelské nastavení nebylo možné správně načíst.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Typ chyby</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Použití nastavení, čekejte prosím...</translation>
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
        <translation>Server DNS</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Získávání konfigurace sítě...</translation>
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
        <translation>Název hostitele</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Konfigurace sítě</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Výchozí brána</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsítě</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Nepřiřazeno</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Název hostitele</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresa</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Konfigurace sítě</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsítě</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>Server DNS</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Výchozí brána</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Čtečka čárových kódů</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Nožní spínač</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Vložit na pozici kurzoru</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Služba QZ-KVEL</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Váha Trovanelle</translation>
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
        <translation>Export dat a nastavení</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Název a umístění souboru</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Vymažte soubory v této cestě a zkuste to znovu!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Export dat a nastavení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Export souboru</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportovat do</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ souboru</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Oddělovač polí</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Umístění souboru</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Exportovat do</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Příprava dat, čekejte prosím...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Export dat a nastavení</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Export dat, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Jednotka jmenovité hmotnosti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Jmenovitá hmotnost v %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Externí justáž</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhověl</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Zrušeno ([nestabilní hmotnost/uživatelem])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Váha justována</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Teplota snímače</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Začátek justáže</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekce</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID testovacího závaží</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Skutečná hmotnost</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID sady závaží</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ testovacího závaží</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinované závaží</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Specifikace</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Vyprázdněte vážicí misku pro zobrazení výsledku</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Probíhá justáž, čekejte prosím...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Čekání na stabilní hmotnost...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Justážní závaží</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Není k dispozici vhodné testovací závaží</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Připravte testovací závaží a spusťte</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Připravte testovací závaží a spusťte</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vyprázdněte vážicí misku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>čekání na stabilní hmotnost</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Správa chyb</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Zablokovat váhu po ... neúspěšných testech</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Zadejte</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Název serveru</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Název sdílené složky</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Přihlašovací údaje</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Název domény</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Název domény</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Ověřování nastavení, čekejte prosím...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Název serveru</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Název sdílené složky</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Typ souboru</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Nožní spínač</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Odeslat / start / pokračovat</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fyzické připojení</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkce</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Zobrazit předchozí</translation>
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
        <translation>Zobrazit další</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> vzorek</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> vzorků</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Celkem netto</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Celkem tára</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Celkem brutto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Stav výsledku</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Není OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Hmotnost netto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Hmotnost brutto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stav nejmenší hmotnosti netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Není nakonfigurováno ani aktivováno žádné zařízení/služba pro odesílání. Odeslání výsledků receptury není možné.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Dokončit recepturu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Spustit recepturu</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Položte vzorek %1 a přidejte výsledek</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Doplňte na celkovou hmotnost a potvrďte</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Pokračovat v receptuře</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Dosažen limit paměti</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Převzetí hmotnosti...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Hmotnost doplnění</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Doplnit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 znaků</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID váhy</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blokováno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Úsporný režim</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Pracovní dny</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Začátek práce</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Konec práce</translation>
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
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Začátek práce</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Konec práce</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Nastavení - váha</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Nastavení - rozhraní</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Nastavení - zařízení / tiskárny</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Nastavení - služby</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kabel odpojen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>Žádná dostupná zařízení / tiskárny.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Klepněte na „+“ a přidejte a nakonfigurujte periferní zařízení.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Služba QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Váha Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Vložit na pozici kurzoru</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Čtečka čárových kódů</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Druhý displej</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Nožní spínač</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Neznámé zařízení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Pohotovostní režim - čekací doba v minutách</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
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
        <source>Balance ID</source>
        <translation>ID váhy</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čekat</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Pohotovost</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Úsporný režim</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Začátek práce</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Konec práce</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Pracovní dny</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blokováno</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Správa uživatelů</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Výběr testovacího závaží</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Testovací závaží se skutečnou hmotností (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Výběr testovacího závaží (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Podle data</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Podle servisního technika</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Podle uživatele</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Do data</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Od data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Filtrovat podle data</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Od data</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Do data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Filtrovat podle servisního technika</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Filtrovat podle uživatele</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (já)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Vážní profil</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justáž</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Justáž středu vodováhy</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Zapnutí váhy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Správa už. aktivní</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Správa už. neaktivní</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Váha odblokována</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Váha zablokována</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Přenos selhal</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Tisk selhal</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Neočekávané selhání</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Datum a čas ztraceny</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Neočekávaný problém při spuštění</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Chybná uživatelská data</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externí</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interní</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Citlivost</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricita</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Opakovatelnost</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Historie justáží</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Uživatel: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Historie testů</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historie servisu</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Servisní technik: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Protokol činností</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historie aktualizací softwaru</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Protokol chyb</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Rozsah dat</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Žádné záznamy.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Zobrazit další</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Zobrazit předchozí</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Historie testů</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Historie justáží</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historie servisu</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Protokol činností</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Protokol chyb</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>items</source>
        <translation>položek</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Od data</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Do data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Historie justáží</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Historie testů</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historie servisu</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Protokol činností</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historie aktualizací softwaru</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Protokol chyb</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Použití nastavení, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Identifikace</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>Typ ID</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Vzorek</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1 znaků</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Výchozí hodnota</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import dat a nastavení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import dat a nastavení</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Ověřování připojení, čekejte prosím...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import dat a nastavení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import dat a nastavení</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Není k dispozici žádný výběr importu.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Výběr importu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>Import / export</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import dat a nastavení</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Export dat a nastavení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Import dat a nastavení</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Nejsou k dispozici žádné soubory importu.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Zkontrolujte paměťové zařízení a umístění souboru.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Dostupné soubory importu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Příprava dat, čekejte prosím...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import dat a nastavení</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Import dat, čekejte prosím...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Aktualizace dat, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Interní justáž</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhověl</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Vyhověl (varování)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>selhání postupu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nevyhověl</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Váha justována</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spouštěč</translation>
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
        <source>Cell temperature</source>
        <translation>Teplota snímače</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Začátek justáže</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interní systém.</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Výstražná mez</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrolní mez</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekce</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Odchylka testu „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Výsledek testu „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Odchylka testu „po justáži“</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Výsledek testu „po justáži“</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Neprovedeno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Justáž selhala - váha bude zablokována</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>Interní justáž selhala.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Budete odhlášeni a váha bude zablokována.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Uživatel s přístupovým oprávněním „Řízení kvality“ se může přihlásit a váhu odblokovat. Ostatní uživatelé nemají k váze přístup.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Interní justáž</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhověl</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Vyhověl (varování)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Zrušeno ([nestabilní hmotnost/příliš velký drift/neplatné předzatížení/uživatelem])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Mimo výstražné meze</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nevyhověl</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Váha justována</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spouštěč</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Teplota snímače</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Začátek justáže</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Výstražná mez</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrolní mez</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekce</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Odchylka testu „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Výsledek testu „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Odchylka testu „po justáži“</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Výsledek testu „po justáži“</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Neprovedeno</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interní systém.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test „po justáži“</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrolní mez</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Výstražná mez</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Správa chyb</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokovat váhu</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Plánování</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Spouštěcí události</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Změna teploty</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Zapnutí</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Čas spuštění</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Preferované dny</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Probíhá justáž, čekejte prosím...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Probíhá test, čekejte prosím...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test „po justáži“</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Krok </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Spusťte</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vyprázdněte vážicí misku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Nestabilní hmotnost</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test „před justáží“</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test „po justáži“</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Probíhá justáž, čekejte prosím...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Probíhá test, čekejte prosím...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Krok 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Krok 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vyprázdněte vážicí misku</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Krok </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Justáž středu vodováhy</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Justáž středu indikátoru vodováhy nastaví přesnou středovou polohu bubliny a opraví případné posuny.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Pečlivě dodržujte pokyny.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Poznámka: justáž provádějte pouze tehdy, když pomoc při vyrovnání nefunguje správně.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Justáž středu vodováhy</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Justáž středu vodováhy provedena</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Hlavní jednotka</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Údržba</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Ověřený režim</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / export</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Uložit soubor podpory</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Justáž středu vodováhy</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Záloha servisních dat</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Obnovit servisní data</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Připojení servisního nástroje (aktivní)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Připojení servisního nástroje</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Jednotka jmenovité hmotnosti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Jmenovitá hmotnost v %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Převzetí hmotnosti...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Položte referenční vzorek nebo zadejte průměrnou hmotnost</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Hmotnost mimo rozsah (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Reference (výchozí)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Reference (ruční)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Reference (změřená)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Reference ks</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Referenční průměrná hmotnost</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Cíl a tolerance</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Cílová hmotnost</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerance</translation>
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
        <translation>Cílová hmotnost v %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerance v %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerance v %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerance v %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cíl</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Převzetí hmotnosti...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Cílová hmotnost v ks</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Položte referenční vzorek a převezměte hmotnost</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Odesílání...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Spustit sérii měření</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Položte další vzorek pro přidání výsledku</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Položte vzorek pro přidání výsledku</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Položte další vzorek a přidejte výsledek</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Položte vzorek a přidejte výsledek</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Pokračovat v sérii měření</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Odeberte vzorek</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Dosažen limit paměti</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Probíhá justáž, čekejte prosím...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Krok 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Krok 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Krok 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Krok 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Krok 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>Počáteční nulování selhalo!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Odpojit PIVE</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Probíhá test Sluvor, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Přednastavená tára v %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Jednotka přednastavené táry</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fyzické připojení</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parita</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Řízení toku</translation>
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
        <translation>Výtisk</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>Tiskárna USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>Tiskárna přes převodník USB-RS232</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Síťová tiskárna</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Tiskárna Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Žádná tiskárna</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Tisknout na</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Typ výtisku</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Páskový výtisk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Odeslat výsledky</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Odeslat nastavení</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Odeslat historii</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Odeslat výsledek</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Odesílání dat obecného nastavení, čekejte prosím...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>obecné nastavení</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Odesílání dat nastavení vážení, čekejte prosím...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>nastavení vážení</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Odesílání dat nastavení kontrolního vážení, čekejte prosím...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>nastavení kontrolního vážení</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Odesílání dat nastavení sčítání, čekejte prosím...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>nastavení sčítání</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Odesílání dat nastavení počítání kusů, čekejte prosím...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>nastavení počítání kusů</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Odesílání dat nastavení dynamického vážení, čekejte prosím...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>nastavení dynamického vážení</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Odesílání dat nastavení zpětného vážení, čekejte prosím...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>nastavení zpětného vážení</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Odesílání dat nastavení diferenčního vážení, čekejte prosím...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>nastavení diferenčního vážení</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Odesílání dat nastavení hustoty, čekejte prosím...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>nastavení hustoty</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Odesílání dat nastavení testu citlivosti, čekejte prosím...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>nastavení testu citlivosti</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Odesílání dat nastavení testu opakovatelnosti, čekejte prosím...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>nastavení testu opakovatelnosti</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Odesílání dat nastavení testu excentricity, čekejte prosím...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>nastavení testu excentricity</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Odesílání dat nastavení receptury, čekejte prosím...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>nastavení receptury</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Odesílání dat nastavení externí justáže, čekejte prosím...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>nastavení externí justáže</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Odesílání dat nastavení interní justáže, čekejte prosím...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>nastavení interní justáže</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Odesílání výsledku hustoty, čekejte prosím...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>výsledek hustoty</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Odesílání výsledku zpětného vážení, čekejte prosím...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>výsledek zpětného vážení</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Odesílání výsledku testu excentricity, čekejte prosím...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>výsledek testu excentricity</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Odesílání výsledku testu opakovatelnosti, čekejte prosím...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>výsledek testu opakovatelnosti</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Odesílání výsledku testu citlivosti, čekejte prosím...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>výsledek testu citlivosti</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Odesílání výsledku interní justáže, čekejte prosím...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>výsledek interní justáže</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Odesílání výsledku externí justáže, čekejte prosím...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>výsledek externí justáže</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Odesílání výsledků série (%n vzorek), čekejte prosím...</numerusform>
            <numerusform>Odesílání výsledků série (%n vzorky), čekejte prosím...</numerusform>
            <numerusform>Odesílání výsledků série (%n vzorků), čekejte prosím...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>výsledky série</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Odesílání výsledků receptury (%n vzorek), čekejte prosím...</numerusform>
            <numerusform>Odesílání výsledků receptury (%n vzorky), čekejte prosím...</numerusform>
            <numerusform>Odesílání výsledků receptury (%n vzorků), čekejte prosím...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>výsledky receptury</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Odesílání výsledků sčítání (%n vzorek), čekejte prosím...</numerusform>
            <numerusform>Odesílání výsledků sčítání (%n vzorky), čekejte prosím...</numerusform>
            <numerusform>Odesílání výsledků sčítání (%n vzorků), čekejte prosím...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>výsledky sčítání</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Odesílání výsledků diferenčního vážení (%n vzorek), čekejte prosím...</numerusform>
            <numerusform>Odesílání výsledků diferenčního vážení (%n vzorky), čekejte prosím...</numerusform>
            <numerusform>Odesílání výsledků diferenčního vážení (%n vzorků), čekejte prosím...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>výsledky diferenčního vážení</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Odesílání dat historie testů, čekejte prosím...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>historie testů</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Odesílání dat historie justáží, čekejte prosím...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>historie justáží</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Odesílání dat protokolu činností, čekejte prosím...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>protokol činností</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Odesílání dat historie servisu, čekejte prosím...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>historie servisu</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Odesílání dat aktualizace softwaru, čekejte prosím...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>aktualizace softwaru</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Odesílání dat nastavení správy uživatelů, čekejte prosím...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>nastavení správy uživatelů</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Odesílání neznámého výsledku, něco je špatně!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Interval převzetí v sekundách</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Odesílání</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Pásková tiskárna</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Žádná tiskárna</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Výtisk</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Export souboru</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Přenos dat</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Možnosti odesílání</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Jednotlivé výsledky</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Podle aplikace</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Výsledky postupu</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Výsledky justáže</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Výsledky testů</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Závorky ověření</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Zobrazit ve výtisku/souboru</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Žádná služba</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Služba QZ-KVEL</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Služba QZ-KVEL</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Sada příkazů</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parita</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Řízení toku</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Konec řádku</translation>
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
        <translation>Hlasitost zvuku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Jas obrazovky</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Jas Glimbar</translation>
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
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Aktivní (bez zeleného světla)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Jas podsvícení ochranného krytu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Obrazovka / Glimbar / zvuk</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Obrazovka / zvuk</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Jas obrazovky</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Jas podsvícení ochranného krytu</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Hlasitost zvuku</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Zvuk při stisku klávesy</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Zvuk zpětné vazby</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Zvuk při stabilitě</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Bez zeleného světla</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Jas Glimbar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Vyvolání hmotnosti</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Referenční průměrná hmotnost v %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Jednotka referenční průměrné hmotnosti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>Reference ks</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MAC adresa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Test opakovatelnosti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Počet opakování</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Testovací bod</translation>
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
        <translation>Odeberte testovací závaží a potvrďte pro pokračování</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Bod táry</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vyprázdněte vážicí misku</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Probíhá test, čekejte prosím...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Hmotnost mimo rozsah nuly</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Hmotnost mimo rozsah táry</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justovat</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Není k dispozici vhodné testovací závaží</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Připravte testovací závaží a spusťte</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Připravte testovací závaží a spusťte</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží a potvrďte</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Odeberte testovací závaží pro pokračování</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Vyprázdněte vážicí misku pro zobrazení výsledku</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Vyprázdněte vážicí misku a potvrďte pro zobrazení výsledku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Počet opakování</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Typ váhy</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID váhy</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Sériové číslo váhy</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verze softwaru</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informace o váze</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Záhlaví</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Zápatí</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Prázdné řádky</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Záhlaví a zápatí</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Stavy kvality váhy</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Vážní profil</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Datum/čas justáže</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Informace o rutinním testu</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Stavy kvality vzorku</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stav výsledku</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Stav Brevolt</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Stav tolerance</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informace o kvalitě</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Tára / hmotnost brutto</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Info hmotnost</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Podrobnosti výsledku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Podrobnosti měření</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informace o úloze</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Obnovit servisní data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Obnovit servisní data</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Ověřování připojení, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Obnovit servisní data</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Nejsou k dispozici žádné složky pro obnovení.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Zkontrolujte paměťové zařízení a umístění složky.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Dostupné složky pro obnovení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Obnovit servisní data</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Příprava servisních dat, čekejte prosím...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Obnovování servisních dat, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 znaků - jedinečná hodnota</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Časové razítko]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifikace</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>Po dokončení budou výsledky odstraněny.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>Výsledky můžete odeslat ručně.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Není nakonfigurováno ani aktivováno žádné zařízení/služba pro odesílání. Odeslání výsledků série není možné.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Dokončit sérii</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 znaků - jedinečná hodnota</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 znaků</translation>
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
        <translation>Není OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Pod nejmenší hmotností netto</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Mimo toleranci</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Vyloučeno ze statistiky</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stav výsledku</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Hmotnost netto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Hmotnost brutto</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Info hmotnost</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stav nejmenší hmotnosti netto</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Nedefinovaná tolerance</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>V toleranci</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Na cíli</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Nad tolerancí</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Pod tolerancí</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Reference ks</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Ref. průměrná hmotnost</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ruční</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>změřená</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Stav tolerance</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Cílová hmotnost</translation>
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
        <translation>Neaktivní</translation>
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
        <translation>„Test citlivosti“ nevyhověl.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>„Test opakovatelnosti“ nevyhověl.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>„Test excentricity“ nevyhověl.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test nevyhověl - možná opakování: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test nevyhověl - váha bude zablokována</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Pokud všechna opakování selžou, budete odhlášeni

a váha bude zablokována.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Budete odhlášeni a váha bude zablokována.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Uživatel s přístupovým oprávněním „Řízení kvality“ se může přihlásit a váhu odblokovat. Ostatní uživatelé nemají k váze přístup.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Nevyhověl</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhověl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Vyhověl (varování)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Mimo výstražné meze</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Stav vodováhy na začátku</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Teplota snímače</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Začátek testu</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Konec testu</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Výstražná mez</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrolní mez</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Odchylka hmotnosti</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Stav testovacího bodu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID testovacího závaží</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Skutečná hmotnost</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID sady závaží</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ testovacího závaží</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinované závaží</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Testovací bod 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Testovací bod</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Testovací bod 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Odchylka od středu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Skutečná hmotnost</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID testovacího závaží</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID sady závaží</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>nebo lepší</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorku</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Výchozí hodnota</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatická hodnota</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Výzva k zadání</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Uložit soubor podpory</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Název a umístění souboru</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Vymažte soubory v této cestě a zkuste to znovu!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Příprava, čekejte prosím...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Ukládání souboru, čekejte prosím...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Uložit soubor podpory</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Druhý displej</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fyzické připojení</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parita</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Řízení toku</translation>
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
        <translation>Info hmotnost</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>Test citlivosti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Testovací bod 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Testovací bod 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nedefinováno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Testovací bod</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Testovací bod 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Testovací bod 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>Jmenovitá 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>Jmenovitá 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Bod táry</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Položte testovací závaží a potvrďte</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Vyprázdněte vážicí misku pro zobrazení výsledku</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Vyprázdněte vážicí misku a potvrďte pro zobrazení výsledku</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Hmotnost mimo rozsah nuly</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Hmotnost mimo rozsah táry</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Není k dispozici vhodné testovací závaží</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Připravte testovací závaží a spusťte</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Připravte testovací závaží a spusťte</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vyprázdněte vážicí misku</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Probíhá test, čekejte prosím...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Odeberte testovací závaží pro pokračování</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Odeberte testovací závaží pro pokračování a potvrďte</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justovat</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifikace</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Žádné výsledky.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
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
        <translation>Bity a parita</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/žádná</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/žádná</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/sudá</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/lichá</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Připojení Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identifikace zařízení</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Párovací kód</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Pokračujte pro přijetí párovacího kódu.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Připojení Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Připojení Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Nenalezeno žádné zařízení.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Ujistěte se, že zařízení, které chcete přidat a připojit, je viditelné a v dosahu.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Čtečka čárových kódů</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Druhý displej</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Nožní spínač</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Neznámé zařízení</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Převodník USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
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
        <translation>Připojování k zařízení,
čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Vyhledávání zařízení...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Znaková sada</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Sada příkazů</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Příkazy Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Příkazy Dazudorez 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Řízení toku</translation>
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
        <translation>Žádné</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Typ váhy</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID váhy</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Spolehlivost</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitální snímač zatížení</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Modul vyrovnání</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Chladicí modul</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Chladicí modul</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Dotyk</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>ID snímače</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresa</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Příští servis</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Poslední servis</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Servisní požadavek</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Naskenujte QR kód mobilním zařízením. Automaticky se vytvoří e-mail zástupci QZ-Support se všemi relevantními informacemi o váze nebo se otevře odkaz na formulář servisního požadavku.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>Konec řádku</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>výchozí</translation>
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
        <translation>2 bity</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>Test zvuku</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Test podsvícení</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Test stavového světla</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Test osvětlení vážní komory</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Test: tiše</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Test: středně</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Test: hlasitě</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Test: žlutá</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Test: zelená</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Test: červená</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Test: VYP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Test displeje - možnosti výsledku</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Test zvuku - možnosti výsledku</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Test stavové kontrolky - možnosti výsledku</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Test osvětlení vážní komory - možnosti výsledku</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Test podsvícení - možnosti výsledku</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Hlásit jako vyhovující</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Hlásit jako nevyhovující</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Úvod k testu podsvícení</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Úvod k testu displeje</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Úvod k testu zvuku</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Úvod k testu stavové kontrolky</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Úvod k testu osvětlení vážní komory</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>Následující test postupně zobrazí bílou středovou oblast s různými úrovněmi jasu podsvícení.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Stiskněte tlačítko pro přechod na další krok.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>Následující test zobrazí několik snímků přes celou obrazovku.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Klepněte na obrazovku pro přechod na další krok.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Otestujte různé hlasitosti zvuku a nahlaste výsledek testu.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Otestujte různé barvy stavové kontrolky a nahlaste výsledek testu.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Test dotyku - možnosti výsledku</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Dotyk mimo očekávanou oblast</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Hlásit jako vyhovující</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Hlásit jako nevyhovující</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Úvod k testu dotyku</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>Následující test postupně zobrazí několik tlačítek.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Stiskněte tlačítko pro přechod na další krok.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Ukončit servisní režim</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Odpojit PIVE</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>Servis proveden dne</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Příští servis</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Jméno servisního technika</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Formát data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Použití nastavení, čekejte prosím...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Datum/čas/jazyk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Datum / čas / jazyk</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Jazyk systému</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Zobrazit datum / čas</translation>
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
        <source>Time zone</source>
        <translation>Časové pásmo</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Synchronizace času</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formát data</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formát času</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Zobrazit datum / čas</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Zobrazit aktuální datum a čas v definovaných formátech v každé pracovní oblasti (nad hlavní hodnotou).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Jazyk systému</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Formát času</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 znaků</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Název časového serveru</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Synchronizace času - časový server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Žádné záznamy.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Časové pásmo - oblast</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Časové pásmo - město</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Jednotlivé výsledky</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>Chování závisí na aplikaci. Odpovídá aktuálně definovanému „Režimu převzetí hmotnosti“ v nastavení aplikace.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Název testovacího závaží</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID testovacího závaží</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Skutečná hmotnost</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID sady závaží</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Zjistěte více o své váze Zelvo!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Aktualizace softwaru – kontrola</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitální snímač zatížení</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Modul vyrovnání</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Chladicí modul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Aktualizace softwaru – kontrola</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Kontrola softwarového balíčku, čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Aktualizace softwaru – dokončení</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitální snímač zatížení</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Modul vyrovnání</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Chladicí modul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>Aktualizace SW dne</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>Typ aktualizace SW</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>Snížení verze</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Zvýšení verze</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Nainstalovaný software</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitální snímač zatížení</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Modul vyrovnání</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Chladicí modul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Aktualizace softwaru – informace</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitální snímač zatížení</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Modul vyrovnání</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Chladicí modul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>Neodpojujte USB disk...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Aktualizace softwaru – instalace</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Aktualizace softwaru – výběr softwaru</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Nejsou k dispozici žádné soubory aktualizace softwaru.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Zkontrolujte paměťové zařízení.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Dostupné softwarové balíčky</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Hmotnost mimo rozsah</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Hmotnost mimo rozsah počáteční nuly</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Hmotnost mimo rozsah nuly</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Hmotnost mimo rozsah táry</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Hodnota v toleranci</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Stav hodnoty nedefinován</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Nejmenší hmotnost netto</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Hmotnost pod nejmenší hmotností netto</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Nestabilní hmotnost</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Hmotnost netto</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Vypočtená hodnota</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Celková hodnota</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Stav hodnoty vážení</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Hodnota pod tolerancí</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Hodnota nad tolerancí</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Na cíli</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Test nevyhověl - citlivost</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Test nevyhověl - opakovatelnost</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Test nevyhověl - excentricita</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test nevyhověl - váha zablokována</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Stav vyrovnání neznámý</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Váha není vyrovnána</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Uživatel zablokován</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Termín kalibrace - váha zablokována</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Justáž selhala - interní</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Justáž selhala - externí</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Justáž selhala - váha zablokována</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Váha zablokována</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Chyba 4 - chyba EEPROM</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Chyba 5 - chybná data snímače</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Chyba 6 - žádná standardní kalibrace</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Chyba 7 - vada programové paměti</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Chyba 9 - vada teplotního senzoru</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Chyba - vada značky snímače zatížení</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Chyba - chybná typová sada dat</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Chyba - ověření</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Chyba - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Chyba - chybná uživatelská data</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Termín testu - citlivost</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Termín testu - opakovatelnost</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Termín testu - excentricita</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Termín kalibrace váhy</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Termín justáže - interní</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Synchronizace času selhala</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Chyba - paměť plná</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Chyba - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Chyba - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Chyba - datum a čas ztraceny</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Chyba - ochranný kryt</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Neočekávaný problém při spuštění</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Termín servisu</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Brzy test - citlivost</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Brzy test - opakovatelnost</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Brzy test - excentricita</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Brzy kalibrace váhy</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Testovací závaží je třeba kalibrovat</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Licenční smlouva (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Oznámení (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Cílová hmotnost v %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerance v %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerance v %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerance v %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cíl</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Převzetí hmotnosti...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Přednastavená tára v %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Cílová hmotnost v %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Hmotnost mimo rozsah (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Položte nádobu pro táru a převezměte hmotnost</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Položte referenční vzorek a převezměte hmotnost</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Výskyt dne</translation>
    </message>
    <message>
        <source>First</source>
        <translation>První</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Typ plánování</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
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
        <source>Twice a year</source>
        <translation>Dvakrát ročně</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ročně</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Preferovaný den</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Bez preference</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Oznámení - hodiny před testem</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Četnost</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Oznámení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Preferované dny</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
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
        <source>Twice a year</source>
        <translation>Dvakrát ročně</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ročně</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Pololetně</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Bez preference</translation>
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
        <source>First</source>
        <translation>První</translation>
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
        <source>Planning</source>
        <translation>Plánování</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Typ plánování</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferovaný den</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Výskyt dne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Čas spuštění</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Aktualizace dotykové obrazovky</translation>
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
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justovat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specifikace</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Sprá-
va</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test citlivosti</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test opakovatelnosti</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test excentricity</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Konfigurace protokolu</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Hlavní konfigurace</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Vážní profil</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Nejmenší hmotnost netto</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tárovat nádobu</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrolní mez</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Výstražná mez</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Správa chyb</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokovat váhu</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>Po %n neúspěšném testu</numerusform>
            <numerusform>Po %n neúspěšných testech</numerusform>
            <numerusform>Po %n neúspěšných testech</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Plánování</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Preferovaný den</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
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
        <source>Occurrence of day</source>
        <translation>Výskyt dne</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Čtvrtletně</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Dvakrát ročně</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ročně</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Čas spuštění</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Záhlaví a zápatí</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informace o váze</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informace o kvalitě</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Název testovacího závaží</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Název kombinovaného závaží</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>ID testovacího závaží</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID sady závaží</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinované závaží</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ testovacího závaží</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Jednotka jmenovité hmotnosti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Skutečná hmotnost v %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Jmenovitá hmotnost v %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Není k dispozici žádné testovací závaží.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Klepněte na „+“ a definujte až %1 testovacích závaží.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Testovací závaží (%1)</translation>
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
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Stav vodováhy na začátku</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Teplota snímače</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Začátek testu</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Konec testu</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID testovacího závaží</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Třída závaží</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Jmenovitá hmotnost</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Skutečná hmotnost</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID sady závaží</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Typ testovacího závaží</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombinované závaží</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Výstražná mez</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Kontrolní mez</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tára</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Odchylka hmotnosti</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Stav testovacího bodu</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stav vodováhy</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Testovací bod 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Testovací bod 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Testovací bod</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Odchylka od středu</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test citlivosti</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test excentricity</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test opakovatelnosti</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhověl</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Vyhověl (varování)</translation>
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
        <source>Outside warning limits</source>
        <translation>Mimo výstražné meze</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Zobrazit předchozí</translation>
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
        <translation>Zobrazit další</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> vzorek</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> vzorků</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Celkem netto</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Celkem brutto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>Není nakonfigurováno ani aktivováno žádné zařízení/služba pro odesílání. Odeslání výsledků sčítání není možné.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Dokončit sčítání</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Spustit sčítání</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Položte vzorek %1 pro přidání výsledku</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Položte vzorek %1 a přidejte výsledek</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Pokračovat ve sčítání</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Dosažen limit paměti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Aktualizace dotykové obrazovky, čekejte prosím...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Aktualizace dotykové obrazovky</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorku</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>ID popisu 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>ID popisu 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>ID popisu 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Stav hmotnosti</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Indikátor netto</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Přenos dat</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Přenést do</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Typ dat</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Konfigurace polí</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Znaménko</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Pouze záporné hodnoty</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Desetinný oddělovač</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Oddělovač polí</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Znak konce řádku</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Režim výstupu</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Průběžně</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Aktualizace/s</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Jednotlivé hmotnosti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>Režim výstupu</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Jednotlivé hmotnosti</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Průběžně</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Přenést do</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Aktualizace/s</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Váha Trovanelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Váha Trovanelle</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bity/parita</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Řízení toku</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Konec řádku</translation>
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
        <translation>Zařízení USB</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fyzické připojení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Přiřazená skupina</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Potvrdit heslo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Přiřazená skupina</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 znaků - jedinečný název</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Název skupiny</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Jazyk uživatele</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nové heslo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Vážení</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Počítání</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrolní vážení</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamické vážení</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Procentuální vážení</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Zpětné vážení</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Diferenční vážení</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Kontrola pipet</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Vážení s faktorem</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Spouštět aplikace</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Požádat o reset hesla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Požádat o reset hesla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Automatické odhlášení - čekací doba v minutách</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(Vše)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Čekat %n minutu</numerusform>
            <numerusform>Čekat %n minuty</numerusform>
            <numerusform>Čekat %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Skupiny</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Správa uživatelů</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 znaků - jedinečný název</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 znaků - neplatný název</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Staré heslo</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaků</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Potvrdit heslo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Nové heslo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Přiřazená skupina</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Jazyk uživatele</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Služba Vosh</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Sada příkazů</translation>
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
        <translation>Varování o vyrovnání</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Volitelné vyrovnání</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Vynucené vyrovnání</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Vážení / kvalita</translation>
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
        <source>Optional leveling</source>
        <translation>Volitelné vyrovnání</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Vynucené vyrovnání</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Varování o vyrovnání</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Vážní profily</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Testovací závaží</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Připomenutí kalibrace</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Váha/testovací závaží</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokovat váhu</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Žádná akce</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibrace vypršela</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Připomenutí servisu</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Příští datum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Datum kalibrace</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Identifikace kalibračního certifikátu</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 znaků</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Příští datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Neutrální</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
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
        <source>Universal</source>
        <translation>Univerzální</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dávkování</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Režim senzoru</translation>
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
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Velmi rychle</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rychle a spolehlivě</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Spolehlivě</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Velmi spolehlivě</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indikátor</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID kalibračního certifikátu</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Datum kalibrace</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibrační certifikát</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Režim vážení</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Uvolnění hodnoty</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Dílek</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Kompenzace driftu nuly</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Nejmenší hmotnost netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 znaků</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Dílek zobrazení</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Vážní profil</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Jednotka nejmenší hmotnosti netto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Nejmenší hmotnost netto v %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Barva indikátoru</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 znaky</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Text indikátoru</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Univerzální</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dávkování</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Režim senzoru</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Velmi rychle</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rychle a spolehlivě</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Spolehlivě</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Velmi spolehlivě</translation>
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
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indikátor</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID kalibračního certifikátu</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Datum kalibrace</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibrační certifikát</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Režim vážení</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Uvolnění hodnoty</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Dílek zobrazení</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Kompenzace driftu nuly</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Nejmenší hmotnost netto</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Vážní profil 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Vážní profil 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Vážní profil 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Uvolnění hodnoty</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Velmi rychle</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rychle a spolehlivě</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Spolehlivě</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Velmi spolehlivě</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Režim vážení</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzální</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dávkování</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Režim senzoru</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Spustit sérii měření</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Položte další vzorek pro přidání výsledku</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Položte vzorek pro přidání výsledku</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Položte další vzorek a přidejte výsledek</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Položte vzorek a přidejte výsledek</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Pokračovat v sérii měření</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Odeberte vzorek</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Dosažen limit paměti</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Spustit režim průběžného převzetí (každou %n sekundu)</numerusform>
            <numerusform>Spustit režim průběžného převzetí (každé %n sekundy)</numerusform>
            <numerusform>Spustit režim průběžného převzetí (každých %n sekund)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Odesílání...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Režim průběžného převzetí aktivní (každou %n sekundu)</numerusform>
            <numerusform>Režim průběžného převzetí aktivní (každé %n sekundy)</numerusform>
            <numerusform>Režim průběžného převzetí aktivní (každých %n sekund)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justovat</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Spustit převzetí</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Zastavit převzetí</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Převzetí hmotnosti...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Vyrovnejte váhu</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Položte nádobu pro táru</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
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
        <translation>Justovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Hmotnost mimo rozsah táry</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tárování...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Hmotnost mimo rozsah nuly</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulování...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Hmotnost mimo rozsah počáteční nuly</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Počáteční nulování...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Probíhá justáž, čekejte prosím...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Čekání na stabilní hmotnost...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>justáž je pod rozsahem</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>justáž je nad rozsahem</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Hmotnost mimo rozsah počáteční nuly</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Hmotnost mimo rozsah nuly</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Hmotnost mimo rozsah táry</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Hodnota v toleranci</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Výsledky postupu</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Výsledky justáže</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Výsledky testů</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>Import dat a nastavení byl proveden.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Váha se restartuje.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Zadejte</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Ujistěte se, že všechny čtyři nožky pevně stojí, a klepněte na „Další“.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Vyrovnejte váhu pomocí nožek a klepněte na „Další“.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Povolte svorku, aby bylo možné váhu naklonit, a klepněte na „Další“.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Vyrovnejte váhu, znovu utáhněte svorku a klepněte na „Další“.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Justáž středu vodováhy</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Krok %1 ze 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Naklánějte váhu, dokud bublina nebude v levém cílovém kruhu, a klepněte na „Další“.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Naklánějte váhu, dokud bublina nebude v pravém cílovém kruhu, a klepněte na „Další“.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Vyrovnávejte váhu, dokud bublina nebude ve středovém kruhu, a klepněte na „Další“.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Senzor vodováhy není připraven</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Na cíli</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Blízko cíle</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Daleko od cíle</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Otáčejte čtyřmi vyrovnávacími nožkami, dokud bublina nebude ve vnitřním kruhu; všechny čtyři nožky musí pevně stát.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Povolte svorku, nakloňte váhu tak, aby bublina byla ve vnitřním kruhu, a svorku znovu utáhněte.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Otáčejte dvěma zadními vyrovnávacími nožkami, dokud bublina nebude ve vnitřním kruhu.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Pomoc při vyrovnání</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Senzor vodováhy není připraven</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>Vyrovnáno</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Dostatečně vyrovnáno</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nevyrovnáno</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>Senzor vodováhy neodpovídá. Zkontrolujte váhu nebo zavolejte servis.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>Vážení je zablokováno, dokud váha není vyrovnána.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Informace o licencích</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Servisní menu</translation>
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
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Závaží</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Vyrovnat</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blokovat</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Odblokovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>Obnovení servisních dat a nastavení bylo provedeno.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Váha se restartuje.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Vzorek %1 (probíhá měření)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Výchozí hodnoty dalšího vzorku (vzorek %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Další vzorek (probíhá měření)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Další vzorek</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>Nejsou definovány žádné identifikace typu „vzorek“.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorku</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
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
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Obraťte se na servisního zástupce.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Pokud chyba přetrvává, obraťte se na servisního zástupce.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Zdroj %1, událost %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritická chyba</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Nekritická chyba</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Datum a čas ztraceny</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Ztráta zálohy baterie.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Typová data poškozena.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Přístroj se resetuje a restartuje.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Zkontrolujte nastavení data a času.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Podrobnosti chyby</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systémová chyba</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Vada datové paměti.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Chybná data snímače.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Žádná standardní justáž.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Vada programové paměti.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Vada teplotního senzoru.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Chybná značka snímače zatížení.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Chybná typová sada dat.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Paměť plná.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Chybné legálně relevantní ověření.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Komunikace s vážním můstkem není možná.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Neočekávaný problém při spuštění</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Při spouštění váhy došlo k problému. Některá data nebylo možné správně načíst z paměti.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Komunikace s ochranným krytem není možná.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Uživatelská data poškozena. Některé uživatelské nastavení nebylo možné správně načíst.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Ochranný kryt</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Chyba ochranného krytu.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Chybná uživatelská data</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Uživatelská data poškozena.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Některá uživatelská data nebylo možné správně načíst z databáze.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Nevypínejte váhu.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Počkejte 10 minut a poté váhu restartujte.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Po restartu zkontrolujte nastavení data a času.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Restartujte váhu.&lt;br&gt;&lt;/br&gt;Po restartu se softwarový subsystém automaticky znovu načte.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Zdroj %1, událost %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Uložit soubor podpory</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Podrobnosti chyby</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>Probíhá: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n vzorek</numerusform>
            <numerusform>%n vzorky</numerusform>
            <numerusform>%n vzorků</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>Dokončeno %1/%2</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>vzorek</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>vzorků</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Hmotnost táry</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Počáteční hmotnost</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Konečná hmotnost</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Konečná hmotnost %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Zpětná vážení %1 dokončena</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Všechny hodnoty konečných hmotností %1 byly shromážděny.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Pokračujte konečnými váženími %1.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Vyrovnání váhy nelze určit.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Vypněte a znovu zapněte váhu.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Stav vyrovnání neznámý</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Spustit úsporný režim</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Odstranit poslední hodnotu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Opravdu chcete odstranit poslední naměřenou hodnotu?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Došlo k systémové chybě.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Restartujte nebo resetujte váhu.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Existují neuložené změny. Spuštění úsporného režimu není možné.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Chcete zahodit změny a spustit úsporný režim?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Všechny změny budou ztraceny.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Spuštění úsporného režimu není možné.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Úsporný režim</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Spouštění úsporného režimu, čekejte prosím...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Úsporný režim selhal</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Úsporný režim se nepodařilo zapnout,
zkontrolujte, zda se nepoužívá USB disk.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Vážní profil se používá</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>je aktuálně používán následujícími činnostmi (probíhající měření):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>Uložené změny se použijí, jakmile budou dokončena všechna měření.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Resetovat všechny naměřené hodnoty hmotnosti</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Opravdu chcete resetovat všechny naměřené hodnoty hmotnosti vybraných vzorků?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>Po resetu lze vzorky změřit znovu.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Zastavit recepturu</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Opravdu chcete zastavit aktuální recepturu?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Upozornění: přidané výsledky budou ztraceny.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Zastavit sčítání</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Opravdu chcete zastavit aktuální sčítání?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Upozornění: přidané výsledky budou ztraceny.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Zastavit diferenční vážení</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Opravdu chcete zastavit aktuální měření diferenčního vážení?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Upozornění: shromážděné hodnoty budou ztraceny.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Postup vyrovnání nedokončen</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Některé kroky vyrovnání nebyly provedeny úplně.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Vyrovnejte váhu podle pokynů a/nebo pokračujte závěrečnými pokyny.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Uložení selhalo</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nastavení nebylo možné uložit.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test citlivosti</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test opakovatelnosti</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test excentricity</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interní justáž</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>neznámý test nebo justáž</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Vážení</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Počítání</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Receptura</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamické</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Diferenční vážení</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrolní vážení</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Zpětné vážení</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externí justáž</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Externí justáž</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Interní justáž</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Převzít hmotnost</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Nulování</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Počáteční nula</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Tárování</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Servisní justáž</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Neznámý proces</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Přihlaste se jako oprávněný uživatel.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Uživatel s přístupovým oprávněním „Řízení kvality“ se může přihlásit a váhu odblokovat. Ostatní uživatelé nemají k váze přístup.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Budete odhlášeni a váha bude zablokována.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>Selhání: „%1“.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Datum zablokování: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Justáž nelze spustit. Před pokračováním dokončete, pozastavte nebo ukončete probíhající proces.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>S váhou můžete dále pracovat, ale všechny shromážděné/odeslané výsledky budou označeny jako „neplatné“.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Položte správné testovací závaží:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Probíhající justáž</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Není k dispozici vhodné testovací závaží.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>Test nelze spustit.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>Justáž nelze spustit.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Poznámka: rozsah jmenovité hmotnosti: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>Skutečná hmotnost musí být definována.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Přejděte do oblasti nastavení „Testovací závaží“ a přidejte testovací závaží odpovídající aktuální konfiguraci testu.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Přejděte do oblasti nastavení „Testovací závaží“ a přidejte testovací závaží odpovídající aktuální konfiguraci justáže.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Jmenovitá hmotnost:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Název testovacího závaží:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Závaží (%1) s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Probíhající test</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete „Externí justáž“.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete „Interní justáž“.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Probíhající převzetí hmotnosti</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete „Převzetí hmotnosti“.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Probíhající nulování</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete „Nulování“.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Probíhající počáteční nulování</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete „Počáteční nulování“.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Probíhající tárování</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete „Tárování“.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete test citlivosti.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete test opakovatelnosti.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete test excentricity.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete „Justáž“.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Probíhající justáž středu vodováhy</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete „Justáž středu vodováhy“.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Převzetí hmotnosti</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Počáteční nulování</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>Selhání: %1.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>Uživatelské jméno nebo heslo není platné.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>Uživatel s tímto jménem neexistuje.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>Uživatel s tímto jménem nemá heslo.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>Uživatel s tímto jménem nemá oprávnění spravovat uživatele.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>K provedení se musí přihlásit oprávněný uživatel.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Uživatel s přístupovým oprávněním</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>může aktivovat servisní režim. Ostatní uživatelé tuto akci provést nemohou.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>se může připojit k PIVE. Ostatní uživatelé tuto akci provést nemohou.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Změna teploty</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Spuštění</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Čas spuštění 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Čas spuštění 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Čas spuštění 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>Nastal termín interní justáže.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Podmínka spuštění:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>Justáž již byla spuštěna.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>Test „před justáží“ nevyhověl.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>Test „po justáži“ nevyhověl.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>Interní justáž selhala.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>Externí justáž selhala.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>Interní justáž již selhala.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>Test již byl spuštěn.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Test nelze spustit. Před pokračováním dokončete, pozastavte nebo ukončete probíhající proces.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test nevyhověl - možná opakování: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Pokud všechna opakování selžou, budete odhlášeni

a váha bude zablokována.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>Váha byla ručně zablokována.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Uživatelské jméno: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Justáž selhala - váha zablokována</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>Váha byla zablokována.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1: selhání %2krát.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Další opakování již nejsou možná. Byli jste odhlášeni a váha je zablokována.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>Testovací závaží musí být kalibrováno a nemělo by se dále používat.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>Test nemůže pokračovat a nevyhoví.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>Platnost testovacího závaží použitého v tomto testu vypršela.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Datum vypršení:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>Testovací závaží musí být kalibrováno a nemělo by se dále používat. Test nelze opakovat.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>Uživatel s přístupovým oprávněním „Řízení kvality“ se může přihlásit a váhu odblokovat. Ostatní uživatelé nemají k váze přístup.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>Platnost testovacího závaží použitého v této externí justáži vypršela.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>Justáž bude zrušena.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>Test bude zrušen.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimální třída závaží</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Název vážního profilu</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID kalibračního certifikátu</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Datum příští kalibrace</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>Poté přejděte do nastavení vážního profilu a aktualizujte/ověřte data kalibrace.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>Platnost kalibračního certifikátu vypršela. Váha musí být kalibrována.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>Platnost kalibračního certifikátu brzy vyprší. Váha musí být kalibrována.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Před pokračováním dokončete, pozastavte nebo ukončete probíhající proces.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>Platnost kalibračního certifikátu vypršela. Váha musí být kalibrována a byla zablokována.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Datum zablokování:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Název závaží</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID sady závaží</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>Testovací závaží je třeba kalibrovat. Testovací závaží nelze používat po definovaném datu příští kalibrace.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>Poté přejděte do nastavení testovacích závaží a aktualizujte datum příští kalibrace.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Datum příštího servisu: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Hodiny od posledního servisu: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Chybné testovací závaží</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Nedostatek testovacích závaží</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Kombinované závaží vyžaduje minimálně dvě a maximálně tři testovací závaží.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Zrušit test</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Opravdu chcete test zrušit?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Zrušit justáž</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Opravdu chcete justáž zrušit?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Justáž selhala</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Váha zablokována</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Prošlé testovací závaží</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Testovací závaží se používá</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Termín servisu</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Obraťte se na servisního zástupce QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Celková hmotnost příliš velká</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>Celková hmotnost nádoby pro táru a jmenovité hmotnosti je příliš velká, maximální zatížení bude překročeno.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Použijte lehčí nádobu pro táru nebo upravte jmenovitou hmotnost.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Žádné vhodné testovací závaží</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Není k dispozici dostatek testovacích závaží.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Výběr testovacího závaží není možný</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Již jsou vybrána tři testovací závaží.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>Pro definovanou minimální třídu závaží není k dispozici dostatek testovacích závaží.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Definujte alespoň 2 „jednoduchá závaží“ se stejnou nebo lepší třídou nebo vyberte jinou minimální třídu závaží.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Název již existuje</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Zadejte jiný název.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Nestabilní hmotnost</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>Test nevyhoví.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Ověření selhalo</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Zablokovat váhu</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Chcete váhu zablokovat?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>K odblokování váhy se pak musí přihlásit oprávněný uživatel.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>Váha je zablokována</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Odblokovat váhu</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Chcete váhu odblokovat?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Neoprávněný uživatel</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Aktivace není možná</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Odpojit PIVE</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Chcete odpojit PIVE?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>Připojení PIVE není možné</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>Justáž byla zrušena.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Nedotýkejte se váhy.&lt;br&gt;&lt;/br&gt;Počkejte na dokončení justáže nebo ji zrušte.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Termín justáže</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Synchronizace času selhala</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>Čas nebylo možné synchronizovat s časovým serverem.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Zkontrolujte stav síťového připojení a konfiguraci časového serveru.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test nevyhověl</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test nevyhověl - váha bude zablokována</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test nevyhověl - váha zablokována</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Platnost testovacího závaží vypršela - váha bude zablokována</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>Následující testovací závaží jsou použita v jednom nebo více kombinovaných závažích a nelze je odstranit.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Odstranit testovací závaží</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Opravdu chcete odstranit vybraná testovací závaží ze seznamu?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Toto testovací závaží je použito v jednom nebo více kombinovaných závažích. Pokud změníte jmenovitou hmotnost, hmotnost kombinovaných závaží se aktualizuje.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>Změny se použijí okamžitě a uloží se při opuštění oblasti testovacích závaží.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Toto testovací závaží je použito v jednom nebo více kombinovaných závažích. Vybraná třída je nižší než požadovaná minimální třída závaží a nelze ji vybrat.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>je aktuálně používán následujícími činnostmi a nelze jej vypnout:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Pokud chcete tento vážní profil přesto vypnout, přejděte do kontextového nastavení uvedených činností a vyberte jiný.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Brzy kalibrace váhy</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Termín kalibrace váhy</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Termín kalibrace váhy - váha bude zablokována</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Termín kalibrace váhy - váha zablokována</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Testovací závaží je třeba kalibrovat</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>Nastal termín příštího servisu.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>Byl dosažen servisní interval.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Problém s importem</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Problém s obnovením</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Problém s exportem</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Problém s uložením</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Problém se zálohou</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Export dat a nastavení</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>Operace „%1“ není možná.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Na USB disku není dostatek volného místa.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>Paměťové zařízení je možná chráněno proti zápisu.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Při exportu došlo k problému.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Opakování exportu, čekejte prosím...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>sériové číslo</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>verze softwaru</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>sériové číslo a verze softwaru</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>Soubor importu pochází z váhy s jiným parametrem: %1.</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>nastavení aplikací</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>nastavení kvality</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>nastavení aplikací a nastavení kvality</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Některé položky (%1) nelze importovat.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Chcete přesto importovat?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>Soubor obnovení pochází z váhy s jiným parametrem: %1.</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Některá data a nastavení mohou být obnovena na výchozí hodnoty.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Chcete přesto obnovit?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Import dat a nastavení</translation>
    </message>
    <message>
        <source>import</source>
        <translation>import</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>kabel odpojen</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>problém s připojením</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. Připojení k Ethernetu bylo ztraceno.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Zkontrolujte všechna připojení a zopakujte operaci „%1“.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>ukládání</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>exportování</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>Během operace „%1“ došlo k problému.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Zkontrolujte všechna připojení a zkuste exportovat znovu.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Připojte jiný USB disk a zkuste exportovat znovu.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>Operace „Export dat a nastavení“ není možná.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>Operace „Uložit soubor podpory“ není možná.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Připojte jiný USB disk a zkuste uložit znovu.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>Aktualizace softwaru selhala.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>Váhu je nutné obnovit na předchozí verzi softwaru.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Byla hlášena neznámá událost!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Byla hlášena neznámá událost!</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>Váhu nelze obnovit na předchozí verzi softwaru.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Zkontrolujte všechna připojení a zkuste odeslat znovu.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Služba QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Váha Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Vložit na pozici kurzoru</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Při přenosu dat došlo k problému.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Přenos dat do „%1“ není možný.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Opravdu chcete zrušit odesílání výsledků (%1)?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>Export souboru na USB disk není možný.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>Export souboru na souborový server není možný.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>Export souboru na paměťové zařízení není možný.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Zkontrolujte paměťové zařízení a složku a zkuste odeslat znovu.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Opravdu chcete zrušit odesílání (%1)?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>Export souboru na souborový server není možný.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Zkontrolujte definované přihlašovací údaje a všechna připojení a zkuste odeslat znovu.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Zkontrolujte definované přihlašovací údaje a všechna připojení a zkuste exportovat znovu.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>Při importu došlo k problému.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>Import souboru ze souborového serveru není možný.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Zkontrolujte definované přihlašovací údaje a všechna připojení a zkuste importovat znovu.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Při ukládání došlo k problému.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>Uložení souboru na souborový server není možné.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Zkontrolujte definované přihlašovací údaje a všechna připojení a zkuste uložit znovu.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Při zálohování došlo k problému.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>Záloha na souborový server není možná.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Zkontrolujte definované přihlašovací údaje a všechna připojení a zkuste zálohovat znovu.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Při obnovení došlo k problému.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>Obnovení ze souborového serveru není možné.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Zkontrolujte definované přihlašovací údaje a všechna připojení a zkuste obnovit znovu.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>Můžete ponechat starší verzi softwaru, aktualizovat software na jinou verzi nebo se obrátit na servisního zástupce.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Došlo k neočekávanému problému softwaru.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>Software byl vrácen na předchozí verzi (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Uživatel s tímto jménem již existuje.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Skupina s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Heslo změněno</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Heslo definováno</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identifikace zařízení</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Párovací kód</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[BT ID zařízení]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Připojte USB disk.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Připojte USB disk nebo aktivujte službu „Souborový server“.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>Souborový server nelze zjistit.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>K souborovému serveru nelze přistupovat s definovanými přihlašovacími údaji.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>uložení</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>Operace „%1“ na USB disk není možná.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>Operace „%1“ na souborový server není možná.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Zkontrolujte paměťové zařízení a zopakujte operaci „%1“.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>Export souboru do %1 není možný.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB disk</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>souborový server</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>Operace „Záloha servisních dat“ není možná.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Váha se restartuje.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Poznámka: po importu se váha restartuje, což může chvíli trvat.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Zrušit uložení</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Zrušit odeslání</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>Neodpojujte USB disk.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Neodpojujte napájení.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>Během aktualizace se váha automaticky restartuje.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Problém s aktualizací softwaru</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Aktualizace softwaru selhala</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Při aktualizaci došlo k problému.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Nenalezeno paměťové zařízení</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Zkontrolujte konfiguraci a stav připojení souborového serveru a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Reset hesla změněn</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>Nové heslo bude aktivní po uložení.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Zrušit export</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Opravdu chcete zrušit export dat a nastavení?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>Soubor importu není kompatibilní s touto váhou a nelze jej importovat.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Vyberte vhodný soubor a zkuste importovat znovu.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>Soubor obnovení není kompatibilní s touto váhou a nelze jej importovat.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Vyberte vhodný soubor a zkuste obnovit znovu.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Zkontrolujte paměťové zařízení a zkuste zálohovat znovu.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Během zálohování došlo k problému.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Zkontrolujte všechna připojení a zkuste zálohovat znovu.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>Soubor importu je možná poškozen a nelze jej načíst.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Zkontrolujte soubor a zkuste importovat znovu.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>Soubor obnovení je možná poškozen a nelze jej načíst.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Zkontrolujte soubor a zkuste obnovit znovu.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Připojte jiný USB disk a zkuste zálohovat znovu.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Všichni uživatelé – včetně aktuálně aktivního uživatele – mohou být nahrazeni nebo odstraněni.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Resetovat váhu</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Opravdu chcete resetovat váhu, odstranit všechna uživatelská data a obnovit tovární nastavení?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Opravdu chcete zrušit ukládání souboru podpory?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Varování k instalaci</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>Soubor aktualizace softwaru není kompatibilní s touto váhou a nelze jej zkopírovat.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Vyberte vhodný soubor a zkuste aktualizovat znovu.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>Vybraná aktualizace softwaru není pro tuto váhu povolena a nelze ji nainstalovat.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Vyberte jiný soubor a zkuste software aktualizovat znovu.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Něco se pokazilo!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>Obnovení softwaru selhalo.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>Můžete zkusit aktualizaci softwaru spustit znovu.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Varování o snížení verze softwaru</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>Zvolili jste snížení verze softwaru.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Všechna nastavení a data budou ztracena.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Chcete přesto snížit verzi?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Připojte USB disk.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Aktualizace softwaru......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Export souboru na USB disk není možný.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Připojte jiný USB disk a zkuste odeslat znovu.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Problém s tiskem</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Při tisku došlo k problému.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Tisk není možný.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Opakování tisku, čekejte prosím...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Problém s přenosem</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Opakování přenosu, čekejte prosím...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Zrušit zálohování</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Opravdu chcete zrušit zálohování servisních dat?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Rušení, čekejte prosím...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Aktualizace dotykové obrazovky</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Test exportu selhal</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Soubory nelze exportovat.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Problém s ověřením</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>Nastavení souborového serveru nelze ověřit.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Síť neaktivní</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Chcete-li uložit nastavení souborového serveru a pracovat se službou, zapněte Ethernet.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Snížení verze softwaru</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Při migraci dat došlo k problému.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Odstranit uživatele</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Opravdu chcete uživatele odstranit?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>Heslo bude po uložení neaktivní.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Požadavek na připojení Bluetooth</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Zařízení se chce připojit k váze.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Zkontrolujte párovací kód a spusťte proces připojení.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Zkontrolujte konfiguraci a stav připojení souborového serveru.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Hodnota výsledku „nula“ je mimo rozsah přijatelnosti. Výsledek byl vyloučen ze statistiky.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Hodnota výsledku je mimo definovaný rozsah přijatelnosti. Výsledek byl vyloučen ze statistiky.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Hodnota hmotnosti „nula“ je mimo rozsah přijatelnosti. Výsledek byl vyloučen ze statistiky.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Hodnota hmotnosti je mimo definovaný rozsah přijatelnosti. Výsledek byl vyloučen ze statistiky.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Rozsah přijatelnosti:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>Právě jste přidali výsledek 999.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>Právě jste přidali táru 999.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>Byl dosažen limit paměti výsledků.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>Byl dosažen limit paměti tár.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>„ID vzorku“ s touto hodnotou již existuje.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; „%1“ .</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Zadejte jinou hodnotu.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>Probíhá: %1.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>Automatickou justáž po vyrovnání nelze spustit.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Před potvrzením zrušení otočte svorky zpět do výchozí polohy podle znázornění.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Před potvrzením zrušení otočte nožku do spodní polohy.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>– přetížení</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>– podtížení</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Všechny rozdíly byly vypočteny.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(vzorky: %1/%2).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Ještě nebyly vypočteny všechny rozdíly.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(nedokončené vzorky: %1/%2).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Všechny rozdíly byly vypočteny (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Pokud vzorek vyžaduje další zpracování, klepněte na „+“ a přidejte další zpětné vážení.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Opravdu chcete odstranit „%1“?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>výtisk</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Výtisk</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>export souborů</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Export souboru</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>Zařízení se aktuálně používá při odesílání pro funkci: %1.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Pokud zařízení odeberete, funkce „%1“ nebude k dispozici.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>„%1“ se aktuálně používá k přenosu dat při odesílání.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Pokud službu vypnete a uložíte změny, funkce „Přenos dat“ se automaticky vypne.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Souborový server</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>„%1“ se aktuálně používá k exportu souborů při odesílání.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Pokud službu vypnete a uložíte změny, funkce „Export souboru“ se automaticky vypne.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>Port „%1“ je aktuálně používán jinou službou a nelze jej přijmout.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Zadejte jiné číslo.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Převodník USB-RS232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>zařízení</translation>
    </message>
    <message>
        <source>service</source>
        <translation>služba</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>odstranit</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>deaktivovat</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 je již nakonfigurováno pro rozhraní %2.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Chcete-li nové zařízení používat s rozhraním %1, překonfigurujte stávající položku (%2) na jiné rozhraní nebo zvolte „%3“.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Chcete-li novou službu používat s rozhraním %1, překonfigurujte stávající položku (%2) na jiné rozhraní nebo zvolte „%3“.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 je již nakonfigurováno pro rozhraní USB.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Chcete-li novou službu používat s rozhraním USB, překonfigurujte stávající službu na jiné rozhraní nebo ji deaktivujte.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>Nulování není možné.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Snižte zatížení vážicí misky.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Zvyšte zatížení vážicí misky.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>Hmotnost je nad mezí rozsahu počáteční nuly.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>Hmotnost je pod mezí rozsahu počáteční nuly.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Hmotnost mimo rozsah nuly</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Hmotnost mimo rozsah táry</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>Hmotnost je nad mezí rozsahu nuly.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>Hmotnost je pod mezí rozsahu nuly.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>Hmotnost je nad mezí rozsahu táry.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>Hmotnost je pod mezí rozsahu táry.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Tárování není možné.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Zařízení stejného typu je již připojeno a připraveno k použití.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Chcete-li použít nové zařízení (%1), odpojte obě zařízení a znovu připojte nové.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Servisní kód</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>Nové heslo a potvrzené heslo se neshodují.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>Funkce není k dispozici.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Chcete-li s funkcí pracovat, zapněte správu uživatelů.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>Změny se použijí po uložení oblasti obecných nastavení.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Zrušit měření</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Před pokračováním dokončete nebo ukončete probíhající práci.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Zahodit změny</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Chcete zahodit změny?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Rozhraní se používá</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Zařízení již nakonfigurováno</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Předejte tento kód servisnímu zástupci QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Chybné heslo</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Zadejte správné heslo.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Nepovolený název</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>„Service“ a „System“ nejsou povoleny jako uživatelské jméno.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Synchronizace času</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Chcete-li s funkcí pracovat, zapněte Ethernet.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Odstranit poslední výsledek</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Opravdu chcete odstranit poslední přidaný výsledek ze seznamu?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Zastavit sérii</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Opravdu chcete zastavit aktuální sérii?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Upozornění: přidané výsledky budou ztraceny.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Resetovat počítadlo</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Opravdu chcete resetovat počítadlo identifikace na výchozí hodnotu?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>Použije se hodnota počítadla definovaná v nastavení aplikace.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Hodnota mimo rozsah přijatelnosti</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Dosažen limit paměti</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Existující hodnota</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>Justáž nelze spustit</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Justáž středu vodováhy</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Justáž středu indikátoru vodováhy nastaví přesnou středovou polohu bubliny a opraví případné posuny.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Pečlivě dodržujte pokyny.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Poznámka: justáž provádějte pouze tehdy, když pomoc při vyrovnání nefunguje správně.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Zrušit justáž středu vodováhy</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Opravdu chcete zrušit justáž středu vodováhy?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>Senzor vodováhy bude vrácen do předchozího stavu.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Opravdu chcete zrušit měření hustoty?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Opravdu chcete zrušit měření doplnění?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Opravdu chcete zrušit měření dynamického vážení?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>Měření dynamického vážení bylo zrušeno.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Záporná hmotnost</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Záporné hodnoty hmotnosti nelze odeslat ani přidat k výsledkům.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Zastavit měření</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Opravdu chcete zastavit aktuální měření zpětného vážení?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Upozornění: shromážděné hodnoty budou ztraceny.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Dokončit měření</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>Rozdíl ještě nebyl vypočten.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Opravdu chcete dokončit aktuální měření zpětného vážení?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Vzorky dokončeny</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Zkontrolujte výsledky a dokončete diferenční vážení.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;V případě potřeby přidejte k vybraným vzorkům další vzorky nebo zpětná vážení a pokračujte v pořadí vážení.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Dokončit diferenční vážení</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Opravdu chcete dokončit aktuální měření diferenčního vážení?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Před dokončením:&lt;br&gt;&lt;/br&gt;zkontrolujte výsledky. V případě potřeby přidejte k vybraným vzorkům další vzorky nebo zpětná vážení a pokračujte v pořadí vážení.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Korekce ztrát selhala</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Nestabilní hmotnost.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>Počáteční hmotnost nebylo možné korigovat.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Vzorek dokončen</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Automatická nula aktivní</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>Funkce „Automatická nula“ je aktuálně aktivní.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Pokud chcete použít funkci „Korekce ztrát“ a pokračovat, funkce „Automatická nula“ se automaticky deaktivuje.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Korekce ztrát aktivní</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>Funkce „Korekce ztrát“ je aktuálně aktivní.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Pokud chcete použít funkci „Automatická nula“ a pokračovat, funkce „Korekce ztrát“ se automaticky deaktivuje.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Série měření aktivní</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>Funkce „Série měření“ je aktuálně aktivní.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Pokud chcete použít režim převzetí „Průběžně“ a pokračovat, funkce „Série měření“ se deaktivuje.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Vybrán průběžný režim</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>Aktuálně je vybrán režim převzetí hmotnosti „Průběžně“.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Pokud chcete použít funkci „Série měření“ a pokračovat, režim převzetí hmotnosti se nastaví na „Stabilní“.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Připojení selhalo</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Párování / připojení k zařízení není možné.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Test Sluvor</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>Probíhá test Sluvor...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Po dokončení testu Sluvor váhu restartujte!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Licenční smlouva (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>Pro používání váhy musíte přijmout Licenční smlouvu s koncovým uživatelem (EULA) Quorbel-Pralde pro software.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Změna přiřazené skupiny</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>Jste aktuálně přihlášeni a změnili jste svou přiřazenou skupinu.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>Po uložení uživatelských nastavení budete automaticky odhlášeni.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>Změny se použijí po přihlášení.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Správa chyb</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>Funkce umožňuje uživateli s přístupovým oprávněním „Konfigurovat testy“ definovat počet povolených neúspěšných testů, než se váha automaticky zablokuje.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Neimplementovaná funkce</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Tato funkce ještě nebyla implementována. Bude implementována později.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Deaktivovat správu uživatelů</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>Budete automaticky odhlášeni.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>Funkce „Zablokovat váhu“ již nebude k dispozici.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Blokovat komunikaci</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Všechna rozhraní budou zablokována a připojená zařízení, služby a externí systémy již nebudou k dispozici.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Všechna nastavení a funkce související s komunikací váhy budou skryty.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Správa uživatelů aktivní</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>Nyní jste přihlášeni jako uživatel „Administrator“ a máte přístup ke všem oblastem systému.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>Nastavení správy uživatelů jsou k dispozici v oblasti menu. Doporučuje se definovat heslo pro uživatele „Administrator“.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibrace vypršela</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>Funkce zablokuje váhu, jakmile vyprší platnost kalibračního certifikátu váhy.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Odstranit zařízení</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Možné poškození zařízení</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>Pokud vyberete „Druhý displej“, nejprve se ujistěte, že k rozhraní RS232 není připojeno žádné jiné zařízení.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Jiná zařízení by mohla být poškozena napětím.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Test tisku selhal</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>Testovací stránku nelze vytisknout.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Zkontrolujte konfiguraci a stav připojení tiskárny a zkuste to znovu.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>je aktuálně používáno následujícími zařízeními/službami.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Pokud rozhraní vypnete a uložíte změny, zařízení budou odebrána ze seznamu a služby se automaticky deaktivují.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Služba se používá</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Port se používá</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Hodnota mimo rozsah</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>Hodnota je mimo rozsah a nelze ji přijmout.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Platný rozsah:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Hmotnost mimo rozsah počáteční nuly</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Zařízení stejného typu je již nakonfigurováno a připraveno k použití.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Chcete-li použít nové zařízení, pokračujte v konfiguraci.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>Nové zařízení bude připraveno k použití po uložení. Stávající zařízení bude automaticky nahrazeno.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Zařízení nerozpoznáno</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>Formát připojeného zařízení není podporován. Zařízení nelze použít.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Požádat o reset hesla</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Obdržíte dočasné heslo.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Nastavení uložena</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>Nastavení jsou uložena a stále se používají.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Termín testu - citlivost</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Termín testu - opakovatelnost</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Termín testu - excentricita</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Termín justáže - interní</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Brzy test - citlivost</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Brzy test - opakovatelnost</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Brzy test - excentricita</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>Brzy nastane termín: %1.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Existují neuložená data. Test nelze spustit. Před pokračováním uložte změny.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>Test již probíhá.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>Připomenutí proběhne každých %1 hodin.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>Test nelze spustit. Před pokračováním uložte změny.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>Nastal termín: %1.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Dokud test nebude proveden, nebudete moci pracovat s žádnou vážní aplikací.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Dokud váha není vyrovnána, nebudete moci získávat a používat žádné hodnoty hmotnosti pro práci.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Brzy test</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Termín testu</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Váha není vyrovnána</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>Váha není vyrovnána.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Před pokračováním v práci vyrovnejte váhu.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>Předchozí nastavení zůstává zachováno.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Chcete-li novou službu používat s rozhraním USB, překonfigurujte stávající zařízení na jiné rozhraní nebo je odstraňte.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Nastavení nebylo použito</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>Síť nepřijala nastavení Ethernetu.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>Kontrola souboru aktualizace softwaru nebyla dokončena.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Není k dispozici</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Aktuální software</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Kontrola dokončena</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>Software lze nainstalovat</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Instalace dokončena</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Nainstalovaný software</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Stav instalace</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Instalace systému...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>Systém nainstalován</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Instalace systému</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Načítání subsystémů...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Subsystémy načteny</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Načíst subsystémy</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Migrace dat</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Data migrována</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Migrace dat</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Četnost</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Oznámení</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> vzorků</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> vzorek</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Připojte zařízení přes USB.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Zadejte</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>Reset hesla vyžaduje kontaktování servisu QUORBEL PRALDE.&lt;br/&gt;&lt;br/&gt;Zadejte jméno uživatele, který potřebuje nové heslo.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Zadejte</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Další přihlášení možné za %1 s</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Automatické odhlášení</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Vyvolaná hmotnost</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> vzorků</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> vzorek</translation>
    </message>
</context>
</TS>
