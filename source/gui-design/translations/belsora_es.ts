<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Guardar copia</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Activadores</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Información de la balanza</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Información de servicio y soporte</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Identificación de la balanza</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Usuario conectado</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Software – relevante para OIML</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Software - Otros</translation>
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
        <translation>Red</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Información de licencias</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Información de servicio</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Contacto del servicio técnico</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Solicitud de servicio</translation>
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
        <translation>Ayuda de nivelación</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestión de usuarios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balanza</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Ayuda de nivelación</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Conectando con el dispositivo, espere...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Buscando dispositivos...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> muestras</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> muestra</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> completado(s)</translation>
    </message>
</context>
<context>
    <name>DynamicWeighing_ResultView</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>El contrato de licencia puede consultarse en cualquier momento en Información de la balanza.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>También se incluye una copia en la documentación entregada con la balanza.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Acepto los términos del contrato de licencia</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>muestras</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>muestra</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Dispositivos /
Impresoras</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Pesaje / Calidad</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publicación</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Fecha / Hora / Idioma</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Pantalla / Glimbar / Sonido</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Pantalla / Sonido</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Ejecutar ajustes</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Ejecutar pruebas</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configurar aplicaciones</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Cancelar resultados</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Mostrar historial</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Gestión de calidad</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestión de usuarios</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Activo (todos)</translation>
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
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Usuarios asignados</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Derechos de actividad</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Ejecutar aplicaciones</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Derechos de configuración general</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caracteres - Nombre único</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n hora antes de la prueba</numerusform>
            <numerusform>%n horas antes de la prueba</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Inmediato</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automático, estable (cero excluido)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automático, estable (cero incluido)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automático, estable</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Cero excluido</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Cero incluido</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Cable desconectado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Lector de códigos de barras</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Segunda pantalla</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Enviar al cursor</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servicio QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balanza Trovanelle</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Convertidor USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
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
        <translation>7/Par</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Impar</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Ninguna</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Ninguna</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Comandos Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Comandos Dazudorez 16</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>ESPACIO</translation>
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
        <translation>Intro</translation>
    </message>
    <message>
        <source>QZ-KVEL</source>
        <translation>QZ-KVEL</translation>
    </message>
    <message>
        <source>Classic balances</source>
        <translation>Balanzas clásicas</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Configuración de la balanza</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestión de usuarios</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Configuración de calidad</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Recuento de piezas</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesaje porcentual</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulación</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesaje dinámico</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesaje diferencial</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Control de pipetas</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesaje de control</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Multiplicación por factor libre</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>División por factor libre</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Prueba de rutina</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalización</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesaje</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Prueba de sensibilidad</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Prueba de repetibilidad</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Prueba de excentricidad</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>Prueba SanityCheck</translation>
    </message>
    <message>
        <source>KORB</source>
        <translation>KORB</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Ajuste externo</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajuste interno</translation>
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
        <translation>Prueba Brevolt</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>Ajuste de la pantalla táctil</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>Ajuste de nivelación E</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Prueba del motor de ajuste</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive en modo usuario</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Perfil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Perfil 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AcceptanceRangeSettingPresenter_C</name>
    <message>
        <source>Acceptance range in ± %</source>
        <translation>Rango de aceptación en ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Pesaje
porcentual</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Formula-
ción</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Pesaje
dinámico</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Pesaje
diferencial</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Control de
pipetas</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Pesaje de
control</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Pesaje con
factor</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalización</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Repe-
saje</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Repetibi-
lidad</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricidad</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>External
(OFF)</source>
        <translation>Externo
(OFF)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Interno
(OFF)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Todo OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Valor anterior</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Valor nuevo</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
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
        <source>Level center adjustment done</source>
        <translation>Ajuste del centro de nivel realizado</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Ajuste del centro de nivel deshecho</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Contraseña de usuario cambiada</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Balanza restablecida</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Fecha/Hora cambiada</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Formato de fecha y hora cambiado</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Formato de fecha/hora</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Usuario creado</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Usuario eliminado</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Usuario modificado</translation>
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
        <translation>Grupo asignado</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Idioma del usuario</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Ejecutar aplicaciones</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Ejecutar ajustes</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Ejecutar pruebas</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configurar aplicaciones</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Mostrar historial</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Cancelar resultados</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Gestión de calidad</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestión de usuarios</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesaje</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesaje de control</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesaje diferencial</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesaje dinámico</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Pesaje con factor</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulación</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesaje porcentual</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Control de pipetas</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalización</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Grupo modificado</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Ajuste modificado</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesaje</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Estrategia de ajuste</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Ajuste externo</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajuste interno</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Prueba «As left»</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Estado del límite de control</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Límite de control</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Límite de advertencia</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Estado del límite de advertencia</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestión de errores</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Iniciar tras cambio de temperatura</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Iniciar tras nivelación</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Iniciar tras encendido</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Calendario de planificación</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>state</source>
        <translation>estado</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Días preferidos</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Estado de la gestión de errores</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Estado de la planificación</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Tipo de planificación</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Día preferido</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Repetición del día</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Prueba de rutina modificada</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Prueba de rutina</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Prueba de sensibilidad</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarar recipiente</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Punto de prueba 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Estado del punto de prueba 2</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Punto de prueba 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Prueba de repetibilidad</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Prueba de excentricidad</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Pesa de prueba creada</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Pesa de prueba</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Pesa de prueba eliminada</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Pesa de prueba modificada</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Nombre de la pesa de prueba</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID de la pesa de prueba</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID del juego de pesas</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso real</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Estado de la próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Pesas de prueba</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Perfil de pesaje modificado</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Estado del perfil de pesaje %1</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Estado del peso neto mínimo</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso neto mínimo</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Modo de pesaje</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensación de la deriva del cero</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Liberación del valor</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Legibilidad de la pantalla</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Estado del indicador</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Texto del indicador</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Color del indicador</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Estado del certificado de calibración</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID del certificado de calibración</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Fecha y hora cambiadas</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Gestión de usuarios activada</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Gestión de usuarios desactivada</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Balanza bloqueada por prueba de rutina</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Balanza bloqueada por ajuste</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Balanza bloqueada por el usuario</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Balanza desbloqueada</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste del centro de nivel</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Encendido de la balanza</translation>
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
        <source>First</source>
        <translation>Primero</translation>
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
        <source>Daily</source>
        <translation>Diario</translation>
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
        <source>Twice a year</source>
        <translation>Dos veces al año</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muy rápido</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rápido y fiable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Fiable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Muy fiable</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Sin ajuste</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosificación</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modo sensor</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddDeviceOverviewPresenter_C</name>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexión física</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridad</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flujo de datos</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Publicar / Iniciar / Continuar</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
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
        <translation>Tipo de dispositivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddMiniWeightClassPresenter_C</name>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Conexión física</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Estrategia de ajuste</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Sin ajuste</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Ajuste externo</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajuste interno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Control</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Advertencia</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Límite de control en %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Límite de advertencia en %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Gestión de errores</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>La función bloquea la balanza automáticamente cuando el ajuste falla.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>La función no está disponible.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Active la gestión de usuarios si desea trabajar con esta función.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Cambio de temperatura</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Hora (programada)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivelación</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Desnivelada</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Especificación</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Ges-
tión</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Adjustment external</source>
        <translation>Ajuste externo</translation>
    </message>
    <message>
        <source>Adjustment internal</source>
        <translation>Ajuste interno</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configuración del informe</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configuración principal</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesaje</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso neto mínimo</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Encabezado y pie de página</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Información de la balanza</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Información de calidad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Balanza ajustada</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura de la célula</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Inicio del ajuste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID de la pesa de prueba</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso real</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID del juego de pesas</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de pesa de prueba</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Activador</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Límite de advertencia</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Límite de control</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Desviación de la prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Resultado de la prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Desviación de la prueba «As left»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Resultado de la prueba «As left»</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Ajuste externo</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajuste interno</translation>
    </message>
    <message>
        <source>Service adjustment</source>
        <translation>Ajuste de servicio</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superado (advertencia)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Cancelado (por el usuario)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Cancelado (precarga no válida)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Cancelado (deriva demasiado grande)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Cancelado (peso inestable)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Pesa combinada</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>No realizado</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Cambio de temperatura</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Hora (programada)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivelación</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Ajuste de servicio externo de la sensibilidad</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>Ajuste de servicio externo de la linealidad de 3 puntos</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>Ajuste de servicio externo de la linealidad de 5 puntos</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Ajuste de usuario interno de la sensibilidad</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>Ajuste de usuario interno de 3 puntos</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Ajuste de servicio interno de la sensibilidad</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>Ajuste de servicio interno de la linealidad de 3 puntos</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Ajuste de servicio estándar</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fuera de límites de advertencia</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>No superado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificaciones</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>No hay resultados.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar elementos anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar elementos siguientes</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> diferencia</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> diferencias</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> muestra</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> muestras</translation>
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
        <source>Average x</source>
        <translation>Media x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Desv. estándar relativa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Unidad de diferencia</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Porcentaje (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Porcentaje absoluto (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>Contenido de humedad ATRO (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>Contenido seco ATRO (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% decimales</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valor de diferencia</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Sin signo (valor absoluto)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Con signo</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Repesajes</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 por muestra</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Secuencia de pesaje</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Iniciales primero</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Muestra por muestra</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>Siempre es posible navegar a cualquier muestra.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Modo de inicio</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automático – Tras 3 segundos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesaje</translation>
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
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>Formato de ID</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulación</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesaje dinámico</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesaje diferencial</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesaje de control</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalización</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesaje</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Configuración del pesaje</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configuración del informe</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configuración principal</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Objetivo y tolerancias</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso objetivo</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerancias</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Marca de tiempo]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Serie / Estadística</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Peso informativo</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesaje</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso neto mínimo</translation>
    </message>
    <message>
        <source>Weight capture mode</source>
        <translation>Modo de captura de peso</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurement series</source>
        <translation>Serie de medición</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Cálculos estadísticos</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Rango de aceptación</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Cero automático</translation>
    </message>
    <message>
        <source>Automatic tare</source>
        <translation>Tara automática</translation>
    </message>
    <message>
        <source>Preset tare</source>
        <translation>Tara predefinida</translation>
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
        <source>Recall weight</source>
        <translation>Recuperar peso</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Encabezado y pie de página</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Información de la balanza</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Información de calidad</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Información de la tarea</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Información detallada del resultado</translation>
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
        <translation>Modo homologado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Ajuste interno - Opciones de finalización</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Forzar ajuste (sin prueba «As found»)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Finalizar sin ajustar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Días preferidos</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Planificación - Activadores</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Planificación - Calendario</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Iniciar tras cambio de temperatura</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Iniciar tras nivelación</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Iniciar tras encendido</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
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
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Cero automático - Umbral en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Unidad del cero automático</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Resultado intermedio</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesaje</translation>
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
        <translation>No OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Por debajo del peso neto mínimo</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluido de la estadística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Estado del resultado</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Estado del peso neto mínimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingSettingPresenter_C</name>
    <message>
        <source>Tare container</source>
        <translation>Tarar recipiente</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Unidad de diferencia</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% decimales</translation>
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
        <source>Difference value</source>
        <translation>Valor de diferencia</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valores iniciales para el pesaje</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar serie de medición</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Iniciar medición</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Coloque la muestra para aceptar</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Coloque la muestra y acepte</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Coloque la muestra tratada para aceptar</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Coloque la muestra tratada y acepte</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Compruebe los valores y complete para mostrar el resultado</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Continuar medición y serie</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Continuar medición</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar serie de medición</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Iniciar siguiente medición</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Límite de almacenamiento alcanzado</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Eliminar último valor</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Preparando datos de copia de seguridad, espere...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Copia de seguridad de datos de reparación</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Exportando datos de copia de seguridad, espere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Copia de seguridad de datos de reparación</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nombre y ubicación del archivo</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Borre los archivos de esta ruta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Menú de la balanza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Lector de códigos de barras</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexión física</translation>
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
        <translation>Identificación del dispositivo</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Código de emparejamiento</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Continúe para aceptar el código de emparejamiento.</translation>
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
        <translation>No se ha encontrado ningún dispositivo.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Asegúrese de que el dispositivo que desea añadir y conectar sea detectable y esté dentro del alcance.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Identificación Bluetooth</translation>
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
        <translation>Identificación Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>No device/service available</source>
        <translation>No hay dispositivos/servicios disponibles</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Separador de campos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CaptureModeSelectionPresenter_C</name>
    <message>
        <source>Weight capture mode</source>
        <translation>Modo de captura de peso</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingSettingPresenter_C</name>
    <message>
        <source>%1 % of target value</source>
        <translation>%1 % del valor objetivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Umbral de control</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso objetivo en %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerancias en %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerancia en %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerancia en %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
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
        <translation>Umbral de control</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>En % del valor objetivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Estado del valor no definido</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Valor por debajo de la tolerancia</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valor dentro de la tolerancia</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Valor por encima de la tolerancia</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publicando...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Coloque la siguiente muestra para añadir el resultado</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Coloque la muestra para añadir el resultado</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Coloque la siguiente muestra y añada el resultado</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Coloque la muestra y añada el resultado</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar serie de medición</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar serie de medición</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Retire la muestra</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Límite de almacenamiento alcanzado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nombre de la pesa de prueba</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>No hay ninguna pesa de prueba adecuada disponible.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Defina al menos 2 pesas de clase %1 o superior</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Pesas de prueba (%1 o superior)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Descripción 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descripción 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Descripción 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Información del título</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Información de la balanza</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Información de la tarea</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Control</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Advertencia</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Límite de control en </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Límite de advertencia en </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>Unidad del límite de control / advertencia ±</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Eliminar pesas de prueba</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Densidad del líquido auxiliar en g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nombre del líquido auxiliar</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidPresenter_C</name>
    <message>
        <source>Distilled water</source>
        <translation>Agua destilada</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Líquido auxiliar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityDetailedResultPresenter_C</name>
    <message>
        <source>Density liquid</source>
        <translation>Densidad líquido</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Densidad sólido</translation>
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
        <translation>No OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Por debajo del peso neto mínimo</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluido de la estadística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Estado del resultado</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Peso en aire</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Peso en líquido</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Volumen de la muestra</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nombre del líquido auxiliar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Densidad del líquido auxiliar</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Estado del peso neto mínimo</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Agua destilada</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n decimal</numerusform>
            <numerusform>%n decimales</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Resultado de densidad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatura en °C</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWeighingSettingPresenter_C</name>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Determination type</source>
        <translation>Tipo de determinación</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 decimales</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 decimal</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 decimales</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 decimales</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 decimales</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 decimales</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Resultado de densidad</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valores iniciales para el pesaje</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Agua destilada</translation>
    </message>
    <message>
        <source>Auxiliary liquid</source>
        <translation>Líquido auxiliar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Densidad del líquido auxiliar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar serie de medición</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Iniciar medición</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Prepare la balanza y acepte para tarar</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Coloque la muestra en el platillo y acepte</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Coloque la muestra en el líquido auxiliar y acepte</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Iniciar siguiente medición</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar serie de medición</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Límite de almacenamiento alcanzado</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Agua destilada</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Preparación</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Peso en aire</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Peso en líquido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DescriptionsLabelKeyboardPresenter_C</name>
    <message>
        <source>1...25 characters</source>
        <translation>1...25 caracteres</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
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
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Marca de tiempo]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Valor automático</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Solicitud de entrada</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePairingCodePresenter_C</name>
    <message>
        <source>1...15 characters</source>
        <translation>1...15 caracteres</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Código de emparejamiento</translation>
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
        <translation>8/Ninguna</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Ninguna</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Par</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Impar</translation>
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
        <translation>Ninguno</translation>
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
        <translation>Cero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Publicar / Iniciar / Continuar</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fin de línea</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bits y paridad</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flujo de datos</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DevicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C</name>
    <message>
        <source>Additional samples</source>
        <translation>Muestras adicionales</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caracteres - Valor único</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C</name>
    <message>
        <source>Initial weighings completed</source>
        <translation>Pesajes iniciales completados</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Se han registrado todos los valores de peso inicial.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Continúe con los pesajes finales.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>Si es necesario, toque «+» para añadir muestras adicionales.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluido de la estadística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Estado del resultado</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>No OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Diferencia %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Estado del peso neto mínimo</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Por debajo del peso neto mínimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificaciones</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> completado(s)</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>No hay resultados.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar elementos anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar elementos siguientes</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> diferencia</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> diferencias</translation>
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
        <source>Average x</source>
        <translation>Media x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Desv. estándar relativa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Buscar:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Encontrado en: %n número de muestra</numerusform>
            <numerusform>Encontrado en: %n números de muestra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID de muestra</numerusform>
            <numerusform>%n ID de muestra</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>No hay resultados de búsqueda.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar elementos anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar elementos siguientes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluido de la estadística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Estado del resultado</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>No OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Diferencia %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Estado del peso neto mínimo</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Por debajo del peso neto mínimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar elementos anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar elementos siguientes</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>No hay entradas.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Muestras – No completadas (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Continuar con la medición</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Ir a la medición</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>No hay resultados de búsqueda.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Buscar:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Encontrado en: %n número de muestra</numerusform>
            <numerusform>Encontrado en: %n números de muestra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID de muestra</numerusform>
            <numerusform>%n ID de muestra</numerusform>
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
        <translation>Tara, inicial</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Tare, Initial, Final</source>
        <translation>Tara, inicial, final</translation>
    </message>
    <message>
        <source>Initial, Final</source>
        <translation>Inicial, final</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1</source>
        <translation>Tara, inicial, final 1</translation>
    </message>
    <message>
        <source>Initial, Final 1</source>
        <translation>Inicial, final 1</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2</source>
        <translation>Tara, inicial, final 1/2</translation>
    </message>
    <message>
        <source>Initial, Final 1/2</source>
        <translation>Inicial, final 1/2</translation>
    </message>
    <message>
        <source>Tare, Initial, Final 1/2/3</source>
        <translation>Tara, inicial, final 1/2/3</translation>
    </message>
    <message>
        <source>Initial, Final 1/2/3</source>
        <translation>Inicial, final 1/2/3</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Restablecer todos los valores de peso medidos</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 muestras seleccionadas</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>No hay entradas.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar elementos anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar elementos siguientes</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C</name>
    <message>
        <source>Search for:</source>
        <translation>Buscar:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Encontrado en: %n número de muestra</numerusform>
            <numerusform>Encontrado en: %n números de muestra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID de muestra</numerusform>
            <numerusform>%n ID de muestra</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>No hay resultados de búsqueda.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar elementos anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar elementos siguientes</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSamplesPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluido de la estadística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Estado del resultado</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>No OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Diferencia %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Estado del peso neto mínimo</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Por debajo del peso neto mínimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Buscar en ID o número de muestra</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C</name>
    <message>
        <source>Search in sample number</source>
        <translation>Buscar en número de muestra</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 por muestra</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Repesajes</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 añadido(s)</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Secuencia de pesaje</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Muestra por muestra</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Iniciales primero</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Corrección de pérdidas</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarar recipiente</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Unidad de diferencia</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>% decimales</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valor de diferencia</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Con signo</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Sin signo</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valores iniciales para el pesaje</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>No hay ningún dispositivo/servicio de publicación configurado o activado. No es posible publicar los resultados del pesaje diferencial.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Completar pesaje diferencial</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Prepare las muestras e inicie el pesaje diferencial</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Continuar pesaje diferencial</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Compruebe los resultados y complete el pesaje diferencial</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Coloque la muestra %1 y acepte</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Coloque la muestra %1 para aceptar</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Coloque la muestra tratada %1 (%2) y acepte</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Coloque la muestra tratada %1 (%2) para aceptar</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Coloque la muestra tratada %1 y acepte</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Coloque la muestra tratada %1 para aceptar</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Retire la muestra y continúe</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Retire la muestra para continuar</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Retire la muestra para aplicar la corrección de pérdidas</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Retire la muestra para aplicar la corrección de pérdidas y continúe</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Aplicando corrección de pérdidas...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Corrección de pérdidas aplicada – Continúe</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Corrección de pérdidas fallida – Continúe</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Compruebe el resultado – Retire la muestra y continúe</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Compruebe el resultado – Retire la muestra para continuar</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Initial weight (Raw)</source>
        <translation>Peso inicial (bruto)</translation>
    </message>
    <message>
        <source>Initial weight (Corrected)</source>
        <translation>Peso inicial (corregido)</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
    <message>
        <source>Samples completed (%1/%2)</source>
        <translation>Muestras completadas (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Muestra por muestra</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Iniciales primero</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Añadir muestra</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Eliminar último valor</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n muestra</numerusform>
            <numerusform>%n muestras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorDecimalPresenter_C</name>
    <message>
        <source>Decimal delimiter</source>
        <translation>Separador decimal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorEndPresenter_C</name>
    <message>
        <source>End of line character</source>
        <translation>Carácter de fin de línea</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Separador de campos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Enviar al cursor</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorSignPresenter_C</name>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Solo valores negativos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Duración de la medición en segundos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Tara de muestra</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>La balanza se tara automáticamente tras el resultado cuando se retira la muestra del platillo de pesaje.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingSettingPresenter_C</name>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>After 3 seconds</source>
        <translation>Tras 3 segundos</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Duración de la medición</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Modo de inicio</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valores iniciales para el pesaje</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Serie / Estadística</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Tara de muestra</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Al retirar la muestra</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Automatización general del pesaje</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra para iniciar la serie de medición</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra para iniciar la medición</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra e inicie la serie de medición</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra e inicie la medición</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra para continuar la serie de medición</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra para continuar la medición</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra y continúe la serie de medición</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra y continúe la medición</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra para iniciar la siguiente medición</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque la muestra e inicie la siguiente medición</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Capturando peso dinámico...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Límite de almacenamiento alcanzado</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Coloque la muestra para iniciar la siguiente medición</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Coloque la muestra e inicie la siguiente medición</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Coloque la muestra para iniciar la serie de medición</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Coloque la muestra e inicie la serie de medición</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Coloque la muestra para iniciar la medición</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Coloque la muestra e inicie la medición</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Resultado final</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Retire la muestra para finalizar y tarar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Prueba de excentricidad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Punto de prueba</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Coloque la pesa de prueba - Centro del platillo</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Coloque las pesas de prueba y confirme - Centro del platillo</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Coloque la pesa de prueba - Esquina superior izquierda</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Coloque las pesas de prueba y confirme - Esquina superior izquierda</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Coloque la pesa de prueba - Esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Coloque las pesas de prueba y confirme - Esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Coloque la pesa de prueba - Esquina superior derecha</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Coloque las pesas de prueba y confirme - Esquina superior derecha</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Coloque la pesa de prueba - Esquina inferior derecha</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Coloque las pesas de prueba y confirme - Esquina inferior derecha</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Posición de prueba</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vacíe el platillo de pesaje</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Prueba en curso, espere...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuera del rango de cero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuera del rango de tara</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Pesa de prueba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>No hay ninguna pesa de prueba adecuada disponible</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare la pesa de prueba e inicie</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare las pesas de prueba e inicie</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Vacíe el platillo de pesaje para mostrar el resultado</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Vacíe el platillo de pesaje y confirme para mostrar el resultado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Líneas vacías</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportHeaderTitlePresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 caracteres</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightCalibrationDatePresenter_C</name>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Póngase en contacto con su representante del servicio técnico.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Si el problema persiste, póngase en contacto con su representante del servicio técnico.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Compruebe todas las conexiones e intente publicar de nuevo.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>No hay suficiente espacio libre en el dispositivo de almacenamiento USB.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>No es posible exportar el archivo.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Conecte otro almacenamiento USB e intente publicar de nuevo.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>Es posible que el dispositivo de almacenamiento esté protegido contra escritura.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>No es posible exportar el archivo al almacenamiento USB.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Compruebe el almacenamiento y la carpeta e intente publicar de nuevo.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>Es posible que el dispositivo de almacenamiento o la carpeta de exportación estén protegidos contra escritura.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>No es posible exportar el archivo al servidor de archivos.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Se ha producido un problema durante la exportación.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>No es posible transferir datos a Enviar al cursor.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>No es posible transferir datos a QZ-KVEL.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>No es posible transferir datos a Balanza Trovanelle.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Se ha producido un problema durante la transferencia de datos.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>No es posible imprimir.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>No es posible imprimir en la impresora USB.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>No es posible imprimir en la impresora de red.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Se ha producido un problema durante la impresión.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Error no crítico</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Comunicación con el puente de pesaje imposible</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Comunicación con el sensor de nivelación imposible</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Excepción de software inesperada</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Error del sensor de nivel</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>No se puede determinar el nivel de la balanza.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Memoria de datos defectuosa.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Memoria de programa defectuosa.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Datos de célula incorrectos.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Errores relacionados con el reloj</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Blindaje mal montado respecto a los conectores</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Marca de célula de carga incorrecta.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Conjunto de datos de tipo incorrecto.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Sin ajuste estándar.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Sensor de temperatura defectuoso.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Autenticación legalmente relevante incorrecta.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>No es posible la comunicación con el puente de pesaje.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>No es posible la comunicación con el cortavientos.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Datos de tipo dañados.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Datos de célula dañados.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Origen %1, evento %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Apague y vuelva a encender la balanza.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exportación fallida</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Transferencia fallida</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Impresión fallida</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Fallo inesperado</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Fecha y hora perdidas</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problema de arranque inesperado</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Datos de usuario incorrectos</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Batería de respaldo agotada.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Continúe para ajustar la fecha y la hora.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Se ha producido un problema al arrancar la balanza.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Algunos datos no se han podido leer correctamente de la memoria.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>El instrumento se restablecerá y se reiniciará.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Datos de usuario dañados.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Algunos ajustes de usuario no se han podido leer correctamente.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Tipo de error</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Aplicando configuración, espere...</translation>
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
        <translation>Servidor DNS</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetGetIpv4ConfigPresenter_C</name>
    <message>
        <source>Getting network configuration...</source>
        <comment>belsora</comment>
        <translation>Obteniendo configuración de red...</translation>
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
        <translation>Nombre de host</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetStandardGatewayPresenter_C</name>
    <message>
        <source>Standard gateway</source>
        <translation>Puerta de enlace predeterminada</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>No asignado</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>Servidor DNS</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Puerta de enlace predeterminada</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Lector de códigos de barras</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Enviar al cursor</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servicio QZ-KVEL</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balanza Trovanelle</translation>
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
        <translation>Exportar datos y configuración</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nombre y ubicación del archivo</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Borre los archivos de esta ruta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Exportar datos y configuración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Exportar archivo</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Separador de campos</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Ubicación del archivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Preparando datos, espere...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Exportar datos y configuración</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Exportando datos, espere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unidad del peso nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Peso nominal en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>External adjustment</source>
        <translation>Ajuste externo</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Cancelado ([peso inestable/por el usuario])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balanza ajustada</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura de la célula</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Inicio del ajuste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID de la pesa de prueba</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso real</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID del juego de pesas</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de pesa de prueba</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Pesa combinada</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Especificación</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Vacíe el platillo de pesaje para mostrar el resultado</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste en curso, espere...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Esperando peso estable...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Coloque la pesa de prueba</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Coloque las pesas de prueba</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Pesa de ajuste</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>No hay ninguna pesa de prueba adecuada disponible</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare la pesa de prueba e inicie</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare las pesas de prueba e inicie</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vacíe el platillo de pesaje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Pesa de prueba</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>esperando peso estable</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Gestión de errores</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Bloquear balanza tras ... pruebas fallidas</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceInputBase_C</name>
    <message>
        <source>%1...%2 characters</source>
        <translation>%1...%2 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileServiceSettingPresenter_C</name>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Introducir</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Nombre del recurso compartido</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenciales</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Nombre de dominio</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Nombre de dominio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Verificando configuración, espere...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Nombre del servidor</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Nombre del recurso compartido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FootSwitchDetailsSettingPresenter_C</name>
    <message>
        <source>Footswitch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Publicar / Iniciar / Continuar</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexión física</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar elementos anteriores</translation>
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
        <translation>Mostrar elementos siguientes</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> muestra</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> muestras</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Total neto</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Total tara</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Total bruto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultSampleDetailsPresenter_C</name>
    <message>
        <source>Result state</source>
        <translation>Estado del resultado</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>No OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Estado del peso neto mínimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>No hay ningún dispositivo/servicio de publicación configurado o activado. No es posible publicar los resultados de la formulación.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Completar formulación</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Iniciar formulación</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Coloque la muestra %1 y añada el resultado</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Rellene hasta el peso total y confirme</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Continuar formulación</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Límite de almacenamiento alcanzado</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Peso de llenado</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralBalanceIdPresenter_C</name>
    <message>
        <source>1...24 characters</source>
        <translation>1...24 caracteres</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID de la balanza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveModePresenter_C</name>
    <message>
        <source>Power-saving mode</source>
        <translation>Modo de ahorro de energía</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Inicio del trabajo</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fin del trabajo</translation>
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
</context>
<context>
    <name>HMI::SCR_GeneralPowerSaveTimePresenter_C</name>
    <message>
        <source>Start work</source>
        <translation>Inicio del trabajo</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fin del trabajo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Configuración - Balanza</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Configuración - Interfaces</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Configuración - Dispositivos / Impresoras</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Configuración - Servicios</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Cable desconectado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>No devices / printers available.</source>
        <translation>No hay dispositivos / impresoras disponibles.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Toque «+» para añadir y configurar dispositivos periféricos.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servicio QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balanza Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Enviar al cursor</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Lector de códigos de barras</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Segunda pantalla</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Dispositivo desconocido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Espera - Tiempo de espera en minutos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>General</translation>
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
        <source>Balance ID</source>
        <translation>ID de la balanza</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Modo de ahorro de energía</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Inicio del trabajo</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fin del trabajo</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestión de usuarios</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Gestión de usuarios</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Selección de pesa de prueba</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Pesas de prueba con peso real (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Selección de pesa de prueba (%1)</translation>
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
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Por técnico de servicio</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Por usuario</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Fecha inicial</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Filtrar por fecha</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Fecha final</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Filtrar por técnico de servicio</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Filtrar por usuario</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (yo)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesaje</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Pesa de prueba</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste del centro de nivel</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Encendido de la balanza</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Gest. usuarios activa</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Gest. usuarios inactiva</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Balanza desbloqueada</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balanza bloqueada</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exportación fallida</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Transferencia fallida</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Impresión fallida</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Fallo inesperado</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Fecha y hora perdidas</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problema de arranque inesperado</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Datos de usuario incorrectos</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricidad</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Repetibilidad</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Historial de ajustes</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Usuario: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Historial de pruebas</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historial de servicio</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Técnico de servicio: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de actividades</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historial de actualizaciones</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Registro de errores</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Intervalo de fechas</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>No hay entradas.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar elementos siguientes</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar elementos anteriores</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Historial de pruebas</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Historial de ajustes</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historial de servicio</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de actividades</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Registro de errores</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>items</source>
        <translation>elementos</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Fecha final</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Historial de ajustes</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Historial de pruebas</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Historial de servicio</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de actividades</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Historial de actualizaciones</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Registro de errores</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Aplicando configuración, espere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Identificaciones</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDTypeSettingPresenter_C</name>
    <message>
        <source>ID type</source>
        <translation>Tipo de ID</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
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
        <translation>0...%1 caracteres</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valor predeterminado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importar datos y configuración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importar datos y configuración</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verificando conexión, espere...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importar datos y configuración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importar datos y configuración</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>No hay ninguna selección de importación disponible.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Selección de importación</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportExportTopLevelPresenter_C</name>
    <message>
        <source>Import / Export</source>
        <translation>Importar / Exportar</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importar datos y configuración</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Exportar datos y configuración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importar datos y configuración</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>No hay archivos de importación disponibles.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Compruebe el almacenamiento y la ubicación del archivo.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Archivos de importación disponibles</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Preparando datos, espere...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importar datos y configuración</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Importando datos, espere...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Actualizando datos, espere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InterfaceNameBase_C</name>
    <message>
        <source>1…24 characters</source>
        <translation>1…24 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajuste interno</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superado (advertencia)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>fallo del procedimiento</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>No superado</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balanza ajustada</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Activador</translation>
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
        <source>Cell temperature</source>
        <translation>Temperatura de la célula</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Inicio del ajuste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interno del sistema</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Límite de advertencia</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Límite de control</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Desviación de la prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Resultado de la prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Desviación de la prueba «As left»</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Resultado de la prueba «As left»</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>No realizado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Ajuste fallido - La balanza se bloqueará</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>El ajuste interno ha fallado.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Se cerrará su sesión y la balanza se bloqueará.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Los usuarios con el derecho de acceso «Gestión de calidad» pueden iniciar sesión y desbloquear la balanza. Ningún otro usuario puede acceder a la balanza.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestResultPresenter_C</name>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajuste interno</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superado (advertencia)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Cancelado ([peso inestable/deriva demasiado grande/precarga no válida/por el usuario])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fuera de límites de advertencia</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>No superado</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balanza ajustada</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Activador</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura de la célula</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Inicio del ajuste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Límite de advertencia</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Límite de control</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Desviación de la prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Resultado de la prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Desviación de la prueba «As left»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Resultado de la prueba «As left»</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>No realizado</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interno del sistema</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Prueba «As left»</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Límite de control</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Límite de advertencia</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestión de errores</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balanza</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Activadores</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Cambio de temperatura</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivelación</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Días preferidos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste en curso, espere...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Prueba en curso, espere...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Prueba «As left»</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Paso </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Inicie</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vacíe el platillo de pesaje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Peso inestable</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Prueba «As found»</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Prueba «As left»</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste en curso, espere...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Prueba en curso, espere...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Paso 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Paso 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vacíe el platillo de pesaje</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Paso </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste del centro de nivel</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>El ajuste del centro del indicador de nivel establece la posición central exacta de la burbuja de nivel y corrige posibles desplazamientos.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Siga las instrucciones con atención.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Nota: ejecute el ajuste solo si la ayuda de nivelación no funciona correctamente.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste del centro de nivel</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Ajuste del centro de nivel realizado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Unidad principal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Modo homologado</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importar / Exportar</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Guardar archivo de soporte</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste del centro de nivel</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Copia de seguridad de datos de reparación</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar datos de reparación</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Conexión de la herramienta de servicio (activa)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Conexión de la herramienta de servicio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unidad del peso nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Peso nominal en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingReferenceWorkPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Coloque la muestra de referencia o introduzca el peso medio</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Peso fuera de rango (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Referencia (predeterminada)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Referencia (manual)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Referencia (medida)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de referencia</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Peso medio de referencia</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Objetivo y tolerancias</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso objetivo</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerancias</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso objetivo en %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerancias en %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerancia en %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerancia en %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Target weight in PCS</source>
        <translation>Peso objetivo en PCS</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Coloque la muestra de referencia y acepte el peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publicando...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar serie de medición</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Coloque la siguiente muestra para añadir el resultado</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Coloque la muestra para añadir el resultado</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Coloque la siguiente muestra y añada el resultado</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Coloque la muestra y añada el resultado</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar serie de medición</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Retire la muestra</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Límite de almacenamiento alcanzado</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste en curso, espere...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Paso 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Paso 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Paso 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Paso 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Paso 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>¡El cero inicial ha fallado!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Desconectar PIVE</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Prueba Sluvor en curso, espere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Tara predefinida en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Unidad de tara predefinida</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexión física</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridad</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flujo de datos</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintoutPresenter_C</name>
    <message>
        <source>Printout</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>Impresora USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>Impresora con convertidor USB-RS232</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Impresora de red</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Impresora Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Sin impresora</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Imprimir en</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Tipo de impresión</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Impresión en tira</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Publicar resultados</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Publicar configuración</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Publicar historial</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Publicar resultado</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Publicando datos de configuración general, espere...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>configuración general</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Publicando datos de configuración de pesaje, espere...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>configuración de pesaje</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Publicando datos de configuración del pesaje de control, espere...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>configuración del pesaje de control</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Publicando datos de configuración de totalización, espere...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>configuración de totalización</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Publicando datos de configuración de recuento, espere...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>configuración de recuento</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Publicando datos de configuración del pesaje dinámico, espere...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>configuración del pesaje dinámico</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Publicando datos de configuración del repesaje, espere...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>configuración del repesaje</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Publicando datos de configuración del pesaje diferencial, espere...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>configuración del pesaje diferencial</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Publicando datos de configuración de densidad, espere...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>configuración de densidad</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Publicando datos de configuración de la prueba de sensibilidad, espere...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>configuración de la prueba de sensibilidad</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Publicando datos de configuración de la prueba de repetibilidad, espere...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>configuración de la prueba de repetibilidad</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Publicando datos de configuración de la prueba de excentricidad, espere...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>configuración de la prueba de excentricidad</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Publicando datos de configuración de formulación, espere...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>configuración de formulación</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Publicando datos de configuración del ajuste externo, espere...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>configuración del ajuste externo</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Publicando datos de configuración del ajuste interno, espere...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>configuración del ajuste interno</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Publicando resultado de densidad, espere...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>resultado de densidad</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Publicando resultado del repesaje, espere...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>resultado del repesaje</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Publicando resultado de la prueba de excentricidad, espere...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>resultado de la prueba de excentricidad</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Publicando resultado de la prueba de repetibilidad, espere...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>resultado de la prueba de repetibilidad</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Publicando resultado de la prueba de sensibilidad, espere...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>resultado de la prueba de sensibilidad</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Publicando resultado del ajuste interno, espere...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>resultado del ajuste interno</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Publicando resultado del ajuste externo, espere...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>resultado del ajuste externo</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publicando resultados de la serie (%n muestra), espere...</numerusform>
            <numerusform>Publicando resultados de la serie (%n muestras), espere...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>resultados de la serie</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publicando resultados de formulación (%n muestra), espere...</numerusform>
            <numerusform>Publicando resultados de formulación (%n muestras), espere...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>resultados de formulación</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publicando resultados de totalización (%n muestra), espere...</numerusform>
            <numerusform>Publicando resultados de totalización (%n muestras), espere...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>resultados de totalización</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Publicando resultados del pesaje diferencial (%n muestra), espere...</numerusform>
            <numerusform>Publicando resultados del pesaje diferencial (%n muestras), espere...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>resultados del pesaje diferencial</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Publicando datos del historial de pruebas, espere...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>historial de pruebas</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Publicando datos del historial de ajustes, espere...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>historial de ajustes</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Publicando datos del registro de actividades, espere...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>registro de actividades</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Publicando datos del historial de servicio, espere...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>historial de servicio</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Publicando datos de actualización de software, espere...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>actualización de software</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Publicando datos de configuración de la gestión de usuarios, espere...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>configuración de la gestión de usuarios</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Publicando un resultado desconocido, ¡algo va mal!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Intervalo de captura en segundos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishingPresenter_C</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publicación</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Impresora de tira</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Sin impresora</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Exportar archivo</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Transferir datos</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Opciones de publicación</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Resultados individuales</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Específico de la aplicación</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Resultados de flujo de trabajo</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Resultados de ajuste</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Resultados de prueba</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Corchetes de homologación</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Mostrar en impresión/archivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Sin servicio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servicio QZ-KVEL</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servicio QZ-KVEL</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Juego de comandos</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridad</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flujo de datos</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fin de línea</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBeepsVolumePresenter_C</name>
    <message>
        <source>Sound volume</source>
        <translation>Volumen del sonido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Brillo de la pantalla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Brillo del Glimbar</translation>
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
        <translation>Activo</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Activo (sin luz verde)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Brillo de la retroiluminación del cortavientos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Pantalla / Glimbar / Sonido</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Pantalla / Sonido</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Brillo de la pantalla</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Brillo de la retroiluminación del cortavientos</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Volumen del sonido</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Sonido al pulsar teclas</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Sonido de confirmación</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Sonido al estabilizarse</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Sin luz verde</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Brillo del Glimbar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallTopLevelPresenter_C</name>
    <message>
        <source>Recall weight</source>
        <translation>Recuperar peso</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RecallWeightPresenter_C</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightSettingPresenter_C</name>
    <message>
        <source>Reference average weight in %1</source>
        <comment>Belsora</comment>
        <translation>Peso medio de referencia en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Unidad del peso medio de referencia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de referencia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Prueba de repetibilidad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Punto de prueba</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation>Prueba </translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation>Retire las pesas de prueba y confirme para continuar</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Punto de tara</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vacíe el platillo de pesaje</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Prueba en curso, espere...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuera del rango de cero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuera del rango de tara</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Pesa de prueba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>No hay ninguna pesa de prueba adecuada disponible</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare la pesa de prueba e inicie</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare las pesas de prueba e inicie</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Coloque la pesa de prueba</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Coloque las pesas de prueba y confirme</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Retire la pesa de prueba para continuar</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Vacíe el platillo de pesaje para mostrar el resultado</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Vacíe el platillo de pesaje y confirme para mostrar el resultado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Número de repeticiones</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Tipo de balanza</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID de la balanza</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Número de serie de la balanza</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Información de la balanza</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Líneas vacías</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Encabezado y pie de página</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Estados de calidad de la balanza</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesaje</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Fecha/hora del ajuste</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Información de la prueba de rutina</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Estados de calidad de la muestra</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Estado del resultado</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Estado Brevolt</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Estado de la tolerancia</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Información de calidad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportResultInformationPresenter_C</name>
    <message>
        <source>Tare / Gross weight</source>
        <translation>Tara / Peso bruto</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Peso informativo</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Información detallada del resultado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Detalles de la medición</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Información de la tarea</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar datos de reparación</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar datos de reparación</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verificando conexión, espere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar datos de reparación</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>No hay carpetas de restauración disponibles.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Compruebe el almacenamiento y la ubicación de la carpeta.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Carpetas de restauración disponibles</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar datos de reparación</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Preparando datos de reparación, espere...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Restaurando datos de reparación, espere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caracteres - Valor único</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDoverviewAreaSinglePresenter_C</name>
    <message>
        <source>[Timestamp]</source>
        <translation>[Marca de tiempo]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificaciones</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>Al completar, los resultados se eliminan.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>Puede publicar los resultados manualmente.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>No hay ningún dispositivo/servicio de publicación configurado o activado. No es posible publicar los resultados de la serie.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Completar serie</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caracteres - Valor único</translation>
    </message>
    <message>
        <source>0...200 characters</source>
        <translation>0...200 caracteres</translation>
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
        <translation>No OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Por debajo del peso neto mínimo</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Fuera de tolerancia</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluido de la estadística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Estado del resultado</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Peso informativo</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Estado del peso neto mínimo</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Tolerancia no definida</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>En tolerancia</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>En el objetivo</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Sobre tolerancia</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Bajo tolerancia</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de referencia</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Peso medio de ref.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>predeterminada</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>medida</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Estado de la tolerancia</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso objetivo</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tolerancia</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Tolerancia</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Tolerancia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>La «Prueba de sensibilidad» ha fallado.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>La «Prueba de repetibilidad» ha fallado.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>La «Prueba de excentricidad» ha fallado.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Prueba fallida - Reintentos posibles: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Prueba fallida - La balanza se bloqueará</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Cuando hayan fallado todos los reintentos, se cerrará su sesión

y la balanza se bloqueará.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Se cerrará su sesión y la balanza se bloqueará.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Los usuarios con el derecho de acceso «Gestión de calidad» pueden iniciar sesión y desbloquear la balanza. Ningún otro usuario puede acceder a la balanza.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>No superado</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superado (advertencia)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fuera de límites de advertencia</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Estado de nivel al inicio</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura de la célula</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Inicio de la prueba</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Fin de la prueba</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Límite de advertencia</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Límite de control</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Desviación de peso</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Estado del punto de prueba</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID de la pesa de prueba</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso real</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID del juego de pesas</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de pesa de prueba</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Pesa combinada</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Punto de prueba 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Punto de prueba</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Punto de prueba 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Desviación del centro</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestWeightInfoPresenter_C</name>
    <message>
        <source>Actual weight</source>
        <translation>Peso real</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID de la pesa de prueba</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID del juego de pesas</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>o superior</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Valor automático</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Solicitud de entrada</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Guardar archivo de soporte</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nombre y ubicación del archivo</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Borre los archivos de esta ruta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Preparando, espere...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Guardando archivo, espere...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Guardar archivo de soporte</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Segunda pantalla</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexión física</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridad</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flujo de datos</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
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
        <translation>Prueba de sensibilidad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Punto de prueba 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Punto de prueba 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>No definido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Punto de prueba</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Punto de prueba 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Punto de prueba 2</translation>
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
        <translation>Punto de tara</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Coloque la pesa de prueba</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Coloque las pesas de prueba y confirme</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Vacíe el platillo de pesaje para mostrar el resultado</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Vacíe el platillo de pesaje y confirme para mostrar el resultado</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuera del rango de cero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuera del rango de tara</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>No hay ninguna pesa de prueba adecuada disponible</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare la pesa de prueba e inicie</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare las pesas de prueba e inicie</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Vacíe el platillo de pesaje</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Prueba en curso, espere...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Retire la pesa de prueba para continuar</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Retire las pesas de prueba para continuar y confirme</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Pesa de prueba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SeriesTotalsOverviewBase_C</name>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificaciones</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>No hay resultados.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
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
        <translation>Bits y paridad</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Ninguna</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Ninguna</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Par</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Impar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Conexión Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identificación del dispositivo</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Código de emparejamiento</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Continúe para aceptar el código de emparejamiento.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Conexión Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Conexión Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>No se ha encontrado ningún dispositivo.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Asegúrese de que el dispositivo que desea añadir y conectar sea detectable y esté dentro del alcance.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Lector de códigos de barras</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Segunda pantalla</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Dispositivo desconocido</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Convertidor USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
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
        <translation>Conectando con el dispositivo,
espere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Buscando dispositivos...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Juego de caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Juego de comandos</translation>
    </message>
    <message>
        <source>Dazudorez commands 22</source>
        <translation>Comandos Dazudorez 22</translation>
    </message>
    <message>
        <source>Dazudorez commands 16</source>
        <translation>Comandos Dazudorez 16</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceDataflowPresenter_C</name>
    <message>
        <source>Data flow</source>
        <translation>Flujo de datos</translation>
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
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance type</source>
        <translation>Tipo de balanza</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID de la balanza</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Célula de carga digital</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Módulo de nivelación</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Módulo de refrigeración</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Módulo de refrigeración</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Táctil</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>ID de célula</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Próximo servicio previsto</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Último servicio realizado</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Solicitud de servicio</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Escanee el código QR con su dispositivo móvil. Se generará automáticamente un correo electrónico a su representante de QZ-Support con toda la información relevante de la balanza o se abrirá un enlace al formulario de solicitud de servicio.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInterfacePresenter_C</name>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceLineEndPresenter_C</name>
    <message>
        <source>Line end</source>
        <translation>Fin de línea</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceStopbitPresenter_C</name>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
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
        <translation>Prueba de sonido</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Prueba de retroiluminación</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Prueba de la luz de estado</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Prueba de la luz de la cámara de pesaje</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Prueba bajo</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Prueba medio</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Prueba alto</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Prueba amarillo</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Prueba verde</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Prueba rojo</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Prueba OFF</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Prueba de pantalla - Opciones de resultado</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Prueba de sonido - Opciones de resultado</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Prueba del indicador de estado - Opciones de resultado</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Prueba de iluminación de la cámara de pesaje - Opciones de resultado</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Prueba de retroiluminación - Opciones de resultado</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Notificar como superada</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Notificar como no superada</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Introducción a la prueba de retroiluminación</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Introducción a la prueba de pantalla</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Introducción a la prueba de sonido</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Introducción a la prueba del indicador de estado</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Introducción a la prueba de iluminación de la cámara de pesaje</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>La siguiente prueba mostrará una zona central blanca con distintos niveles de brillo de la retroiluminación de forma secuencial.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Toque el botón para pasar al siguiente paso.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>La siguiente prueba mostrará varias imágenes a pantalla completa.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Toque la pantalla para pasar al siguiente paso.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Pruebe los distintos volúmenes de sonido e indique el resultado de la prueba.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Pruebe los distintos colores del indicador de estado e indique el resultado de la prueba.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Prueba táctil - Opciones de resultado</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Toque fuera de la zona esperada</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Notificar como superada</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Notificar como no superada</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Introducción a la prueba táctil</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>La siguiente prueba mostrará varios botones de forma secuencial.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Toque el botón para pasar al siguiente paso.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Salir del modo de servicio</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Desconectar PIVE</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicesHistoryDetailsPresenter_C</name>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>Servicio realizado el</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Próx. servicio</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Nombre del técnico de servicio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDatePresenter_C</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Aplicando configuración, espere...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Fecha/Hora/Idioma</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Fecha / Hora / Idioma</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Mostrar fecha / hora</translation>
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
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Sincronización horaria</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato de hora</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeWidgetPresenter_C</name>
    <message>
        <source>Show date / time</source>
        <translation>Mostrar fecha / hora</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Mostrar la fecha y la hora actuales en los formatos definidos en cualquier área de trabajo (encima del valor principal).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeFormatPresenter_C</name>
    <message>
        <source>Time format</source>
        <translation>Formato de hora</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimePresenter_C</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeServerNamePresenter_C</name>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 caracteres</translation>
    </message>
    <message>
        <source>Time server name</source>
        <translation>Nombre del servidor horario</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Sincronización horaria - Servidor horario</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>No hay entradas.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Zona horaria - Región</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Zona horaria - Ciudad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Resultados individuales</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>El comportamiento depende de la aplicación. Corresponde al «Modo de captura de peso» definido actualmente en la configuración de la aplicación.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nombre de la pesa de prueba</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID de la pesa de prueba</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso real</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID del juego de pesas</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>¡Descubra más sobre su balanza Zelvo!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Actualización de software – Comprobación</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Célula de carga digital</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Módulo de nivelación</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Módulo de refrigeración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Actualización de software – Comprobación</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Comprobando paquete de software, espere...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Actualización de software – Finalización</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Célula de carga digital</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Módulo de nivelación</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Módulo de refrigeración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>Actualización de SW el</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>Tipo de actualización de SW</translation>
    </message>
    <message>
        <source>Downgrade</source>
        <translation>Reversión</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Software instalado</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Célula de carga digital</translation>
    </message>
    <message>
        <source>Levelling module</source>
        <translation>Módulo de nivelación</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Módulo de refrigeración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Actualización de software – Información</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Célula de carga digital</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Módulo de nivelación</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Módulo de refrigeración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>No retire el dispositivo de almacenamiento USB...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Actualización de software – Instalación</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Actualización de software – Seleccionar software</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>No hay archivos de actualización de software disponibles.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Compruebe el dispositivo de almacenamiento.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Paquetes de software disponibles</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Peso fuera de rango</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fuera del rango de cero inicial</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuera del rango de cero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuera del rango de tara</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valor dentro de la tolerancia</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Estado del valor no definido</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso neto mínimo</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Peso por debajo del peso neto mínimo</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Peso inestable</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Calculated value</source>
        <translation>Valor calculado</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Weighing value status</source>
        <translation>Estado del valor de pesaje</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Valor por debajo de la tolerancia</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Valor por encima de la tolerancia</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>En el objetivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Prueba fallida - Sensibilidad</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Prueba fallida - Repetibilidad</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Prueba fallida - Excentricidad</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Prueba fallida - Balanza bloqueada</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Estado de nivelación desconocido</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Balanza desnivelada</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Usuario bloqueado</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Calibración pendiente - Balanza bloqueada</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Ajuste fallido - Interno</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Ajuste fallido - Externo</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Ajuste fallido - Balanza bloqueada</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balanza bloqueada</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Error 4 - Error de EEPROM</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Error 5 - Datos de célula incorrectos</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Error 6 - Sin ajuste estándar</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Error 7 - Memoria de programa defectuosa</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Error 9 - Sensor de temperatura defectuoso</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Error - Marca de célula de carga defectuosa</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Error - Conjunto de datos de tipo incorrecto</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Error - Auth</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Error - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Error - Datos de usuario incorrectos</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Prueba pendiente - Sensibilidad</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Prueba pendiente - Repetibilidad</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Prueba pendiente - Excentricidad</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Calibración de la balanza pendiente</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Ajuste pendiente - Interno</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Sincronización horaria fallida</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Error - Memoria llena</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Error - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Error - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Error - Fecha y hora perdidas</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Error - Cortavientos</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problema de arranque inesperado</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Servicio pendiente</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Prueba próxima - Sensibilidad</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Prueba próxima - Repetibilidad</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Prueba próxima - Excentricidad</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Calibración de la balanza próxima</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>La pesa de prueba debe calibrarse</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Contrato de licencia (EULA)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Notifications (%1)</source>
        <translation>Notificaciones (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso objetivo en %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerancias en %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerancia en %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerancia en %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Preset tare in %1</source>
        <translation>Tara predefinida en %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso objetivo en %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Peso fuera de rango (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Coloque el recipiente de tara y acepte el peso</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Coloque la muestra de referencia y acepte el peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Repetición del día</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleFrequencySelectionPresenter_C</name>
    <message>
        <source>Planning type</source>
        <translation>Tipo de planificación</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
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
        <source>Twice a year</source>
        <translation>Dos veces al año</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Día preferido</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Sin preferencia</translation>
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
</context>
<context>
    <name>HMI::SCR_TestScheduleReminderSettingPresenter_C</name>
    <message>
        <source>Notification - Hours before test</source>
        <translation>Notificación - Horas antes de la prueba</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Días preferidos</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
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
        <source>Twice a year</source>
        <translation>Dos veces al año</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Semestral</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Sin preferencia</translation>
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
        <source>First</source>
        <translation>Primero</translation>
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
        <source>Planning</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Tipo de planificación</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Día preferido</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Repetición del día</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Actualizando pantalla táctil</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Especificación</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Ges-
tión</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Prueba de sensibilidad</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Prueba de repetibilidad</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Prueba de excentricidad</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configuración del informe</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configuración principal</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesaje</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso neto mínimo</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarar recipiente</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Límite de control</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Límite de advertencia</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestión de errores</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balanza</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>Tras %n prueba fallida</numerusform>
            <numerusform>Tras %n pruebas fallidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Día preferido</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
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
        <source>Occurrence of day</source>
        <translation>Repetición del día</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Dos veces al año</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Encabezado y pie de página</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Información de la balanza</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Información de calidad</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nombre de la pesa de prueba</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Nombre de la pesa combinada</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>ID de la pesa de prueba</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID del juego de pesas</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTypeSelectionPresenter_C</name>
    <message>
        <source>Test weight</source>
        <translation>Pesa de prueba</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Pesa combinada</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de pesa de prueba</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unidad del peso nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Peso real en %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Peso nominal en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>No hay ninguna pesa de prueba disponible.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Toque «+» para definir hasta %1 pesas de prueba.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Pesas de prueba (%1)</translation>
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
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Estado de nivel al inicio</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura de la célula</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Inicio de la prueba</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Fin de la prueba</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID de la pesa de prueba</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Clase de pesa</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso real</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID del juego de pesas</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de pesa de prueba</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Pesa combinada</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Límite de advertencia</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Límite de control</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weight deviation</source>
        <translation>Desviación de peso</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Estado del punto de prueba</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Estado de nivel</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Punto de prueba 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Punto de prueba 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Punto de prueba</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Desviación del centro</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Prueba de sensibilidad</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Prueba de excentricidad</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Prueba de repetibilidad</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Superado (advertencia)</translation>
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
        <source>Outside warning limits</source>
        <translation>Fuera de límites de advertencia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar elementos anteriores</translation>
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
        <translation>Mostrar elementos siguientes</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> muestra</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> muestras</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Total neto</translation>
    </message>
    <message>
        <source>Gross total</source>
        <translation>Total bruto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing totaling results is not possible.</source>
        <translation>No hay ningún dispositivo/servicio de publicación configurado o activado. No es posible publicar los resultados de la totalización.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Completar totalización</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Iniciar totalización</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Coloque la muestra %1 para añadir el resultado</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Coloque la muestra %1 y añada el resultado</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Continuar totalización</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Límite de almacenamiento alcanzado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Actualizando pantalla táctil, espere...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Actualizando pantalla táctil</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>ID de descripción 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>ID de descripción 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>ID de descripción 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Estado del peso</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Indicador neto</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Transferir datos</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transferir a</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Configuración de campos</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Solo valores negativos</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Separador de campos</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Carácter de fin de línea</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Modo de salida</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Actualizaciones/s</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Pesos individuales</translation>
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
        <translation>Modo de salida</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Pesos individuales</translation>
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
        <translation>Transferir a</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Actualizaciones/s</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balanza Trovanelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balanza Trovanelle</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridad</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flujo de datos</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fin de línea</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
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
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexión física</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Grupo asignado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Grupo asignado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caracteres - Nombre único</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditLanguagePresenter_C</name>
    <message>
        <source>User language</source>
        <translation>Idioma del usuario</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditNamePartBase_C</name>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesaje de control</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesaje dinámico</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesaje porcentual</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulación</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalización</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesaje</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesaje diferencial</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Control de pipetas</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Pesaje con factor</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Ejecutar aplicaciones</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Solicitar restablecimiento de contraseña</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Solicitar restablecimiento de contraseña</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>0...22 characters</source>
        <translation>0...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginUsernamePresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementAutoLogoutPresenter_C</name>
    <message>
        <source>Automatic logout - Wait time in minutes</source>
        <translation>Cierre de sesión automático - Espera (min)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagementGroupTopLevelPresenter_C</name>
    <message>
        <source>(All)</source>
        <translation>(Todos)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserManagerPresenter_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Esperar %n minuto</numerusform>
            <numerusform>Esperar %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gestión de usuarios</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caracteres - Nombre único</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 caracteres - Nombre no válido</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserOldPasswordPresenter_C</name>
    <message>
        <source>Old password</source>
        <translation>Contraseña anterior</translation>
    </message>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserPasswordPageBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordBase_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordConfirmPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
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
        <translation>Grupo asignado</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Idioma del usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Servicio Vosh</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Juego de comandos</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C</name>
    <message>
        <source>Leveling warning</source>
        <translation>Advertencia de nivelación</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Nivelación opcional</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Nivelación obligatoria</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Pesaje / Calidad</translation>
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
        <source>Optional leveling</source>
        <translation>Nivelación opcional</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Nivelación obligatoria</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Advertencia de nivelación</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Perfiles de pesaje</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Pesas de prueba</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Recordatorio de calibración</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Balanza/Pesas de prueba</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balanza</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Ninguna acción</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Calibración vencida</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Recordatorio de servicio</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Próxima fecha</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Fecha de calibración</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Identificación del certificado de calibración</translation>
    </message>
    <message>
        <source>1...32 characters</source>
        <translation>1...32 caracteres</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Próxima fecha</translation>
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
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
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
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosificación</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modo sensor</translation>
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
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muy rápido</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rápido y fiable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Fiable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Muy fiable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID del certificado de calibración</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Modo de pesaje</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Liberación del valor</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Legibilidad</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensación de la deriva del cero</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso neto mínimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileEnvironmentPresenter_C</name>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileNamePresenter_C</name>
    <message>
        <source>1...22 characters</source>
        <translation>1...22 caracteres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileReadabilityPresenter_C</name>
    <message>
        <source>Display readability</source>
        <translation>Legibilidad de la pantalla</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesaje</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Unidad del peso neto mínimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Peso neto mínimo en %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Color del indicador</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagNamePresenter_C</name>
    <message>
        <source>1...3 characters</source>
        <translation>1...3 caracteres</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Texto del indicador</translation>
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
        <translation>Dosificación</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modo sensor</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muy rápido</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rápido y fiable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Fiable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Muy fiable</translation>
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
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID del certificado de calibración</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Modo de pesaje</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Liberación del valor</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Legibilidad de la pantalla</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensación de la deriva del cero</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Peso neto mínimo</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Perfil de pesaje 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Perfil de pesaje 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Perfil de pesaje 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Liberación del valor</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muy rápido</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rápido y fiable</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Fiable</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Muy fiable</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Modo de pesaje</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosificación</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modo sensor</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar serie de medición</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Coloque la siguiente muestra para añadir el resultado</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Coloque la muestra para añadir el resultado</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Coloque la siguiente muestra y añada el resultado</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Coloque la muestra y añada el resultado</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar serie de medición</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Retire la muestra</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Límite de almacenamiento alcanzado</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Iniciar modo de captura continua (cada %n segundo)</numerusform>
            <numerusform>Iniciar modo de captura continua (cada %n segundos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publicando...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Modo de captura continua activo (cada %n segundo)</numerusform>
            <numerusform>Modo de captura continua activo (cada %n segundos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>Iniciar captura</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>Detener captura</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkPresenter_C</name>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Level the balance</source>
        <translation>Nivele la balanza</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque el recipiente de tara</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuera del rango de tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuera del rango de cero</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Poniendo a cero...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fuera del rango de cero inicial</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Puesta a cero inicial...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste en curso, espere...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Esperando peso estable...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>el ajuste está por debajo del rango</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>el ajuste está por encima del rango</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fuera del rango de cero inicial</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuera del rango de cero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuera del rango de tara</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valor dentro de la tolerancia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Resultados de flujo de trabajo</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Resultados de ajuste</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Resultados de prueba</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>IDoverviewAreaSingleScreen</name>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>Se ha realizado la importación de datos y configuración.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>La balanza se reiniciará.</translation>
    </message>
</context>
<context>
    <name>InternalAdjustmentTestWorkScreen_AutoTrigger</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KeyboardInputBar</name>
    <message>
        <source>Enter</source>
        <translation>Introducir</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Asegúrese de que las cuatro patas estén bien apoyadas y toque Siguiente.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Nivele la balanza con sus patas y toque Siguiente.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Afloje la abrazadera para poder inclinar la balanza y toque Siguiente.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Nivele la balanza, vuelva a apretar la abrazadera y toque Siguiente.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste del centro de nivel</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Paso %1 de 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Incline la balanza hasta que la burbuja esté en el círculo objetivo izquierdo y toque Siguiente.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Incline la balanza hasta que la burbuja esté en el círculo objetivo derecho y toque Siguiente.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Nivele la balanza hasta que la burbuja esté en el círculo central y toque Siguiente.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Sensor de nivel no preparado</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>En el objetivo</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Cerca del objetivo</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Lejos del objetivo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Gire las cuatro patas de nivelación hasta que la burbuja esté en el círculo interior; las cuatro patas deben estar bien apoyadas.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Afloje la abrazadera, incline la balanza hasta que la burbuja esté en el círculo interior y vuelva a apretar la abrazadera.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Gire las dos patas de nivelación traseras hasta que la burbuja esté en el círculo interior.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Ayuda de nivelación</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Sensor de nivel no preparado</translation>
    </message>
    <message>
        <source>Leveled</source>
        <translation>Nivelada</translation>
    </message>
    <message>
        <source>Sufficiently leveled</source>
        <translation>Suficientemente nivelada</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Desnivelada</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>El sensor de nivel no responde. Compruebe la balanza o llame al servicio técnico.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>El pesaje está bloqueado mientras la balanza esté desnivelada.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Información de licencias</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Menú de servicio</translation>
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
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Pesas</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
</context>
<context>
    <name>RestoreDoneConfirmationScreen</name>
    <message>
        <source>Restore repair data and setting has been executed.</source>
        <translation>Se ha realizado la restauración de los datos de reparación y la configuración.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>La balanza se reiniciará.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Muestra %1 (medición en curso)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Valores predeterminados de la siguiente muestra (muestra %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Siguiente muestra (medición en curso)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Siguiente muestra</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>No hay identificaciones de tipo «muestra» definidas.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
</context>
<context>
    <name>SCR_DatePicker_C</name>
    <message>
        <source>Jan</source>
        <translation>ene.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago.</translation>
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
        <translation>dic.</translation>
    </message>
</context>
<context>
    <name>SCR_MessagePresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Póngase en contacto con su representante del servicio técnico.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Si el error persiste, póngase en contacto con su representante del servicio técnico.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Origen %1, evento %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Error no crítico</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Fecha y hora perdidas</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Batería de respaldo agotada.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Datos de tipo dañados.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>El instrumento se restablecerá y se reiniciará.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Compruebe la configuración de fecha y hora.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Detalle del error</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Memoria de datos defectuosa.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Datos de célula incorrectos.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Sin ajuste estándar.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Memoria de programa defectuosa.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Sensor de temperatura defectuoso.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Marca de célula de carga incorrecta.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Conjunto de datos de tipo incorrecto.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Memoria llena.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Autenticación legalmente relevante incorrecta.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>No es posible la comunicación con el puente de pesaje.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Problema de arranque inesperado</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Se ha producido un problema al arrancar la balanza. Algunos datos no se han podido leer correctamente de la memoria.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>No es posible la comunicación con el cortavientos.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Datos de usuario dañados. Algunos ajustes de usuario no se han podido leer correctamente.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Cortavientos</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Error del cortavientos.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Datos de usuario incorrectos</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Datos de usuario dañados.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Algunos datos de usuario no se han podido leer correctamente de la base de datos.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>No apague la balanza.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Espere 10 minutos y reinicie la balanza.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Tras el reinicio, compruebe la configuración de fecha y hora.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Reinicie la balanza.&lt;br&gt;&lt;/br&gt;Tras el reinicio, el subsistema de software se volverá a cargar automáticamente.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Origen %1, evento %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Guardar archivo de soporte</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Detalles del error</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1 en curso.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n muestra</numerusform>
            <numerusform>%n muestras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 completado(s)</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>muestra</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>muestras</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso de tara</translation>
    </message>
    <message>
        <source>Initial weight</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Final weight</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Final weight %1</source>
        <translation>Peso final %1</translation>
    </message>
    <message>
        <source>Back-weighings %1 completed</source>
        <translation>Repesajes %1 completados</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Se han registrado todos los valores de peso final %1.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Continúe con los pesajes finales %1.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>No se puede determinar el nivel de la balanza.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Apague y vuelva a encender la balanza.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Estado de nivelación desconocido</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Iniciar modo de ahorro de energía</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Eliminar último valor</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>¿Está seguro de que desea eliminar el último valor medido?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Se ha producido un error del sistema.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Reinicie o restablezca la balanza.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Hay cambios sin guardar. No es posible iniciar el modo de ahorro de energía.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>¿Desea descartar los cambios e iniciar el modo de ahorro de energía?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Se perderán todos los cambios.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>No es posible iniciar el modo de ahorro de energía.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Modo de ahorro de energía</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Iniciando modo de ahorro de energía, espere...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Modo de ahorro de energía fallido</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>No se ha podido activar el modo de ahorro de energía;
compruebe si la memoria USB está en uso.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Perfil de pesaje en uso</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>se está utilizando actualmente en las siguientes actividades (mediciones en curso):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>Los cambios guardados se aplicarán en cuanto se hayan completado todas las mediciones.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Restablecer todos los valores de peso medidos</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>¿Está seguro de que desea restablecer todos los valores de peso medidos de las muestras seleccionadas?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>Tras el restablecimiento, las muestras pueden volver a medirse.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Detener formulación</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>¿Desea realmente detener la formulación actual?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Aviso: se perderán los resultados añadidos.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Detener totalización</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>¿Desea realmente detener la totalización actual?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Aviso: se perderán los resultados añadidos.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Detener pesaje diferencial</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>¿Desea realmente detener la medición de pesaje diferencial actual?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Aviso: se perderán los valores registrados.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Proceso de nivelación incompleto</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Algunos pasos de nivelación no se han realizado por completo.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Nivele la balanza como se indica y/o siga las instrucciones de finalización.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se ha podido guardar la configuración.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Prueba de sensibilidad</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Prueba de repetibilidad</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Prueba de excentricidad</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajuste interno</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>prueba o ajuste desconocido</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulación</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesaje diferencial</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesaje de control</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalización</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesaje</translation>
    </message>
    <message>
        <source>External adjustment</source>
        <translation>Ajuste externo</translation>
    </message>
    <message>
        <source>External Adjustment</source>
        <translation>Ajuste externo</translation>
    </message>
    <message>
        <source>Internal Adjustment</source>
        <translation>Ajuste interno</translation>
    </message>
    <message>
        <source>Capture weight</source>
        <translation>Captura de peso</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Puesta a cero</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Cero inicial</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Tarado</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Ajuste de servicio</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Proceso desconocido</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Inicie sesión con un usuario autorizado.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Los usuarios con el derecho de acceso «Gestión de calidad» pueden iniciar sesión y desbloquear la balanza. Ningún otro usuario puede acceder a la balanza.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Se cerrará su sesión y la balanza se bloqueará.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>«%1» ha fallado.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Fecha de bloqueo: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>No se puede iniciar el ajuste. Complete, pause o salga del proceso en curso antes de continuar.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>Puede seguir trabajando con la balanza, pero cualquier resultado registrado/publicado se marcará como «no válido».</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Coloque la pesa de prueba correcta:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Ajuste en curso</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>No hay ninguna pesa de prueba adecuada disponible.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>No se puede iniciar la prueba.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>No se puede iniciar el ajuste.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Nota: rango de peso nominal: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>Debe definirse el peso real.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Vaya al área de configuración «Pesas de prueba» y añada una pesa de prueba que cumpla la configuración actual de la prueba.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Vaya al área de configuración «Pesas de prueba» y añada una pesa de prueba que cumpla la configuración actual del ajuste.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Peso nominal:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Nombre de la pesa de prueba:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Ya existe una pesa %1 con este nombre.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Prueba en curso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Complete o salga del «Ajuste externo» antes de continuar.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Complete o salga del «Ajuste interno» antes de continuar.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Captura de peso en curso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Complete o salga de la «Captura de peso» antes de continuar.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Puesta a cero en curso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Complete o salga de la «Puesta a cero» antes de continuar.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Puesta a cero inicial en curso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Complete o salga de la «Puesta a cero inicial» antes de continuar.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Tarado en curso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Complete o salga del «Tarado» antes de continuar.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Complete o salga de la prueba de sensibilidad antes de continuar.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Complete o salga de la prueba de repetibilidad antes de continuar.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Complete o salga de la prueba de excentricidad antes de continuar.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Complete o salga del «Ajuste» antes de continuar.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Ajuste del centro de nivel en curso</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Complete o salga del «Ajuste del centro de nivel» antes de continuar.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Capturando peso</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Puesta a cero inicial</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1 ha fallado.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>El nombre de usuario o la contraseña no son válidos.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>El usuario indicado con este nombre no existe.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>El usuario indicado con este nombre no tiene contraseña.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>El usuario indicado con este nombre no tiene permiso para mantener la gestión de usuarios.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>Debe iniciar sesión un usuario autorizado para realizar esta acción.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Los usuarios con el derecho de acceso</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>pueden activar el modo de servicio. Ningún otro usuario puede realizar esta acción.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>pueden conectarse a PIVE. Ningún otro usuario puede realizar esta acción.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Cambio de temperatura</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Hora de inicio 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Hora de inicio 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Hora de inicio 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>El ajuste interno está pendiente.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Condición de inicio:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>El ajuste ya se ha iniciado.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>La prueba «As found» ha fallado.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>La prueba «As left» ha fallado.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>El ajuste interno ha fallado.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>El ajuste externo ha fallado.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>El ajuste interno ya ha fallado.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>La prueba ya se ha iniciado.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>No se puede iniciar la prueba. Complete, pause o salga del proceso en curso antes de continuar.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Prueba fallida - Reintentos posibles: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Cuando hayan fallado todos los reintentos, se cerrará su sesión

y la balanza se bloqueará.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>La balanza se ha bloqueado manualmente.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Nombre de usuario: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Ajuste fallido - Balanza bloqueada</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>La balanza se ha bloqueado.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1 ha fallado %2 veces.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>No es posible realizar más reintentos. Se ha cerrado su sesión y la balanza está bloqueada.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>La pesa de prueba debe calibrarse y no debe seguir utilizándose.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>La prueba no puede continuar y fallará.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>La pesa de prueba utilizada en esta prueba ha caducado.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Fecha de caducidad:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>La pesa de prueba debe calibrarse y no debe seguir utilizándose. La prueba no se puede repetir.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>Los usuarios con el derecho de acceso «Gestión de calidad» pueden iniciar sesión y desbloquear la balanza. Ningún otro usuario puede acceder a la balanza.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>La pesa de prueba utilizada en este ajuste externo ha caducado.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>El ajuste se cancelará.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>La prueba se cancelará.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Clase de pesa mínima</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Nombre del perfil de pesaje</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID del certificado de calibración</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima fecha de calibración</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>Al terminar, vaya al área de configuración del perfil de pesaje y actualice/verifique las fechas de calibración.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>El certificado de calibración ha caducado. La balanza debe calibrarse.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>El certificado de calibración caducará pronto. La balanza debe calibrarse.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Complete, pause o salga del proceso en curso antes de continuar.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>El certificado de calibración ha caducado. La balanza debe calibrarse y se ha bloqueado.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Fecha de bloqueo:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Nombre de la pesa</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID del juego de pesas</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>La pesa de prueba debe calibrarse. Las pesas de prueba no pueden utilizarse después de la próxima fecha de calibración definida.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>Al terminar, vaya al área de configuración de las pesas de prueba y actualice la próxima fecha de calibración.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Próxima fecha de servicio: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Horas desde el último servicio: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Pesa de prueba incorrecta</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Pesas de prueba insuficientes</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Las pesas combinadas requieren un mínimo de dos y un máximo de tres pesas de prueba.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Cancelar prueba</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>¿Desea realmente cancelar la prueba?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Cancelar ajuste</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>¿Desea realmente cancelar el ajuste?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Ajuste fallido</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balanza bloqueada</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Pesa de prueba caducada</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Pesa de prueba en uso</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Servicio pendiente</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Póngase en contacto con su representante del servicio técnico de QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Peso total demasiado grande</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>El peso total del recipiente de tara y del peso nominal es demasiado grande; se superará la carga máxima.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Utilice un recipiente de tara más ligero o adapte el peso nominal.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Ninguna pesa de prueba adecuada</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>No hay suficientes pesas de prueba disponibles.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>No es posible seleccionar la pesa de prueba</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Ya hay tres pesas de prueba seleccionadas.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>No hay suficientes pesas de prueba disponibles para la clase de pesa mínima definida.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Defina al menos 2 «pesas simples» con la misma clase de pesa o superior, o seleccione otra clase de pesa mínima.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Nombre existente</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Introduzca un nombre diferente.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Peso inestable</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>La prueba fallará.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autenticación fallida</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balanza</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>¿Desea bloquear la balanza?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>Para desbloquear la balanza, deberá iniciar sesión un usuario autorizado.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>La balanza está bloqueada</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Desbloquear balanza</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>¿Desea desbloquear la balanza?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Usuario no autorizado</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Activación imposible</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Desconectar PIVE</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>¿Desea desconectar PIVE?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>Conexión PIVE imposible</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>El ajuste se ha cancelado.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>No toque la balanza.&lt;br&gt;&lt;/br&gt;Espere a que finalice el ajuste o cancélelo.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Ajuste pendiente</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Sincronización horaria fallida</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>No se ha podido sincronizar la hora con el servidor horario.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Compruebe el estado de la conexión de red y la configuración del servidor horario.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Prueba fallida</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Prueba fallida - La balanza se bloqueará</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Prueba fallida - Balanza bloqueada</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Pesa de prueba caducada - La balanza se bloqueará</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>Las siguientes pesas de prueba se utilizan en una o varias pesas combinadas y no se pueden eliminar.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Eliminar pesas de prueba</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>¿Desea realmente eliminar de la lista las pesas de prueba seleccionadas?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Esta pesa de prueba se utiliza en una o varias pesas combinadas. Si cambia el peso nominal, se actualizará el peso de las pesas de prueba combinadas.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>Los cambios se aplicarán inmediatamente y se guardarán al salir del área de pesas de prueba.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Esta pesa de prueba se utiliza en una o varias pesas combinadas. La clase de prueba seleccionada es inferior a la clase de pesa mínima requerida y no puede seleccionarse.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>se está utilizando actualmente en las siguientes actividades y no se puede desactivar:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Si aun así desea desactivar este perfil de pesaje, vaya a la configuración contextual de las actividades mencionadas y seleccione otro.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Calibración de la balanza próxima</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Calibración de la balanza pendiente</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Calibración de la balanza pendiente - La balanza se bloqueará</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Calibración de la balanza pendiente - Balanza bloqueada</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>La pesa de prueba debe calibrarse</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>El próximo servicio está pendiente.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>Se ha alcanzado el intervalo de servicio.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Problema de importación</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Problema de restauración</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Problema de exportación</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Problema al guardar</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Problema de copia de seguridad</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Exportar datos y configuración</translation>
    </message>
    <message>
        <source>export</source>
        <translation>exportar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>«%1» no es posible.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>No hay suficiente espacio libre en el dispositivo de almacenamiento USB.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>Es posible que el dispositivo de almacenamiento esté protegido contra escritura.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Se ha producido un problema durante la exportación.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Reintentando la exportación, espere...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>número de serie</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>versión de software</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>número de serie y versión de software</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>El archivo de importación procede de una balanza diferente (%1).</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>configuración de aplicaciones</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>configuración de calidad</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>configuración de aplicaciones y configuración de calidad</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>No se pueden importar uno o varios elementos de %1.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>¿Desea importar de todos modos?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>El archivo de restauración procede de una balanza diferente (%1).</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Algunos datos y configuraciones pueden restablecerse a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>¿Desea restaurar de todos modos?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importar datos y configuración</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importar</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>cable desconectado</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>problema de conexión</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. Se ha perdido la conexión Ethernet.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Compruebe todas las conexiones e intente %1 de nuevo.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>exportar</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>Se ha producido un problema al %1.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Compruebe todas las conexiones e intente exportar de nuevo.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Conecte otro almacenamiento USB e intente exportar de nuevo.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>«Exportar datos y configuración» no es posible.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>«Guardar archivo de soporte» no es posible.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Conecte otro almacenamiento USB e intente guardar de nuevo.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>La actualización de software ha fallado.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>La balanza debe restaurarse a la versión de software anterior.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>¡Se ha notificado un evento desconocido!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>¡Se ha notificado un evento desconocido!</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>La balanza no se puede restaurar a la versión de software anterior.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Compruebe todas las conexiones e intente publicar de nuevo.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Servicio QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balanza Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Enviar al cursor</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Se ha producido un problema durante la transferencia de datos.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>No es posible transferir datos a «%1».</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>¿Está seguro de que desea cancelar la publicación de los resultados (%1)?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>No es posible exportar el archivo al dispositivo de almacenamiento USB.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>No es posible exportar el archivo al servidor de archivos.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>No es posible exportar el archivo al dispositivo de almacenamiento.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Compruebe el almacenamiento y la carpeta e intente publicar de nuevo.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>¿Está seguro de que desea cancelar la publicación (%1)?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>No es posible exportar el archivo al servidor de archivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Compruebe las credenciales definidas y todas las conexiones e intente publicar de nuevo.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Compruebe las credenciales definidas y todas las conexiones e intente exportar de nuevo.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>Se ha producido un problema durante la importación.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>No es posible importar el archivo desde el servidor de archivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Compruebe las credenciales definidas y todas las conexiones e intente importar de nuevo.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Se ha producido un problema al guardar.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>No es posible guardar el archivo en el servidor de archivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Compruebe las credenciales definidas y todas las conexiones e intente guardar de nuevo.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Se ha producido un problema durante la copia de seguridad.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>No es posible realizar la copia de seguridad en el servidor de archivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Compruebe las credenciales definidas y todas las conexiones e intente realizar la copia de seguridad de nuevo.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Se ha producido un problema durante la restauración.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>No es posible restaurar desde el servidor de archivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Compruebe las credenciales definidas y todas las conexiones e intente restaurar de nuevo.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>Puede conservar el software con la versión anterior, actualizar el software a otra versión o ponerse en contacto con su representante del servicio técnico.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Se ha producido un problema de software inesperado.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>El software se ha revertido a la versión anterior (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Ya existe un usuario con este nombre.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Ya existe un grupo con este nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Contraseña cambiada</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Contraseña definida</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identificación del dispositivo</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Código de emparejamiento</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[ID BT del dispositivo]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Conecte un dispositivo de almacenamiento USB.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Conecte un dispositivo de almacenamiento USB o active el servicio «Servidor de archivos».</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>No se puede detectar el servidor de archivos.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>No se puede acceder al servidor de archivos con las credenciales definidas.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>«%1» en el dispositivo de almacenamiento USB no es posible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>«%1» en el servidor de archivos no es posible.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Compruebe el dispositivo de almacenamiento e intente %1 de nuevo.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>No es posible exportar el archivo a %1.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>servidor de archivos</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>«Copia de seguridad de datos de reparación» no es posible.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>La balanza se reiniciará.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Nota: tras la importación, la balanza se reiniciará, lo que puede tardar un tiempo.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Cancelar guardado</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Cancelar publicación</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>No retire el dispositivo de almacenamiento USB.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>No desconecte la alimentación.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>La balanza se reinicia automáticamente durante la actualización.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Problema de actualización de software</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Actualización de software fallida</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Se ha producido un problema durante la actualización.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>No se ha encontrado ningún dispositivo de almacenamiento</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Compruebe la configuración y el estado de conexión del servidor de archivos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Restablecimiento de contraseña cambiado</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>La nueva contraseña estará activa tras guardar.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Cancelar exportación</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>¿Está seguro de que desea cancelar la exportación de datos y configuración?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>El archivo de importación no es compatible con esta balanza y no se puede importar.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Seleccione un archivo adecuado e intente importar de nuevo.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>El archivo de restauración no es compatible con esta balanza y no se puede importar.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Seleccione un archivo adecuado e intente restaurar de nuevo.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Compruebe el dispositivo de almacenamiento e intente realizar la copia de seguridad de nuevo.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Se ha producido un problema durante la copia de seguridad.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Compruebe todas las conexiones e intente realizar la copia de seguridad de nuevo.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>Es posible que el archivo de importación esté dañado y no se pueda leer.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Compruebe el archivo e intente importar de nuevo.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>Es posible que el archivo de restauración esté dañado y no se pueda leer.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Compruebe el archivo e intente restaurar de nuevo.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Conecte otro dispositivo de almacenamiento USB e intente realizar la copia de seguridad de nuevo.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Todos los usuarios, incluido el usuario activo actual, podrían ser sustituidos o eliminados.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Restablecer balanza</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>¿Está seguro de que desea restablecer la balanza, eliminar todos los datos de usuario y restaurar la configuración de fábrica?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>¿Está seguro de que desea cancelar el guardado del archivo de soporte?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Advertencia de instalación</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>El archivo de actualización de software no es compatible con esta balanza y no se puede copiar.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Seleccione un archivo adecuado e intente actualizar de nuevo.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>La actualización de software seleccionada no está permitida para esta balanza y no se puede instalar.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Seleccione otro archivo e intente actualizar el software de nuevo.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>La restauración del software ha fallado.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>Puede intentar ejecutar de nuevo una actualización de software.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Advertencia de reversión de software</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>Ha elegido revertir el software a una versión anterior.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Se perderán todos los datos y configuraciones.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>¿Desea revertir de todos modos?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Conecte un dispositivo de almacenamiento USB.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Actualizando software</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Actualizando software......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>No es posible exportar el archivo al almacenamiento USB.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Conecte otro almacenamiento USB e intente publicar de nuevo.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Problema de impresión</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Se ha producido un problema durante la impresión.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>No es posible imprimir.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Reintentando la impresión, espere...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Problema de transferencia</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Reintentando la transferencia, espere...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Cancelar copia de seguridad</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>¿Está seguro de que desea cancelar la copia de seguridad de los datos de reparación?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Cancelando, espere...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Actualización de la pantalla táctil</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Prueba de exportación fallida</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>No se pueden exportar los archivos.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Problema de verificación</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>No se puede verificar la configuración del servidor de archivos.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Red inactiva</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Active Ethernet si desea guardar la configuración del servidor de archivos y trabajar con el servicio.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Reversión de software</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Se ha producido un problema durante la migración de datos.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>¿Desea realmente eliminar el usuario?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>La contraseña estará inactiva tras guardar.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Solicitud de conexión Bluetooth</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Un dispositivo desea conectarse con la balanza.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Compruebe el código de emparejamiento e inicie el proceso de conexión.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Compruebe la configuración y el estado de conexión del servidor de archivos.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>El valor de resultado «cero» está fuera del rango de aceptación. El resultado se ha excluido de la estadística.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>El valor de resultado está fuera del rango de aceptación definido. El resultado se ha excluido de la estadística.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>El valor de peso «cero» está fuera del rango de aceptación. El resultado se ha excluido de la estadística.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>El valor de peso está fuera del rango de aceptación definido. El resultado se ha excluido de la estadística.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Rango de aceptación:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>Acaba de añadir el resultado 999.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>Acaba de añadir la tara 999.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>Se ha alcanzado el límite de almacenamiento de resultados.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>Se ha alcanzado el límite de almacenamiento de taras.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>Ya existe un «ID de muestra» con este valor.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; «%1».</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Introduzca un valor diferente.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 en curso.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>No se puede iniciar el ajuste automático tras la nivelación.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Vuelva a girar las abrazaderas a la posición inicial indicada antes de confirmar la cancelación.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Gire la pata a la posición inferior antes de confirmar la cancelación.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>overload</source>
        <translation>sobrecarga</translation>
    </message>
    <message>
        <source>underload</source>
        <translation>subcarga</translation>
    </message>
    <message>
        <source>All differences have been calculated.</source>
        <translation>Se han calculado todas las diferencias.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(%1/%2 muestras).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Aún no se han calculado todas las diferencias.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(%1/%2 muestras no completadas).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Se han calculado todas las diferencias (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Si la muestra requiere un procesamiento adicional, toque «+» para añadir un repesaje adicional.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>¿Está seguro de que desea eliminar este dispositivo (%1)?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>la impresión</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>la exportación de archivos</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Exportar archivo</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>El dispositivo se utiliza actualmente para %1 al publicar.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Si retira el dispositivo, la función «%1» no estará disponible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>«%1» se utiliza actualmente para transferir datos al publicar.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Si desactiva el servicio y guarda los cambios, la función «Transferir datos» se desactivará automáticamente.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de archivos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>«%1» se utiliza actualmente para exportar archivos al publicar.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Si desactiva el servicio y guarda los cambios, la función «Exportar archivo» se desactivará automáticamente.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>El puerto «%1» está siendo utilizado por otro servicio y no se puede aceptar.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Introduzca un número diferente.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Convertidor USB-RS232</translation>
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
        <translation>servicio</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>desactivar</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 ya está configurado para la interfaz %2.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Si desea utilizar el nuevo dispositivo con la interfaz %1, deberá configurar el %2 existente para otra interfaz o %3lo.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Si desea utilizar el nuevo servicio con la interfaz %1, deberá configurar el %2 existente para otra interfaz o %3lo.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 ya está configurado para la interfaz USB.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Si desea utilizar el nuevo servicio con la interfaz USB, deberá configurar el servicio existente para otra interfaz o desactivarlo.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>No es posible poner a cero.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Reduzca el peso sobre el platillo de pesaje.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Aumente el peso sobre el platillo de pesaje.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>El peso está por encima del límite del rango de cero inicial.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>El peso está por debajo del límite del rango de cero inicial.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fuera del rango de cero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fuera del rango de tara</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>El peso está por encima del límite del rango de cero.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>El peso está por debajo del límite del rango de cero.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>El peso está por encima del límite del rango de tara.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>El peso está por debajo del límite del rango de tara.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>No es posible tarar.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Ya hay un dispositivo del mismo tipo conectado y listo para usar.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Si desea utilizar el nuevo dispositivo (%1), desconecte ambos dispositivos y vuelva a conectar el nuevo.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Código de servicio</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>La nueva contraseña y la contraseña confirmada no coinciden.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>La función no está disponible.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Active la gestión de usuarios si desea trabajar con esta función.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>Los cambios se aplicarán tras guardar el área de configuración general.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Cancelar medición</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Complete o salga del trabajo en curso antes de continuar.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Interfaz en uso</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Dispositivo ya configurado</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Facilite este código al representante del servicio técnico de QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Introduzca una contraseña correcta.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Nombre no permitido</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>«Service» y «System» no están permitidos como nombre de usuario.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Sincronización horaria</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Active Ethernet si desea trabajar con esta función.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Eliminar último resultado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>¿Está seguro de que desea eliminar de la lista el último resultado añadido?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Detener serie</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>¿Desea realmente detener la serie actual?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Aviso: se perderán los resultados añadidos.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Restablecer contador</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>¿Desea realmente restablecer el contador de identificación al valor predeterminado?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>Se aplicará el valor del contador definido en la configuración de la aplicación.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Valor fuera del rango de aceptación</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Límite de almacenamiento alcanzado</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Valor existente</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>No se puede iniciar el ajuste</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste del centro de nivel</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>El ajuste del centro del indicador de nivel establece la posición central exacta de la burbuja de nivel y corrige posibles desplazamientos.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Siga las instrucciones con atención.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Nota: ejecute el ajuste solo si la ayuda de nivelación no funciona correctamente.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Cancelar ajuste del centro de nivel</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>¿Está seguro de que desea cancelar el ajuste del centro de nivel?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>El sensor de nivelación se restablecerá a su estado anterior.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>¿Desea realmente cancelar la medición de densidad?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>¿Desea realmente cancelar la medición de llenado?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>¿Desea realmente cancelar la medición de pesaje dinámico?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>Se ha cancelado la medición de pesaje dinámico.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Peso negativo</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Los valores de peso negativos no se pueden publicar ni añadir a los resultados.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Detener medición</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>¿Desea realmente detener la medición de repesaje actual?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Aviso: se perderán los valores registrados.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Completar medición</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>Aún no se ha calculado la diferencia.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>¿Desea realmente completar la medición de repesaje actual?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Muestras completadas</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Compruebe los resultados y complete el pesaje diferencial.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Si es necesario, añada muestras adicionales o repesajes a las muestras seleccionadas y continúe con la secuencia de pesaje.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Completar pesaje diferencial</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>¿Desea realmente completar la medición de pesaje diferencial actual?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Antes de completar:&lt;br&gt;&lt;/br&gt;Compruebe los resultados. Si es necesario, añada muestras adicionales o repesajes a las muestras seleccionadas y continúe con la secuencia de pesaje.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Corrección de pérdidas fallida</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Peso inestable.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>No se ha podido corregir el peso inicial.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Muestra completada</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Cero automático activo</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>La función «Cero automático» está activa actualmente.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Si desea utilizar la función «Corrección de pérdidas» y continuar, la función «Cero automático» se desactivará automáticamente.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Corrección de pérdidas activa</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>La función «Corrección de pérdidas» está activa actualmente.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Si desea utilizar la función «Cero automático» y continuar, la función «Corrección de pérdidas» se desactivará automáticamente.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Serie de medición activa</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>La función «Serie de medición» está activa actualmente.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Si desea utilizar el modo de captura «Continuo» y continuar, la función «Serie de medición» se desactivará.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Modo continuo seleccionado</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>El modo de captura de peso «Continuo» está seleccionado actualmente.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Si desea utilizar la función «Serie de medición» y continuar, el modo de captura de peso se ajustará a «Estable».</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Conexión fallida</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>No es posible emparejar / conectar con el dispositivo.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Prueba Sluvor</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>La prueba Sluvor está en curso...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>¡Reinicie la balanza cuando finalice la prueba Sluvor!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Contrato de licencia (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>Debe aceptar el contrato de licencia de usuario final (EULA) de Quorbel-Pralde para el software para utilizar la balanza.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Modificación del grupo asignado</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>Ha iniciado sesión y ha modificado su grupo asignado.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>Tras guardar la configuración del usuario, se cerrará su sesión automáticamente.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>Los cambios se aplicarán tras iniciar sesión.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gestión de errores</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>La función permite a los usuarios con el derecho de acceso «Configurar pruebas» definir un número de pruebas fallidas permitidas antes de que la balanza se bloquee automáticamente.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Función no implementada</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>¡Esta función aún no se ha implementado! Se implementará más adelante.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Desactivar gestión de usuarios</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>Se cerrará su sesión automáticamente.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>La función «Bloquear balanza» ya no estará disponible.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Bloquear comunicación</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Se bloquearán todas las interfaces y ningún dispositivo, servicio o sistema externo conectado podrá seguir utilizándose.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Se ocultarán todas las configuraciones y funciones relacionadas con las comunicaciones de la balanza.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Gestión de usuarios activa</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>Ha iniciado sesión como usuario «Administrator» y tiene acceso a todas las áreas del sistema.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>La configuración de la gestión de usuarios está disponible en el área del menú. Se recomienda definir una contraseña para el usuario «Administrator».</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Calibración vencida</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>La función bloqueará la balanza en cuanto caduque el certificado de calibración de la balanza.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Eliminar dispositivo</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Posibles daños en el dispositivo</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>Si selecciona «Segunda pantalla», asegúrese primero de que no haya ningún otro dispositivo conectado a la interfaz RS232.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Otros dispositivos podrían resultar dañados por la tensión.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Prueba de impresión fallida</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>No se puede imprimir la página de prueba.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Compruebe la configuración y el estado de conexión de la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>se está utilizando actualmente en los siguientes dispositivos/servicios.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Si desactiva la interfaz y guarda los cambios, los dispositivos se eliminarán de la lista y los servicios se desactivarán automáticamente.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Servicio en uso</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Puerto en uso</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valor fuera de rango</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>El valor está fuera de rango y no se puede aceptar.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Rango válido:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fuera del rango de cero inicial</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Ya hay un dispositivo del mismo tipo configurado y listo para usar.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Si desea utilizar el nuevo dispositivo, continúe con la configuración.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>El nuevo dispositivo estará listo para usar tras guardar. El dispositivo existente se sustituirá automáticamente.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Dispositivo no reconocido</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>El formato del dispositivo conectado no es compatible. No se puede utilizar el dispositivo.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Solicitar restablecimiento de contraseña</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Recibirá una contraseña temporal.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>La configuración se ha guardado y aún se está aplicando.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Prueba pendiente - Sensibilidad</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Prueba pendiente - Repetibilidad</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Prueba pendiente - Excentricidad</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Ajuste pendiente - Interno</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Prueba próxima - Sensibilidad</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Prueba próxima - Repetibilidad</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Prueba próxima - Excentricidad</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>Vencimiento próximo: %1.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Hay datos sin guardar. No se puede iniciar la prueba. Guarde los cambios antes de continuar.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>La prueba ya está en curso.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>Se le recordará cada %1 horas.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>No se puede iniciar la prueba. Guarde los cambios antes de continuar.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>Vencimiento alcanzado: %1.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Mientras no se ejecute la prueba, no podrá trabajar con ninguna aplicación de pesaje.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Mientras la balanza esté desnivelada, no podrá registrar ni utilizar ningún valor de peso para el trabajo.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Prueba próxima</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Prueba pendiente</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Balanza desnivelada</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>La balanza está desnivelada.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Nivele la balanza antes de continuar con el trabajo.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>Se mantiene la configuración anterior.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Si desea utilizar el nuevo servicio con la interfaz USB, deberá configurar el dispositivo existente para otra interfaz o eliminarlo.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Configuración no aplicada</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>La red no ha aceptado la configuración Ethernet.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>La comprobación del archivo de actualización de software no ha finalizado.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Software actual</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Comprobación completada</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>El software se puede instalar</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>Installed software</source>
        <translation>Software instalado</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateInstallationScreen</name>
    <message>
        <source>Installation status</source>
        <translation>Estado de la instalación</translation>
    </message>
    <message>
        <source>Installing system...</source>
        <translation>Instalando sistema...</translation>
    </message>
    <message>
        <source>System installed</source>
        <translation>Sistema instalado</translation>
    </message>
    <message>
        <source>System installation</source>
        <translation>Instalación del sistema</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Cargando subsistemas...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Subsistemas cargados</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Cargar subsistemas</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Migrando datos</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Datos migrados</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Migración de datos</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> muestras</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> muestra</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Conecte el dispositivo mediante USB.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Introducir</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>Para restablecer la contraseña será necesario ponerse en contacto con el servicio técnico de QUORBEL PRALDE.&lt;br/&gt;&lt;br/&gt;Introduzca el nombre del usuario que necesita una nueva contraseña.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Acceder</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Introducir</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Próximo inicio de sesión posible en %1 s</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Cierre de sesión automático</translation>
    </message>
</context>
<context>
    <name>WeighingRecallScreen</name>
    <message>
        <source>Recalled weight</source>
        <translation>Peso recuperado</translation>
    </message>
</context>
<context>
    <name>WeighingWithIDCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> muestras</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> muestra</translation>
    </message>
</context>
</TS>
