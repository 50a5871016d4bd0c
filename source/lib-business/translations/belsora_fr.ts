<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>PARAM. CONTRE-PESÉE</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>CONTRE-PESÉE</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>PESÉE</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>COMPTAGE DE PIÈCES</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>FORMULATION</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>PESÉE DYNAMIQUE</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>DENSITÉ</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>PESÉE DIFFÉRENTIELLE</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>PESÉE DE CONTRÔLE</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>TOTALISATION</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>CONTRE-PESÉE</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>RÉS. TEST SENSIBILITÉ</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>RÉS. TEST RÉPÉTABILITÉ</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>RÉS. TEST EXCENTRATION</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RÉS. AJUSTAGE INTERNE</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RÉS. AJUSTAGE EXTERNE</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interne au système</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID de la balance</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>N° SÉRIE</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>LOGICIEL</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Profil de pesée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Dernier ajustage</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Dern. tests de routine</translation>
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
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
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
        <source>SUMMARY</source>
        <translation>RÉCAPITULATIF</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Utiliser externe</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balance ajustée</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propre</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Dépassement de limite</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Hors lim. avert.</translation>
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
        <source>First</source>
        <translation>Premier</translation>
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
        <source>Twiceperyear</source>
        <translation>Deux fois par an</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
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
        <translation>Poids info</translation>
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
        <translation>Cible</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tol.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Poids pièce :</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Poids pièce manuel :</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de référence</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Moy. référence</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Liquide :</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Eau distillée</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Durée de mesure</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Mode de démarrage</translation>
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
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Val. diff.</translation>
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
        <source>Result State</source>
        <translation>État résultat</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT approuvé</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>État Brevolt</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>État tol.</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>État niveau</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Hors niveau</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Hors</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>dans tol. (sur cible)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>tolérance non définie</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>dans la tolérance</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>au-dessus de la tol.</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>sous la tolérance</translation>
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
        <source>Average</source>
        <translation>Moyenne</translation>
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
        <source>SD</source>
        <translation>s</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>s rel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>Total N</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>Total T</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>Total G</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densité :</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Poids dans l&apos;air :</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Poids dans liquide :</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Vol. échantillon</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Résultat intermédiaire</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>SIGNATURE</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>At</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Annulé (non vide)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Annulé (instable)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Temp. cellule</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Poids combiné</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Écart centre</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Écart as found</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Écart as left</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Niveau au début</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Proch. étal.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>RÉSULTAT</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Motif d&apos;annulation</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>N° de jeu</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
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
        <translation>Résultat du test</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Poids de test</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utilisateur</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de poids</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Dépassement de limite</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TEST SENSIBILITÉ - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TEST SENSIBILITÉ - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utilisateur</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RÉS. AJUSTAGE EXTERNE</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RÉS. AJUSTAGE INTERNE</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utilisateur</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TEST SENSIBILITÉ - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TEST SENSIBILITÉ - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>RÉS. AJUST. SERV. INT.</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>RÉS. AJUST. SERV. EXT.</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>RÉS. AJUST. SERVICE</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Date du service</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Proch. service</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>MISE À NIVEAU LOGICIEL</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>RÉTROGRADATION LOGICIEL</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Cellule de pesée</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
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
        <source>Automatic / Adaptive</source>
        <translation>Automatique / Adaptatif</translation>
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
        <source>TEST HISTORY</source>
        <translation>HISTORIQUE DES TESTS</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>HISTORIQUE DES AJUSTAGES</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>JOURNAL D&apos;ACTIVITÉS</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>HISTORIQUE DU SERVICE</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>HISTORIQUE DU LOGICIEL</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>PROFIL DE PESÉE MODIFIÉ</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>POIDS DE TEST CRÉÉ</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>POIDS DE TEST MODIFIÉ</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>POIDS DE TEST SUPPRIMÉ</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>DATE ET HEURE MODIFIÉES</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>RÉINIT. DE LA BALANCE</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>MDP UTILISATEUR MODIFIÉ</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>GESTION UTIL. ACTIVÉE</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>GESTION UTIL. DÉSACTIVÉE</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>UTILISATEUR CRÉÉ</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>UTILISATEUR MODIFIÉ</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>UTILISATEUR SUPPRIMÉ</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>GROUPE MODIFIÉ</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>AJUSTAGE MODIFIÉ</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>TEST DE ROUTINE MODIFIÉ</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>BALANCE DÉBLOQUÉE</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>BALANCE BLOQUÉE PAR TEST ROUT.</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>BALANCE BLOQUÉE PAR AJUSTAGE</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>BAL. BLOQUÉE PAR UTIL.</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>AJUST. CENTRE DU NIVEAU</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>MISE SOUS TENSION BAL.</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>FORMAT DATE/HEURE MODIFIÉ</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Liquide auxiliaire</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Valeur de densité du liquide auxiliaire</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Unité de densité du liquide auxiliaire</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>État ZRT approuvé</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Très stable</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Très instable</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Attendre %n minute</numerusform>
            <numerusform>Attendre %n minutes</numerusform>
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
        <translation>fév</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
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
        <translation>aoû</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc</translation>
    </message>
</context>
</TS>
