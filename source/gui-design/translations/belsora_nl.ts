<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Toepassingen</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justeringen</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Startgebeurtenissen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Weegschaal</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Weegschaalinformatie</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Service- en supportinformatie</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Weegschaalidentificatie</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Aangemelde gebruiker</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Software – OIML-relevant</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Software - Overig</translation>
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
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Licentie-informatie</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Service-informatie</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Contact servicesupport</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviceaanvraag</translation>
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
        <translation>Waterpashulp</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Weegschaal blokkeren</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Waterpashulp</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Verbinding met het apparaat wordt gemaakt, even geduld...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Apparaten zoeken...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> monsters</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> monster</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> voltooid</translation>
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
        <translation>Voltooien</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>De licentieovereenkomst kan altijd worden gelezen onder Weegschaalinformatie.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Een exemplaar is ook bijgevoegd bij de documenten die met de weegschaal zijn geleverd.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Ik accepteer de voorwaarden van de licentieovereenkomst</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>monsters</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>monster</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Weegschaal</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Apparaten /
printers</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Wegen / kwaliteit</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Datum / tijd / taal</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Scherm / Glimbar / geluid</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Scherm / geluid</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Justeringen uitvoeren</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Tests uitvoeren</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Toepassingen configureren</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Resultaten annuleren</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Historie tonen</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Kwaliteitsbeheer</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Actief (alle)</translation>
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
        <source>Group name</source>
        <translation>Groepsnaam</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Toegewezen gebruikers</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Activiteitsrechten</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Toepassingen uitvoeren</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Algemene configuratierechten</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 tekens - Unieke naam</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n uur voor de test</numerusform>
            <numerusform>%n uur voor de test</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabiel</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automatisch, stabiel (zonder nul)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automatisch, stabiel (met nul)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automatisch, stabiel</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Zonder nul</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Met nul</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kabel losgekoppeld</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barcodelezer</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Tweede display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Voetschakelaar</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Invoegen op cursorpositie</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-service</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle-weegschaal</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232-converter</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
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
        <translation>7/Oneven</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Geen</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Geen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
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
        <translation>Dazudorez-commando&apos;s 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez-commando&apos;s 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>SPATIE</translation>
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
        <translation>Klassieke weegschalen</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Weegschaalinstellingen</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Toepassingsinstellingen</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Kwaliteitsinstellingen</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Wegen</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Stuks tellen</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Procentwegen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formuleren</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamisch wegen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Verschilwegen</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipetcontrole</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Controlewegen</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Vrije factor vermenigvuldiging</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Vrije factor deling</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Routinetest</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaliseren</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Terugwegen</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Gevoeligheidstest</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Herhaalbaarheidstest</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentriciteitstest</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>SanityCheck-test</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe justering</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne justering</translation>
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
        <translation>Brevolt-test</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>Touchscreenjustering</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>E-waterpasjustering</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Test kalibratiemotor</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive in gebruikersmodus</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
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
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profiel 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profiel 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>Acceptatiebereik in ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Wegen</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Tellen</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Procent-
wegen</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Formu-
leren</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Dynamisch
wegen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Verschil-
wegen</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Pipet-
controle</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Controle-
wegen</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Factor-
wegen</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaliseren</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Terug-
wegen</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Gevoeligheid</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Herhaal-
baarheid</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentriciteit</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>Extern
(UIT)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Intern
(UIT)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Alle UIT</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Veldnaam</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Oude waarde</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nieuwe waarde</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toets</translation>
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
        <source>Level center adjustment done</source>
        <translation>Libelcentrering uitgevoerd</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Libelcentrering ongedaan gemaakt</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Gebruikerswachtwoord gewijzigd</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Weegschaal gereset</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Datum/tijd gewijzigd</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Datum- en tijdnotatie gewijzigd</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Datum-/tijdnotatie</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Gebruiker aangemaakt</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Gebruiker verwijderd</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Gebruiker gewijzigd</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Toegewezen groep</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Gebruikerstaal</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Toepassingen uitvoeren</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Justeringen uitvoeren</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Tests uitvoeren</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Toepassingen configureren</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Historie tonen</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Resultaten annuleren</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Kwaliteitsbeheer</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Terugwegen</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Controlewegen</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Tellen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Verschilwegen</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamisch wegen</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Factorwegen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formuleren</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Procentwegen</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipetcontrole</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaliseren</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Wegen</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Groep gewijzigd</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Groepsnaam</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Justering gewijzigd</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weegprofiel</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Justeerstrategie</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe justering</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne justering</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Status ingrijpgrens</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ingrijpgrens</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Waarschuwingsgrens</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Status waarschuwingsgrens</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Foutbeheer</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Start na temperatuurverandering</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Start na waterpas stellen</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Start na inschakelen</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Planningsschema</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>state</source>
        <translation>status</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Voorkeursdagen</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Status foutbeheer</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Status planning</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Type planning</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Voorkeursdag</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Voorkomen van dag</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Routinetest gewijzigd</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Routinetest</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Gevoeligheidstest</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarrahouder</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Testpunt 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Status testpunt 2</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Testpunt 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Herhaalbaarheidstest</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Aantal herhalingen</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentriciteitstest</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Testgewicht aangemaakt</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testgewicht</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Testgewicht verwijderd</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Testgewicht gewijzigd</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Naam testgewicht</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Testgewicht-ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtenset-ID</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Werkelijk gewicht</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Status volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Testgewichten</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Weegprofiel gewijzigd</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Status weegprofiel %1</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Weegmodus</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Nulpuntdriftcompensatie</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Waardevrijgave</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Afleesbaarheid display</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Status indicator</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Tekst indicator</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Kleur indicator</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Status kalibratiecertificaat</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibratiecertificaat-ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibratiedatum</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Datum en tijd gewijzigd</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Gebruikersbeheer geactiveerd</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Gebruikersbeheer gedeactiveerd</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Weegschaal geblokkeerd door routinetest</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Weegschaal geblokkeerd door justering</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Weegschaal geblokkeerd door gebruiker</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Weegschaal gedeblokkeerd</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Libelcentrering</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Weegschaal ingeschakeld</translation>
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
        <source>First</source>
        <translation>Eerste</translation>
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
        <source>Daily</source>
        <translation>Dagelijks</translation>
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
        <source>Twice a year</source>
        <translation>Twee keer per jaar</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Zeer snel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Snel en betrouwbaar</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Betrouwbaar</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Zeer betrouwbaar</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Geen justering</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universeel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Doseren</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensormodus</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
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
        <translation>Fysieke verbinding</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/pariteit</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Gegevensstroom</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stopbit</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Productnaam</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Leverancier</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tarra</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Verzenden / starten / doorgaan</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Functie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB-apparaat</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Fysieke verbinding</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Justeerstrategie</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Geen justering</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe justering</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne justering</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Ingrijp</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Waarschuwing</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Ingrijpgrens in %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Waarschuwingsgrens in %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Foutbeheer</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>De functie blokkeert de weegschaal automatisch als de justering mislukt.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>De functie is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Schakel Gebruikersbeheer AAN als u met de functie wilt werken.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Temperatuurverandering</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Tijd (gepland)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Waterpas stellen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specificatie</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Be-
heer</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Justering extern</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Justering intern</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Rapportconfiguratie</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Hoofdconfiguratie</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weegprofiel</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kop- en voettekst</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Weegschaalinformatie</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Kwaliteitsinformatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Weegschaal gejusteerd</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Celtemperatuur</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Start justering</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Testgewicht-ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Werkelijk gewicht</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtenset-ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type testgewicht</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Waarschuwingsgrens</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ingrijpgrens</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Afwijking &apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Resultaat &apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Afwijking &apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Resultaat &apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe justering</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne justering</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Servicejustering</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Geslaagd (waarschuwing)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Geannuleerd (door gebruiker)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Geannuleerd (ongeldige voorbelasting)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Geannuleerd (te grote drift)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Geannuleerd (instabiel gewicht)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Gecombineerd gewicht</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Niet uitgevoerd</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Temperatuurverandering</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Tijd (gepland)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Waterpas stellen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Externe service-gevoeligheidsjustering</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>Externe 3-punts service-lineariteitsjustering</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>Externe 5-punts service-lineariteitsjustering</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Interne gebruikers-gevoeligheidsjustering</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>Interne 3-punts gebruikersjustering</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Interne service-gevoeligheidsjustering</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>Interne 3-punts service-lineariteitsjustering</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Service-standaardjustering</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Buiten waarschuwingsgrenzen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Monsters</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID&apos;s</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificaties</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Geen resultaten.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorige items tonen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Volgende items tonen</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> verschil</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> verschillen</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> monster</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> monsters</translation>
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
        <source>Average x</source>
        <translation>Gemiddelde x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. standaardafwijking</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Verschileenheid</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Percentage (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Absoluut percentage (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>ATRO-vochtgehalte (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>ATRO-drogestofgehalte (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% decimalen</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Verschilwaarde</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Zonder teken (absolute waarde)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Met teken</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Terugwegingen</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 per monster</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Weegvolgorde</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Eerst beginwegingen</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Monster voor monster</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>Navigeren naar elk monster is altijd mogelijk.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Startmodus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automatisch – na 3 seconden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Wegen</translation>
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
        <source>Main</source>
        <translation>Hoofd</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>ID-formaat</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Tellen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formuleren</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamisch wegen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Verschilwegen</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Controlewegen</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaliseren</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Terugwegen</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Weegconfiguratie</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Rapportconfiguratie</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Hoofdconfiguratie</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Streefwaarde en toleranties</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Streefgewicht</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Toleranties</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Tijdstempel]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Monster-ID</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Serie / statistiek</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Infogewicht</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weegprofiel</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Modus gewichtsovername</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Meetserie</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Statistische berekeningen</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Acceptatiebereik</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Automatische nul</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Automatische tarra</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Voorinst. tarra</translation>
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
        <source>Recall weight</source>
        <translation>Gewicht oproepen</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kop- en voettekst</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Weegschaalinformatie</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Kwaliteitsinformatie</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Taakinformatie</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Resultaatdetails</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>Geijkte modus</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Interne justering - Afrondingsopties</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Justering forceren (geen &apos;As found&apos;-test)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Voltooien zonder justeren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Voorkeursdagen</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Planning - Startgebeurtenissen</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Planning - Schema</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Start na temperatuurverandering</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Start na waterpas stellen</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Start na inschakelen</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Starttijd</translation>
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
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Starttijd</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Automatische nul - Drempel in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Eenheid automatische nul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Tussenresultaat</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Terugwegen</translation>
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
        <translation>Niet OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Onder kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Uitgesloten van statistiek</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Resultaatstatus</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brutogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinste nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Tarrahouder</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Verschileenheid</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% decimalen</translation>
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
        <source>Difference value</source>
        <translation>Verschilwaarde</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Beginwaarden voor wegen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Meetserie starten</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Meting starten</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Monster plaatsen om over te nemen</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Monster plaatsen en overnemen</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wordt overgenomen...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Behandeld monster plaatsen om over te nemen</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Behandeld monster plaatsen en overnemen</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Waarden controleren en afronden om resultaat te tonen</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Meting en serie voortzetten</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Meting voortzetten</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Meetserie voortzetten</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Volgende meting starten</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Opslaglimiet bereikt</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Laatste waarde verwijderen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Back-upgegevens worden voorbereid, even geduld...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Reparatiegegevens back-uppen</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Back-upgegevens worden geëxporteerd, even geduld...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Reparatiegegevens back-uppen</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Bestandsnaam en locatie</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Wis de bestanden in dit pad en probeer het opnieuw!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Weegschaalmenu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Barcodelezer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fysieke verbinding</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-apparaat</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Apparaatidentificatie</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Koppelingscode</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Ga verder om de koppelingscode te accepteren.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-apparaat</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Geen apparaat gevonden.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Zorg ervoor dat het apparaat dat u wilt toevoegen en verbinden zichtbaar is en binnen bereik is.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth-identificatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-apparaat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-apparaat</translation>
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
        <translation>Bluetooth-identificatie</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>Geen apparaat/service beschikbaar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Veldscheidingsteken</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Modus gewichtsovername</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>%1 % van de streefwaarde</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Controledrempel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Streefgewicht in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Toleranties in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerantie in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerantie in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Streefwaarde</translation>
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
        <translation>Controledrempel</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>In % van de streefwaarde</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Waardestatus ongedefinieerd</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Waarde onder tolerantie</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Waarde binnen tolerantie</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Waarde boven tolerantie</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Verzenden...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Volgend monster plaatsen om resultaat toe te voegen</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Monster plaatsen om resultaat toe te voegen</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Volgend monster plaatsen en resultaat toevoegen</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Monster plaatsen en resultaat toevoegen</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Meetserie starten</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Meetserie voortzetten</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Monster verwijderen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Opslaglimiet bereikt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Naam testgewicht</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Geen geschikt testgewicht beschikbaar.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Definieer ten minste 2 gewichten van klasse %1 of beter</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Testgewichten (%1 of beter)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Beschrijving 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Beschrijving 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Beschrijving 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Titelinformatie</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Weegschaalinformatie</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Taakinformatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Ingrijp</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Waarschuwing</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Ingrijpgrens in </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Waarschuwingsgrens in </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>Eenheid ± ingrijp-/waarschuwingsgrens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Testgewichten verwijderen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Dichtheid hulpvloeistof in g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Naam hulpvloeistof</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Gedestilleerd water</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Hulpvloeistof</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Dichtheid vloeistof</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Dichtheid vaste stof</translation>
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
        <translation>Niet OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Onder kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Uitgesloten van statistiek</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Resultaatstatus</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Gewicht in lucht</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Gewicht in vloeistof</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Monstervolume</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Naam hulpvloeistof</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Dichtheid hulpvloeistof</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brutogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Gedestilleerd water</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n decimaal</numerusform>
            <numerusform>%n decimalen</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Dichtheidsresultaat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatuur in °C</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Vaste stof</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Vloeistof</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Bepalingstype</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 decimalen</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 decimaal</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 decimalen</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 decimalen</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 decimalen</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 decimalen</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Dichtheidsresultaat</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Beginwaarden voor wegen</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Gedestilleerd water</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Hulpvloeistof</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Dichtheid hulpvloeistof</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Meetserie starten</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Meting starten</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Weegschaal voorbereiden en bevestigen om te tarreren</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Monster op de weegschaal plaatsen en bevestigen</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Monster in de hulpvloeistof plaatsen en bevestigen</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Volgende meting starten</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Meetserie voortzetten</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Opslaglimiet bereikt</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Gedestilleerd water</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Voorbereiding</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Gewicht in lucht</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Gewicht in vloeistof</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 tekens</translation>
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
        <translation>Monster</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Standaardwaarde</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Tijdstempel]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatische waarde</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Invoerprompt</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 tekens</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Koppelingscode</translation>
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
        <translation>8/Geen</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Geen</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Even</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Oneven</translation>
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
        <translation>Geen</translation>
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
        <translation>Nul</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tarra</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Verzenden / starten / doorgaan</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Functie</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Regeleinde</translation>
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
        <translation>Bits en pariteit</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Gegevensstroom</translation>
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
        <translation>standaard</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation>Extra monsters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 tekens - Unieke waarde</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Beginwegingen voltooid</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Alle begingewichtswaarden zijn verzameld.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Ga verder met de eindwegingen.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>Tik indien nodig op &quot; + &quot; om extra monsters toe te voegen.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Uitgesloten van statistiek</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Resultaatstatus</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Niet OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Verschil %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ruw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Gecorrigeerd</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brutogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Onder kleinste nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ruw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Gecorrigeerd</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Monsters</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID&apos;s</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificaties</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> voltooid</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Geen resultaten.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorige items tonen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Volgende items tonen</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> verschil</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> verschillen</translation>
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
        <source>Average x</source>
        <translation>Gemiddelde x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. standaardafwijking</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ruw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Gecorrigeerd</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Zoeken naar:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Gevonden in: %n monsternummer</numerusform>
            <numerusform>Gevonden in: %n monsternummers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n monster-ID</numerusform>
            <numerusform>%n monster-ID&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Geen zoekresultaten.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorige items tonen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Volgende items tonen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Uitgesloten van statistiek</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Resultaatstatus</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Niet OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Verschil %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ruw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Gecorrigeerd</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brutogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Onder kleinste nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorige items tonen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Volgende items tonen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Geen items.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Monsters – Niet voltooid (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Doorgaan met meting</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Naar meting</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Geen zoekresultaten.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Zoeken naar:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Gevonden in: %n monsternummer</numerusform>
            <numerusform>Gevonden in: %n monsternummers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n monster-ID</numerusform>
            <numerusform>%n monster-ID&apos;s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>Tarra</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>Tarra, begin</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Tarra, begin, eind</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Begin, eind</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Tarra, begin, eind 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Begin, eind 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Tarra, begin, eind 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Begin, eind 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Tarra, begin, eind 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Begin, eind 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Alle gemeten gewichtswaarden resetten</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 monsters geselecteerd</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Geen items.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorige items tonen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Volgende items tonen</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ruw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Gecorrigeerd</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Zoeken naar:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Gevonden in: %n monsternummer</numerusform>
            <numerusform>Gevonden in: %n monsternummers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n monster-ID</numerusform>
            <numerusform>%n monster-ID&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Geen zoekresultaten.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorige items tonen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Volgende items tonen</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ruw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Gecorrigeerd</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Monsters</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Uitgesloten van statistiek</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Resultaatstatus</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Niet OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Verschil %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ruw</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Gecorrigeerd</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brutogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Onder kleinste nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Zoeken in monster-ID of -nummer</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Zoeken in monsternummer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Monsters</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 per monster</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Terugwegingen</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 toegevoegd</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Weegvolgorde</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Monster voor monster</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Eerst beginwegingen</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Morscorrectie</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarrahouder</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Verschileenheid</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% decimalen</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Verschilwaarde</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Met teken</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Zonder teken</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Beginwaarden voor wegen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Er is geen verzendapparaat/-service geconfigureerd of geactiveerd. Verzenden van verschilweegresultaten is niet mogelijk.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Verschilwegen afronden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Monsters voorbereiden en verschilwegen starten</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Verschilwegen voortzetten</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Resultaten controleren en verschilwegen afronden</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Monster %1 plaatsen en overnemen</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Monster %1 plaatsen om over te nemen</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Behandeld monster %1 (%2) plaatsen en overnemen</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Behandeld monster %1 (%2) plaatsen om over te nemen</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Behandeld monster %1 plaatsen en overnemen</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Behandeld monster %1 plaatsen om over te nemen</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Monster verwijderen en doorgaan</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Monster verwijderen om door te gaan</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wordt overgenomen...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Monster verwijderen om morscorrectie toe te passen</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Monster verwijderen om morscorrectie toe te passen en door te gaan</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Morscorrectie wordt toegepast...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Morscorrectie toegepast – Doorgaan</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Morscorrectie mislukt – Doorgaan</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Resultaat controleren – Monster verwijderen en doorgaan</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Resultaat controleren – Monster verwijderen om door te gaan</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Begingewicht (ruw)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Begingewicht (gecorrigeerd)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Monsters voltooid (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Monster voor monster</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Eerst beginwegingen</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Monster toevoegen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Laatste waarde verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n monster</numerusform>
            <numerusform>%n monsters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Decimaalteken</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Regeleindeteken</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Veldscheidingsteken</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Invoegen op cursorpositie</translation>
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
        <translation>Teken</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Alleen negatieve waarden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Meetduur in seconden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Monstertarra</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>De weegschaal wordt na het resultaat automatisch getarreerd wanneer het monster van de weegschaal wordt verwijderd.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>Na 3 seconden</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Meetduur</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Startmodus</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Beginwaarden voor wegen</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Serie / statistiek</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Monstertarra</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Wanneer monster verwijderd</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Algemene weegautomatisering</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen om meetserie te starten</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen om meting te starten</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen en meetserie starten</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen en meting starten</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen om meetserie voort te zetten</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen om meting voort te zetten</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen en meetserie voortzetten</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen en meting voortzetten</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen om volgende meting te starten</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Monster plaatsen en volgende meting starten</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Dynamisch gewicht wordt vastgelegd...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Opslaglimiet bereikt</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Monster plaatsen om volgende meting te starten</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Monster plaatsen en volgende meting starten</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Monster plaatsen om meetserie te starten</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Monster plaatsen en meetserie starten</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Monster plaatsen om meting te starten</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Monster plaatsen en meting starten</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Eindresultaat</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Monster verwijderen om af te ronden en te tarreren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentriciteitstest</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Testpunt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Testgewicht plaatsen - Midden van de schaal</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Testgewichten plaatsen en bevestigen - Midden van de schaal</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Testgewicht plaatsen - Linkerbovenhoek</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Testgewichten plaatsen en bevestigen - Linkerbovenhoek</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Testgewicht plaatsen - Linkeronderhoek</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Testgewichten plaatsen en bevestigen - Linkeronderhoek</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Testgewicht plaatsen - Rechterbovenhoek</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Testgewichten plaatsen en bevestigen - Rechterbovenhoek</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Testgewicht plaatsen - Rechteronderhoek</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Testgewichten plaatsen en bevestigen - Rechteronderhoek</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Testpositie</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Leeg de weegschaal</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test bezig, even geduld...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht buiten nulbereik</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht buiten tarrabereik</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justeren</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testgewicht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Geen geschikt testgewicht beschikbaar</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Testgewicht voorbereiden en starten</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Testgewichten voorbereiden en starten</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Weegschaal leegmaken om resultaat te tonen</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Weegschaal leegmaken en bevestigen om resultaat te tonen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Lege regels</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 tekens</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Neem contact op met uw servicevertegenwoordiger.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Neem contact op met uw servicevertegenwoordiger als het probleem aanhoudt.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Controleer alle verbindingen en probeer opnieuw te verzenden.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Er is onvoldoende vrije geheugenruimte op het USB-opslagapparaat.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>Bestand exporteren is niet mogelijk.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Sluit een ander USB-opslagapparaat aan en probeer opnieuw te verzenden.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Opslagapparaat is mogelijk tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Bestand exporteren naar USB-opslag is niet mogelijk.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Controleer opslag en map en probeer opnieuw te verzenden.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Opslagapparaat of exportmap is mogelijk tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>Bestand exporteren naar bestandsserver is niet mogelijk.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Er is een probleem opgetreden bij het exporteren.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Gegevens overdragen naar Drop to cursor is niet mogelijk.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Gegevens overdragen naar QZ-KVEL is niet mogelijk.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Gegevens overdragen naar Trovanelle Balance is niet mogelijk.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Er is een probleem opgetreden bij het overdragen van gegevens.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Afdrukken is niet mogelijk.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>Afdrukken naar USB-printer is niet mogelijk.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>Afdrukken naar netwerkprinter is niet mogelijk.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Er is een probleem opgetreden bij het afdrukken.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritieke fout</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Niet-kritieke fout</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Communicatie met weegbrug niet mogelijk</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Communicatie met waterpassensor niet mogelijk</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Onverwachte software-uitzondering</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Fout waterpassensor</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>De waterpasstand van de weegschaal kan niet worden bepaald.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Gegevensgeheugen defect.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Programmageheugen defect.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Verkeerde celgegevens.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Klokgerelateerde fouten</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Afscherming niet correct gemonteerd ten opzichte van de connectoren</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Verkeerd merk weegcel.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Verkeerde typegegevensset.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Geen standaardkalibratie.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Temperatuursensor defect.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Verkeerde wettelijk relevante authenticatie.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Communicatie met weegbrug is niet mogelijk.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Communicatie met windkap is niet mogelijk.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Typegegevens beschadigd.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Celgegevens beschadigd.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Bron %1, gebeurtenis %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Schakel de weegschaal uit en weer in.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Overdracht mislukt</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Afdrukken mislukt</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Onverwachte storing</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Datum en tijd verloren</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Onverwacht opstartprobleem</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Verkeerde gebruikersgegevens</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systeemfout</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Back-upbatterij leeg.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Ga verder om datum en tijd in te stellen.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Er is een probleem opgetreden bij het starten van de weegschaal.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Sommige gegevens konden niet correct uit het geheugen worden gelezen.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Het instrument wordt gereset en opnieuw gestart.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Gebruikersgegevens beschadigd.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Sommige gebruikersinstellingen konden niet correct worden gelezen.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Fouttype</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Instellingen worden toegepast, even geduld...</translation>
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
        <translation>DNS-server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Netwerkconfiguratie ophalen...</translation>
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
        <translation>Hostnaam</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Netwerkconfiguratie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Standaardgateway</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetmasker</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Hostnaam</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Netwerkconfiguratie</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetmasker</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS-server</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Standaardgateway</translation>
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
        <translation>Barcodelezer</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Voetschakelaar</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Invoegen op cursorpositie</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-service</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle-weegschaal</translation>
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
        <translation>Gegevens en instellingen exporteren</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Bestandsnaam en locatie</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Wis de bestanden in dit pad en probeer het opnieuw!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Gegevens en instellingen exporteren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Bestand exporteren</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporteren naar</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Veldscheidingsteken</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Bestandslocatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Exporteren naar</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Gegevens worden voorbereid, even geduld...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Gegevens en instellingen exporteren</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Gegevens worden geëxporteerd, even geduld...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Eenheid nominaal gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nominaal gewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Externe justering</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Geannuleerd ([Instabiel gewicht/Door gebruiker])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Weegschaal gejusteerd</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Celtemperatuur</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Start justering</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Testgewicht-ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Werkelijk gewicht</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtenset-ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type testgewicht</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Gecombineerd gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Specificatie</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Weegschaal leegmaken om resultaat te tonen</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justering bezig, even geduld...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Wachten op stabiel gewicht...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Testgewicht plaatsen</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Testgewichten plaatsen</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Justeergewicht</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Geen geschikt testgewicht beschikbaar</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Testgewicht voorbereiden en starten</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Testgewichten voorbereiden en starten</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Leeg de weegschaal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testgewicht</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>wachten op stabiel gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Foutbeheer</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Weegschaal blokkeren na ... mislukte tests</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Sharenaam</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Inloggegevens</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Domeinnaam</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Domeinnaam</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Instellingen worden gecontroleerd, even geduld...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Servernaam</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Sharenaam</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Bestandstype</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Voetschakelaar</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tarra</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Verzenden / starten / doorgaan</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fysieke verbinding</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Functie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Vorige items tonen</translation>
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
        <translation>Volgende items tonen</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> monster</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> monsters</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Netto totaal</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Tarra totaal</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Bruto totaal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Resultaatstatus</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Niet OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brutogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinste nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Er is geen verzendapparaat/-service geconfigureerd of geactiveerd. Verzenden van formuleerresultaten is niet mogelijk.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Formuleren afronden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Formuleren starten</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Monster %1 plaatsen en resultaat toevoegen</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Tot totaalgewicht bijvullen en bevestigen</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Formuleren voortzetten</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Opslaglimiet bereikt</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wordt overgenomen...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Bijvulgewicht</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Bijvullen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 tekens</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Weegschaal-ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Communicatie</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Geblokkeerd</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Energiebesparingsmodus</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Begin werk</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Einde werk</translation>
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
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Begin werk</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Einde werk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Instellingen - Weegschaal</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Instellingen - Interfaces</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Instellingen - Apparaten / printers</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Instellingen - Services</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kabel losgekoppeld</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>Geen apparaten / printers beschikbaar.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Tik op &quot;+&quot; om randapparatuur toe te voegen en te configureren.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-service</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle-weegschaal</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Invoegen op cursorpositie</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barcodelezer</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Tweede display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Voetschakelaar</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Onbekend apparaat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Stand-by - Wachttijd in minuten</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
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
        <source>Balance ID</source>
        <translation>Weegschaal-ID</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Energiebesparingsmodus</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Begin werk</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Einde werk</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communicatie</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Geblokkeerd</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Testgewichtselectie</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Testgewichten met werkelijk gewicht (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Testgewichtselectie (%1)</translation>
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
        <translation>Op datum</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Op servicetechnicus</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Op gebruiker</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Tot datum</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Vanaf datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Filteren op datum</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Vanaf datum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Tot datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Filteren op servicetechnicus</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Filteren op gebruiker</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (ik)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Weegprofiel</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testgewicht</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Libelcentrering</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Weegschaal ingeschakeld</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Gebr.beheer actief</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Gebr.beheer inactief</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Weegschaal gedeblokkeerd</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Weegschaal geblokkeerd</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Overdracht mislukt</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Afdrukken mislukt</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Onverwachte storing</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Datum en tijd verloren</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Onverwacht opstartprobleem</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Verkeerde gebruikersgegevens</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Gevoeligheid</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentriciteit</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Herhaalbaarheid</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Justeerhistorie</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Gebruiker: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Testhistorie</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Servicehistorie</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Servicetechnicus: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Activiteitenlogboek</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historie software-updates</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Foutenlogboek</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Datumbereik</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Geen items.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Volgende items tonen</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorige items tonen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Testhistorie</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Justeerhistorie</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Servicehistorie</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Activiteitenlogboek</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Foutenlogboek</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>items</source>
        <translation>items</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Vanaf datum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Tot datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Justeerhistorie</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Testhistorie</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Servicehistorie</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Activiteitenlogboek</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historie software-updates</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Foutenlogboek</translation>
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
        <translation>Instellingen worden toegepast, even geduld...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Identificaties</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>ID-type</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDdefaultValueSettingPresenter_C</name>
    <message>
        <source>0...%1 characters</source>
        <translation>0...%1 tekens</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Standaardwaarde</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Gegevens en instellingen importeren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Gegevens en instellingen importeren</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verbinding wordt gecontroleerd, even geduld...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Gegevens en instellingen importeren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Gegevens en instellingen importeren</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Geen importselectie beschikbaar.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Importselectie</translation>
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
        <translation>Gegevens en instellingen importeren</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Gegevens en instellingen exporteren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Gegevens en instellingen importeren</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Geen importbestanden beschikbaar.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Controleer opslag en bestandslocatie.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Beschikbare importbestanden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Gegevens worden voorbereid, even geduld...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Gegevens en instellingen importeren</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Gegevens worden geïmporteerd, even geduld...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Gegevens worden bijgewerkt, even geduld...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne justering</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Geslaagd (waarschuwing)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>procedure mislukt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Weegschaal gejusteerd</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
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
        <source>Cell temperature</source>
        <translation>Celtemperatuur</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Start justering</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Systeemintern</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Waarschuwingsgrens</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ingrijpgrens</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Afwijking &apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Resultaat &apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Afwijking &apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Resultaat &apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Niet uitgevoerd</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Justering mislukt - Weegschaal wordt geblokkeerd</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>De interne justering is mislukt.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>U wordt afgemeld en de weegschaal wordt geblokkeerd.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Gebruikers met het toegangsrecht &quot;Kwaliteitsbeheer&quot; kunnen zich aanmelden en de weegschaal deblokkeren. Alle andere gebruikers hebben geen toegang tot de weegschaal.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne justering</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Geslaagd (waarschuwing)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Geannuleerd ([Instabiel gewicht/Te grote drift/Ongeldige voorbelasting/Door gebruiker])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Buiten waarschuwingsgrenzen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Weegschaal gejusteerd</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Celtemperatuur</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Start justering</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Waarschuwingsgrens</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ingrijpgrens</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Afwijking &apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Resultaat &apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Afwijking &apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Resultaat &apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Niet uitgevoerd</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Systeemintern</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ingrijpgrens</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Waarschuwingsgrens</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Foutbeheer</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Weegschaal blokkeren</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Startgebeurtenissen</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Temperatuurverandering</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Waterpas stellen</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Voorkeursdagen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justering bezig, even geduld...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test bezig, even geduld...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Stap </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Leeg de weegschaal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Instabiel gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>&apos;As found&apos;-test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>&apos;As left&apos;-test</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justering bezig, even geduld...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test bezig, even geduld...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Stap 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Stap 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Leeg de weegschaal</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Stap </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Libelcentrering</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>De libelcentrering stelt de exacte middenpositie van de luchtbel in en corrigeert eventuele verschuivingen.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Volg de instructies zorgvuldig.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Opmerking: voer de justering alleen uit als de waterpashulp niet correct werkt.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Libelcentrering</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Libelcentrering uitgevoerd</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Hoofdeenheid</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Geijkte modus</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / export</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Supportbestand opslaan</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Libelcentrering</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Reparatiegegevens back-uppen</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Reparatiegegevens herstellen</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Verbinding servicetool (actief)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Verbinding servicetool</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Eenheid nominaal gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nominaal gewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wordt overgenomen...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Referentiemonster plaatsen of gemiddeld gewicht invoeren</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Gewicht buiten bereik (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Referentie (standaard)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Referentie (handmatig)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Referentie (gemeten)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referentie ST</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Gemiddeld referentiegewicht</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Streefwaarde en toleranties</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Streefgewicht</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Toleranties</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Streefgewicht in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Toleranties in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerantie in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerantie in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Streefwaarde</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wordt overgenomen...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Streefgewicht in ST</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Referentiemonster plaatsen en gewicht overnemen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Verzenden...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Meetserie starten</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Volgend monster plaatsen om resultaat toe te voegen</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Monster plaatsen om resultaat toe te voegen</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Volgend monster plaatsen en resultaat toevoegen</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Monster plaatsen en resultaat toevoegen</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Meetserie voortzetten</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Monster verwijderen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Opslaglimiet bereikt</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justering bezig, even geduld...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Stap 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Stap 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Stap 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Stap 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Stap 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>Init-nulstelling mislukt!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE loskoppelen</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Sluvor-test bezig, even geduld...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Voorinst. tarra in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Eenheid voorinst. tarra</translation>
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
        <translation>Fysieke verbinding</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/pariteit</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Gegevensstroom</translation>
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
        <translation>Afdruk</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>USB-printer</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>USB-RS232-converterprinter</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Netwerkprinter</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Bluetooth-printer</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Geen printer</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Afdrukken naar</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Type afdruk</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Stripafdruk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Resultaten verzenden</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Instellingen verzenden</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Historie verzenden</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Resultaat verzenden</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Gegevens algemene instellingen worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>algemene instellingen</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Gegevens weeginstellingen worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>weeginstellingen</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Gegevens instellingen controlewegen worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>instellingen controlewegen</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Gegevens instellingen totaliseren worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>instellingen totaliseren</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Gegevens instellingen tellen worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>instellingen tellen</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Gegevens instellingen dynamisch wegen worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>instellingen dynamisch wegen</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Gegevens instellingen terugwegen worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>instellingen terugwegen</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Gegevens instellingen verschilwegen worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>instellingen verschilwegen</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Gegevens instellingen dichtheid worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>instellingen dichtheid</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Gegevens instellingen gevoeligheidstest worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>instellingen gevoeligheidstest</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Gegevens instellingen herhaalbaarheidstest worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>instellingen herhaalbaarheidstest</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Gegevens instellingen excentriciteitstest worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>instellingen excentriciteitstest</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Gegevens instellingen formuleren worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>instellingen formuleren</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Gegevens instellingen externe justering worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>instellingen externe justering</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Gegevens instellingen interne justering worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>instellingen interne justering</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Dichtheidsresultaat wordt verzonden, even geduld...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>dichtheidsresultaat</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Terugweegresultaat wordt verzonden, even geduld...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>terugweegresultaat</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Resultaat excentriciteitstest wordt verzonden, even geduld...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>resultaat excentriciteitstest</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Resultaat herhaalbaarheidstest wordt verzonden, even geduld...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>resultaat herhaalbaarheidstest</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Resultaat gevoeligheidstest wordt verzonden, even geduld...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>resultaat gevoeligheidstest</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Resultaat interne justering wordt verzonden, even geduld...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>resultaat interne justering</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Resultaat externe justering wordt verzonden, even geduld...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>resultaat externe justering</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Serieresultaten worden verzonden (%n monster), even geduld...</numerusform>
            <numerusform>Serieresultaten worden verzonden (%n monsters), even geduld...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>serieresultaten</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Formuleerresultaten worden verzonden (%n monster), even geduld...</numerusform>
            <numerusform>Formuleerresultaten worden verzonden (%n monsters), even geduld...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>formuleerresultaten</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Totaliseerresultaten worden verzonden (%n monster), even geduld...</numerusform>
            <numerusform>Totaliseerresultaten worden verzonden (%n monsters), even geduld...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>totaliseerresultaten</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Verschilweegresultaten worden verzonden (%n monster), even geduld...</numerusform>
            <numerusform>Verschilweegresultaten worden verzonden (%n monsters), even geduld...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>verschilweegresultaten</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Gegevens testhistorie worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>testhistorie</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Gegevens justeerhistorie worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>justeerhistorie</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Gegevens activiteitenlogboek worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>activiteitenlogboek</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Gegevens servicehistorie worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>servicehistorie</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Gegevens software-update worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>software-update</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Gegevens instellingen gebruikersbeheer worden verzonden, even geduld...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>instellingen gebruikersbeheer</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Onbekend resultaat wordt verzonden, er is iets mis!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Overname-interval in seconden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Stripprinter</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Geen printer</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Afdruk</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Bestand exporteren</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Gegevens overdragen</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Verzendopties</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Losse resultaten</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Toepassingsspecifiek</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Workflowresultaten</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Justeerresultaten</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Testresultaten</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>IJkhaken</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Tonen in afdruk/bestand</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Geen service</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-service</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-service</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Commandoset</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/pariteit</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Gegevensstroom</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stopbit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Regeleinde</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBeepsVolumePresenter_C</name>
    <message>
        <source>Sound volume</source>
        <translation>Geluidsvolume</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Schermhelderheid</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Helderheid Glimbar</translation>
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
        <translation>Actief</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Actief (zonder groen licht)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Helderheid verlichting windkap</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Scherm / Glimbar / geluid</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Scherm / geluid</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Schermhelderheid</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Helderheid verlichting windkap</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Geluidsvolume</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Geluid bij toetsdruk</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Geluid bij feedback</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Geluid bij stabiliteit</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Zonder groen licht</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Helderheid Glimbar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Gewicht oproepen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Gemiddeld referentiegewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Eenheid gemiddeld referentiegewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>Referentie ST</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MAC-adres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Herhaalbaarheidstest</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Aantal herhalingen</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Testpunt</translation>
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
        <translation>Testgewichten verwijderen en bevestigen om door te gaan</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Tarrapunt</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Leeg de weegschaal</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test bezig, even geduld...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht buiten nulbereik</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht buiten tarrabereik</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justeren</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testgewicht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Geen geschikt testgewicht beschikbaar</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Testgewicht voorbereiden en starten</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Testgewichten voorbereiden en starten</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Testgewicht plaatsen</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Testgewichten plaatsen en bevestigen</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Testgewicht verwijderen om door te gaan</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Weegschaal leegmaken om resultaat te tonen</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Weegschaal leegmaken en bevestigen om resultaat te tonen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Aantal herhalingen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Type weegschaal</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Weegschaal-ID</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Serienummer weegschaal</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Weegschaalinformatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Handtekening</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Lege regels</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kop- en voettekst</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Kwaliteitsstatus weegschaal</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weegprofiel</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Datum/tijd justering</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Informatie routinetest</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Kwaliteitsstatus monster</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Resultaatstatus</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Brevolt-status</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Tolerantiestatus</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Kwaliteitsinformatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Tarra- / brutogewicht</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Infogewicht</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Resultaatdetails</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Toepassingsinstellingen</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Meetdetails</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Taakinformatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Reparatiegegevens herstellen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Reparatiegegevens herstellen</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verbinding wordt gecontroleerd, even geduld...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Reparatiegegevens herstellen</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Geen herstelmappen beschikbaar.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Controleer opslag en maplocatie.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Beschikbare herstelmappen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Reparatiegegevens herstellen</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Reparatiegegevens worden voorbereid, even geduld...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Reparatiegegevens worden hersteld, even geduld...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 tekens - Unieke waarde</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Tijdstempel]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificaties</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>Bij het afronden worden de resultaten verwijderd.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>U kunt de resultaten handmatig verzenden.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Er is geen verzendapparaat/-service geconfigureerd of geactiveerd. Verzenden van serieresultaten is niet mogelijk.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Serie afronden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 tekens - Unieke waarde</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 tekens</translation>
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
        <translation>Niet OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Onder kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Buiten tolerantie</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Uitgesloten van statistiek</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Resultaatstatus</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Brutogewicht</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Infogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Tolerantie ongedefinieerd</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>Binnen tolerantie</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Op streefwaarde</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Boven tolerantie</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Onder tolerantie</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referentie ST</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Gem. referentiegewicht</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>handmatig</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>gemeten</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Tolerantiestatus</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Streefgewicht</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tolerantie</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Tolerantie</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Tolerantie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>De &quot;Gevoeligheidstest&quot; is mislukt.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>De &quot;Herhaalbaarheidstest&quot; is mislukt.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>De &quot;Excentriciteitstest&quot; is mislukt.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test mislukt - Mogelijke herhalingen: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test mislukt - Weegschaal wordt geblokkeerd</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Als alle herhalingen mislukt zijn, wordt u afgemeld

en wordt de weegschaal geblokkeerd.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>U wordt afgemeld en de weegschaal wordt geblokkeerd.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Gebruikers met het toegangsrecht &quot;Kwaliteitsbeheer&quot; kunnen zich aanmelden en de weegschaal deblokkeren. Alle andere gebruikers hebben geen toegang tot de weegschaal.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Geslaagd (waarschuwing)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Buiten waarschuwingsgrenzen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Waterpasstatus bij start</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Celtemperatuur</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Einde test</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Waarschuwingsgrens</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ingrijpgrens</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tarra</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Gewichtsafwijking</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Status testpunt</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Testgewicht-ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Werkelijk gewicht</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtenset-ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type testgewicht</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Gecombineerd gewicht</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Testpunt 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Testpunt</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Testpunt 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Afwijking midden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Werkelijk gewicht</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Testgewicht-ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtenset-ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>of beter</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>Monster-ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Standaardwaarde</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatische waarde</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Invoerprompt</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Supportbestand opslaan</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Bestandsnaam en locatie</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Wis de bestanden in dit pad en probeer het opnieuw!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Voorbereiden, even geduld...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Bestand wordt opgeslagen, even geduld...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Supportbestand opslaan</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Tweede display</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fysieke verbinding</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/pariteit</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Gegevensstroom</translation>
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
        <translation>Infogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>Gevoeligheidstest</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Testpunt 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Testpunt 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Testpunt</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Testpunt 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Testpunt 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>Nominaal 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>Nominaal 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Tarrapunt</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Testgewicht plaatsen</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Testgewichten plaatsen en bevestigen</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Weegschaal leegmaken om resultaat te tonen</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Weegschaal leegmaken en bevestigen om resultaat te tonen</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht buiten nulbereik</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht buiten tarrabereik</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Geen geschikt testgewicht beschikbaar</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Testgewicht voorbereiden en starten</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Testgewichten voorbereiden en starten</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Leeg de weegschaal</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test bezig, even geduld...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Testgewicht verwijderen om door te gaan</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Testgewichten verwijderen om door te gaan en bevestigen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justeren</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Testgewicht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Monsters</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID&apos;s</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificaties</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Geen resultaten.</translation>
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
        <translation>Bits en pariteit</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Geen</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Geen</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Even</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Oneven</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-verbinding</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Apparaatidentificatie</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Koppelingscode</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Ga verder om de koppelingscode te accepteren.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-verbinding</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-verbinding</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Geen apparaat gevonden.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Zorg ervoor dat het apparaat dat u wilt toevoegen en verbinden zichtbaar is en binnen bereik is.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barcodelezer</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Tweede display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Voetschakelaar</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Onbekend apparaat</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232-converter</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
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
        <translation>Verbinding met het apparaat wordt gemaakt,
even geduld...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Apparaten zoeken...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Tekenset</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Commandoset</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez-commando&apos;s 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez-commando&apos;s 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Gegevensstroom</translation>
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
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Type weegschaal</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Weegschaal-ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Betrouwbaarheid</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale weegcel</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Waterpasmodule</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Koelmodule</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Koelmodule</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>Cel-ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Volgende service gepland</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Laatste service uitgevoerd</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviceaanvraag</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Scan de QR-code met uw mobiele apparaat. Er wordt automatisch een e-mail met alle relevante weegschaalinformatie aan uw QZ-Support-vertegenwoordiger gegenereerd of een link naar het serviceaanvraagformulier geopend.</translation>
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
        <translation>Regeleinde</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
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
        <translation>Geluidstest</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Achtergrondverlichtingstest</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Test statuslampje</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Test weegruimteverlichting</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Test zacht</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Test middel</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Test hard</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Test geel</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Test groen</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Test rood</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Test UIT</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Displaytest - Resultaatopties</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Geluidstest - Resultaatopties</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Test statuslampje - Resultaatopties</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Test weegkamerverlichting - Resultaatopties</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Test achtergrondverlichting - Resultaatopties</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Melden als geslaagd</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Melden als mislukt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Inleiding test achtergrondverlichting</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Inleiding displaytest</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Inleiding geluidstest</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Inleiding test statuslampje</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Inleiding test weegkamerverlichting</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>De volgende test toont achtereenvolgens een wit middengebied met verschillende helderheidsniveaus van de achtergrondverlichting.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Raak de knop aan om naar de volgende stap te gaan.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>De volgende test toont meerdere volledige schermbeelden.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Tik op het scherm om naar de volgende stap te gaan.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Test de verschillende geluidsvolumes en meld het testresultaat.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Test de verschillende kleuren van het statuslampje en meld het testresultaat.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Touchtest - Resultaatopties</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Aanraking buiten verwacht gebied</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Melden als geslaagd</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Melden als mislukt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Inleiding touchtest</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>De volgende test toont achtereenvolgens meerdere knoppen.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Raak de knop aan om naar de volgende stap te gaan.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Servicemodus verlaten</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE loskoppelen</translation>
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
        <translation>Service uitgevoerd op</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Volgende service</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Naam servicetechnicus</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Datumnotatie</translation>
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
        <translation>Instellingen worden toegepast, even geduld...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Datum/tijd/taal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Datum / tijd / taal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Datum / tijd tonen</translation>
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
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Tijdsynchronisatie</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumnotatie</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Tijdnotatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Datum / tijd tonen</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Huidige datum en tijd in de gedefinieerde notaties in elk werkgebied tonen (boven de hoofdwaarde).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Tijdnotatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 tekens</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Naam tijdserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Tijdsynchronisatie - Tijdserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Geen items.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Tijdzone - Regio</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Tijdzone - Stad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Losse resultaten</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>Het gedrag is toepassingsspecifiek. Het komt overeen met de momenteel gedefinieerde &quot;Modus gewichtsovername&quot; in de toepassingsinstellingen.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Naam testgewicht</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Testgewicht-ID</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Werkelijk gewicht</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtenset-ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Lees meer over uw Zelvo-weegschaal!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Software-update – Controle</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale weegcel</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Waterpasmodule</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Koelmodule</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Software-update – Controle</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Softwarepakket wordt gecontroleerd, even geduld...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Software-update – Voltooien</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale weegcel</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Waterpasmodule</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Koelmodule</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>SW-update op</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>Type SW-update</translation>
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
        <translation>Geïnstalleerde software</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale weegcel</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Waterpasmodule</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Koelmodule</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Software-update – Informatie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale weegcel</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Waterpasmodule</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Koelmodule</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>Verwijder het USB-opslagapparaat niet...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Software-update – Installatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Software-update – Software selecteren</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Geen software-updatebestanden beschikbaar.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Controleer het opslagapparaat.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Beschikbare softwarepakketten</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Gewicht buiten bereik</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Gewicht buiten initieel nulbereik</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht buiten nulbereik</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht buiten tarrabereik</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Waarde binnen tolerantie</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Waardestatus ongedefinieerd</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Gewicht onder kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Instabiel gewicht</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Berekende waarde</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Totale waarde</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Status weegwaarde</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Waarde onder tolerantie</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Waarde boven tolerantie</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Op streefwaarde</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Test mislukt - Gevoeligheid</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Test mislukt - Herhaalbaarheid</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Test mislukt - Excentriciteit</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test mislukt - Weegschaal geblokkeerd</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Waterpasstatus onbekend</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Weegschaal niet waterpas</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Gebruiker geblokkeerd</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Kalibratie vereist - Weegschaal geblokkeerd</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Justering mislukt - Intern</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Justering mislukt - Extern</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Justering mislukt - Weegschaal geblokkeerd</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Weegschaal geblokkeerd</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Fout 4 - EEPROM-fout</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Fout 5 - Verkeerde celgegevens</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Fout 6 - Geen standaardkalibratie</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Fout 7 - Programmageheugen defect</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Fout 9 - Temperatuursensor defect</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Fout - Weegcelmerk defect</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Fout - Verkeerde typegegevensset</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Fout - Auth</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Fout - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Fout - Verkeerde gebruikersgegevens</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test vereist - Gevoeligheid</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test vereist - Herhaalbaarheid</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test vereist - Excentriciteit</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Kalibratie weegschaal vereist</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Justering vereist - Intern</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Tijdsynchronisatie mislukt</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Fout - Geheugen vol</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Fout - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Fout - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Fout - Datum en tijd verloren</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Fout - Windkap</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Onverwacht opstartprobleem</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Service vereist</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test binnenkort vereist - Gevoeligheid</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test binnenkort vereist - Herhaalbaarheid</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test binnenkort vereist - Excentriciteit</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Kalibratie weegschaal binnenkort vereist</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Testgewicht moet worden gekalibreerd</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Licentieovereenkomst (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Meldingen (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Streefgewicht in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Toleranties in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerantie in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerantie in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Streefwaarde</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wordt overgenomen...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Voorinst. tarra in %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Streefgewicht in %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Gewicht buiten bereik (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Tarrahouder plaatsen en gewicht overnemen</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Referentiemonster plaatsen en gewicht overnemen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Voorkomen van dag</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Type planning</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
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
        <source>Twice a year</source>
        <translation>Twee keer per jaar</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Voorkeursdag</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Geen voorkeur</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Melding - Uren voor de test</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Voorkeursdagen</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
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
        <source>Twice a year</source>
        <translation>Twee keer per jaar</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Halfjaarlijks</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Geen voorkeur</translation>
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
        <source>First</source>
        <translation>Eerste</translation>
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
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Type planning</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Voorkeursdag</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Voorkomen van dag</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Starttijd</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Touchscreen wordt bijgewerkt</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justeren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specificatie</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Be-
heer</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Gevoeligheidstest</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Herhaalbaarheidstest</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentriciteitstest</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Rapportconfiguratie</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Hoofdconfiguratie</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Weegprofiel</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarrahouder</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ingrijpgrens</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Waarschuwingsgrens</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Foutbeheer</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Weegschaal blokkeren</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>Na %n mislukte test</numerusform>
            <numerusform>Na %n mislukte tests</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Voorkeursdag</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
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
        <source>Occurrence of day</source>
        <translation>Voorkomen van dag</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Per kwartaal</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Twee keer per jaar</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kop- en voettekst</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Weegschaalinformatie</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Kwaliteitsinformatie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Naam testgewicht</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Naam gecombineerd gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>Testgewicht-ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtenset-ID</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Testgewicht</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Gecombineerd gewicht</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type testgewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Eenheid nominaal gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Werkelijk gewicht in %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nominaal gewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Geen testgewicht beschikbaar.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Tik op &quot;+&quot; om maximaal %1 testgewichten te definiëren.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Testgewichten (%1)</translation>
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
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Waterpasstatus bij start</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Celtemperatuur</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Einde test</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Testgewicht-ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nominaal gewicht</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Werkelijk gewicht</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtenset-ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type testgewicht</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Gecombineerd gewicht</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Waarschuwingsgrens</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Ingrijpgrens</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tarra</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Gewichtsafwijking</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Status testpunt</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Waterpasstatus</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Testpunt 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Testpunt 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Testpunt</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Afwijking midden</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Gevoeligheidstest</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentriciteitstest</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Herhaalbaarheidstest</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Geslaagd (waarschuwing)</translation>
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
        <source>Outside warning limits</source>
        <translation>Buiten waarschuwingsgrenzen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Vorige items tonen</translation>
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
        <translation>Volgende items tonen</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> monster</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> monsters</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Netto totaal</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Bruto totaal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>Er is geen verzendapparaat/-service geconfigureerd of geactiveerd. Verzenden van totaliseerresultaten is niet mogelijk.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Totaliseren afronden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Totaliseren starten</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Monster %1 plaatsen om resultaat toe te voegen</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Monster %1 plaatsen en resultaat toevoegen</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Totaliseren voortzetten</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Opslaglimiet bereikt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Touchscreen wordt bijgewerkt, even geduld...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Touchscreen wordt bijgewerkt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Monster-ID</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>Beschrijving ID 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>Beschrijving ID 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>Beschrijving ID 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Gewichtsstatus</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Netto-indicator</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Gegevens overdragen</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Overdragen naar</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Type gegevens</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Veldconfiguratie</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Teken</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Alleen negatieve waarden</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Veldscheidingsteken</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Regeleindeteken</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Uitvoermodus</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Updates/sec.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Afzonderlijke gewichten</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>Uitvoermodus</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Afzonderlijke gewichten</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Overdragen naar</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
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
        <translation>Trovanelle-weegschaal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle-weegschaal</translation>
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
        <translation>Bits/pariteit</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Gegevensstroom</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stopbit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Regeleinde</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBDevicePromptPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB-apparaat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Fysieke verbinding</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Toegewezen groep</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Toegewezen groep</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 tekens - Unieke naam</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Groepsnaam</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Gebruikerstaal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Wegen</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Tellen</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Controlewegen</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamisch wegen</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Procentwegen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formuleren</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaliseren</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Terugwegen</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Verschilwegen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipetcontrole</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Factorwegen</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Toepassingen uitvoeren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Wachtwoordreset aanvragen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Wachtwoordreset aanvragen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Automatisch afmelden - Wachttijd in minuten</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(Alle)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>%n minuut wachten</numerusform>
            <numerusform>%n minuten wachten</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 tekens - Unieke naam</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 tekens - Ongeldige naam</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Oud wachtwoord</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 tekens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Toegewezen groep</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Gebruikerstaal</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Vosh-service</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Commandoset</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation>Waterpaswaarschuwing</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Optioneel waterpas stellen</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Verplicht waterpas stellen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Wegen / kwaliteit</translation>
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
        <source>Optional leveling</source>
        <translation>Optioneel waterpas stellen</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Verplicht waterpas stellen</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Waterpaswaarschuwing</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Weegprofielen</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Testgewichten</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Kalibratieherinnering</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Weegschaal/testgewichten</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Weegschaal blokkeren</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Geen actie</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibratie verlopen</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Serviceherinnering</translation>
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
        <translation>Volgende datum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibratiedatum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Identificatie kalibratiecertificaat</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 tekens</translation>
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
        <translation>Volgende datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Neutraal</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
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
        <source>Universal</source>
        <translation>Universeel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Doseren</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensormodus</translation>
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
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Zeer snel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Snel en betrouwbaar</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Betrouwbaar</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Zeer betrouwbaar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibratiecertificaat-ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibratiedatum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Weegmodus</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Waardevrijgave</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Afleesbaarheid</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Nulpuntdriftcompensatie</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinste nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 tekens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Afleesbaarheid display</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Weegprofiel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Eenheid kleinste nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Kleinste nettogewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Kleur indicator</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 tekens</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Tekst indicator</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Universeel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Doseren</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensormodus</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Zeer snel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Snel en betrouwbaar</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Betrouwbaar</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Zeer betrouwbaar</translation>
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
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibratiecertificaat-ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibratiedatum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Weegmodus</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Waardevrijgave</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Afleesbaarheid display</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Nulpuntdriftcompensatie</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinste nettogewicht</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Weegprofiel 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Weegprofiel 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Weegprofiel 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Waardevrijgave</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Zeer snel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Snel en betrouwbaar</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Betrouwbaar</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Zeer betrouwbaar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Weegmodus</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universeel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Doseren</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensormodus</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Meetserie starten</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Volgend monster plaatsen om resultaat toe te voegen</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Monster plaatsen om resultaat toe te voegen</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Volgend monster plaatsen en resultaat toevoegen</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Monster plaatsen en resultaat toevoegen</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Meetserie voortzetten</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Monster verwijderen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Opslaglimiet bereikt</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Continue overname starten (elke %n seconde)</numerusform>
            <numerusform>Continue overname starten (elke %n seconden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Verzenden...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Continue overname actief (elke %n seconde)</numerusform>
            <numerusform>Continue overname actief (elke %n seconden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justeren</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Overname starten</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Overname stoppen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wordt overgenomen...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Weegschaal waterpas stellen</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarrahouder plaatsen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht buiten tarrabereik</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarreren...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht buiten nulbereik</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nulstellen...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Gewicht buiten initieel nulbereik</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Initiële nulstelling...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justering bezig, even geduld...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Wachten op stabiel gewicht...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>justering ligt onder het bereik</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>justering ligt boven het bereik</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Gewicht buiten initieel nulbereik</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht buiten nulbereik</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht buiten tarrabereik</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Waarde binnen tolerantie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Workflowresultaten</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Justeerresultaten</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Testresultaten</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>Het importeren van gegevens en instellingen is uitgevoerd.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>De weegschaal wordt opnieuw gestart.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Zorg ervoor dat alle vier de voeten stevig staan en tik dan op Volgende.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Stel de weegschaal waterpas met de voeten en tik dan op Volgende.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Maak de klem los zodat de weegschaal kan worden gekanteld en tik dan op Volgende.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Stel de weegschaal waterpas, draai de klem weer vast en tik dan op Volgende.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Libelcentrering</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Voorbereiding</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Stap %1 van 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Kantel de weegschaal tot de luchtbel in de linker doelcirkel staat en tik dan op Volgende.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Kantel de weegschaal tot de luchtbel in de rechter doelcirkel staat en tik dan op Volgende.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Stel de weegschaal waterpas tot de luchtbel in de middelste cirkel staat en tik dan op Volgende.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Waterpassensor niet gereed</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Op streefwaarde</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Dicht bij het doel</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Ver van het doel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Draai aan de vier stelvoeten tot de luchtbel in de binnenste cirkel staat; alle vier de voeten moeten stevig staan.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Maak de klem los, kantel de weegschaal tot de luchtbel in de binnenste cirkel staat en draai de klem weer vast.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Draai aan de twee achterste stelvoeten tot de luchtbel in de binnenste cirkel staat.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Waterpashulp</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Waterpassensor niet gereed</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>Waterpas</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Voldoende waterpas</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Niet waterpas</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>De waterpassensor reageert niet. Controleer de weegschaal of bel de service.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>Wegen is geblokkeerd zolang de weegschaal niet waterpas staat.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Licentie-informatie</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Servicemenu</translation>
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
        <translation>Starten</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Gewichten</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Waterpas</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blokkeren</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Deblokkeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Afronden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>Het herstellen van reparatiegegevens en instellingen is uitgevoerd.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>De weegschaal wordt opnieuw gestart.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Monster %1 (meting bezig)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Standaardwaarden volgend monster (monster %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Volgend monster (meting bezig)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Volgend monster</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>Geen identificaties van het type &quot;monster&quot; gedefinieerd.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Monster-ID</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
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
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Neem contact op met uw servicevertegenwoordiger.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Neem contact op met uw servicevertegenwoordiger als de fout aanhoudt.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Bron %1, gebeurtenis %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritieke fout</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Niet-kritieke fout</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Datum en tijd verloren</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Back-upbatterij leeg.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Typegegevens beschadigd.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Het instrument wordt gereset en opnieuw gestart.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Controleer de instellingen voor datum en tijd.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Foutdetail</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systeemfout</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Gegevensgeheugen defect.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Verkeerde celgegevens.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Geen standaardjustering.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Programmageheugen defect.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Temperatuursensor defect.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Verkeerd merk weegcel.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Verkeerde typegegevensset.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Geheugen vol.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Verkeerde wettelijk relevante authenticatie.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Communicatie met weegbrug is niet mogelijk.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Onverwacht opstartprobleem</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Er is een probleem opgetreden bij het starten van de weegschaal. Sommige gegevens konden niet correct uit het geheugen worden gelezen.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Communicatie met windkap is niet mogelijk.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Gebruikersgegevens beschadigd. Sommige gebruikersinstellingen konden niet correct worden gelezen.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Windkap</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Fout windkap.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Verkeerde gebruikersgegevens</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Gebruikersgegevens beschadigd.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Sommige gebruikersgegevens konden niet correct uit de database worden gelezen.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Schakel de weegschaal niet uit.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Wacht 10 minuten en start de weegschaal daarna opnieuw.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Controleer na het herstarten de instellingen voor datum en tijd.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Start de weegschaal opnieuw.&lt;br&gt;&lt;/br&gt;Na het herstarten wordt het software-subsysteem automatisch opnieuw geladen.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Bron %1, gebeurtenis %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Supportbestand opslaan</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Foutdetails</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1 bezig.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n monster</numerusform>
            <numerusform>%n monsters</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 voltooid</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>monster</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>monsters</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Tarragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Begingewicht</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Eindgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Eindgewicht %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Terugwegingen %1 voltooid</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Alle eindgewichtswaarden %1 zijn verzameld.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Ga verder met de eindwegingen %1.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>De waterpasstand van de weegschaal kan niet worden bepaald.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Schakel de weegschaal uit en weer in.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Waterpasstatus onbekend</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Energiebesparingsmodus starten</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Laatste waarde verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Weet u zeker dat u de laatst gemeten waarde wilt verwijderen?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Er is een systeemfout opgetreden.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Start de weegschaal opnieuw of reset deze.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Er zijn niet-opgeslagen wijzigingen. Energiebesparingsmodus starten is niet mogelijk.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Wilt u uw wijzigingen negeren en de energiebesparingsmodus starten?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Al uw wijzigingen gaan verloren.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Energiebesparingsmodus starten is niet mogelijk.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Energiebesparingsmodus</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Energiebesparingsmodus wordt gestart, even geduld...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Energiebesparingsmodus mislukt</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Energiebesparingsmodus kon niet worden ingeschakeld,
controleer of de USB-stick in gebruik is.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Weegprofiel in gebruik</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>wordt momenteel gebruikt door de volgende activiteiten (lopende metingen):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>De opgeslagen wijzigingen worden toegepast zodra alle metingen zijn voltooid.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Alle gemeten gewichtswaarden resetten</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Weet u zeker dat u alle gemeten gewichtswaarden van de geselecteerde monsters wilt resetten?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>Na het resetten kunnen de monsters opnieuw worden gemeten.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Formuleren stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Wilt u het huidige formuleren echt stoppen?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Let op: uw toegevoegde resultaten gaan verloren.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Totaliseren stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Wilt u het huidige totaliseren echt stoppen?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Let op: uw toegevoegde resultaten gaan verloren.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Verschilwegen stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Wilt u de huidige verschilweegmeting echt stoppen?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Let op: uw verzamelde waarden gaan verloren.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Waterpasprocedure onvolledig</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Sommige waterpasstappen zijn niet volledig uitgevoerd.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Stel de weegschaal waterpas zoals aangegeven en/of ga verder met de afsluitende instructies.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Gevoeligheidstest</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Herhaalbaarheidstest</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Excentriciteitstest</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne justering</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>onbekende test of justering</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Wegen</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Tellen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formuleren</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Verschilwegen</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Controlewegen</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totaliseren</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Terugwegen</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe justering</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Externe justering</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Interne justering</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Gewicht overnemen</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Nulstellen</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Initiële nul</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Tarreren</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Servicejustering</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Onbekend proces</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Meld u aan met een bevoegde gebruiker.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Gebruikers met het toegangsrecht &quot;Kwaliteitsbeheer&quot; kunnen zich aanmelden en de weegschaal deblokkeren. Alle andere gebruikers hebben geen toegang tot de weegschaal.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>U wordt afgemeld en de weegschaal wordt geblokkeerd.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>&quot;%1&quot; is mislukt.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Blokkeringsdatum: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>De justering kan niet worden gestart. Rond het lopende proces af, pauzeer of beëindig het voordat u verdergaat.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>U kunt nog steeds met de weegschaal werken, maar elk verzameld/verzonden resultaat wordt gemarkeerd als &quot;ongeldig&quot;.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Plaats het juiste testgewicht:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Lopende justering</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Er is geen geschikt testgewicht beschikbaar.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>De test kan niet worden gestart.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>De justering kan niet worden gestart.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Opmerking: nominaal gewichtsbereik: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>Het werkelijke gewicht moet worden gedefinieerd.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Ga naar het instellingengebied &quot;Testgewichten&quot; en voeg een testgewicht toe dat aan de huidige testconfiguratie voldoet.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Ga naar het instellingengebied &quot;Testgewichten&quot; en voeg een testgewicht toe dat aan de huidige justeerconfiguratie voldoet.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Nominaal gewicht:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Naam testgewicht:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Er bestaat al een %1-gewicht met deze naam.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Lopende test</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Rond de &quot;Externe justering&quot; af of beëindig deze voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Rond de &quot;Interne justering&quot; af of beëindig deze voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Lopende gewichtsovername</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Rond &quot;Gewicht overnemen&quot; af of beëindig dit voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Lopende nulstelling</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Rond het &quot;Nulstellen&quot; af of beëindig dit voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Lopende initiële nulstelling</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Rond de &quot;Initiële nulstelling&quot; af of beëindig deze voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Lopende tarrering</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Rond het &quot;Tarreren&quot; af of beëindig dit voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Rond de gevoeligheidstest af of beëindig deze voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Rond de herhaalbaarheidstest af of beëindig deze voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Rond de excentriciteitstest af of beëindig deze voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Rond de &quot;Justering&quot; af of beëindig deze voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Lopende libelcentrering</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Rond de &quot;Libelcentrering&quot; af of beëindig deze voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Gewicht wordt overgenomen</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Initiële nulstelling</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1 is mislukt.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>Gebruikersnaam of wachtwoord is ongeldig.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>De gebruiker met deze naam bestaat niet.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>De gebruiker met deze naam heeft geen wachtwoord.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>De gebruiker met deze naam heeft geen recht om het gebruikersbeheer te onderhouden.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>Hiervoor moet een bevoegde gebruiker zich aanmelden.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Gebruikers met het toegangsrecht</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>kunnen de servicemodus activeren. Alle andere gebruikers kunnen deze actie niet uitvoeren.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>kunnen verbinding maken met PIVE. Alle andere gebruikers kunnen deze actie niet uitvoeren.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Temperatuurverandering</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Starttijd 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Starttijd 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Starttijd 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>De interne justering is vereist.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Startvoorwaarde:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>De justering is al gestart.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>&apos;As found&apos;-test mislukt.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>&apos;As left&apos;-test mislukt.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>De interne justering is mislukt.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>De externe justering is mislukt.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>De interne justering is al mislukt.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>De test is al gestart.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>De test kan niet worden gestart. Rond het lopende proces af, pauzeer of beëindig het voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test mislukt - Mogelijke herhalingen: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Als alle herhalingen mislukt zijn, wordt u afgemeld

en wordt de weegschaal geblokkeerd.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>De weegschaal is handmatig geblokkeerd.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Gebruikersnaam: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Justering mislukt - Weegschaal geblokkeerd</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>De weegschaal is geblokkeerd.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1 is %2 keer mislukt.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Geen herhalingen meer mogelijk. U bent afgemeld en de weegschaal is geblokkeerd.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>Het testgewicht moet worden gekalibreerd en mag niet langer worden gebruikt.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>De test kan niet doorgaan en zal mislukken.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>Het door deze test gebruikte testgewicht is verlopen.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Vervaldatum:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>Het testgewicht moet worden gekalibreerd en mag niet langer worden gebruikt. De test kan niet worden herhaald.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>Gebruikers met het toegangsrecht &quot;Kwaliteitsbeheer&quot; kunnen zich aanmelden en de weegschaal deblokkeren. Alle andere gebruikers hebben geen toegang tot de weegschaal.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>Het door deze externe justering gebruikte testgewicht is verlopen.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>De justering wordt geannuleerd.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>De test wordt geannuleerd.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Minimale gewichtsklasse</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Naam weegprofiel</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibratiecertificaat-ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Volgende kalibratiedatum</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>Ga daarna naar het instellingengebied van het weegprofiel en werk de kalibratiedatums bij of controleer ze.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>Het kalibratiecertificaat is verlopen. De weegschaal moet worden gekalibreerd.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>Het kalibratiecertificaat verloopt binnenkort. De weegschaal moet worden gekalibreerd.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Rond het lopende proces af, pauzeer of beëindig het voordat u verdergaat.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>Het kalibratiecertificaat is verlopen. De weegschaal moet worden gekalibreerd en is geblokkeerd.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Blokkeringsdatum:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Gewichtsnaam</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtenset-ID</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>Het testgewicht moet worden gekalibreerd. Testgewichten kunnen na de gedefinieerde volgende kalibratiedatum niet meer worden gebruikt.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>Ga daarna naar het instellingengebied van de testgewichten en werk de volgende kalibratiedatum bij.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Volgende servicedatum: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Uren sinds laatste service: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Verkeerd testgewicht</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Onvoldoende testgewichten</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Gecombineerde gewichten vereisen minimaal twee en maximaal drie testgewichten.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Test annuleren</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Wilt u de test echt annuleren?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Justering annuleren</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Wilt u de justering echt annuleren?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Justering mislukt</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Weegschaal geblokkeerd</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Testgewicht verlopen</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Testgewicht in gebruik</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Service vereist</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Neem contact op met uw QUORBEL PRALDE-servicevertegenwoordiger.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Totaalgewicht te groot</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>Het totaalgewicht van tarrahouder en nominaal gewicht is te groot; de maximale belasting wordt overschreden.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Gebruik een lichtere tarrahouder of pas het nominale gewicht aan.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Geen geschikt testgewicht</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Er zijn onvoldoende testgewichten beschikbaar.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Testgewicht selecteren niet mogelijk</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Er zijn al drie testgewichten geselecteerd.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>Er zijn onvoldoende testgewichten beschikbaar voor de gedefinieerde minimale gewichtsklasse.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Definieer ten minste 2 &quot;Enkelvoudige gewichten&quot; met dezelfde of een betere gewichtsklasse of selecteer een andere minimale gewichtsklasse.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Bestaande naam</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Voer een andere naam in.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Instabiel gewicht</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>De test zal mislukken.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Authenticatie mislukt</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Weegschaal blokkeren</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Wilt u de weegschaal blokkeren?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>Om de weegschaal te deblokkeren moet zich dan een bevoegde gebruiker aanmelden.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>De weegschaal is geblokkeerd</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Weegschaal deblokkeren</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Wilt u de weegschaal deblokkeren?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Onbevoegde gebruiker</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Activering niet mogelijk</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE loskoppelen</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Wilt u PIVE loskoppelen?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>PIVE-verbinding niet mogelijk</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>De justering is geannuleerd.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Raak de weegschaal niet aan.&lt;br&gt;&lt;/br&gt;Wacht tot de justering is voltooid of annuleer deze.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Justering vereist</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Tijdsynchronisatie mislukt</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>De tijd kon niet worden gesynchroniseerd met de tijdserver.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Controleer de status van de netwerkverbinding en de configuratie van de tijdserver.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test mislukt</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test mislukt - Weegschaal wordt geblokkeerd</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test mislukt - Weegschaal geblokkeerd</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Testgewicht verlopen - Weegschaal wordt geblokkeerd</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>De volgende testgewichten worden gebruikt door een of meer gecombineerde gewichten en kunnen niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Testgewichten verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Wilt u de geselecteerde testgewichten echt uit de lijst verwijderen?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Dit testgewicht wordt gebruikt door een of meer gecombineerde gewichten. Als u het nominale gewicht wijzigt, wordt het gewicht van de gecombineerde testgewichten bijgewerkt.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>De wijzigingen worden onmiddellijk toegepast en opgeslagen bij het verlaten van het gebied testgewichten.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Dit testgewicht wordt gebruikt door een of meer gecombineerde gewichten. De geselecteerde testklasse is lager dan de vereiste minimale gewichtsklasse en kan niet worden geselecteerd.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>wordt momenteel gebruikt door de volgende activiteiten en kan niet UIT worden gezet:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Als u dit weegprofiel toch UIT wilt zetten, ga dan naar de contextuele instellingen van de genoemde activiteiten en selecteer een ander profiel.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Kalibratie weegschaal binnenkort vereist</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Kalibratie weegschaal vereist</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Kalibratie weegschaal vereist - Weegschaal wordt geblokkeerd</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Kalibratie weegschaal vereist - Weegschaal geblokkeerd</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Testgewicht moet worden gekalibreerd</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>De volgende service is vereist.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>Het service-interval is bereikt.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Importprobleem</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Herstelprobleem</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Exportprobleem</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Opslagprobleem</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Back-upprobleem</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Gegevens en instellingen exporteren</translation>
    </message>
    <message>
        <source>export</source>
        <translation>te exporteren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>&quot;%1&quot; is niet mogelijk.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Er is onvoldoende vrije geheugenruimte op het USB-opslagapparaat.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>Het opslagapparaat is mogelijk tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Er is een probleem opgetreden bij het exporteren.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Exporteren wordt herhaald, even geduld...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>serienummer</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>softwareversie</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>serienummer en softwareversie</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>Het importbestand is afkomstig van een andere weegschaal (afwijkend: %1).</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>toepassingsinstellingen</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>kwaliteitsinstellingen</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>toepassings- en kwaliteitsinstellingen</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Een of meer %1 kunnen niet worden geïmporteerd.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Wilt u toch importeren?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>Het herstelbestand is afkomstig van een andere weegschaal (afwijkend: %1).</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Sommige gegevens en instellingen worden mogelijk teruggezet naar de standaardwaarden.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Wilt u toch herstellen?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Gegevens en instellingen importeren</translation>
    </message>
    <message>
        <source>import</source>
        <translation>te importeren</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>kabel losgekoppeld</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>verbindingsprobleem</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. De verbinding met Ethernet is verbroken.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Controleer alle verbindingen en probeer opnieuw %1.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>opslaan</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>exporteren</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>Er is een probleem opgetreden bij het %1.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Controleer alle verbindingen en probeer opnieuw te exporteren.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Sluit een ander USB-opslagapparaat aan en probeer opnieuw te exporteren.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>&quot;Gegevens en instellingen exporteren&quot; is niet mogelijk.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>&quot;Supportbestand opslaan&quot; is niet mogelijk.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Sluit een ander USB-opslagapparaat aan en probeer opnieuw op te slaan.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>De software-update is mislukt.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>De weegschaal moet worden teruggezet naar de vorige softwareversie.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Onbekende gebeurtenis gemeld!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Onbekende gebeurtenis gemeld!.</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>De weegschaal kan niet worden teruggezet naar de vorige softwareversie.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Controleer alle verbindingen en probeer opnieuw te verzenden.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-service</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle-weegschaal</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Invoegen op cursorpositie</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Er is een probleem opgetreden bij het overdragen van gegevens.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Gegevensoverdracht naar &quot;%1&quot; is niet mogelijk.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Weet u zeker dat u het verzenden van %1-resultaten wilt annuleren?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>Bestand exporteren naar USB-opslagapparaat is niet mogelijk.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>Bestand exporteren naar bestandsserver is niet mogelijk.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>Bestand exporteren naar opslagapparaat is niet mogelijk.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Controleer opslag en map en probeer opnieuw te verzenden.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Weet u zeker dat u het verzenden (%1) wilt annuleren?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>Bestand exporteren naar bestandsserver is niet mogelijk.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Controleer de gedefinieerde inloggegevens en alle verbindingen en probeer opnieuw te verzenden.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Controleer de gedefinieerde inloggegevens en alle verbindingen en probeer opnieuw te exporteren.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>Er is een probleem opgetreden bij het importeren.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>Bestand importeren van bestandsserver is niet mogelijk.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Controleer de gedefinieerde inloggegevens en alle verbindingen en probeer opnieuw te importeren.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Er is een probleem opgetreden bij het opslaan.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>Bestand opslaan op bestandsserver is niet mogelijk.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Controleer de gedefinieerde inloggegevens en alle verbindingen en probeer opnieuw op te slaan.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Er is een probleem opgetreden bij het maken van de back-up.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>Back-up naar bestandsserver is niet mogelijk.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Controleer de gedefinieerde inloggegevens en alle verbindingen en probeer opnieuw een back-up te maken.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Er is een probleem opgetreden bij het herstellen.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>Herstellen vanaf bestandsserver is niet mogelijk.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Controleer de gedefinieerde inloggegevens en alle verbindingen en probeer opnieuw te herstellen.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>U kunt de oudere software behouden, de software bijwerken naar een andere versie of contact opnemen met uw servicevertegenwoordiger.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Er is een onverwacht softwareprobleem opgetreden.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>De software is teruggezet naar de vorige versie (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Er bestaat al een gebruiker met deze naam.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Er bestaat al een groep met deze naam.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Wachtwoord gewijzigd</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Wachtwoord gedefinieerd</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Apparaatidentificatie</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Koppelingscode</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[BT-ID apparaat]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Sluit een USB-opslagapparaat aan.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Sluit een USB-opslagapparaat aan of activeer de service &quot;Bestandsserver&quot;.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>De bestandsserver kan niet worden gedetecteerd.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>De bestandsserver is niet toegankelijk met de gedefinieerde inloggegevens.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>op te slaan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>&quot;%1&quot; naar USB-opslagapparaat is niet mogelijk.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>&quot;%1&quot; naar bestandsserver is niet mogelijk.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Controleer het opslagapparaat en probeer opnieuw %1.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>Bestand exporteren naar %1 is niet mogelijk.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>bestandsserver</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>&quot;Reparatiegegevens back-uppen&quot; is niet mogelijk.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>De weegschaal wordt opnieuw gestart.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Opmerking: na het importeren wordt de weegschaal opnieuw gestart, wat enige tijd kan duren.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Opslaan annuleren</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Verzenden annuleren</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>Verwijder het USB-opslagapparaat niet.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Koppel de stroomvoorziening niet los.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>De weegschaal start tijdens de update automatisch opnieuw.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Probleem software-update</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Software-update mislukt</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Er is een probleem opgetreden bij het bijwerken.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Geen opslagapparaat gevonden</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Controleer de configuratie en verbindingsstatus van de bestandsserver en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Wachtwoordreset gewijzigd</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>Het nieuwe wachtwoord is actief na het opslaan.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Exporteren annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Weet u zeker dat u het exporteren van gegevens en instellingen wilt annuleren?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>Het importbestand is niet compatibel met deze weegschaal en kan niet worden geïmporteerd.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Selecteer een geschikt bestand en probeer opnieuw te importeren.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>Het herstelbestand is niet compatibel met deze weegschaal en kan niet worden geïmporteerd.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Selecteer een geschikt bestand en probeer opnieuw te herstellen.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Controleer het opslagapparaat en probeer opnieuw een back-up te maken.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Er is een probleem opgetreden tijdens de back-up.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Controleer alle verbindingen en probeer opnieuw een back-up te maken.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>Het importbestand is mogelijk beschadigd en kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Controleer het bestand en probeer opnieuw te importeren.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>Het herstelbestand is mogelijk beschadigd en kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Controleer het bestand en probeer opnieuw te herstellen.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Sluit een ander USB-opslagapparaat aan en probeer opnieuw een back-up te maken.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Alle gebruikers - inclusief de huidige actieve gebruiker - kunnen worden vervangen of verwijderd.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Weegschaal resetten</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Weet u zeker dat u de weegschaal wilt resetten, alle gebruikersgegevens wilt verwijderen en de configuratie wilt terugzetten naar de fabrieksinstellingen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Weet u zeker dat u het opslaan van het supportbestand wilt annuleren?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Installatiewaarschuwing</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>Het software-updatebestand is niet compatibel met deze weegschaal en kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Selecteer een geschikt bestand en probeer opnieuw bij te werken.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>De geselecteerde software-update is niet toegestaan voor deze weegschaal en kan niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Selecteer een ander bestand en probeer de software opnieuw bij te werken.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Er is iets misgegaan!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>Het herstellen van de software is mislukt.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>U kunt proberen opnieuw een software-update uit te voeren.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Waarschuwing software-downgrade</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>U hebt gekozen voor een downgrade van de software.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Alle instellingen en gegevens gaan verloren.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Wilt u toch een downgrade uitvoeren?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Sluit een USB-opslagapparaat aan.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Software wordt bijgewerkt</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Software wordt bijgewerkt......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Bestand exporteren naar USB-opslag is niet mogelijk.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Sluit een ander USB-opslagapparaat aan en probeer opnieuw te verzenden.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Afdrukprobleem</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Er is een probleem opgetreden bij het afdrukken.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Afdrukken is niet mogelijk.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Afdrukken wordt herhaald, even geduld...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Overdrachtsprobleem</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Overdracht wordt herhaald, even geduld...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Back-up annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Weet u zeker dat u de back-up van de reparatiegegevens wilt annuleren?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Annuleren, even geduld...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Touchscreen-update</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Exporttest mislukt</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Bestanden kunnen niet worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Verificatieprobleem</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>De instellingen van de bestandsserver kunnen niet worden geverifieerd.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Netwerk inactief</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Zet Ethernet AAN als u de instellingen van de bestandsserver wilt opslaan en met de service wilt werken.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Software-downgrade</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Er is een probleem opgetreden bij het migreren van gegevens.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Wilt u de gebruiker echt verwijderen?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>Het wachtwoord is inactief na het opslaan.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Bluetooth-verbindingsverzoek</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Een apparaat wil verbinding maken met de weegschaal.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Controleer de koppelingscode en start het verbindingsproces.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Controleer de configuratie en verbindingsstatus van de bestandsserver.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>De resultaatwaarde &quot;nul&quot; ligt buiten het acceptatiebereik. Het resultaat is uitgesloten van de statistiek.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>De resultaatwaarde ligt buiten het gedefinieerde acceptatiebereik. Het resultaat is uitgesloten van de statistiek.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>De gewichtswaarde &quot;nul&quot; ligt buiten het acceptatiebereik. Het resultaat is uitgesloten van de statistiek.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>De gewichtswaarde ligt buiten het gedefinieerde acceptatiebereik. Het resultaat is uitgesloten van de statistiek.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Acceptatiebereik:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>U hebt zojuist resultaat 999 toegevoegd.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>U hebt zojuist tarra 999 toegevoegd.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>De opslaglimiet voor resultaten is bereikt.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>De opslaglimiet voor tarrawaarden is bereikt.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>Er bestaat al een &quot;Monster-ID&quot; met deze waarde.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Voer een andere waarde in.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 is bezig.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>De automatische justering na het waterpas stellen kan niet starten.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Draai de klemmen terug naar de beginpositie zoals aangegeven voordat u het annuleren bevestigt.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Draai de voet naar de onderste positie voordat u het annuleren bevestigt.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>overbelasting</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>onderbelasting</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Alle verschillen zijn berekend.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(%1/%2 monsters).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Nog niet alle verschillen zijn berekend.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(%1/%2 monsters niet voltooid).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Alle verschillen zijn berekend (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Als het monster verder moet worden bewerkt, tik dan op &quot;+&quot; om een extra terugweging toe te voegen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Weet u zeker dat u %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>afdrukken</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Afdruk</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>het exporteren van bestanden</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Bestand exporteren</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>Het apparaat wordt bij het verzenden momenteel gebruikt voor %1.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Als u het apparaat verwijdert, is de functie &quot;%1&quot; niet beschikbaar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>&quot;%1&quot; wordt bij het verzenden momenteel gebruikt voor gegevensoverdracht.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Als u de service UIT zet en de wijzigingen opslaat, wordt de functie &quot;Gegevens overdragen&quot; automatisch UIT gezet.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Bestandsserver</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>&quot;%1&quot; wordt bij het verzenden momenteel gebruikt voor het exporteren van bestanden.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Als u de service UIT zet en de wijzigingen opslaat, wordt de functie &quot;Bestand exporteren&quot; automatisch UIT gezet.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>De poort &quot;%1&quot; wordt al door een andere service gebruikt en kan niet worden geaccepteerd.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Voer een ander nummer in.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232-converter</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>apparaat</translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>Deactiveren</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 is al geconfigureerd voor de interface %2.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Als u het nieuwe apparaat met de interface %1 wilt gebruiken, wijs dan een andere interface toe aan het bestaande item (%2) of kies &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Als u de nieuwe service met de interface %1 wilt gebruiken, wijs dan een andere interface toe aan het bestaande item (%2) of kies &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 is al geconfigureerd voor de USB-interface.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Als u de nieuwe service met de USB-interface wilt gebruiken, wijs dan een andere interface toe aan de bestaande service of deactiveer deze.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>Nulstellen is niet mogelijk.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Verminder het gewicht op de weegschaal.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Verhoog het gewicht op de weegschaal.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>Het gewicht ligt boven de grens van het initiële nulbereik.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>Het gewicht ligt onder de grens van het initiële nulbereik.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht buiten nulbereik</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht buiten tarrabereik</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>Het gewicht ligt boven de grens van het nulbereik.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>Het gewicht ligt onder de grens van het nulbereik.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>Het gewicht ligt boven de grens van het tarrabereik.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>Het gewicht ligt onder de grens van het tarrabereik.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Tarreren is niet mogelijk.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Er is al een apparaat van hetzelfde type aangesloten en gebruiksklaar.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Als u het nieuwe apparaat (%1) wilt gebruiken, koppel dan beide apparaten los en sluit het nieuwe opnieuw aan.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Servicecode</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>Nieuw wachtwoord en bevestigd wachtwoord komen niet overeen.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>De functie is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Schakel Gebruikersbeheer AAN als u met de functie wilt werken.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>De wijzigingen worden toegepast na het opslaan van het gebied algemene instellingen.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Meting annuleren</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Rond het lopende werk af of beëindig het voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Wijzigingen negeren</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Wilt u uw wijzigingen negeren?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Interface in gebruik</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Apparaat al geconfigureerd</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Geef deze code aan de QUORBEL PRALDE-servicevertegenwoordiger.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Verkeerd wachtwoord</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Voer een correct wachtwoord in.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Niet-toegestane naam</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>&quot;Service&quot; en &quot;System&quot; zijn niet toegestaan als gebruikersnaam.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Tijdsynchronisatie</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Zet Ethernet AAN als u met de functie wilt werken.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Laatste resultaat verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Weet u zeker dat u het laatst toegevoegde resultaat uit de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Serie stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Wilt u de huidige serie echt stoppen?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Let op: uw toegevoegde resultaten gaan verloren.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Teller resetten</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Wilt u de identificatieteller echt terugzetten naar de standaardwaarde?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>De tellerwaarde zoals gedefinieerd in de toepassingsinstellingen wordt toegepast.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Waarde buiten acceptatiebereik</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Opslaglimiet bereikt</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Bestaande waarde</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>Justering kan niet starten</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Libelcentrering</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>De libelcentrering stelt de exacte middenpositie van de luchtbel in en corrigeert eventuele verschuivingen.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Volg de instructies zorgvuldig.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Opmerking: voer de justering alleen uit als de waterpashulp niet correct werkt.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Libelcentrering annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Weet u zeker dat u de libelcentrering wilt annuleren?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>De waterpassensor wordt teruggezet naar de vorige toestand.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Wilt u de dichtheidsmeting echt annuleren?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Wilt u de bijvulmeting echt annuleren?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Wilt u de meting voor dynamisch wegen echt annuleren?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>De meting voor dynamisch wegen is geannuleerd.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Negatief gewicht</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Negatieve gewichtswaarden kunnen niet worden verzonden of aan de resultaten worden toegevoegd.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Meting stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Wilt u de huidige terugweegmeting echt stoppen?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Let op: uw verzamelde waarden gaan verloren.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Meting afronden</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>Het verschil is nog niet berekend.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Wilt u de huidige terugweegmeting echt afronden?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Monsters voltooid</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Controleer de resultaten en rond het verschilwegen af.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Voeg indien nodig extra monsters of terugwegingen toe aan geselecteerde monsters en ga verder met de weegvolgorde.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Verschilwegen afronden</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Wilt u de huidige verschilweegmeting echt afronden?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Vóór het afronden:&lt;br&gt;&lt;/br&gt;Controleer de resultaten. Voeg indien nodig extra monsters of terugwegingen toe aan geselecteerde monsters en ga verder met de weegvolgorde.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Morscorrectie mislukt</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Instabiel gewicht.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>Het begingewicht kon niet worden gecorrigeerd.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Monster voltooid</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Automatische nul actief</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>De functie &quot;Automatische nul&quot; is momenteel actief.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Als u de functie &quot;Morscorrectie&quot; wilt gebruiken en doorgaat, wordt de functie &quot;Automatische nul&quot; automatisch gedeactiveerd.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Morscorrectie actief</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>De functie &quot;Morscorrectie&quot; is momenteel actief.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Als u de functie &quot;Automatische nul&quot; wilt gebruiken en doorgaat, wordt de functie &quot;Morscorrectie&quot; automatisch gedeactiveerd.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Meetserie actief</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>De functie &quot;Meetserie&quot; is momenteel actief.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Als u de overnamemodus &quot;Continu&quot; wilt gebruiken en doorgaat, wordt de functie &quot;Meetserie&quot; gedeactiveerd.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Continue modus geselecteerd</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>De modus gewichtsovername &quot;Continu&quot; is momenteel geselecteerd.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Als u de functie &quot;Meetserie&quot; wilt gebruiken en doorgaat, wordt de modus gewichtsovername ingesteld op &quot;Stabiel&quot;.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Koppelen / verbinden met het apparaat is niet mogelijk.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Sluvor-test</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>De Sluvor-test is bezig ...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Start de weegschaal opnieuw wanneer de Sluvor-test is voltooid!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Licentieovereenkomst (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>U moet de Quorbel-Pralde-licentieovereenkomst voor eindgebruikers (EULA) voor de software accepteren om de weegschaal te gebruiken.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Wijziging toegewezen groep</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>U bent momenteel aangemeld en hebt uw toegewezen groep gewijzigd.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>Na het opslaan van de gebruikersinstellingen wordt u automatisch afgemeld.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>De wijzigingen worden na het aanmelden toegepast.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Foutbeheer</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>Met deze functie kunnen gebruikers met het toegangsrecht &quot;Tests configureren&quot; een aantal toegestane mislukte tests definiëren voordat de weegschaal automatisch wordt geblokkeerd.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Niet-geïmplementeerde functie</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Deze functie is nog niet geïmplementeerd! Ze wordt later geïmplementeerd.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Gebruikersbeheer deactiveren</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>U wordt automatisch afgemeld.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>De functie &quot;Weegschaal blokkeren&quot; is dan niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Communicatie blokkeren</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Alle interfaces worden geblokkeerd en aangesloten apparaten, services of externe systemen zijn niet meer beschikbaar.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Alle instellingen en functies voor de communicatie van de weegschaal worden verborgen.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Gebruikersbeheer actief</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>U bent nu aangemeld als gebruiker &quot;Administrator&quot; en hebt toegang tot alle systeemgebieden.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>De instellingen voor gebruikersbeheer zijn beschikbaar in het menugebied. Het wordt aanbevolen een wachtwoord voor de gebruiker &quot;Administrator&quot; te definiëren.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibratie verlopen</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>De functie blokkeert de weegschaal zodra het kalibratiecertificaat van de weegschaal is verlopen.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Mogelijke schade aan apparaat</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>Als u &quot;Tweede display&quot; selecteert, controleer dan eerst of er geen ander apparaat op de RS232-interface is aangesloten.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Andere apparaten kunnen door de spanning worden beschadigd.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Afdruktest mislukt</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>De testpagina kan niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Controleer de configuratie en verbindingsstatus van de printer en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>wordt momenteel gebruikt door de volgende apparaten/services.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Als u de interface UIT zet en de wijzigingen opslaat, worden de apparaten uit de lijst verwijderd en de services automatisch gedeactiveerd.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Service in gebruik</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Poort in gebruik</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Waarde buiten bereik</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>De waarde ligt buiten het bereik en kan niet worden geaccepteerd.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Geldig bereik:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Gewicht buiten initieel nulbereik</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Er is al een apparaat van hetzelfde type geconfigureerd en gebruiksklaar.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Als u het nieuwe apparaat wilt gebruiken, ga dan verder met de configuratie.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>Het nieuwe apparaat is na het opslaan gebruiksklaar. Het bestaande apparaat wordt automatisch vervangen.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Apparaat niet herkend</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>Het formaat van het aangesloten apparaat wordt niet ondersteund. Het apparaat kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Wachtwoordreset aanvragen</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>U ontvangt een tijdelijk wachtwoord.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Instellingen opgeslagen</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>De instellingen zijn opgeslagen en worden nog toegepast.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test vereist - Gevoeligheid</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test vereist - Herhaalbaarheid</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test vereist - Excentriciteit</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Justering vereist - Intern</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test binnenkort vereist - Gevoeligheid</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test binnenkort vereist - Herhaalbaarheid</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test binnenkort vereist - Excentriciteit</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>%1 is binnenkort vereist.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Er zijn niet-opgeslagen gegevens. De test kan niet worden gestart. Sla de wijzigingen op voordat u verdergaat.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>De test is al bezig.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>U wordt elke %1 uur herinnerd.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>De test kan niet worden gestart. Sla uw wijzigingen op voordat u verdergaat.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>%1 is vereist.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Zolang de test niet is uitgevoerd, kunt u met geen enkele weegtoepassing werken.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Zolang de weegschaal niet waterpas staat, kunt u geen gewichtswaarden vastleggen en gebruiken.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Test binnenkort vereist</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Test vereist</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Weegschaal niet waterpas</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>De weegschaal staat niet waterpas.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Stel de weegschaal waterpas voordat u verdergaat met het werk.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>De vorige instellingen blijven behouden.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Als u de nieuwe service met de USB-interface wilt gebruiken, wijs dan een andere interface toe aan het bestaande apparaat of verwijder het.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Instellingen niet toegepast</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>Het netwerk heeft de Ethernet-instellingen niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>De controle van het software-updatebestand is niet voltooid.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Huidige software</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Controle voltooid</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>De software kan worden geïnstalleerd</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Installatie voltooid</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Geïnstalleerde software</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Installatiestatus</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Systeem wordt geïnstalleerd...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>Systeem geïnstalleerd</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Systeeminstallatie</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Subsystemen worden geladen...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Subsystemen geladen</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Subsystemen laden</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Gegevens worden gemigreerd</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Gegevens gemigreerd</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Gegevensmigratie</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> monsters</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> monster</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Sluit het apparaat aan via USB.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>Voor een wachtwoordreset moet contact worden opgenomen met de QUORBEL PRALDE-service.&lt;br/&gt;&lt;br/&gt;Voer de naam in van de gebruiker die een nieuw wachtwoord nodig heeft.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Volgende aanmelding mogelijk over %1 s</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Automatisch afmelden</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Opgeroepen gewicht</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> monsters</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> monster</translation>
    </message>
</context>
</TS>
