<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustages</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Déconnexion</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Déclencheurs</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informations sur la balance</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Informations de service et d&apos;assistance</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Identification de la balance</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Utilisateur connecté</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Logiciel – concerné par l&apos;OIML</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Logiciel - Autre</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Informations sur les licences</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Informations de service</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Contact du service après-vente</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Demande de service</translation>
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
        <translation>Aide mise à niveau</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquer la balance</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Aide mise à niveau</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>BluetoothPairingConnectingDevicesScreenScreen</name>
    <message>
        <source>Connecting with the device, please wait...</source>
        <translation>Connexion au périphérique, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Recherche de périphériques...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> échantillons</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> échantillon</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> terminé(s)</translation>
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
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>Le contrat de licence peut être consulté à tout moment sous Informations sur la balance.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Un exemplaire est également joint aux documents livrés avec la balance.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>J&apos;accepte les termes du contrat de licence</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>échantillons</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>échantillon</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Périphériques /
Imprimantes</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Pesée / Qualité</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publication</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Date / Heure / Langue</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Écran / Glimbar / Son</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Écran / Son</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Exécuter des ajustages</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Exécuter des tests</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configurer les applications</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Annuler des résultats</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Afficher l&apos;historique</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Gestion de la qualité</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Actif (tous)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Utilisateurs affectés</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Droits d&apos;activité</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Exécuter des applications</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Droits de configuration générale</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caractères - Nom unique</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n heure avant le test</numerusform>
            <numerusform>%n heures avant le test</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Immédiat</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automatique, stable (zéro exclu)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automatique, stable (zéro inclus)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automatique, stable</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Zéro exclu</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Zéro inclus</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Câble déconnecté</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Lecteur de codes-barres</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Second afficheur</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pédale</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Dépôt au curseur</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Service QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balance Trovanelle</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Convertisseur USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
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
        <translation>7/Paire</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Impaire</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Aucune</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Aucune</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>2 bits</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Commandes Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Commandes Dazudorez 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>ESPACE</translation>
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
        <translation>Entrée</translation>
    </message>
    <message>
        <source>QZ-KVEL</source>
        <translation>QZ-KVEL</translation>
    </message>
    <message>
        <source>Classic balances</source>
        <translation>Balances classiques</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Paramètres de la balance</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Paramètres de qualité</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propre</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesée</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Comptage de pièces</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesée en pourcentage</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesée dynamique</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesée différentielle</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Contrôle de pipettes</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesée de contrôle</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Multiplication par facteur libre</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Division par facteur libre</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Test de routine</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalisation</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Contre-pesée</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test de sensibilité</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test de répétabilité</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test d&apos;excentration</translation>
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
        <translation>Ajustage externe</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajustage interne</translation>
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
        <translation>Ajustage de l&apos;écran tactile</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>Ajustage de la mise à niveau E</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Test du moteur d&apos;ajustage</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive en mode utilisateur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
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
        <translation>Plage d&apos;acceptation en ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesée</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Pesée en
pourcentage</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Formula-
tion</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Pesée
dynamique</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Pesée
différentielle</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Contrôle de
pipettes</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Pesée de
contrôle</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Pesée avec
facteur</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalisation</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Contre-
pesée</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Répéta-
bilité</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentration</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>Externe
(OFF)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Interne
(OFF)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Tout OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Nom du champ</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Ancienne valeur</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nouvelle valeur</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Ajustage du centre du niveau effectué</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Ajustage du centre du niveau annulé</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Mot de passe utilisateur modifié</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Réinit. de la balance</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Date/Heure modifiée</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Format de date et d&apos;heure modifié</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Format date/heure</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Utilisateur créé</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Utilisateur supprimé</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Utilisateur modifié</translation>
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
        <translation>Groupe affecté</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Langue de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Exécuter des applications</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Exécuter des ajustages</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Exécuter des tests</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configurer les applications</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Afficher l&apos;historique</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Annuler des résultats</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Gestion de la qualité</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Contre-pesée</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesée de contrôle</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesée différentielle</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesée dynamique</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Pesée avec facteur</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesée en pourcentage</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Contrôle de pipettes</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalisation</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesée</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Groupe modifié</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Ajustage modifié</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajustage</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil de pesée</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Stratégie d&apos;ajustage</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Ajustage externe</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajustage interne</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test « As found »</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test « As left »</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>État de la limite de contrôle</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de contrôle</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite d&apos;avertissement</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>État de la limite d&apos;avertissement</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestion des erreurs</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Démarrer après variation de température</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Démarrer après mise à niveau</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Démarrer après mise sous tension</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Calendrier de planification</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>state</source>
        <translation>état</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Jours préférés</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>État de la gestion des erreurs</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>État de la planification</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Type de planification</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Jour préféré</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Occurrence du jour</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Test de routine modifié</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Test de routine</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test de sensibilité</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarer le récipient</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Point de test 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>État du point de test 2</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Point de test 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test de répétabilité</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Nombre de répétitions</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test d&apos;excentration</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Poids de test créé</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Poids de test supprimé</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Poids de test modifié</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Nom du poids de test</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID du poids de test</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID du jeu de poids</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Poids réel</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>État de la prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Profil de pesée modifié</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>État du profil de pesée %1</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>État du plus petit poids net</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Plus petit poids net</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Mode de pesée</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensation de la dérive du zéro</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Libération de la valeur</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Lisibilité de l&apos;affichage</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>État de l&apos;indicateur</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Texte de l&apos;indicateur</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Couleur de l&apos;indicateur</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>État du certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID du certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Date et heure modifiées</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Gestion des utilisateurs activée</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Gestion des utilisateurs désactivée</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Balance bloquée par test de routine</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Balance bloquée par ajustage</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Balance bloquée par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Balance débloquée</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajustage du centre du niveau</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Aucune préférence</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Tous les 2 mois</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Deux fois par an</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rapide et fiable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Fiable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Très fiable</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Aucun ajustage</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosage</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Mode capteur</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connexion physique</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parité</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flux de données</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit d&apos;arrêt</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Publier / Démarrer / Continuer</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceTypesPresenter_C</name>
    <message>
        <source>USB Device</source>
        <translation>Périphérique USB</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type de périphérique</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Connexion physique</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Stratégie d&apos;ajustage</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Aucun ajustage</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Ajustage externe</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajustage interne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Contrôle</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Avertissement</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Limite de contrôle en %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Limite d&apos;avertissement en %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Gestion des erreurs</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>La fonction bloque automatiquement la balance lorsque l&apos;ajustage échoue.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>La fonction n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Veuillez activer la gestion des utilisateurs si vous souhaitez utiliser cette fonction.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Variation de température</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Heure (planifiée)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propre</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Hors niveau</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spécification</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Ges-
tion</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Ajustage externe</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Ajustage interne</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestion</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configuration du rapport</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configuration principale</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil de pesée</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Plus petit poids net</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informations sur la balance</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informations qualité</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance ajustée</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Température de la cellule</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Début de l&apos;ajustage</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID du poids de test</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Poids réel</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID du jeu de poids</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type de poids de test</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite d&apos;avertissement</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de contrôle</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Écart du test « As found »</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Résultat du test « As found »</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Écart du test « As left »</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Résultat du test « As left »</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Ajustage externe</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajustage interne</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Ajustage de service</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Réussi (avertissement)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Annulé (par l&apos;utilisateur)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Annulé (précharge non valide)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Annulé (dérive trop importante)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Annulé (poids instable)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Poids combiné</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Non effectué</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Variation de température</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Heure (planifiée)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Ajustage de service externe de la sensibilité</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>Ajustage de service externe de la linéarité en 3 points</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>Ajustage de service externe de la linéarité en 5 points</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Ajustage utilisateur interne de la sensibilité</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>Ajustage utilisateur interne en 3 points</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Ajustage de service interne de la sensibilité</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>Ajustage de service interne de la linéarité en 3 points</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Ajustage de service standard</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propre</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Hors des limites d&apos;avertissement</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Afficher les éléments précédents</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Afficher les éléments suivants</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> différence</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> différences</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> échantillon</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> échantillons</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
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
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Moyenne x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Écart-type relatif</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Unité de différence</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Pourcentage (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Pourcentage absolu (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>Taux d&apos;humidité ATRO (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>Teneur en matière sèche ATRO (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% décimales</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valeur de différence</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Sans signe (valeur absolue)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Avec signe</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Contre-pesées</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 par échantillon</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Séquence de pesée</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Initiales d&apos;abord</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Échantillon par échantillon</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>La navigation vers n&apos;importe quel échantillon est toujours possible.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Mode de démarrage</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automatique – après 3 secondes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesée</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>Format d&apos;ID</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesée dynamique</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesée différentielle</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesée de contrôle</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalisation</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Contre-pesée</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Configuration de la pesée</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configuration du rapport</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configuration principale</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Cible et tolérances</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Poids cible</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolérances</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Horodatage]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID d&apos;échantillon</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Série / Statistiques</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Poids info</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil de pesée</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Plus petit poids net</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Mode de saisie du poids</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Série de mesures</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Calculs statistiques</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Plage d&apos;acceptation</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Zéro automatique</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Tare automatique</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Tare prédéfinie</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Recall weight</source>
        <translation>Rappel du poids</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informations sur la balance</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informations qualité</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informations sur la tâche</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Informations détaillées du résultat</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApprovedModeSelectionPresenter_C</name>
    <message>
        <source>Approved mode</source>
        <translation>Mode homologué</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Ajustage interne - Options de fin</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Forcer l&apos;ajustage (sans test « As found »)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Terminer sans ajuster</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Jours préférés</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Planification - Déclencheurs</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Planification - Calendrier</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Démarrer après variation de température</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Démarrer après mise à niveau</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Démarrer après mise sous tension</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Zéro automatique - Seuil en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Unité du zéro automatique</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Résultat intermédiaire</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Contre-pesée</translation>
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
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inférieur au plus petit poids net</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Exclu des statistiques</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>État du résultat</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Poids net</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Poids brut</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>État du plus petit poids net</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Tarer le récipient</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Unité de différence</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% décimales</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Sans signe</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Avec signe</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valeur de différence</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valeurs initiales pour la pesée</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Démarrer la série de mesures</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Démarrer la mesure</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Placez l&apos;échantillon pour l&apos;accepter</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Placez l&apos;échantillon et acceptez</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Saisie du poids...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Placez l&apos;échantillon traité pour l&apos;accepter</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Placez l&apos;échantillon traité et acceptez</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Vérifiez les valeurs et clôturez pour afficher le résultat</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Poursuivre la mesure et la série</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Poursuivre la mesure</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Poursuivre la série de mesures</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Démarrer la mesure suivante</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de stockage atteinte</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Supprimer la dernière valeur</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Préparation des données de sauvegarde, veuillez patienter...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Sauvegarde des données de réparation</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Exportation des données de sauvegarde, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Sauvegarde des données de réparation</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nom et emplacement du fichier</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Videz les fichiers de ce chemin et réessayez !</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Menu de la balance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Lecteur de codes-barres</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connexion physique</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Périphérique Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identification du périphérique</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Code d&apos;appairage</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Veuillez continuer pour accepter le code d&apos;appairage.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Périphérique Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Aucun périphérique trouvé.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Veuillez vous assurer que le périphérique que vous souhaitez ajouter et connecter est détectable et à portée.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Identification Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothPairingConnectingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Périphérique Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Périphérique Bluetooth</translation>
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
        <translation>Identification Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>Aucun périphérique/service disponible</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Séparateur de champs</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Mode de saisie du poids</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>%1 % de la valeur cible</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Seuil de contrôle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Poids cible en %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolérances en %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolérance en %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolérance en %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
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
        <translation>Seuil de contrôle</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>En % de la valeur cible</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>État de la valeur indéfini</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Valeur sous la tolérance</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valeur dans la tolérance</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Valeur au-dessus de la tolérance</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publication...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Placez l&apos;échantillon suivant pour ajouter le résultat</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Placez l&apos;échantillon pour ajouter le résultat</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Placez l&apos;échantillon suivant et ajoutez le résultat</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Placez l&apos;échantillon et ajoutez le résultat</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Démarrer la série de mesures</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Poursuivre la série de mesures</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Retirez l&apos;échantillon</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de stockage atteinte</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nom du poids de test</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Aucun poids de test approprié disponible.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Veuillez définir au moins 2 poids de classe %1 ou mieux</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Poids de test (%1 ou mieux)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Description 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Description 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Description 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Informations de titre</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informations sur la balance</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informations sur la tâche</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Contrôle</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Avertissement</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Limite de contrôle en </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Limite d&apos;avertissement en </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>Unité de la limite de contrôle / d&apos;avertissement ±</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Supprimer des poids de test</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Densité du liquide auxiliaire en g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nom du liquide auxiliaire</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Eau distillée</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Liquide auxiliaire</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Densité liquide</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Densité solide</translation>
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
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inférieur au plus petit poids net</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Exclu des statistiques</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>État du résultat</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Poids dans l&apos;air</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Poids dans le liquide</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Volume de l&apos;échantillon</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nom du liquide auxiliaire</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Densité du liquide auxiliaire</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Poids net</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Poids brut</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>État du plus petit poids net</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Eau distillée</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n décimale</numerusform>
            <numerusform>%n décimales</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Résultat de densité</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Température en °C</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Type de détermination</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 décimale</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 décimale</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 décimales</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 décimales</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 décimales</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 décimales</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Résultat de densité</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valeurs initiales pour la pesée</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Eau distillée</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Liquide auxiliaire</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Densité du liquide auxiliaire</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Démarrer la série de mesures</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Démarrer la mesure</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Préparez la balance et acceptez pour tarer</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Placez l&apos;échantillon sur le plateau et acceptez</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Placez l&apos;échantillon dans le liquide auxiliaire et acceptez</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Démarrer la mesure suivante</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Poursuivre la série de mesures</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de stockage atteinte</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Eau distillée</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Préparation</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Poids dans l&apos;air</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Poids dans le liquide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 caractères</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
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
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Horodatage]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Valeur automatique</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Invite de saisie</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 caractères</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Code d&apos;appairage</translation>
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
        <translation>8/Aucune</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Aucune</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Paire</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Impaire</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bits</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Publier / Démarrer / Continuer</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bits et parité</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flux de données</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit d&apos;arrêt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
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
        <translation>Échantillons supplémentaires</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caractères - Valeur unique</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Pesées initiales terminées</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Toutes les valeurs de poids initial ont été recueillies.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Passez aux pesées finales.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>Si nécessaire, appuyez sur « + » pour ajouter des échantillons supplémentaires.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Exclu des statistiques</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>État du résultat</translation>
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
        <translation>Différence</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Différence %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Poids net</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Poids brut</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>État du plus petit poids net</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inférieur au plus petit poids net</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> terminé(s)</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Afficher les éléments précédents</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Afficher les éléments suivants</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> différence</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> différences</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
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
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Moyenne x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Écart-type relatif</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Rechercher :</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Trouvé dans : %n numéro d&apos;échantillon</numerusform>
            <numerusform>Trouvé dans : %n numéros d&apos;échantillon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID d&apos;échantillon</numerusform>
            <numerusform>%n ID d&apos;échantillon</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Aucun résultat de recherche.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Afficher les éléments précédents</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Afficher les éléments suivants</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Exclu des statistiques</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>État du résultat</translation>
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
        <translation>Différence</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Différence %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Poids net</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Poids brut</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>État du plus petit poids net</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inférieur au plus petit poids net</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Afficher les éléments précédents</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Afficher les éléments suivants</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Aucune entrée.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Échantillons – non terminés (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Poursuivre la mesure</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Passer à la mesure</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Aucun résultat de recherche.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Rechercher :</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Trouvé dans : %n numéro d&apos;échantillon</numerusform>
            <numerusform>Trouvé dans : %n numéros d&apos;échantillon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID d&apos;échantillon</numerusform>
            <numerusform>%n ID d&apos;échantillon</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C</name>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Tare, Initial</source>
        <translation>Tare, initial</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Tare, initial, final</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Initial, final</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Tare, initial, final 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Initial, final 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Tare, initial, final 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Initial, final 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Tare, initial, final 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Initial, final 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Réinitialiser toutes les valeurs de poids mesurées</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 échantillons sélectionnés</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Aucune entrée.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Afficher les éléments précédents</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Afficher les éléments suivants</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Rechercher :</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Trouvé dans : %n numéro d&apos;échantillon</numerusform>
            <numerusform>Trouvé dans : %n numéros d&apos;échantillon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID d&apos;échantillon</numerusform>
            <numerusform>%n ID d&apos;échantillon</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Aucun résultat de recherche.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Afficher les éléments précédents</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Afficher les éléments suivants</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Exclu des statistiques</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>État du résultat</translation>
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
        <translation>Différence</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Différence %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Poids net</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Poids brut</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>État du plus petit poids net</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inférieur au plus petit poids net</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Rechercher dans l&apos;ID ou le numéro d&apos;échantillon</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Rechercher dans le numéro d&apos;échantillon</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 par échantillon</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Contre-pesées</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 ajouté(s)</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Séquence de pesée</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Échantillon par échantillon</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Initiales d&apos;abord</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Correction des pertes</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarer le récipient</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Unité de différence</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% décimales</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valeur de différence</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Avec signe</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Sans signe</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valeurs initiales pour la pesée</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Aucun périphérique/service de publication n&apos;est configuré ou activé. La publication des résultats de pesée différentielle est impossible.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Clôturer la pesée différentielle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Préparez les échantillons et démarrez la pesée différentielle</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Poursuivre la pesée différentielle</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Vérifiez les résultats et clôturez la pesée différentielle</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Placez l&apos;échantillon %1 et acceptez</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Placez l&apos;échantillon %1 pour l&apos;accepter</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Placez l&apos;échantillon traité %1 (%2) et acceptez</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Placez l&apos;échantillon traité %1 (%2) pour l&apos;accepter</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Placez l&apos;échantillon traité %1 et acceptez</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Placez l&apos;échantillon traité %1 pour l&apos;accepter</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Retirez l&apos;échantillon et continuez</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Retirez l&apos;échantillon pour continuer</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Saisie du poids...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Retirez l&apos;échantillon pour appliquer la correction des pertes</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Retirez l&apos;échantillon pour appliquer la correction des pertes et continuez</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Application de la correction des pertes...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Correction des pertes appliquée – Continuez</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Échec de la correction des pertes – Continuez</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Vérifiez le résultat – Retirez l&apos;échantillon et continuez</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Vérifiez le résultat – Retirez l&apos;échantillon pour continuer</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Poids initial (brut)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Poids initial (corrigé)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Échantillons terminés (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Échantillon par échantillon</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Initiales d&apos;abord</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Ajouter un échantillon</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Supprimer la dernière valeur</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n échantillon</numerusform>
            <numerusform>%n échantillons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Séparateur décimal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Caractère de fin de ligne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Séparateur de champs</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Dépôt au curseur</translation>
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
        <translation>Signe</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Négatives seulement</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Durée de mesure en secondes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Tare de l&apos;échantillon</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>La balance est automatiquement tarée après le résultat lorsque l&apos;échantillon est retiré du plateau de pesée.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>Après 3 secondes</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Durée de mesure</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Mode de démarrage</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valeurs initiales pour la pesée</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Série / Statistiques</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Tare de l&apos;échantillon</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Échantillon retiré</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Automatisation générale de la pesée</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon pour démarrer la série de mesures</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon pour démarrer la mesure</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon et démarrez la série de mesures</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon et démarrez la mesure</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon pour poursuivre la série de mesures</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon pour poursuivre la mesure</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon et poursuivez la série de mesures</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon et poursuivez la mesure</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon pour démarrer la mesure suivante</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Placez l&apos;échantillon et démarrez la mesure suivante</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Saisie du poids dynamique...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de stockage atteinte</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Placez l&apos;échantillon pour démarrer la mesure suivante</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Placez l&apos;échantillon et démarrez la mesure suivante</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Placez l&apos;échantillon pour démarrer la série de mesures</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Placez l&apos;échantillon et démarrez la série de mesures</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Placez l&apos;échantillon pour démarrer la mesure</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Placez l&apos;échantillon et démarrez la mesure</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Résultat final</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Retirez l&apos;échantillon pour terminer et tarer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Test d&apos;excentration</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Point de test</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Placez le poids de test - Centre du plateau</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Placez les poids de test et confirmez - Centre du plateau</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Placez le poids de test - Coin supérieur gauche</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Placez les poids de test et confirmez - Coin supérieur gauche</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Placez le poids de test - Coin inférieur gauche</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Placez les poids de test et confirmez - Coin inférieur gauche</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Placez le poids de test - Coin supérieur droit</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Placez les poids de test et confirmez - Coin supérieur droit</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Placez le poids de test - Coin inférieur droit</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Placez les poids de test et confirmez - Coin inférieur droit</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Position de test</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Veuillez vider le plateau de pesée</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Poids hors de la plage de zéro</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Poids hors de la plage de tare</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Aucun poids de test approprié disponible</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Préparez le poids de test et démarrez</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Préparez les poids de test et démarrez</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Videz le plateau de pesée pour afficher le résultat</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Videz le plateau de pesée et confirmez pour afficher le résultat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Lignes vides</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 caractères</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Veuillez contacter votre représentant du service après-vente.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Si le problème persiste, veuillez contacter votre représentant du service après-vente.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Veuillez vérifier toutes les connexions et réessayer de publier.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>L&apos;espace mémoire libre est insuffisant sur le périphérique de stockage USB.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>L&apos;exportation du fichier est impossible.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Veuillez connecter un autre stockage USB et réessayer de publier.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Le périphérique de stockage est peut-être protégé en écriture.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>L&apos;exportation du fichier vers le stockage USB est impossible.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Veuillez vérifier le stockage et le dossier et réessayer de publier.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Le périphérique de stockage ou le dossier d&apos;exportation est peut-être protégé en écriture.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>L&apos;exportation du fichier vers le serveur de fichiers est impossible.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Un problème est survenu lors de l&apos;exportation.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Le transfert des données vers Dépôt au curseur est impossible.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Le transfert des données vers QZ-KVEL est impossible.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Le transfert des données vers Balance Trovanelle est impossible.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Un problème est survenu lors du transfert des données.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>L&apos;impression est impossible.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>L&apos;impression sur l&apos;imprimante USB est impossible.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>L&apos;impression sur l&apos;imprimante réseau est impossible.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Un problème est survenu lors de l&apos;impression.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Erreur non critique</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Communication avec le pont de pesée impossible</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Communication avec le capteur de niveau impossible</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Exception logicielle inattendue</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Erreur du capteur de niveau</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Le niveau de la balance ne peut pas être déterminé.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Mémoire de données défectueuse.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Mémoire de programme défectueuse.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Données de cellule erronées.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Erreurs liées à l&apos;horloge</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Blindage mal monté par rapport aux connecteurs</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Marque de cellule de pesée erronée.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Jeu de données de type erroné.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Aucun ajustage standard.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Capteur de température défectueux.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Authentification légalement pertinente erronée.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>La communication avec le pont de pesée est impossible.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>La communication avec le pare-brise est impossible.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Données de type endommagées.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Données de cellule endommagées.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Source %1, événement %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Éteignez puis rallumez la balance.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Échec du transfert</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Défaillance inattendue</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Date et heure perdues</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problème de démarrage inattendu</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Données utilisateur erronées</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Sauvegarde par pile perdue.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Continuez pour régler la date et l&apos;heure.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Un problème est survenu lors du démarrage de la balance.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Certaines données n&apos;ont pas pu être lues correctement dans la mémoire.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>L&apos;instrument va se réinitialiser et redémarrer.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Données utilisateur endommagées.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Certains paramètres utilisateur n&apos;ont pas pu être lus correctement.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Type d&apos;erreur</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Application des paramètres, veuillez patienter...</translation>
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
        <translation>Serveur DNS</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Obtention de la configuration réseau...</translation>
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
        <translation>Nom d&apos;hôte</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Configuration réseau</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Passerelle par défaut</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nom d&apos;hôte</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Configuration réseau</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>Serveur DNS</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Passerelle par défaut</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Lecteur de codes-barres</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Pédale</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Dépôt au curseur</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Service QZ-KVEL</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balance Trovanelle</translation>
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
        <translation>Exporter les données et paramètres</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nom et emplacement du fichier</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Veuillez vider les fichiers de ce chemin et réessayer !</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Exporter les données et paramètres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Exporter un fichier</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Séparateur de champs</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Emplacement du fichier</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Préparation des données, veuillez patienter...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Exporter les données et paramètres</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Exportation des données, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unité du poids nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Poids nominal en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Ajustage externe</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Annulé ([poids instable/par l&apos;utilisateur])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance ajustée</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Température de la cellule</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Début de l&apos;ajustage</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID du poids de test</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Poids réel</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID du jeu de poids</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type de poids de test</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Poids combiné</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Spécification</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Videz le plateau de pesée pour afficher le résultat</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajustage en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Attente d&apos;un poids stable...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Placez le poids de test</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Placez les poids de test</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Poids d&apos;ajustage</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Aucun poids de test approprié disponible</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Préparez le poids de test et démarrez</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Préparez les poids de test et démarrez</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Veuillez vider le plateau de pesée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>attente d&apos;un poids stable</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Gestion des erreurs</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Bloquer la balance après ... échecs de test</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Nom du partage</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Nom de domaine</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Nom de domaine</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Vérification des paramètres, veuillez patienter...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Nom du serveur</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Nom du partage</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Pédale</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Publier / Démarrer / Continuer</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connexion physique</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Afficher les éléments précédents</translation>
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
        <translation>Afficher les éléments suivants</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> échantillon</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> échantillons</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Total net</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Total tare</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Total brut</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>État du résultat</translation>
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
        <translation>Poids net</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Poids brut</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>État du plus petit poids net</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Aucun périphérique/service de publication n&apos;est configuré ou activé. La publication des résultats de formulation est impossible.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Clôturer la formulation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Démarrer la formulation</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Placez l&apos;échantillon %1 et ajoutez le résultat</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Remplissez jusqu&apos;au poids total et confirmez</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Poursuivre la formulation</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de stockage atteinte</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Saisie du poids...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Poids de remplissage</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 caractères</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID de la balance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqué</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Mode économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Début du travail</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fin du travail</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Début du travail</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fin du travail</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Paramètres - Balance</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Paramètres - Interfaces</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Paramètres - Périphériques / Imprimantes</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Paramètres - Services</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Câble déconnecté</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>Aucun périphérique / aucune imprimante disponible.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Appuyez sur « + » pour ajouter et configurer des périphériques.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Service QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balance Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Dépôt au curseur</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Lecteur de codes-barres</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Second afficheur</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pédale</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Périphérique inconnu</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Veille - Temps d&apos;attente en minutes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID de la balance</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Mode économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Début du travail</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fin du travail</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Sélection du poids de test</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Poids de test avec poids réel (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Sélection du poids de test (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterChoicePresenter_C</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Par date</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Par technicien de service</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Par utilisateur</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Date de début</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Filtrer par date</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Date de fin</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Filtrer par technicien de service</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Filtrer par utilisateur</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (moi)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Profil de pesée</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajustage</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajustage du centre du niveau</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Gest. util. active</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Gest. util. inactive</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Balance débloquée</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balance bloquée</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Échec du transfert</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Défaillance inattendue</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Date et heure perdues</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problème de démarrage inattendu</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Données utilisateur erronées</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentration</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Répétabilité</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Historique des ajustages</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Utilisateur : </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Historique des tests</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historique du service</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Technicien de service : </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Journal d&apos;activités</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historique des mises à jour</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Journal des erreurs</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Aucune entrée.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Afficher les éléments suivants</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Afficher les éléments précédents</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Historique des tests</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Historique des ajustages</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historique du service</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Journal d&apos;activités</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Journal des erreurs</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>items</source>
        <translation>éléments</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Date de fin</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Historique des ajustages</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Historique des tests</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historique du service</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Journal d&apos;activités</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historique des mises à jour</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Journal des erreurs</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Application des paramètres, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>Type d&apos;ID</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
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
        <translation>0...%1 caractères</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valeur par défaut</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importer les données et paramètres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importer les données et paramètres</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Vérification de la connexion, veuillez patienter...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importer les données et paramètres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importer les données et paramètres</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Aucune sélection d&apos;importation disponible.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Sélection d&apos;importation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>Importation / Exportation</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importer les données et paramètres</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Exporter les données et paramètres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importer les données et paramètres</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Aucun fichier d&apos;importation disponible.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Veuillez vérifier le stockage et l&apos;emplacement du fichier.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Fichiers d&apos;importation disponibles</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Préparation des données, veuillez patienter...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importer les données et paramètres</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Importation des données, veuillez patienter...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Mise à jour des données, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajustage interne</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Réussi (avertissement)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>échec de la procédure</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance ajustée</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Température de la cellule</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Début de l&apos;ajustage</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interne au système</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite d&apos;avertissement</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de contrôle</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Écart du test « As found »</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Résultat du test « As found »</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Écart du test « As left »</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Résultat du test « As left »</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Non effectué</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Échec de l&apos;ajustage - La balance va être bloquée</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>L&apos;ajustage interne a échoué.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Vous allez être déconnecté et la balance va être bloquée.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Un utilisateur disposant du droit d&apos;accès « Gestion de la qualité » peut se connecter et débloquer la balance. Aucun autre utilisateur ne peut accéder à la balance.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajustage interne</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Réussi (avertissement)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Annulé ([poids instable/dérive trop importante/précharge non valide/par l&apos;utilisateur])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Hors des limites d&apos;avertissement</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance ajustée</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Température de la cellule</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Début de l&apos;ajustage</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite d&apos;avertissement</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de contrôle</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Écart du test « As found »</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Résultat du test « As found »</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Écart du test « As left »</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Résultat du test « As left »</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Non effectué</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interne au système</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test « As found »</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test « As left »</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de contrôle</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite d&apos;avertissement</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestion des erreurs</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquer la balance</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Déclencheurs</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Variation de température</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Jours préférés</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajustage en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test « As found »</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test « As left »</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Étape </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Veuillez démarrer</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Veuillez vider le plateau de pesée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Poids instable</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Test « As found »</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Test « As left »</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajustage en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Étape 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Étape 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Veuillez vider le plateau de pesée</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Étape </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajustage du centre du niveau</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>L&apos;ajustage du centre de l&apos;indicateur de niveau définit la position centrale exacte de la bulle de niveau et corrige les éventuels décalages.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Suivez attentivement les instructions.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Remarque : n&apos;exécutez l&apos;ajustage que si l&apos;aide à la mise à niveau ne fonctionne pas correctement.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajustage du centre du niveau</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Ajustage du centre du niveau effectué</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Unité principale</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Mode homologué</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importation / Exportation</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Enregistrer le fichier d&apos;assistance</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajustage du centre du niveau</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Sauvegarde des données de réparation</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurer les données de réparation</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Connexion de l&apos;outil de service (active)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Connexion de l&apos;outil de service</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unité du poids nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Poids nominal en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Saisie du poids...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Placez l&apos;échantillon de référence ou saisissez le poids moyen</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Poids hors plage (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Référence (par défaut)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Référence (manuelle)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Référence (mesurée)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de référence</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Poids moyen de référence</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Cible et tolérances</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Poids cible</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolérances</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Poids cible en %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolérances en %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolérance en %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolérance en %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Saisie du poids...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Poids cible en PCS</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Placez l&apos;échantillon de référence et acceptez le poids</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publication...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Démarrer la série de mesures</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Placez l&apos;échantillon suivant pour ajouter le résultat</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Placez l&apos;échantillon pour ajouter le résultat</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Placez l&apos;échantillon suivant et ajoutez le résultat</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Placez l&apos;échantillon et ajoutez le résultat</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Poursuivre la série de mesures</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Retirez l&apos;échantillon</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de stockage atteinte</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajustage en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Étape 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Étape 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Étape 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Étape 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Étape 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>Échec du zéro initial !</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Déconnecter PIVE</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Test Sluvor en cours, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Tare prédéfinie en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Unité de la tare prédéfinie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connexion physique</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parité</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flux de données</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit d&apos;arrêt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>Imprimante USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>Imprimante sur convertisseur USB-RS232</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Imprimante réseau</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Imprimante Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Imprimer sur</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Type d&apos;impression</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Impression sur bande</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Publier les résultats</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Publier les paramètres</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Publier l&apos;historique</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Publier le résultat</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Publication des données des paramètres généraux, veuillez patienter...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>paramètres généraux</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Publication des données des paramètres de pesée, veuillez patienter...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>paramètres de pesée</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Publication des données des paramètres de pesée de contrôle, veuillez patienter...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>paramètres de pesée de contrôle</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Publication des données des paramètres de totalisation, veuillez patienter...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>paramètres de totalisation</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Publication des données des paramètres de comptage, veuillez patienter...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>paramètres de comptage</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Publication des données des paramètres de pesée dynamique, veuillez patienter...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>paramètres de pesée dynamique</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Publication des données des paramètres de contre-pesée, veuillez patienter...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>paramètres de contre-pesée</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Publication des données des paramètres de pesée différentielle, veuillez patienter...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>paramètres de pesée différentielle</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Publication des données des paramètres de densité, veuillez patienter...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>paramètres de densité</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Publication des données des paramètres du test de sensibilité, veuillez patienter...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>paramètres du test de sensibilité</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Publication des données des paramètres du test de répétabilité, veuillez patienter...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>paramètres du test de répétabilité</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Publication des données des paramètres du test d&apos;excentration, veuillez patienter...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>paramètres du test d&apos;excentration</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Publication des données des paramètres de formulation, veuillez patienter...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>paramètres de formulation</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Publication des données des paramètres d&apos;ajustage externe, veuillez patienter...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>paramètres d&apos;ajustage externe</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Publication des données des paramètres d&apos;ajustage interne, veuillez patienter...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>paramètres d&apos;ajustage interne</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Publication du résultat de densité, veuillez patienter...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>résultat de densité</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Publication du résultat de contre-pesée, veuillez patienter...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>résultat de contre-pesée</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Publication du résultat du test d&apos;excentration, veuillez patienter...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>résultat du test d&apos;excentration</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Publication du résultat du test de répétabilité, veuillez patienter...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>résultat du test de répétabilité</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Publication du résultat du test de sensibilité, veuillez patienter...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>résultat du test de sensibilité</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Publication du résultat de l&apos;ajustage interne, veuillez patienter...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>résultat de l&apos;ajustage interne</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Publication du résultat de l&apos;ajustage externe, veuillez patienter...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>résultat de l&apos;ajustage externe</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publication des résultats de la série (%n échantillon), veuillez patienter...</numerusform>
            <numerusform>Publication des résultats de la série (%n échantillons), veuillez patienter...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>résultats de la série</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publication des résultats de formulation (%n échantillon), veuillez patienter...</numerusform>
            <numerusform>Publication des résultats de formulation (%n échantillons), veuillez patienter...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>résultats de formulation</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publication des résultats de totalisation (%n échantillon), veuillez patienter...</numerusform>
            <numerusform>Publication des résultats de totalisation (%n échantillons), veuillez patienter...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>résultats de totalisation</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publication des résultats de pesée différentielle (%n échantillon), veuillez patienter...</numerusform>
            <numerusform>Publication des résultats de pesée différentielle (%n échantillons), veuillez patienter...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>résultats de pesée différentielle</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Publication des données de l&apos;historique des tests, veuillez patienter...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>historique des tests</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Publication des données de l&apos;historique des ajustages, veuillez patienter...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>historique des ajustages</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Publication des données du journal d&apos;activités, veuillez patienter...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>journal d&apos;activités</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Publication des données de l&apos;historique du service, veuillez patienter...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>historique du service</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Publication des données de mise à jour du logiciel, veuillez patienter...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Publication des données des paramètres de gestion des utilisateurs, veuillez patienter...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>paramètres de gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Publication d&apos;un résultat inconnu, une erreur s&apos;est produite !</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Intervalle de saisie en secondes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publication</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Imprimante à bande</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Exporter un fichier</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Transférer les données</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Options de publication</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Résultats individuels</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Spécifique à l&apos;application</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Résultats de flux de travail</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Résultats d&apos;ajustage</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Résultats de test</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Crochets d&apos;homologation</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Afficher dans l&apos;impression/le fichier</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Aucun service</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Service QZ-KVEL</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Service QZ-KVEL</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Jeu de commandes</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parité</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flux de données</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit d&apos;arrêt</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fin de ligne</translation>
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
        <translation>Volume sonore</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Luminosité de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Luminosité du Glimbar</translation>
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
        <translation>Actif</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Actif (sans voyant vert)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Luminosité du rétroéclairage du pare-brise</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Écran / Glimbar / Son</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Écran / Son</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Luminosité de l&apos;écran</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Luminosité du rétroéclairage du pare-brise</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Volume sonore</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Son à l&apos;appui sur une touche</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Son de confirmation</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Son à la stabilité</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Sans voyant vert</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Luminosité du Glimbar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Rappel du poids</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Poids moyen de référence en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Unité du poids moyen de référence</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de référence</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Test de répétabilité</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Nombre de répétitions</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Point de test</translation>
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
        <translation>Retirez les poids de test et confirmez pour continuer</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Point de tare</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Veuillez vider le plateau de pesée</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Poids hors de la plage de zéro</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Poids hors de la plage de tare</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Aucun poids de test approprié disponible</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Préparez le poids de test et démarrez</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Préparez les poids de test et démarrez</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Placez le poids de test</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Placez les poids de test et confirmez</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Retirez le poids de test pour continuer</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Videz le plateau de pesée pour afficher le résultat</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Videz le plateau de pesée et confirmez pour afficher le résultat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Nombre de répétitions</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Type de balance</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID de la balance</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Numéro de série de la balance</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informations sur la balance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Lignes vides</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>En-tête et pied de page</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>États qualité de la balance</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil de pesée</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Date/heure de l&apos;ajustage</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Informations sur le test de routine</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>États qualité de l&apos;échantillon</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>État du résultat</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>État Brevolt</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>État de la tolérance</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informations qualité</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Tare / poids brut</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Poids info</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Informations détaillées du résultat</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Détails de la mesure</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informations sur la tâche</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurer les données de réparation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurer les données de réparation</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Vérification de la connexion, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurer les données de réparation</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Aucun dossier de restauration disponible.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Vérifiez le stockage et l&apos;emplacement du dossier.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Dossiers de restauration disponibles</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurer les données de réparation</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Préparation des données de réparation, veuillez patienter...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Restauration des données de réparation, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caractères - Valeur unique</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Horodatage]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>À la clôture, les résultats sont supprimés.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>Vous pouvez publier les résultats manuellement.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Aucun périphérique/service de publication n&apos;est configuré ou activé. La publication des résultats de la série est impossible.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Clôturer la série</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caractères - Valeur unique</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caractères</translation>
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
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Inférieur au plus petit poids net</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Hors tolérance</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Exclu des statistiques</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>État du résultat</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Poids net</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Poids brut</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Poids info</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>État du plus petit poids net</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Tolérance non définie</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>Dans la tolérance</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Sur la cible</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Au-dessus de la tolérance</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Sous la tolérance</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de référence</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Poids moyen de réf.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>manuelle</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>mesurée</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>État de la tolérance</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Poids cible</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tolérance</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Tolérance</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Tolérance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>Le « Test de sensibilité » a échoué.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>Le « Test de répétabilité » a échoué.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>Le « Test d&apos;excentration » a échoué.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Échec du test - Nouvelles tentatives possibles : %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Échec du test - La balance va être bloquée</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Si toutes les tentatives échouent, vous serez déconnecté

et la balance sera bloquée.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Vous allez être déconnecté et la balance va être bloquée.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Un utilisateur disposant du droit d&apos;accès « Gestion de la qualité » peut se connecter et débloquer la balance. Aucun autre utilisateur ne peut accéder à la balance.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Réussi (avertissement)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Hors des limites d&apos;avertissement</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propre</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>État du niveau au début</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Température de la cellule</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Début du test</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Fin du test</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite d&apos;avertissement</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de contrôle</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Écart de poids</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>État du point de test</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID du poids de test</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Poids réel</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID du jeu de poids</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type de poids de test</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Poids combiné</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Point de test 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Point de test</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Point de test 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Écart au centre</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Poids réel</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID du poids de test</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID du jeu de poids</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>ou mieux</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>ID d&apos;échantillon</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Valeur automatique</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Invite de saisie</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Enregistrer le fichier d&apos;assistance</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nom et emplacement du fichier</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Veuillez vider les fichiers de ce chemin et réessayer !</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Préparation, veuillez patienter...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Enregistrement du fichier, veuillez patienter...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Enregistrer le fichier d&apos;assistance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Second afficheur</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connexion physique</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parité</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flux de données</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit d&apos;arrêt</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondaryUnitSettingPresenter_C</name>
    <message>
        <source>Info weight</source>
        <translation>Poids info</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestResultPresenter_C</name>
    <message>
        <source>Sensitivity test</source>
        <translation>Test de sensibilité</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Point de test 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Point de test 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Point de test</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Point de test 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Point de test 2</translation>
    </message>
    <message>
        <source>Nominal 1</source>
        <translation>Nominal 1</translation>
    </message>
    <message>
        <source>Nominal 2</source>
        <translation>Nominal 2</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Point de tare</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Placez le poids de test</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Placez les poids de test et confirmez</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Videz le plateau de pesée pour afficher le résultat</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Videz le plateau de pesée et confirmez pour afficher le résultat</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Poids hors de la plage de zéro</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Poids hors de la plage de tare</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Aucun poids de test approprié disponible</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Préparez le poids de test et démarrez</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Préparez les poids de test et démarrez</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Veuillez vider le plateau de pesée</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Test en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Retirez le poids de test pour continuer</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Retirez les poids de test pour continuer et confirmez</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identifications</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Aucun résultat.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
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
        <translation>Bits et parité</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Aucune</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Aucune</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Paire</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Impaire</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Connexion Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identification du périphérique</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Code d&apos;appairage</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Veuillez continuer pour accepter le code d&apos;appairage.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Connexion Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Connexion Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Aucun périphérique trouvé.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Veuillez vous assurer que le périphérique que vous souhaitez ajouter et connecter est détectable et à portée.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Lecteur de codes-barres</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Second afficheur</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pédale</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Périphérique inconnu</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Convertisseur USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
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
        <translation>Connexion au périphérique,
veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Recherche de périphériques...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Jeu de caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Jeu de commandes</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Commandes Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Commandes Dazudorez 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Flux de données</translation>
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
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Type de balance</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID de la balance</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fiabilité</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cellule de pesée numérique</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Module de mise à niveau</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Module de refroidissement</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Module de refroidissement</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tactile</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>ID de la cellule</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Prochain service prévu</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Dernier service effectué</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Demande de service</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Scannez le code QR avec votre appareil mobile. Un e-mail à votre représentant QZ-Support contenant toutes les informations pertinentes sur la balance sera généré automatiquement, ou un lien vers le formulaire de demande de service s&apos;ouvrira.</translation>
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
        <translation>Fin de ligne</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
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
        <translation>Bit d&apos;arrêt</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2 bit</source>
        <translation>2 bits</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestProcessPresenter_C</name>
    <message>
        <source>Sound test</source>
        <translation>Test du son</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Test du rétroéclairage</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Test du voyant d&apos;état</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Test de l&apos;éclairage de la chambre de pesée</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Test faible</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Test moyen</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Test fort</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Test jaune</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Test vert</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Test rouge</translation>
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
        <translation>Test de l&apos;écran - Options de résultat</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Test du son - Options de résultat</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Test du voyant d&apos;état - Options de résultat</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Test de l&apos;éclairage de la chambre de pesée - Options de résultat</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Test du rétroéclairage - Options de résultat</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Déclarer comme réussi</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Déclarer comme échoué</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Introduction au test du rétroéclairage</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Introduction au test de l&apos;écran</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Introduction au test du son</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Introduction au test du voyant d&apos;état</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Introduction au test de l&apos;éclairage de la chambre de pesée</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>Le test suivant affiche une zone centrale blanche avec différents niveaux de luminosité du rétroéclairage, l&apos;un après l&apos;autre.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Touchez le bouton pour passer à l&apos;étape suivante.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>Le test suivant affiche plusieurs images plein écran.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Appuyez sur l&apos;écran pour passer à l&apos;étape suivante.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Veuillez tester les différents volumes sonores et indiquer le résultat du test.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Veuillez tester les différentes couleurs du voyant d&apos;état et indiquer le résultat du test.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Test tactile - Options de résultat</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Contact hors de la zone attendue</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Déclarer comme réussi</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Déclarer comme échoué</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Introduction au test tactile</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>Le test suivant affiche plusieurs boutons l&apos;un après l&apos;autre.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Touchez le bouton pour passer à l&apos;étape suivante.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Quitter le mode service</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Déconnecter PIVE</translation>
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
        <translation>Service effectué le</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Proch. service</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Nom du technicien de service</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Format de date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Application des paramètres, veuillez patienter...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Date/Heure/Langue</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Date / Heure / Langue</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Afficher la date / l&apos;heure</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Synchronisation de l&apos;heure</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Afficher la date / l&apos;heure</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Afficher la date et l&apos;heure actuelles dans les formats définis dans chaque zone de travail (au-dessus de la valeur principale).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 caractères</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Nom du serveur de temps</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Synchronisation de l&apos;heure - Serveur de temps</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Aucune entrée.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Fuseau horaire - Région</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Fuseau horaire - Ville</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Résultats individuels</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>Le comportement dépend de l&apos;application. Il correspond au « Mode de saisie du poids » actuellement défini dans les paramètres de l&apos;application.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nom du poids de test</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID du poids de test</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Poids réel</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID du jeu de poids</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Découvrez votre balance Zelvo !</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Mise à jour du logiciel – Vérification</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cellule de pesée numérique</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Module de mise à niveau</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Module de refroidissement</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Mise à jour du logiciel – Vérification</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Vérification du paquet logiciel, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Mise à jour du logiciel – Fin</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cellule de pesée numérique</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Module de mise à niveau</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Module de refroidissement</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>Mise à jour du logiciel le</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>Type de mise à jour</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>Rétrogradation</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Logiciel installé</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cellule de pesée numérique</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Module de mise à niveau</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Module de refroidissement</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Mise à jour du logiciel – Informations</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Cellule de pesée numérique</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Module de mise à niveau</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Module de refroidissement</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>Ne retirez pas le périphérique de stockage USB...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Mise à jour du logiciel – Installation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Mise à jour du logiciel – Sélection du logiciel</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Aucun fichier de mise à jour du logiciel disponible.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Vérifiez le périphérique de stockage.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Paquets logiciels disponibles</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Poids hors plage</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Poids hors de la plage de zéro initial</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Poids hors de la plage de zéro</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Poids hors de la plage de tare</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valeur dans la tolérance</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>État de la valeur indéfini</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Plus petit poids net</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Poids inférieur au plus petit poids net</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Poids instable</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Poids net</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Valeur calculée</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Valeur totale</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>État de la valeur de pesée</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Valeur sous la tolérance</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Valeur au-dessus de la tolérance</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Sur la cible</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Échec du test - Sensibilité</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Échec du test - Répétabilité</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Échec du test - Excentration</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Échec du test - Balance bloquée</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>État de mise à niveau inconnu</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Balance hors niveau</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Utilisateur bloqué</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Étalonnage dû - Balance bloquée</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Échec de l&apos;ajustage - Interne</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Échec de l&apos;ajustage - Externe</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Échec de l&apos;ajustage - Balance bloquée</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balance bloquée</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Erreur 4 - Erreur EEPROM</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Erreur 5 - Données de cellule erronées</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Erreur 6 - Aucun ajustage standard</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Erreur 7 - Mémoire de programme défectueuse</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Erreur 9 - Capteur de température défectueux</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Erreur - Marque de cellule de pesée défectueuse</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Erreur - Jeu de données de type erroné</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Erreur - Auth</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Erreur - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Erreur - Données utilisateur erronées</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test dû - Sensibilité</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test dû - Répétabilité</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test dû - Excentration</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Étalonnage de la balance dû</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Ajustage dû - Interne</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Échec de la synchronisation de l&apos;heure</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Erreur - Mémoire pleine</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Erreur - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Erreur - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Erreur - Date et heure perdues</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Erreur - Pare-brise</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problème de démarrage inattendu</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Service dû</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test bientôt dû - Sensibilité</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test bientôt dû - Répétabilité</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test bientôt dû - Excentration</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Étalonnage de la balance bientôt dû</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Le poids de test doit être étalonné</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Contrat de licence (CLUF)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Notifications (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Poids cible en %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolérances en %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolérance en %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolérance en %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Saisie du poids...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Tare prédéfinie en %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Poids cible en %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Poids hors plage (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Placez le récipient de tare et acceptez le poids</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Placez l&apos;échantillon de référence et acceptez le poids</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Occurrence du jour</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Type de planification</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Tous les 2 mois</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Deux fois par an</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Jour préféré</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Aucune préférence</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Notification - Heures avant le test</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Jours préférés</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Tous les 2 mois</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Deux fois par an</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Semestriel</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Aucune préférence</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Type de planification</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Jour préféré</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Occurrence du jour</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Mise à jour de l&apos;écran tactile</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spécification</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Ges-
tion</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test de sensibilité</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test de répétabilité</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test d&apos;excentration</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestion</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configuration du rapport</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configuration principale</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil de pesée</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Plus petit poids net</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarer le récipient</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de contrôle</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite d&apos;avertissement</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestion des erreurs</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquer la balance</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>Après %n échec de test</numerusform>
            <numerusform>Après %n échecs de test</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Jour préféré</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Tous les 2 mois</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Occurrence du jour</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Deux fois par an</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informations sur la balance</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informations qualité</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nom du poids de test</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Nom du poids combiné</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>ID du poids de test</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID du jeu de poids</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Poids combiné</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type de poids de test</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unité du poids nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Poids réel en %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Poids nominal en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Aucun poids de test disponible.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Appuyez sur « + » pour définir jusqu&apos;à %1 poids de test.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Poids de test (%1)</translation>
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
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>État du niveau au début</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Température de la cellule</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Début du test</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Fin du test</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID du poids de test</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Poids nominal</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Poids réel</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID du jeu de poids</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Type de poids de test</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Poids combiné</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite d&apos;avertissement</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de contrôle</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Écart de poids</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>État du point de test</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>État du niveau</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Point de test 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Point de test 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Point de test</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Écart au centre</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test de sensibilité</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test d&apos;excentration</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test de répétabilité</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Réussi (avertissement)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Hors des limites d&apos;avertissement</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Afficher les éléments précédents</translation>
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
        <translation>Afficher les éléments suivants</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> échantillon</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> échantillons</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Total net</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Total brut</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>Aucun périphérique/service de publication n&apos;est configuré ou activé. La publication des résultats de totalisation est impossible.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Clôturer la totalisation</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Démarrer la totalisation</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Placez l&apos;échantillon %1 pour ajouter le résultat</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Placez l&apos;échantillon %1 et ajoutez le résultat</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Poursuivre la totalisation</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de stockage atteinte</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Mise à jour de l&apos;écran tactile, veuillez patienter...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Mise à jour de l&apos;écran tactile</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID d&apos;échantillon</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>ID de description 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>ID de description 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>ID de description 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>État du poids</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Indicateur net</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Transférer les données</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transférer vers</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Configuration des champs</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Négatives seulement</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Séparateur de champs</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Caractère de fin de ligne</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Mode de sortie</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Mises à jour/s</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Poids individuels</translation>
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
        <translation>Mode de sortie</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Poids individuels</translation>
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
        <translation>Transférer vers</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Mises à jour/s</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balance Trovanelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balance Trovanelle</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Parité</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flux de données</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit d&apos;arrêt</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fin de ligne</translation>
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
        <translation>Périphérique USB</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_USBStorageDetailsSettingPresenter_C</name>
    <message>
        <source>USB Storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Connexion physique</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Groupe affecté</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Groupe affecté</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caractères - Nom unique</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Langue de l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesée</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesée de contrôle</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesée dynamique</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesée en pourcentage</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalisation</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Contre-pesée</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesée différentielle</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Contrôle de pipettes</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Pesée avec facteur</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Exécuter des applications</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Demander la réinitialisation du mot de passe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Demander la réinitialisation du mot de passe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Déconnexion automatique - Temps d&apos;attente en minutes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(Tous)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Attendre %n minute</numerusform>
            <numerusform>Attendre %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caractères - Nom unique</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 caractères - Nom non valide</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caractères</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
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
        <translation>Groupe affecté</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Langue de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Service Vosh</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Jeu de commandes</translation>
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
        <translation>Avertissement de mise à niveau</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Mise à niveau facultative</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Mise à niveau obligatoire</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Pesée / Qualité</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Mise à niveau facultative</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Mise à niveau obligatoire</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Avertissement de mise à niveau</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Profils de pesée</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Rappel d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Balance/Poids de test</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquer la balance</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Aucune action</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Étalonnage expiré</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Rappel de service</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Prochaine date</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Identification du certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 caractères</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Prochaine date</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileDetailsPresenter_C</name>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosage</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Mode capteur</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Très stable</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instable</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Très instable</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rapide et fiable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Fiable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Très fiable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID du certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Mode de pesée</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Libération de la valeur</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Lisibilité</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensation de la dérive du zéro</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Plus petit poids net</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caractères</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Lisibilité de l&apos;affichage</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Profil de pesée</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Unité du plus petit poids net</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Plus petit poids net en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Couleur de l&apos;indicateur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 caractères</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Texte de l&apos;indicateur</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTopLevelPresenter_C</name>
    <message>
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosage</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Mode capteur</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rapide et fiable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Fiable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Très fiable</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID du certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Mode de pesée</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Libération de la valeur</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Lisibilité de l&apos;affichage</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensation de la dérive du zéro</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Plus petit poids net</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Profil de pesée 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Profil de pesée 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Profil de pesée 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Libération de la valeur</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rapide et fiable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Fiable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Très fiable</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Mode de pesée</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosage</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Mode capteur</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Démarrer la série de mesures</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Placez l&apos;échantillon suivant pour ajouter le résultat</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Placez l&apos;échantillon pour ajouter le résultat</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Placez l&apos;échantillon suivant et ajoutez le résultat</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Placez l&apos;échantillon et ajoutez le résultat</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Poursuivre la série de mesures</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Retirez l&apos;échantillon</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de stockage atteinte</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Démarrer le mode de saisie continue (toutes les %n seconde)</numerusform>
            <numerusform>Démarrer le mode de saisie continue (toutes les %n secondes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publication...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Mode de saisie continue actif (toutes les %n seconde)</numerusform>
            <numerusform>Mode de saisie continue actif (toutes les %n secondes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Démarrer la saisie</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Arrêter la saisie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Saisie du poids...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Mettez la balance à niveau</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Placez le récipient de tare</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Poids hors de la plage de tare</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarage...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Poids hors de la plage de zéro</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Mise à zéro...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Poids hors de la plage de zéro initial</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Mise à zéro initiale...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajustage en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Attente d&apos;un poids stable...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>l&apos;ajustage est sous la plage</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>l&apos;ajustage est au-dessus de la plage</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Poids hors de la plage de zéro initial</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Poids hors de la plage de zéro</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Poids hors de la plage de tare</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valeur dans la tolérance</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Résultats de flux de travail</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Résultats d&apos;ajustage</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Résultats de test</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>L&apos;importation des données et des paramètres a été effectuée.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>La balance va redémarrer.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Saisir</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Assurez-vous que les quatre pieds reposent fermement, puis appuyez sur Suivant.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Mettez la balance à niveau à l&apos;aide de ses pieds, puis appuyez sur Suivant.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Desserrez la pince de sorte que la balance puisse être inclinée, puis appuyez sur Suivant.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Mettez la balance à niveau, resserrez la pince, puis appuyez sur Suivant.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajustage du centre du niveau</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Étape %1 sur 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Inclinez la balance jusqu&apos;à ce que la bulle soit dans le cercle cible gauche, puis appuyez sur Suivant.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Inclinez la balance jusqu&apos;à ce que la bulle soit dans le cercle cible droit, puis appuyez sur Suivant.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Mettez la balance à niveau jusqu&apos;à ce que la bulle soit dans le cercle central, puis appuyez sur Suivant.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Capteur de niveau pas prêt</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>Sur la cible</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Proche de la cible</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Loin de la cible</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Tournez les quatre pieds de mise à niveau jusqu&apos;à ce que la bulle soit dans le cercle intérieur ; les quatre pieds doivent reposer fermement.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Desserrez la pince, inclinez la balance jusqu&apos;à ce que la bulle soit dans le cercle intérieur, puis resserrez la pince.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Tournez les deux pieds de mise à niveau arrière jusqu&apos;à ce que la bulle soit dans le cercle intérieur.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Aide mise à niveau</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Capteur de niveau pas prêt</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>De niveau</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Suffisamment de niveau</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>Le capteur de niveau ne répond pas. Vérifiez la balance ou appelez le service.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>La pesée est bloquée tant que la balance n&apos;est pas de niveau.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Informations sur les licences</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Menu service</translation>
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
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Poids</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquer</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Débloquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Clôturer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation>Très stable</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instable</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Très instable</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Automatique / Adaptatif</translation>
    </message>
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>La restauration des données de réparation et des paramètres a été effectuée.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>La balance va redémarrer.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Échantillon %1 (mesure en cours)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Valeurs par défaut de l&apos;échantillon suivant (échantillon %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Échantillon suivant (mesure en cours)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Échantillon suivant</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>Aucune identification de type « échantillon » définie.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID d&apos;échantillon</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
</context>
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Veuillez contacter votre représentant du service après-vente.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Si l&apos;erreur persiste, veuillez contacter votre représentant du service après-vente.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Source %1, événement %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Erreur non critique</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Date et heure perdues</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Sauvegarde par pile perdue.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Données de type endommagées.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>L&apos;instrument va se réinitialiser et redémarrer.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Vérifiez les paramètres de date et d&apos;heure.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Détail de l&apos;erreur</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Mémoire de données défectueuse.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Données de cellule erronées.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Aucun ajustage standard.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Mémoire de programme défectueuse.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Capteur de température défectueux.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Marque de cellule de pesée erronée.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Jeu de données de type erroné.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Mémoire pleine.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Authentification légalement pertinente erronée.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>La communication avec le pont de pesée est impossible.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problème de démarrage inattendu</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Un problème est survenu lors du démarrage de la balance. Certaines données n&apos;ont pas pu être lues correctement dans la mémoire.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>La communication avec le pare-brise est impossible.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Données utilisateur endommagées. Certains paramètres utilisateur n&apos;ont pas pu être lus correctement.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Pare-brise</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Erreur du pare-brise.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Données utilisateur erronées</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Données utilisateur endommagées.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Certaines données utilisateur n&apos;ont pas pu être lues correctement dans la base de données.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>N&apos;éteignez pas la balance.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Attendez 10 minutes, puis redémarrez la balance.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Après le redémarrage, vérifiez les paramètres de date et d&apos;heure.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Redémarrez la balance.&lt;br&gt;&lt;/br&gt;Après le redémarrage, le sous-système logiciel sera rechargé automatiquement.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Source %1, événement %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Enregistrer le fichier d&apos;assistance</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Détails de l&apos;erreur</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1 en cours.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n échantillon</numerusform>
            <numerusform>%n échantillons</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 terminé(s)</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>échantillon</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>échantillons</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Poids de tare</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Poids initial</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Poids final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Poids final %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Contre-pesées %1 terminées</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Toutes les valeurs de poids final %1 ont été recueillies.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Passez aux pesées finales %1.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Le niveau de la balance ne peut pas être déterminé.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Veuillez éteindre puis rallumer la balance.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>État de mise à niveau inconnu</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Démarrer le mode économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Supprimer la dernière valeur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Voulez-vous vraiment supprimer la dernière valeur mesurée ?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Une erreur système s&apos;est produite.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Redémarrez ou réinitialisez la balance.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Des modifications ne sont pas enregistrées. Le mode économie d&apos;énergie ne peut pas être démarré.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Voulez-vous annuler vos modifications et démarrer le mode économie d&apos;énergie ?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Toutes vos modifications seront perdues.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Le mode économie d&apos;énergie ne peut pas être démarré.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Mode économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Démarrage du mode économie d&apos;énergie, veuillez patienter...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Échec du mode économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Impossible d&apos;activer le mode économie d&apos;énergie,
veuillez vérifier si la clé USB est en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Profil de pesée utilisé</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>est actuellement utilisé par les activités suivantes (mesures en cours) :</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>Les modifications enregistrées seront appliquées dès que toutes les mesures seront terminées.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Réinitialiser toutes les valeurs de poids mesurées</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Voulez-vous vraiment réinitialiser toutes les valeurs de poids mesurées des échantillons sélectionnés ?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>Après la réinitialisation, les échantillons peuvent être mesurés à nouveau.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Arrêter la formulation</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Voulez-vous vraiment arrêter la formulation en cours ?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Remarque : les résultats ajoutés seront perdus.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Arrêter la totalisation</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Voulez-vous vraiment arrêter la totalisation en cours ?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Remarque : les résultats ajoutés seront perdus.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Arrêter la pesée différentielle</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Voulez-vous vraiment arrêter la mesure de pesée différentielle en cours ?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Remarque : les valeurs recueillies seront perdues.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Mise à niveau incomplète</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Certaines étapes de mise à niveau n&apos;ont pas été entièrement effectuées.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Veuillez mettre la balance à niveau comme indiqué et/ou suivre les instructions de fin.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Test de sensibilité</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Test de répétabilité</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Test d&apos;excentration</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajustage interne</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>test ou ajustage inconnu</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesée</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesée différentielle</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesée de contrôle</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalisation</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Contre-pesée</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Ajustage externe</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Ajustage externe</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Ajustage interne</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Saisie du poids</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Mise à zéro</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Zéro initial</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Tarage</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Ajustage de service</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Processus inconnu</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Connectez-vous avec un utilisateur autorisé.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Un utilisateur disposant du droit d&apos;accès « Gestion de la qualité » peut se connecter et débloquer la balance. Aucun autre utilisateur ne peut accéder à la balance.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Vous allez être déconnecté et la balance va être bloquée.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>« %1 » a échoué.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Date de blocage : %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>L&apos;ajustage ne peut pas être démarré. Clôturez, mettez en pause ou quittez le processus en cours avant de continuer.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>Vous pouvez continuer à utiliser la balance, mais tout résultat recueilli/publié sera marqué comme « non valide ».</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Veuillez placer le poids de test correct :</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Ajustage en cours</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Aucun poids de test approprié n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>Le test ne peut pas être démarré.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>L&apos;ajustage ne peut pas être démarré.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Remarque : plage du poids nominal : </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>Le poids réel doit être défini.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Accédez aux paramètres « Poids de test » et ajoutez un poids de test conforme à la configuration actuelle du test.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Accédez aux paramètres « Poids de test » et ajoutez un poids de test conforme à la configuration actuelle de l&apos;ajustage.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Poids nominal :</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Nom du poids de test :</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Un poids %1 portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Test en cours</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Veuillez clôturer ou quitter l&apos;« Ajustage externe » avant de continuer.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Veuillez clôturer ou quitter l&apos;« Ajustage interne » avant de continuer.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Saisie du poids en cours</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Veuillez clôturer ou quitter la « Saisie du poids » avant de continuer.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Mise à zéro en cours</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Veuillez clôturer ou quitter la « Mise à zéro » avant de continuer.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Mise à zéro initiale en cours</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Veuillez clôturer ou quitter la « Mise à zéro initiale » avant de continuer.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Tarage en cours</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Veuillez clôturer ou quitter le « Tarage » avant de continuer.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Veuillez clôturer ou quitter le test de sensibilité avant de continuer.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Veuillez clôturer ou quitter le test de répétabilité avant de continuer.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Veuillez clôturer ou quitter le test d&apos;excentration avant de continuer.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Veuillez clôturer ou quitter l&apos;« Ajustage » avant de continuer.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Ajustage du centre du niveau en cours</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Veuillez clôturer ou quitter l&apos;« Ajustage du centre du niveau » avant de continuer.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Saisie du poids</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Mise à zéro initiale</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1 a échoué.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>L&apos;utilisateur portant ce nom n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>L&apos;utilisateur portant ce nom n&apos;a pas de mot de passe.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>L&apos;utilisateur portant ce nom n&apos;a pas le droit de gérer la gestion des utilisateurs.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>Un utilisateur autorisé doit se connecter pour effectuer cette action.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Un utilisateur disposant du droit d&apos;accès</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>peut activer le mode service. Aucun autre utilisateur ne peut effectuer cette action.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>peut se connecter à PIVE. Aucun autre utilisateur ne peut effectuer cette action.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Variation de température</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Heure de début 1 :</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Heure de début 2 :</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Heure de début 3 :</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>L&apos;ajustage interne est dû.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Condition de démarrage :</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>L&apos;ajustage a déjà démarré.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>Le test « As found » a échoué.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>Le test « As left » a échoué.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>L&apos;ajustage interne a échoué.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>L&apos;ajustage externe a échoué.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>L&apos;ajustage interne a déjà échoué.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>Le test a déjà démarré.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Le test ne peut pas être démarré. Clôturez, mettez en pause ou quittez le processus en cours avant de continuer.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Échec du test - Nouvelles tentatives possibles : %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Si toutes les tentatives échouent, vous serez déconnecté

et la balance sera bloquée.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>La balance a été bloquée manuellement.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Nom d&apos;utilisateur : %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Échec de l&apos;ajustage - Balance bloquée</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>La balance a été bloquée.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1 a échoué %2 fois.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Plus aucune nouvelle tentative possible. Vous avez été déconnecté et la balance est bloquée.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>Le poids de test doit être étalonné et ne doit plus être utilisé.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>Le test ne peut pas continuer et va échouer.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>Le poids de test utilisé par ce test a expiré.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Date d&apos;expiration :</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>Le poids de test doit être étalonné et ne doit plus être utilisé. Le test ne peut pas être relancé.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>Un utilisateur disposant du droit d&apos;accès « Gestion de la qualité » peut se connecter et débloquer la balance. Aucun autre utilisateur ne peut accéder à la balance.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>Le poids de test utilisé par cet ajustage externe a expiré.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>L&apos;ajustage va être annulé.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>Le test va être annulé.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de poids minimale</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Nom du profil de pesée</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID du certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Prochaine date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>Ensuite, accédez aux paramètres du profil de pesée et mettez à jour/vérifiez les dates d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>Le certificat d&apos;étalonnage a expiré. La balance doit être étalonnée.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>Le certificat d&apos;étalonnage va bientôt expirer. La balance doit être étalonnée.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Clôturez, mettez en pause ou quittez le processus en cours avant de continuer.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>Le certificat d&apos;étalonnage a expiré. La balance doit être étalonnée et a été bloquée.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Date de blocage :</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Nom du poids</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID du jeu de poids</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>Le poids de test doit être étalonné. Les poids de test ne peuvent plus être utilisés après la prochaine date d&apos;étalonnage définie.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>Ensuite, accédez aux paramètres des poids de test et mettez à jour la prochaine date d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Prochaine date de service : %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Heures depuis le dernier service : %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Poids de test incorrect</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Poids de test insuffisants</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Les poids combinés nécessitent au minimum deux et au maximum trois poids de test.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Annuler le test</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Voulez-vous vraiment annuler le test ?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Annuler l&apos;ajustage</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Voulez-vous vraiment annuler l&apos;ajustage ?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Échec de l&apos;ajustage</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balance bloquée</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Poids de test expiré</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Poids de test utilisé</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Service dû</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Veuillez contacter votre représentant du service après-vente QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Poids total trop élevé</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>Le poids total du récipient de tare et du poids nominal est trop élevé, la charge maximale sera dépassée.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Veuillez utiliser un récipient de tare plus léger ou adapter le poids nominal.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Aucun poids de test approprié</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Il n&apos;y a pas suffisamment de poids de test disponibles.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Sélection du poids de test impossible</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Trois poids de test sont déjà sélectionnés.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>Il n&apos;y a pas suffisamment de poids de test disponibles pour la classe de poids minimale définie.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Veuillez définir au moins 2 « poids simples » de classe de poids identique ou meilleure, ou sélectionner une autre classe de poids minimale.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Nom existant</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Veuillez saisir un autre nom.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Poids instable</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>Le test va échouer.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquer la balance</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Voulez-vous bloquer la balance ?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>Pour débloquer la balance, un utilisateur autorisé devra ensuite se connecter.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>La balance est bloquée</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Débloquer la balance</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Voulez-vous débloquer la balance ?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Utilisateur non autorisé</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Activation impossible</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Déconnecter PIVE</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Voulez-vous déconnecter PIVE ?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>Connexion PIVE impossible</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>L&apos;ajustage a été annulé.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Veuillez ne pas toucher la balance.&lt;br&gt;&lt;/br&gt;Veuillez attendre la fin de l&apos;ajustage ou l&apos;annuler.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Ajustage dû</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Échec de la synchronisation de l&apos;heure</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>L&apos;heure n&apos;a pas pu être synchronisée avec le serveur de temps.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Vérifiez l&apos;état de la connexion réseau et la configuration du serveur de temps.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Échec du test</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Échec du test - La balance va être bloquée</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Échec du test - Balance bloquée</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Poids de test expiré - La balance va être bloquée</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>Les poids de test suivants sont utilisés par un ou plusieurs poids combinés et ne peuvent pas être supprimés.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Supprimer des poids de test</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Voulez-vous vraiment supprimer de la liste les poids de test sélectionnés ?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Ce poids de test est utilisé par un ou plusieurs poids combinés. Si vous modifiez le poids nominal, le poids des poids de test combinés sera mis à jour.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>Les modifications sont appliquées immédiatement et enregistrées à la sortie de la zone des poids de test.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Ce poids de test est utilisé par un ou plusieurs poids combinés. La classe de test sélectionnée est inférieure à la classe de poids minimale requise et ne peut pas être sélectionnée.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>est actuellement utilisé par les activités suivantes et ne peut pas être désactivé :</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Si vous souhaitez tout de même désactiver ce profil de pesée, accédez aux paramètres contextuels des activités mentionnées et sélectionnez-en un autre.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Étalonnage de la balance bientôt dû</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Étalonnage de la balance dû</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Étalonnage de la balance dû - La balance va être bloquée</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Étalonnage de la balance dû - Balance bloquée</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Le poids de test doit être étalonné</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>Le prochain service est dû.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>L&apos;intervalle de service est atteint.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Problème d&apos;importation</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Problème de restauration</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Problème d&apos;exportation</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Problème d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Problème de sauvegarde</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Exporter les données et paramètres</translation>
    </message>
    <message>
        <source>export</source>
        <translation>exporter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>« %1 » est impossible.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>L&apos;espace mémoire libre est insuffisant sur le périphérique de stockage USB.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>Le périphérique de stockage est peut-être protégé en écriture.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Un problème est survenu lors de l&apos;exportation.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Nouvelle tentative d&apos;exportation, veuillez patienter...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numéro de série</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>version du logiciel</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>numéro de série et version du logiciel</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>Le fichier d&apos;importation provient d&apos;une balance différente (%1).</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>paramètres d&apos;application</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>paramètres de qualité</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>paramètres d&apos;application et paramètres de qualité</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Un ou plusieurs %1 ne peuvent pas être importés.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Voulez-vous tout de même importer ?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>Le fichier de restauration provient d&apos;une balance différente (%1).</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Certaines données et certains paramètres peuvent être réinitialisés aux valeurs par défaut.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Voulez-vous tout de même restaurer ?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importer les données et paramètres</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importer</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>câble déconnecté</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>problème de connexion</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet : %1. La connexion Ethernet a été perdue.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Veuillez vérifier toutes les connexions et %1 à nouveau.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>l&apos;enregistrement</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>l&apos;exportation</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>Un problème est survenu lors de %1.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Veuillez vérifier toutes les connexions et réessayer d&apos;exporter.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Veuillez connecter un autre stockage USB et réessayer d&apos;exporter.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>« Exporter les données et paramètres » est impossible.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>« Enregistrer le fichier d&apos;assistance » est impossible.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Veuillez connecter un autre stockage USB et réessayer d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>La mise à jour du logiciel a échoué.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>La balance doit être restaurée à la version précédente du logiciel.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Un événement inconnu a été signalé !</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Un événement inconnu a été signalé !</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>La balance ne peut pas être restaurée à la version précédente du logiciel.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Veuillez vérifier toutes les connexions et réessayer de publier.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Service QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balance Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Dépôt au curseur</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Un problème est survenu lors du transfert des données.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Le transfert des données vers « %1 » est impossible.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Voulez-vous vraiment annuler la publication des résultats (%1) ?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>L&apos;exportation du fichier vers le périphérique de stockage USB est impossible.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>L&apos;exportation du fichier vers le serveur de fichiers est impossible.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>L&apos;exportation du fichier vers le périphérique de stockage est impossible.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Veuillez vérifier le stockage et le dossier et réessayer de publier.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Voulez-vous vraiment annuler la publication (%1) ?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>L&apos;exportation du fichier vers le serveur de fichiers est impossible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Vérifiez les identifiants définis et toutes les connexions, puis réessayez de publier.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Vérifiez les identifiants définis et toutes les connexions, puis réessayez d&apos;exporter.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>Un problème est survenu lors de l&apos;importation.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>L&apos;importation du fichier depuis le serveur de fichiers est impossible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Vérifiez les identifiants définis et toutes les connexions, puis réessayez d&apos;importer.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Un problème est survenu lors de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>L&apos;enregistrement du fichier sur le serveur de fichiers est impossible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Vérifiez les identifiants définis et toutes les connexions, puis réessayez d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Un problème est survenu lors de la sauvegarde.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>La sauvegarde sur le serveur de fichiers est impossible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Vérifiez les identifiants définis et toutes les connexions, puis réessayez la sauvegarde.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Un problème est survenu lors de la restauration.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>La restauration depuis le serveur de fichiers est impossible.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Vérifiez les identifiants définis et toutes les connexions, puis réessayez la restauration.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>Vous pouvez conserver la version rétrogradée du logiciel, mettre à jour le logiciel vers une autre version ou contacter votre représentant du service après-vente.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Un problème logiciel inattendu s&apos;est produit.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>Le logiciel a été rétrogradé à la version précédente (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Un utilisateur portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Un groupe portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Mot de passe modifié</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Mot de passe défini</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identification du périphérique</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Code d&apos;appairage</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[ID BT du périphérique]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Connectez un périphérique de stockage USB.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Connectez un périphérique de stockage USB ou activez le service « Serveur de fichiers ».</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>Le serveur de fichiers est introuvable.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>Le serveur de fichiers n&apos;est pas accessible avec les identifiants définis.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>« %1 » vers le périphérique de stockage USB est impossible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>« %1 » vers le serveur de fichiers est impossible.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Veuillez vérifier le périphérique de stockage et %1 à nouveau.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>L&apos;exportation du fichier vers %1 est impossible.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>serveur de fichiers</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>« Sauvegarde des données de réparation » est impossible.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>La balance va redémarrer.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Remarque : après l&apos;importation, la balance redémarre, ce qui peut prendre un certain temps.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Annuler l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Annuler la publication</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>Ne retirez pas le périphérique de stockage USB.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Ne coupez pas l&apos;alimentation.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>La balance redémarre automatiquement pendant la mise à jour.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Problème de mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Échec de la mise à jour du logiciel</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Un problème est survenu lors de la mise à jour.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Aucun périphérique de stockage trouvé</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Vérifiez la configuration et l&apos;état de connexion du serveur de fichiers, puis réessayez.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Réinitialisation du mot de passe modifiée</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>Le nouveau mot de passe sera actif après l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Annuler l&apos;exportation</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Voulez-vous vraiment annuler l&apos;exportation des données et des paramètres ?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>Le fichier d&apos;importation n&apos;est pas compatible avec cette balance et ne peut pas être importé.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Veuillez sélectionner un fichier approprié et réessayer d&apos;importer.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>Le fichier de restauration n&apos;est pas compatible avec cette balance et ne peut pas être importé.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Veuillez sélectionner un fichier approprié et réessayer de restaurer.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Vérifiez le périphérique de stockage et réessayez la sauvegarde.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Un problème est survenu pendant la sauvegarde.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Vérifiez toutes les connexions et réessayez la sauvegarde.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>Le fichier d&apos;importation est peut-être corrompu et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Veuillez vérifier le fichier et réessayer d&apos;importer.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>Le fichier de restauration est peut-être corrompu et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Vérifiez le fichier et réessayez de restaurer.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Connectez un autre périphérique de stockage USB et réessayez la sauvegarde.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Tous les utilisateurs, y compris l&apos;utilisateur actif actuel, pourraient être remplacés ou supprimés.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Réinitialiser la balance</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Voulez-vous vraiment réinitialiser la balance, supprimer toutes les données utilisateur et rétablir la configuration d&apos;usine ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Voulez-vous vraiment annuler l&apos;enregistrement du fichier d&apos;assistance ?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Avertissement d&apos;installation</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>Le fichier de mise à jour du logiciel n&apos;est pas compatible avec cette balance et ne peut pas être copié.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Veuillez sélectionner un fichier approprié et réessayer la mise à jour.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>La mise à jour du logiciel sélectionnée n&apos;est pas autorisée pour cette balance et ne peut pas être installée.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Sélectionnez un autre fichier et réessayez de mettre à jour le logiciel.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Une erreur s&apos;est produite !</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>La restauration du logiciel a échoué.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>Vous pouvez essayer d&apos;exécuter à nouveau une mise à jour du logiciel.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Avertissement de rétrogradation</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>Vous avez choisi de rétrograder le logiciel.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Tous les paramètres et toutes les données sont perdus.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Voulez-vous tout de même rétrograder ?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Veuillez connecter un périphérique de stockage USB.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Mise à jour du logiciel......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>L&apos;exportation du fichier vers le stockage USB est impossible.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Veuillez connecter un autre stockage USB et réessayer de publier.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Problème d&apos;impression</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Un problème est survenu lors de l&apos;impression.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>L&apos;impression est impossible.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Nouvelle tentative d&apos;impression, veuillez patienter...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Problème de transfert</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Nouvelle tentative de transfert, veuillez patienter...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Annuler la sauvegarde</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Voulez-vous vraiment annuler la sauvegarde des données de réparation ?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Annulation, veuillez patienter...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Mise à jour de l&apos;écran tactile</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Échec du test d&apos;exportation</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Les fichiers ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Problème de vérification</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>Les paramètres du serveur de fichiers ne peuvent pas être vérifiés.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Réseau inactif</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Activez Ethernet si vous souhaitez enregistrer les paramètres du serveur de fichiers et utiliser le service.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Rétrogradation du logiciel</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Un problème est survenu lors de la migration des données.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;utilisateur ?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>Le mot de passe sera inactif après l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Demande de connexion Bluetooth</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Un périphérique souhaite se connecter à la balance.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Veuillez vérifier le code d&apos;appairage et démarrer le processus de connexion.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Vérifiez la configuration et l&apos;état de connexion du serveur de fichiers.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>La valeur de résultat « zéro » est hors de la plage d&apos;acceptation. Le résultat a été exclu des statistiques.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>La valeur de résultat est hors de la plage d&apos;acceptation définie. Le résultat a été exclu des statistiques.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>La valeur de poids « zéro » est hors de la plage d&apos;acceptation. Le résultat a été exclu des statistiques.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>La valeur de poids est hors de la plage d&apos;acceptation définie. Le résultat a été exclu des statistiques.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Plage d&apos;acceptation :</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>Vous venez d&apos;ajouter le résultat 999.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>Vous venez d&apos;ajouter la tare 999.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>La limite de stockage des résultats a été atteinte.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>La limite de stockage des tares a été atteinte.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>Un « ID d&apos;échantillon » avec cette valeur existe déjà.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; « %1 ».</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Veuillez saisir une autre valeur.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 en cours.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>L&apos;ajustage automatique après mise à niveau ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Veuillez remettre les pinces dans la position initiale indiquée avant de confirmer l&apos;annulation.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Veuillez tourner le pied jusqu&apos;en position basse avant de confirmer l&apos;annulation.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>surcharge</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>sous-charge</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Toutes les différences ont été calculées.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(%1/%2 échantillons).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Toutes les différences n&apos;ont pas encore été calculées.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(%1/%2 échantillons non terminés).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Toutes les différences ont été calculées (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Si l&apos;échantillon nécessite un traitement supplémentaire, appuyez sur « + » pour ajouter une contre-pesée supplémentaire.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Voulez-vous vraiment supprimer ce périphérique (%1) ?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>l&apos;impression</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>l&apos;exportation de fichiers</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Exporter un fichier</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>Le périphérique est actuellement utilisé pour %1 lors de la publication.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Si vous retirez le périphérique, la fonction « %1 » ne sera plus disponible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>« %1 » est actuellement utilisé pour le transfert des données lors de la publication.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Si vous désactivez le service et enregistrez les modifications, la fonction « Transférer les données » sera automatiquement désactivée.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>« %1 » est actuellement utilisé pour l&apos;exportation de fichiers lors de la publication.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Si vous désactivez le service et enregistrez les modifications, la fonction « Exporter un fichier » sera automatiquement désactivée.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>Le port « %1 » est actuellement utilisé par un autre service et ne peut pas être accepté.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Veuillez saisir un autre numéro.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Convertisseur USB-RS232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>device</source>
        <translation>périphérique</translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>désactiver</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 est déjà configuré pour l&apos;interface %2.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Si vous souhaitez utiliser le nouveau périphérique avec l&apos;interface %1, veuillez reconfigurer le %2 existant pour une autre interface ou le %3.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Si vous souhaitez utiliser le nouveau service avec l&apos;interface %1, veuillez reconfigurer le %2 existant pour une autre interface ou le %3.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 est déjà configuré pour l&apos;interface USB.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Si vous souhaitez utiliser le nouveau service avec l&apos;interface USB, veuillez reconfigurer le service existant pour une autre interface ou le désactiver.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>La mise à zéro est impossible.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Réduisez le poids sur le plateau de pesée.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Augmentez le poids sur le plateau de pesée.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>Le poids est au-dessus de la limite de la plage de zéro initial.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>Le poids est en dessous de la limite de la plage de zéro initial.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Poids hors de la plage de zéro</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Poids hors de la plage de tare</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>Le poids est au-dessus de la limite de la plage de zéro.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>Le poids est en dessous de la limite de la plage de zéro.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>Le poids est au-dessus de la limite de la plage de tare.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>Le poids est en dessous de la limite de la plage de tare.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Le tarage est impossible.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Un périphérique du même type est déjà connecté et prêt à l&apos;emploi.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Si vous souhaitez utiliser le nouveau périphérique (%1), veuillez déconnecter les deux périphériques et reconnecter le nouveau.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Code de service</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>Le nouveau mot de passe et sa confirmation ne correspondent pas.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>La fonction n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Veuillez activer la gestion des utilisateurs si vous souhaitez utiliser cette fonction.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>Les modifications seront appliquées après l&apos;enregistrement des paramètres généraux.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Annuler la mesure</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Clôturez ou quittez le travail en cours avant de continuer.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Voulez-vous annuler vos modifications ?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Interface utilisée</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Périphérique déjà configuré</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Veuillez communiquer ce code au représentant du service après-vente QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Veuillez saisir un mot de passe correct.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Nom non autorisé</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>« Service » et « System » ne sont pas autorisés comme nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Synchronisation de l&apos;heure</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Activez Ethernet si vous souhaitez utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Supprimer le dernier résultat</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Voulez-vous vraiment supprimer de la liste le dernier résultat ajouté ?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Arrêter la série</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Voulez-vous vraiment arrêter la série en cours ?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Remarque : les résultats ajoutés seront perdus.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Réinitialiser le compteur</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Voulez-vous vraiment réinitialiser le compteur d&apos;identification à sa valeur par défaut ?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>La valeur du compteur définie dans les paramètres de l&apos;application sera appliquée.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Valeur hors de la plage d&apos;acceptation</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de stockage atteinte</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Valeur existante</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>L&apos;ajustage ne peut pas démarrer</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajustage du centre du niveau</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>L&apos;ajustage du centre de l&apos;indicateur de niveau définit la position centrale exacte de la bulle de niveau et corrige les éventuels décalages.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Suivez attentivement les instructions.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Remarque : n&apos;exécutez l&apos;ajustage que si l&apos;aide à la mise à niveau ne fonctionne pas correctement.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Annuler l&apos;ajustage du centre du niveau</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Voulez-vous vraiment annuler l&apos;ajustage du centre du niveau ?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>Le capteur de niveau sera réinitialisé à son état précédent.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Voulez-vous vraiment annuler la mesure de densité ?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Voulez-vous vraiment annuler la mesure de remplissage ?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Voulez-vous vraiment annuler la mesure de pesée dynamique ?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>La mesure de pesée dynamique a été annulée.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Poids négatif</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Les valeurs de poids négatives ne peuvent pas être publiées ni ajoutées aux résultats.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Arrêter la mesure</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Voulez-vous vraiment arrêter la mesure de contre-pesée en cours ?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Remarque : les valeurs recueillies seront perdues.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Clôturer la mesure</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>La différence n&apos;a pas encore été calculée.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Voulez-vous vraiment clôturer la mesure de contre-pesée en cours ?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Échantillons terminés</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Vérifiez les résultats et clôturez la pesée différentielle.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Si nécessaire, ajoutez des échantillons supplémentaires ou des contre-pesées aux échantillons sélectionnés et poursuivez la séquence de pesée.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Clôturer la pesée différentielle</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Voulez-vous vraiment clôturer la mesure de pesée différentielle en cours ?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Avant de clôturer :&lt;br&gt;&lt;/br&gt;Vérifiez les résultats. Si nécessaire, ajoutez des échantillons supplémentaires ou des contre-pesées aux échantillons sélectionnés et poursuivez la séquence de pesée.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Échec de la correction des pertes</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Poids instable.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>Le poids initial n&apos;a pas pu être corrigé.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Échantillon terminé</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Zéro automatique actif</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>La fonction « Zéro automatique » est actuellement active.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Si vous souhaitez utiliser la fonction « Correction des pertes » et continuer, la fonction « Zéro automatique » sera automatiquement désactivée.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Correction des pertes active</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>La fonction « Correction des pertes » est actuellement active.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Si vous souhaitez utiliser la fonction « Zéro automatique » et continuer, la fonction « Correction des pertes » sera automatiquement désactivée.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Série de mesures active</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>La fonction « Série de mesures » est actuellement active.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Si vous souhaitez utiliser le mode de saisie « Continu » et continuer, la fonction « Série de mesures » sera désactivée.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Mode continu sélectionné</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>Le mode de saisie du poids « Continu » est actuellement sélectionné.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Si vous souhaitez utiliser la fonction « Série de mesures » et continuer, le mode de saisie du poids sera réglé sur « Stable ».</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>L&apos;appairage / la connexion avec le périphérique est impossible.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Test Sluvor</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>Le test Sluvor est en cours...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Veuillez redémarrer la balance à la fin du test Sluvor !</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Contrat de licence (CLUF)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>Vous devez accepter le contrat de licence utilisateur final (CLUF) Quorbel-Pralde du logiciel pour utiliser la balance.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Modification du groupe affecté</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>Vous êtes actuellement connecté et avez modifié votre groupe affecté.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>Après l&apos;enregistrement des paramètres utilisateur, vous serez automatiquement déconnecté.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>Les modifications seront appliquées après la connexion.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestion des erreurs</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>La fonction permet aux utilisateurs disposant du droit d&apos;accès « Configurer les tests » de définir un nombre d&apos;échecs de test autorisés avant que la balance ne soit automatiquement bloquée.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Fonction non implémentée</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Cette fonction n&apos;est pas encore implémentée ! Elle le sera ultérieurement.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Désactiver la gestion des utilisateurs</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>Vous allez être automatiquement déconnecté.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>La fonction « Bloquer la balance » ne sera plus disponible.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Bloquer la communication</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Toutes les interfaces seront bloquées et aucun périphérique, service ou système externe connecté ne sera plus utilisable.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Tous les paramètres et fonctions liés aux communications de la balance seront masqués.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Gestion des utilisateurs active</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>Vous êtes maintenant connecté en tant qu&apos;utilisateur « Administrator » et avez accès à toutes les zones du système.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>Les paramètres de gestion des utilisateurs sont disponibles dans le menu. Il est recommandé de définir un mot de passe pour l&apos;utilisateur « Administrator ».</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Étalonnage expiré</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>La fonction bloque la balance dès que le certificat d&apos;étalonnage de la balance a expiré.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Supprimer le périphérique</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Risque d&apos;endommagement du périphérique</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>Si vous sélectionnez « Second afficheur », assurez-vous d&apos;abord qu&apos;aucun autre périphérique n&apos;est connecté à l&apos;interface RS232.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>D&apos;autres périphériques pourraient être endommagés par la tension.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Échec du test d&apos;impression</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>La page de test ne peut pas être imprimée.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Veuillez vérifier la configuration et l&apos;état de connexion de l&apos;imprimante, puis réessayer.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>est actuellement utilisée par les périphériques/services suivants.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Si vous désactivez l&apos;interface et enregistrez les modifications, les périphériques seront retirés de la liste et les services seront automatiquement désactivés.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Service utilisé</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Port utilisé</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valeur hors plage</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>La valeur est hors plage et ne peut pas être acceptée.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Plage valide :</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Poids hors de la plage de zéro initial</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Un périphérique du même type est déjà configuré et prêt à l&apos;emploi.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Si vous souhaitez utiliser le nouveau périphérique, veuillez poursuivre la configuration.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>Le nouveau périphérique sera prêt à l&apos;emploi après l&apos;enregistrement. Le périphérique existant sera remplacé automatiquement.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Périphérique non reconnu</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>Le format du périphérique connecté n&apos;est pas pris en charge. Le périphérique ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Demander la réinitialisation du mot de passe</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Vous allez recevoir un mot de passe temporaire.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Paramètres enregistrés</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>Les paramètres sont enregistrés et sont encore en cours d&apos;application.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Test dû - Sensibilité</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Test dû - Répétabilité</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Test dû - Excentration</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Ajustage dû - Interne</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Test bientôt dû - Sensibilité</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Test bientôt dû - Répétabilité</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Test bientôt dû - Excentration</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>Le %1 est bientôt dû.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Des données ne sont pas enregistrées. Le test ne peut pas être démarré. Veuillez enregistrer les modifications avant de continuer.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>Le test est déjà en cours.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>Vous recevrez un rappel toutes les %1 heures.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>Le test ne peut pas être démarré. Veuillez enregistrer vos modifications avant de continuer.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>Le %1 est dû.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Tant que le test n&apos;est pas exécuté, vous ne pourrez utiliser aucune application de pesée.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Tant que la balance n&apos;est pas de niveau, vous ne pourrez recueillir ni utiliser aucune valeur de poids.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Test bientôt dû</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Test dû</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Balance hors niveau</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>La balance n&apos;est pas de niveau.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Veuillez mettre la balance à niveau avant de poursuivre le travail.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>Les paramètres précédents sont conservés.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Si vous souhaitez utiliser le nouveau service avec l&apos;interface USB, veuillez reconfigurer le périphérique existant pour une autre interface ou le supprimer.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Paramètres non appliqués</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>Le réseau n&apos;a pas accepté les paramètres Ethernet.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>La vérification du fichier de mise à jour du logiciel ne s&apos;est pas terminée.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Logiciel actuel</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Vérification terminée</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>Le logiciel peut être installé</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Logiciel installé</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>État de l&apos;installation</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Installation du système...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>Système installé</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Installation du système</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Chargement des sous-systèmes...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Sous-systèmes chargés</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Charger les sous-systèmes</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Migration des données</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Données migrées</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Migration des données</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> échantillons</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> échantillon</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Veuillez connecter le périphérique via USB.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>Une réinitialisation du mot de passe nécessite de contacter le service QUORBEL PRALDE.&lt;br/&gt;&lt;br/&gt;Veuillez saisir le nom de l&apos;utilisateur qui a besoin d&apos;un nouveau mot de passe.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Prochaine connexion possible dans %1 s</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Déconnexion automatique</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Poids rappelé</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> échantillons</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> échantillon</translation>
    </message>
</context>
</TS>
