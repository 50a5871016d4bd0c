<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>CONFIG. REPESAJE</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>REPESAJE</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>PESAJE</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>RECUENTO DE PIEZAS</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>FORMULACIÓN</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>PESAJE DINÁMICO</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>DENSIDAD</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>PESAJE DIFERENCIAL</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>PESAJE DE CONTROL</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>TOTALIZACIÓN</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>REPESAJE</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>RES. PRUEBA SENSIBILIDAD</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>RES. PRUEBA REPETIBIL.</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>RES. PRUEBA EXCENTRIC.</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RES. AJUSTE INTERNO</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RES. AJUSTE EXTERNO</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interno del sistema</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID de la balanza</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>N.º SERIE</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SOFTWARE</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesaje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Último ajuste</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Últ. pruebas de rutina</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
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
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>No superado</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RESUMEN</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Usar externo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balanza ajustada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Límite superado</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Fuera lím. advert.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Sin preferencia</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Cuarto</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestral</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Twiceperyear</source>
        <translation>Dos veces al año</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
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
        <translation>Peso info.</translation>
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
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tol.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Peso pieza:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Peso pieza manual:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de referencia</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Media referencia</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Líquido:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Agua destilada</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Tiempo de medición</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Modo de inicio</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Valor dif.</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Sin signo</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Con signo</translation>
    </message>
    <message>
        <source>Result State</source>
        <translation>Estado resultado</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT homologado</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Estado Brevolt</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Estado tol.</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Estado nivel</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>en tol. (en objetivo)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>tolerancia no definida</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>dentro de tolerancia</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>sobre tolerancia</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>bajo tolerancia</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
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
        <translation>Densidad:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Peso en aire:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Peso en líquido:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Vol. muestra</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Resultado intermedio</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>FIRMA</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>At</source>
        <translation>En</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Cancelado (no vacío)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Cancelado (inestable)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Temp. célula</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Pesa combinada</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Desv. centro</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Desv.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Desv. as found</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Desv. as left</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Nivel al inicio</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivelación</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Próx. calibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSICIÓN</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>RESULTADO</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Motivo de cancelación</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>N.º de juego</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Desv. est.</translation>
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
        <translation>Prueba as found</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>Prueba as left</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado prueba</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Pesa de prueba</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Activador</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>No superado</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Límite superado</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>PRUEBA SENSIBIL. - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>PRUEBA SENSIBIL. - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RES. AJUSTE EXTERNO</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RES. AJUSTE INTERNO</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>PRUEBA SENSIBIL. - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>PRUEBA SENSIBIL. - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRO</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>RES. AJ. SERV. INTERNO</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>RES. AJ. SERV. EXTERNO</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>RES. AJUSTE SERVICIO</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Fecha de servicio</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Próx. servicio</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>ACTUALIZACIÓN SOFTWARE</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>REVERSIÓN SOFTWARE</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Célula de carga</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivelación</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Muy estable</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Inestable</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Muy inestable</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Automático / Adaptativo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>TEST HISTORY</source>
        <translation>HISTORIAL DE PRUEBAS</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>HISTORIAL DE AJUSTES</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>REGISTRO DE ACTIVIDADES</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>HISTORIAL DE SERVICIO</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>HISTORIAL DE SOFTWARE</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>PERFIL PESAJE MODIFICADO</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>PESA PRUEBA CREADA</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>PESA PRUEBA MODIFICADA</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>PESA PRUEBA ELIMINADA</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>FECHA Y HORA CAMBIADAS</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>RESTABLECIM. BALANZA</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>CONTRASEÑA USU. CAMBIADA</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>GEST. USUARIOS ACTIVADA</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>GEST. USUARIOS DESACTIVADA</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>USUARIO CREADO</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>USUARIO MODIFICADO</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>USUARIO ELIMINADO</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>GRUPO MODIFICADO</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>AJUSTE MODIFICADO</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>PRUEBA RUTINA MODIFICADA</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>BALANZA DESBLOQUEADA</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>BALANZA BLOQ. POR PRUEBA RUTINA</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>BALANZA BLOQUEADA POR AJUSTE</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>BAL. BLOQ. POR USUARIO</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>AJUSTE CENTRO DE NIVEL</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>ENCENDIDO BALANZA</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>FORMATO FECHA/HORA CAMBIADO</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Líquido auxiliar</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Valor de densidad del líquido auxiliar</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Unidad de densidad del líquido auxiliar</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>Estado ZRT homologado</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Muy estable</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Muy inestable</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Esperar %n minuto</numerusform>
            <numerusform>Esperar %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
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
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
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
        <translation>ago</translation>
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
        <translation>dic</translation>
    </message>
</context>
</TS>
