<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>IMPOST. RIPESATA</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>RIPESATA</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>PESATA</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>CONTEGGIO PEZZI</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>FORMULAZIONE</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>PESATA DINAMICA</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>DENSITÀ</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>PESATA DIFFERENZIALE</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>PESATA DI CONTROLLO</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>TOTALIZZAZIONE</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>RIPESATA</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>RIS. TEST SENSIBILITÀ</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>RIS. TEST RIPETIBILITÀ</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>RIS. TEST ECCENTRICITÀ</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RIS. REGOLAZIONE INTERNA</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RIS. REGOLAZIONE ESTERNA</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interno di sistema</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID bilancia</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>N. SERIE</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SOFTWARE</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profilo di pesata</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Ultima regolazione</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Ultimi test di routine</translation>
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
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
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
        <source>SUMMARY</source>
        <translation>RIEPILOGO</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Usa esterno</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Bilancia regolata</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Proprio</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Violazione limite</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avvertimento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Fuori lim. avvert.</translation>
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
        <source>First</source>
        <translation>Primo</translation>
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
        <source>Twiceperyear</source>
        <translation>Due volte l&apos;anno</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuale</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliero</translation>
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
        <translation>Peso info</translation>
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
        <translation>Target</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Toll.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Peso pezzo:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Peso pezzo manuale:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS di riferimento</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Media riferimento</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Liquido:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Acqua distillata</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Tempo di misura</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Modalità di avvio</translation>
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
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Valore diff.</translation>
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
        <source>Result State</source>
        <translation>Stato risultato</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT omologato</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Stato Brevolt</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Stato toll.</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Stato livello</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Non in bolla</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Fuori</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>in toll. (sul target)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>tolleranza non definita</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>in tolleranza</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>sopra tolleranza</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>sotto tolleranza</translation>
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
        <source>Average</source>
        <translation>Media</translation>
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
        <source>SD</source>
        <translation>s</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>s rel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>Totale N</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>Totale T</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>Totale G</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densità:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Peso in aria:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Peso nel liquido:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Vol. campione</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Risultato intermedio</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>FIRMA</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Effettivo</translation>
    </message>
    <message>
        <source>At</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Annullato (non vuoto)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Annullato (instabile)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Temp. cella</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinato</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Dev. centro</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Dev.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Dev. as found</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Dev. as left</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Livello all&apos;avvio</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Livellamento</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Pross. calibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominale</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSIZIONE</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>RISULTATO</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Motivo annullamento</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>N. set</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Dev. std.</translation>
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
        <translation>Risultato test</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso di prova</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe del peso</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Violazione limite</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TEST SENSIBILITÀ - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TEST SENSIBILITÀ - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utente</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RIS. REGOLAZIONE ESTERNA</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RIS. REGOLAZIONE INTERNA</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TEST SENSIBILITÀ - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TEST SENSIBILITÀ - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRO</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>RIS. REG. ASSIST. INT.</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>RIS. REG. ASSIST. EST.</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>RIS. REG. ASSISTENZA</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Data assistenza</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Pross. assistenza</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>UPGRADE SOFTWARE</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>DOWNGRADE SOFTWARE</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Cella di carico</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Livellamento</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Raffreddamento</translation>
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
        <source>Automatic / Adaptive</source>
        <translation>Automatico / Adattivo</translation>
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
        <source>TEST HISTORY</source>
        <translation>CRONOLOGIA TEST</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>CRONOLOGIA REGOLAZIONI</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>REGISTRO ATTIVITÀ</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>CRONOLOGIA ASSISTENZA</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>CRONOLOGIA SOFTWARE</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>PROF. PESATA MODIFICATO</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>PESO DI PROVA CREATO</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>PESO DI PROVA MODIFICATO</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>PESO DI PROVA ELIMINATO</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>DATA E ORA MODIFICATE</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>RESET BILANCIA</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>PASSWORD UTENTE CAMBIATA</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>GESTIONE UTENTI ATTIVATA</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>GESTIONE UTENTI DISATTIVATA</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>UTENTE CREATO</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>UTENTE MODIFICATO</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>UTENTE ELIMINATO</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>GRUPPO MODIFICATO</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>REGOLAZIONE MODIFICATA</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>TEST ROUTINE MODIFICATO</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>BILANCIA SBLOCCATA</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>BILANCIA BLOCC. DA TEST ROUTINE</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>BIL. BLOCCATA DA REGOLAZIONE</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>BIL. BLOCCATA DA UTENTE</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>REGOL. CENTRO LIVELLA</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>ACCENSIONE BILANCIA</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>FORMATO DATA/ORA CAMBIATO</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Liquido ausiliario</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Valore densità liquido ausiliario</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Unità densità liquido ausiliario</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>Stato ZRT omologato</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Molto stabile</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Molto instabile</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Attendere %n minuto</numerusform>
            <numerusform>Attendere %n minuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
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
</TS>
