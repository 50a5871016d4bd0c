<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Regolazioni</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Eventi di avvio</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informazioni bilancia</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Informazioni su assistenza e supporto</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Identificazione bilancia</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Utente connesso</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Software – rilevante OIML</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Software - Altro</translation>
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
        <translation>Rete</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Informazioni sulle licenze</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Informazioni di assistenza</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Contatto assistenza</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Richiesta di assistenza</translation>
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
        <translation>Aiuto livellamento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Blocca bilancia</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Aiuto livellamento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Connessione al dispositivo, attendere...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Ricerca dispositivi...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> campioni</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> campione</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> completato/i</translation>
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
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>Il contratto di licenza può essere consultato in qualsiasi momento in Informazioni bilancia.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Una copia è inoltre allegata alla documentazione fornita con la bilancia.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Accetto i termini del contratto di licenza</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>campioni</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>campione</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfacce</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Dispositivi /
Stampanti</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Pesata / Qualità</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Pubblicazione</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Data / Ora / Lingua</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Schermo / Glimbar / Suono</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Schermo / Suono</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Eseguire regolazioni</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Eseguire test</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configurare applicazioni</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Annullare risultati</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Visualizzare cronologia</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Gestione qualità</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Attivo (tutti)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Utenti assegnati</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Diritti di attività</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Eseguire applicazioni</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Diritti di configurazione generale</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caratteri - Nome univoco</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n ora prima del test</numerusform>
            <numerusform>%n ore prima del test</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Immediato</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automatico, stabile (zero escluso)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automatico, stabile (zero incluso)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automatico, stabile</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Zero escluso</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Zero incluso</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Cavo scollegato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Lettore di codici a barre</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Secondo display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Invio al cursore</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servizio QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Bilancia Trovanelle</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Convertitore USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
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
        <translation>7/Pari</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Dispari</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Nessuna</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Nessuna</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Comandi Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Comandi Dazudorez 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>SPAZIO</translation>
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
        <translation>Invio</translation>
    </message>
    <message>
        <source>QZ-KVEL</source>
        <translation>QZ-KVEL</translation>
    </message>
    <message>
        <source>Classic balances</source>
        <translation>Bilance classiche</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Impostazioni bilancia</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Impostazioni applicazione</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Impostazioni qualità</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Proprio</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesata</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Conteggio pezzi</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesata percentuale</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulazione</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesata dinamica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesata differenziale</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Controllo pipette</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesata di controllo</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Moltiplicazione per fattore libero</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Divisione per fattore libero</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Test di routine</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalizzazione</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ripesata</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test di sensibilità</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test di ripetibilità</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test di eccentricità</translation>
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
        <translation>Regolazione esterna</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Regolazione interna</translation>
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
        <translation>Regolazione touch screen</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>Regolazione livellamento E</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Test motore di regolazione</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive in modalità utente</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profilo 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profilo 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>Intervallo di accettazione in ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesata</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Pesata
percentuale</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Formula-
zione</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Pesata
dinamica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Pesata
differenziale</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Controllo
pipette</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Pesata di
controllo</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Pesata con
fattore</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalizzazione</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Ripe-
sata</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Ripetibi-
lità</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Eccentricità</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>Esterna
(OFF)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Interna
(OFF)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Tutto OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Nome campo</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Valore precedente</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nuovo valore</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Regolazione centro livella eseguita</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Regolazione centro livella annullata</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Password utente modificata</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Reset bilancia</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Data/Ora modificata</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Formato data e ora modificato</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Formato data/ora</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Utente creato</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Utente eliminato</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Utente modificato</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Gruppo assegnato</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Lingua utente</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Eseguire applicazioni</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Eseguire regolazioni</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Eseguire test</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configurare applicazioni</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Visualizzare cronologia</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Annullare risultati</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Gestione qualità</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ripesata</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesata di controllo</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesata differenziale</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesata dinamica</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Pesata con fattore</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulazione</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesata percentuale</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Controllo pipette</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalizzazione</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesata</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Gruppo modificato</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Regolazione modificata</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profilo di pesata</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Strategia di regolazione</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Regolazione esterna</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Regolazione interna</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Stato limite di controllo</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite di controllo</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite di avvertimento</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Stato limite di avvertimento</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestione errori</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Avvio dopo variazione di temperatura</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Avvio dopo livellamento</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Avvio dopo accensione</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Calendario di pianificazione</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>state</source>
        <translation>stato</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Giorni preferiti</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Stato gestione errori</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Stato pianificazione</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Tipo di pianificazione</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Giorno preferito</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Ricorrenza del giorno</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Test di routine modificato</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Test di routine</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test di sensibilità</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tara contenitore</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Punto di prova 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Stato punto di prova 2</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Punto di prova 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test di ripetibilità</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Numero di ripetizioni</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test di eccentricità</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Peso di prova creato</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso di prova</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Peso di prova eliminato</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Peso di prova modificato</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Nome peso di prova</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID peso di prova</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID set di pesi</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso effettivo</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Stato prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Pesi di prova</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Profilo di pesata modificato</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Stato profilo di pesata %1</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome profilo</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stato peso netto minimo</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso netto minimo</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Modalità di pesata</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensazione deriva dello zero</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Rilascio del valore</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Leggibilità display</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Stato indicatore</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Testo indicatore</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Colore indicatore</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Stato certificato di calibrazione</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID certificato di calibrazione</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data di calibrazione</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Data e ora modificate</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Gestione utenti attivata</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Gestione utenti disattivata</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Bilancia bloccata da test di routine</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Bilancia bloccata da regolazione</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Bilancia bloccata dall&apos;utente</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Bilancia sbloccata</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Regolazione centro livella</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Accensione bilancia</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Nessuna preferenza</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliero</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Ogni 2 settimane</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestrale</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrale</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Due volte l&apos;anno</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuale</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Veloce e affidabile</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Affidabile</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Molto affidabile</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Nessuna regolazione</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosaggio</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modalità sensore</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connessione fisica</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/Parità</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flusso dati</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nome prodotto</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Pubblica / Avvia / Procedi</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Connessione fisica</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Strategia di regolazione</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Nessuna regolazione</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Regolazione esterna</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Regolazione interna</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Controllo</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Avvertimento</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Limite di controllo in %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Limite di avvertimento in %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Gestione errori</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>La funzione blocca automaticamente la bilancia quando la regolazione non riesce.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>La funzione non è disponibile.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Attivare la gestione utenti per lavorare con la funzione.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Variazione di temperatura</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Ora (pianificata)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Livellamento</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Proprio</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specifica</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Gestio-
ne</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Regolazione esterna</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Regolazione interna</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestione</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configurazione report</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configurazione principale</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profilo di pesata</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso netto minimo</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Intestazione e piè di pagina</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informazioni bilancia</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informazioni qualità</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Bilancia regolata</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura cella</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Inizio regolazione</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID peso di prova</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso effettivo</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID set di pesi</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo peso di prova</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite di avvertimento</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite di controllo</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Deviazione test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Risultato test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Deviazione test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Risultato test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Regolazione esterna</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Regolazione interna</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Regolazione di assistenza</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superato (avvertimento)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Annullato (dall&apos;utente)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Annullato (precarico non valido)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Annullato (deriva eccessiva)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Annullato (peso instabile)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinato</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Non eseguito</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Variazione di temperatura</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Ora (pianificata)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Livellamento</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Regolazione di assistenza esterna della sensibilità</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>Regolazione di assistenza esterna della linearità a 3 punti</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>Regolazione di assistenza esterna della linearità a 5 punti</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Regolazione utente interna della sensibilità</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>Regolazione utente interna a 3 punti</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Regolazione di assistenza interna della sensibilità</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>Regolazione di assistenza interna della linearità a 3 punti</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Regolazione di assistenza standard</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Proprio</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fuori dai limiti di avvertimento</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non superato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificazioni</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nessun risultato.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostra elementi precedenti</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostra elementi successivi</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> differenza</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> differenze</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> campione</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> campioni</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Media x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Dev. standard relativa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Unità della differenza</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Percentuale (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Percentuale assoluta (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>Contenuto di umidità ATRO (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>Contenuto secco ATRO (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% cifre decimali</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valore della differenza</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Senza segno (valore assoluto)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Con segno</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Ripesate</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 per campione</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Sequenza di pesata</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Prima i pesi iniziali</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Campione per campione</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>La navigazione verso qualsiasi campione è sempre possibile.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Modalità di avvio</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automatico – Dopo 3 secondi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesata</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>Formato ID</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automazione</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulazione</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesata dinamica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesata differenziale</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesata di controllo</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalizzazione</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ripesata</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Configurazione pesata</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configurazione report</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configurazione principale</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Target e tolleranze</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso target</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolleranze</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Timestamp]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Serie / Statistica</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Peso informativo</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profilo di pesata</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso netto minimo</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Modalità di acquisizione del peso</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Serie di misure</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Calcoli statistici</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Intervallo di accettazione</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Zero automatico</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Tara automatica</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Tara preimpostata</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Recall weight</source>
        <translation>Richiama peso</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Intestazione e piè di pagina</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informazioni bilancia</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informazioni qualità</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informazioni attività</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Informazioni dettagliate risultato</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>Modalità omologata</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Regolazione interna - Opzioni di fine</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Forza regolazione (senza test &apos;As found&apos;)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Termina senza regolare</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Giorni preferiti</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Pianificazione - Eventi di avvio</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Pianificazione - Calendario</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Avvio dopo variazione di temperatura</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Avvio dopo livellamento</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Avvio dopo accensione</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Zero automatico - Soglia in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Unità zero automatico</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Risultato intermedio</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ripesata</translation>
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
        <translation>Non OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inferiore al peso netto minimo</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Escluso dalla statistica</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stato risultato</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso lordo</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stato peso netto minimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Tara contenitore</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Unità della differenza</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% cifre decimali</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Senza segno</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Con segno</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valore della differenza</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valori iniziali per la pesata</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Avvia serie di misure</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Avvia misura</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Posizionare il campione da accettare</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Posizionare il campione e accettare</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Acquisizione peso...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Posizionare il campione trattato da accettare</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Posizionare il campione trattato e accettare</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Verificare i valori e completare per visualizzare il risultato</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Continua misura e serie</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Continua misura</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continua serie di misure</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Avvia misura successiva</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite di memoria raggiunto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Elimina ultimo valore</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Preparazione dati di backup, attendere...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Backup dati di riparazione</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Esportazione dati di backup, attendere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Backup dati di riparazione</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nome e percorso del file</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Eliminare i file in questo percorso e riprovare!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Menu bilancia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Lettore di codici a barre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connessione fisica</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identificazione dispositivo</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Codice di associazione</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Procedere per accettare il codice di associazione.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Nessun dispositivo trovato.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Assicurarsi che il dispositivo da aggiungere e connettere sia rilevabile e nel raggio d&apos;azione.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Identificazione Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Dispositivo Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Dispositivo Bluetooth</translation>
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
        <translation>Identificazione Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>Nessun dispositivo/servizio disponibile</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Separatore di campo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Modalità di acquisizione del peso</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>%1 % del valore target</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Soglia di controllo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso target in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolleranze in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolleranza in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolleranza in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Toll.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Toll.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Toll.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingThresholdSettingPresenter_C</name>
    <message>
        <source>Check threshold</source>
        <translation>Soglia di controllo</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>In % del valore target</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Stato valore non definito</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Valore sotto tolleranza</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valore in tolleranza</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Valore sopra tolleranza</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Pubblicazione...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Posizionare il campione successivo per aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Posizionare il campione per aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Posizionare il campione successivo e aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Posizionare il campione e aggiungere il risultato</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Avvia serie di misure</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continua serie di misure</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Rimuovere il campione</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite di memoria raggiunto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nome peso di prova</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Nessun peso di prova adatto disponibile.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Definire almeno 2 pesi di classe %1 o superiore</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Pesi di prova (%1 o superiore)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Descrizione 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descrizione 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Descrizione 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Informazioni titolo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informazioni bilancia</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informazioni attività</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Controllo</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Avvertimento</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Limite di controllo in </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Limite di avvertimento in </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>Unità limite di controllo / avvertimento ±</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Elimina pesi di prova</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Densità liquido ausiliario in g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nome liquido ausiliario</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Acqua distillata</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Liquido ausiliario</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Densità liquido</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Densità solido</translation>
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
        <translation>Non OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inferiore al peso netto minimo</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Escluso dalla statistica</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stato risultato</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Peso in aria</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Peso nel liquido</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Volume campione</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nome liquido ausiliario</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Densità liquido ausiliario</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso netto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso lordo</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stato peso netto minimo</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Acqua distillata</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n cifra decimale</numerusform>
            <numerusform>%n cifre decimali</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Risultato densità</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatura in °C</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Solido</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquido</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Tipo di determinazione</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 cifre decimali</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 cifra decimale</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 cifre decimali</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 cifre decimali</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 cifre decimali</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 cifre decimali</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Risultato densità</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valori iniziali per la pesata</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Acqua distillata</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Liquido ausiliario</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Densità liquido ausiliario</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Avvia serie di misure</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Avvia misura</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Preparare la bilancia e accettare per tarare</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Posizionare il campione sul piatto e accettare</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Posizionare il campione nel liquido ausiliario e accettare</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Avvia misura successiva</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continua serie di misure</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite di memoria raggiunto</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Acqua distillata</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Preparazione</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Peso in aria</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Peso nel liquido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 caratteri</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsSettingPresenter_C</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Campione</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valore predefinito</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Timestamp]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Valore automatico</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Richiesta di inserimento</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 caratteri</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Codice di associazione</translation>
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
        <translation>8/Nessuna</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Nessuna</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Pari</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Dispari</translation>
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
        <translation>Nessuno</translation>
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
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Pubblica / Avvia / Procedi</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fine riga</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bit e parità</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flusso dati</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit di stop</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation>Campioni aggiuntivi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caratteri - Valore univoco</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Pesate iniziali completate</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Tutti i valori di peso iniziale sono stati raccolti.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Procedere con le pesate finali.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>Se necessario, toccare &quot;+&quot; per aggiungere campioni aggiuntivi.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Escluso dalla statistica</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stato risultato</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Non OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Differenza %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso lordo</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stato peso netto minimo</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inferiore al peso netto minimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Iniziale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificazioni</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> completato/i</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nessun risultato.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostra elementi precedenti</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostra elementi successivi</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> differenza</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> differenze</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Media x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Dev. standard relativa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Iniziale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Cerca:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Trovato in: %n numero campione</numerusform>
            <numerusform>Trovato in: %n numeri campione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID campione</numerusform>
            <numerusform>%n ID campione</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Nessun risultato di ricerca.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostra elementi precedenti</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostra elementi successivi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Escluso dalla statistica</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stato risultato</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Non OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Differenza %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso lordo</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stato peso netto minimo</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inferiore al peso netto minimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostra elementi precedenti</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostra elementi successivi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Nessuna voce.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Campioni – Non completati (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Continua con la misura</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Procedi alla misura</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Nessun risultato di ricerca.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Cerca:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Trovato in: %n numero campione</numerusform>
            <numerusform>Trovato in: %n numeri campione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID campione</numerusform>
            <numerusform>%n ID campione</numerusform>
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
        <translation>Tara, iniziale</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Iniziale</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Tara, iniziale, finale</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Iniziale, finale</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Tara, iniziale, finale 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Iniziale, finale 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Tara, iniziale, finale 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Iniziale, finale 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Tara, iniziale, finale 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Iniziale, finale 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Reimposta tutti i valori di peso misurati</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 campioni selezionati</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Nessuna voce.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostra elementi precedenti</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostra elementi successivi</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Cerca:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Trovato in: %n numero campione</numerusform>
            <numerusform>Trovato in: %n numeri campione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID campione</numerusform>
            <numerusform>%n ID campione</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Nessun risultato di ricerca.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostra elementi precedenti</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostra elementi successivi</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Iniziale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Escluso dalla statistica</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stato risultato</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Non OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Differenza %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso netto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso lordo</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stato peso netto minimo</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inferiore al peso netto minimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Cerca in ID o numero campione</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Cerca in numero campione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 per campione</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Ripesate</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 aggiunto/i</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Sequenza di pesata</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Campione per campione</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Prima i pesi iniziali</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Correzione perdite</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tara contenitore</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Unità della differenza</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% cifre decimali</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valore della differenza</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Con segno</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Senza segno</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valori iniziali per la pesata</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Nessun dispositivo/servizio di pubblicazione configurato o attivato. Non è possibile pubblicare i risultati della pesata differenziale.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Completa pesata differenziale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Preparare i campioni e avviare la pesata differenziale</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Continua pesata differenziale</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Verificare i risultati e completare la pesata differenziale</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Posizionare il campione %1 e accettare</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Posizionare il campione %1 da accettare</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Posizionare il campione trattato %1 (%2) e accettare</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Posizionare il campione trattato %1 (%2) da accettare</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Posizionare il campione trattato %1 e accettare</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Posizionare il campione trattato %1 da accettare</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Rimuovere il campione e procedere</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Rimuovere il campione per procedere</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Acquisizione peso...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Rimuovere il campione per applicare la correzione perdite</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Rimuovere il campione per applicare la correzione perdite e procedere</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Applicazione correzione perdite...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Correzione perdite applicata – Procedere</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Correzione perdite non riuscita – Procedere</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Verificare il risultato – Rimuovere il campione e procedere</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Verificare il risultato – Rimuovere il campione per procedere</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Peso iniziale (grezzo)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Peso iniziale (corretto)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Campioni completati (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Campione per campione</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Prima i pesi iniziali</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Aggiungi campione</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Elimina ultimo valore</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n campione</numerusform>
            <numerusform>%n campioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Separatore decimale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Carattere di fine riga</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Separatore di campo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Invio al cursore</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Solo valori negativi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Durata della misura in secondi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Tara campione</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>La bilancia viene tarata automaticamente dopo il risultato quando il campione viene rimosso dal piatto di pesata.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>Dopo 3 secondi</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Durata della misura</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Modalità di avvio</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valori iniziali per la pesata</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Serie / Statistica</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Tara campione</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Alla rimozione del campione</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Automazione generale della pesata</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione per avviare la serie di misure</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione per avviare la misura</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione e avviare la serie di misure</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione e avviare la misura</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione per continuare la serie di misure</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione per continuare la misura</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione e continuare la serie di misure</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione e continuare la misura</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione per avviare la misura successiva</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Posizionare il campione e avviare la misura successiva</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Acquisizione peso dinamico...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite di memoria raggiunto</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Posizionare il campione per avviare la misura successiva</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Posizionare il campione e avviare la misura successiva</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Posizionare il campione per avviare la serie di misure</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Posizionare il campione e avviare la serie di misure</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Posizionare il campione per avviare la misura</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Posizionare il campione e avviare la misura</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>second</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Risultato finale</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Rimuovere il campione per terminare e tarare</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Test di eccentricità</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Punto di prova</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Posizionare il peso di prova - Centro del piatto</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Posizionare i pesi di prova e confermare - Centro del piatto</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Posizionare il peso di prova - Angolo in alto a sinistra</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Posizionare i pesi di prova e confermare - Angolo in alto a sinistra</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Posizionare il peso di prova - Angolo in basso a sinistra</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Posizionare i pesi di prova e confermare - Angolo in basso a sinistra</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Posizionare il peso di prova - Angolo in alto a destra</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Posizionare i pesi di prova e confermare - Angolo in alto a destra</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Posizionare il peso di prova - Angolo in basso a destra</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Posizionare i pesi di prova e confermare - Angolo in basso a destra</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Posizione di prova</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Svuotare il piatto di pesata</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test in corso, attendere...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuori dall&apos;intervallo di tara</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso di prova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nessun peso di prova adatto disponibile</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Preparare il peso di prova e avviare</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Preparare i pesi di prova e avviare</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Svuotare il piatto di pesata per visualizzare il risultato</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Svuotare il piatto di pesata e confermare per visualizzare il risultato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Righe vuote</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 caratteri</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Contattare il proprio rappresentante dell&apos;assistenza.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Se il problema persiste, contattare il proprio rappresentante dell&apos;assistenza.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Verificare tutti i collegamenti e riprovare a pubblicare.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Spazio di memoria libero insufficiente sul dispositivo di memoria USB.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>Impossibile esportare il file.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Collegare un&apos;altra memoria USB e riprovare a pubblicare.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Il dispositivo di memoria è probabilmente protetto da scrittura.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Impossibile esportare il file sulla memoria USB.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Verificare la memoria e la cartella e riprovare a pubblicare.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Il dispositivo di memoria o la cartella di esportazione sono probabilmente protetti da scrittura.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>Impossibile esportare il file sul file server.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Si è verificato un problema durante l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Impossibile trasferire i dati a Invio al cursore.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Impossibile trasferire i dati a QZ-KVEL.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Impossibile trasferire i dati a Bilancia Trovanelle.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Si è verificato un problema durante il trasferimento dei dati.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Impossibile stampare.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>Impossibile stampare sulla stampante USB.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>Impossibile stampare sulla stampante di rete.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Si è verificato un problema durante la stampa.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Errore critico</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Errore non critico</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Comunicazione con il ponte di pesata impossibile</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Comunicazione con il sensore di livellamento impossibile</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Eccezione software imprevista</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Errore sensore di livello</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Impossibile determinare il livello della bilancia.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Memoria dati difettosa.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Memoria di programma difettosa.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Dati cella errati.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Errori relativi all&apos;orologio</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Schermatura non montata correttamente rispetto ai connettori</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Marca della cella di carico errata.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Set di dati di tipo errato.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Nessuna regolazione standard.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Sensore di temperatura difettoso.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Autenticazione metrologicamente rilevante errata.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Impossibile comunicare con il ponte di pesata.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Impossibile comunicare con il paravento.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Dati di tipo danneggiati.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Dati cella danneggiati.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Origine %1, evento %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Spegnere e riaccendere la bilancia.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Trasferimento non riuscito</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Stampa non riuscita</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Data e ora perse</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problema di avvio imprevisto</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Dati utente errati</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Errore di sistema</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Batteria tampone scarica.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Procedere per impostare data e ora.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Si è verificato un problema durante l&apos;avvio della bilancia.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Alcuni dati non sono stati letti correttamente dalla memoria.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Lo strumento verrà reimpostato e riavviato.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Dati utente danneggiati.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Alcune impostazioni utente non sono state lette correttamente.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Tipo di errore</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Applicazione impostazioni, attendere...</translation>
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
        <translation>Recupero configurazione di rete...</translation>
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
        <translation>Nome host</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Configurazione di rete</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Gateway predefinito</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Non assegnato</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nome host</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Configurazione di rete</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>Server DNS</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Gateway predefinito</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Lettore di codici a barre</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Invio al cursore</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servizio QZ-KVEL</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Bilancia Trovanelle</translation>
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
        <translation>Esporta dati e impostazioni</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nome e percorso del file</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Eliminare i file in questo percorso e riprovare!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Esporta dati e impostazioni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Esporta file</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Esporta in</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Separatore di campo</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Percorso del file</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Esporta in</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Preparazione dati, attendere...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Esporta dati e impostazioni</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Esportazione dati, attendere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unità peso nominale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Peso nominale in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Regolazione esterna</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Annullato ([peso instabile/dall&apos;utente])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Bilancia regolata</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura cella</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Inizio regolazione</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID peso di prova</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso effettivo</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID set di pesi</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo peso di prova</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Specifica</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Svuotare il piatto di pesata per visualizzare il risultato</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Regolazione in corso, attendere...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>In attesa di peso stabile...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Posizionare il peso di prova</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Posizionare i pesi di prova</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Peso di regolazione</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nessun peso di prova adatto disponibile</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Preparare il peso di prova e avviare</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Preparare i pesi di prova e avviare</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Svuotare il piatto di pesata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso di prova</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>in attesa di peso stabile</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Gestione errori</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Blocca bilancia dopo ... test non superati</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Inserire</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Nome condivisione</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenziali</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Nome dominio</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Nome dominio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Verifica impostazioni, attendere...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Nome server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Nome condivisione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Pubblica / Avvia / Procedi</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connessione fisica</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Mostra elementi precedenti</translation>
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
        <translation>Mostra elementi successivi</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> campione</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> campioni</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Totale netto</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Totale tara</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Totale lordo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Stato risultato</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Non OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso netto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso lordo</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stato peso netto minimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Nessun dispositivo/servizio di pubblicazione configurato o attivato. Non è possibile pubblicare i risultati della formulazione.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Completa formulazione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Avvia formulazione</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Posizionare il campione %1 e aggiungere il risultato</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Riempire fino al peso totale e confermare</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Continua formulazione</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite di memoria raggiunto</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Acquisizione peso...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Peso di riempimento</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 caratteri</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID bilancia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloccato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Modalità risparmio energetico</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Giorni lavorativi</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Inizio lavoro</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fine lavoro</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Inizio lavoro</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fine lavoro</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Impostazioni - Bilancia</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Impostazioni - Interfacce</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Impostazioni - Dispositivi / Stampanti</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Impostazioni - Servizi</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Cavo scollegato</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>Nessun dispositivo / stampante disponibile.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Toccare &quot;+&quot; per aggiungere e configurare dispositivi periferici.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servizio QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Bilancia Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Invio al cursore</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Lettore di codici a barre</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Secondo display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Dispositivo sconosciuto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Standby - Tempo di attesa in minuti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID bilancia</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Modalità risparmio energetico</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Inizio lavoro</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fine lavoro</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Giorni lavorativi</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestione utenti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Selezione peso di prova</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Pesi di prova con peso effettivo (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Selezione peso di prova (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Per data</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Per tecnico dell&apos;assistenza</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Per utente</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Data fine</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Data inizio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Filtra per data</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Data inizio</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Data fine</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Filtra per tecnico dell&apos;assistenza</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Filtra per utente</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (io)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Profilo di pesata</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso di prova</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Regolazione centro livella</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Accensione bilancia</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Gest. utenti attiva</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Gest. utenti inattiva</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Bilancia sbloccata</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Bilancia bloccata</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Trasferimento non riuscito</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Stampa non riuscita</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Data e ora perse</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problema di avvio imprevisto</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Dati utente errati</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Eccentricità</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Ripetibilità</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Cronologia regolazioni</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Utente: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Cronologia test</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Cronologia assistenza</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Tecnico dell&apos;assistenza: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro attività</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Cronologia aggiornamenti software</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Registro errori</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Intervallo di date</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Nessuna voce.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostra elementi successivi</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostra elementi precedenti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Cronologia test</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Cronologia regolazioni</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Cronologia assistenza</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro attività</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Registro errori</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>items</source>
        <translation>elementi</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Data inizio</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Data fine</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Cronologia regolazioni</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Cronologia test</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Cronologia assistenza</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro attività</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Cronologia aggiornamenti software</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Registro errori</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Applicazione impostazioni, attendere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Identificazioni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>Tipo di ID</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Campione</translation>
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
        <translation>0...%1 caratteri</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valore predefinito</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importa dati e impostazioni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importa dati e impostazioni</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verifica connessione, attendere...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importa dati e impostazioni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importa dati e impostazioni</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Nessuna selezione di importazione disponibile.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Selezione importazione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>Importa / Esporta</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importa dati e impostazioni</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Esporta dati e impostazioni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importa dati e impostazioni</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Nessun file di importazione disponibile.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Verificare la memoria e il percorso del file.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>File di importazione disponibili</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Preparazione dati, attendere...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importa dati e impostazioni</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Importazione dati, attendere...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Aggiornamento dati, attendere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Regolazione interna</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superato (avvertimento)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>procedura non riuscita</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avvertimento</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Bilancia regolata</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura cella</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Inizio regolazione</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interno di sistema</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite di avvertimento</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite di controllo</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Deviazione test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Risultato test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Deviazione test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Risultato test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Non eseguito</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Regolazione non riuscita - La bilancia verrà bloccata</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>La regolazione interna non è riuscita.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Verrà effettuata la disconnessione e la bilancia verrà bloccata.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Gli utenti con il diritto di accesso &quot;Gestione qualità&quot; possono accedere e sbloccare la bilancia. Nessun altro utente può accedere alla bilancia.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Regolazione interna</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superato (avvertimento)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Annullato ([peso instabile/deriva eccessiva/precarico non valido/dall&apos;utente])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fuori dai limiti di avvertimento</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Bilancia regolata</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura cella</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Inizio regolazione</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite di avvertimento</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite di controllo</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Deviazione test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Risultato test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Deviazione test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Risultato test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Non eseguito</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interno di sistema</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite di controllo</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite di avvertimento</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestione errori</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Blocca bilancia</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Eventi di avvio</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Variazione di temperatura</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Livellamento</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Giorni preferiti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Regolazione in corso, attendere...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test in corso, attendere...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Passo </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Avviare</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Svuotare il piatto di pesata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Peso instabile</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test &apos;As found&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test &apos;As left&apos;</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Regolazione in corso, attendere...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test in corso, attendere...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Passo 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Passo 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Svuotare il piatto di pesata</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Passo </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Regolazione centro livella</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>La regolazione del centro dell&apos;indicatore di livello imposta l&apos;esatta posizione centrale della bolla e corregge eventuali spostamenti.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Seguire attentamente le istruzioni.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Nota: eseguire la regolazione solo se l&apos;aiuto livellamento non funziona correttamente.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Regolazione centro livella</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Regolazione centro livella eseguita</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Unità principale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Modalità omologata</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importa / Esporta</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Salva file di supporto</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Regolazione centro livella</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Backup dati di riparazione</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Ripristina dati di riparazione</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Connessione strumento di assistenza (attiva)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Connessione strumento di assistenza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unità peso nominale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Peso nominale in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Acquisizione peso...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Posizionare il campione di riferimento o inserire il peso medio</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Peso fuori intervallo (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Riferimento (predefinito)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Riferimento (manuale)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Riferimento (misurato)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS di riferimento</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Peso medio di riferimento</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Target e tolleranze</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso target</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolleranze</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso target in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolleranze in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolleranza in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolleranza in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Toll.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Toll.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Toll.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Acquisizione peso...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Peso target in PCS</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Posizionare il campione di riferimento e accettare il peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Pubblicazione...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Avvia serie di misure</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Posizionare il campione successivo per aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Posizionare il campione per aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Posizionare il campione successivo e aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Posizionare il campione e aggiungere il risultato</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continua serie di misure</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Rimuovere il campione</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite di memoria raggiunto</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Regolazione in corso, attendere...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Passo 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Passo 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Passo 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Passo 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Passo 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>Zero iniziale non riuscito!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Disconnetti PIVE</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Test Sluvor in corso, attendere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Tara preimpostata in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Unità tara preimpostata</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connessione fisica</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/Parità</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flusso dati</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit di stop</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>Stampante USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>Stampante con convertitore USB-RS232</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Stampante di rete</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Stampante Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Nessuna stampante</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Stampa su</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Tipo di stampa</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Stampa su striscia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Pubblica risultati</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Pubblica impostazioni</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Pubblica cronologia</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Pubblica risultato</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni generali, attendere...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>impostazioni generali</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni di pesata, attendere...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>impostazioni di pesata</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni della pesata di controllo, attendere...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>impostazioni della pesata di controllo</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni di totalizzazione, attendere...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>impostazioni di totalizzazione</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni di conteggio, attendere...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>impostazioni di conteggio</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni della pesata dinamica, attendere...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>impostazioni della pesata dinamica</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni della ripesata, attendere...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>impostazioni della ripesata</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni della pesata differenziale, attendere...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>impostazioni della pesata differenziale</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni di densità, attendere...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>impostazioni di densità</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni del test di sensibilità, attendere...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>impostazioni del test di sensibilità</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni del test di ripetibilità, attendere...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>impostazioni del test di ripetibilità</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni del test di eccentricità, attendere...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>impostazioni del test di eccentricità</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni di formulazione, attendere...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>impostazioni di formulazione</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni della regolazione esterna, attendere...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>impostazioni della regolazione esterna</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni della regolazione interna, attendere...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>impostazioni della regolazione interna</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Pubblicazione risultato densità, attendere...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>risultato densità</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Pubblicazione risultato ripesata, attendere...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>risultato ripesata</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Pubblicazione risultato test di eccentricità, attendere...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>risultato test di eccentricità</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Pubblicazione risultato test di ripetibilità, attendere...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>risultato test di ripetibilità</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Pubblicazione risultato test di sensibilità, attendere...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>risultato test di sensibilità</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Pubblicazione risultato regolazione interna, attendere...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>risultato regolazione interna</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Pubblicazione risultato regolazione esterna, attendere...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>risultato regolazione esterna</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Pubblicazione risultati serie (%n campione), attendere...</numerusform>
            <numerusform>Pubblicazione risultati serie (%n campioni), attendere...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>risultati serie</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Pubblicazione risultati formulazione (%n campione), attendere...</numerusform>
            <numerusform>Pubblicazione risultati formulazione (%n campioni), attendere...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>risultati formulazione</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Pubblicazione risultati totalizzazione (%n campione), attendere...</numerusform>
            <numerusform>Pubblicazione risultati totalizzazione (%n campioni), attendere...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>risultati totalizzazione</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Pubblicazione risultati pesata differenziale (%n campione), attendere...</numerusform>
            <numerusform>Pubblicazione risultati pesata differenziale (%n campioni), attendere...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>risultati pesata differenziale</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Pubblicazione dati cronologia test, attendere...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>cronologia test</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Pubblicazione dati cronologia regolazioni, attendere...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>cronologia regolazioni</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Pubblicazione dati registro attività, attendere...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>registro attività</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Pubblicazione dati cronologia assistenza, attendere...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>cronologia assistenza</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Pubblicazione dati aggiornamento software, attendere...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>aggiornamento software</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Pubblicazione dati delle impostazioni di gestione utenti, attendere...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>impostazioni di gestione utenti</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Pubblicazione di un risultato sconosciuto, qualcosa non va!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Intervallo di acquisizione in secondi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Pubblicazione</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Stampante a striscia</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Nessuna stampante</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Esporta file</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Trasferisci dati</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Opzioni di pubblicazione</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Risultati singoli</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Specifico dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Risultati del flusso di lavoro</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Risultati regolazione</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Risultati test</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Parentesi di omologazione</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Mostra in stampa/file</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Nessun servizio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servizio QZ-KVEL</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servizio QZ-KVEL</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Set di comandi</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/Parità</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flusso dati</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fine riga</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBeepsVolumePresenter_C</name>
    <message>
        <source>Sound volume</source>
        <translation>Volume audio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Luminosità schermo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Luminosità Glimbar</translation>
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
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Attivo (senza luce verde)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Luminosità retroilluminazione paravento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Schermo / Glimbar / Suono</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Schermo / Suono</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Luminosità schermo</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Luminosità retroilluminazione paravento</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Volume audio</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Suono alla pressione dei tasti</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Suono di conferma</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Suono alla stabilità</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Senza luce verde</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Luminosità Glimbar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Richiama peso</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Peso medio di riferimento in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Unità peso medio di riferimento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>PCS di riferimento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Test di ripetibilità</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Numero di ripetizioni</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Punto di prova</translation>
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
        <translation>Rimuovere i pesi di prova e confermare per procedere</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Punto di tara</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Svuotare il piatto di pesata</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test in corso, attendere...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuori dall&apos;intervallo di tara</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso di prova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nessun peso di prova adatto disponibile</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Preparare il peso di prova e avviare</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Preparare i pesi di prova e avviare</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Posizionare il peso di prova</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Posizionare i pesi di prova e confermare</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Rimuovere il peso di prova per procedere</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Svuotare il piatto di pesata per visualizzare il risultato</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Svuotare il piatto di pesata e confermare per visualizzare il risultato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Numero di ripetizioni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Tipo di bilancia</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID bilancia</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Numero di serie bilancia</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informazioni bilancia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Righe vuote</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Intestazione e piè di pagina</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Stati di qualità bilancia</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profilo di pesata</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Data/ora regolazione</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Informazioni test di routine</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Stati di qualità campione</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stato risultato</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Stato Brevolt</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Stato tolleranza</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informazioni qualità</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Tara / Peso lordo</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Peso informativo</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Informazioni dettagliate risultato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Impostazioni applicazione</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Dettagli della misura</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informazioni attività</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Ripristina dati di riparazione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Ripristina dati di riparazione</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verifica connessione, attendere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Ripristina dati di riparazione</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Nessuna cartella di ripristino disponibile.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Verificare la memoria e il percorso della cartella.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Cartelle di ripristino disponibili</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Ripristina dati di riparazione</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Preparazione dati di riparazione, attendere...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Ripristino dati di riparazione, attendere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caratteri - Valore univoco</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Timestamp]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificazioni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>Al completamento, i risultati vengono eliminati.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>È possibile pubblicare i risultati manualmente.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Nessun dispositivo/servizio di pubblicazione configurato o attivato. Non è possibile pubblicare i risultati della serie.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Completa serie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caratteri - Valore univoco</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caratteri</translation>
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
        <translation>Non OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inferiore al peso netto minimo</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Fuori tolleranza</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Escluso dalla statistica</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Stato risultato</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso netto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso lordo</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Peso informativo</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Stato peso netto minimo</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Tolleranza non definita</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>In tolleranza</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Sul target</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Sopra tolleranza</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Sotto tolleranza</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS di riferimento</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Peso medio rif.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>manuale</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>misurato</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Stato tolleranza</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso target</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tolleranza</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Tolleranza</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Tolleranza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>Il &quot;Test di sensibilità&quot; non è stato superato.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>Il &quot;Test di ripetibilità&quot; non è stato superato.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>Il &quot;Test di eccentricità&quot; non è stato superato.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test non superato - Tentativi possibili: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test non superato - La bilancia verrà bloccata</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Se tutti i tentativi falliscono, verrà effettuata la disconnessione

e la bilancia verrà bloccata.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Verrà effettuata la disconnessione e la bilancia verrà bloccata.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Gli utenti con il diritto di accesso &quot;Gestione qualità&quot; possono accedere e sbloccare la bilancia. Nessun altro utente può accedere alla bilancia.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superato (avvertimento)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fuori dai limiti di avvertimento</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Proprio</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Stato livello all&apos;avvio</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura cella</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Inizio test</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Fine test</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite di avvertimento</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite di controllo</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Deviazione del peso</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Stato punto di prova</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID peso di prova</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso effettivo</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID set di pesi</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo peso di prova</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinato</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Punto di prova 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Punto di prova</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Punto di prova 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Deviazione dal centro</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Peso effettivo</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID peso di prova</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID set di pesi</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>o superiore</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valore predefinito</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Valore automatico</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Richiesta di inserimento</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Salva file di supporto</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nome e percorso del file</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Eliminare i file in questo percorso e riprovare!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Preparazione, attendere...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Salvataggio file, attendere...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Salva file di supporto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Secondo display</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connessione fisica</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/Parità</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flusso dati</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit di stop</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>Peso informativo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>Test di sensibilità</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Punto di prova 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Punto di prova 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Non definito</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Punto di prova</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Punto di prova 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Punto di prova 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>Nominale 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>Nominale 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Punto di tara</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Posizionare il peso di prova</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Posizionare i pesi di prova e confermare</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Svuotare il piatto di pesata per visualizzare il risultato</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Svuotare il piatto di pesata e confermare per visualizzare il risultato</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuori dall&apos;intervallo di tara</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nessun peso di prova adatto disponibile</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Preparare il peso di prova e avviare</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Preparare i pesi di prova e avviare</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Svuotare il piatto di pesata</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test in corso, attendere...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Rimuovere il peso di prova per procedere</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Rimuovere i pesi di prova per procedere e confermare</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso di prova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificazioni</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nessun risultato.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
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
        <translation>Bit e parità</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Nessuna</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Nessuna</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Pari</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Dispari</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Connessione Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identificazione dispositivo</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Codice di associazione</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Procedere per accettare il codice di associazione.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Connessione Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Connessione Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Nessun dispositivo trovato.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Assicurarsi che il dispositivo da aggiungere e connettere sia rilevabile e nel raggio d&apos;azione.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Lettore di codici a barre</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Secondo display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Dispositivo sconosciuto</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Convertitore USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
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
        <translation>Connessione al dispositivo,
attendere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Ricerca dispositivi...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Set di caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Set di comandi</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Comandi Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Comandi Dazudorez 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Flusso dati</translation>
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
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Tipo di bilancia</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID bilancia</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Affidabilità</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cella di carico digitale</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Modulo di livellamento</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Modulo di raffreddamento</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Modulo di raffreddamento</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>ID cella</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Prossima assistenza prevista</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Ultima assistenza eseguita</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Richiesta di assistenza</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Scansionare il codice QR con il dispositivo mobile. Verrà generata automaticamente un&apos;e-mail al rappresentante QZ-Support con tutte le informazioni rilevanti sulla bilancia oppure verrà aperto un link al modulo di richiesta di assistenza.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>Fine riga</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceStopbitPresenter_C</name>
    <message>
        <source>Stop bit</source>
        <translation>Bit di stop</translation>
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
        <translation>Test audio</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Test retroilluminazione</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Test luce di stato</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Test luce camera di pesata</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Test basso</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Test medio</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Test alto</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Test giallo</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Test verde</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Test rosso</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Test OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Test display - Opzioni risultato</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Test audio - Opzioni risultato</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Test spia di stato - Opzioni risultato</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Test illuminazione camera di pesata - Opzioni risultato</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Test retroilluminazione - Opzioni risultato</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Segnala come superato</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Segnala come non superato</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Introduzione al test retroilluminazione</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Introduzione al test display</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Introduzione al test audio</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Introduzione al test spia di stato</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Introduzione al test illuminazione camera di pesata</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>Il test seguente visualizzerà in sequenza un&apos;area centrale bianca con diversi livelli di luminosità della retroilluminazione.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Toccare il pulsante per passare al passo successivo.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>Il test seguente visualizzerà diverse schermate a schermo intero.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Toccare lo schermo per passare al passo successivo.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Testare i diversi volumi audio e segnalare il risultato del test.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Testare i diversi colori della spia di stato e segnalare il risultato del test.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Test touch - Opzioni risultato</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Tocco fuori dall&apos;area prevista</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Segnala come superato</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Segnala come non superato</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Introduzione al test touch</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>Il test seguente visualizzerà in sequenza diversi pulsanti.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Toccare il pulsante per passare al passo successivo.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Esci dalla modalità assistenza</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Disconnetti PIVE</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>Assistenza eseguita il</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Pross. assistenza</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Nome tecnico dell&apos;assistenza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Formato data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Applicazione impostazioni, attendere...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Data/Ora/Lingua</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Data / Ora / Lingua</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Mostra data / ora</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Sincronizzazione ora</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato ora</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Mostra data / ora</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Mostra data e ora correnti nei formati definiti in qualsiasi area di lavoro (sopra il valore principale).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Formato ora</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 caratteri</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Nome time server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Sincronizzazione ora - Time server</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Nessuna voce.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Fuso orario - Regione</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Fuso orario - Città</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Risultati singoli</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>Il comportamento dipende dall&apos;applicazione. Corrisponde alla &quot;Modalità di acquisizione del peso&quot; attualmente definita nelle impostazioni dell&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nome peso di prova</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID peso di prova</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso effettivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID set di pesi</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Scoprire di più sulla bilancia Zelvo!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Aggiornamento software – Verifica</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cella di carico digitale</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Modulo di livellamento</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Modulo di raffreddamento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Aggiornamento software – Verifica</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Verifica pacchetto software, attendere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Aggiornamento software – Fine</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cella di carico digitale</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Modulo di livellamento</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Modulo di raffreddamento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>Aggiornamento SW il</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>Tipo di aggiornamento SW</translation>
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
        <translation>Software installato</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cella di carico digitale</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Modulo di livellamento</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Modulo di raffreddamento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Aggiornamento software – Informazioni</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cella di carico digitale</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Modulo di livellamento</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Modulo di raffreddamento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>Non rimuovere il dispositivo di memoria USB...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Aggiornamento software – Installazione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Aggiornamento software – Seleziona software</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Nessun file di aggiornamento software disponibile.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Verificare il dispositivo di memoria.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Pacchetti software disponibili</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Peso fuori intervallo</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero iniziale</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuori dall&apos;intervallo di tara</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valore in tolleranza</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Stato valore non definito</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso netto minimo</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Peso inferiore al peso netto minimo</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Peso instabile</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso netto</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Valore calcolato</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Valore totale</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Stato valore di pesata</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Valore sotto tolleranza</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Valore sopra tolleranza</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Sul target</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Test non superato - Sensibilità</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Test non superato - Ripetibilità</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Test non superato - Eccentricità</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test non superato - Bilancia bloccata</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Stato livellamento sconosciuto</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Bilancia non in bolla</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Utente bloccato</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Calibrazione scaduta - Bilancia bloccata</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Regolazione non riuscita - Interna</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Regolazione non riuscita - Esterna</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Regolazione non riuscita - Bilancia bloccata</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Bilancia bloccata</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Errore 4 - Errore EEPROM</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Errore 5 - Dati cella errati</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Errore 6 - Nessuna regolazione standard</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Errore 7 - Memoria di programma difettosa</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Errore 9 - Sensore di temperatura difettoso</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Errore - Marca cella di carico difettosa</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Errore - Set di dati di tipo errato</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Errore - Auth</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Errore - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Errore - Dati utente errati</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test dovuto - Sensibilità</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test dovuto - Ripetibilità</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test dovuto - Eccentricità</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Calibrazione bilancia dovuta</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Regolazione dovuta - Interna</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Sincronizzazione ora non riuscita</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Errore - Memoria piena</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Errore - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Errore - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Errore - Data e ora perse</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Errore - Paravento</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problema di avvio imprevisto</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Assistenza dovuta</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test in scadenza - Sensibilità</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test in scadenza - Ripetibilità</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test in scadenza - Eccentricità</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Calibrazione bilancia in scadenza</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Il peso di prova deve essere calibrato</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Contratto di licenza (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Notifiche (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso target in %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolleranze in %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolleranza in %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolleranza in %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>± Tol.</source>
        <translation>± Toll.</translation>
    </message>
    <message>
        <source>+ Tol.</source>
        <translation>+ Toll.</translation>
    </message>
    <message>
        <source>- Tol.</source>
        <translation>- Toll.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetCaptureWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Acquisizione peso...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Tara preimpostata in %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso target in %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Peso fuori intervallo (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Posizionare il contenitore tara e accettare il peso</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Posizionare il campione di riferimento e accettare il peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Ricorrenza del giorno</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Tipo di pianificazione</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliero</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Ogni 2 settimane</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestrale</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrale</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Due volte l&apos;anno</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Giorno preferito</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Nessuna preferenza</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Notifica - Ore prima del test</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Giorni preferiti</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliero</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Ogni 2 settimane</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestrale</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrale</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Due volte l&apos;anno</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuale</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Semestrale</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Nessuna preferenza</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Tipo di pianificazione</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Giorno preferito</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Ricorrenza del giorno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Aggiornamento touch screen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specifica</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Gestio-
ne</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test di sensibilità</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test di ripetibilità</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test di eccentricità</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestione</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configurazione report</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configurazione principale</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profilo di pesata</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso netto minimo</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tara contenitore</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite di controllo</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite di avvertimento</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestione errori</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Blocca bilancia</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>Dopo %n test non superato</numerusform>
            <numerusform>Dopo %n test non superati</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Giorno preferito</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliero</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Ogni 2 settimane</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestrale</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Ricorrenza del giorno</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrale</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Due volte l&apos;anno</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuale</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Intestazione e piè di pagina</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informazioni bilancia</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informazioni qualità</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nome peso di prova</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Nome peso combinato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>ID peso di prova</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID set di pesi</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Peso di prova</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinato</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo peso di prova</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unità peso nominale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Peso effettivo in %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Peso nominale in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Nessun peso di prova disponibile.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Toccare &quot;+&quot; per definire fino a %1 pesi di prova.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Pesi di prova (%1)</translation>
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
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Stato livello all&apos;avvio</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura cella</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Inizio test</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Fine test</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID peso di prova</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominale</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso effettivo</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID set di pesi</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo peso di prova</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinato</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite di avvertimento</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite di controllo</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Deviazione del peso</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Stato punto di prova</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Punto di prova 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Punto di prova 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Punto di prova</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Deviazione dal centro</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test di sensibilità</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test di eccentricità</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test di ripetibilità</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superato (avvertimento)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fuori dai limiti di avvertimento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Mostra elementi precedenti</translation>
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
        <translation>Mostra elementi successivi</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> campione</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> campioni</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Totale netto</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Totale lordo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>Nessun dispositivo/servizio di pubblicazione configurato o attivato. Non è possibile pubblicare i risultati della totalizzazione.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Completa totalizzazione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Avvia totalizzazione</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Posizionare il campione %1 per aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Posizionare il campione %1 e aggiungere il risultato</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Continua totalizzazione</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite di memoria raggiunto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Aggiornamento touch screen, attendere...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Aggiornamento touch screen</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>ID descrizione 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>ID descrizione 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>ID descrizione 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Stato peso</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Indicatore netto</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Trasferisci dati</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Trasferisci a</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Configurazione campi</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Solo valori negativi</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Separatore di campo</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Carattere di fine riga</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Modalità di uscita</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Aggiornamenti/s</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Pesi singoli</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputFormatPresenter_C</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferOutputModePresenter_C</name>
    <message>
        <source>Output mode</source>
        <translation>Modalità di uscita</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Pesi singoli</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Trasferisci a</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Aggiornamenti/s</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Bilancia Trovanelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Bilancia Trovanelle</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bit/Parità</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flusso dati</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fine riga</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBDevicePromptPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>Dispositivo USB</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connessione fisica</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Gruppo assegnato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Gruppo assegnato</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caratteri - Nome univoco</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Lingua utente</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesata</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesata di controllo</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesata dinamica</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesata percentuale</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulazione</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalizzazione</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ripesata</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesata differenziale</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Controllo pipette</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Pesata con fattore</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Eseguire applicazioni</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Richiedi reset password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Richiedi reset password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Disconnessione automatica - Tempo di attesa in minuti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(Tutti)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Attendere %n minuto</numerusform>
            <numerusform>Attendere %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestione utenti</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caratteri - Nome univoco</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 caratteri - Nome non valido</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Password precedente</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caratteri</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Gruppo assegnato</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Lingua utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Servizio Vosh</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Set di comandi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation>Avviso di livellamento</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Livellamento facoltativo</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Livellamento obbligatorio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Pesata / Qualità</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Livellamento facoltativo</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Livellamento obbligatorio</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Avviso di livellamento</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Profili di pesata</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Pesi di prova</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Promemoria calibrazione</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Bilancia/Pesi di prova</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Blocca bilancia</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Nessuna azione</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Calibrazione scaduta</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Promemoria assistenza</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Prossima data</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data di calibrazione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Identificazione certificato di calibrazione</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 caratteri</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Prossima data</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosaggio</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modalità sensore</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Molto stabile</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instabile</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Molto instabile</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Veloce e affidabile</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Affidabile</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Molto affidabile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID certificato di calibrazione</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data di calibrazione</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Certificato di calibrazione</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Modalità di pesata</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Rilascio del valore</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Leggibilità</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensazione deriva dello zero</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso netto minimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caratteri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Leggibilità display</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Profilo di pesata</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Unità peso netto minimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Peso netto minimo in %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Colore indicatore</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 caratteri</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Testo indicatore</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosaggio</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modalità sensore</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Veloce e affidabile</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Affidabile</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Molto affidabile</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID certificato di calibrazione</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data di calibrazione</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Certificato di calibrazione</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Modalità di pesata</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Rilascio del valore</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Leggibilità display</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensazione deriva dello zero</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso netto minimo</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Profilo di pesata 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Profilo di pesata 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Profilo di pesata 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Rilascio del valore</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Veloce e affidabile</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Affidabile</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Molto affidabile</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Modalità di pesata</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosaggio</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modalità sensore</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Avvia serie di misure</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Posizionare il campione successivo per aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Posizionare il campione per aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Posizionare il campione successivo e aggiungere il risultato</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Posizionare il campione e aggiungere il risultato</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continua serie di misure</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Rimuovere il campione</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite di memoria raggiunto</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Avvia modalità di acquisizione continua (ogni %n secondo)</numerusform>
            <numerusform>Avvia modalità di acquisizione continua (ogni %n secondi)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Pubblicazione...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Modalità di acquisizione continua attiva (ogni %n secondo)</numerusform>
            <numerusform>Modalità di acquisizione continua attiva (ogni %n secondi)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Avvia acquisizione</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Arresta acquisizione</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Acquisizione peso...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Livellare la bilancia</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Posizionare il contenitore tara</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuori dall&apos;intervallo di tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tara in corso...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Azzeramento...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero iniziale</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Azzeramento iniziale...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Regolazione in corso, attendere...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>In attesa di peso stabile...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>la regolazione è sotto l&apos;intervallo</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>la regolazione è sopra l&apos;intervallo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero iniziale</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuori dall&apos;intervallo di tara</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valore in tolleranza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Risultati del flusso di lavoro</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Risultati regolazione</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Risultati test</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>L&apos;importazione di dati e impostazioni è stata eseguita.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>La bilancia verrà riavviata.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Inserire</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Assicurarsi che tutti e quattro i piedini poggino saldamente, quindi toccare Avanti.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Livellare la bilancia con i piedini, quindi toccare Avanti.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Allentare il morsetto in modo da poter inclinare la bilancia, quindi toccare Avanti.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Livellare la bilancia, serrare di nuovo il morsetto, quindi toccare Avanti.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Regolazione centro livella</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Passo %1 di 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Inclinare la bilancia finché la bolla si trova nel cerchio target sinistro, quindi toccare Avanti.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Inclinare la bilancia finché la bolla si trova nel cerchio target destro, quindi toccare Avanti.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Livellare la bilancia finché la bolla si trova nel cerchio centrale, quindi toccare Avanti.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Sensore di livello non pronto</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Sul target</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Vicino al target</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Lontano dal target</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Ruotare i quattro piedini di livellamento finché la bolla si trova nel cerchio interno; tutti e quattro i piedini devono poggiare saldamente.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Allentare il morsetto, inclinare la bilancia finché la bolla si trova nel cerchio interno e serrare di nuovo il morsetto.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Ruotare i due piedini di livellamento posteriori finché la bolla si trova nel cerchio interno.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Aiuto livellamento</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Sensore di livello non pronto</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>In bolla</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Sufficientemente in bolla</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>Il sensore di livello non risponde. Verificare la bilancia o chiamare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>La pesata è bloccata finché la bilancia non è in bolla.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Informazioni sulle licenze</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Menu assistenza</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Pesi</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation>Molto stabile</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instabile</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Molto instabile</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Automatico / Adattivo</translation>
    </message>
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>Il ripristino dei dati di riparazione e delle impostazioni è stato eseguito.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>La bilancia verrà riavviata.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Campione %1 (misura in corso)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Valori predefiniti campione successivo (campione %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Campione successivo (misura in corso)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Campione successivo</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>Nessuna identificazione di tipo &quot;campione&quot; definita.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
    <message>
        <source>Jan</source>
        <translation>gen</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
</context>
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Contattare il proprio rappresentante dell&apos;assistenza.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Se l&apos;errore persiste, contattare il proprio rappresentante dell&apos;assistenza.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Origine %1, evento %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Errore critico</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Errore non critico</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Data e ora perse</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Batteria tampone scarica.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Dati di tipo danneggiati.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>Lo strumento verrà reimpostato e riavviato.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Verificare le impostazioni di data e ora.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Dettaglio errore</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Errore di sistema</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Memoria dati difettosa.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Dati cella errati.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Nessuna regolazione standard.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Memoria di programma difettosa.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Sensore di temperatura difettoso.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Marca della cella di carico errata.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Set di dati di tipo errato.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Memoria piena.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Autenticazione metrologicamente rilevante errata.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Impossibile comunicare con il ponte di pesata.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problema di avvio imprevisto</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Si è verificato un problema durante l&apos;avvio della bilancia. Alcuni dati non sono stati letti correttamente dalla memoria.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Impossibile comunicare con il paravento.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Dati utente danneggiati. Alcune impostazioni utente non sono state lette correttamente.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Paravento</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Errore paravento.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Dati utente errati</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Dati utente danneggiati.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Alcuni dati utente non sono stati letti correttamente dal database.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Non spegnere la bilancia.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Attendere 10 minuti, quindi riavviare la bilancia.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Dopo il riavvio, verificare le impostazioni di data e ora.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Riavviare la bilancia.&lt;br&gt;&lt;/br&gt;Dopo il riavvio, il sottosistema software verrà ricaricato automaticamente.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Origine %1, evento %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Salva file di supporto</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Dettagli errore</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1 in corso.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n campione</numerusform>
            <numerusform>%n campioni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 completato/i</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>campione</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>campioni</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso iniziale</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso finale</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso finale %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Ripesate %1 completate</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Tutti i valori di peso finale %1 sono stati raccolti.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Procedere con le pesate finali %1.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Impossibile determinare il livello della bilancia.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Spegnere e riaccendere la bilancia.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Stato livellamento sconosciuto</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Avvia modalità risparmio energetico</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Elimina ultimo valore</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Eliminare davvero l&apos;ultimo valore misurato?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Si è verificato un errore di sistema.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Riavviare o reimpostare la bilancia.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Sono presenti modifiche non salvate. Impossibile avviare la modalità risparmio energetico.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Annullare le modifiche e avviare la modalità risparmio energetico?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Tutte le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Impossibile avviare la modalità risparmio energetico.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Modalità risparmio energetico</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Avvio modalità risparmio energetico, attendere...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Risparmio energetico non riuscito</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Impossibile attivare la modalità risparmio energetico;
verificare se la chiavetta USB è in uso.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Profilo di pesata in uso</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>è attualmente utilizzato dalle seguenti attività (misure in corso):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>Le modifiche salvate verranno applicate non appena tutte le misure saranno completate.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Reimposta tutti i valori di peso misurati</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Reimpostare davvero tutti i valori di peso misurati dei campioni selezionati?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>Dopo il reset, i campioni possono essere misurati di nuovo.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Arresta formulazione</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Arrestare davvero la formulazione corrente?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Nota: i risultati aggiunti andranno persi.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Arresta totalizzazione</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Arrestare davvero la totalizzazione corrente?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Nota: i risultati aggiunti andranno persi.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Arresta pesata differenziale</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Arrestare davvero la misura di pesata differenziale corrente?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Nota: i valori raccolti andranno persi.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Processo di livellamento incompleto</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Alcuni passi del livellamento non sono stati eseguiti completamente.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Livellare la bilancia come indicato e/o procedere con le istruzioni finali.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test di sensibilità</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test di ripetibilità</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test di eccentricità</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Regolazione interna</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>test o regolazione sconosciuti</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesata</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulazione</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesata differenziale</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesata di controllo</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalizzazione</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Ripesata</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Regolazione esterna</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Regolazione esterna</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Regolazione interna</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Acquisizione peso</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Zero iniziale</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Regolazione di assistenza</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Processo sconosciuto</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Accedere con un utente autorizzato.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Gli utenti con il diritto di accesso &quot;Gestione qualità&quot; possono accedere e sbloccare la bilancia. Nessun altro utente può accedere alla bilancia.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Verrà effettuata la disconnessione e la bilancia verrà bloccata.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>&quot;%1&quot;: esito negativo.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Data di blocco: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Impossibile avviare la regolazione. Completare, mettere in pausa o uscire dal processo in corso prima di procedere.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>È ancora possibile lavorare con la bilancia, ma qualsiasi risultato raccolto/pubblicato verrà contrassegnato come &quot;non valido&quot;.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Posizionare il peso di prova corretto:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Regolazione in corso</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Nessun peso di prova adatto disponibile.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>Impossibile avviare il test.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>Impossibile avviare la regolazione.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Nota: intervallo del peso nominale: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>Il peso effettivo deve essere definito.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Accedere all&apos;area impostazioni &quot;Pesi di prova&quot; e aggiungere un peso di prova conforme alla configurazione attuale del test.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Accedere all&apos;area impostazioni &quot;Pesi di prova&quot; e aggiungere un peso di prova conforme alla configurazione attuale della regolazione.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Peso nominale:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Nome peso di prova:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Esiste già un peso %1 con questo nome.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Test in corso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Completare o uscire dalla &quot;Regolazione esterna&quot; prima di procedere.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Completare o uscire dalla &quot;Regolazione interna&quot; prima di procedere.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Acquisizione peso in corso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Completare o uscire dall&apos;&quot;Acquisizione peso&quot; prima di procedere.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Azzeramento in corso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Completare o uscire dall&apos;&quot;Azzeramento&quot; prima di procedere.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Azzeramento iniziale in corso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Completare o uscire dall&apos;&quot;Azzeramento iniziale&quot; prima di procedere.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Tara in corso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Completare o uscire dalla &quot;Tara&quot; prima di procedere.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Completare o uscire dal test di sensibilità prima di procedere.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Completare o uscire dal test di ripetibilità prima di procedere.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Completare o uscire dal test di eccentricità prima di procedere.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Completare o uscire dalla &quot;Regolazione&quot; prima di procedere.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Regolazione centro livella in corso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Completare o uscire dalla &quot;Regolazione centro livella&quot; prima di procedere.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Acquisizione peso</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Azzeramento iniziale</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1: esito negativo.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>Nome utente o password non validi.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Riprovare.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>L&apos;utente specificato con questo nome non esiste.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>L&apos;utente specificato con questo nome non ha una password.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>L&apos;utente specificato con questo nome non ha il permesso di gestire la gestione utenti.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>Per eseguire questa operazione deve accedere un utente autorizzato.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Gli utenti con il diritto di accesso</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>possono attivare la modalità assistenza. Nessun altro utente può eseguire questa azione.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>possono connettersi a PIVE. Nessun altro utente può eseguire questa azione.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Variazione di temperatura</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Ora di inizio 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Ora di inizio 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Ora di inizio 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>La regolazione interna è dovuta.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Condizione di avvio:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>La regolazione è già stata avviata.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>Test &apos;As found&apos; non superato.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>Test &apos;As left&apos; non superato.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>La regolazione interna non è riuscita.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>La regolazione esterna non è riuscita.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>La regolazione interna è già fallita.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>Il test è già stato avviato.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Impossibile avviare il test. Completare, mettere in pausa o uscire dal processo in corso prima di procedere.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Test non superato - Tentativi possibili: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Se tutti i tentativi falliscono, verrà effettuata la disconnessione

e la bilancia verrà bloccata.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>La bilancia è stata bloccata manualmente.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Nome utente: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Regolazione non riuscita - Bilancia bloccata</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>La bilancia è stata bloccata.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1: %2 tentativi non riusciti.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Non sono più possibili tentativi. È stata effettuata la disconnessione e la bilancia è bloccata.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>Il peso di prova deve essere calibrato e non deve più essere utilizzato.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>Il test non può proseguire e non verrà superato.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>Il peso di prova utilizzato da questo test è scaduto.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Data di scadenza:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>Il peso di prova deve essere calibrato e non deve più essere utilizzato. Il test non può essere ripetuto.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>Gli utenti con il diritto di accesso &quot;Gestione qualità&quot; possono accedere e sbloccare la bilancia. Nessun altro utente può accedere alla bilancia.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>Il peso di prova utilizzato da questa regolazione esterna è scaduto.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>La regolazione verrà annullata.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>Il test verrà annullato.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe minima del peso</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Nome profilo di pesata</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID certificato di calibrazione</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prossima data di calibrazione</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>Al termine, accedere all&apos;area impostazioni del profilo di pesata e aggiornare/verificare le date di calibrazione.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>Il certificato di calibrazione è scaduto. La bilancia deve essere calibrata.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>Il certificato di calibrazione scadrà a breve. La bilancia deve essere calibrata.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Completare, mettere in pausa o uscire dal processo in corso prima di procedere.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>Il certificato di calibrazione è scaduto. La bilancia deve essere calibrata ed è stata bloccata.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Data di blocco:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Nome peso</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID set di pesi</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>Il peso di prova deve essere calibrato. I pesi di prova non possono essere utilizzati dopo la prossima data di calibrazione definita.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>Al termine, accedere all&apos;area impostazioni dei pesi di prova e aggiornare la prossima data di calibrazione.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Prossima data di assistenza: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Ore dall&apos;ultima assistenza: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Peso di prova errato</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Pesi di prova insufficienti</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>I pesi combinati richiedono un minimo di due e un massimo di tre pesi di prova.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Annulla test</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Annullare davvero il test?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Annulla regolazione</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Annullare davvero la regolazione?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Regolazione non riuscita</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Bilancia bloccata</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Peso di prova scaduto</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Peso di prova in uso</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Assistenza dovuta</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Contattare il proprio rappresentante dell&apos;assistenza QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Peso totale eccessivo</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>Il peso totale del contenitore tara e del peso nominale è eccessivo; il carico massimo verrà superato.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Utilizzare un contenitore tara più leggero o adattare il peso nominale.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Nessun peso di prova adatto</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Pesi di prova disponibili insufficienti.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Impossibile selezionare il peso di prova</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Sono già selezionati tre pesi di prova.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>Pesi di prova disponibili insufficienti per la classe minima del peso definita.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Definire almeno 2 &quot;pesi semplici&quot; con la stessa classe del peso o superiore oppure selezionare un&apos;altra classe minima del peso.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Nome esistente</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Inserire un nome diverso.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Peso instabile</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>Il test non verrà superato.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Blocca bilancia</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Bloccare la bilancia?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>Per sbloccare la bilancia dovrà poi accedere un utente autorizzato.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>La bilancia è bloccata</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Sblocca bilancia</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Sbloccare la bilancia?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Utente non autorizzato</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Attivazione impossibile</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Disconnetti PIVE</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Disconnettere PIVE?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>Connessione PIVE impossibile</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>La regolazione è stata annullata.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Non toccare la bilancia.&lt;br&gt;&lt;/br&gt;Attendere il termine della regolazione o annullarla.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Regolazione dovuta</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Sincronizzazione ora non riuscita</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>Impossibile sincronizzare l&apos;ora con il time server.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Verificare lo stato della connessione di rete e la configurazione del time server.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test non superato</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Test non superato - La bilancia verrà bloccata</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Test non superato - Bilancia bloccata</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Peso di prova scaduto - La bilancia verrà bloccata</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>I seguenti pesi di prova sono utilizzati da uno o più pesi combinati e non possono essere eliminati.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Elimina pesi di prova</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Eliminare davvero dall&apos;elenco i pesi di prova selezionati?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Questo peso di prova è utilizzato da uno o più pesi combinati. Se si modifica il peso nominale, il peso dei pesi di prova combinati verrà aggiornato.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>Le modifiche verranno applicate immediatamente e salvate all&apos;uscita dall&apos;area pesi di prova.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Questo peso di prova è utilizzato da uno o più pesi combinati. La classe di prova selezionata è inferiore alla classe minima del peso richiesta e non può essere selezionata.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>è attualmente utilizzato dalle seguenti attività e non può essere disattivato:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Per disattivare comunque questo profilo di pesata, accedere alle impostazioni contestuali delle attività indicate e selezionarne un altro.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Calibrazione bilancia in scadenza</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Calibrazione bilancia dovuta</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Calibrazione bilancia dovuta - La bilancia verrà bloccata</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Calibrazione bilancia dovuta - Bilancia bloccata</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Il peso di prova deve essere calibrato</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>La prossima assistenza è dovuta.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>L&apos;intervallo di assistenza è stato raggiunto.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Problema di importazione</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Problema di ripristino</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Problema di esportazione</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Problema di salvataggio</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Problema di backup</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Esporta dati e impostazioni</translation>
    </message>
    <message>
        <source>export</source>
        <translation>esportare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>&quot;%1&quot; non è possibile.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Spazio di memoria libero insufficiente sul dispositivo di memoria USB.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>Il dispositivo di memoria è probabilmente protetto da scrittura.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Si è verificato un problema durante l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Nuovo tentativo di esportazione, attendere...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numero di serie</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>versione software</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>numero di serie e versione software</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>Il file di importazione proviene da una bilancia diversa (%1).</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>impostazioni delle applicazioni</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>impostazioni di qualità</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>impostazioni delle applicazioni e impostazioni di qualità</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Impossibile importare alcune %1.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Importare comunque?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>Il file di ripristino proviene da una bilancia diversa (%1).</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Alcuni dati e impostazioni potrebbero essere reimpostati ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Ripristinare comunque?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importa dati e impostazioni</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importare</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>cavo scollegato</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>problema di connessione</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. La connessione Ethernet è stata persa.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Verificare tutti i collegamenti e riprovare a %1.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>il salvataggio</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>l&apos;esportazione</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>Si è verificato un problema durante %1.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Verificare tutti i collegamenti e riprovare a esportare.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Collegare un&apos;altra memoria USB e riprovare a esportare.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>&quot;Esporta dati e impostazioni&quot; non è possibile.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>&quot;Salva file di supporto&quot; non è possibile.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Collegare un&apos;altra memoria USB e riprovare a salvare.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>L&apos;aggiornamento software non è riuscito.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>La bilancia deve essere ripristinata alla versione software precedente.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>È stato segnalato un evento sconosciuto!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>È stato segnalato un evento sconosciuto!</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>Impossibile ripristinare la bilancia alla versione software precedente.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Verificare tutti i collegamenti e riprovare a pubblicare.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servizio QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Bilancia Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Invio al cursore</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Si è verificato un problema durante il trasferimento dei dati.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Il trasferimento dati a &quot;%1&quot; non è possibile.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Annullare davvero la pubblicazione dei risultati (%1)?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>Impossibile esportare il file sul dispositivo di memoria USB.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>Impossibile esportare il file sul file server.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>Impossibile esportare il file sul dispositivo di memoria.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Verificare la memoria e la cartella e riprovare a pubblicare.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Annullare davvero la pubblicazione (%1)?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>Impossibile esportare il file sul file server.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Verificare le credenziali definite e tutti i collegamenti e riprovare a pubblicare.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Verificare le credenziali definite e tutti i collegamenti e riprovare a esportare.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>Si è verificato un problema durante l&apos;importazione.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>Impossibile importare il file dal file server.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Verificare le credenziali definite e tutti i collegamenti e riprovare a importare.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Si è verificato un problema durante il salvataggio.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>Impossibile salvare il file sul file server.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Verificare le credenziali definite e tutti i collegamenti e riprovare a salvare.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Si è verificato un problema durante il backup.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>Impossibile eseguire il backup sul file server.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Verificare le credenziali definite e tutti i collegamenti e riprovare a eseguire il backup.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Si è verificato un problema durante il ripristino.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>Impossibile eseguire il ripristino dal file server.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Verificare le credenziali definite e tutti i collegamenti e riprovare a eseguire il ripristino.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>È possibile mantenere il software nella versione precedente, aggiornare il software a un&apos;altra versione o contattare il proprio rappresentante dell&apos;assistenza.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Si è verificato un problema software imprevisto.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>Il software è stato riportato alla versione precedente (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Esiste già un utente con questo nome.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Esiste già un gruppo con questo nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Password modificata</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Password definita</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identificazione dispositivo</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Codice di associazione</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[ID BT dispositivo]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Collegare un dispositivo di memoria USB.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Collegare un dispositivo di memoria USB o attivare il servizio &quot;File server&quot;.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>Impossibile rilevare il file server.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>Impossibile accedere al file server con le credenziali definite.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salvare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>&quot;%1&quot; sul dispositivo di memoria USB non è possibile.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>&quot;%1&quot; sul file server non è possibile.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Verificare il dispositivo di memoria e riprovare a %1.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>Impossibile esportare il file su %1.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>file server</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>&quot;Backup dati di riparazione&quot; non è possibile.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>La bilancia verrà riavviata.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Nota: dopo l&apos;importazione la bilancia verrà riavviata; l&apos;operazione può richiedere del tempo.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Annulla salvataggio</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Annulla pubblicazione</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>Non rimuovere il dispositivo di memoria USB.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Non scollegare l&apos;alimentazione.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>La bilancia si riavvia automaticamente durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Problema di aggiornamento software</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Aggiornamento software non riuscito</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Si è verificato un problema durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Nessun dispositivo di memoria trovato</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Verificare la configurazione e lo stato della connessione del file server e riprovare.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Reset password modificato</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>La nuova password sarà attiva dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Annulla esportazione</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Annullare davvero l&apos;esportazione di dati e impostazioni?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>Il file di importazione non è compatibile con questa bilancia e non può essere importato.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Selezionare un file adatto e riprovare a importare.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>Il file di ripristino non è compatibile con questa bilancia e non può essere importato.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Selezionare un file adatto e riprovare a eseguire il ripristino.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Verificare il dispositivo di memoria e riprovare a eseguire il backup.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Si è verificato un problema durante il backup.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Verificare tutti i collegamenti e riprovare a eseguire il backup.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>Il file di importazione è probabilmente danneggiato e non può essere letto.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Verificare il file e riprovare a importare.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>Il file di ripristino è probabilmente danneggiato e non può essere letto.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Verificare il file e riprovare a eseguire il ripristino.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Collegare un altro dispositivo di memoria USB e riprovare a eseguire il backup.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Tutti gli utenti, incluso l&apos;utente attualmente attivo, potrebbero essere sostituiti o rimossi.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Reset bilancia</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Reimpostare davvero la bilancia, eliminare tutti i dati utente e ripristinare la configurazione di fabbrica?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Annullare davvero il salvataggio del file di supporto?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Avviso di installazione</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>Il file di aggiornamento software non è compatibile con questa bilancia e non può essere copiato.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Selezionare un file adatto e riprovare ad aggiornare.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>L&apos;aggiornamento software selezionato non è consentito per questa bilancia e non può essere installato.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Selezionare un altro file e riprovare ad aggiornare il software.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Qualcosa è andato storto!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>Il ripristino del software non è riuscito.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>È possibile provare a eseguire di nuovo un aggiornamento software.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Avviso di downgrade software</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>È stato scelto di eseguire il downgrade del software.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Tutte le impostazioni e tutti i dati andranno persi.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Eseguire comunque il downgrade?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Collegare un dispositivo di memoria USB.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Aggiornamento software......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Impossibile esportare il file sulla memoria USB.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Collegare un&apos;altra memoria USB e riprovare a pubblicare.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Problema di stampa</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Si è verificato un problema durante la stampa.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Impossibile stampare.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Nuovo tentativo di stampa, attendere...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Problema di trasferimento</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Nuovo tentativo di trasferimento, attendere...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Annulla backup</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Annullare davvero il backup dei dati di riparazione?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Annullamento, attendere...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Aggiornamento touch screen</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Test di esportazione non riuscito</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Impossibile esportare i file.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Problema di verifica</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>Impossibile verificare le impostazioni del file server.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Rete inattiva</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Attivare Ethernet per salvare le impostazioni del file server e lavorare con il servizio.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Downgrade software</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Si è verificato un problema durante la migrazione dei dati.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Eliminare davvero l&apos;utente?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>La password sarà inattiva dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Richiesta di connessione Bluetooth</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Un dispositivo desidera connettersi alla bilancia.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Verificare il codice di associazione e avviare il processo di connessione.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Verificare la configurazione e lo stato della connessione del file server.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Il valore del risultato &quot;zero&quot; è fuori dall&apos;intervallo di accettazione. Il risultato è stato escluso dalla statistica.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Il valore del risultato è fuori dall&apos;intervallo di accettazione definito. Il risultato è stato escluso dalla statistica.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>Il valore del peso &quot;zero&quot; è fuori dall&apos;intervallo di accettazione. Il risultato è stato escluso dalla statistica.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>Il valore del peso è fuori dall&apos;intervallo di accettazione definito. Il risultato è stato escluso dalla statistica.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Intervallo di accettazione:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>È stato appena aggiunto il risultato 999.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>È stata appena aggiunta la tara 999.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>Il limite di memoria dei risultati è stato raggiunto.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>Il limite di memoria delle tare è stato raggiunto.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>Esiste già un &quot;ID campione&quot; con questo valore.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Inserire un valore diverso.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 in corso.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>Impossibile avviare la regolazione automatica dopo il livellamento.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Riportare i morsetti nella posizione iniziale indicata prima di confermare l&apos;annullamento.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Ruotare il piedino nella posizione più bassa prima di confermare l&apos;annullamento.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>sovraccarico</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>sottocarico</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Tutte le differenze sono state calcolate.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(%1/%2 campioni).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Non tutte le differenze sono ancora state calcolate.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(%1/%2 campioni non completati).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Tutte le differenze sono state calcolate (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Se il campione necessita di ulteriore trattamento, toccare &quot;+&quot; per aggiungere un&apos;ulteriore ripesata.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Eliminare davvero questo dispositivo (%1)?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>la stampa</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>l&apos;esportazione di file</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Esporta file</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>Il dispositivo è attualmente utilizzato per %1 al momento della pubblicazione.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Se si rimuove il dispositivo, la funzione &quot;%1&quot; non sarà disponibile.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>&quot;%1&quot; è attualmente utilizzato per il trasferimento dati al momento della pubblicazione.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Se si disattiva il servizio e si salvano le modifiche, la funzione &quot;Trasferisci dati&quot; verrà disattivata automaticamente.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>File server</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>&quot;%1&quot; è attualmente utilizzato per l&apos;esportazione di file al momento della pubblicazione.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Se si disattiva il servizio e si salvano le modifiche, la funzione &quot;Esporta file&quot; verrà disattivata automaticamente.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>La porta &quot;%1&quot; è attualmente utilizzata da un altro servizio e non può essere accettata.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Inserire un numero diverso.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Convertitore USB-RS232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>service</source>
        <translation>servizio</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>eliminare</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>disattivare</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 è già configurato per l&apos;interfaccia %2.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Per utilizzare il nuovo dispositivo con l&apos;interfaccia %1, riconfigurare il %2 esistente per un&apos;altra interfaccia oppure %3 quest&apos;ultimo.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Per utilizzare il nuovo servizio con l&apos;interfaccia %1, riconfigurare il %2 esistente per un&apos;altra interfaccia oppure %3 quest&apos;ultimo.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 è già configurato per l&apos;interfaccia USB.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Per utilizzare il nuovo servizio con l&apos;interfaccia USB, riconfigurare il servizio esistente per un&apos;altra interfaccia oppure disattivarlo.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>Impossibile eseguire l&apos;azzeramento.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Ridurre il peso sul piatto di pesata.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Aumentare il peso sul piatto di pesata.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>Il peso è sopra il limite dell&apos;intervallo di zero iniziale.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>Il peso è sotto il limite dell&apos;intervallo di zero iniziale.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuori dall&apos;intervallo di tara</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>Il peso è sopra il limite dell&apos;intervallo di zero.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>Il peso è sotto il limite dell&apos;intervallo di zero.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>Il peso è sopra il limite dell&apos;intervallo di tara.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>Il peso è sotto il limite dell&apos;intervallo di tara.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Impossibile eseguire la tara.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Un dispositivo dello stesso tipo è già connesso e pronto all&apos;uso.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Per utilizzare il nuovo dispositivo (%1), scollegare entrambi i dispositivi e ricollegare quello nuovo.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Codice di assistenza</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>La nuova password e la password di conferma non coincidono.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>La funzione non è disponibile.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Attivare la gestione utenti per lavorare con la funzione.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>Le modifiche verranno applicate dopo il salvataggio dell&apos;area impostazioni generali.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Annulla misura</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Completare o uscire dal lavoro in corso prima di procedere.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Annullare le modifiche?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Interfaccia in uso</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Dispositivo già configurato</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Comunicare questo codice al rappresentante dell&apos;assistenza QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Inserire una password corretta.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Nome non consentito</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>&quot;Service&quot; e &quot;System&quot; non sono consentiti come nome utente.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Sincronizzazione ora</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Attivare Ethernet per lavorare con la funzione.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Elimina ultimo risultato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Eliminare davvero dall&apos;elenco l&apos;ultimo risultato aggiunto?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Arresta serie</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Arrestare davvero la serie corrente?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Nota: i risultati aggiunti andranno persi.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Reimposta contatore</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Reimpostare davvero il contatore di identificazione al valore predefinito?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>Verrà applicato il valore del contatore definito nelle impostazioni dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Valore fuori dall&apos;intervallo di accettazione</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite di memoria raggiunto</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Valore esistente</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>Impossibile avviare la regolazione</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Regolazione centro livella</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>La regolazione del centro dell&apos;indicatore di livello imposta l&apos;esatta posizione centrale della bolla e corregge eventuali spostamenti.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Seguire attentamente le istruzioni.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Nota: eseguire la regolazione solo se l&apos;aiuto livellamento non funziona correttamente.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Annulla regolazione centro livella</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Annullare davvero la regolazione del centro livella?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>Il sensore di livellamento verrà riportato allo stato precedente.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Annullare davvero la misura di densità?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Annullare davvero la misura di riempimento?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Annullare davvero la misura di pesata dinamica?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>La misura di pesata dinamica è stata annullata.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Peso negativo</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>I valori di peso negativi non possono essere pubblicati né aggiunti ai risultati.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Arresta misura</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Arrestare davvero la misura di ripesata corrente?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Nota: i valori raccolti andranno persi.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Completa misura</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>La differenza non è ancora stata calcolata.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Completare davvero la misura di ripesata corrente?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Campioni completati</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Verificare i risultati e completare la pesata differenziale.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Se necessario, aggiungere campioni aggiuntivi o ripesate ai campioni selezionati e procedere con la sequenza di pesata.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Completa pesata differenziale</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Completare davvero la misura di pesata differenziale corrente?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Prima di completare:&lt;br&gt;&lt;/br&gt;Verificare i risultati. Se necessario, aggiungere campioni aggiuntivi o ripesate ai campioni selezionati e procedere con la sequenza di pesata.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Correzione perdite non riuscita</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Peso instabile.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>Impossibile correggere il peso iniziale.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Campione completato</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Zero automatico attivo</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>La funzione &quot;Zero automatico&quot; è attualmente attiva.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Per utilizzare la funzione &quot;Correzione perdite&quot; e procedere, la funzione &quot;Zero automatico&quot; verrà disattivata automaticamente.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Correzione perdite attiva</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>La funzione &quot;Correzione perdite&quot; è attualmente attiva.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Per utilizzare la funzione &quot;Zero automatico&quot; e procedere, la funzione &quot;Correzione perdite&quot; verrà disattivata automaticamente.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Serie di misure attiva</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>La funzione &quot;Serie di misure&quot; è attualmente attiva.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Per utilizzare la modalità di acquisizione &quot;Continuo&quot; e procedere, la funzione &quot;Serie di misure&quot; verrà disattivata.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Modalità continua selezionata</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>La modalità di acquisizione del peso &quot;Continuo&quot; è attualmente selezionata.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Per utilizzare la funzione &quot;Serie di misure&quot; e procedere, la modalità di acquisizione del peso verrà impostata su &quot;Stabile&quot;.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Impossibile associare / connettere il dispositivo.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Test Sluvor</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>Il test Sluvor è in corso...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Riavviare la bilancia al termine del test Sluvor!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Contratto di licenza (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>Per utilizzare la bilancia è necessario accettare il contratto di licenza con l&apos;utente finale (EULA) Quorbel-Pralde per il software.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Modifica gruppo assegnato</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>L&apos;utente ha effettuato l&apos;accesso e ha modificato il proprio gruppo assegnato.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>Dopo il salvataggio delle impostazioni utente, verrà effettuata automaticamente la disconnessione.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>Le modifiche verranno applicate dopo l&apos;accesso.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestione errori</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>La funzione consente agli utenti con il diritto di accesso &quot;Configurare test&quot; di definire un numero di test non superati consentiti prima che la bilancia venga bloccata automaticamente.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Funzione non implementata</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Questa funzione non è ancora implementata! Verrà implementata in seguito.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Disattiva gestione utenti</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>Verrà effettuata automaticamente la disconnessione.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>La funzione &quot;Blocca bilancia&quot; non sarà più disponibile.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Blocca comunicazione</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Tutte le interfacce verranno bloccate e nessun dispositivo, servizio o sistema esterno connesso sarà più utilizzabile.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Tutte le impostazioni e le funzioni relative alle comunicazioni della bilancia verranno nascoste.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Gestione utenti attiva</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>È ora stato effettuato l&apos;accesso come utente &quot;Administrator&quot; con accesso a tutte le aree del sistema.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>Le impostazioni di gestione utenti sono disponibili nell&apos;area menu. Si consiglia di definire una password per l&apos;utente &quot;Administrator&quot;.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Calibrazione scaduta</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>La funzione bloccherà la bilancia non appena il certificato di calibrazione della bilancia sarà scaduto.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Elimina dispositivo</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Possibile danno al dispositivo</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>Se si seleziona &quot;Secondo display&quot;, assicurarsi prima che nessun altro dispositivo sia collegato all&apos;interfaccia RS232.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Altri dispositivi potrebbero essere danneggiati a causa della tensione.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Test di stampa non riuscito</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>Impossibile stampare la pagina di prova.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Verificare la configurazione e lo stato della connessione della stampante e riprovare.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>è attualmente utilizzata dai seguenti dispositivi/servizi.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Se si disattiva l&apos;interfaccia e si salvano le modifiche, i dispositivi verranno rimossi dall&apos;elenco e i servizi verranno disattivati automaticamente.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Servizio in uso</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Porta in uso</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valore fuori intervallo</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>Il valore è fuori intervallo e non può essere accettato.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Intervallo valido:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fuori dall&apos;intervallo di zero iniziale</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Un dispositivo dello stesso tipo è già configurato e pronto all&apos;uso.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Per utilizzare il nuovo dispositivo, procedere con la configurazione.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>Il nuovo dispositivo sarà pronto all&apos;uso dopo il salvataggio. Il dispositivo esistente verrà sostituito automaticamente.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Dispositivo non riconosciuto</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>Il formato del dispositivo collegato non è supportato. Il dispositivo non può essere utilizzato.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Richiedi reset password</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Si riceverà una password temporanea.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Impostazioni salvate</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>Le impostazioni sono state salvate e sono ancora in fase di applicazione.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test dovuto - Sensibilità</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test dovuto - Ripetibilità</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test dovuto - Eccentricità</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Regolazione dovuta - Interna</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test in scadenza - Sensibilità</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test in scadenza - Ripetibilità</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test in scadenza - Eccentricità</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>In scadenza a breve: %1.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Sono presenti dati non salvati. Impossibile avviare il test. Salvare le modifiche prima di procedere.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>Il test è già in corso.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>Verrà inviato un promemoria ogni %1 ore.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>Impossibile avviare il test. Salvare le modifiche prima di procedere.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>Scadenza raggiunta: %1.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Finché il test non viene eseguito, non sarà possibile lavorare con alcuna applicazione di pesata.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Finché la bilancia non è in bolla, non sarà possibile raccogliere né utilizzare alcun valore di peso.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Test in scadenza</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Test dovuto</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Bilancia non in bolla</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>La bilancia non è in bolla.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Livellare la bilancia prima di procedere con il lavoro.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>Le impostazioni precedenti vengono mantenute.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Per utilizzare il nuovo servizio con l&apos;interfaccia USB, riconfigurare il dispositivo esistente per un&apos;altra interfaccia oppure eliminarlo.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Impostazioni non applicate</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>La rete non ha accettato le impostazioni Ethernet.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>La verifica del file di aggiornamento software non è stata completata.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Software attuale</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Verifica completata</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>Il software può essere installato</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Software installato</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Stato dell&apos;installazione</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Installazione sistema...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>Sistema installato</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Installazione sistema</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Caricamento sottosistemi...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Sottosistemi caricati</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Carica sottosistemi</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Migrazione dati</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Dati migrati</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Migrazione dati</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> campioni</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> campione</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Collegare il dispositivo tramite USB.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Inserire</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>Per reimpostare la password è necessario contattare l&apos;assistenza QUORBEL PRALDE.&lt;br/&gt;&lt;br/&gt;Inserire il nome dell&apos;utente che necessita di una nuova password.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Inserire</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Prossimo accesso possibile tra %1 s</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Disconnessione automatica</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Peso richiamato</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> campioni</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> campione</translation>
    </message>
</context>
</TS>
