<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Ausgeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Einspielen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justierungen</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Startereignisse</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Waageninformationen</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Service- und Supportinformationen</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Waagenidentifikation</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Angemeldeter Benutzer</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Software – OIML-relevant</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Software - Sonstige</translation>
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
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Lizenzinformationen</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Serviceinformationen</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Service-Supportkontakt</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviceanfrage</translation>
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
        <translation>Nivellierhilfe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Waage sperren</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Nivellierhilfe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Laut</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Verbindung mit dem Gerät wird hergestellt, bitte warten...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Geräte werden gesucht...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> Proben</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> Probe</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> abgeschlossen</translation>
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
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>Der Lizenzvertrag kann jederzeit unter Waageninformationen gelesen werden.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Eine Kopie liegt auch den mit der Waage gelieferten Dokumenten bei.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Ich akzeptiere die Bedingungen des Lizenzvertrags</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>Proben</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>Probe</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Schnittstellen</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Geräte /
Drucker</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Wägen / Qualität</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Datum / Uhrzeit / Sprache</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Bildschirm / Glimbar / Ton</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Bildschirm / Ton</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Justierungen ausführen</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Tests ausführen</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Anwendungen konfigurieren</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Ergebnisse verwerfen</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Historie anzeigen</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Qualitätsmanagement</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Aktiv (alle)</translation>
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
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Zugewiesene Benutzer</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Aktivitätsberechtigungen</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Anwendungen ausführen</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Allgemeine Konfigurationsberechtigungen</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 Zeichen - Eindeutiger Name</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n Stunde vor dem Test</numerusform>
            <numerusform>%n Stunden vor dem Test</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automatisch, stabil (ohne Null)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automatisch, stabil (mit Null)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automatisch, stabil</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Ohne Null</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Mit Null</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kabel getrennt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barcodeleser</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Zweitanzeige</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Fußschalter</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>An Cursor einfügen</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-Dienst</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Waage</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232-Wandler</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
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
        <translation>7/Gerade</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Ungerade</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Keine</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Keine</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 Bit</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez-Befehle 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez-Befehle 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>LEERZEICHEN</translation>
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
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>QZ-KVEL</source>
        <translation>QZ-KVEL</translation>
    </message>
    <message>
        <source>Classic balances</source>
        <translation>Klassische Waagen</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Waageneinstellungen</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Qualitätseinstellungen</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Wägen</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Stückzählen</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Prozentwägen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Rezeptieren</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamisches Wägen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenzwägen</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipettenprüfung</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrollwägen</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Multiplikation mit freiem Faktor</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Division durch freien Faktor</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Routinetest</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Summieren</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Rückwägen</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Empfindlichkeitstest</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Wiederholbarkeitstest</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Exzentrizitätstest</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>SanityCheck-Test</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe Justierung</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne Justierung</translation>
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
        <translation>Brevolt-Test</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>Touchscreen-Justierung</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>E-Nivellierjustierung</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Kalibriermotortest</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive im Benutzermodus</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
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
        <translation>Akzeptanzbereich in ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Wägen</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Prozent-
wägen</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Rezep-
tieren</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Dynamisches
Wägen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Differenz-
wägen</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Pipetten-
prüfung</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Kontroll-
wägen</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Faktor-
wägen</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Summieren</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Rück-
wägen</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Wiederhol-
barkeit</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Exzentrizität</translation>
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
(AUS)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Intern
(AUS)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Alle AUS</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Alter Wert</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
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
        <source>Level center adjustment done</source>
        <translation>Libellenzentrierung durchgeführt</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Libellenzentrierung rückgängig gemacht</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Benutzerpasswort geändert</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Waage zurückgesetzt</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Datum/Uhrzeit geändert</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Datums- und Uhrzeitformat geändert</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Datums-/Uhrzeitformat</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Benutzer angelegt</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Benutzer gelöscht</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Benutzer geändert</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Zugewiesene Gruppe</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Benutzersprache</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Anwendungen ausführen</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Justierungen ausführen</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Tests ausführen</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Anwendungen konfigurieren</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Historie anzeigen</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Ergebnisse verwerfen</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Qualitätsmanagement</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Rückwägen</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrollwägen</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenzwägen</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamisches Wägen</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Faktorwägen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Rezeptieren</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Prozentwägen</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipettenprüfung</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Summieren</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Wägen</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Gruppe geändert</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Justierung geändert</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justierung</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Wägeprofil</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Justierstrategie</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe Justierung</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne Justierung</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>„As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>„As left“-Test</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Status Eingriffsgrenze</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Eingriffsgrenze</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warngrenze</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Status Warngrenze</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Fehlermanagement</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Start nach Temperaturänderung</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Start nach Nivellieren</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Start nach Einschalten</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Planungszeitplan</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>state</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Bevorzugte Tage</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Status Fehlermanagement</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Status Planung</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Planungsart</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Bevorzugter Tag</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Auftreten des Tages</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Routinetest geändert</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Routinetest</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Empfindlichkeitstest</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Behälter tarieren</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Prüfpunkt 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Status Prüfpunkt 2</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Prüfpunkt 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Wiederholbarkeitstest</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Anzahl der Wiederholungen</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Exzentrizitätstest</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Prüfgewicht angelegt</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Prüfgewicht</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Prüfgewicht gelöscht</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Prüfgewicht geändert</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Name des Prüfgewichts</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Prüfgewicht-ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtssatz-ID</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Istgewicht</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Status nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Mindestgewichtsklasse</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Prüfgewichte</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Wägeprofil geändert</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Status Wägeprofil %1</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Wägemodus</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Nullpunktdriftkompensation</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Wertfreigabe</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Anzeigeauflösung</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Status Anzeiger</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Anzeigertext</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Anzeigerfarbe</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Status Kalibrierschein</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrierschein-ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Datum und Uhrzeit geändert</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Benutzerverwaltung aktiviert</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Benutzerverwaltung deaktiviert</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Waage durch Routinetest gesperrt</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Waage durch Justierung gesperrt</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Waage durch Benutzer gesperrt</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Waage entsperrt</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Libellenzentrierung</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Einschalten der Waage</translation>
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
        <source>First</source>
        <translation>Erster</translation>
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
        <source>Daily</source>
        <translation>Täglich</translation>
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
        <source>Twice a year</source>
        <translation>Zweimal jährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Schnell und zuverlässig</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Zuverlässig</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Sehr zuverlässig</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Keine Justierung</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosieren</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensormodus</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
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
        <translation>Physische Verbindung</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parität</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Datenfluss</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stoppbit</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Ausgeben / Starten / Fortfahren</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>USB-Gerät</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Mindestgewichtsklasse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Physische Verbindung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Justierstrategie</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Keine Justierung</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe Justierung</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne Justierung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Eingriff</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Warnung</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Eingriffsgrenze in %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Warngrenze in %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Fehlermanagement</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>Die Funktion sperrt die Waage automatisch, wenn die Justierung fehlschlägt.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>Die Funktion ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Bitte schalten Sie die Benutzerverwaltung EIN, wenn Sie mit der Funktion arbeiten möchten.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Temperaturänderung</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Zeit (geplant)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivellieren</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spezifikation</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Manage-
ment</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Justierung extern</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Justierung intern</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Berichtskonfiguration</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Hauptkonfiguration</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Wägeprofil</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Waageninformationen</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Qualitätsinformationen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Waage justiert</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Zellentemperatur</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Justierstart</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Prüfgewicht-ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Istgewicht</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtssatz-ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Prüfgewichtstyp</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Mindestgewichtsklasse</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warngrenze</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Eingriffsgrenze</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Abweichung „As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Ergebnis „As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Abweichung „As left“-Test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Ergebnis „As left“-Test</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe Justierung</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne Justierung</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Servicejustierung</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Bestanden (Warnung)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Abgebrochen (durch Benutzer)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Abgebrochen (ungültige Vorlast)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Abgebrochen (zu große Drift)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Abgebrochen (instabiles Gewicht)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombiniertes Gewicht</translation>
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
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Nicht durchgeführt</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Temperaturänderung</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Zeit (geplant)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivellieren</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Externe Service-Empfindlichkeitsjustierung</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>Externe 3-Punkt-Service-Linearitätsjustierung</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>Externe 5-Punkt-Service-Linearitätsjustierung</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Interne Benutzer-Empfindlichkeitsjustierung</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>Interne 3-Punkt-Benutzerjustierung</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Interne Service-Empfindlichkeitsjustierung</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>Interne 3-Punkt-Service-Linearitätsjustierung</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Service-Standardjustierung</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Außerhalb der Warngrenzen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nicht bestanden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Proben</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifikationen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorherige Einträge anzeigen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Nächste Einträge anzeigen</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> Differenz</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> Differenzen</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> Probe</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> Proben</translation>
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
        <source>Average x</source>
        <translation>Mittelwert x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. Standardabweichung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Differenzeinheit</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Prozent (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Absoluter Prozentwert (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>ATRO-Feuchtegehalt (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>ATRO-Trockengehalt (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% Dezimalstellen</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Differenzwert</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Ohne Vorzeichen (Absolutwert)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Mit Vorzeichen</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Rückwägungen</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 pro Probe</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Wägereihenfolge</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Zuerst Einwaagen</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Probe für Probe</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>Die Navigation zu jeder Probe ist jederzeit möglich.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Startmodus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automatisch – nach 3 Sekunden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Wägen</translation>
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
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>ID-Format</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Rezeptieren</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamisches Wägen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenzwägen</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrollwägen</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Summieren</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Rückwägen</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Wägekonfiguration</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Berichtskonfiguration</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Hauptkonfiguration</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Sollwert und Toleranzen</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Sollgewicht</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Toleranzen</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Zeitstempel]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Serie / Statistik</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Infogewicht</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Wägeprofil</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Gewichtsübernahmemodus</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Messreihe</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Statistische Berechnungen</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Akzeptanzbereich</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Auto-Nullstellung</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Auto-Tarierung</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Vorgabetara</translation>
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
        <source>Recall weight</source>
        <translation>Gewicht abrufen</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Waageninformationen</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Qualitätsinformationen</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Auftragsinformationen</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Ergebnisdetails</translation>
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
        <translation>Eichmodus</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Interne Justierung - Abschlussoptionen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Justierung erzwingen (ohne „As found“-Test)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Ohne Justierung beenden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Bevorzugte Tage</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Planung - Startereignisse</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Planung - Zeitplan</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Start nach Temperaturänderung</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Start nach Nivellieren</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Start nach Einschalten</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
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
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Auto-Nullstellung - Schwelle in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Einheit Auto-Nullstellung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Zwischenergebnis</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Rückwägen</translation>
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
        <translation>Nicht OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Unter kleinstem Nettogewicht</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Von Statistik ausgeschlossen</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Ergebnisstatus</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinstes Nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Behälter tarieren</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Differenzeinheit</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% Dezimalstellen</translation>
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
        <source>Difference value</source>
        <translation>Differenzwert</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Anfangswerte für Wägung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Messreihe starten</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Messung starten</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Probe auflegen zum Übernehmen</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Probe auflegen und übernehmen</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wird übernommen...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Behandelte Probe auflegen zum Übernehmen</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Behandelte Probe auflegen und übernehmen</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Werte prüfen und abschließen, um das Ergebnis anzuzeigen</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Messung und Serie fortsetzen</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Messung fortsetzen</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Messreihe fortsetzen</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Nächste Messung starten</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Speichergrenze erreicht</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Letzten Wert löschen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Backup-Daten werden vorbereitet, bitte warten...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Reparaturdaten sichern</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Backup-Daten werden exportiert, bitte warten...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Reparaturdaten sichern</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Dateiname und Speicherort</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Löschen Sie die Dateien in diesem Pfad und versuchen Sie es erneut!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Waagenmenü</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Barcodeleser</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physische Verbindung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-Gerät</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Geräteidentifikation</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kopplungscode</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Bitte fahren Sie fort, um den Kopplungscode zu bestätigen.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-Gerät</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Kein Gerät gefunden.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Bitte stellen Sie sicher, dass das Gerät, das Sie hinzufügen und verbinden möchten, sichtbar und in Reichweite ist.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Bluetooth-Identifikation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-Gerät</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-Gerät</translation>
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
        <translation>Bluetooth-Identifikation</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>Kein Gerät/Dienst verfügbar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Feldtrennzeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Gewichtsübernahmemodus</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>%1 % des Sollwerts</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Prüfschwelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Sollgewicht in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Toleranzen in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Toleranz in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Toleranz in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Sollwert</translation>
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
        <translation>Prüfschwelle</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>In % des Sollwerts</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Wertstatus undefiniert</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Wert unter Toleranz</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Wert in Toleranz</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Wert über Toleranz</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Ausgabe läuft...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Nächste Probe auflegen, um Ergebnis hinzuzufügen</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Probe auflegen, um Ergebnis hinzuzufügen</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Nächste Probe auflegen und Ergebnis hinzufügen</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Probe auflegen und Ergebnis hinzufügen</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Messreihe starten</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Messreihe fortsetzen</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Probe entfernen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Speichergrenze erreicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Name des Prüfgewichts</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Mindestgewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Kein geeignetes Prüfgewicht verfügbar.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Bitte definieren Sie mindestens 2 Gewichte der Klasse %1 oder besser</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Prüfgewichte (%1 oder besser)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Beschreibung 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Beschreibung 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Beschreibung 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Titelinformationen</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Waageninformationen</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Auftragsinformationen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Eingriff</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Warnung</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Eingriffsgrenze in </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Warngrenze in </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>Einheit ± Eingriffs-/Warngrenze</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Prüfgewichte löschen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Dichte der Hilfsflüssigkeit in g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Name der Hilfsflüssigkeit</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Destilliertes Wasser</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Hilfsflüssigkeit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Dichte Flüssigkeit</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Dichte Feststoff</translation>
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
        <translation>Nicht OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Unter kleinstem Nettogewicht</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Von Statistik ausgeschlossen</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Ergebnisstatus</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Gewicht in Luft</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Gewicht in Flüssigkeit</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Probenvolumen</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Name der Hilfsflüssigkeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Dichte der Hilfsflüssigkeit</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Destilliertes Wasser</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n Dezimalstelle</numerusform>
            <numerusform>%n Dezimalstellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Dichteergebnis</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatur in °C</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Feststoff</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Flüssigkeit</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Bestimmungsart</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 Dezimalstellen</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 Dezimalstelle</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 Dezimalstellen</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 Dezimalstellen</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 Dezimalstellen</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 Dezimalstellen</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Dichteergebnis</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Anfangswerte für Wägung</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Destilliertes Wasser</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Hilfsflüssigkeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Dichte der Hilfsflüssigkeit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Messreihe starten</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Messung starten</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Waage vorbereiten und zum Tarieren bestätigen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Probe auf die Waagschale legen und bestätigen</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Probe in die Hilfsflüssigkeit geben und bestätigen</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Nächste Messung starten</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Messreihe fortsetzen</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Speichergrenze erreicht</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Destilliertes Wasser</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Vorbereitung</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Gewicht in Luft</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Gewicht in Flüssigkeit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 Zeichen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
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
        <translation>Probe</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Zeitstempel]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatischer Wert</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Eingabeaufforderung</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 Zeichen</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kopplungscode</translation>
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
        <translation>8/Keine</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Keine</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Gerade</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Ungerade</translation>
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
        <translation>Keine</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 Bit</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Ausgeben / Starten / Fortfahren</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bits und Parität</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Datenfluss</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stoppbit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>Standard</translation>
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
        <translation>Zusätzliche Proben</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 Zeichen - Eindeutiger Wert</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Einwägungen abgeschlossen</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Alle Einwaagewerte wurden erfasst.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Fahren Sie mit den Endwägungen fort.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>Tippen Sie bei Bedarf auf „ + “, um zusätzliche Proben hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Von Statistik ausgeschlossen</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Ergebnisstatus</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nicht OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Differenz %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Unter kleinstem Nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Einwaage</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Proben</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifikationen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> abgeschlossen</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorherige Einträge anzeigen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Nächste Einträge anzeigen</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> Differenz</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> Differenzen</translation>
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
        <source>Average x</source>
        <translation>Mittelwert x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Rel. Standardabweichung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Einwaage</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Gefunden in: %n Probennummer</numerusform>
            <numerusform>Gefunden in: %n Probennummern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n Proben-ID</numerusform>
            <numerusform>%n Proben-IDs</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Keine Suchergebnisse.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorherige Einträge anzeigen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Nächste Einträge anzeigen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Von Statistik ausgeschlossen</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Ergebnisstatus</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nicht OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Differenz %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Unter kleinstem Nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorherige Einträge anzeigen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Nächste Einträge anzeigen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Keine Einträge.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Proben – Nicht abgeschlossen (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Mit Messung fortfahren</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Zur Messung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Keine Suchergebnisse.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Gefunden in: %n Probennummer</numerusform>
            <numerusform>Gefunden in: %n Probennummern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n Proben-ID</numerusform>
            <numerusform>%n Proben-IDs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>Tara, Einwaage</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Einwaage</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Tara, Einwaage, Endwaage</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Einwaage, Endwaage</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Tara, Einwaage, Endwaage 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Einwaage, Endwaage 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Tara, Einwaage, Endwaage 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Einwaage, Endwaage 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Tara, Einwaage, Endwaage 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Einwaage, Endwaage 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Alle Messwerte zurücksetzen</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 Proben ausgewählt</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Keine Einträge.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorherige Einträge anzeigen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Nächste Einträge anzeigen</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Gefunden in: %n Probennummer</numerusform>
            <numerusform>Gefunden in: %n Probennummern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n Proben-ID</numerusform>
            <numerusform>%n Proben-IDs</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Keine Suchergebnisse.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorherige Einträge anzeigen</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Nächste Einträge anzeigen</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Einwaage</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Proben</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Von Statistik ausgeschlossen</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Ergebnisstatus</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nicht OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Differenz %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Unter kleinstem Nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>In Proben-ID oder -nummer suchen</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>In Probennummer suchen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Proben</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 pro Probe</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Rückwägungen</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Wägereihenfolge</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Probe für Probe</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Zuerst Einwaagen</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Verschüttungskorrektur</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Behälter tarieren</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Differenzeinheit</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% Dezimalstellen</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Differenzwert</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Mit Vorzeichen</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Ohne Vorzeichen</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Anfangswerte für Wägung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Es ist kein Ausgabegerät/-dienst konfiguriert oder aktiviert. Die Ausgabe von Differenzwägeergebnissen ist nicht möglich.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Differenzwägen abschließen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Proben vorbereiten und Differenzwägen starten</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Differenzwägen fortsetzen</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Ergebnisse prüfen und Differenzwägen abschließen</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Probe %1 auflegen und übernehmen</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Probe %1 auflegen zum Übernehmen</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Behandelte Probe %1 (%2) auflegen und übernehmen</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Behandelte Probe %1 (%2) auflegen zum Übernehmen</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Behandelte Probe %1 auflegen und übernehmen</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Behandelte Probe %1 auflegen zum Übernehmen</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Probe entfernen und fortfahren</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Probe entfernen zum Fortfahren</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wird übernommen...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Probe entfernen, um Verschüttungskorrektur anzuwenden</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Probe entfernen, Verschüttungskorrektur anwenden und fortfahren</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Verschüttungskorrektur wird angewendet...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Verschüttungskorrektur angewendet – Fortfahren</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Verschüttungskorrektur fehlgeschlagen – Fortfahren</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Ergebnis prüfen – Probe entfernen und fortfahren</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Ergebnis prüfen – Probe entfernen zum Fortfahren</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Anfangsgewicht (roh)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Anfangsgewicht (korrigiert)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Proben abgeschlossen (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Probe für Probe</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Zuerst Einwaagen</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Probe hinzufügen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Letzten Wert löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n Probe</numerusform>
            <numerusform>%n Proben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Zeilenendezeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Feldtrennzeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>An Cursor einfügen</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Nur negative Werte</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Messdauer in Sekunden</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Probentara</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>Die Waage wird nach dem Ergebnis automatisch tariert, wenn die Probe von der Waagschale genommen wird.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>Nach 3 Sekunden</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Messdauer</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Startmodus</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Anfangswerte für Wägung</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Serie / Statistik</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Probentara</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Wenn Probe entfernt</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Allgemeine Wägeautomatisierung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen, um Messreihe zu starten</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen, um Messung zu starten</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen und Messreihe starten</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen und Messung starten</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen, um Messreihe fortzusetzen</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen, um Messung fortzusetzen</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen und Messreihe fortsetzen</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen und Messung fortsetzen</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen, um nächste Messung zu starten</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Probe auflegen und nächste Messung starten</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Dynamisches Gewicht wird erfasst...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Speichergrenze erreicht</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Probe auflegen, um nächste Messung zu starten</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Probe auflegen und nächste Messung starten</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Probe auflegen, um Messreihe zu starten</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Probe auflegen und Messreihe starten</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Probe auflegen, um Messung zu starten</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Probe auflegen und Messung starten</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Ausgeben</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Endergebnis</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Probe entfernen, um abzuschließen und zu tarieren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Exzentrizitätstest</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Prüfpunkt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht auflegen - Mitte der Waagschale</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte auflegen und bestätigen - Mitte der Waagschale</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht auflegen - Ecke links oben</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte auflegen und bestätigen - Ecke links oben</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht auflegen - Ecke links unten</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte auflegen und bestätigen - Ecke links unten</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht auflegen - Ecke rechts oben</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte auflegen und bestätigen - Ecke rechts oben</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht auflegen - Ecke rechts unten</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte auflegen und bestätigen - Ecke rechts unten</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Prüfposition</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Bitte Waagschale entleeren</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht außerhalb des Nullstellbereichs</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht außerhalb des Tarierbereichs</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Prüfgewicht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Kein geeignetes Prüfgewicht verfügbar</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht vorbereiten und starten</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte vorbereiten und starten</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Waagschale entleeren, um Ergebnis anzuzeigen</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Waagschale entleeren und bestätigen, um Ergebnis anzuzeigen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Leerzeilen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 Zeichen</translation>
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
        <translation>Nächstes Kalibrierdatum</translation>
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
        <translation>Mindestgewichtsklasse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Bitte wenden Sie sich an Ihren Servicepartner.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Wenn das Problem weiterhin besteht, wenden Sie sich bitte an Ihren Servicepartner.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Bitte prüfen Sie alle Verbindungen und versuchen Sie erneut auszugeben.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Auf dem USB-Speichergerät ist nicht genügend freier Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>Dateiexport nicht möglich.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Bitte schließen Sie einen anderen USB-Speicher an und versuchen Sie erneut auszugeben.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Das Speichergerät ist möglicherweise schreibgeschützt.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Dateiexport auf USB-Speicher nicht möglich.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Bitte prüfen Sie Speicher und Ordner und versuchen Sie erneut auszugeben.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Speichergerät oder Exportordner sind möglicherweise schreibgeschützt.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>Dateiexport auf Dateiserver nicht möglich.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Beim Exportieren ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Datenübertragung an Drop to cursor nicht möglich.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Datenübertragung an QZ-KVEL nicht möglich.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Datenübertragung an Trovanelle Waage nicht möglich.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Bei der Datenübertragung ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Drucken nicht möglich.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>Drucken auf USB-Drucker nicht möglich.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>Drucken auf Netzwerkdrucker nicht möglich.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Beim Drucken ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Unkritischer Fehler</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Kommunikation mit Wägebrücke nicht möglich</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Kommunikation mit Nivelliersensor nicht möglich</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Unerwartete Softwareausnahme</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Fehler Nivelliersensor</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Die Nivellierung der Waage kann nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Datenspeicher defekt.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Programmspeicher defekt.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Falsche Zellendaten.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Uhrbezogene Fehler</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Abschirmung in Bezug auf die Anschlüsse nicht korrekt montiert</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Falsche Wägezellenmarke.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Falscher Typdatensatz.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Keine Standardkalibrierung.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Temperatursensor defekt.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Falsche eichrechtlich relevante Authentifizierung.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Kommunikation mit Wägebrücke ist nicht möglich.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Kommunikation mit Windschutz ist nicht möglich.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Typdaten beschädigt.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Zellendaten beschädigt.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Quelle %1, Ereignis %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Schalten Sie die Waage aus und wieder ein.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Übertragung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Datum und Uhrzeit verloren</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Unerwartetes Startproblem</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Falsche Benutzerdaten</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Pufferbatterie leer.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Fahren Sie fort, um Datum und Uhrzeit einzustellen.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Beim Starten der Waage ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Einige Daten konnten nicht korrekt aus dem Speicher gelesen werden.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Das Gerät wird zurückgesetzt und neu gestartet.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Benutzerdaten beschädigt.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Einige Benutzereinstellungen konnten nicht korrekt gelesen werden.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Fehlertyp</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Einstellungen werden übernommen, bitte warten...</translation>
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
        <translation>DNS-Server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Netzwerkkonfiguration wird abgerufen...</translation>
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
        <translation>Hostname</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Standardgateway</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS-Server</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Barcodeleser</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Fußschalter</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>An Cursor einfügen</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-Dienst</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Waage</translation>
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
        <translation>Daten und Einstellungen exportieren</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Dateiname und Speicherort</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Bitte löschen Sie die Dateien in diesem Pfad und versuchen Sie es erneut!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Daten und Einstellungen exportieren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Feldtrennzeichen</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Speicherort</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Daten werden vorbereitet, bitte warten...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Daten und Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Daten werden exportiert, bitte warten...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Einheit Nenngewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nenngewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Externe Justierung</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Abgebrochen ([Instabiles Gewicht/Durch Benutzer])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Waage justiert</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Zellentemperatur</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Justierstart</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Prüfgewicht-ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Istgewicht</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtssatz-ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Prüfgewichtstyp</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Mindestgewichtsklasse</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombiniertes Gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Spezifikation</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Waagschale entleeren, um Ergebnis anzuzeigen</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justierung läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Warten auf stabiles Gewicht...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht auflegen</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte auflegen</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Justiergewicht</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Kein geeignetes Prüfgewicht verfügbar</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht vorbereiten und starten</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte vorbereiten und starten</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Bitte Waagschale entleeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Prüfgewicht</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>Warten auf stabiles Gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Fehlermanagement</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Waage sperren nach ... fehlgeschlagenen Tests</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Freigabename</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Anmeldedaten</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Domänenname</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Domänenname</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Einstellungen werden geprüft, bitte warten...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Servername</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Freigabename</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Fußschalter</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Ausgeben / Starten / Fortfahren</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physische Verbindung</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Vorherige Einträge anzeigen</translation>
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
        <translation>Nächste Einträge anzeigen</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> Probe</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> Proben</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Netto gesamt</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Tara gesamt</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Brutto gesamt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Ergebnisstatus</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Nicht OK</translation>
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
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinstes Nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Es ist kein Ausgabegerät/-dienst konfiguriert oder aktiviert. Die Ausgabe von Rezepturergebnissen ist nicht möglich.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Rezeptieren abschließen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Rezeptieren starten</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Probe %1 auflegen und Ergebnis hinzufügen</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Bis zum Gesamtgewicht auffüllen und bestätigen</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Rezeptieren fortsetzen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Speichergrenze erreicht</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wird übernommen...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Auffüllgewicht</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Auffüllen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 Zeichen</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Waagen-ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Gesperrt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Arbeitsbeginn</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Arbeitsende</translation>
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
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Arbeitsbeginn</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Arbeitsende</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Einstellungen - Waage</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Einstellungen - Schnittstellen</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Einstellungen - Geräte / Drucker</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Einstellungen - Dienste</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Kabel getrennt</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>Keine Geräte / Drucker verfügbar.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Tippen Sie auf „+“, um Peripheriegeräte hinzuzufügen und zu konfigurieren.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-Dienst</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Waage</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>An Cursor einfügen</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barcodeleser</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Zweitanzeige</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Fußschalter</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Standby - Wartezeit in Minuten</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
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
        <source>Balance ID</source>
        <translation>Waagen-ID</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Arbeitsbeginn</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Arbeitsende</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Benutzerverwaltung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Prüfgewichtsauswahl</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Prüfgewichte mit Istgewicht (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Prüfgewichtsauswahl (%1)</translation>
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
        <translation>Nach Datum</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Nach Servicetechniker</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Nach Benutzer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Bis Datum</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Ab Datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Nach Datum filtern</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Ab Datum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Bis Datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Nach Servicetechniker filtern</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Nach Benutzer filtern</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (ich)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Wägeprofil</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Prüfgewicht</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justierung</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Libellenzentrierung</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Einschalten der Waage</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Benutzerverw. aktiv</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Benutzerverw. inaktiv</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Waage entsperrt</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Waage gesperrt</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Übertragung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Datum und Uhrzeit verloren</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Unerwartetes Startproblem</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Falsche Benutzerdaten</translation>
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
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Exzentrizität</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Wiederholbarkeit</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Justierhistorie</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Benutzer: </translation>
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
        <translation> Servicetechniker: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Software-Update-Historie</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Fehlerprotokoll</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Datumsbereich</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Keine Einträge.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Nächste Einträge anzeigen</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Vorherige Einträge anzeigen</translation>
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
        <translation>Justierhistorie</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Servicehistorie</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Fehlerprotokoll</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Ausgeben</translation>
    </message>
    <message>
        <source>items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Ab Datum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Bis Datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Justierhistorie</translation>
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
        <translation>Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Software-Update-Historie</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Fehlerprotokoll</translation>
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
        <translation>Einstellungen werden übernommen, bitte warten...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Identifikationen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>ID-Typ</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Probe</translation>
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
        <translation>0...%1 Zeichen</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Standardwert</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Daten und Einstellungen importieren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Daten und Einstellungen importieren</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verbindung wird geprüft, bitte warten...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Daten und Einstellungen importieren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Daten und Einstellungen importieren</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Keine Importauswahl verfügbar.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Importauswahl</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Daten und Einstellungen importieren</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Daten und Einstellungen exportieren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Daten und Einstellungen importieren</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Keine Importdateien verfügbar.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Bitte prüfen Sie Speicher und Dateispeicherort.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Verfügbare Importdateien</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Daten werden vorbereitet, bitte warten...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Daten und Einstellungen importieren</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Daten werden importiert, bitte warten...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Daten werden aktualisiert, bitte warten...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne Justierung</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Bestanden (Warnung)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>Ablauf fehlgeschlagen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Waage justiert</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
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
        <source>Cell temperature</source>
        <translation>Zellentemperatur</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Justierstart</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Systemintern</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warngrenze</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Eingriffsgrenze</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Abweichung „As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Ergebnis „As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Abweichung „As left“-Test</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Ergebnis „As left“-Test</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Nicht durchgeführt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Justierung fehlgeschlagen - Waage wird gesperrt</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>Die interne Justierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Sie werden abgemeldet und die Waage wird gesperrt.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Benutzer mit dem Zugriffsrecht „Qualitätsmanagement“ können sich anmelden und die Waage entsperren. Alle anderen Benutzer haben keinen Zugriff auf die Waage.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne Justierung</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Bestanden (Warnung)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Abgebrochen ([Instabiles Gewicht/Zu große Drift/Ungültige Vorlast/Durch Benutzer])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Außerhalb der Warngrenzen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Waage justiert</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Zellentemperatur</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Justierstart</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warngrenze</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Eingriffsgrenze</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Abweichung „As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Ergebnis „As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Abweichung „As left“-Test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Ergebnis „As left“-Test</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Nicht durchgeführt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Systemintern</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>„As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>„As left“-Test</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Eingriffsgrenze</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warngrenze</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Fehlermanagement</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Waage sperren</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Startereignisse</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Temperaturänderung</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivellieren</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Bevorzugte Tage</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justierung läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test läuft, bitte warten...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>„As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>„As left“-Test</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Schritt </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Bitte starten</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Bitte Waagschale entleeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Instabiles Gewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>„As found“-Test</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>„As left“-Test</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justierung läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Schritt 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Schritt 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Bitte Waagschale entleeren</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Schritt </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Libellenzentrierung</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Die Libellenzentrierung stellt die exakte Mittelposition der Libellenblase ein und korrigiert mögliche Verschiebungen.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Befolgen Sie die Anweisungen sorgfältig.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Hinweis: Führen Sie die Justierung nur aus, wenn die Nivellierhilfe nicht korrekt funktioniert.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Libellenzentrierung</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Libellenzentrierung durchgeführt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Haupteinheit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Eichmodus</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Supportdatei speichern</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Libellenzentrierung</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Reparaturdaten sichern</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Reparaturdaten wiederherstellen</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Verbindung Servicetool (aktiv)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Verbindung Servicetool</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Einheit Nenngewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nenngewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wird übernommen...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Referenzprobe auflegen oder mittleres Gewicht eingeben</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Gewicht außerhalb des Bereichs (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Referenz (Standard)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Referenz (manuell)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Referenz (gemessen)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referenz Stk</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Mittleres Referenzgewicht</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Sollwert und Toleranzen</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Sollgewicht</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Toleranzen</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Sollgewicht in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Toleranzen in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Toleranz in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Toleranz in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Sollwert</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wird übernommen...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Sollgewicht in Stk</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Referenzprobe auflegen und Gewicht übernehmen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Ausgabe läuft...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Messreihe starten</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Nächste Probe auflegen, um Ergebnis hinzuzufügen</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Probe auflegen, um Ergebnis hinzuzufügen</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Nächste Probe auflegen und Ergebnis hinzufügen</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Probe auflegen und Ergebnis hinzufügen</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Messreihe fortsetzen</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Probe entfernen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Speichergrenze erreicht</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justierung läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Schritt 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Schritt 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Schritt 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Schritt 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Schritt 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>Init-Nullstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE trennen</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Sluvor-Test läuft, bitte warten...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Vorgabetara in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Einheit Vorgabetara</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physische Verbindung</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parität</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Datenfluss</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stoppbit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>USB-Drucker</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>USB-RS232-Wandler-Drucker</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Netzwerkdrucker</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Bluetooth-Drucker</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Drucken auf</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Ausdruckart</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Streifenausdruck</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Ergebnisse ausgeben</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Einstellungen ausgeben</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Historie ausgeben</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Ergebnis ausgeben</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Daten der allgemeinen Einstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Daten der Wägeeinstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>Wägeeinstellungen</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Daten der Kontrollwägeeinstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>Kontrollwägeeinstellungen</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Daten der Summiereinstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>Summiereinstellungen</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Daten der Zähleinstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>Zähleinstellungen</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Daten der Einstellungen für dynamisches Wägen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>Einstellungen für dynamisches Wägen</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Daten der Rückwägeeinstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>Rückwägeeinstellungen</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Daten der Differenzwägeeinstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>Differenzwägeeinstellungen</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Daten der Dichteeinstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>Dichteeinstellungen</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Daten der Einstellungen des Empfindlichkeitstests werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>Einstellungen des Empfindlichkeitstests</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Daten der Einstellungen des Wiederholbarkeitstests werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>Einstellungen des Wiederholbarkeitstests</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Daten der Einstellungen des Exzentrizitätstests werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>Einstellungen des Exzentrizitätstests</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Daten der Rezeptiereinstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>Rezeptiereinstellungen</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Daten der Einstellungen der externen Justierung werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>Einstellungen der externen Justierung</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Daten der Einstellungen der internen Justierung werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>Einstellungen der internen Justierung</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Dichteergebnis wird ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>Dichteergebnis</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Rückwägeergebnis wird ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>Rückwägeergebnis</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Ergebnis des Exzentrizitätstests wird ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>Ergebnis des Exzentrizitätstests</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Ergebnis des Wiederholbarkeitstests wird ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>Ergebnis des Wiederholbarkeitstests</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Ergebnis des Empfindlichkeitstests wird ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>Ergebnis des Empfindlichkeitstests</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Ergebnis der internen Justierung wird ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>Ergebnis der internen Justierung</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Ergebnis der externen Justierung wird ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>Ergebnis der externen Justierung</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Serienergebnisse werden ausgegeben (%n Probe), bitte warten...</numerusform>
            <numerusform>Serienergebnisse werden ausgegeben (%n Proben), bitte warten...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>Serienergebnisse</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Rezepturergebnisse werden ausgegeben (%n Probe), bitte warten...</numerusform>
            <numerusform>Rezepturergebnisse werden ausgegeben (%n Proben), bitte warten...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>Rezepturergebnisse</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Summierergebnisse werden ausgegeben (%n Probe), bitte warten...</numerusform>
            <numerusform>Summierergebnisse werden ausgegeben (%n Proben), bitte warten...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>Summierergebnisse</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Differenzwägeergebnisse werden ausgegeben (%n Probe), bitte warten...</numerusform>
            <numerusform>Differenzwägeergebnisse werden ausgegeben (%n Proben), bitte warten...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>Differenzwägeergebnisse</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Daten der Testhistorie werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>Testhistorie</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Daten der Justierhistorie werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>Justierhistorie</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Daten des Aktivitätsprotokolls werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Daten der Servicehistorie werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>Servicehistorie</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Software-Update-Daten werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Daten der Benutzerverwaltungseinstellungen werden ausgegeben, bitte warten...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>Benutzerverwaltungseinstellungen</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Unbekanntes Ergebnis wird ausgegeben, etwas ist falsch!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Erfassungsintervall in Sekunden</translation>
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
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Streifendrucker</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Daten übertragen</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Ausgabeoptionen</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Einzelergebnisse</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Anwendungsspezifisch</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Workflow-Ergebnisse</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Justierergebnisse</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Eichklammern</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Im Ausdruck/in Datei anzeigen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Kein Dienst</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-Dienst</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-Dienst</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Befehlssatz</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parität</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Datenfluss</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stoppbit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Zeilenende</translation>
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
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar-Helligkeit</translation>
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
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Aktiv (ohne grünes Licht)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Helligkeit der Windschutzbeleuchtung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Bildschirm / Glimbar / Ton</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Bildschirm / Ton</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Helligkeit der Windschutzbeleuchtung</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Laut</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Ton bei Tastendruck</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Ton bei Rückmeldung</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Ton bei Stabilität</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Ohne grünes Licht</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Glimbar-Helligkeit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Gewicht abrufen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Mittleres Referenzgewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Einheit mittleres Referenzgewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>Referenz Stk</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Wiederholbarkeitstest</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Anzahl der Wiederholungen</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Prüfpunkt</translation>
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
        <translation>Prüfgewichte entfernen und zum Fortfahren bestätigen</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Tarapunkt</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Bitte Waagschale entleeren</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht außerhalb des Nullstellbereichs</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht außerhalb des Tarierbereichs</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Prüfgewicht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Kein geeignetes Prüfgewicht verfügbar</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht vorbereiten und starten</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte vorbereiten und starten</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht auflegen</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte auflegen und bestätigen</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht entfernen zum Fortfahren</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Waagschale entleeren, um Ergebnis anzuzeigen</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Waagschale entleeren und bestätigen, um Ergebnis anzuzeigen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Anzahl der Wiederholungen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Waagentyp</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Waagen-ID</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Seriennummer der Waage</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Waageninformationen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Leerzeilen</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kopf- und Fußzeile</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Qualitätsstatus der Waage</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Wägeprofil</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Datum/Uhrzeit der Justierung</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Routinetestinformationen</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Qualitätsstatus der Probe</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Ergebnisstatus</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Brevolt-Status</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Toleranzstatus</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Qualitätsinformationen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Tara- / Bruttogewicht</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Infogewicht</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Ergebnisdetails</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Messdetails</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Auftragsinformationen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Reparaturdaten wiederherstellen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Reparaturdaten wiederherstellen</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verbindung wird geprüft, bitte warten...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Reparaturdaten wiederherstellen</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Keine Wiederherstellungsordner verfügbar.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Prüfen Sie Speicher und Ordnerpfad.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Verfügbare Wiederherstellungsordner</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Reparaturdaten wiederherstellen</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Reparaturdaten werden vorbereitet, bitte warten...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Reparaturdaten werden wiederhergestellt, bitte warten...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 Zeichen - Eindeutiger Wert</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Zeitstempel]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifikationen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>Beim Abschließen werden die Ergebnisse gelöscht.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>Sie können die Ergebnisse manuell ausgeben.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Es ist kein Ausgabegerät/-dienst konfiguriert oder aktiviert. Die Ausgabe von Serienergebnissen ist nicht möglich.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Serie abschließen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 Zeichen - Eindeutiger Wert</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 Zeichen</translation>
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
        <translation>Nicht OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Unter kleinstem Nettogewicht</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Außerhalb der Toleranz</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Von Statistik ausgeschlossen</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Ergebnisstatus</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Bruttogewicht</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Infogewicht</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Toleranz undefiniert</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>In Toleranz</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Auf Sollwert</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Über Toleranz</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Unter Toleranz</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Referenz Stk</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Mittl. Referenzgewicht</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>manuell</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Toleranzstatus</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Sollgewicht</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Toleranz</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Toleranz</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Toleranz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>Der „Empfindlichkeitstest“ ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>Der „Wiederholbarkeitstest“ ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>Der „Exzentrizitätstest“ ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test fehlgeschlagen - Mögliche Wiederholungen: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test fehlgeschlagen - Waage wird gesperrt</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Wenn alle Wiederholungen fehlschlagen, werden Sie abgemeldet

und die Waage wird gesperrt.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Sie werden abgemeldet und die Waage wird gesperrt.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Benutzer mit dem Zugriffsrecht „Qualitätsmanagement“ können sich anmelden und die Waage entsperren. Alle anderen Benutzer haben keinen Zugriff auf die Waage.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Bestanden (Warnung)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Außerhalb der Warngrenzen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Nivellierstatus bei Start</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Zellentemperatur</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Teststart</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Testende</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warngrenze</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Eingriffsgrenze</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Gewichtsabweichung</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Status Prüfpunkt</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Prüfgewicht-ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Istgewicht</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtssatz-ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Prüfgewichtstyp</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombiniertes Gewicht</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Mindestgewichtsklasse</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Prüfpunkt 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Prüfpunkt</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Prüfpunkt 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Mittenabweichung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Istgewicht</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Prüfgewicht-ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtssatz-ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Mindestgewichtsklasse</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>oder besser</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Automatischer Wert</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Eingabeaufforderung</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Supportdatei speichern</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Dateiname und Speicherort</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Bitte löschen Sie die Dateien in diesem Pfad und versuchen Sie es erneut!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Vorbereitung, bitte warten...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Datei wird gespeichert, bitte warten...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Supportdatei speichern</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Zweitanzeige</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physische Verbindung</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parität</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Datenfluss</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stoppbit</translation>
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
        <translation>Empfindlichkeitstest</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Prüfpunkt 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Prüfpunkt 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nicht definiert</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Prüfpunkt</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Prüfpunkt 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Prüfpunkt 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>Nennwert 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>Nennwert 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Tarapunkt</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht auflegen</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte auflegen und bestätigen</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Waagschale entleeren, um Ergebnis anzuzeigen</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Waagschale entleeren und bestätigen, um Ergebnis anzuzeigen</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht außerhalb des Nullstellbereichs</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht außerhalb des Tarierbereichs</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Kein geeignetes Prüfgewicht verfügbar</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht vorbereiten und starten</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte vorbereiten und starten</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Bitte Waagschale entleeren</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Prüfgewicht entfernen zum Fortfahren</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Prüfgewichte entfernen, um fortzufahren, und bestätigen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Prüfgewicht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Proben</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifikationen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Keine Ergebnisse.</translation>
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
        <translation>Bits und Parität</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Keine</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Keine</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Gerade</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Ungerade</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-Verbindung</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Geräteidentifikation</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kopplungscode</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Bitte fahren Sie fort, um den Kopplungscode zu bestätigen.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-Verbindung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Bluetooth-Verbindung</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Kein Gerät gefunden.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Bitte stellen Sie sicher, dass das Gerät, das Sie hinzufügen und verbinden möchten, sichtbar und in Reichweite ist.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Barcodeleser</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Zweitanzeige</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Fußschalter</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232-Wandler</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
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
        <translation>Verbindung mit dem Gerät wird hergestellt,
bitte warten...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Geräte werden gesucht...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Zeichensatz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Befehlssatz</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Dazudorez-Befehle 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Dazudorez-Befehle 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Datenfluss</translation>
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
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Waagentyp</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>Waagen-ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Zuverlässigkeit</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale Wägezelle</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Nivelliermodul</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Kühlmodul</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Kühlmodul</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>Zellen-ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Nächster Service fällig</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Letzter Service durchgeführt</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviceanfrage</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Scannen Sie den QR-Code mit Ihrem Mobilgerät. Es wird automatisch eine E-Mail mit allen relevanten Waageninformationen an Ihren QZ-Support-Ansprechpartner erstellt oder ein Link zum Serviceanfrageformular geöffnet.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>Zeilenende</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>Standard</translation>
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
        <translation>Stoppbit</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 Bit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>Tontest</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Hintergrundbeleuchtungstest</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Statuslichttest</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Test Wägeraumbeleuchtung</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Test leise</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Test mittel</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Test laut</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Test gelb</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Test grün</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Test rot</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Test AUS</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Displaytest - Ergebnisoptionen</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Tontest - Ergebnisoptionen</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Statusleuchtentest - Ergebnisoptionen</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Wägeraumbeleuchtungstest - Ergebnisoptionen</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Hintergrundbeleuchtungstest - Ergebnisoptionen</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Als bestanden melden</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Als nicht bestanden melden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Einführung Hintergrundbeleuchtungstest</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Einführung Displaytest</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Einführung Tontest</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Einführung Statusleuchtentest</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Einführung Wägeraumbeleuchtungstest</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>Der folgende Test zeigt nacheinander einen weißen Mittelbereich mit verschiedenen Helligkeitsstufen der Hintergrundbeleuchtung.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Berühren Sie die Schaltfläche, um zum nächsten Schritt zu gelangen.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>Der folgende Test zeigt mehrere Vollbilder.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Tippen Sie auf den Bildschirm, um zum nächsten Schritt zu gelangen.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Bitte testen Sie die verschiedenen Lautstärken und melden Sie das Testergebnis.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Bitte testen Sie die verschiedenen Farben der Statusleuchte und melden Sie das Testergebnis.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Touchtest - Ergebnisoptionen</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Berührung außerhalb des erwarteten Bereichs</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Als bestanden melden</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Als nicht bestanden melden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Einführung Touchtest</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>Der folgende Test zeigt nacheinander mehrere Schaltflächen.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Berühren Sie die Schaltfläche, um zum nächsten Schritt zu gelangen.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Servicemodus beenden</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE trennen</translation>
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
        <translation>Service durchgeführt am</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Nächster Service</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Name des Servicetechnikers</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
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
        <translation>Einstellungen werden übernommen, bitte warten...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Datum/Uhrzeit/Sprache</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Datum / Uhrzeit / Sprache</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Datum / Uhrzeit anzeigen</translation>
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
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Zeitsynchronisation</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Uhrzeitformat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Datum / Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Aktuelles Datum und aktuelle Uhrzeit in den festgelegten Formaten in jedem Arbeitsbereich anzeigen (über dem Hauptwert).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Uhrzeitformat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 Zeichen</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Name des Zeitservers</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Zeitsynchronisation - Zeitserver</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Keine Einträge.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Zeitzone - Region</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Zeitzone - Stadt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Einzelergebnisse</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>Das Verhalten ist anwendungsspezifisch. Es entspricht dem aktuell festgelegten „Gewichtsübernahmemodus“ in den Anwendungseinstellungen.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Name des Prüfgewichts</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Prüfgewicht-ID</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Istgewicht</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtssatz-ID</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Erfahren Sie mehr über Ihre Zelvo Waage!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Software-Update – Prüfung</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale Wägezelle</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Nivelliermodul</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Kühlmodul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Software-Update – Prüfung</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Softwarepaket wird geprüft, bitte warten...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Software-Update – Abschluss</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale Wägezelle</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Nivelliermodul</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Kühlmodul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>SW-Update am</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>SW-Update-Typ</translation>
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
        <translation>Installierte Software</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale Wägezelle</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Nivelliermodul</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Kühlmodul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Software-Update – Information</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Digitale Wägezelle</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Nivelliermodul</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Kühlmodul</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>USB-Speichergerät nicht entfernen...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Software-Update – Installation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Software-Update – Software auswählen</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Keine Software-Update-Dateien verfügbar.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Prüfen Sie das Speichergerät.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Verfügbare Softwarepakete</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Gewicht außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Gewicht außerhalb des Einschalt-Nullbereichs</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht außerhalb des Nullstellbereichs</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht außerhalb des Tarierbereichs</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Wert in Toleranz</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Wertstatus undefiniert</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Gewicht unter kleinstem Nettogewicht</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Instabiles Gewicht</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Nettogewicht</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Berechneter Wert</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Status Wägewert</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Wert unter Toleranz</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Wert über Toleranz</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Auf Sollwert</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Test fehlgeschlagen - Empfindlichkeit</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Test fehlgeschlagen - Wiederholbarkeit</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Test fehlgeschlagen - Exzentrizität</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test fehlgeschlagen - Waage gesperrt</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Nivellierstatus unbekannt</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Waage nicht nivelliert</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Benutzer gesperrt</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Kalibrierung fällig - Waage gesperrt</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Justierung fehlgeschlagen - Intern</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Justierung fehlgeschlagen - Extern</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Justierung fehlgeschlagen - Waage gesperrt</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Waage gesperrt</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Fehler 4 - EEPROM-Fehler</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Fehler 5 - Falsche Zellendaten</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Fehler 6 - Keine Standardkalibrierung</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Fehler 7 - Programmspeicher defekt</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Fehler 9 - Temperatursensor defekt</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Fehler - Wägezellenmarke defekt</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Fehler - Falscher Typdatensatz</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Fehler - Auth</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Fehler - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Fehler - Falsche Benutzerdaten</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test fällig - Empfindlichkeit</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test fällig - Wiederholbarkeit</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test fällig - Exzentrizität</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Kalibrierung der Waage fällig</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Justierung fällig - Intern</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Zeitsynchronisation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Fehler - Speicher voll</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Fehler - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Fehler - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Fehler - Datum und Uhrzeit verloren</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Fehler - Windschutz</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Unerwartetes Startproblem</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Service fällig</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test bald fällig - Empfindlichkeit</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test bald fällig - Wiederholbarkeit</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test bald fällig - Exzentrizität</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Kalibrierung der Waage bald fällig</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Prüfgewicht muss kalibriert werden</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Lizenzvertrag (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Benachrichtigungen (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Sollgewicht in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Toleranzen in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Toleranz in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Toleranz in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Sollwert</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wird übernommen...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Vorgabetara in %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Sollgewicht in %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Gewicht außerhalb des Bereichs (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Tarabehälter auflegen und Gewicht übernehmen</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Referenzprobe auflegen und Gewicht übernehmen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Auftreten des Tages</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Planungsart</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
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
        <source>Twice a year</source>
        <translation>Zweimal jährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Bevorzugter Tag</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Keine Präferenz</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Benachrichtigung - Stunden vor dem Test</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Bevorzugte Tage</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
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
        <source>Twice a year</source>
        <translation>Zweimal jährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Keine Präferenz</translation>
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
        <source>First</source>
        <translation>Erster</translation>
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
        <source>Planning</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Planungsart</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Bevorzugter Tag</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Auftreten des Tages</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Touchscreen wird aktualisiert</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Ausgeben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justieren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spezifikation</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Manage-
ment</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Empfindlichkeitstest</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Wiederholbarkeitstest</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Exzentrizitätstest</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Berichtskonfiguration</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Hauptkonfiguration</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Wägeprofil</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Behälter tarieren</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Eingriffsgrenze</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warngrenze</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Fehlermanagement</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Waage sperren</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>Nach %n fehlgeschlagenen Test</numerusform>
            <numerusform>Nach %n fehlgeschlagenen Tests</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Bevorzugter Tag</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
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
        <source>Occurrence of day</source>
        <translation>Auftreten des Tages</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Zweimal jährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Waageninformationen</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Qualitätsinformationen</translation>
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
        <translation>Name des Prüfgewichts</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Name des kombinierten Gewichts</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>Prüfgewicht-ID</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtssatz-ID</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Prüfgewicht</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombiniertes Gewicht</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Prüfgewichtstyp</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Einheit Nenngewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Istgewicht in %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Nenngewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Kein Prüfgewicht verfügbar.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Tippen Sie auf „+“, um bis zu %1 Prüfgewichte zu definieren.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Prüfgewichte (%1)</translation>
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
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Nivellierstatus bei Start</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Zellentemperatur</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Teststart</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Testende</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>Prüfgewicht-ID</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Nenngewicht</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Istgewicht</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtssatz-ID</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Prüfgewichtstyp</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Kombiniertes Gewicht</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Mindestgewichtsklasse</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warngrenze</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Eingriffsgrenze</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Gewichtsabweichung</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Status Prüfpunkt</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Nivellierstatus</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Prüfpunkt 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Prüfpunkt 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Prüfpunkt</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Mittenabweichung</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Empfindlichkeitstest</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Exzentrizitätstest</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Wiederholbarkeitstest</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Bestanden (Warnung)</translation>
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
        <source>Outside warning limits</source>
        <translation>Außerhalb der Warngrenzen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Vorherige Einträge anzeigen</translation>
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
        <translation>Nächste Einträge anzeigen</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> Probe</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> Proben</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Netto gesamt</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Brutto gesamt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>Es ist kein Ausgabegerät/-dienst konfiguriert oder aktiviert. Die Ausgabe von Summierergebnissen ist nicht möglich.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Summieren abschließen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Summieren starten</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Probe %1 auflegen, um Ergebnis hinzuzufügen</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Probe %1 auflegen und Ergebnis hinzufügen</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Summieren fortsetzen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Speichergrenze erreicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Touchscreen wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Touchscreen wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>Beschreibung ID 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>Beschreibung ID 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>Beschreibung ID 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Gewichtsstatus</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Netto-Anzeiger</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Daten übertragen</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Übertragen an</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Datenart</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Feldkonfiguration</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Nur negative Werte</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Feldtrennzeichen</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Zeilenendezeichen</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Übertragungsmodus</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Aktualisierungen/s</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Einzelgewichte</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>Übertragungsmodus</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Einzelgewichte</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Übertragen an</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Aktualisierungen/s</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Waage</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Waage</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parität</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Datenfluss</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stoppbit</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Zeilenende</translation>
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
        <translation>USB-Gerät</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Physische Verbindung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Zugewiesene Gruppe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Zugewiesene Gruppe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 Zeichen - Eindeutiger Name</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Benutzersprache</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Wägen</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrollwägen</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Dynamisches Wägen</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Prozentwägen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Rezeptieren</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Summieren</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Rückwägen</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenzwägen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Pipettenprüfung</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Faktorwägen</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Anwendungen ausführen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Zurücksetzen des Passworts anfordern</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Zurücksetzen des Passworts anfordern</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Automatische Abmeldung - Wartezeit (min)</translation>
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
            <numerusform>%n Minute warten</numerusform>
            <numerusform>%n Minuten warten</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Benutzerverwaltung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 Zeichen - Eindeutiger Name</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 Zeichen - Ungültiger Name</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 Zeichen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Zugewiesene Gruppe</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Benutzersprache</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Vosh-Dienst</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Befehlssatz</translation>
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
        <translation>Nivellierwarnung</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Optionales Nivellieren</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Erzwungenes Nivellieren</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Wägen / Qualität</translation>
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
        <source>Optional leveling</source>
        <translation>Optionales Nivellieren</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Erzwungenes Nivellieren</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Nivellierwarnung</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Wägeprofile</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Prüfgewichte</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Kalibriererinnerung</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Waage/Prüfgewichte</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Waage sperren</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibrierung abgelaufen</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Serviceerinnerung</translation>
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
        <translation>Nächstes Datum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrierdatum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Kalibrierschein-Identifikation</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 Zeichen</translation>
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
        <translation>Nächstes Datum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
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
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosieren</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensormodus</translation>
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
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Schnell und zuverlässig</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Zuverlässig</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Sehr zuverlässig</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Anzeiger</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrierschein-ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibrierschein</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Wägemodus</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Wertfreigabe</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Ablesbarkeit</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Nullpunktdriftkompensation</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinstes Nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 Zeichen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Anzeigeauflösung</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Wägeprofil</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Einheit kleinstes Nettogewicht</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Kleinstes Nettogewicht in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Anzeigerfarbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 Zeichen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Anzeigertext</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosieren</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Sensormodus</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Schnell und zuverlässig</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Zuverlässig</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Sehr zuverlässig</translation>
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
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Anzeiger</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrierschein-ID</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibrierschein</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Wägemodus</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Wertfreigabe</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Anzeigeauflösung</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Nullpunktdriftkompensation</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Kleinstes Nettogewicht</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Wägeprofil 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Wägeprofil 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Wägeprofil 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Wertfreigabe</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Schnell und zuverlässig</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Zuverlässig</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Sehr zuverlässig</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Wägemodus</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosieren</translation>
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
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Messreihe starten</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Nächste Probe auflegen, um Ergebnis hinzuzufügen</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Probe auflegen, um Ergebnis hinzuzufügen</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Nächste Probe auflegen und Ergebnis hinzufügen</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Probe auflegen und Ergebnis hinzufügen</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Messreihe fortsetzen</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Probe entfernen</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Speichergrenze erreicht</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Kontinuierliche Übernahme starten (jede %n Sekunde)</numerusform>
            <numerusform>Kontinuierliche Übernahme starten (alle %n Sekunden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Ausgabe läuft...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Kontinuierliche Übernahme aktiv (jede %n Sekunde)</numerusform>
            <numerusform>Kontinuierliche Übernahme aktiv (alle %n Sekunden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Übernahme starten</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Übernahme stoppen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Gewicht wird übernommen...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Waage nivellieren</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Tarabehälter auflegen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Ausgeben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht außerhalb des Tarierbereichs</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarieren...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht außerhalb des Nullstellbereichs</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Nullstellen...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Gewicht außerhalb des Einschalt-Nullbereichs</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Einschalt-Nullstellung...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Justierung läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Warten auf stabiles Gewicht...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>Justierung liegt unter dem Bereich</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>Justierung liegt über dem Bereich</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Gewicht außerhalb des Einschalt-Nullbereichs</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht außerhalb des Nullstellbereichs</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht außerhalb des Tarierbereichs</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Wert in Toleranz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Workflow-Ergebnisse</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Justierergebnisse</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>Der Import von Daten und Einstellungen wurde ausgeführt.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Die Waage wird neu gestartet.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Stellen Sie sicher, dass alle vier Füße fest stehen, und tippen Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Nivellieren Sie die Waage mit ihren Füßen und tippen Sie dann auf Weiter.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Lösen Sie die Klemme, sodass die Waage gekippt werden kann, und tippen Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Nivellieren Sie die Waage, ziehen Sie die Klemme wieder fest und tippen Sie dann auf Weiter.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Libellenzentrierung</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Schritt %1 von 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Kippen Sie die Waage, bis die Blase im linken Zielkreis ist, und tippen Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Kippen Sie die Waage, bis die Blase im rechten Zielkreis ist, und tippen Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Nivellieren Sie die Waage, bis die Blase im mittleren Kreis ist, und tippen Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Nivelliersensor nicht bereit</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Auf Sollwert</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Nahe am Ziel</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Weit vom Ziel entfernt</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Drehen Sie die vier Nivellierfüße, bis die Blase im inneren Kreis ist; alle vier Füße müssen fest stehen.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Lösen Sie die Klemme, kippen Sie die Waage, bis die Blase im inneren Kreis ist, und ziehen Sie die Klemme wieder fest.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Drehen Sie die beiden hinteren Nivellierfüße, bis die Blase im inneren Kreis ist.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Nivellierhilfe</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Nivelliersensor nicht bereit</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>Nivelliert</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Ausreichend nivelliert</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Nicht nivelliert</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>Der Nivelliersensor antwortet nicht. Prüfen Sie die Waage oder rufen Sie den Service.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>Das Wägen ist gesperrt, solange die Waage nicht nivelliert ist.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Lizenzinformationen</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Servicemenü</translation>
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
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivellieren</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Einspielen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>Wiederherstellung von Reparaturdaten und Einstellungen wurde ausgeführt.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Die Waage wird neu gestartet.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Probe %1 (Messung läuft)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Standardwerte nächste Probe (Probe %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Nächste Probe (Messung läuft)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Nächste Probe</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>Keine Identifikationen vom Typ „Probe“ definiert.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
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
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Bitte wenden Sie sich an Ihren Servicepartner.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Wenn der Fehler weiterhin besteht, wenden Sie sich bitte an Ihren Servicepartner.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Quelle %1, Ereignis %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Unkritischer Fehler</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Datum und Uhrzeit verloren</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Pufferbatterie leer.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Typdaten beschädigt.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Das Gerät wird zurückgesetzt und neu gestartet.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Prüfen Sie die Einstellungen für Datum und Uhrzeit.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Fehlerdetail</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Datenspeicher defekt.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Falsche Zellendaten.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Keine Standardjustierung.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Programmspeicher defekt.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Temperatursensor defekt.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Falsche Wägezellenmarke.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Falscher Typdatensatz.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Speicher voll.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Falsche eichrechtlich relevante Authentifizierung.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Kommunikation mit Wägebrücke ist nicht möglich.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Unerwartetes Startproblem</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Beim Starten der Waage ist ein Problem aufgetreten. Einige Daten konnten nicht korrekt aus dem Speicher gelesen werden.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Kommunikation mit Windschutz ist nicht möglich.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Benutzerdaten beschädigt. Einige Benutzereinstellungen konnten nicht korrekt gelesen werden.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Windschutz</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Windschutzfehler.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Falsche Benutzerdaten</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Benutzerdaten beschädigt.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Einige Benutzerdaten konnten nicht korrekt aus der Datenbank gelesen werden.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Schalten Sie die Waage nicht aus.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Warten Sie 10 Minuten und starten Sie die Waage dann neu.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Prüfen Sie nach dem Neustart die Einstellungen für Datum und Uhrzeit.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Starten Sie die Waage neu.&lt;br&gt;&lt;/br&gt;Nach dem Neustart wird das Software-Subsystem automatisch neu geladen.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Quelle %1, Ereignis %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Supportdatei speichern</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Fehlerdetails</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1 läuft.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n Probe</numerusform>
            <numerusform>%n Proben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 abgeschlossen</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>Proben</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Taragewicht</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Anfangsgewicht</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Endgewicht</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Endgewicht %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Rückwägungen %1 abgeschlossen</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Alle Endgewichtswerte %1 wurden erfasst.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Fahren Sie mit den Endwägungen %1 fort.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Die Nivellierung der Waage kann nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Bitte schalten Sie die Waage aus und wieder ein.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Nivellierstatus unbekannt</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Energiesparmodus starten</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Letzten Wert löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Möchten Sie den letzten Messwert wirklich löschen?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Ein Systemfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Starten Sie die Waage neu oder setzen Sie sie zurück.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Es gibt ungespeicherte Änderungen. Der Energiesparmodus kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Möchten Sie Ihre Änderungen verwerfen und den Energiesparmodus starten?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Alle Ihre Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Der Energiesparmodus kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Energiesparmodus wird gestartet, bitte warten...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Energiesparmodus fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Energiesparmodus konnte nicht aktiviert werden,
bitte prüfen Sie, ob der USB-Stick verwendet wird.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Wägeprofil in Verwendung</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>wird derzeit von folgenden Aktivitäten verwendet (laufende Messungen):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>Die gespeicherten Änderungen werden übernommen, sobald alle Messungen abgeschlossen sind.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Alle Messwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Möchten Sie wirklich alle gemessenen Gewichtswerte der ausgewählten Proben zurücksetzen?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>Nach dem Zurücksetzen können die Proben erneut gemessen werden.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Rezeptieren stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Möchten Sie das laufende Rezeptieren wirklich stoppen?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Hinweis: Ihre hinzugefügten Ergebnisse gehen verloren.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Summieren stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Möchten Sie das laufende Summieren wirklich stoppen?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Hinweis: Ihre hinzugefügten Ergebnisse gehen verloren.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Differenzwägen stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Möchten Sie die laufende Differenzwägung wirklich stoppen?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Hinweis: Ihre erfassten Werte gehen verloren.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Nivelliervorgang unvollständig</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Einige Nivellierschritte wurden nicht vollständig ausgeführt.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Bitte nivellieren Sie die Waage wie angezeigt und/oder fahren Sie mit den abschließenden Anweisungen fort.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Empfindlichkeitstest</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Wiederholbarkeitstest</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Exzentrizitätstest</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Interne Justierung</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>Unbekannter Test oder unbekannte Justierung</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Wägen</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Rezeptieren</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Differenzwägen</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Kontrollwägen</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Summieren</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Rückwägen</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Externe Justierung</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Externe Justierung</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Interne Justierung</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Gewicht übernehmen</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Nullstellen</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Einschalt-Null</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Tarieren</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Servicejustierung</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Unbekannter Vorgang</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Melden Sie sich mit einem berechtigten Benutzer an.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Benutzer mit dem Zugriffsrecht „Qualitätsmanagement“ können sich anmelden und die Waage entsperren. Alle anderen Benutzer haben keinen Zugriff auf die Waage.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Sie werden abgemeldet und die Waage wird gesperrt.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>„%1“ ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Sperrdatum: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Die Justierung kann nicht gestartet werden. Schließen Sie den laufenden Vorgang ab, unterbrechen oder beenden Sie ihn, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>Sie können weiter mit der Waage arbeiten, aber alle erfassten/ausgegebenen Ergebnisse werden als „ungültig“ markiert.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Bitte legen Sie das richtige Prüfgewicht auf:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Laufende Justierung</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Es ist kein geeignetes Prüfgewicht verfügbar.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>Der Test kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>Die Justierung kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Hinweis: Nenngewichtsbereich: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>Das Istgewicht muss definiert werden.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Gehen Sie zum Einstellungsbereich „Prüfgewichte“ und fügen Sie ein Prüfgewicht hinzu, das der aktuellen Testkonfiguration entspricht.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Gehen Sie zum Einstellungsbereich „Prüfgewichte“ und fügen Sie ein Prüfgewicht hinzu, das der aktuellen Justierkonfiguration entspricht.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Nenngewicht:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Name des Prüfgewichts:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Ein %1-Gewicht mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Laufender Test</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Bitte schließen Sie die „Externe Justierung“ ab oder beenden Sie sie, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Bitte schließen Sie die „Interne Justierung“ ab oder beenden Sie sie, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Laufende Gewichtsübernahme</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Bitte schließen Sie „Gewicht übernehmen“ ab oder beenden Sie es, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Laufende Nullstellung</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Bitte schließen Sie das „Nullstellen“ ab oder beenden Sie es, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Laufende Einschalt-Nullstellung</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Bitte schließen Sie die „Einschalt-Nullstellung“ ab oder beenden Sie sie, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Laufende Tarierung</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Bitte schließen Sie das „Tarieren“ ab oder beenden Sie es, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Bitte schließen Sie den Empfindlichkeitstest ab oder beenden Sie ihn, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Bitte schließen Sie den Wiederholbarkeitstest ab oder beenden Sie ihn, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Bitte schließen Sie den Exzentrizitätstest ab oder beenden Sie ihn, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Bitte schließen Sie die „Justierung“ ab oder beenden Sie sie, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Laufende Libellenzentrierung</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Bitte schließen Sie die „Libellenzentrierung“ ab oder beenden Sie sie, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Gewicht wird übernommen</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Einschalt-Nullstellung</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>Benutzername oder Passwort ungültig.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>Der Benutzer mit diesem Namen existiert nicht.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>Der Benutzer mit diesem Namen hat kein Passwort.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>Der Benutzer mit diesem Namen ist nicht berechtigt, die Benutzerverwaltung zu pflegen.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>Dazu muss sich ein berechtigter Benutzer anmelden.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Benutzer mit dem Zugriffsrecht</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>können den Servicemodus aktivieren. Alle anderen Benutzer können diese Aktion nicht ausführen.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>können sich mit PIVE verbinden. Alle anderen Benutzer können diese Aktion nicht ausführen.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Temperaturänderung</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Startzeit 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Startzeit 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Startzeit 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>Die interne Justierung ist fällig.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Startbedingung:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>Die Justierung wurde bereits gestartet.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>„As found“-Test fehlgeschlagen.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>„As left“-Test fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>Die interne Justierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>Die externe Justierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>Die interne Justierung ist bereits fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>Der Test wurde bereits gestartet.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Der Test kann nicht gestartet werden. Schließen Sie den laufenden Vorgang ab, unterbrechen oder beenden Sie ihn, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test fehlgeschlagen - Mögliche Wiederholungen: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Wenn alle Wiederholungen fehlschlagen, werden Sie abgemeldet

und die Waage wird gesperrt.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>Die Waage wurde manuell gesperrt.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Benutzername: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Justierung fehlgeschlagen - Waage gesperrt</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>Die Waage wurde gesperrt.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1 ist %2-mal fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Keine Wiederholungen mehr möglich. Sie wurden abgemeldet und die Waage ist gesperrt.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>Das Prüfgewicht muss kalibriert werden und sollte nicht mehr verwendet werden.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>Der Test kann nicht fortgesetzt werden und wird fehlschlagen.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>Das von diesem Test verwendete Prüfgewicht ist abgelaufen.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Ablaufdatum:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>Das Prüfgewicht muss kalibriert werden und sollte nicht mehr verwendet werden. Der Test kann nicht wiederholt werden.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>Benutzer mit dem Zugriffsrecht „Qualitätsmanagement“ können sich anmelden und die Waage entsperren. Alle anderen Benutzer haben keinen Zugriff auf die Waage.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>Das von dieser externen Justierung verwendete Prüfgewicht ist abgelaufen.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>Die Justierung wird abgebrochen.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>Der Test wird abgebrochen.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Mindestgewichtsklasse</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Name des Wägeprofils</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>Kalibrierschein-ID</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Nächstes Kalibrierdatum</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>Gehen Sie danach zum Einstellungsbereich des Wägeprofils und aktualisieren/prüfen Sie die Kalibrierdaten.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>Der Kalibrierschein ist abgelaufen. Die Waage muss kalibriert werden.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>Der Kalibrierschein läuft bald ab. Die Waage muss kalibriert werden.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Schließen Sie den laufenden Vorgang ab, unterbrechen oder beenden Sie ihn, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>Der Kalibrierschein ist abgelaufen. Die Waage muss kalibriert werden und wurde gesperrt.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Sperrdatum:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Gewichtsname</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>Gewichtssatz-ID</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>Das Prüfgewicht muss kalibriert werden. Prüfgewichte können nach dem festgelegten nächsten Kalibrierdatum nicht mehr verwendet werden.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>Gehen Sie danach zum Einstellungsbereich der Prüfgewichte und aktualisieren Sie das nächste Kalibrierdatum.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Nächster Servicetermin: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Stunden seit dem letzten Service: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Falsches Prüfgewicht</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Nicht genügend Prüfgewichte</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Kombinierte Gewichte erfordern mindestens zwei und höchstens drei Prüfgewichte.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Test abbrechen</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Möchten Sie den Test wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Justierung abbrechen</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Möchten Sie die Justierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Justierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Waage gesperrt</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Prüfgewicht abgelaufen</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Prüfgewicht in Verwendung</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Service fällig</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Bitte wenden Sie sich an Ihren QUORBEL PRALDE Servicepartner.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Gesamtgewicht zu groß</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>Das Gesamtgewicht von Tarabehälter und Nenngewicht ist zu groß, die Höchstlast wird überschritten.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Bitte verwenden Sie einen leichteren Tarabehälter oder passen Sie das Nenngewicht an.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Kein geeignetes Prüfgewicht</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Es sind nicht genügend Prüfgewichte verfügbar.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Auswahl des Prüfgewichts nicht möglich</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Es sind bereits drei Prüfgewichte ausgewählt.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>Für die festgelegte Mindestgewichtsklasse sind nicht genügend Prüfgewichte verfügbar.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Bitte definieren Sie mindestens 2 „Einfache Gewichte“ derselben oder einer besseren Gewichtsklasse oder wählen Sie eine andere Mindestgewichtsklasse.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Vorhandener Name</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Instabiles Gewicht</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>Der Test wird fehlschlagen.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Waage sperren</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Möchten Sie die Waage sperren?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>Zum Entsperren der Waage muss sich dann ein berechtigter Benutzer anmelden.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>Die Waage ist gesperrt</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Waage entsperren</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Möchten Sie die Waage entsperren?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Nicht berechtigter Benutzer</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Aktivierung nicht möglich</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>PIVE trennen</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Möchten Sie PIVE trennen?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>PIVE-Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>Die Justierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Bitte berühren Sie die Waage nicht.&lt;br&gt;&lt;/br&gt;Bitte warten Sie, bis die Justierung beendet ist, oder brechen Sie sie ab.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Justierung fällig</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Zeitsynchronisation fehlgeschlagen</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>Die Uhrzeit konnte nicht mit dem Zeitserver synchronisiert werden.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Prüfen Sie den Status der Netzwerkverbindung und die Konfiguration des Zeitservers.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test fehlgeschlagen</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test fehlgeschlagen - Waage wird gesperrt</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test fehlgeschlagen - Waage gesperrt</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Prüfgewicht abgelaufen - Waage wird gesperrt</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>Die folgenden Prüfgewichte werden von einem oder mehreren kombinierten Gewichten verwendet und können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Prüfgewichte löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Möchten Sie die ausgewählten Prüfgewichte wirklich aus der Liste löschen?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Dieses Prüfgewicht wird von einem oder mehreren kombinierten Gewichten verwendet. Wenn Sie das Nenngewicht ändern, wird das Gewicht der kombinierten Prüfgewichte aktualisiert.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>Die Änderungen werden sofort übernommen und beim Verlassen des Prüfgewichtsbereichs gespeichert.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Dieses Prüfgewicht wird von einem oder mehreren kombinierten Gewichten verwendet. Die ausgewählte Prüfklasse ist niedriger als die erforderliche Mindestgewichtsklasse und kann nicht ausgewählt werden.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>wird derzeit von folgenden Aktivitäten verwendet und kann nicht AUSgeschaltet werden:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Wenn Sie dieses Wägeprofil dennoch AUSschalten möchten, wechseln Sie zu den kontextbezogenen Einstellungen der genannten Aktivitäten und wählen Sie ein anderes aus.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Kalibrierung der Waage bald fällig</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Kalibrierung der Waage fällig</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Kalibrierung der Waage fällig - Waage wird gesperrt</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Kalibrierung der Waage fällig - Waage gesperrt</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Prüfgewicht muss kalibriert werden</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>Der nächste Service ist fällig.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>Das Serviceintervall ist erreicht.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Importproblem</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Wiederherstellungsproblem</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Exportproblem</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Speicherproblem</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Backup-Problem</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Daten und Einstellungen exportieren</translation>
    </message>
    <message>
        <source>export</source>
        <translation>exportieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>„%1“ ist nicht möglich.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Auf dem USB-Speichergerät ist nicht genügend freier Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>Das Speichergerät ist möglicherweise schreibgeschützt.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Beim Exportieren ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Export wird wiederholt, bitte warten...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>Seriennummer und Softwareversion</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>Die Importdatei stammt von einer Waage mit anderer %1.</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>Qualitätseinstellungen</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>Anwendungs- und Qualitätseinstellungen</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Eine oder mehrere %1 können nicht importiert werden.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Möchten Sie trotzdem importieren?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>Die Wiederherstellungsdatei stammt von einer Waage mit anderer %1.</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Einige Daten und Einstellungen werden möglicherweise auf Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Möchten Sie trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Daten und Einstellungen importieren</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importieren</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>Kabel getrennt</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>Verbindungsproblem</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. Die Ethernet-Verbindung wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Bitte prüfen Sie alle Verbindungen und versuchen Sie erneut zu %1.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>Beim %1 ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Bitte prüfen Sie alle Verbindungen und versuchen Sie erneut zu exportieren.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Bitte schließen Sie einen anderen USB-Speicher an und versuchen Sie erneut zu exportieren.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>„Daten und Einstellungen exportieren“ ist nicht möglich.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>„Supportdatei speichern“ ist nicht möglich.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Bitte schließen Sie einen anderen USB-Speicher an und versuchen Sie erneut zu speichern.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>Das Software-Update ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>Die Waage muss auf die vorherige Softwareversion zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Unbekanntes Ereignis gemeldet!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Unbekanntes Ereignis gemeldet!.</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>Die Waage kann nicht auf die vorherige Softwareversion zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Bitte prüfen Sie alle Verbindungen und versuchen Sie erneut auszugeben.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>QZ-KVEL-Dienst</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Trovanelle Waage</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>An Cursor einfügen</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Bei der Datenübertragung ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Datenübertragung an „%1“ ist nicht möglich.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Möchten Sie die Ausgabe der %1-Ergebnisse wirklich abbrechen?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>Dateiexport auf USB-Speichergerät ist nicht möglich.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>Dateiexport auf Dateiserver ist nicht möglich.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>Dateiexport auf Speichergerät ist nicht möglich.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Bitte prüfen Sie Speicher und Ordner und versuchen Sie erneut auszugeben.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Möchten Sie die Ausgabe (%1) wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>Dateiexport auf Dateiserver ist nicht möglich.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Prüfen Sie die festgelegten Anmeldedaten und alle Verbindungen und versuchen Sie erneut auszugeben.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Prüfen Sie die festgelegten Anmeldedaten und alle Verbindungen und versuchen Sie erneut zu exportieren.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>Beim Importieren ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>Dateiimport vom Dateiserver ist nicht möglich.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Prüfen Sie die festgelegten Anmeldedaten und alle Verbindungen und versuchen Sie erneut zu importieren.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Beim Speichern ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>Speichern der Datei auf dem Dateiserver ist nicht möglich.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Prüfen Sie die festgelegten Anmeldedaten und alle Verbindungen und versuchen Sie erneut zu speichern.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Beim Sichern ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>Backup auf den Dateiserver ist nicht möglich.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Prüfen Sie die festgelegten Anmeldedaten und alle Verbindungen und versuchen Sie das Backup erneut.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Beim Wiederherstellen ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>Wiederherstellen vom Dateiserver ist nicht möglich.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Prüfen Sie die festgelegten Anmeldedaten und alle Verbindungen und versuchen Sie erneut wiederherzustellen.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>Sie können die ältere Software behalten, die Software auf eine andere Version aktualisieren oder sich an Ihren Servicepartner wenden.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Ein unerwartetes Softwareproblem ist aufgetreten.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>Die Software wurde auf die vorherige Version zurückgesetzt (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Ein Benutzer mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Eine Gruppe mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Passwort geändert</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Passwort festgelegt</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Geräteidentifikation</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kopplungscode</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[Geräte-BT-ID]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Schließen Sie ein USB-Speichergerät an.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Schließen Sie ein USB-Speichergerät an oder aktivieren Sie den Dienst „Dateiserver“.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>Der Dateiserver kann nicht erkannt werden.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>Mit den festgelegten Anmeldedaten ist kein Zugriff auf den Dateiserver möglich.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>„%1“ auf USB-Speichergerät ist nicht möglich.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>„%1“ auf Dateiserver ist nicht möglich.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Bitte prüfen Sie das Speichergerät und versuchen Sie erneut zu %1.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>Dateiexport auf %1 ist nicht möglich.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>„Reparaturdaten sichern“ ist nicht möglich.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>Die Waage wird neu gestartet.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Hinweis: Nach dem Import wird die Waage neu gestartet, was einige Zeit dauern kann.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Speichern abbrechen</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Ausgabe abbrechen</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>USB-Speichergerät nicht entfernen.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Stromversorgung nicht trennen.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>Die Waage startet während des Updates automatisch neu.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Software-Update-Problem</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Software-Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Beim Aktualisieren ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Kein Speichergerät gefunden</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Prüfen Sie Konfiguration und Verbindungsstatus des Dateiservers und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Passwortrücksetzung geändert</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>Das neue Passwort ist nach dem Speichern aktiv.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Export abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Möchten Sie den Export von Daten und Einstellungen wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>Die Importdatei ist nicht mit dieser Waage kompatibel und kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Bitte wählen Sie eine geeignete Datei und versuchen Sie erneut zu importieren.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>Die Wiederherstellungsdatei ist nicht mit dieser Waage kompatibel und kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Bitte wählen Sie eine geeignete Datei und versuchen Sie erneut wiederherzustellen.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Prüfen Sie das Speichergerät und versuchen Sie das Backup erneut.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Beim Backup ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Prüfen Sie alle Verbindungen und versuchen Sie das Backup erneut.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>Die Importdatei ist möglicherweise beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Bitte prüfen Sie die Datei und versuchen Sie erneut zu importieren.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>Die Wiederherstellungsdatei ist möglicherweise beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Prüfen Sie die Datei und versuchen Sie erneut wiederherzustellen.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Schließen Sie ein anderes USB-Speichergerät an und versuchen Sie das Backup erneut.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Alle Benutzer – einschließlich des aktuell aktiven Benutzers – könnten ersetzt oder entfernt werden.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Waage zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Möchten Sie die Waage wirklich zurücksetzen, alle Benutzerdaten löschen und die Konfiguration auf die Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Möchten Sie das Speichern der Supportdatei wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Installationswarnung</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>Die Software-Update-Datei ist nicht mit dieser Waage kompatibel und kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Bitte wählen Sie eine geeignete Datei und versuchen Sie das Update erneut.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>Das ausgewählte Software-Update ist für diese Waage nicht zulässig und kann nicht installiert werden.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Wählen Sie eine andere Datei und versuchen Sie das Software-Update erneut.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Etwas ist schiefgelaufen!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>Die Softwarewiederherstellung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>Sie können versuchen, erneut ein Software-Update auszuführen.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Warnung Software-Downgrade</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>Sie haben ein Downgrade der Software gewählt.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Alle Einstellungen und Daten gehen verloren.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Möchten Sie trotzdem ein Downgrade durchführen?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Bitte schließen Sie ein USB-Speichergerät an.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Software wird aktualisiert</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Software wird aktualisiert......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Dateiexport auf USB-Speicher nicht möglich.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Bitte schließen Sie einen anderen USB-Speicher an und versuchen Sie erneut auszugeben.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Druckproblem</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Beim Drucken ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Drucken nicht möglich.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Drucken wird wiederholt, bitte warten...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Übertragungsproblem</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Übertragung wird wiederholt, bitte warten...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Backup abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Möchten Sie das Sichern der Reparaturdaten wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Abbruch, bitte warten...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Touchscreen-Update</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Exporttest fehlgeschlagen</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Dateien können nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Prüfungsproblem</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>Die Dateiservereinstellungen können nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Netzwerk inaktiv</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Schalten Sie Ethernet EIN, wenn Sie die Dateiservereinstellungen speichern und mit dem Dienst arbeiten möchten.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Software-Downgrade</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Bei der Datenmigration ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Möchten Sie den Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>Das Passwort ist nach dem Speichern inaktiv.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Bluetooth-Verbindungsanfrage</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Ein Gerät möchte sich mit der Waage verbinden.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Bitte prüfen Sie den Kopplungscode und starten Sie den Verbindungsvorgang.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Prüfen Sie Konfiguration und Verbindungsstatus des Dateiservers.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Der Ergebniswert „Null“ liegt außerhalb des Akzeptanzbereichs. Das Ergebnis wurde von der Statistik ausgeschlossen.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Der Ergebniswert liegt außerhalb des festgelegten Akzeptanzbereichs. Das Ergebnis wurde von der Statistik ausgeschlossen.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Der Gewichtswert „Null“ liegt außerhalb des Akzeptanzbereichs. Das Ergebnis wurde von der Statistik ausgeschlossen.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Der Gewichtswert liegt außerhalb des festgelegten Akzeptanzbereichs. Das Ergebnis wurde von der Statistik ausgeschlossen.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Akzeptanzbereich:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>Sie haben soeben Ergebnis 999 hinzugefügt.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>Sie haben soeben Tara 999 hinzugefügt.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>Die Speichergrenze für Ergebnisse ist erreicht.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>Die Speichergrenze für Tarawerte ist erreicht.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>Eine „Proben-ID“ mit diesem Wert existiert bereits.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; „%1“.</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Bitte geben Sie einen anderen Wert ein.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 läuft.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>Die automatische Justierung nach dem Nivellieren kann nicht starten.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Bitte drehen Sie die Klemmen wie angezeigt in die Ausgangsposition zurück, bevor Sie den Abbruch bestätigen.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Bitte drehen Sie den Fuß in die unterste Position, bevor Sie den Abbruch bestätigen.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>Überlast</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>Unterlast</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Alle Differenzen wurden berechnet.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(%1/%2 Proben).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Noch nicht alle Differenzen wurden berechnet.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(%1/%2 Proben nicht abgeschlossen).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Alle Differenzen wurden berechnet (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Wenn die Probe weiter bearbeitet werden muss, tippen Sie auf „+“, um eine weitere Rückwägung hinzuzufügen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>den Ausdruck</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>den Dateiexport</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>Das Gerät wird bei der Ausgabe derzeit für %1 verwendet.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Wenn Sie das Gerät entfernen, ist die Funktion „%1“ nicht verfügbar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>„%1“ wird bei der Ausgabe derzeit für die Datenübertragung verwendet.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Wenn Sie den Dienst AUSschalten und die Änderungen speichern, wird die Funktion „Daten übertragen“ automatisch AUSgeschaltet.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>„%1“ wird bei der Ausgabe derzeit für den Dateiexport verwendet.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Wenn Sie den Dienst AUSschalten und die Änderungen speichern, wird die Funktion „Datei exportieren“ automatisch AUSgeschaltet.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>Der Port „%1“ wird bereits von einem anderen Dienst verwendet und kann nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Bitte geben Sie eine andere Nummer ein.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>USB-RS232-Wandler</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 ist bereits für die Schnittstelle %2 konfiguriert.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Wenn Sie das neue Gerät mit der Schnittstelle %1 verwenden möchten, weisen Sie dem vorhandenen %2 eine andere Schnittstelle zu oder wählen Sie „%3“.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Wenn Sie den neuen Dienst mit der Schnittstelle %1 verwenden möchten, weisen Sie dem vorhandenen %2 eine andere Schnittstelle zu oder wählen Sie „%3“.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 ist bereits für die USB-Schnittstelle konfiguriert.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Wenn Sie den neuen Dienst mit der USB-Schnittstelle verwenden möchten, weisen Sie dem vorhandenen Dienst eine andere Schnittstelle zu oder deaktivieren Sie ihn.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>Nullstellen ist nicht möglich.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Verringern Sie das Gewicht auf der Waagschale.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Erhöhen Sie das Gewicht auf der Waagschale.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>Das Gewicht liegt über der Grenze des Einschalt-Nullstellbereichs.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>Das Gewicht liegt unter der Grenze des Einschalt-Nullstellbereichs.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Gewicht außerhalb des Nullstellbereichs</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Gewicht außerhalb des Tarierbereichs</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>Das Gewicht liegt über der Grenze des Nullstellbereichs.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>Das Gewicht liegt unter der Grenze des Nullstellbereichs.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>Das Gewicht liegt über der Grenze des Tarierbereichs.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>Das Gewicht liegt unter der Grenze des Tarierbereichs.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Tarieren ist nicht möglich.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Ein Gerät desselben Typs ist bereits angeschlossen und betriebsbereit.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Wenn Sie das neue Gerät (%1) verwenden möchten, trennen Sie beide Geräte und schließen Sie das neue wieder an.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Servicecode</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>Neues Passwort und bestätigtes Passwort stimmen nicht überein.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>Die Funktion ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Bitte schalten Sie die Benutzerverwaltung EIN, wenn Sie mit der Funktion arbeiten möchten.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>Die Änderungen werden nach dem Speichern des Bereichs der allgemeinen Einstellungen übernommen.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Messung abbrechen</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Schließen Sie die laufende Arbeit ab oder beenden Sie sie, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Möchten Sie Ihre Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Schnittstelle in Verwendung</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Gerät bereits konfiguriert</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Bitte geben Sie diesen Code an Ihren QUORBEL PRALDE Servicepartner weiter.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Bitte geben Sie ein korrektes Passwort ein.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Unzulässiger Name</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>„Service“ und „System“ sind als Benutzername nicht zulässig.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Zeitsynchronisation</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Schalten Sie Ethernet EIN, wenn Sie mit der Funktion arbeiten möchten.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Letztes Ergebnis löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Möchten Sie das zuletzt hinzugefügte Ergebnis wirklich aus der Liste löschen?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Serie stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Möchten Sie die laufende Serie wirklich stoppen?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Hinweis: Ihre hinzugefügten Ergebnisse gehen verloren.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Möchten Sie den Identifikationszähler wirklich auf den Standardwert zurücksetzen?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>Der in den Anwendungseinstellungen festgelegte Zählerwert wird übernommen.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Wert außerhalb des Akzeptanzbereichs</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Speichergrenze erreicht</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Vorhandener Wert</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>Justierung kann nicht starten</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Libellenzentrierung</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>Die Libellenzentrierung stellt die exakte Mittelposition der Libellenblase ein und korrigiert mögliche Verschiebungen.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Befolgen Sie die Anweisungen sorgfältig.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Hinweis: Führen Sie die Justierung nur aus, wenn die Nivellierhilfe nicht korrekt funktioniert.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Libellenzentrierung abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Möchten Sie die Libellenzentrierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>Der Nivelliersensor wird auf seinen vorherigen Zustand zurückgesetzt.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Möchten Sie die Dichtemessung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Möchten Sie die Auffüllmessung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Möchten Sie die Messung des dynamischen Wägens wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>Die Messung des dynamischen Wägens wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Negatives Gewicht</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Negative Gewichtswerte können nicht ausgegeben oder zu den Ergebnissen hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Messung stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Möchten Sie die laufende Rückwägemessung wirklich stoppen?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Hinweis: Ihre erfassten Werte gehen verloren.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Messung abschließen</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>Die Differenz wurde noch nicht berechnet.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Möchten Sie die laufende Rückwägemessung wirklich abschließen?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Proben abgeschlossen</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Prüfen Sie die Ergebnisse und schließen Sie das Differenzwägen ab.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Fügen Sie bei Bedarf zusätzliche Proben oder Rückwägungen zu ausgewählten Proben hinzu und fahren Sie mit der Wägereihenfolge fort.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Differenzwägen abschließen</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Möchten Sie die laufende Differenzwägung wirklich abschließen?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Vor dem Abschließen:&lt;br&gt;&lt;/br&gt;Prüfen Sie die Ergebnisse. Fügen Sie bei Bedarf zusätzliche Proben oder Rückwägungen zu ausgewählten Proben hinzu und fahren Sie mit der Wägereihenfolge fort.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Verschüttungskorrektur fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Instabiles Gewicht.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>Das Anfangsgewicht konnte nicht korrigiert werden.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Probe abgeschlossen</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Auto-Nullstellung aktiv</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>Die Funktion „Auto-Nullstellung“ ist derzeit aktiv.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Wenn Sie die Funktion „Verschüttungskorrektur“ verwenden und fortfahren, wird die Funktion „Auto-Nullstellung“ automatisch deaktiviert.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Verschüttungskorrektur aktiv</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>Die Funktion „Verschüttungskorrektur“ ist derzeit aktiv.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Wenn Sie die Funktion „Auto-Nullstellung“ verwenden und fortfahren, wird die Funktion „Verschüttungskorrektur“ automatisch deaktiviert.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Messreihe aktiv</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>Die Funktion „Messreihe“ ist derzeit aktiv.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Wenn Sie den Übernahmemodus „Kontinuierlich“ verwenden und fortfahren, wird die Funktion „Messreihe“ deaktiviert.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Kontinuierlicher Modus ausgewählt</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>Der Gewichtsübernahmemodus „Kontinuierlich“ ist derzeit ausgewählt.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Wenn Sie die Funktion „Messreihe“ verwenden und fortfahren, wird der Gewichtsübernahmemodus auf „Stabil“ gesetzt.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Kopplung / Verbindung mit dem Gerät ist nicht möglich.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Sluvor-Test</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>Der Sluvor-Test läuft ...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Bitte starten Sie die Waage nach Abschluss des Sluvor-Tests neu!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Lizenzvertrag (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>Sie müssen den Quorbel-Pralde Endbenutzer-Lizenzvertrag (EULA) für die Software akzeptieren, um die Waage zu verwenden.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Änderung der zugewiesenen Gruppe</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>Sie sind derzeit angemeldet und haben Ihre zugewiesene Gruppe geändert.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>Nach dem Speichern der Benutzereinstellungen werden Sie automatisch abgemeldet.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>Die Änderungen werden nach der Anmeldung übernommen.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Fehlermanagement</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>Die Funktion ermöglicht Benutzern mit dem Zugriffsrecht „Tests konfigurieren“, eine Anzahl zulässiger fehlgeschlagener Tests festzulegen, bevor die Waage automatisch gesperrt wird.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Nicht implementierte Funktion</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Diese Funktion ist noch nicht implementiert! Sie wird später implementiert.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Benutzerverwaltung deaktivieren</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>Sie werden automatisch abgemeldet.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>Die Funktion „Waage sperren“ ist dann nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Kommunikation sperren</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Alle Schnittstellen werden gesperrt und angeschlossene Geräte, Dienste oder externe Systeme stehen nicht mehr zur Verfügung.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Alle Einstellungen und Funktionen zur Kommunikation der Waage werden ausgeblendet.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Benutzerverwaltung aktiv</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>Sie sind jetzt als Benutzer „Administrator“ angemeldet und haben Zugriff auf alle Systembereiche.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>Die Einstellungen der Benutzerverwaltung finden Sie im Menübereich. Es wird empfohlen, ein Passwort für den Benutzer „Administrator“ festzulegen.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Kalibrierung abgelaufen</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>Die Funktion sperrt die Waage, sobald der Kalibrierschein der Waage abgelaufen ist.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Gerät löschen</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Mögliche Beschädigung des Geräts</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>Wenn Sie „Zweitanzeige“ auswählen, stellen Sie zuerst sicher, dass kein anderes Gerät an der RS232-Schnittstelle angeschlossen ist.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Andere Geräte könnten durch die Spannung beschädigt werden.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Drucktest fehlgeschlagen</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>Die Testseite kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Bitte prüfen Sie Konfiguration und Verbindungsstatus des Druckers und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>wird derzeit von folgenden Geräten/Diensten verwendet.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Wenn Sie die Schnittstelle AUSschalten und die Änderungen speichern, werden die Geräte aus der Liste entfernt und die Dienste automatisch deaktiviert.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Dienst in Verwendung</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Port in Verwendung</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Wert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>Der Wert liegt außerhalb des Bereichs und kann nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Gültiger Bereich:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Gewicht außerhalb des Einschalt-Nullbereichs</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Ein Gerät desselben Typs ist bereits konfiguriert und betriebsbereit.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Wenn Sie das neue Gerät verwenden möchten, fahren Sie mit der Konfiguration fort.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>Das neue Gerät ist nach dem Speichern betriebsbereit. Das vorhandene Gerät wird automatisch ersetzt.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Gerät nicht erkannt</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>Das Format des angeschlossenen Geräts wird nicht unterstützt. Das Gerät kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Zurücksetzen des Passworts anfordern</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Sie erhalten ein temporäres Passwort.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>Die Einstellungen sind gespeichert und werden noch übernommen.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test fällig - Empfindlichkeit</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test fällig - Wiederholbarkeit</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test fällig - Exzentrizität</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Justierung fällig - Intern</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test bald fällig - Empfindlichkeit</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test bald fällig - Wiederholbarkeit</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test bald fällig - Exzentrizität</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>%1 ist bald fällig.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Es gibt ungespeicherte Daten. Der Test kann nicht gestartet werden. Bitte speichern Sie die Änderungen, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>Der Test läuft bereits.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>Sie werden alle %1 Stunden erinnert.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>Der Test kann nicht gestartet werden. Bitte speichern Sie Ihre Änderungen, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>%1 ist fällig.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Solange der Test nicht ausgeführt ist, können Sie mit keiner Wägeanwendung arbeiten.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Solange die Waage nicht nivelliert ist, können Sie keine Gewichtswerte für die Arbeit erfassen und verwenden.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Test bald fällig</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Test fällig</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Waage nicht nivelliert</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>Die Waage ist nicht nivelliert.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Bitte nivellieren Sie die Waage, bevor Sie mit der Arbeit fortfahren.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>Die bisherigen Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Wenn Sie den neuen Dienst mit der USB-Schnittstelle verwenden möchten, weisen Sie dem vorhandenen Gerät eine andere Schnittstelle zu oder löschen Sie es.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Einstellungen nicht übernommen</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>Das Netzwerk hat die Ethernet-Einstellungen nicht angenommen.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>Die Prüfung der Software-Update-Datei wurde nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Aktuelle Software</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Prüfung abgeschlossen</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>Die Software kann installiert werden</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Installation abgeschlossen</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Installierte Software</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Installationsstatus</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>System wird installiert...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>System installiert</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Systeminstallation</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Subsysteme werden geladen...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Subsysteme geladen</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Subsysteme laden</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Daten werden migriert</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Daten migriert</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Datenmigration</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> Proben</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> Probe</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Bitte schließen Sie das Gerät über USB an.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>Zum Zurücksetzen des Passworts muss der QUORBEL PRALDE Service kontaktiert werden.&lt;br/&gt;&lt;br/&gt;Bitte geben Sie den Namen des Benutzers ein, der ein neues Passwort benötigt.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Nächste Anmeldung möglich in %1 s</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Automatische Abmeldung</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Abgerufenes Gewicht</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> Proben</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> Probe</translation>
    </message>
</context>
</TS>
