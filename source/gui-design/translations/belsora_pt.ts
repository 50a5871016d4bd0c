<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Publish</source>
        <translation>Emitir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>ActiveAreaScreen</name>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testes</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>AdjustmentEvensScheduleSettingScreen</name>
    <message>
        <source>Start events</source>
        <translation>Eventos de início</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agenda</translation>
    </message>
</context>
<context>
    <name>BalanceInformationContent</name>
    <message>
        <source>Balance</source>
        <translation>Balança</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informações da balança</translation>
    </message>
    <message>
        <source>Service and support information</source>
        <translation>Informações de serviço e suporte</translation>
    </message>
    <message>
        <source>Balance identification</source>
        <translation>Identificação da balança</translation>
    </message>
    <message>
        <source>Logged in user</source>
        <translation>Usuário conectado</translation>
    </message>
    <message>
        <source>Software – OIML relevant</source>
        <translation>Software – relevante para OIML</translation>
    </message>
    <message>
        <source>Software - Other</source>
        <translation>Software - Outros</translation>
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
        <translation>Rede</translation>
    </message>
    <message>
        <source>End user license agreement</source>
        <translation>Contrato de licença de usuário final</translation>
    </message>
    <message>
        <source>Licensing information</source>
        <translation>Informações de licenciamento</translation>
    </message>
    <message>
        <source>Service information</source>
        <translation>Informações de serviço</translation>
    </message>
    <message>
        <source>Service support contact</source>
        <translation>Contato do suporte técnico</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Solicitação de serviço</translation>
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
        <translation>Auxílio de nivelamento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balança</translation>
    </message>
</context>
<context>
    <name>BalanceMenuScreenInService</name>
    <message>
        <source>Leveling aid</source>
        <translation>Auxílio de nivelamento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
</context>
<context>
    <name>BeepsVolumeScreen</name>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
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
        <translation>Conectando ao dispositivo, aguarde...</translation>
    </message>
</context>
<context>
    <name>BluetoothSearchingDevicesIndicatorScreen</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Procurando dispositivos...</translation>
    </message>
</context>
<context>
    <name>DifferentialWeighingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> amostras</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> amostra</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> concluída(s)</translation>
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
        <translation>Concluir</translation>
    </message>
</context>
<context>
    <name>EulaWorkScreen</name>
    <message>
        <source>End-user license agreement</source>
        <translation>Contrato de licença de usuário final</translation>
    </message>
    <message>
        <source>The license agreement can be read at any time under Balance information.</source>
        <translation>O contrato de licença pode ser lido a qualquer momento em Informações da balança.</translation>
    </message>
    <message>
        <source>A copy also comes with the documents delivered with the balance.</source>
        <translation>Uma cópia também acompanha os documentos fornecidos com a balança.</translation>
    </message>
    <message>
        <source>I accept the terms in the license agreement</source>
        <translation>Aceito os termos do contrato de licença</translation>
    </message>
</context>
<context>
    <name>FormulationCompleteSeriesScreen</name>
    <message>
        <source>samples</source>
        <translation>amostras</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>amostra</translation>
    </message>
</context>
<context>
    <name>GeneralSettingTopScreen</name>
    <message>
        <source>Balance</source>
        <translation>Balança</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>Devices /
Printers</source>
        <translation>Dispositivos /
Impressoras</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Weighing / Quality</source>
        <translation>Pesagem / Qualidade</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Emissão</translation>
    </message>
    <message>
        <source>Date / Time / Language</source>
        <translation>Data / Hora / Idioma</translation>
    </message>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Tela / Glimbar / Som</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Tela / Som</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>GroupTopLevelScreen</name>
    <message>
        <source>Run adjustments</source>
        <translation>Executar ajustes</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Executar testes</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configurar aplicativos</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Cancelar resultados</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Exibir histórico</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Gestão da qualidade</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Active (All)</source>
        <translation>Ativo (todos)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Assigned users</source>
        <translation>Usuários atribuídos</translation>
    </message>
    <message>
        <source>Activity permissions</source>
        <translation>Permissões de atividades</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Executar aplicativos</translation>
    </message>
    <message>
        <source>General configuration permissions</source>
        <translation>Permissões de configuração geral</translation>
    </message>
</context>
<context>
    <name>HMI::GUI_ScreenUtility_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caracteres - nome exclusivo</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) before test</source>
        <translation>
            <numerusform>%n hora antes do teste</numerusform>
            <numerusform>%n horas antes do teste</numerusform>
        </translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Imediato</translation>
    </message>
    <message>
        <source>Automatic, stable(zero excluded)</source>
        <translation>Automático, estável (sem zero)</translation>
    </message>
    <message>
        <source>Automatic, stable(zero included)</source>
        <translation>Automático, estável (com zero)</translation>
    </message>
    <message>
        <source>Automatic, stable</source>
        <translation>Automático, estável</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Zero excluded</source>
        <translation>Sem zero</translation>
    </message>
    <message>
        <source>Zero included</source>
        <translation>Com zero</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Cable disconnected</source>
        <translation>Cabo desconectado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Leitor de código de barras</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Segundo display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Inserir no cursor</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Serviço QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balança Trovanelle</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Conversor USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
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
        <translation>7/Ímpar</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Nenhuma</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Nenhuma</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>ESPAÇO</translation>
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
        <translation>Balanças clássicas</translation>
    </message>
    <message>
        <source>Balance settings</source>
        <translation>Configurações da balança</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Configurações do aplicativo</translation>
    </message>
    <message>
        <source>Quality settings</source>
        <translation>Configurações de qualidade</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Próprio</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesagem</translation>
    </message>
    <message>
        <source>Piece counting</source>
        <translation>Contagem de peças</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesagem percentual</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulação</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesagem dinâmica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesagem diferencial</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Verificação de pipetas</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesagem de controle</translation>
    </message>
    <message>
        <source>Free factor multiplication</source>
        <translation>Multiplicação por fator livre</translation>
    </message>
    <message>
        <source>Free factor division</source>
        <translation>Divisão por fator livre</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Teste de rotina</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estatística</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalização</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesagem</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Teste de sensibilidade</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Teste de repetibilidade</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Teste de excentricidade</translation>
    </message>
    <message>
        <source>SanityCheck test</source>
        <translation>Teste SanityCheck</translation>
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
        <translation>Teste Brevolt</translation>
    </message>
    <message>
        <source>Touch screen adjustment</source>
        <translation>Ajuste da tela sensível ao toque</translation>
    </message>
    <message>
        <source>E levelling adjustment</source>
        <translation>Ajuste do nivelamento eletrônico</translation>
    </message>
    <message>
        <source>Cal motor test</source>
        <translation>Teste do motor Cal</translation>
    </message>
    <message>
        <source>WFS</source>
        <translation>WFS</translation>
    </message>
    <message>
        <source>Pive In User Mode</source>
        <translation>Pive no modo de usuário</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Servidor de arquivos</translation>
    </message>
</context>
<context>
    <name>HMI::ProfileRows</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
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
        <translation>Faixa de aceitação em ± %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityAreaDataHandler_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesagem</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Percent
weighing</source>
        <translation>Pesagem
percentual</translation>
    </message>
    <message>
        <source>Formula-
tion</source>
        <translation>Formu-
lação</translation>
    </message>
    <message>
        <source>Dynamic
weighing</source>
        <translation>Pesagem
dinâmica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Differential
weighing</source>
        <translation>Pesagem
diferencial</translation>
    </message>
    <message>
        <source>Pipette
check</source>
        <translation>Verificação
de pipetas</translation>
    </message>
    <message>
        <source>Check
weighing</source>
        <translation>Pesagem de
controle</translation>
    </message>
    <message>
        <source>Factor
weighing</source>
        <translation>Pesagem
por fator</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estatística</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalização</translation>
    </message>
    <message>
        <source>Back-
weighing</source>
        <translation>Repe-
sagem</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Repeat-
ability</source>
        <translation>Repetibi-
lidade</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricidade</translation>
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
(DESL.)</translation>
    </message>
    <message>
        <source>Internal
(OFF)</source>
        <translation>Interno
(DESL.)</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Tudo DESL.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ActivityLogDetailsPresenter_C</name>
    <message>
        <source>Field name</source>
        <translation>Nome do campo</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Valor antigo</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Valor novo</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Ajuste do centro de nível realizado</translation>
    </message>
    <message>
        <source>Level center adjustment undone</source>
        <translation>Ajuste do centro de nível desfeito</translation>
    </message>
    <message>
        <source>User password changed</source>
        <translation>Senha do usuário alterada</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Balance reset</source>
        <translation>Balança redefinida</translation>
    </message>
    <message>
        <source>Date/Time changed</source>
        <translation>Data/Hora alterada</translation>
    </message>
    <message>
        <source>Date and time format changed</source>
        <translation>Formato de data e hora alterado</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Formato de data/hora</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>User created</source>
        <translation>Usuário criado</translation>
    </message>
    <message>
        <source>User deleted</source>
        <translation>Usuário excluído</translation>
    </message>
    <message>
        <source>User changed</source>
        <translation>Usuário alterado</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIG.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESL.</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Grupo atribuído</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Idioma do usuário</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Sobrenome</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Executar aplicativos</translation>
    </message>
    <message>
        <source>Run adjustments</source>
        <translation>Executar ajustes</translation>
    </message>
    <message>
        <source>Run tests</source>
        <translation>Executar testes</translation>
    </message>
    <message>
        <source>Configure applications</source>
        <translation>Configurar aplicativos</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Exibir histórico</translation>
    </message>
    <message>
        <source>Cancel results</source>
        <translation>Cancelar resultados</translation>
    </message>
    <message>
        <source>Quality management</source>
        <translation>Gestão da qualidade</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesagem</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesagem de controle</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesagem diferencial</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesagem dinâmica</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Pesagem por fator</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulação</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesagem percentual</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Verificação de pipetas</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalização</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesagem</translation>
    </message>
    <message>
        <source>Group changed</source>
        <translation>Grupo alterado</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Ajuste alterado</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesagem</translation>
    </message>
    <message>
        <source>Adjustment strategy</source>
        <translation>Estratégia de ajuste</translation>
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
        <translation>Teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Teste &apos;como deixado&apos;</translation>
    </message>
    <message>
        <source>Control limit state</source>
        <translation>Status do limite de controle</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de controle</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite de advertência</translation>
    </message>
    <message>
        <source>Warning limit state</source>
        <translation>Status do limite de advertência</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gerenciamento de erros</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planejamento</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Iniciar após mudança de temperatura</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Iniciar após nivelamento</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Iniciar após ligar</translation>
    </message>
    <message>
        <source>Planning schedule</source>
        <translation>Agenda de planejamento</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>state</source>
        <translation>status</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Dias preferidos</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de peso</translation>
    </message>
    <message>
        <source>Error management state</source>
        <translation>Status do gerenciamento de erros</translation>
    </message>
    <message>
        <source>Planning state</source>
        <translation>Status do planejamento</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Tipo de planejamento</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Dia preferido</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Ocorrência do dia</translation>
    </message>
    <message>
        <source>Routine test changed</source>
        <translation>Teste de rotina alterado</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Teste de rotina</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Teste de sensibilidade</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarar recipiente</translation>
    </message>
    <message>
        <source>Test point 1 - </source>
        <translation>Ponto de teste 1 - </translation>
    </message>
    <message>
        <source>Test point 2 state</source>
        <translation>Status do ponto de teste 2</translation>
    </message>
    <message>
        <source>Test point 2 - </source>
        <translation>Ponto de teste 2 - </translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Teste de repetibilidade</translation>
    </message>
    <message>
        <source>Number of repetitions</source>
        <translation>Número de repetições</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Teste de excentricidade</translation>
    </message>
    <message>
        <source>Test weight created</source>
        <translation>Peso de teste criado</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso de teste</translation>
    </message>
    <message>
        <source>Test weight deleted</source>
        <translation>Peso de teste excluído</translation>
    </message>
    <message>
        <source>Test weight changed</source>
        <translation>Peso de teste alterado</translation>
    </message>
    <message>
        <source>Test weight name</source>
        <translation>Nome do peso de teste</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID do peso de teste</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID do conjunto de pesos</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso real</translation>
    </message>
    <message>
        <source>Next calibration date state</source>
        <translation>Status da próxima data de calibração</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de peso mínimo</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Pesos de teste</translation>
    </message>
    <message>
        <source>Weighing profile changed</source>
        <translation>Perfil de pesagem alterado</translation>
    </message>
    <message>
        <source>Weighing profile %1 state</source>
        <translation>Status do perfil de pesagem %1</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status do menor peso líquido</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Menor peso líquido</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Modo de pesagem</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensação de deriva do zero</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Liberação do valor</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Legibilidade do display</translation>
    </message>
    <message>
        <source>Indicator state</source>
        <translation>Status do indicador</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Texto do indicador</translation>
    </message>
    <message>
        <source>Indicator color</source>
        <translation>Cor do indicador</translation>
    </message>
    <message>
        <source>Calibration certificate state</source>
        <translation>Status do certificado de calibração</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID do certificado de calibração</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data de calibração</translation>
    </message>
    <message>
        <source>Date and time changed</source>
        <translation>Data e hora alteradas</translation>
    </message>
    <message>
        <source>User management activated</source>
        <translation>Gerenciamento de usuários ativado</translation>
    </message>
    <message>
        <source>User management deactivated</source>
        <translation>Gerenciamento de usuários desativado</translation>
    </message>
    <message>
        <source>Balance blocked by routine test</source>
        <translation>Balança bloqueada pelo teste de rotina</translation>
    </message>
    <message>
        <source>Balance blocked by adjustment</source>
        <translation>Balança bloqueada pelo ajuste</translation>
    </message>
    <message>
        <source>Balance blocked by user</source>
        <translation>Balança bloqueada pelo usuário</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Balança desbloqueada</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste do centro de nível</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Ligação da balança</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Sem preferência</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Quinzenalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestralmente</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestralmente</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Duas vezes por ano</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muito rápido</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rápido e confiável</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Confiável</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Muito confiável</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Sem ajuste</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosagem</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modo sensor</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Preto</translation>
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
        <translation>Conexão física</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de baud</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridade</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Fluxo de dados</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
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
        <translation>Emitir / Iniciar / Prosseguir</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Função</translation>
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
        <translation>Classe de peso mínimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AddPhysicalConnectionPresenter_C</name>
    <message>
        <source>Physical connection</source>
        <translation>Conexão física</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentConfigurationPresenter_C</name>
    <message>
        <source>Adjustment strategy</source>
        <translation>Estratégia de ajuste</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Sem ajuste</translation>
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
        <translation>padrão</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Controle</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Advertência</translation>
    </message>
    <message>
        <source>± Control limit in %</source>
        <translation>± Limite de controle em %</translation>
    </message>
    <message>
        <source>± Warning limit in %</source>
        <translation>± Limite de advertência em %</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentErrorManagementSettingPresenter</name>
    <message>
        <source>Error management</source>
        <translation>Gerenciamento de erros</translation>
    </message>
    <message>
        <source>The function blocks the balance automatically when the adjustment fails.</source>
        <translation>A função bloqueia a balança automaticamente quando o ajuste falha.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>A função não está disponível.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Ative o Gerenciamento de usuários se quiser trabalhar com a função.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentResultPresenter_C</name>
    <message>
        <source>Temperature change</source>
        <translation>Mudança de temperatura</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Hora (agendado)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivelamento</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Próprio</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Especificação</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Gerencia-
mento</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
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
        <translation>Gerenciamento</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configuração do relatório</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configuração principal</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesagem</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Menor peso líquido</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Cabeçalho e rodapé</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informações da balança</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informações de qualidade</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AdjustmentsHistoryDetailsPresenter_C</name>
    <message>
        <source>Balance adjusted</source>
        <translation>Balança ajustada</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura da célula</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Início do ajuste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID do peso de teste</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de peso</translation>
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
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID do conjunto de pesos</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de peso de teste</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de peso mínimo</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite de advertência</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de controle</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Desvio do teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Resultado do teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Desvio do teste &apos;como deixado&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Resultado do teste &apos;como deixado&apos;</translation>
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
        <translation>Ajuste de serviço</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Aprovado (advertência)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Canceled (By user)</source>
        <translation>Cancelado (pelo usuário)</translation>
    </message>
    <message>
        <source>Canceled (Invalid preload)</source>
        <translation>Cancelado (pré-carga inválida)</translation>
    </message>
    <message>
        <source>Canceled (Too large drift)</source>
        <translation>Cancelado (deriva muito grande)</translation>
    </message>
    <message>
        <source>Canceled (Unstable weight)</source>
        <translation>Cancelado (peso instável)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinado</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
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
        <translation>Não realizado</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Mudança de temperatura</translation>
    </message>
    <message>
        <source>Time (scheduled)</source>
        <translation>Hora (agendado)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivelamento</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>External service sensitivity adjustment</source>
        <translation>Ajuste externo de sensibilidade de serviço</translation>
    </message>
    <message>
        <source>3 point external service linearity adjustment</source>
        <translation>Ajuste externo de linearidade de serviço de 3 pontos</translation>
    </message>
    <message>
        <source>5 point external service linearity adjustment</source>
        <translation>Ajuste externo de linearidade de serviço de 5 pontos</translation>
    </message>
    <message>
        <source>Internal user sensitivity adjustment</source>
        <translation>Ajuste interno de sensibilidade do usuário</translation>
    </message>
    <message>
        <source>3 point internal user adjustment</source>
        <translation>Ajuste interno do usuário de 3 pontos</translation>
    </message>
    <message>
        <source>Internal service sensitivity adjustment</source>
        <translation>Ajuste interno de sensibilidade de serviço</translation>
    </message>
    <message>
        <source>3 point internal service linearity adjustment</source>
        <translation>Ajuste interno de linearidade de serviço de 3 pontos</translation>
    </message>
    <message>
        <source>Service standard adjustment</source>
        <translation>Ajuste padrão de serviço</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Próprio</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fora dos limites de advertência</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Reprovado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AppResultOverviewPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Amostras</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatística</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificações</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nenhum resultado.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar itens anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar próximos itens</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> diferença</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> diferenças</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> amostra</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> amostras</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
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
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Média x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Desvio padrão rel.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationChoicePresenter_C</name>
    <message>
        <source>Difference unit</source>
        <translation>Unidade da diferença</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Porcentagem (%)</translation>
    </message>
    <message>
        <source>Absolute percentage (% Abs.)</source>
        <translation>Porcentagem absoluta (% Abs.)</translation>
    </message>
    <message>
        <source>ATRO moisture content (%AM)</source>
        <translation>Teor de umidade ATRO (%AM)</translation>
    </message>
    <message>
        <source>ATRO dry content (%AD)</source>
        <translation>Teor seco ATRO (%AD)</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>Casas decimais de %</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valor da diferença</translation>
    </message>
    <message>
        <source>Unsigned (absolute value)</source>
        <translation>Sem sinal (valor absoluto)</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Com sinal</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Repesagens</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 por amostra</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Sequência de pesagem</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Pesos iniciais primeiro</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Amostra por amostra</translation>
    </message>
    <message>
        <source>Navigation to any sample is always possible.</source>
        <translation>A navegação para qualquer amostra é sempre possível.</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Modo de início</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic – After 3 seconds</source>
        <translation>Automático – após 3 segundos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ApplicationSettingTopLevelPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesagem</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>ID format</source>
        <translation>Formato da ID</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automação</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulação</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesagem dinâmica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesagem diferencial</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesagem de controle</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalização</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesagem</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Weighing configuration</source>
        <translation>Configuração da pesagem</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configuração do relatório</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configuração principal</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Valor nominal e tolerâncias</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerâncias</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Data/hora]</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Série / Estatística</translation>
    </message>
    <message>
        <source>Info weight</source>
        <translation>Peso informativo</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesagem</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Menor peso líquido</translation>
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
        <translation>Série de medições</translation>
    </message>
    <message>
        <source>Statistical calculations</source>
        <translation>Cálculos estatísticos</translation>
    </message>
    <message>
        <source>Acceptance range</source>
        <translation>Faixa de aceitação</translation>
    </message>
    <message>
        <source>Automatic zero</source>
        <translation>Zero automático</translation>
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
        <translation>Cabeçalho e rodapé</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informações da balança</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informações de qualidade</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informações da tarefa</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Informações detalhadas do resultado</translation>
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
        <translation>Modo aprovado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AsFoundTestFailedOptionsPresenter</name>
    <message>
        <source>Internal adjustment - Finish options</source>
        <translation>Ajuste interno - Opções de conclusão</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Force adjustment (no &apos;As found&apos; test)</source>
        <translation>Forçar ajuste (sem teste &apos;como encontrado&apos;)</translation>
    </message>
    <message>
        <source>Finish without adjusting</source>
        <translation>Concluir sem ajustar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Dias preferidos</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Planning - Start events</source>
        <translation>Planejamento - Eventos de início</translation>
    </message>
    <message>
        <source>Planning - Schedule</source>
        <translation>Planejamento - Agenda</translation>
    </message>
    <message>
        <source>Start after temperature change</source>
        <translation>Iniciar após mudança de temperatura</translation>
    </message>
    <message>
        <source>Start after leveling</source>
        <translation>Iniciar após nivelamento</translation>
    </message>
    <message>
        <source>Start after power-on</source>
        <translation>Iniciar após ligar</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Hora de início</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroPresenter_C</name>
    <message>
        <source>Automatic zero - Threshold in %1</source>
        <translation>Zero automático - Limiar em %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_AutomaticZeroUnitPresenter_C</name>
    <message>
        <source>Automatic zero unit</source>
        <translation>Unidade do zero automático</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingCurrentSampleBase_C</name>
    <message>
        <source>Intermediate result</source>
        <translation>Resultado intermediário</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesagem</translation>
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
        <translation>Não OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Abaixo do menor peso líquido</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluído da estatística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Status do resultado</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso líquido</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status do menor peso líquido</translation>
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
        <translation>Unidade da diferença</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>Casas decimais de %</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Sem sinal</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Com sinal</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valor da diferença</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valores iniciais para pesagem</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackWeighingWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar série de medições</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Iniciar medição</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Place sample to accept</source>
        <translation>Coloque a amostra para aceitar</translation>
    </message>
    <message>
        <source>Place sample and accept</source>
        <translation>Coloque a amostra e aceite</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Place treated sample to accept</source>
        <translation>Coloque a amostra tratada para aceitar</translation>
    </message>
    <message>
        <source>Place treated sample and accept</source>
        <translation>Coloque a amostra tratada e aceite</translation>
    </message>
    <message>
        <source>Check values and complete to show result</source>
        <translation>Verifique os valores e conclua para mostrar o resultado</translation>
    </message>
    <message>
        <source>Continue measurement and series</source>
        <translation>Continuar medição e série</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Continuar medição</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar série de medições</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Iniciar próxima medição</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de armazenamento atingido</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Excluir último valor</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupOngoingPresenter_C</name>
    <message>
        <source>Preparing backup data, please wait...</source>
        <translation>Preparando dados de backup, aguarde...</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Dados de reparo do backup</translation>
    </message>
    <message>
        <source>Exporting backup data, please wait...</source>
        <translation>Exportando dados de backup, aguarde...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BackupRepairDataSelectStoragePresenter_C</name>
    <message>
        <source>Backup repair data</source>
        <translation>Dados de reparo do backup</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nome e local do arquivo</translation>
    </message>
    <message>
        <source>Clear the files in this path and try again!</source>
        <translation>Limpe os arquivos deste caminho e tente novamente!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BalanceMenuScreenPresenter_C</name>
    <message>
        <source>Balance menu</source>
        <translation>Menu da balança</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BarcodeReaderDetailsSettingPresenter_C</name>
    <message>
        <source>Barcode reader</source>
        <translation>Leitor de código de barras</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexão física</translation>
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
        <translation>Identificação do dispositivo</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Código de pareamento</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Prossiga para aceitar o código de pareamento.</translation>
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
        <translation>Nenhum dispositivo encontrado.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Verifique se o dispositivo que deseja adicionar e conectar está visível e ao alcance.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_BluetoothNamePresenter_C</name>
    <message>
        <source>Bluetooth identification</source>
        <translation>Identificação Bluetooth</translation>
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
        <translation>Identificação Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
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
        <translation>Nenhum dispositivo/serviço disponível</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CSVFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Delimitador de campo</translation>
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
        <translation>Contínuo</translation>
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
        <translation>%1 % do valor nominal</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Check threshold</source>
        <translation>Limiar de controle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso nominal em %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerâncias em %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerância em %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerância em %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Nominal</translation>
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
        <translation>Limiar de controle</translation>
    </message>
    <message>
        <source>In % of target value</source>
        <translation>Em % do valor nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CheckWeighingWorkPresenter_C</name>
    <message>
        <source>Value status undefined</source>
        <translation>Status do valor indefinido</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Valor abaixo da tolerância</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valor dentro da tolerância</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Valor acima da tolerância</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Emitindo...</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Coloque a próxima amostra para adicionar o resultado</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Coloque a amostra para adicionar o resultado</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Coloque a próxima amostra e adicione o resultado</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Coloque a amostra e adicione o resultado</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar série de medições</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar série de medições</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Remova a amostra</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de armazenamento atingido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_CombinedWeightBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nome do peso de teste</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de peso mínimo</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>No suitable test weight available.</source>
        <translation>Nenhum peso de teste adequado disponível.</translation>
    </message>
    <message>
        <source>Please define at least 2 weights of class %1 or better</source>
        <translation>Defina pelo menos 2 pesos da classe %1 ou melhor</translation>
    </message>
    <message>
        <source>Test weights (%1 or better)</source>
        <translation>Pesos de teste (%1 ou melhor)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingDataHandler_C</name>
    <message>
        <source>Description 1</source>
        <translation>Descrição 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descrição 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Descrição 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ContextualSettingReportDataHandler_C</name>
    <message>
        <source>Title information</source>
        <translation>Informações do título</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informações da balança</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informações da tarefa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsSettingPresenter_C</name>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>± Control</source>
        <translation>± Controle</translation>
    </message>
    <message>
        <source>± Warning</source>
        <translation>± Advertência</translation>
    </message>
    <message>
        <source>Control limit in </source>
        <translation>Limite de controle em </translation>
    </message>
    <message>
        <source>Warning limit in </source>
        <translation>Limite de advertência em </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C</name>
    <message>
        <source>± Control / Warning limit unit</source>
        <translation>Unidade do limite de controle/advertência ±</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DelTestWeightTopLevelPresenter_C</name>
    <message>
        <source>Delete test weights</source>
        <translation>Excluir pesos de teste</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C</name>
    <message>
        <source>Auxiliary liquid density in g/cm3</source>
        <translation>Densidade do líquido auxiliar em g/cm3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C</name>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nome do líquido auxiliar</translation>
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
        <translation>Água destilada</translation>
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
        <translation>Densidade de líquido</translation>
    </message>
    <message>
        <source>Density solid</source>
        <translation>Densidade de sólido</translation>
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
        <translation>Não OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Abaixo do menor peso líquido</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluído da estatística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Status do resultado</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Weight in air</source>
        <translation>Peso no ar</translation>
    </message>
    <message>
        <source>Weight in liquid</source>
        <translation>Peso no líquido</translation>
    </message>
    <message>
        <source>Sample volume</source>
        <translation>Volume da amostra</translation>
    </message>
    <message>
        <source>Auxiliary liquid name</source>
        <translation>Nome do líquido auxiliar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Auxiliary liquid density</source>
        <translation>Densidade do líquido auxiliar</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso líquido</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status do menor peso líquido</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Água destilada</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityResultPresenter_C</name>
    <message numerus="yes">
        <source>%n decimal place(s)</source>
        <translation>
            <numerusform>%n casa decimal</numerusform>
            <numerusform>%n casas decimais</numerusform>
        </translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Resultado da densidade</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityTemperaturePresenter_C</name>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatura em °C</translation>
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
        <translation>Tipo de determinação</translation>
    </message>
    <message>
        <source>0 decimal place</source>
        <translation>0 casas decimais</translation>
    </message>
    <message>
        <source>1 decimal place</source>
        <translation>1 casa decimal</translation>
    </message>
    <message>
        <source>2 decimal places</source>
        <translation>2 casas decimais</translation>
    </message>
    <message>
        <source>3 decimal places</source>
        <translation>3 casas decimais</translation>
    </message>
    <message>
        <source>4 decimal places</source>
        <translation>4 casas decimais</translation>
    </message>
    <message>
        <source>5 decimal places</source>
        <translation>5 casas decimais</translation>
    </message>
    <message>
        <source>Density result</source>
        <translation>Resultado da densidade</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valores iniciais para pesagem</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Água destilada</translation>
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
        <translation>Densidade do líquido auxiliar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DensityWorkPresenter_C</name>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar série de medições</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Iniciar medição</translation>
    </message>
    <message>
        <source>Prepare the balance and accept to tare</source>
        <translation>Prepare a balança e aceite para tarar</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Place sample on pan and accept</source>
        <translation>Coloque a amostra no prato e aceite</translation>
    </message>
    <message>
        <source>Place sample in auxiliary liquid and accept</source>
        <translation>Coloque a amostra no líquido auxiliar e aceite</translation>
    </message>
    <message>
        <source>Start next measurement</source>
        <translation>Iniciar próxima medição</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar série de medições</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de armazenamento atingido</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Água destilada</translation>
    </message>
    <message>
        <source>1/3 - Preparation</source>
        <translation>1/3 - Preparação</translation>
    </message>
    <message>
        <source>2/3 - Weight in air</source>
        <translation>2/3 - Peso no ar</translation>
    </message>
    <message>
        <source>3/3 - Weight in liquid</source>
        <translation>3/3 - Peso no líquido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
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
        <translation>Rótulo</translation>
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
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valor padrão</translation>
    </message>
    <message>
        <source>[Timestamp]</source>
        <translation>[Data/hora]</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Automatic value</source>
        <translation>Valor automático</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Input prompt</source>
        <translation>Solicitação de entrada</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DeviceIpAddressBase_C</name>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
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
        <translation>Código de pareamento</translation>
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
        <translation>8/Nenhuma</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Nenhuma</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Par</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Ímpar</translation>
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
        <translation>Nenhum</translation>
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
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Emitir / Iniciar / Prosseguir</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fim de linha</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de baud</translation>
    </message>
    <message>
        <source>Bits and parity</source>
        <translation>Bits e paridade</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Fluxo de dados</translation>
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
        <translation>padrão</translation>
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
        <translation>Amostras adicionais</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caracteres - valor exclusivo</translation>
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
        <translation>Pesagens iniciais concluídas</translation>
    </message>
    <message>
        <source>All initial weights values have been collected.</source>
        <translation>Todos os valores de peso inicial foram coletados.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings.</source>
        <translation>Prossiga com as pesagens finais.</translation>
    </message>
    <message>
        <source>If needed, tap &quot; + &quot; to add additional samples.</source>
        <translation>Se necessário, toque em &quot; + &quot; para adicionar amostras.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluído da estatística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Status do resultado</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Não OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Diferença %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Corrigido</translation>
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
        <translation>Peso líquido</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status do menor peso líquido</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Abaixo do menor peso líquido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Corrigido</translation>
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
        <translation>Amostras</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatística</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificações</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> concluída(s)</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nenhum resultado.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar itens anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar próximos itens</translation>
    </message>
    <message>
        <source> difference</source>
        <translation> diferença</translation>
    </message>
    <message>
        <source> differences</source>
        <translation> diferenças</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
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
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Average x</source>
        <translation>Média x</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Rel. standard deviation</source>
        <translation>Desvio padrão rel.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Corrigido</translation>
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
        <translation>Pesquisar por:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Encontrado em: %n número de amostra</numerusform>
            <numerusform>Encontrado em: %n números de amostra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID de amostra</numerusform>
            <numerusform>%n IDs de amostra</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Nenhum resultado de pesquisa.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar itens anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar próximos itens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluído da estatística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Status do resultado</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Não OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Diferença %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Corrigido</translation>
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
        <translation>Peso líquido</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status do menor peso líquido</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Abaixo do menor peso líquido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationBase_C</name>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Mostrar itens anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar próximos itens</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Nenhuma entrada.</translation>
    </message>
    <message>
        <source>Samples – Not completed (%1/%2)</source>
        <translation>Amostras – Não concluídas (%1/%2)</translation>
    </message>
    <message>
        <source>Continue with measurement</source>
        <translation>Continuar com a medição</translation>
    </message>
    <message>
        <source>Proceed to measurement</source>
        <translation>Prosseguir para a medição</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C</name>
    <message>
        <source>No search results.</source>
        <translation>Nenhum resultado de pesquisa.</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Pesquisar por:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Encontrado em: %n número de amostra</numerusform>
            <numerusform>Encontrado em: %n números de amostra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID de amostra</numerusform>
            <numerusform>%n IDs de amostra</numerusform>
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
        <translation>Redefinir todos os valores de peso medidos</translation>
    </message>
    <message>
        <source>%1/%2 samples selected</source>
        <translation>%1/%2 amostras selecionadas</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Nenhuma entrada.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar itens anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar próximos itens</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Corrigido</translation>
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
        <translation>Pesquisar por:</translation>
    </message>
    <message numerus="yes">
        <source>Found in: %n sample number(s)</source>
        <translation>
            <numerusform>Encontrado em: %n número de amostra</numerusform>
            <numerusform>Encontrado em: %n números de amostra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sample ID(s)</source>
        <translation>
            <numerusform>%n ID de amostra</numerusform>
            <numerusform>%n IDs de amostra</numerusform>
        </translation>
    </message>
    <message>
        <source>No search results.</source>
        <translation>Nenhum resultado de pesquisa.</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar itens anteriores</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar próximos itens</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Corrigido</translation>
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
        <translation>Amostras</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C</name>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluído da estatística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Status do resultado</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Não OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Difference %1</source>
        <translation>Diferença %1</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Corrigido</translation>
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
        <translation>Peso líquido</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status do menor peso líquido</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Abaixo do menor peso líquido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C</name>
    <message>
        <source>Search in sample ID or number</source>
        <translation>Pesquisar na ID ou no número da amostra</translation>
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
        <translation>Pesquisar no número da amostra</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingSettingPresenter_C</name>
    <message>
        <source>Samples</source>
        <translation>Amostras</translation>
    </message>
    <message>
        <source>%1 per sample</source>
        <translation>%1 por amostra</translation>
    </message>
    <message>
        <source>Back-weighings</source>
        <translation>Repesagens</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 adicionada(s)</translation>
    </message>
    <message>
        <source>Weighing sequence</source>
        <translation>Sequência de pesagem</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Amostra por amostra</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Pesos iniciais primeiro</translation>
    </message>
    <message>
        <source>Spill correction</source>
        <translation>Correção de derramamento</translation>
    </message>
    <message>
        <source>Tare container</source>
        <translation>Tarar recipiente</translation>
    </message>
    <message>
        <source>Difference unit</source>
        <translation>Unidade da diferença</translation>
    </message>
    <message>
        <source>% decimal places</source>
        <translation>Casas decimais de %</translation>
    </message>
    <message>
        <source>Difference value</source>
        <translation>Valor da diferença</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Com sinal</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Sem sinal</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valores iniciais para pesagem</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing differential weighing results is not possible.</source>
        <translation>Nenhum dispositivo/serviço de emissão está configurado ou ativado. Não é possível emitir os resultados da pesagem diferencial.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Concluir pesagem diferencial</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DifferentialWeighingWorkPresenter_C</name>
    <message>
        <source>Prepare samples and start differential weighing</source>
        <translation>Prepare as amostras e inicie a pesagem diferencial</translation>
    </message>
    <message>
        <source>Continue differential weighing</source>
        <translation>Continuar pesagem diferencial</translation>
    </message>
    <message>
        <source>Check results and complete differential weighing</source>
        <translation>Verifique os resultados e conclua a pesagem diferencial</translation>
    </message>
    <message>
        <source>Place sample %1 and accept</source>
        <translation>Coloque a amostra %1 e aceite</translation>
    </message>
    <message>
        <source>Place sample %1 to accept</source>
        <translation>Coloque a amostra %1 para aceitar</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) and accept</source>
        <translation>Coloque a amostra tratada %1 (%2) e aceite</translation>
    </message>
    <message>
        <source>Place treated sample %1 (%2) to accept</source>
        <translation>Coloque a amostra tratada %1 (%2) para aceitar</translation>
    </message>
    <message>
        <source>Place treated sample %1 and accept</source>
        <translation>Coloque a amostra tratada %1 e aceite</translation>
    </message>
    <message>
        <source>Place treated sample %1 to accept</source>
        <translation>Coloque a amostra tratada %1 para aceitar</translation>
    </message>
    <message>
        <source>Remove sample and proceed</source>
        <translation>Remova a amostra e prossiga</translation>
    </message>
    <message>
        <source>Remove sample to proceed</source>
        <translation>Remova a amostra para prosseguir</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction</source>
        <translation>Remova a amostra para aplicar a correção de derramamento</translation>
    </message>
    <message>
        <source>Remove sample to apply spill correction and proceed</source>
        <translation>Remova a amostra para aplicar a correção de derramamento e prossiga</translation>
    </message>
    <message>
        <source>Applying spill correction...</source>
        <translation>Aplicando correção de derramamento...</translation>
    </message>
    <message>
        <source>Spill correction applied – Proceed</source>
        <translation>Correção de derramamento aplicada – Prossiga</translation>
    </message>
    <message>
        <source>Spill correction failed – Proceed</source>
        <translation>Falha na correção de derramamento – Prossiga</translation>
    </message>
    <message>
        <source>Check result – Remove sample and proceed</source>
        <translation>Verifique o resultado – Remova a amostra e prossiga</translation>
    </message>
    <message>
        <source>Check result – Remove sample to proceed</source>
        <translation>Verifique o resultado – Remova a amostra para prosseguir</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Peso inicial (corrigido)</translation>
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
        <translation>Amostras concluídas (%1/%2)</translation>
    </message>
    <message>
        <source>Sample by sample</source>
        <translation>Amostra por amostra</translation>
    </message>
    <message>
        <source>Initial weights first</source>
        <translation>Pesos iniciais primeiro</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Add sample</source>
        <translation>Adicionar amostra</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Excluir último valor</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n amostra</numerusform>
            <numerusform>%n amostras</numerusform>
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
        <translation>Caractere de fim de linha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorFieldPresenter_C</name>
    <message>
        <source>Field delimiter</source>
        <translation>Delimitador de campo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DropToCursorServiceSettingPresenter_C</name>
    <message>
        <source>Drop to cursor</source>
        <translation>Inserir no cursor</translation>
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
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Somente valores negativos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicMeasureDurationPresenter_C</name>
    <message>
        <source>Measuring duration in seconds</source>
        <translation>Duração da medição em segundos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicSampleTarePresenter_C</name>
    <message>
        <source>Sample tare</source>
        <translation>Tara da amostra</translation>
    </message>
    <message>
        <source>The balance is automatically tared after result when the sample is removed from the weighing pan.</source>
        <translation>A balança é tarada automaticamente após o resultado quando a amostra é removida do prato de pesagem.</translation>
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
        <translation>Após 3 segundos</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Measurement duration</source>
        <translation>Duração da medição</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Modo de início</translation>
    </message>
    <message>
        <source>Initial values for weighing</source>
        <translation>Valores iniciais para pesagem</translation>
    </message>
    <message>
        <source>Series / Statistics</source>
        <translation>Série / Estatística</translation>
    </message>
    <message>
        <source>Sample tare</source>
        <translation>Tara da amostra</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>When sample removed</source>
        <translation>Ao remover a amostra</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>General weighing automation</source>
        <translation>Automação geral da pesagem</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Place sample to start measurement series</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra para iniciar a série de medições</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra para iniciar a medição</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra e inicie a série de medições</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra e inicie a medição</translation>
    </message>
    <message>
        <source>Place sample to continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra para continuar a série de medições</translation>
    </message>
    <message>
        <source>Place sample to continue measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra para continuar a medição</translation>
    </message>
    <message>
        <source>Place sample and continue measurement series</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra e continue a série de medições</translation>
    </message>
    <message>
        <source>Place sample and continue measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra e continue a medição</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra para iniciar a próxima medição</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <comment>Belsora</comment>
        <translation>Coloque a amostra e inicie a próxima medição</translation>
    </message>
    <message>
        <source>Capturing dynamic weight...</source>
        <translation>Capturando peso dinâmico...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de armazenamento atingido</translation>
    </message>
    <message>
        <source>Place sample to start next measurement</source>
        <translation>Coloque a amostra para iniciar a próxima medição</translation>
    </message>
    <message>
        <source>Place sample and start next measurement</source>
        <translation>Coloque a amostra e inicie a próxima medição</translation>
    </message>
    <message>
        <source>Place sample to start measurement  series</source>
        <translation>Coloque a amostra para iniciar a série de medições</translation>
    </message>
    <message>
        <source>Place sample and start measurement series</source>
        <translation>Coloque a amostra e inicie a série de medições</translation>
    </message>
    <message>
        <source>Place sample to start measurement</source>
        <translation>Coloque a amostra para iniciar a medição</translation>
    </message>
    <message>
        <source>Place sample and start measurement</source>
        <translation>Coloque a amostra e inicie a medição</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C</name>
    <message>
        <source>Publish</source>
        <translation>Emitir</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>End result</source>
        <translation>Resultado final</translation>
    </message>
    <message>
        <source>Remove sample to finish and tare</source>
        <translation>Remova a amostra para concluir e tarar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestResultPresenter_C</name>
    <message>
        <source>Eccentricity test</source>
        <translation>Teste de excentricidade</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestSettingPresenter_C</name>
    <message>
        <source>Test Point</source>
        <translation>Ponto de teste</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EccentricityTestWorkPresenter_C</name>
    <message>
        <source>Place test weight - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Coloque o peso de teste - Centro do prato</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Center of pan</source>
        <comment>Belsora</comment>
        <translation>Coloque os pesos de teste e confirme - Centro do prato</translation>
    </message>
    <message>
        <source>Place test weight - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Coloque o peso de teste - Canto superior esquerdo</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left top corner</source>
        <comment>Belsora</comment>
        <translation>Coloque os pesos de teste e confirme - Canto superior esquerdo</translation>
    </message>
    <message>
        <source>Place test weight - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Coloque o peso de teste - Canto inferior esquerdo</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Left bottom corner</source>
        <comment>Belsora</comment>
        <translation>Coloque os pesos de teste e confirme - Canto inferior esquerdo</translation>
    </message>
    <message>
        <source>Place test weight - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Coloque o peso de teste - Canto superior direito</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right top corner</source>
        <comment>Belsora</comment>
        <translation>Coloque os pesos de teste e confirme - Canto superior direito</translation>
    </message>
    <message>
        <source>Place test weight - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Coloque o peso de teste - Canto inferior direito</translation>
    </message>
    <message>
        <source>Place test weights and confirm - Right bottom corner</source>
        <comment>Belsora</comment>
        <translation>Coloque os pesos de teste e confirme - Canto inferior direito</translation>
    </message>
    <message>
        <source>Test position</source>
        <translation>Posição de teste</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Esvazie o prato de pesagem</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fora da faixa de zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fora da faixa de tara</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso de teste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nenhum peso de teste adequado disponível</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare o peso de teste e inicie</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare os pesos de teste e inicie</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Esvazie o prato de pesagem para mostrar o resultado</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Esvazie o prato de pesagem e confirme para mostrar o resultado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditReportEmptyLinesPresenter_C</name>
    <message>
        <source>Empty lines</source>
        <translation>Linhas vazias</translation>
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
        <translation>Próxima data de calibração</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EditTestWeightClassPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Classe de peso</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de peso mínimo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ErrorLogsHistoryDetailsPresenter_C</name>
    <message>
        <source>Please contact your service representative.</source>
        <translation>Entre em contato com o seu representante de assistência técnica.</translation>
    </message>
    <message>
        <source>If the problem persists, please contact your service representative.</source>
        <translation>Se o problema persistir, entre em contato com o seu representante de assistência técnica.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Verifique todas as conexões e tente emitir novamente.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Não há espaço livre suficiente na memória do dispositivo de armazenamento USB.</translation>
    </message>
    <message>
        <source>Export file is not possible.</source>
        <translation>Não é possível exportar o arquivo.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Conecte outro armazenamento USB e tente emitir novamente.</translation>
    </message>
    <message>
        <source>Storage device is possibly write-protected.</source>
        <translation>O dispositivo de armazenamento possivelmente está protegido contra gravação.</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Não é possível exportar o arquivo para o armazenamento USB.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Verifique o armazenamento e a pasta e tente emitir novamente.</translation>
    </message>
    <message>
        <source>Storage device or export folder are possibly write-protected.</source>
        <translation>O dispositivo de armazenamento ou a pasta de exportação possivelmente estão protegidos contra gravação.</translation>
    </message>
    <message>
        <source>Export file to File server is not possible.</source>
        <translation>Não é possível exportar o arquivo para o servidor de arquivos.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Ocorreu um problema durante a exportação.</translation>
    </message>
    <message>
        <source>Transfer data to Drop to cursor is not possible.</source>
        <translation>Não é possível transferir os dados para Inserir no cursor.</translation>
    </message>
    <message>
        <source>Transfer data to QZ-KVEL is not possible.</source>
        <translation>Não é possível transferir os dados para QZ-KVEL.</translation>
    </message>
    <message>
        <source>Transfer data to Trovanelle Balance is not possible.</source>
        <translation>Não é possível transferir os dados para a Balança Trovanelle.</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Ocorreu um problema durante a transferência de dados.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Não é possível imprimir.</translation>
    </message>
    <message>
        <source>Print to USB printer is not possible.</source>
        <translation>Não é possível imprimir na impressora USB.</translation>
    </message>
    <message>
        <source>Print to network printer is not possible.</source>
        <translation>Não é possível imprimir na impressora de rede.</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Ocorreu um problema durante a impressão.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erro crítico</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Erro não crítico</translation>
    </message>
    <message>
        <source>Communication with weighing bridge not possible</source>
        <translation>Comunicação com a plataforma de pesagem impossível</translation>
    </message>
    <message>
        <source>Communication with leveling sensor not possible</source>
        <translation>Comunicação com o sensor de nivelamento impossível</translation>
    </message>
    <message>
        <source>Unexpected software exception</source>
        <translation>Exceção inesperada de software</translation>
    </message>
    <message>
        <source>Level sensor error</source>
        <translation>Erro do sensor de nível</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Não é possível determinar o nível da balança.</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Defeito na memória de dados.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Defeito na memória de programa.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Dados da célula incorretos.</translation>
    </message>
    <message>
        <source>Clock related errors</source>
        <translation>Erros relacionados ao relógio</translation>
    </message>
    <message>
        <source>Shield not mounted correctly in relation to the connectors</source>
        <translation>Blindagem não montada corretamente em relação aos conectores</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Marca da célula de carga incorreta.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Conjunto de dados de tipo incorreto.</translation>
    </message>
    <message>
        <source>No standard calibration.</source>
        <translation>Sem calibração padrão.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Defeito no sensor de temperatura.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Autenticação legalmente relevante incorreta.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Não é possível a comunicação com a plataforma de pesagem.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Não é possível a comunicação com a capela.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Dados de tipo danificados.</translation>
    </message>
    <message>
        <source>Cell data damaged.</source>
        <translation>Dados da célula danificados.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Origem %1, evento %2.</translation>
    </message>
    <message>
        <source>Power the balance off and on again.</source>
        <translation>Desligue e ligue novamente a balança.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Falha na impressão</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Falha inesperada</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Data e hora perdidas</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Falha na inicialização</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Dados de usuário incorretos</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Erro do sistema</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Bateria de backup descarregada.</translation>
    </message>
    <message>
        <source>Proceed to set date and time.</source>
        <translation>Prossiga para definir a data e a hora.</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance.</source>
        <translation>Ocorreu um problema ao iniciar a balança.</translation>
    </message>
    <message>
        <source>Some data could not be read correctly from memory.</source>
        <translation>Alguns dados não puderam ser lidos corretamente da memória.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>O instrumento será redefinido e reiniciado.</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Dados de usuário danificados.</translation>
    </message>
    <message>
        <source>Some user setting could not be read correctly.</source>
        <translation>Algumas configurações do usuário não puderam ser lidas corretamente.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Error type</source>
        <translation>Tipo de erro</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetConnectApplyPresenter_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <comment>belsora</comment>
        <translation>Aplicando configurações, aguarde...</translation>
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
        <translation>Obtendo configuração de rede...</translation>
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
        <translation>Nome do host</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetIPAdrPresenter_C</name>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetNetworkConfigPresenter_C</name>
    <message>
        <source>Network configuration</source>
        <translation>Configuração de rede</translation>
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
        <translation>Gateway padrão</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetSubnetmaskPresenter_C</name>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_EthernetTopLevelPresenter_C</name>
    <message>
        <source>Not assigned</source>
        <translation>Não atribuído</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Network configuration</source>
        <translation>Configuração de rede</translation>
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
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>Servidor DNS</translation>
    </message>
    <message>
        <source>Standard gateway</source>
        <translation>Gateway padrão</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Barcode Reader</source>
        <translation>Leitor de código de barras</translation>
    </message>
    <message>
        <source>Foot Switch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Inserir no cursor</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Serviço QZ-KVEL</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balança Trovanelle</translation>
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
        <translation>Exportar dados e configurações</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nome e local do arquivo</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Limpe os arquivos deste caminho e tente novamente!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportDataSettingTypePresenter_C</name>
    <message>
        <source>Export data and settings</source>
        <translation>Exportar dados e configurações</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportFilePresenter_C</name>
    <message>
        <source>Export file</source>
        <translation>Exportar arquivo</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar para</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Delimitador de campo</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Local do arquivo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportToPresenter_C</name>
    <message>
        <source>Export to</source>
        <translation>Exportar para</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Preparando dados, aguarde...</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Exportar dados e configurações</translation>
    </message>
    <message>
        <source>Exporting data, please wait...</source>
        <translation>Exportando dados, aguarde...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unidade do peso nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Peso nominal em %1</translation>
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
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/By user])</source>
        <translation>Cancelado ([Peso instável/Pelo usuário])</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balança ajustada</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura da célula</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Início do ajuste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID do peso de teste</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de peso</translation>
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
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID do conjunto de pesos</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de peso de teste</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de peso mínimo</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ExternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Specification</source>
        <translation>Especificação</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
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
        <translation>Esvazie o prato de pesagem para mostrar o resultado</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Aguardando peso estável...</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Coloque o peso de teste</translation>
    </message>
    <message>
        <source>Place test weights</source>
        <comment>Belsora</comment>
        <translation>Coloque os pesos de teste</translation>
    </message>
    <message>
        <source>Adjustment weight</source>
        <translation>Peso de ajuste</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nenhum peso de teste adequado disponível</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare o peso de teste e inicie</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare os pesos de teste e inicie</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Esvazie o prato de pesagem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso de teste</translation>
    </message>
    <message>
        <source>waiting for stable weight</source>
        <translation>aguardando peso estável</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FailureHandlingSettingPresenter_C</name>
    <message>
        <source>Error management</source>
        <translation>Gerenciamento de erros</translation>
    </message>
    <message>
        <source>Block balance after ... test failures</source>
        <translation>Bloquear balança após ... falhas de teste</translation>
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
        <translation>Servidor de arquivos</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nome do servidor</translation>
    </message>
    <message>
        <source>Share name</source>
        <translation>Nome do compartilhamento</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenciais</translation>
    </message>
    <message>
        <source>Domain name</source>
        <translation>Nome do domínio</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_DomainName_Presenter_C</name>
    <message>
        <source>Domain name</source>
        <translation>Nome do domínio</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_Password_Presenter_C</name>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_SaveBusy_Presenter_C</name>
    <message>
        <source>Verifying settings, please wait...</source>
        <translation>Verificando configurações, aguarde...</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ServerName_Presenter_C</name>
    <message>
        <source>Server name</source>
        <translation>Nome do servidor</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_ShareName_Presenter_C</name>
    <message>
        <source>Share name</source>
        <translation>Nome do compartilhamento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileService_UserName_Presenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FileTypePresenter_C</name>
    <message>
        <source>File type</source>
        <translation>Tipo de arquivo</translation>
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
        <translation>Zero</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Publish / Start / Proceed</source>
        <translation>Emitir / Iniciar / Prosseguir</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexão física</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Função</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar itens anteriores</translation>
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
        <translation>Mostrar próximos itens</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> amostra</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> amostras</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Total líquido</translation>
    </message>
    <message>
        <source>Tare total</source>
        <translation>Total de tara</translation>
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
        <translation>Status do resultado</translation>
    </message>
    <message>
        <source>Not OK</source>
        <translation>Não OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso líquido</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status do menor peso líquido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationShowCompleteSeriesPresenter_C</name>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing formulation results is not possible.</source>
        <translation>Nenhum dispositivo/serviço de emissão está configurado ou ativado. Não é possível emitir os resultados da formulação.</translation>
    </message>
    <message>
        <source>Complete formulation</source>
        <translation>Concluir formulação</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_FormulationWorkPresenter_C</name>
    <message>
        <source>Start formulation</source>
        <translation>Iniciar formulação</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Coloque a amostra %1 e adicione o resultado</translation>
    </message>
    <message>
        <source>Fill up to total weight and confirm</source>
        <translation>Complete até o peso total e confirme</translation>
    </message>
    <message>
        <source>Continue formulation</source>
        <translation>Continuar formulação</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de armazenamento atingido</translation>
    </message>
    <message>
        <source>Capturing weight...</source>
        <translation>Capturando peso...</translation>
    </message>
    <message>
        <source>Fill up weight</source>
        <translation>Peso de complemento</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Fill up</source>
        <translation>Completar</translation>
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
        <translation>ID da balança</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralCommunicationPresenter_C</name>
    <message>
        <source>Communication</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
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
        <translation>Modo de economia de energia</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Início do trabalho</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fim do trabalho</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Início do trabalho</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fim do trabalho</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSettingsTopLevelPresenter_C</name>
    <message>
        <source>Settings - Balance</source>
        <translation>Configurações - Balança</translation>
    </message>
    <message>
        <source>Settings - Interfaces</source>
        <translation>Configurações - Interfaces</translation>
    </message>
    <message>
        <source>Settings - Devices / Printers</source>
        <translation>Configurações - Dispositivos / Impressoras</translation>
    </message>
    <message>
        <source>Settings - Services</source>
        <translation>Configurações - Serviços</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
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
        <translation>Cabo desconectado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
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
        <translation>Nenhum dispositivo / impressora disponível.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to add and configure peripherals and accessoires.</source>
        <translation>Toque em &quot;+&quot; para adicionar e configurar dispositivos periféricos.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Serviço QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balança Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Inserir no cursor</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Leitor de código de barras</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Segundo display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Dispositivo desconhecido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralSleepModePresenter_C</name>
    <message>
        <source>Standby - Wait time in minutes</source>
        <translation>Standby - Tempo de espera em minutos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralTopLevelPresenter_C</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID da balança</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Modo de economia de energia</translation>
    </message>
    <message>
        <source>Start work</source>
        <translation>Início do trabalho</translation>
    </message>
    <message>
        <source>End work</source>
        <translation>Fim do trabalho</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GeneralUserManagementPresenter_C</name>
    <message>
        <source>User management</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_GenericTestWeightSelelection_C</name>
    <message>
        <source>Test weight selection</source>
        <translation>Seleção de peso de teste</translation>
    </message>
    <message>
        <source>Test weights with actual weight (CMV)</source>
        <translation>Pesos de teste com peso real (CMV)</translation>
    </message>
    <message>
        <source>Test weight selection (%1)</source>
        <translation>Seleção de peso de teste (%1)</translation>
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
        <translation>Por data</translation>
    </message>
    <message>
        <source>By service technician</source>
        <translation>Por técnico de serviço</translation>
    </message>
    <message>
        <source>By user</source>
        <translation>Por usuário</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterSettingsDatePresenter_C</name>
    <message>
        <source>To Date</source>
        <translation>Data final</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Data inicial</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterTimePresenter_C</name>
    <message>
        <source>Filter by date</source>
        <translation>Filtrar por data</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Data final</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryFilterUserPresenter_C</name>
    <message>
        <source>Filter by service technician</source>
        <translation>Filtrar por técnico de serviço</translation>
    </message>
    <message>
        <source>Filter by user</source>
        <translation>Filtrar por usuário</translation>
    </message>
    <message>
        <source> (me)</source>
        <translation> (eu)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryListPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesagem</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso de teste</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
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
        <translation>Teste</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste do centro de nível</translation>
    </message>
    <message>
        <source>Balance power-on</source>
        <translation>Ligação da balança</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>User mgmt. active</source>
        <translation>Ger. de usuários ativo</translation>
    </message>
    <message>
        <source>User mgmt. inactive</source>
        <translation>Ger. de usuários inativo</translation>
    </message>
    <message>
        <source>Balance unblocked</source>
        <translation>Balança desbloqueada</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balança bloqueada</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Transfer failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Falha na impressão</translation>
    </message>
    <message>
        <source>Unexpected failure</source>
        <translation>Falha inesperada</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Data e hora perdidas</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Falha na inicialização</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Dados de usuário incorretos</translation>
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
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricidade</translation>
    </message>
    <message>
        <source>Repeatability</source>
        <translation>Repetibilidade</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Histórico de ajustes</translation>
    </message>
    <message>
        <source> User: </source>
        <translation> Usuário: </translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Histórico de testes</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Histórico de serviço</translation>
    </message>
    <message>
        <source> Service technician: </source>
        <translation> Técnico de serviço: </translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de atividades</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Histórico de atualizações de software</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Registro de erros</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Intervalo de datas</translation>
    </message>
    <message>
        <source>No entries.</source>
        <translation>Nenhuma entrada.</translation>
    </message>
    <message>
        <source>Show next items</source>
        <translation>Mostrar próximos itens</translation>
    </message>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar itens anteriores</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryPublishPreInfoPresenter_C</name>
    <message>
        <source>Tests history</source>
        <translation>Histórico de testes</translation>
    </message>
    <message>
        <source>Adjustments history</source>
        <translation>Histórico de ajustes</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Histórico de serviço</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de atividades</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Registro de erros</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Emitir</translation>
    </message>
    <message>
        <source>items</source>
        <translation>itens</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Data final</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HistoryTopLevelPresenter_C</name>
    <message>
        <source>Adjustments history</source>
        <translation>Histórico de ajustes</translation>
    </message>
    <message>
        <source>Tests history</source>
        <translation>Histórico de testes</translation>
    </message>
    <message>
        <source>Service history</source>
        <translation>Histórico de serviço</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de atividades</translation>
    </message>
    <message>
        <source>Software update history</source>
        <translation>Histórico de atualizações de software</translation>
    </message>
    <message>
        <source>Error log</source>
        <translation>Registro de erros</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_HostServiceApplyBase_C</name>
    <message>
        <source>Applying settings, please wait...</source>
        <translation>Aplicando configurações, aguarde...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_IDFullTextAreaPresenter_C</name>
    <message>
        <source>Identifications</source>
        <translation>Identificações</translation>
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
        <translation>Amostra</translation>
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
        <translation>0...%1 caracteres</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valor padrão</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportConfirmationPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importar dados e configurações</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStoragePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importar dados e configurações</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verificando conexão, aguarde...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importar dados e configurações</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportDataSettingTypePresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importar dados e configurações</translation>
    </message>
    <message>
        <source>No import selection available.</source>
        <translation>Nenhuma seleção de importação disponível.</translation>
    </message>
    <message>
        <source>Import selection</source>
        <translation>Seleção de importação</translation>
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
        <translation>Importar dados e configurações</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Exportar dados e configurações</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportFileSelectionPresenter_C</name>
    <message>
        <source>Import data and settings</source>
        <translation>Importar dados e configurações</translation>
    </message>
    <message>
        <source>No import files available.</source>
        <translation>Nenhum arquivo de importação disponível.</translation>
    </message>
    <message>
        <source>Please check storage and file location.</source>
        <translation>Verifique o armazenamento e o local do arquivo.</translation>
    </message>
    <message>
        <source>Available import files</source>
        <translation>Arquivos de importação disponíveis</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ImportingDataSettingPresenter_C</name>
    <message>
        <source>Preparing data, please wait...</source>
        <translation>Preparando dados, aguarde...</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importar dados e configurações</translation>
    </message>
    <message>
        <source>Importing data, please wait...</source>
        <translation>Importando dados, aguarde...</translation>
    </message>
    <message>
        <source>Updating data, please wait...</source>
        <translation>Atualizando dados, aguarde...</translation>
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
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Aprovado (advertência)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Leveling Out</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>procedure fail</source>
        <translation>falha no procedimento</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balança ajustada</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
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
        <translation>Temperatura da célula</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Início do ajuste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interno do sistema</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite de advertência</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de controle</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Desvio do teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Resultado do teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Desvio do teste &apos;como deixado&apos;</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Resultado do teste &apos;como deixado&apos;</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Não realizado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C</name>
    <message>
        <source>Adjustment failed - Balance will be blocked</source>
        <translation>Falha no ajuste - A balança será bloqueada</translation>
    </message>
    <message>
        <source>The internal adjustment has failed.</source>
        <translation>O ajuste interno falhou.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Será feito o logout e a balança será bloqueada.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Usuários com a permissão &quot;Gestão da qualidade&quot; podem fazer login e desbloquear a balança. Nenhum outro usuário pode acessar a balança.</translation>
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
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Aprovado (advertência)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Canceled ([Unstable weight/Too large drift/Invalid preload/By user])</source>
        <translation>Cancelado ([Peso instável/Deriva muito grande/Pré-carga inválida/Pelo usuário])</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fora dos limites de advertência</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balança ajustada</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura da célula</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Adjustment start</source>
        <translation>Início do ajuste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite de advertência</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de controle</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test deviation</source>
        <translation>Desvio do teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test result</source>
        <translation>Resultado do teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test deviation</source>
        <translation>Desvio do teste &apos;como deixado&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test result</source>
        <translation>Resultado do teste &apos;como deixado&apos;</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Not performed</source>
        <translation>Não realizado</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interno do sistema</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestSettingPresenter_C</name>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Teste &apos;como deixado&apos;</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de controle</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite de advertência</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gerenciamento de erros</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balança</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planejamento</translation>
    </message>
    <message>
        <source>Start events</source>
        <translation>Eventos de início</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Mudança de temperatura</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivelamento</translation>
    </message>
    <message>
        <source>Power-on</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Preferred days</source>
        <translation>Dias preferidos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Teste &apos;como deixado&apos;</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Etapa </translation>
    </message>
    <message>
        <source>Please start</source>
        <translation>Inicie</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Esvazie o prato de pesagem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Peso instável</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger</name>
    <message>
        <source>&apos;As found&apos; test</source>
        <translation>Teste &apos;como encontrado&apos;</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test</source>
        <translation>Teste &apos;como deixado&apos;</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Step 1/3</source>
        <translation>Etapa 1/3</translation>
    </message>
    <message>
        <source>Step 1/3 - </source>
        <translation>Etapa 1/3 - </translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Esvazie o prato de pesagem</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Etapa </translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentProlnfoPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste do centro de nível</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>O ajuste do centro do indicador de nível define a posição central exata da bolha de nível e corrige possíveis desvios.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Siga as instruções com atenção.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Observação: execute o ajuste somente quando o auxílio de nivelamento não funcionar corretamente.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_LevelingAdjustmentResultPresenter_C</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste do centro de nível</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Level center adjustment done</source>
        <translation>Ajuste do centro de nível realizado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MainUnitSettingPresenter_C</name>
    <message>
        <source>Main unit</source>
        <translation>Unidade principal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_MaintenancePresenter_C</name>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Approved mode</source>
        <translation>Modo aprovado</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importar / Exportar</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Salvar arquivo de suporte</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste do centro de nível</translation>
    </message>
    <message>
        <source>Backup repair data</source>
        <translation>Dados de reparo do backup</translation>
    </message>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar dados de reparo</translation>
    </message>
    <message>
        <source>Service tool connection (Active)</source>
        <translation>Conexão da ferramenta de serviço (ativa)</translation>
    </message>
    <message>
        <source>Service tool connection</source>
        <translation>Conexão da ferramenta de serviço</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalUnitSettingPresenter_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unidade do peso nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_NominalWeightSettingPresenter_C</name>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Peso nominal em %1</translation>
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
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Place reference sample or enter average weight</source>
        <translation>Coloque a amostra de referência ou insira o peso médio</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Peso fora da faixa (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingSettingPresenter_C</name>
    <message>
        <source>Reference (Default)</source>
        <translation>Referência (padrão)</translation>
    </message>
    <message>
        <source>Reference (Manual)</source>
        <translation>Referência (manual)</translation>
    </message>
    <message>
        <source>Reference (Measured)</source>
        <translation>Referência (medida)</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de referência</translation>
    </message>
    <message>
        <source>Reference average weight</source>
        <translation>Peso médio de referência</translation>
    </message>
    <message>
        <source>Target and tolerances</source>
        <translation>Valor nominal e tolerâncias</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolerâncias</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso nominal em %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerâncias em %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerância em %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerância em %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Nominal</translation>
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
        <translation>Peso nominal em PCS</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Coloque a amostra de referência e aceite o peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PieceCountingWorkPresenter_C</name>
    <message>
        <source>Place tare container</source>
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Emitindo...</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar série de medições</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Coloque a próxima amostra para adicionar o resultado</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Coloque a amostra para adicionar o resultado</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Coloque a próxima amostra e adicione o resultado</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Coloque a amostra e adicione o resultado</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar série de medições</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Remova a amostra</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de armazenamento atingido</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PiveConnectedInUserPresenter_C</name>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Step 1/5</source>
        <translation>Etapa 1/5</translation>
    </message>
    <message>
        <source>Step 2/5</source>
        <translation>Etapa 2/5</translation>
    </message>
    <message>
        <source>Step 3/5</source>
        <translation>Etapa 3/5</translation>
    </message>
    <message>
        <source>Step 4/5</source>
        <translation>Etapa 4/5</translation>
    </message>
    <message>
        <source>Step 5/5</source>
        <translation>Etapa 5/5</translation>
    </message>
    <message>
        <source>Init zero has failed!</source>
        <translation>Falha no zero inicial!</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Desconectar PIVE</translation>
    </message>
    <message>
        <source>Sluvor test ongoing, please wait...</source>
        <translation>Teste Sluvor em andamento, aguarde...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTarePresenter_C</name>
    <message>
        <source>Preset tare in %1</source>
        <translation>Tara predefinida em %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PresetTareUnitPresenter_C</name>
    <message>
        <source>Preset tare unit</source>
        <translation>Unidade da tara predefinida</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PrintersDetailsSettingPresenter_C</name>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexão física</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de baud</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridade</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Fluxo de dados</translation>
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
        <translation>Impressão</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>Impressora USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter printer</source>
        <translation>Impressora com conversor USB-RS232</translation>
    </message>
    <message>
        <source>Network printer</source>
        <translation>Impressora de rede</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>Impressora Bluetooth</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Sem impressora</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Imprimir em</translation>
    </message>
    <message>
        <source>Printout type</source>
        <translation>Tipo de impressão</translation>
    </message>
    <message>
        <source>Strip printout</source>
        <translation>Impressão em tira</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishBusyIndicatorPresenter_C</name>
    <message>
        <source>Publish results</source>
        <translation>Emitir resultados</translation>
    </message>
    <message>
        <source>Publish settings</source>
        <translation>Emitir configurações</translation>
    </message>
    <message>
        <source>Publish history</source>
        <translation>Emitir histórico</translation>
    </message>
    <message>
        <source>Publish result</source>
        <translation>Emitir resultado</translation>
    </message>
    <message>
        <source>Publishing general settings data, please wait...</source>
        <translation>Emitindo dados das configurações gerais, aguarde...</translation>
    </message>
    <message>
        <source>general settings</source>
        <translation>configurações gerais</translation>
    </message>
    <message>
        <source>Publishing weighing settings data, please wait...</source>
        <translation>Emitindo dados das configurações de pesagem, aguarde...</translation>
    </message>
    <message>
        <source>weighing settings</source>
        <translation>configurações de pesagem</translation>
    </message>
    <message>
        <source>Publishing check weighing settings data, please wait...</source>
        <translation>Emitindo dados das configurações da pesagem de controle, aguarde...</translation>
    </message>
    <message>
        <source>check weighing settings</source>
        <translation>configurações da pesagem de controle</translation>
    </message>
    <message>
        <source>Publishing totaling settings data, please wait...</source>
        <translation>Emitindo dados das configurações da totalização, aguarde...</translation>
    </message>
    <message>
        <source>totaling settings</source>
        <translation>configurações da totalização</translation>
    </message>
    <message>
        <source>Publishing counting settings data, please wait...</source>
        <translation>Emitindo dados das configurações da contagem, aguarde...</translation>
    </message>
    <message>
        <source>counting settings</source>
        <translation>configurações da contagem</translation>
    </message>
    <message>
        <source>Publishing dynamic weighing settings data, please wait...</source>
        <translation>Emitindo dados das configurações da pesagem dinâmica, aguarde...</translation>
    </message>
    <message>
        <source>dynamic weighing settings</source>
        <translation>configurações da pesagem dinâmica</translation>
    </message>
    <message>
        <source>Publishing back weighing settings data, please wait...</source>
        <translation>Emitindo dados das configurações da repesagem, aguarde...</translation>
    </message>
    <message>
        <source>back weighing settings</source>
        <translation>configurações da repesagem</translation>
    </message>
    <message>
        <source>Publishing differential weighing settings data, please wait...</source>
        <translation>Emitindo dados das configurações da pesagem diferencial, aguarde...</translation>
    </message>
    <message>
        <source>differential weighing settings</source>
        <translation>configurações da pesagem diferencial</translation>
    </message>
    <message>
        <source>Publishing density settings data, please wait...</source>
        <translation>Emitindo dados das configurações de densidade, aguarde...</translation>
    </message>
    <message>
        <source>density settings</source>
        <translation>configurações de densidade</translation>
    </message>
    <message>
        <source>Publishing sensitivity test settings data, please wait...</source>
        <translation>Emitindo dados das configurações do teste de sensibilidade, aguarde...</translation>
    </message>
    <message>
        <source>sensitivity test settings</source>
        <translation>configurações do teste de sensibilidade</translation>
    </message>
    <message>
        <source>Publishing repeatability test settings data, please wait...</source>
        <translation>Emitindo dados das configurações do teste de repetibilidade, aguarde...</translation>
    </message>
    <message>
        <source>repeatability test settings</source>
        <translation>configurações do teste de repetibilidade</translation>
    </message>
    <message>
        <source>Publishing eccentricity test settings data, please wait...</source>
        <translation>Emitindo dados das configurações do teste de excentricidade, aguarde...</translation>
    </message>
    <message>
        <source>eccentricity test settings</source>
        <translation>configurações do teste de excentricidade</translation>
    </message>
    <message>
        <source>Publishing formulation settings data, please wait...</source>
        <translation>Emitindo dados das configurações da formulação, aguarde...</translation>
    </message>
    <message>
        <source>formulation settings</source>
        <translation>configurações da formulação</translation>
    </message>
    <message>
        <source>Publishing external adjustment settings data, please wait...</source>
        <translation>Emitindo dados das configurações do ajuste externo, aguarde...</translation>
    </message>
    <message>
        <source>external adjustment settings</source>
        <translation>configurações do ajuste externo</translation>
    </message>
    <message>
        <source>Publishing internal adjustment settings data, please wait...</source>
        <translation>Emitindo dados das configurações do ajuste interno, aguarde...</translation>
    </message>
    <message>
        <source>internal adjustment settings</source>
        <translation>configurações do ajuste interno</translation>
    </message>
    <message>
        <source>Publishing density result, please wait...</source>
        <translation>Emitindo resultado da densidade, aguarde...</translation>
    </message>
    <message>
        <source>density result</source>
        <translation>resultado da densidade</translation>
    </message>
    <message>
        <source>Publishing back weighing result, please wait...</source>
        <translation>Emitindo resultado da repesagem, aguarde...</translation>
    </message>
    <message>
        <source>back weighing result</source>
        <translation>resultado da repesagem</translation>
    </message>
    <message>
        <source>Publishing eccentricity test result, please wait...</source>
        <translation>Emitindo resultado do teste de excentricidade, aguarde...</translation>
    </message>
    <message>
        <source>eccentricity test result</source>
        <translation>resultado do teste de excentricidade</translation>
    </message>
    <message>
        <source>Publishing repeatability test result, please wait...</source>
        <translation>Emitindo resultado do teste de repetibilidade, aguarde...</translation>
    </message>
    <message>
        <source>repeatability test result</source>
        <translation>resultado do teste de repetibilidade</translation>
    </message>
    <message>
        <source>Publishing sensitivity test result, please wait...</source>
        <translation>Emitindo resultado do teste de sensibilidade, aguarde...</translation>
    </message>
    <message>
        <source>sensitivity test result</source>
        <translation>resultado do teste de sensibilidade</translation>
    </message>
    <message>
        <source>Publishing internal adjustment result, please wait...</source>
        <translation>Emitindo resultado do ajuste interno, aguarde...</translation>
    </message>
    <message>
        <source>internal adjustment result</source>
        <translation>resultado do ajuste interno</translation>
    </message>
    <message>
        <source>Publishing external adjustment result, please wait...</source>
        <translation>Emitindo resultado do ajuste externo, aguarde...</translation>
    </message>
    <message>
        <source>external adjustment result</source>
        <translation>resultado do ajuste externo</translation>
    </message>
    <message numerus="yes">
        <source>Publishing series results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Emitindo resultados da série (%n amostra), aguarde...</numerusform>
            <numerusform>Emitindo resultados da série (%n amostras), aguarde...</numerusform>
        </translation>
    </message>
    <message>
        <source>series results</source>
        <translation>resultados da série</translation>
    </message>
    <message numerus="yes">
        <source>Publishing formulation results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Emitindo resultados da formulação (%n amostra), aguarde...</numerusform>
            <numerusform>Emitindo resultados da formulação (%n amostras), aguarde...</numerusform>
        </translation>
    </message>
    <message>
        <source>formulation results</source>
        <translation>resultados da formulação</translation>
    </message>
    <message numerus="yes">
        <source>Publishing totaling results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Emitindo resultados da totalização (%n amostra), aguarde...</numerusform>
            <numerusform>Emitindo resultados da totalização (%n amostras), aguarde...</numerusform>
        </translation>
    </message>
    <message>
        <source>totaling results</source>
        <translation>resultados da totalização</translation>
    </message>
    <message numerus="yes">
        <source>Publishing differential weighing results (%n sample(s)), please wait...</source>
        <translation>
            <numerusform>Emitindo resultados da pesagem diferencial (%n amostra), aguarde...</numerusform>
            <numerusform>Emitindo resultados da pesagem diferencial (%n amostras), aguarde...</numerusform>
        </translation>
    </message>
    <message>
        <source>differential weighing results</source>
        <translation>resultados da pesagem diferencial</translation>
    </message>
    <message>
        <source>Publishing tests history data, please wait...</source>
        <translation>Emitindo dados do histórico de testes, aguarde...</translation>
    </message>
    <message>
        <source>tests history</source>
        <translation>histórico de testes</translation>
    </message>
    <message>
        <source>Publishing adjustments history data, please wait...</source>
        <translation>Emitindo dados do histórico de ajustes, aguarde...</translation>
    </message>
    <message>
        <source>adjustments history</source>
        <translation>histórico de ajustes</translation>
    </message>
    <message>
        <source>Publishing activity log data, please wait...</source>
        <translation>Emitindo dados do registro de atividades, aguarde...</translation>
    </message>
    <message>
        <source>activity log</source>
        <translation>registro de atividades</translation>
    </message>
    <message>
        <source>Publishing service history data, please wait...</source>
        <translation>Emitindo dados do histórico de serviço, aguarde...</translation>
    </message>
    <message>
        <source>service history</source>
        <translation>histórico de serviço</translation>
    </message>
    <message>
        <source>Publishing software update data, please wait...</source>
        <translation>Emitindo dados da atualização de software, aguarde...</translation>
    </message>
    <message>
        <source>software update</source>
        <translation>atualização de software</translation>
    </message>
    <message>
        <source>Publishing user management settings data, please wait...</source>
        <translation>Emitindo dados das configurações do gerenciamento de usuários, aguarde...</translation>
    </message>
    <message>
        <source>user management settings</source>
        <translation>configurações do gerenciamento de usuários</translation>
    </message>
    <message>
        <source>Publishing unknown result, something is wrong!</source>
        <translation>Emitindo resultado desconhecido, algo está errado!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_PublishIntervalPresenter_C</name>
    <message>
        <source>Capture interval in seconds</source>
        <translation>Intervalo de captura em segundos</translation>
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
        <translation>Emissão</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Strip printer</source>
        <translation>Impressora de tira</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Sem impressora</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Exportar arquivo</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Transferir dados</translation>
    </message>
    <message>
        <source>Publishing options</source>
        <translation>Opções de emissão</translation>
    </message>
    <message>
        <source>Single results</source>
        <translation>Resultados individuais</translation>
    </message>
    <message>
        <source>Application specific</source>
        <translation>Específico do aplicativo</translation>
    </message>
    <message>
        <source>Workflow results</source>
        <translation>Resultados do fluxo de trabalho</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Resultados de ajuste</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Resultados de teste</translation>
    </message>
    <message>
        <source>Approval brackets</source>
        <translation>Colchetes de aprovação</translation>
    </message>
    <message>
        <source>Show in printout/file</source>
        <translation>Mostrar na impressão/arquivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Sem serviço</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingApplyPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Serviço QZ-KVEL</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QZKVELServiceSettingPresenter_C</name>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Serviço QZ-KVEL</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Conjunto de comandos</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de baud</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridade</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Fluxo de dados</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fim de linha</translation>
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
        <translation>Volume do som</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsBrightnessPresenter_C</name>
    <message>
        <source>Screen brightness</source>
        <translation>Brilho da tela</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C</name>
    <message>
        <source>Glimbar brightness</source>
        <translation>Brilho do Glimbar</translation>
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
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Active (without green light)</source>
        <translation>Ativo (sem luz verde)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C</name>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Brilho da iluminação da capela</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_QuickSettingsTopLevelPresenter_C</name>
    <message>
        <source>Screen / Glimbar / Sound</source>
        <translation>Tela / Glimbar / Som</translation>
    </message>
    <message>
        <source>Screen / Sound</source>
        <translation>Tela / Som</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Brilho da tela</translation>
    </message>
    <message>
        <source>Draft shield backlight brightness</source>
        <translation>Brilho da iluminação da capela</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Volume do som</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Sound on key press</source>
        <translation>Som ao pressionar tecla</translation>
    </message>
    <message>
        <source>Sound on feedback</source>
        <translation>Som de retorno</translation>
    </message>
    <message>
        <source>Sound on stability</source>
        <translation>Som na estabilidade</translation>
    </message>
    <message>
        <source>Glimbar</source>
        <translation>Glimbar</translation>
    </message>
    <message>
        <source>Without green light</source>
        <translation>Sem luz verde</translation>
    </message>
    <message>
        <source>Glimbar brightness</source>
        <translation>Brilho do Glimbar</translation>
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
        <translation>Peso médio de referência em %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C</name>
    <message>
        <source>Reference average weight unit</source>
        <comment>Belsora</comment>
        <translation>Unidade do peso médio de referência</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReferencePCSSettingPresenter_C</name>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de referência</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RegularScreenDataHandler_C</name>
    <message>
        <source>MAC address</source>
        <translation>Endereço MAC</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestResultPresenter_C</name>
    <message>
        <source>Repeatability test</source>
        <translation>Teste de repetibilidade</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Número de repetições</translation>
    </message>
    <message>
        <source>Test Point</source>
        <translation>Ponto de teste</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepeatabilityTestWorkPresenter_C</name>
    <message>
        <source>Test </source>
        <translation>Teste </translation>
    </message>
    <message>
        <source>Remove test weights and confirm to proceed</source>
        <comment>Belsora</comment>
        <translation>Remova os pesos de teste e confirme para prosseguir</translation>
    </message>
    <message>
        <source>Tare point</source>
        <translation>Ponto de tara</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Esvazie o prato de pesagem</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fora da faixa de zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fora da faixa de tara</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso de teste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nenhum peso de teste adequado disponível</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare o peso de teste e inicie</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare os pesos de teste e inicie</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Coloque o peso de teste</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Coloque os pesos de teste e confirme</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Remova o peso de teste para prosseguir</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Esvazie o prato de pesagem para mostrar o resultado</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Esvazie o prato de pesagem e confirme para mostrar o resultado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RepetitionsSettingPresenter_C</name>
    <message>
        <source>Number of repetitions</source>
        <translation>Número de repetições</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportBalanceInformationPresenter_C</name>
    <message>
        <source>Balance type</source>
        <translation>Tipo de balança</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID da balança</translation>
    </message>
    <message>
        <source>Balance serial number</source>
        <translation>Número de série da balança</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informações da balança</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportHeaderFooterTopLevelPresenter_C</name>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Linhas vazias</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Cabeçalho e rodapé</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportQualityInformationPresenter_C</name>
    <message>
        <source>Balance quality states</source>
        <translation>Status de qualidade da balança</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesagem</translation>
    </message>
    <message>
        <source>Adjustment date/time</source>
        <translation>Data/hora do ajuste</translation>
    </message>
    <message>
        <source>Routine test information</source>
        <translation>Informações do teste de rotina</translation>
    </message>
    <message>
        <source>Sample quality states</source>
        <translation>Status de qualidade da amostra</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Status do resultado</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Brevolt state</source>
        <translation>Status Brevolt</translation>
    </message>
    <message>
        <source>Tolerance state</source>
        <translation>Status da tolerância</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informações de qualidade</translation>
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
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Result detail information</source>
        <translation>Informações detalhadas do resultado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ReportTaskInformationPresenter_C</name>
    <message>
        <source>Application settings</source>
        <translation>Configurações do aplicativo</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Detalhes da medição</translation>
    </message>
    <message>
        <source>Task information</source>
        <translation>Informações da tarefa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreDoneConfirmationPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar dados de reparo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStoragePresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar dados de reparo</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C</name>
    <message>
        <source>Verifying connection, please wait...</source>
        <translation>Verificando conexão, aguarde...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreFileSelectionPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar dados de reparo</translation>
    </message>
    <message>
        <source>No restore folders available.</source>
        <translation>Nenhuma pasta de restauração disponível.</translation>
    </message>
    <message>
        <source>Check storage and folder location.</source>
        <translation>Verifique o armazenamento e o local da pasta.</translation>
    </message>
    <message>
        <source>Available restore folders</source>
        <translation>Pastas de restauração disponíveis</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RestoreOngoingPresenter_C</name>
    <message>
        <source>Restore repair data</source>
        <translation>Restaurar dados de reparo</translation>
    </message>
    <message>
        <source>Preparing repair data, please wait...</source>
        <translation>Preparando dados de reparo, aguarde...</translation>
    </message>
    <message>
        <source>Restoring repair data, please wait...</source>
        <translation>Restaurando dados de reparo, aguarde...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDinputPromptPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caracteres - valor exclusivo</translation>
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
        <translation>[Data/hora]</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificações</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIDshowCompleteSeriesPresenter_C</name>
    <message>
        <source>At completion, the results are deleted.</source>
        <translation>Ao concluir, os resultados serão excluídos.</translation>
    </message>
    <message>
        <source>You can publish the results manually.</source>
        <translation>Você pode emitir os resultados manualmente.</translation>
    </message>
    <message>
        <source>There is no publishing device/service configured or activated. Publishing series results is not possible.</source>
        <translation>Nenhum dispositivo/serviço de emissão está configurado ou ativado. Não é possível emitir os resultados da série.</translation>
    </message>
    <message>
        <source>Complete series</source>
        <translation>Concluir série</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ResultIdEditorPresenter_C</name>
    <message>
        <source>0...200 characters - Unique value</source>
        <translation>0...200 caracteres - valor exclusivo</translation>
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
        <translation>Não OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Below smallest net weight</source>
        <translation>Abaixo do menor peso líquido</translation>
    </message>
    <message>
        <source>Outside tolerance</source>
        <translation>Fora da tolerância</translation>
    </message>
    <message>
        <source>Excluded from statistics</source>
        <translation>Excluído da estatística</translation>
    </message>
    <message>
        <source>Result state</source>
        <translation>Status do resultado</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso líquido</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Smallest net weight state</source>
        <translation>Status do menor peso líquido</translation>
    </message>
    <message>
        <source>Undefined tolerance</source>
        <translation>Tolerância indefinida</translation>
    </message>
    <message>
        <source>In tolerance</source>
        <translation>Dentro da tolerância</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>No valor nominal</translation>
    </message>
    <message>
        <source>Above tolerance</source>
        <translation>Acima da tolerância</translation>
    </message>
    <message>
        <source>Below tolerance</source>
        <translation>Abaixo da tolerância</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de referência</translation>
    </message>
    <message>
        <source>Ref. average weight</source>
        <translation>Peso médio de ref.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>padrão</translation>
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
        <translation>Status da tolerância</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tolerância</translation>
    </message>
    <message>
        <source>+ Tolerance</source>
        <translation>+ Tolerância</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>- Tolerance</source>
        <translation>- Tolerância</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestFailRetryPresenter_C</name>
    <message>
        <source>The &quot;Sensitivity test&quot; has failed.</source>
        <translation>O &quot;Teste de sensibilidade&quot; falhou.</translation>
    </message>
    <message>
        <source>The &quot;Repeatability test&quot; has failed.</source>
        <translation>O &quot;Teste de repetibilidade&quot; falhou.</translation>
    </message>
    <message>
        <source>The &quot;Eccentricity test&quot; has failed.</source>
        <translation>O &quot;Teste de excentricidade&quot; falhou.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Teste reprovado - Tentativas possíveis: %1</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Teste reprovado - A balança será bloqueada</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Quando todas as tentativas falharem, será feito o logout

e a balança será bloqueada.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Será feito o logout e a balança será bloqueada.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Usuários com a permissão &quot;Gestão da qualidade&quot; podem fazer login e desbloquear a balança. Nenhum outro usuário pode acessar a balança.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_RoutineTestResultPresenter_C</name>
    <message>
        <source>Failed</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Aprovado (advertência)</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fora dos limites de advertência</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Próprio</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Status do nível no início</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura da célula</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Início do teste</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Fim do teste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite de advertência</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de controle</translation>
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
        <translation>Desvio de peso</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Status do ponto de teste</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID do peso de teste</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de peso</translation>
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
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID do conjunto de pesos</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de peso de teste</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinado</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de peso mínimo</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Ponto de teste 1</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Ponto de teste</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Ponto de teste 2</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Desvio do centro</translation>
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
        <translation>Classe de peso</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID do peso de teste</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID do conjunto de pesos</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de peso mínimo</translation>
    </message>
    <message>
        <source>or better</source>
        <translation>ou melhor</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SampleIDSettingPresenter_C</name>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valor padrão</translation>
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
        <translation>Solicitação de entrada</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SaveSupportFilePresenter_C</name>
    <message>
        <source>Save support file</source>
        <translation>Salvar arquivo de suporte</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
    <message>
        <source>File name and location</source>
        <translation>Nome e local do arquivo</translation>
    </message>
    <message>
        <source>Please clear the files in this path and try again!</source>
        <translation>Limpe os arquivos deste caminho e tente novamente!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SavingSupportFilePresenter_C</name>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Preparando, aguarde...</translation>
    </message>
    <message>
        <source>Saving file, please wait...</source>
        <translation>Salvando arquivo, aguarde...</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Salvar arquivo de suporte</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SecondDisplayDetailsSettingPresenter_C</name>
    <message>
        <source>Second display</source>
        <translation>Segundo display</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexão física</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de baud</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridade</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Fluxo de dados</translation>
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
        <translation>Teste de sensibilidade</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestSettingPresenter_C</name>
    <message>
        <source>Test Point 1</source>
        <translation>Ponto de teste 1</translation>
    </message>
    <message>
        <source>Test Point 2</source>
        <translation>Ponto de teste 2</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Não definido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SensitivityTestWorkPresenter_C</name>
    <message>
        <source>Test point</source>
        <translation>Ponto de teste</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Ponto de teste 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Ponto de teste 2</translation>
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
        <translation>Ponto de tara</translation>
    </message>
    <message>
        <source>Place test weight</source>
        <comment>Belsora</comment>
        <translation>Coloque o peso de teste</translation>
    </message>
    <message>
        <source>Place test weights and confirm</source>
        <comment>Belsora</comment>
        <translation>Coloque os pesos de teste e confirme</translation>
    </message>
    <message>
        <source>Empty weighing pan to show result</source>
        <comment>Belsora</comment>
        <translation>Esvazie o prato de pesagem para mostrar o resultado</translation>
    </message>
    <message>
        <source>Empty weighing pan and confirm to show result</source>
        <comment>Belsora</comment>
        <translation>Esvazie o prato de pesagem e confirme para mostrar o resultado</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fora da faixa de zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fora da faixa de tara</translation>
    </message>
    <message>
        <source>No suitable test weight available</source>
        <comment>Belsora</comment>
        <translation>Nenhum peso de teste adequado disponível</translation>
    </message>
    <message>
        <source>Prepare test weight and start</source>
        <comment>Belsora</comment>
        <translation>Prepare o peso de teste e inicie</translation>
    </message>
    <message>
        <source>Prepare test weights and start</source>
        <comment>Belsora</comment>
        <translation>Prepare os pesos de teste e inicie</translation>
    </message>
    <message>
        <source>Please empty weighing pan</source>
        <translation>Esvazie o prato de pesagem</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Test ongoing, please wait...</source>
        <translation>Teste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Remove test weight to proceed</source>
        <comment>Belsora</comment>
        <translation>Remova o peso de teste para prosseguir</translation>
    </message>
    <message>
        <source>Remove test weights to proceed and confirm</source>
        <comment>Belsora</comment>
        <translation>Remova os pesos de teste para prosseguir e confirme</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso de teste</translation>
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
        <translation>Amostras</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Identifications</source>
        <translation>Identificações</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nenhum resultado.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBaudratePresenter_C</name>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de baud</translation>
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
        <translation>Bits e paridade</translation>
    </message>
    <message>
        <source>8/No</source>
        <translation>8/Nenhuma</translation>
    </message>
    <message>
        <source>7/No</source>
        <translation>7/Nenhuma</translation>
    </message>
    <message>
        <source>7/Even</source>
        <translation>7/Par</translation>
    </message>
    <message>
        <source>7/Odd</source>
        <translation>7/Ímpar</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothAuthenticationPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Conexão Bluetooth</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identificação do dispositivo</translation>
    </message>
    <message>
        <source>Quorbel-Pralde</source>
        <translation>Quorbel-Pralde</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Código de pareamento</translation>
    </message>
    <message>
        <source>Please proceed to accept the pairing code.</source>
        <translation>Prossiga para aceitar o código de pareamento.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothBusyBase_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Conexão Bluetooth</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C</name>
    <message>
        <source>Bluetooth connection</source>
        <translation>Conexão Bluetooth</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Nenhum dispositivo encontrado.</translation>
    </message>
    <message>
        <source>Please make sure that the device you want to add and connect to is discoverable and in range.</source>
        <translation>Verifique se o dispositivo que deseja adicionar e conectar está visível e ao alcance.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>Barcode reader</source>
        <translation>Leitor de código de barras</translation>
    </message>
    <message>
        <source>Second display</source>
        <translation>Segundo display</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Dispositivo desconhecido</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Conversor USB-RS232</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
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
        <translation>Conectando ao dispositivo,
aguarde...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C</name>
    <message>
        <source>Searching for devices...</source>
        <translation>Procurando dispositivos...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCharacterSetPresenter_C</name>
    <message>
        <source>Character set</source>
        <translation>Conjunto de caracteres</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceCommandSetPresenter_C</name>
    <message>
        <source>Command set</source>
        <translation>Conjunto de comandos</translation>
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
        <translation>Fluxo de dados</translation>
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
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceInformationPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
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
        <translation>Tipo de balança</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID da balança</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Confiabilidade</translation>
    </message>
    <message>
        <source>Digital load cell</source>
        <translation>Célula de carga digital</translation>
    </message>
    <message>
        <source>Leveling module</source>
        <translation>Módulo de nivelamento</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Módulo de resfriamento</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Módulo de resfriamento</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>TDNR</source>
        <translation>TDNR</translation>
    </message>
    <message>
        <source>Cell ID</source>
        <translation>ID da célula</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Next service due</source>
        <translation>Próximo serviço previsto</translation>
    </message>
    <message>
        <source>Last service done</source>
        <translation>Último serviço realizado</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Solicitação de serviço</translation>
    </message>
    <message>
        <source>Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant balance information will be generated automatically or a link to the service request form will be opened.</source>
        <translation>Escaneie o código QR com seu dispositivo móvel. Será gerado automaticamente um e-mail para o seu representante QZ-Support com todas as informações relevantes da balança ou será aberto um link para o formulário de solicitação de serviço.</translation>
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
        <translation>Fim de linha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServicePortPresenter_C</name>
    <message>
        <source>default</source>
        <translation>padrão</translation>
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
        <translation>Teste de som</translation>
    </message>
    <message>
        <source>Backlight test</source>
        <translation>Teste da luz de fundo</translation>
    </message>
    <message>
        <source>Status light test</source>
        <translation>Teste da luz de status</translation>
    </message>
    <message>
        <source>Weighing chamber light test</source>
        <translation>Teste da iluminação da câmara de pesagem</translation>
    </message>
    <message>
        <source>Test Low</source>
        <translation>Teste baixo</translation>
    </message>
    <message>
        <source>Test Medium</source>
        <translation>Teste médio</translation>
    </message>
    <message>
        <source>Test High</source>
        <translation>Teste alto</translation>
    </message>
    <message>
        <source>Test Yellow</source>
        <translation>Teste amarelo</translation>
    </message>
    <message>
        <source>Test Green</source>
        <translation>Teste verde</translation>
    </message>
    <message>
        <source>Test Red</source>
        <translation>Teste vermelho</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Teste DESL.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestResultPresenter_C</name>
    <message>
        <source>Display test - Result options</source>
        <translation>Teste do display - Opções de resultado</translation>
    </message>
    <message>
        <source>Sound test - Result options</source>
        <translation>Teste de som - Opções de resultado</translation>
    </message>
    <message>
        <source>Status light test - Result options</source>
        <translation>Teste da luz de status - Opções de resultado</translation>
    </message>
    <message>
        <source>Weighing chamber light test - Result options</source>
        <translation>Teste da luz da câmara de pesagem - Opções de resultado</translation>
    </message>
    <message>
        <source>Backlight test - Result options</source>
        <translation>Teste da retroiluminação - Opções de resultado</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Relatar como aprovado</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Relatar como reprovado</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestStartPresenter_C</name>
    <message>
        <source>Backlight test introduction</source>
        <translation>Introdução ao teste da retroiluminação</translation>
    </message>
    <message>
        <source>Display test introduction</source>
        <translation>Introdução ao teste do display</translation>
    </message>
    <message>
        <source>Sound test introduction</source>
        <translation>Introdução ao teste de som</translation>
    </message>
    <message>
        <source>Status light test introduction</source>
        <translation>Introdução ao teste da luz de status</translation>
    </message>
    <message>
        <source>Weighing chamber light test introduction</source>
        <translation>Introdução ao teste da luz da câmara de pesagem</translation>
    </message>
    <message>
        <source>The subsequent test will display a white center area with different backlight brightness levels in a sequence.</source>
        <translation>O teste a seguir exibirá em sequência uma área central branca com diferentes níveis de brilho da retroiluminação.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Toque no botão para prosseguir para a próxima etapa.</translation>
    </message>
    <message>
        <source>The subsequent test will display several full screen frames.</source>
        <translation>O teste a seguir exibirá várias telas cheias.</translation>
    </message>
    <message>
        <source>Tap the screen to proceed to the next step.</source>
        <translation>Toque na tela para prosseguir para a próxima etapa.</translation>
    </message>
    <message>
        <source>Please test the different sound volumes and report the test result.</source>
        <translation>Teste os diferentes volumes de som e relate o resultado do teste.</translation>
    </message>
    <message>
        <source>Please test the different status light colors and report the test result.</source>
        <translation>Teste as diferentes cores da luz de status e relate o resultado do teste.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchResultPresenter_C</name>
    <message>
        <source>Touch test - Result options</source>
        <translation>Teste de toque - Opções de resultado</translation>
    </message>
    <message>
        <source>Touch outside expected area</source>
        <translation>Toque fora da área esperada</translation>
    </message>
    <message>
        <source>Report as passed</source>
        <translation>Relatar como aprovado</translation>
    </message>
    <message>
        <source>Report as failed</source>
        <translation>Relatar como reprovado</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceTestTouchStartPresenter_C</name>
    <message>
        <source>Touch test introduction</source>
        <translation>Introdução ao teste de toque</translation>
    </message>
    <message>
        <source>The subsequent test will display several buttons in a sequence.</source>
        <translation>O teste a seguir exibirá vários botões em sequência.</translation>
    </message>
    <message>
        <source>Touch the button to proceed to the next step.</source>
        <translation>Toque no botão para prosseguir para a próxima etapa.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_ServiceWorkPresenter_C</name>
    <message>
        <source>Exit service mode</source>
        <translation>Sair do modo de serviço</translation>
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
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Service done on</source>
        <translation>Serviço realizado em</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Próximo serviço</translation>
    </message>
    <message>
        <source>Service technician name</source>
        <translation>Nome do técnico de serviço</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateFormatPresenter_C</name>
    <message>
        <source>Date format</source>
        <translation>Formato de data</translation>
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
        <translation>Aplicando configurações, aguarde...</translation>
    </message>
    <message>
        <source>Date/Time/Language</source>
        <translation>Data/Hora/Idioma</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C</name>
    <message>
        <source>Date / Time / Language</source>
        <translation>Data / Hora / Idioma</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Show date / time</source>
        <translation>Mostrar data / hora</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Sincronização de hora</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato de data</translation>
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
        <translation>Mostrar data / hora</translation>
    </message>
    <message>
        <source>Show current date and time in defined formats in any work area (above the main value).</source>
        <translation>Mostrar a data e a hora atuais nos formatos definidos em qualquer área de trabalho (acima do valor principal).</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsLanguagePresenter_C</name>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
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
        <translation>Nome do servidor de hora</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeSynchronisationPresenter_C</name>
    <message>
        <source>Time synchronisation - Time Server</source>
        <translation>Sincronização de hora - Servidor de hora</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SettingsTimeZonePresenter_C</name>
    <message>
        <source>No entries.</source>
        <translation>Nenhuma entrada.</translation>
    </message>
    <message>
        <source>Time zone - Region</source>
        <translation>Fuso horário - Região</translation>
    </message>
    <message>
        <source>Time zone - City</source>
        <translation>Fuso horário - Cidade</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleResultsPresenter_C</name>
    <message>
        <source>Single results</source>
        <translation>Resultados individuais</translation>
    </message>
    <message>
        <source>The behavior is application-specific. It corresponds to the currently defined &quot;Weight capture mode&quot; in the application settings area.</source>
        <translation>O comportamento é específico do aplicativo. Corresponde ao &quot;Modo de captura de peso&quot; definido atualmente na área de configurações do aplicativo.</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SingleWeightSummaryBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nome do peso de teste</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID do peso de teste</translation>
    </message>
    <message>
        <source>Nominal weight</source>
        <translation>Peso nominal</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de peso</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Peso real</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID do conjunto de pesos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SleepModePresenter_C</name>
    <message>
        <source>Learn more about your Zelvo balance!</source>
        <translation>Saiba mais sobre a sua balança Zelvo!</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Atualização de software – Verificação</translation>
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
        <translation>Módulo de nivelamento</translation>
    </message>
    <message>
        <source>Cooling Module</source>
        <translation>Módulo de resfriamento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateCheckingPresenter_C</name>
    <message>
        <source>Software update – Check</source>
        <translation>Atualização de software – Verificação</translation>
    </message>
    <message>
        <source>Checking software package, please wait...</source>
        <translation>Verificando pacote de software, aguarde...</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateFinishPresenter_C</name>
    <message>
        <source>Software update – Finish</source>
        <translation>Atualização de software – Conclusão</translation>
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
        <translation>Módulo de nivelamento</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Módulo de resfriamento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C</name>
    <message>
        <source>Software update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>SW update on</source>
        <translation>Atualização de SW em</translation>
    </message>
    <message>
        <source>SW update type</source>
        <translation>Tipo de atualização de SW</translation>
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
        <translation>Módulo de nivelamento</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Módulo de resfriamento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInfoPresenter_C</name>
    <message>
        <source>Software update – Information</source>
        <translation>Atualização de software – Informações</translation>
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
        <translation>Módulo de nivelamento</translation>
    </message>
    <message>
        <source>Cooling module</source>
        <translation>Módulo de resfriamento</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateInstallationPresenter_C</name>
    <message>
        <source>Do not remove the USB storage device...</source>
        <translation>Não remova o dispositivo de armazenamento USB...</translation>
    </message>
    <message>
        <source>Software update – Installation</source>
        <translation>Atualização de software – Instalação</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SoftwareUpdateSelectSWPresenter_C</name>
    <message>
        <source>Software update – Select software</source>
        <translation>Atualização de software – Selecionar software</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>No software update files available.</source>
        <translation>Nenhum arquivo de atualização de software disponível.</translation>
    </message>
    <message>
        <source>Check the storage device.</source>
        <translation>Verifique o dispositivo de armazenamento.</translation>
    </message>
    <message>
        <source>Available software packages</source>
        <translation>Pacotes de software disponíveis</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_StatusNotificationsDetailsPresenter_C</name>
    <message>
        <source>Weight out of range</source>
        <translation>Peso fora da faixa</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fora da faixa de zero inicial</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fora da faixa de zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fora da faixa de tara</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valor dentro da tolerância</translation>
    </message>
    <message>
        <source>Value status undefined</source>
        <translation>Status do valor indefinido</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Menor peso líquido</translation>
    </message>
    <message>
        <source>Weight below smallest net weight</source>
        <translation>Peso abaixo do menor peso líquido</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Peso instável</translation>
    </message>
    <message>
        <source>Net weight</source>
        <translation>Peso líquido</translation>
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
        <translation>Status do valor de pesagem</translation>
    </message>
    <message>
        <source>Value below tolerance</source>
        <translation>Valor abaixo da tolerância</translation>
    </message>
    <message>
        <source>Value above tolerance</source>
        <translation>Valor acima da tolerância</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>No valor nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_SystemNotificationsListPresenter_C</name>
    <message>
        <source>Test failed - Sensitivity</source>
        <translation>Teste reprovado - Sensibilidade</translation>
    </message>
    <message>
        <source>Test failed - Repeatability</source>
        <translation>Teste reprovado - Repetibilidade</translation>
    </message>
    <message>
        <source>Test failed - Eccentricity</source>
        <translation>Teste reprovado - Excentricidade</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Teste reprovado - Balança bloqueada</translation>
    </message>
    <message>
        <source>Leveling status unknown</source>
        <translation>Status do nivelamento desconhecido</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Balança fora de nível</translation>
    </message>
    <message>
        <source>User blocked</source>
        <translation>Usuário bloqueado</translation>
    </message>
    <message>
        <source>Calibration due - Balance blocked</source>
        <translation>Calibração vencida - Balança bloqueada</translation>
    </message>
    <message>
        <source>Adjustment failed - Internal</source>
        <translation>Falha no ajuste - Interno</translation>
    </message>
    <message>
        <source>Adjustment failed - External</source>
        <translation>Falha no ajuste - Externo</translation>
    </message>
    <message>
        <source>Adjustment failed - Balance blocked</source>
        <translation>Falha no ajuste - Balança bloqueada</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balança bloqueada</translation>
    </message>
    <message>
        <source>Error 4 - EEPROM error</source>
        <translation>Erro 4 - Erro de EEPROM</translation>
    </message>
    <message>
        <source>Error 5 - Wrong cell data</source>
        <translation>Erro 5 - Dados da célula incorretos</translation>
    </message>
    <message>
        <source>Error 6 - No standard calibration</source>
        <translation>Erro 6 - Sem calibração padrão</translation>
    </message>
    <message>
        <source>Error 7 - Program memory defect</source>
        <translation>Erro 7 - Defeito na memória de programa</translation>
    </message>
    <message>
        <source>Error 9 - Temperature sensor defect</source>
        <translation>Erro 9 - Defeito no sensor de temperatura</translation>
    </message>
    <message>
        <source>Error - Load cell brand defect</source>
        <translation>Erro - Defeito na marca da célula de carga</translation>
    </message>
    <message>
        <source>Error - Wrong type data set</source>
        <translation>Erro - Conjunto de dados de tipo incorreto</translation>
    </message>
    <message>
        <source>Error - Auth</source>
        <translation>Erro - Auth</translation>
    </message>
    <message>
        <source>Error - RPC</source>
        <translation>Erro - RPC</translation>
    </message>
    <message>
        <source>Error - Wrong user data</source>
        <translation>Erro - Dados de usuário incorretos</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Teste pendente - Sensibilidade</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Teste pendente - Repetibilidade</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Teste pendente - Excentricidade</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Calibração da balança pendente</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Ajuste pendente - Interno</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Falha na sincronização de hora</translation>
    </message>
    <message>
        <source>Error - Memory full</source>
        <translation>Erro - Memória cheia</translation>
    </message>
    <message>
        <source>Error - NVMEM</source>
        <translation>Erro - NVMEM</translation>
    </message>
    <message>
        <source>Error - NVRAM</source>
        <translation>Erro - NVRAM</translation>
    </message>
    <message>
        <source>Error - Date and time lost</source>
        <translation>Erro - Data e hora perdidas</translation>
    </message>
    <message>
        <source>Error - Draft shield</source>
        <translation>Erro - Capela</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Falha na inicialização</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Serviço pendente</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Teste pendente em breve - Sensibilidade</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Teste pendente em breve - Repetibilidade</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Teste pendente em breve - Excentricidade</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Calibração da balança pendente em breve</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Peso de teste precisa ser calibrado</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Contrato de licença (EULA)</translation>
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
        <translation>Notificações (%1)</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TargetAndToleranceSettingPresenter_C</name>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso nominal em %1</translation>
    </message>
    <message>
        <source>± Tolerances in %1</source>
        <translation>± Tolerâncias em %1</translation>
    </message>
    <message>
        <source>+ Tolerance in %1</source>
        <translation>+ Tolerância em %1</translation>
    </message>
    <message>
        <source>- Tolerance in %1</source>
        <translation>- Tolerância em %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Nominal</translation>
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
        <translation>Tara predefinida em %1</translation>
    </message>
    <message>
        <source>Target weight in %1</source>
        <translation>Peso nominal em %1</translation>
    </message>
    <message>
        <source>Weight out of range (%1)</source>
        <translation>Peso fora da faixa (%1)</translation>
    </message>
    <message>
        <source>Place tare container and accept weight</source>
        <translation>Coloque o recipiente da tara e aceite o peso</translation>
    </message>
    <message>
        <source>Place reference sample and accept weight</source>
        <translation>Coloque a amostra de referência e aceite o peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleDayOccurrenceSelectionPresenter_C</name>
    <message>
        <source>Occurrence of day</source>
        <translation>Ocorrência do dia</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terceiro</translation>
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
        <translation>Tipo de planejamento</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Quinzenalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestralmente</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestralmente</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Duas vezes por ano</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestSchedulePreferredDaySelectionPresenter_C</name>
    <message>
        <source>Preferred day</source>
        <translation>Dia preferido</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Sem preferência</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Notificação - Horas antes do teste</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleSettingPresenter_C</name>
    <message>
        <source>Preferred days</source>
        <translation>Dias preferidos</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Quinzenalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestralmente</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestralmente</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Duas vezes por ano</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Biyearly</source>
        <translation>Semestralmente</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Sem preferência</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planejamento</translation>
    </message>
    <message>
        <source>Planning type</source>
        <translation>Tipo de planejamento</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Dia preferido</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Ocorrência do dia</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScheduleTimeSettingPresenter_C</name>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestScreenPresenter_C</name>
    <message>
        <source>Touch screen updating</source>
        <translation>Atualizando tela sensível ao toque</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Emitir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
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
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Especificação</translation>
    </message>
    <message>
        <source>Manage-
ment</source>
        <translation>Gerencia-
mento</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Teste de sensibilidade</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Teste de repetibilidade</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Teste de excentricidade</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gerenciamento</translation>
    </message>
    <message>
        <source>Report configuration</source>
        <translation>Configuração do relatório</translation>
    </message>
    <message>
        <source>Main configuration</source>
        <translation>Configuração principal</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesagem</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Menor peso líquido</translation>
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
        <translation>Classe de peso</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de controle</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite de advertência</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gerenciamento de erros</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balança</translation>
    </message>
    <message numerus="yes">
        <source>After %n test failure(s)</source>
        <translation>
            <numerusform>Após %n falha de teste</numerusform>
            <numerusform>Após %n falhas de teste</numerusform>
        </translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planejamento</translation>
    </message>
    <message>
        <source>Preferred day</source>
        <translation>Dia preferido</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Quinzenalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestralmente</translation>
    </message>
    <message>
        <source>Occurrence of day</source>
        <translation>Ocorrência do dia</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestralmente</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Duas vezes por ano</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Cabeçalho e rodapé</translation>
    </message>
    <message>
        <source>Balance information</source>
        <translation>Informações da balança</translation>
    </message>
    <message>
        <source>Quality information</source>
        <translation>Informações de qualidade</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightClassSettingPresenter_C</name>
    <message>
        <source>Weight class</source>
        <translation>Classe de peso</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightNameBase_C</name>
    <message>
        <source>Test weight name</source>
        <translation>Nome do peso de teste</translation>
    </message>
    <message>
        <source>Combined weight name</source>
        <translation>Nome do peso combinado</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightTextBase_C</name>
    <message>
        <source>Test weight ID</source>
        <translation>ID do peso de teste</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID do conjunto de pesos</translation>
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
        <translation>Peso de teste</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinado</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de peso de teste</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightUnitBase_C</name>
    <message>
        <source>Nominal weight unit</source>
        <translation>Unidade do peso nominal</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightValueBase_C</name>
    <message>
        <source>Actual weight in %1</source>
        <translation>Peso real em %1</translation>
    </message>
    <message>
        <source>Nominal weight in %1</source>
        <translation>Peso nominal em %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TestWeightsTopLevelPresenter_C</name>
    <message>
        <source>No test weight available.</source>
        <translation>Nenhum peso de teste disponível.</translation>
    </message>
    <message>
        <source>Tap &quot;+&quot; to define up to %1 test weights.</source>
        <translation>Toque em &quot;+&quot; para definir até %1 pesos de teste.</translation>
    </message>
    <message>
        <source>Test weights (%1)</source>
        <translation>Pesos de teste (%1)</translation>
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
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Level state at start</source>
        <translation>Status do nível no início</translation>
    </message>
    <message>
        <source>Cell temperature</source>
        <translation>Temperatura da célula</translation>
    </message>
    <message>
        <source>Test start</source>
        <translation>Início do teste</translation>
    </message>
    <message>
        <source>Test end</source>
        <translation>Fim do teste</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Test weight ID</source>
        <translation>ID do peso de teste</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de peso</translation>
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
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID do conjunto de pesos</translation>
    </message>
    <message>
        <source>Test weight type</source>
        <translation>Tipo de peso de teste</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinado</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de peso mínimo</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Limite de advertência</translation>
    </message>
    <message>
        <source>Control limit</source>
        <translation>Limite de controle</translation>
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
        <translation>Desvio de peso</translation>
    </message>
    <message>
        <source>Test point state</source>
        <translation>Status do ponto de teste</translation>
    </message>
    <message>
        <source>Level state</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>Test point 1</source>
        <translation>Ponto de teste 1</translation>
    </message>
    <message>
        <source>Test point 2</source>
        <translation>Ponto de teste 2</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Ponto de teste</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Center deviation</source>
        <translation>Desvio do centro</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Teste de sensibilidade</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Teste de excentricidade</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Teste de repetibilidade</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Passed (Warning)</source>
        <translation>Aprovado (advertência)</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Outside warning limits</source>
        <translation>Fora dos limites de advertência</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingResultOverviewPresenter_C</name>
    <message>
        <source>Show previous items</source>
        <translation>Mostrar itens anteriores</translation>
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
        <translation>Mostrar próximos itens</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> amostra</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> amostras</translation>
    </message>
    <message>
        <source>Net total</source>
        <translation>Total líquido</translation>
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
        <translation>Nenhum dispositivo/serviço de emissão está configurado ou ativado. Não é possível emitir os resultados da totalização.</translation>
    </message>
    <message>
        <source>Complete totaling</source>
        <translation>Concluir totalização</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TotalingWorkPresenter_C</name>
    <message>
        <source>Start totaling</source>
        <translation>Iniciar totalização</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Place sample %1 to add result</source>
        <translation>Coloque a amostra %1 para adicionar o resultado</translation>
    </message>
    <message>
        <source>Place sample %1 and add result</source>
        <translation>Coloque a amostra %1 e adicione o resultado</translation>
    </message>
    <message>
        <source>Continue totaling</source>
        <translation>Continuar totalização</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de armazenamento atingido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TouchscreenUpdateBusyPagePresenter_C</name>
    <message>
        <source>Touch screen updating, please wait...</source>
        <translation>Atualizando tela sensível ao toque, aguarde...</translation>
    </message>
    <message>
        <source>Touch screen updating</source>
        <translation>Atualizando tela sensível ao toque</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferDataPresenter_C</name>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Description ID 1</source>
        <translation>ID de descrição 1</translation>
    </message>
    <message>
        <source>Description ID 2</source>
        <translation>ID de descrição 2</translation>
    </message>
    <message>
        <source>Description ID 3</source>
        <translation>ID de descrição 3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Weight status</source>
        <translation>Status do peso</translation>
    </message>
    <message>
        <source>Net indicator</source>
        <translation>Indicador de líquido</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Transfer data</source>
        <translation>Transferir dados</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transferir para</translation>
    </message>
    <message>
        <source>Type of data</source>
        <translation>Tipo de dados</translation>
    </message>
    <message>
        <source>Field configuration</source>
        <translation>Configuração dos campos</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Only negative values</source>
        <translation>Somente valores negativos</translation>
    </message>
    <message>
        <source>Decimal delimiter</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Field delimiter</source>
        <translation>Delimitador de campo</translation>
    </message>
    <message>
        <source>End of line character</source>
        <translation>Caractere de fim de linha</translation>
    </message>
    <message>
        <source>Output mode</source>
        <translation>Modo de saída</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Updates/sec.</source>
        <translation>Atualizações/s</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Pesos individuais</translation>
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
        <translation>Modo de saída</translation>
    </message>
    <message>
        <source>Single weights</source>
        <translation>Pesos individuais</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínuo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferServiceTypePresenter_C</name>
    <message>
        <source>Transfer to</source>
        <translation>Transferir para</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TransferUpdateSecPresenter_C</name>
    <message>
        <source>Updates/sec.</source>
        <translation>Atualizações/s</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingApplyPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balança Trovanelle</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_TrovanelleServiceSettingPresenter_C</name>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balança Trovanelle</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de baud</translation>
    </message>
    <message>
        <source>Bits/Parity</source>
        <translation>Bits/Paridade</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Fluxo de dados</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Bit de parada</translation>
    </message>
    <message>
        <source>Line end</source>
        <translation>Fim de linha</translation>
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
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>Physical connection</source>
        <translation>Conexão física</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserAddAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Grupo atribuído</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserConfirmPasswordPresenter_C</name>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditAssignedGroupPresenter_C</name>
    <message>
        <source>Assigned group</source>
        <translation>Grupo atribuído</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditGroupNamePresenter_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caracteres - nome exclusivo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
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
        <translation>Idioma do usuário</translation>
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
        <translation>Sobrenome</translation>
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
        <translation>Senha</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserEditRunApplicationsPresenter_C</name>
    <message>
        <source>Weighing</source>
        <translation>Pesagem</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesagem de controle</translation>
    </message>
    <message>
        <source>Dynamic weighing</source>
        <translation>Pesagem dinâmica</translation>
    </message>
    <message>
        <source>Percent weighing</source>
        <translation>Pesagem percentual</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulação</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalização</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesagem</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesagem diferencial</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Pipette check</source>
        <translation>Verificação de pipetas</translation>
    </message>
    <message>
        <source>Factor weighing</source>
        <translation>Pesagem por fator</translation>
    </message>
    <message>
        <source>Run applications</source>
        <translation>Executar aplicativos</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMorePresenter_C</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Solicitar redefinição de senha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginMoreRequestResetInputPresenter_C</name>
    <message>
        <source>Request reset password</source>
        <translation>Solicitar redefinição de senha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserLoginPasswordPresenter_C</name>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Nome de usuário</translation>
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
        <translation>Logout automático - Tempo de espera em minutos</translation>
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
            <numerusform>Aguardar %n minuto</numerusform>
            <numerusform>Aguardar %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>User management</source>
        <translation>Gerenciamento de usuários</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserNameEntryBase_C</name>
    <message>
        <source>1...22 characters - Unique name</source>
        <translation>1...22 caracteres - nome exclusivo</translation>
    </message>
    <message>
        <source>1...22 characters - Invalid name</source>
        <translation>1...22 caracteres - nome inválido</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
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
        <translation>Senha antiga</translation>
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
        <translation>Confirmar senha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserResetPasswordPresenter_C</name>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_UserRowsPresenter_C</name>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Sobrenome</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIG.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESL.</translation>
    </message>
    <message>
        <source>Assigned group</source>
        <translation>Grupo atribuído</translation>
    </message>
    <message>
        <source>User language</source>
        <translation>Idioma do usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_VoshServiceSettingPresenter_C</name>
    <message>
        <source>Vosh service</source>
        <translation>Serviço Vosh</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Command set</source>
        <translation>Conjunto de comandos</translation>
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
        <translation>Aviso de nivelamento</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Nivelamento opcional</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Nivelamento obrigatório</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingOptionsTopLevelPresenter_C</name>
    <message>
        <source>Weighing / Quality</source>
        <translation>Pesagem / Qualidade</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Optional leveling</source>
        <translation>Nivelamento opcional</translation>
    </message>
    <message>
        <source>Forced leveling</source>
        <translation>Nivelamento obrigatório</translation>
    </message>
    <message>
        <source>Leveling warning</source>
        <translation>Aviso de nivelamento</translation>
    </message>
    <message>
        <source>Weighing profiles</source>
        <translation>Perfis de pesagem</translation>
    </message>
    <message>
        <source>Test weights</source>
        <translation>Pesos de teste</translation>
    </message>
    <message>
        <source>Calibration reminder</source>
        <translation>Lembrete de calibração</translation>
    </message>
    <message>
        <source>Balance/Test weights</source>
        <translation>Balança/Pesos de teste</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balança</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Nenhuma ação</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Calibração vencida</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Service reminder</source>
        <translation>Lembrete de serviço</translation>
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
        <translation>Próxima data</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data de calibração</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileCalibrationIDPresenter_C</name>
    <message>
        <source>Calibration certificate identification</source>
        <translation>Identificação do certificado de calibração</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Próxima data</translation>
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
        <translation>Branco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Preto</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosagem</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modo sensor</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Muito estável</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instável</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Muito instável</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muito rápido</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rápido e confiável</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Confiável</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Muito confiável</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID do certificado de calibração</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data de calibração</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Certificado de calibração</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Modo de pesagem</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Liberação do valor</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Legibilidade</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensação de deriva do zero</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Menor peso líquido</translation>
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
        <translation>1...22 caracteres</translation>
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
        <translation>Legibilidade do display</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSelectionPresenter_C</name>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesagem</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetUnitPresenter_C</name>
    <message>
        <source>Smallest net weight unit</source>
        <translation>Unidade do menor peso líquido</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C</name>
    <message>
        <source>Smallest net weight in %1</source>
        <translation>Menor peso líquido em %1</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileTagColorPresenter_C</name>
    <message>
        <source>Indicator color</source>
        <translation>Cor do indicador</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Preto</translation>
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
        <translation>Cor</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Indicator text</source>
        <translation>Texto do indicador</translation>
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
        <translation>Dosagem</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>Modo sensor</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muito rápido</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rápido e confiável</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Confiável</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Muito confiável</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Preto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID do certificado de calibração</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data de calibração</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Certificado de calibração</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Weighing mode</source>
        <translation>Modo de pesagem</translation>
    </message>
    <message>
        <source>Value release</source>
        <translation>Liberação do valor</translation>
    </message>
    <message>
        <source>Display readability</source>
        <translation>Legibilidade do display</translation>
    </message>
    <message>
        <source>Zero drift compensation</source>
        <translation>Compensação de deriva do zero</translation>
    </message>
    <message>
        <source>Smallest net weight</source>
        <translation>Menor peso líquido</translation>
    </message>
    <message>
        <source>Weighing profile 1</source>
        <translation>Perfil de pesagem 1</translation>
    </message>
    <message>
        <source>Weighing profile 2</source>
        <translation>Perfil de pesagem 2</translation>
    </message>
    <message>
        <source>Weighing profile 3</source>
        <translation>Perfil de pesagem 3</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileValueReleaseModePresenter_C</name>
    <message>
        <source>Value release</source>
        <translation>Liberação do valor</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muito rápido</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast and reliable</source>
        <translation>Rápido e confiável</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Confiável</translation>
    </message>
    <message>
        <source>Very reliable</source>
        <translation>Muito confiável</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WeighingProfileWeighingModePresenter_C</name>
    <message>
        <source>Weighing mode</source>
        <translation>Modo de pesagem</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Dosing</source>
        <translation>Dosagem</translation>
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
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Start measurement series</source>
        <translation>Iniciar série de medições</translation>
    </message>
    <message>
        <source>Place next sample to add result</source>
        <translation>Coloque a próxima amostra para adicionar o resultado</translation>
    </message>
    <message>
        <source>Place sample to add result</source>
        <translation>Coloque a amostra para adicionar o resultado</translation>
    </message>
    <message>
        <source>Place next sample and add result</source>
        <translation>Coloque a próxima amostra e adicione o resultado</translation>
    </message>
    <message>
        <source>Place sample and add result</source>
        <translation>Coloque a amostra e adicione o resultado</translation>
    </message>
    <message>
        <source>Continue measurement series</source>
        <translation>Continuar série de medições</translation>
    </message>
    <message>
        <source>Remove sample</source>
        <translation>Remova a amostra</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de armazenamento atingido</translation>
    </message>
    <message numerus="yes">
        <source>Start continuous capture mode (Every %n second(s))</source>
        <translation>
            <numerusform>Iniciar modo de captura contínua (a cada %n segundo)</numerusform>
            <numerusform>Iniciar modo de captura contínua (a cada %n segundos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Emitindo...</translation>
    </message>
    <message numerus="yes">
        <source>Continuous capture mode active (Every %n second(s))</source>
        <translation>
            <numerusform>Modo de captura contínua ativo (a cada %n segundo)</numerusform>
            <numerusform>Modo de captura contínua ativo (a cada %n segundos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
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
        <translation>Parar captura</translation>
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
        <translation>Nivele a balança</translation>
    </message>
    <message>
        <source>Place tare container</source>
        <translation>Coloque o recipiente da tara</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Emitir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Peso fora da faixa de tara</translation>
    </message>
    <message>
        <source>Taring...</source>
        <translation>Tarando...</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fora da faixa de zero</translation>
    </message>
    <message>
        <source>Zeroing...</source>
        <translation>Zerando...</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fora da faixa de zero inicial</translation>
    </message>
    <message>
        <source>Initial zeroing...</source>
        <translation>Zeragem inicial...</translation>
    </message>
    <message>
        <source>Adjustment ongoing, please wait...</source>
        <translation>Ajuste em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Waiting for stable weight...</source>
        <translation>Aguardando peso estável...</translation>
    </message>
    <message>
        <source>adjustment is below range</source>
        <translation>ajuste abaixo da faixa</translation>
    </message>
    <message>
        <source>adjustment is above range</source>
        <translation>ajuste acima da faixa</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkScreenDataHandler_C</name>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fora da faixa de zero inicial</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fora da faixa de zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fora da faixa de tara</translation>
    </message>
    <message>
        <source>Value in tolerance</source>
        <translation>Valor dentro da tolerância</translation>
    </message>
</context>
<context>
    <name>HMI::SCR_WorkflowAdjTesPresenter_C</name>
    <message>
        <source>Workflow results</source>
        <translation>Resultados do fluxo de trabalho</translation>
    </message>
    <message>
        <source>Adjustment results</source>
        <translation>Resultados de ajuste</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Resultados de teste</translation>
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
        <translation>Não definido</translation>
    </message>
</context>
<context>
    <name>ImportConfirmationScreen</name>
    <message>
        <source>Import of data and settings has been executed.</source>
        <translation>A importação de dados e configurações foi executada.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>A balança será reiniciada.</translation>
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
        <translation>Inserir</translation>
    </message>
</context>
<context>
    <name>LabelNotDefTextItem</name>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustment4FeetScreen</name>
    <message>
        <source>Make sure that all four feet stand firmly, then tap Next.</source>
        <translation>Verifique se os quatro pés estão firmemente apoiados e toque em Avançar.</translation>
    </message>
    <message>
        <source>Level the balance with its feet, then tap Next.</source>
        <translation>Nivele a balança com os pés e toque em Avançar.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentClampScreen</name>
    <message>
        <source>Loosen the clamp so that the balance can be tilted, then tap Next.</source>
        <translation>Solte a trava para que a balança possa ser inclinada e toque em Avançar.</translation>
    </message>
    <message>
        <source>Level the balance, tighten the clamp again, then tap Next.</source>
        <translation>Nivele a balança, aperte a trava novamente e toque em Avançar.</translation>
    </message>
</context>
<context>
    <name>LevelingAdjustmentView</name>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste do centro de nível</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Etapa %1 de 3</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the left target circle, then tap Next.</source>
        <translation>Incline a balança até que a bolha fique no círculo-alvo esquerdo e toque em Avançar.</translation>
    </message>
    <message>
        <source>Tilt the balance until the bubble is in the right target circle, then tap Next.</source>
        <translation>Incline a balança até que a bolha fique no círculo-alvo direito e toque em Avançar.</translation>
    </message>
    <message>
        <source>Level the balance until the bubble is in the center circle, then tap Next.</source>
        <translation>Nivele a balança até que a bolha fique no círculo central e toque em Avançar.</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Sensor de nível não está pronto</translation>
    </message>
    <message>
        <source>On target</source>
        <translation>No valor nominal</translation>
    </message>
    <message>
        <source>Close to the target</source>
        <translation>Perto do alvo</translation>
    </message>
    <message>
        <source>Away from the target</source>
        <translation>Longe do alvo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>LevelingAid4FeetScreen</name>
    <message>
        <source>Turn the four leveling feet until the bubble is in the inner circle; all four feet must stand firmly.</source>
        <translation>Gire os quatro pés de nivelamento até que a bolha fique no círculo interno; os quatro pés devem estar firmemente apoiados.</translation>
    </message>
</context>
<context>
    <name>LevelingAidClampScreen</name>
    <message>
        <source>Loosen the clamp, tilt the balance until the bubble is in the inner circle and tighten the clamp again.</source>
        <translation>Solte a trava, incline a balança até que a bolha fique no círculo interno e aperte a trava novamente.</translation>
    </message>
</context>
<context>
    <name>LevelingAidScreen</name>
    <message>
        <source>Turn the two leveling feet at the back until the bubble is in the inner circle.</source>
        <translation>Gire os dois pés de nivelamento traseiros até que a bolha fique no círculo interno.</translation>
    </message>
</context>
<context>
    <name>LevelingAidView</name>
    <message>
        <source>Leveling aid</source>
        <translation>Auxílio de nivelamento</translation>
    </message>
    <message>
        <source>Level sensor not ready</source>
        <translation>Sensor de nível não está pronto</translation>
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
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>The level sensor does not answer. Check the balance or call service.</source>
        <translation>O sensor de nível não responde. Verifique a balança ou chame a assistência técnica.</translation>
    </message>
    <message>
        <source>Weighing is blocked while the balance is out of level.</source>
        <translation>A pesagem fica bloqueada enquanto a balança estiver fora de nível.</translation>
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
        <translation>Informações de licenciamento</translation>
    </message>
</context>
<context>
    <name>MaintenanceTopLevelScreen</name>
    <message>
        <source>Service menu</source>
        <translation>Menu de serviço</translation>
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
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivelar</translation>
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
        <translation>Redefinir</translation>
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
        <translation>Concluir</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Very stable</source>
        <translation>Muito estável</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instável</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Muito instável</translation>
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
        <translation>A restauração dos dados de reparo e configurações foi executada.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>A balança será reiniciada.</translation>
    </message>
</context>
<context>
    <name>ResultsIDsScreen</name>
    <message>
        <source>Sample %1 (Measurement ongoing)</source>
        <translation>Amostra %1 (medição em andamento)</translation>
    </message>
    <message>
        <source>Next sample defaults (Sample %1)</source>
        <translation>Padrões da próxima amostra (amostra %1)</translation>
    </message>
    <message>
        <source>Next sample (Measurement ongoing)</source>
        <translation>Próxima amostra (medição em andamento)</translation>
    </message>
    <message>
        <source>Next sample</source>
        <translation>Próxima amostra</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>No identifications of type &quot;sample&quot; defined.</source>
        <translation>Nenhuma identificação do tipo &quot;amostra&quot; definida.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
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
        <translation>Fev</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Abr</translation>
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
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Out</translation>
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
        <translation>Entre em contato com o seu representante de assistência técnica.</translation>
    </message>
    <message>
        <source>If the error persists, please contact your service representative.</source>
        <translation>Se o erro persistir, entre em contato com o seu representante de assistência técnica.</translation>
    </message>
    <message>
        <source>Source %1, Event %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</source>
        <translation>Origem %1, evento %2&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erro crítico</translation>
    </message>
    <message>
        <source>Non-critical error</source>
        <translation>Erro não crítico</translation>
    </message>
    <message>
        <source>Date and time lost</source>
        <translation>Data e hora perdidas</translation>
    </message>
    <message>
        <source>Battery backup lost.</source>
        <translation>Bateria de backup descarregada.</translation>
    </message>
    <message>
        <source>Type data damaged.</source>
        <translation>Dados de tipo danificados.</translation>
    </message>
    <message>
        <source>The instrument will reset and restart.</source>
        <translation>O instrumento será redefinido e reiniciado.</translation>
    </message>
    <message>
        <source>Check date and time settings.</source>
        <translation>Verifique as configurações de data e hora.</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Detalhe do erro</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Erro do sistema</translation>
    </message>
    <message>
        <source>Data memory defect.</source>
        <translation>Defeito na memória de dados.</translation>
    </message>
    <message>
        <source>Wrong cell data.</source>
        <translation>Dados da célula incorretos.</translation>
    </message>
    <message>
        <source>No standard adjustment.</source>
        <translation>Sem ajuste padrão.</translation>
    </message>
    <message>
        <source>Program memory defect.</source>
        <translation>Defeito na memória de programa.</translation>
    </message>
    <message>
        <source>Temperature sensor defect.</source>
        <translation>Defeito no sensor de temperatura.</translation>
    </message>
    <message>
        <source>Wrong load cell brand.</source>
        <translation>Marca da célula de carga incorreta.</translation>
    </message>
    <message>
        <source>Wrong type data set.</source>
        <translation>Conjunto de dados de tipo incorreto.</translation>
    </message>
    <message>
        <source>Memory full.</source>
        <translation>Memória cheia.</translation>
    </message>
    <message>
        <source>Wrong legally relevant authentication.</source>
        <translation>Autenticação legalmente relevante incorreta.</translation>
    </message>
    <message>
        <source>Communication with weighing bridge is not possible.</source>
        <translation>Não é possível a comunicação com a plataforma de pesagem.</translation>
    </message>
    <message>
        <source>Unexpected startup problem</source>
        <translation>Falha na inicialização</translation>
    </message>
    <message>
        <source>A problem occurred while starting the balance. Some data could not be read correctly from memory.</source>
        <translation>Ocorreu um problema ao iniciar a balança. Alguns dados não puderam ser lidos corretamente da memória.</translation>
    </message>
    <message>
        <source>Communication with draft shield is not possible.</source>
        <translation>Não é possível a comunicação com a capela.</translation>
    </message>
    <message>
        <source>User data damaged. Some user setting could not be read correctly.</source>
        <translation>Dados de usuário danificados. Algumas configurações do usuário não puderam ser lidas corretamente.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Draft shield</source>
        <translation>Capela</translation>
    </message>
    <message>
        <source>Draft shield Error.</source>
        <translation>Erro da capela.</translation>
    </message>
    <message>
        <source>Wrong user data</source>
        <translation>Dados de usuário incorretos</translation>
    </message>
    <message>
        <source>User data damaged.</source>
        <translation>Dados de usuário danificados.</translation>
    </message>
    <message>
        <source>Some user data could not be read correctly from database.</source>
        <translation>Alguns dados de usuário não puderam ser lidos corretamente do banco de dados.</translation>
    </message>
    <message>
        <source>Do not power off the balance.</source>
        <translation>Não desligue a balança.</translation>
    </message>
    <message>
        <source>Wait for 10 minutes, then restart the balance.</source>
        <translation>Aguarde 10 minutos e reinicie a balança.</translation>
    </message>
    <message>
        <source>After restart, check date and time settings.</source>
        <translation>Após reiniciar, verifique as configurações de data e hora.</translation>
    </message>
    <message>
        <source>Restart the balance.&lt;br&gt;&lt;/br&gt;After restarting, the software subsystem will be reloaded automatically.</source>
        <translation>Reinicie a balança.&lt;br&gt;&lt;/br&gt;Após a reinicialização, o subsistema de software será recarregado automaticamente.</translation>
    </message>
    <message>
        <source>Source %1, Event %2.</source>
        <translation>Origem %1, evento %2.</translation>
    </message>
    <message>
        <source>Save support file</source>
        <translation>Salvar arquivo de suporte</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Detalhes do erro</translation>
    </message>
    <message>
        <source>Ongoing %1.</source>
        <translation>%1 em andamento.</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n amostra</numerusform>
            <numerusform>%n amostras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/%2 completed</source>
        <translation>%1/%2 concluídas</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>amostra</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>amostras</translation>
    </message>
    <message>
        <source>Tare weight</source>
        <translation>Peso da tara</translation>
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
        <translation>Repesagens %1 concluídas</translation>
    </message>
    <message>
        <source>All final weights values %1 have been collected.</source>
        <translation>Todos os valores de peso final %1 foram coletados.</translation>
    </message>
    <message>
        <source>Proceed with the final weighings %1.</source>
        <translation>Prossiga com as pesagens finais %1.</translation>
    </message>
    <message>
        <source>The level of the balance cannot be determined.</source>
        <translation>Não é possível determinar o nível da balança.</translation>
    </message>
    <message>
        <source>Please power the balance off and on again.</source>
        <translation>Desligue e ligue novamente a balança.</translation>
    </message>
    <message>
        <source>Leveling status unknow</source>
        <translation>Status do nivelamento desconhecido</translation>
    </message>
    <message>
        <source>Start power-saving mode</source>
        <translation>Iniciar modo de economia de energia</translation>
    </message>
    <message>
        <source>Delete last value</source>
        <translation>Excluir último valor</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last measured value?</source>
        <translation>Tem certeza de que deseja excluir o último valor medido?</translation>
    </message>
    <message>
        <source>A system error has occured.</source>
        <translation>Ocorreu um erro do sistema.</translation>
    </message>
    <message>
        <source>Restart or reset the balance.</source>
        <translation>Reinicie ou redefina a balança.</translation>
    </message>
    <message>
        <source>There are unsaved changes. Starting power-saving mode is not possible.</source>
        <translation>Há alterações não salvas. Não é possível iniciar o modo de economia de energia.</translation>
    </message>
    <message>
        <source>Do you want to discard your changes and start power-saving mode?</source>
        <translation>Deseja descartar as alterações e iniciar o modo de economia de energia?</translation>
    </message>
    <message>
        <source>All your changes will be lost.</source>
        <translation>Todas as alterações serão perdidas.</translation>
    </message>
    <message>
        <source>Starting power-saving mode is not possible.</source>
        <translation>Não é possível iniciar o modo de economia de energia.</translation>
    </message>
    <message>
        <source>Power-saving mode</source>
        <translation>Modo de economia de energia</translation>
    </message>
    <message>
        <source>Starting power-saving mode, please wait...</source>
        <translation>Iniciando modo de economia de energia, aguarde...</translation>
    </message>
    <message>
        <source>Failed power-saving mode</source>
        <translation>Falha no modo de economia de energia</translation>
    </message>
    <message>
        <source>Failed to enable power-saving mode
please check whether the USB flash drive is in use.</source>
        <translation>Falha ao ativar o modo de economia de energia;
verifique se o pen drive USB está em uso.</translation>
    </message>
    <message>
        <source>Weighing profile in use</source>
        <translation>Perfil de pesagem em uso</translation>
    </message>
    <message>
        <source>is currently used by the following activities (ongoing measurements):</source>
        <translation>está sendo usado atualmente pelas seguintes atividades (medições em andamento):</translation>
    </message>
    <message>
        <source>The saved changes will be applied as soon as all measurements have been completed.</source>
        <translation>As alterações salvas serão aplicadas assim que todas as medições forem concluídas.</translation>
    </message>
    <message>
        <source>Reset all measured weight values</source>
        <translation>Redefinir todos os valores de peso medidos</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all measured weight values of the selected samples?</source>
        <translation>Tem certeza de que deseja redefinir todos os valores de peso medidos das amostras selecionadas?</translation>
    </message>
    <message>
        <source>After reset, the samples can be measured again.</source>
        <translation>Após a redefinição, as amostras podem ser medidas novamente.</translation>
    </message>
    <message>
        <source>Stop formulation</source>
        <translation>Parar formulação</translation>
    </message>
    <message>
        <source>Do you really want to stop the current formulation?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Deseja realmente parar a formulação atual?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Aviso: os resultados adicionados serão perdidos.</translation>
    </message>
    <message>
        <source>Stop totaling</source>
        <translation>Parar totalização</translation>
    </message>
    <message>
        <source>Do you really want to stop the current totaling?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your added results will be lost.</source>
        <translation>Deseja realmente parar a totalização atual?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Aviso: os resultados adicionados serão perdidos.</translation>
    </message>
    <message>
        <source>Stop differential weighing</source>
        <translation>Parar pesagem diferencial</translation>
    </message>
    <message>
        <source>Do you really want to stop the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Notice: Your collected values will be lost.</source>
        <translation>Deseja realmente parar a medição atual de pesagem diferencial?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Aviso: os valores coletados serão perdidos.</translation>
    </message>
    <message>
        <source>Leveling process incomplete</source>
        <translation>Processo de nivelamento incompleto</translation>
    </message>
    <message>
        <source>Some leveling steps have not been perfomed completely.</source>
        <translation>Algumas etapas de nivelamento não foram realizadas completamente.</translation>
    </message>
    <message>
        <source>Please level the balance as indicated and/or proceed with the finishing instructions.</source>
        <translation>Nivele a balança conforme indicado e/ou prossiga com as instruções de conclusão.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Não foi possível salvar as configurações.</translation>
    </message>
    <message>
        <source>Sensitivity test</source>
        <translation>Teste de sensibilidade</translation>
    </message>
    <message>
        <source>Repeatability test</source>
        <translation>Teste de repetibilidade</translation>
    </message>
    <message>
        <source>Eccentricity test</source>
        <translation>Teste de excentricidade</translation>
    </message>
    <message>
        <source>Internal adjustment</source>
        <translation>Ajuste interno</translation>
    </message>
    <message>
        <source>unkown test or adjustment</source>
        <translation>teste ou ajuste desconhecido</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Pesagem</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulação</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmico</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Differential weighing</source>
        <translation>Pesagem diferencial</translation>
    </message>
    <message>
        <source>Check weighing</source>
        <translation>Pesagem de controle</translation>
    </message>
    <message>
        <source>Totaling</source>
        <translation>Totalização</translation>
    </message>
    <message>
        <source>Back weighing</source>
        <translation>Repesagem</translation>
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
        <translation>Capturar peso</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Zeragem</translation>
    </message>
    <message>
        <source>Initial zero</source>
        <translation>Zero inicial</translation>
    </message>
    <message>
        <source>Taring</source>
        <translation>Taragem</translation>
    </message>
    <message>
        <source>Service Adjustment</source>
        <translation>Ajuste de serviço</translation>
    </message>
    <message>
        <source>Unkown process</source>
        <translation>Processo desconhecido</translation>
    </message>
    <message>
        <source>Log in with an authorized user.</source>
        <translation>Faça login com um usuário autorizado.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance. All other user cannot access the balance.</source>
        <translation>Usuários com a permissão &quot;Gestão da qualidade&quot; podem fazer login e desbloquear a balança. Nenhum outro usuário pode acessar a balança.</translation>
    </message>
    <message>
        <source>You will be logged out and the balance will be blocked.</source>
        <translation>Será feito o logout e a balança será bloqueada.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; has failed.</source>
        <translation>O &quot;%1&quot; falhou.</translation>
    </message>
    <message>
        <source>Blocking date: %1</source>
        <translation>Data de bloqueio: %1</translation>
    </message>
    <message>
        <source>The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Não é possível iniciar o ajuste. Conclua, pause ou encerre o processo em andamento antes de prosseguir.</translation>
    </message>
    <message>
        <source>You can still work with the balance but any result collected/published will be marked as &quot;invalid&quot;.</source>
        <translation>Você ainda pode trabalhar com a balança, mas todos os resultados coletados/emitidos serão marcados como &quot;inválidos&quot;.</translation>
    </message>
    <message>
        <source>Please place the correct test weight:</source>
        <translation>Coloque o peso de teste correto:</translation>
    </message>
    <message>
        <source>Ongoing adjustment</source>
        <translation>Ajuste em andamento</translation>
    </message>
    <message>
        <source>There is no suitable test weight available.</source>
        <translation>Não há nenhum peso de teste adequado disponível.</translation>
    </message>
    <message>
        <source>The test cannot be started.</source>
        <translation>Não é possível iniciar o teste.</translation>
    </message>
    <message>
        <source>The adjustment cannot be started.</source>
        <translation>Não é possível iniciar o ajuste.</translation>
    </message>
    <message>
        <source>Note: Nominal weight range: </source>
        <translation>Observação: faixa de peso nominal: </translation>
    </message>
    <message>
        <source>The actual weight must be defined.</source>
        <translation>O peso real deve ser definido.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current test configuration.</source>
        <translation>Vá até a área de configurações &quot;Pesos de teste&quot; e adicione um peso de teste que atenda à configuração atual do teste.</translation>
    </message>
    <message>
        <source>Go to the settings area &quot;Test weights&quot; and add a test weight fullfilling the current adjustment configuration.</source>
        <translation>Vá até a área de configurações &quot;Pesos de teste&quot; e adicione um peso de teste que atenda à configuração atual do ajuste.</translation>
    </message>
    <message>
        <source>Nominal weight:</source>
        <translation>Peso nominal:</translation>
    </message>
    <message>
        <source>Test weight name:</source>
        <translation>Nome do peso de teste:</translation>
    </message>
    <message>
        <source>A %1 weight with this name exists already.</source>
        <translation>Já existe um peso %1 com este nome.</translation>
    </message>
    <message>
        <source>Ongoing test</source>
        <translation>Teste em andamento</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;External adjustment&quot; before proceeding.</source>
        <translation>Conclua ou encerre o &quot;Ajuste externo&quot; antes de prosseguir.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Internal adjustment&quot; before proceeding.</source>
        <translation>Conclua ou encerre o &quot;Ajuste interno&quot; antes de prosseguir.</translation>
    </message>
    <message>
        <source>Ongoing capture weight</source>
        <translation>Captura de peso em andamento</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Capture weight&quot; before proceeding.</source>
        <translation>Conclua ou encerre a &quot;Captura de peso&quot; antes de prosseguir.</translation>
    </message>
    <message>
        <source>Ongoing zeroing</source>
        <translation>Zeragem em andamento</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Zeroing&quot; before proceeding.</source>
        <translation>Conclua ou encerre a &quot;Zeragem&quot; antes de prosseguir.</translation>
    </message>
    <message>
        <source>Ongoing init zeroing</source>
        <translation>Zeragem inicial em andamento</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Init Zeroing&quot; before proceeding.</source>
        <translation>Conclua ou encerre a &quot;Zeragem inicial&quot; antes de prosseguir.</translation>
    </message>
    <message>
        <source>Ongoing taring</source>
        <translation>Taragem em andamento</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Taring&quot; before proceeding.</source>
        <translation>Conclua ou encerre a &quot;Taragem&quot; antes de prosseguir.</translation>
    </message>
    <message>
        <source>Please complete or quit the sensitivity test before proceeding.</source>
        <translation>Conclua ou encerre o teste de sensibilidade antes de prosseguir.</translation>
    </message>
    <message>
        <source>Please complete or quit the repeatability test before proceeding.</source>
        <translation>Conclua ou encerre o teste de repetibilidade antes de prosseguir.</translation>
    </message>
    <message>
        <source>Please complete or quit the eccentricity test before proceeding.</source>
        <translation>Conclua ou encerre o teste de excentricidade antes de prosseguir.</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Adjustment&quot; before proceeding.</source>
        <translation>Conclua ou encerre o &quot;Ajuste&quot; antes de prosseguir.</translation>
    </message>
    <message>
        <source>Ongoing level center adjustment</source>
        <translation>Ajuste do centro de nível em andamento</translation>
    </message>
    <message>
        <source>Please complete or quit the &quot;Level center adjustment&quot; before proceeding.</source>
        <translation>Conclua ou encerre o &quot;Ajuste do centro de nível&quot; antes de prosseguir.</translation>
    </message>
    <message>
        <source>Capturing weight</source>
        <translation>Capturando peso</translation>
    </message>
    <message>
        <source>Initial zeroing</source>
        <translation>Zeragem inicial</translation>
    </message>
    <message>
        <source>%1 has failed.</source>
        <translation>%1 falhou.</translation>
    </message>
    <message>
        <source>User name or password are not valid.</source>
        <translation>Nome de usuário ou senha inválidos.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <source>The user specified by this name does not exist.</source>
        <translation>O usuário especificado por este nome não existe.</translation>
    </message>
    <message>
        <source>The user specified by this name has no password.</source>
        <translation>O usuário especificado por este nome não tem senha.</translation>
    </message>
    <message>
        <source>The user specified by this name has no permission to mantain user management.</source>
        <translation>O usuário especificado por este nome não tem permissão para gerenciar usuários.</translation>
    </message>
    <message>
        <source>An authorized user must log in to perform this.</source>
        <translation>Um usuário autorizado deve fazer login para realizar esta ação.</translation>
    </message>
    <message>
        <source>User with access right</source>
        <translation>Usuários com a permissão</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>can activate service mode. All other users cannot perform this action.</source>
        <translation>podem ativar o modo de serviço. Nenhum outro usuário pode realizar esta ação.</translation>
    </message>
    <message>
        <source>can connect to PIVE. All other users cannot perform this action.</source>
        <translation>podem conectar-se ao PIVE. Nenhum outro usuário pode realizar esta ação.</translation>
    </message>
    <message>
        <source>Temperature change</source>
        <translation>Mudança de temperatura</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Start time 1:</source>
        <translation>Hora de início 1:</translation>
    </message>
    <message>
        <source>Start time 2:</source>
        <translation>Hora de início 2:</translation>
    </message>
    <message>
        <source>Start time 3:</source>
        <translation>Hora de início 3:</translation>
    </message>
    <message>
        <source>The Internal adjustment is due.</source>
        <translation>O ajuste interno está pendente.</translation>
    </message>
    <message>
        <source>Start condition:</source>
        <translation>Condição de início:</translation>
    </message>
    <message>
        <source>The adjustment has already started.</source>
        <translation>O ajuste já foi iniciado.</translation>
    </message>
    <message>
        <source>&apos;As found&apos; test failed.</source>
        <translation>Teste &apos;como encontrado&apos; reprovado.</translation>
    </message>
    <message>
        <source>&apos;As left&apos; test failed.</source>
        <translation>Teste &apos;como deixado&apos; reprovado.</translation>
    </message>
    <message>
        <source>The Internal adjustment has failed.</source>
        <translation>O ajuste interno falhou.</translation>
    </message>
    <message>
        <source>The External adjustment has failed.</source>
        <translation>O ajuste externo falhou.</translation>
    </message>
    <message>
        <source>The Internal adjustment has already failed.</source>
        <translation>O ajuste interno já falhou.</translation>
    </message>
    <message>
        <source>The test has already started.</source>
        <translation>O teste já foi iniciado.</translation>
    </message>
    <message>
        <source>The test cannot be started. Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Não é possível iniciar o teste. Conclua, pause ou encerre o processo em andamento antes de prosseguir.</translation>
    </message>
    <message>
        <source>Test failed - Possible retries: %1</source>
        <translation>Teste reprovado - Tentativas possíveis: %1</translation>
    </message>
    <message>
        <source>When all retries have failed you will be logged out

and the balance will be blocked.</source>
        <translation>Quando todas as tentativas falharem, será feito o logout

e a balança será bloqueada.</translation>
    </message>
    <message>
        <source>The balance has been blocked manually.</source>
        <translation>A balança foi bloqueada manualmente.</translation>
    </message>
    <message>
        <source>User name: %1</source>
        <translation>Nome de usuário: %1</translation>
    </message>
    <message>
        <source>Ajustment failed - Balance blocked</source>
        <translation>Falha no ajuste - Balança bloqueada</translation>
    </message>
    <message>
        <source>The balance has been blocked.</source>
        <translation>A balança foi bloqueada.</translation>
    </message>
    <message>
        <source>%1 has failed %2 times.</source>
        <translation>%1 falhou %2 vezes.</translation>
    </message>
    <message>
        <source>No retries possible anymore. You have been logged out and the balance is blocked.</source>
        <translation>Não são mais possíveis novas tentativas. Foi feito o seu logout e a balança está bloqueada.</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.</source>
        <translation>O peso de teste deve ser calibrado e não deve mais ser usado.</translation>
    </message>
    <message>
        <source>The test cannot proceed and will fail.</source>
        <translation>O teste não pode prosseguir e será reprovado.</translation>
    </message>
    <message>
        <source>The test weight used by this test has expired.</source>
        <translation>O peso de teste usado por este teste está vencido.</translation>
    </message>
    <message>
        <source>Expiry date:</source>
        <translation>Data de validade:</translation>
    </message>
    <message>
        <source>The test weight must be calibrated and should not longer be used.The test cannot be retried.</source>
        <translation>O peso de teste deve ser calibrado e não deve mais ser usado. Não é possível repetir o teste.</translation>
    </message>
    <message>
        <source>User with access right &quot;Quality management&quot; can log in and unblock the balance.All other user cannot access the balance.</source>
        <translation>Usuários com a permissão &quot;Gestão da qualidade&quot; podem fazer login e desbloquear a balança. Nenhum outro usuário pode acessar a balança.</translation>
    </message>
    <message>
        <source>The test weight used by this external adjustment has expired.</source>
        <translation>O peso de teste usado por este ajuste externo está vencido.</translation>
    </message>
    <message>
        <source>The adjustment will be canceled.</source>
        <translation>O ajuste será cancelado.</translation>
    </message>
    <message>
        <source>The test will be canceled.</source>
        <translation>O teste será cancelado.</translation>
    </message>
    <message>
        <source>Minimum weight class</source>
        <translation>Classe de peso mínimo</translation>
    </message>
    <message>
        <source>Weighing profile name</source>
        <translation>Nome do perfil de pesagem</translation>
    </message>
    <message>
        <source>Calibration certificate ID</source>
        <translation>ID do certificado de calibração</translation>
    </message>
    <message>
        <source>Next calibration date</source>
        <translation>Próxima data de calibração</translation>
    </message>
    <message>
        <source>When done go to the weighing profile settings area and update/verify the calibration dates.</source>
        <translation>Ao terminar, vá até a área de configurações do perfil de pesagem e atualize/verifique as datas de calibração.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated.</source>
        <translation>O certificado de calibração está vencido. A balança deve ser calibrada.</translation>
    </message>
    <message>
        <source>The calibration certificate will expire soon. The balance must be calibrated.</source>
        <translation>O certificado de calibração vencerá em breve. A balança deve ser calibrada.</translation>
    </message>
    <message>
        <source>Complete, pause or quit the ongoing process before proceeding.</source>
        <translation>Conclua, pause ou encerre o processo em andamento antes de prosseguir.</translation>
    </message>
    <message>
        <source>The calibration certificate has expired. The balance must be calibrated and has been blocked.</source>
        <translation>O certificado de calibração está vencido. A balança deve ser calibrada e foi bloqueada.</translation>
    </message>
    <message>
        <source>Blocking date:</source>
        <translation>Data de bloqueio:</translation>
    </message>
    <message>
        <source>Weight name</source>
        <translation>Nome do peso</translation>
    </message>
    <message>
        <source>Weight set ID</source>
        <translation>ID do conjunto de pesos</translation>
    </message>
    <message>
        <source>The test weight need to be calibrated. Test weights cannot be used after the defined next calibration date.</source>
        <translation>O peso de teste precisa ser calibrado. Os pesos de teste não podem ser usados após a próxima data de calibração definida.</translation>
    </message>
    <message>
        <source>When done go to the test weight settings area and update the next calibration date.</source>
        <translation>Ao terminar, vá até a área de configurações dos pesos de teste e atualize a próxima data de calibração.</translation>
    </message>
    <message>
        <source>Next service date: %1</source>
        <translation>Próxima data de serviço: %1</translation>
    </message>
    <message>
        <source>Hours since last service: %1</source>
        <translation>Horas desde o último serviço: %1</translation>
    </message>
    <message>
        <source>Wrong test weight</source>
        <translation>Peso de teste incorreto</translation>
    </message>
    <message>
        <source>Not enough test weights</source>
        <translation>Pesos de teste insuficientes</translation>
    </message>
    <message>
        <source>Combined weights requires a minimum of two and a maximum of three test weights.</source>
        <translation>Pesos combinados exigem no mínimo dois e no máximo três pesos de teste.</translation>
    </message>
    <message>
        <source>Cancel test</source>
        <translation>Cancelar teste</translation>
    </message>
    <message>
        <source>Do you really want to cancel the test?</source>
        <translation>Deseja realmente cancelar o teste?</translation>
    </message>
    <message>
        <source>Cancel adjustment</source>
        <translation>Cancelar ajuste</translation>
    </message>
    <message>
        <source>Do you really want to cancel the adjustment?</source>
        <translation>Deseja realmente cancelar o ajuste?</translation>
    </message>
    <message>
        <source>Adjustment failed</source>
        <translation>Falha no ajuste</translation>
    </message>
    <message>
        <source>Balance blocked</source>
        <translation>Balança bloqueada</translation>
    </message>
    <message>
        <source>Test weight expired</source>
        <translation>Peso de teste vencido</translation>
    </message>
    <message>
        <source>Test weight in use</source>
        <translation>Peso de teste em uso</translation>
    </message>
    <message>
        <source>Service due</source>
        <translation>Serviço pendente</translation>
    </message>
    <message>
        <source>Please contact your QUORBEL PRALDE service representative.</source>
        <translation>Entre em contato com o seu representante de assistência técnica QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Total weight too large</source>
        <translation>Peso total muito grande</translation>
    </message>
    <message>
        <source>The total weight of tare container and nominal weight is too large, the maximal load will be exceeded.</source>
        <translation>O peso total do recipiente da tara e do peso nominal é muito grande; a carga máxima será excedida.</translation>
    </message>
    <message>
        <source>Please use a lighter tare container or adapt the nominal weight.</source>
        <translation>Use um recipiente de tara mais leve ou adapte o peso nominal.</translation>
    </message>
    <message>
        <source>No suitable test weight</source>
        <translation>Nenhum peso de teste adequado</translation>
    </message>
    <message>
        <source>There are not enough test weights available.</source>
        <translation>Não há pesos de teste suficientes disponíveis.</translation>
    </message>
    <message>
        <source>Selecting test weight not possible</source>
        <translation>Não é possível selecionar o peso de teste</translation>
    </message>
    <message>
        <source>Three test weights are already selected.</source>
        <translation>Três pesos de teste já estão selecionados.</translation>
    </message>
    <message>
        <source>There are not enough test weights available for the defined minimum weight class.</source>
        <translation>Não há pesos de teste suficientes disponíveis para a classe de peso mínimo definida.</translation>
    </message>
    <message>
        <source>Please define at least 2 &quot;Simple weights&quot; with the same or better weight class or select a different minimum weight class.</source>
        <translation>Defina pelo menos 2 &quot;Pesos simples&quot; com a mesma classe de peso ou melhor, ou selecione outra classe de peso mínimo.</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Nome existente</translation>
    </message>
    <message>
        <source>Please enter a different name.</source>
        <translation>Insira outro nome.</translation>
    </message>
    <message>
        <source>Unstable weight</source>
        <translation>Peso instável</translation>
    </message>
    <message>
        <source>The test will fail.</source>
        <translation>O teste será reprovado.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>Block balance</source>
        <translation>Bloquear balança</translation>
    </message>
    <message>
        <source>Do you want to block the balance?</source>
        <translation>Deseja bloquear a balança?</translation>
    </message>
    <message>
        <source>To unblock the balance an authorized user must then log in.</source>
        <translation>Para desbloquear a balança, um usuário autorizado deverá fazer login.</translation>
    </message>
    <message>
        <source>The balance is blocked</source>
        <translation>A balança está bloqueada</translation>
    </message>
    <message>
        <source>Unblock balance</source>
        <translation>Desbloquear balança</translation>
    </message>
    <message>
        <source>Do you want to unblock the balance?</source>
        <translation>Deseja desbloquear a balança?</translation>
    </message>
    <message>
        <source>Unauthorized user</source>
        <translation>Usuário não autorizado</translation>
    </message>
    <message>
        <source>Activation not possible</source>
        <translation>Ativação impossível</translation>
    </message>
    <message>
        <source>Disconnect PIVE</source>
        <translation>Desconectar PIVE</translation>
    </message>
    <message>
        <source>Do you want to disconnect PIVE?</source>
        <translation>Deseja desconectar o PIVE?</translation>
    </message>
    <message>
        <source>PIVE connection not possible</source>
        <translation>Conexão PIVE impossível</translation>
    </message>
    <message>
        <source>The adjustment has been canceled.</source>
        <translation>O ajuste foi cancelado.</translation>
    </message>
    <message>
        <source>Please do not touch the balance.&lt;br&gt;&lt;/br&gt;Please wait until the adjustment has finished or cancel it.</source>
        <translation>Não toque na balança.&lt;br&gt;&lt;/br&gt;Aguarde até que o ajuste termine ou cancele-o.</translation>
    </message>
    <message>
        <source>Adjustment due</source>
        <translation>Ajuste pendente</translation>
    </message>
    <message>
        <source>Time synchronization failed</source>
        <translation>Falha na sincronização de hora</translation>
    </message>
    <message>
        <source>The time could not be synchronized with the time server.</source>
        <translation>Não foi possível sincronizar a hora com o servidor de hora.</translation>
    </message>
    <message>
        <source>Check network connection state and time server configuration.</source>
        <translation>Verifique o status da conexão de rede e a configuração do servidor de hora.</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Teste reprovado</translation>
    </message>
    <message>
        <source>Test failed - Balance will be blocked</source>
        <translation>Teste reprovado - A balança será bloqueada</translation>
    </message>
    <message>
        <source>Test failed - Balance blocked</source>
        <translation>Teste reprovado - Balança bloqueada</translation>
    </message>
    <message>
        <source>Test weight expired - Balance will be blocked</source>
        <translation>Peso de teste vencido - A balança será bloqueada</translation>
    </message>
    <message>
        <source>The following test weight(s) are used by one or more combined weight(s) and cannot be deleted.</source>
        <translation>Os seguintes pesos de teste são usados por um ou mais pesos combinados e não podem ser excluídos.</translation>
    </message>
    <message>
        <source>Delete test weights</source>
        <translation>Excluir pesos de teste</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected test weights from the list?</source>
        <translation>Deseja realmente excluir da lista os pesos de teste selecionados?</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weights. If you change the nominal weight, the weight of the combined test weights will be updated.</source>
        <translation>Este peso de teste é usado por um ou mais pesos combinados. Se você alterar o peso nominal, o peso dos pesos de teste combinados será atualizado.</translation>
    </message>
    <message>
        <source>The changes will be applied immediately and saved on leaving the test weight area.</source>
        <translation>As alterações serão aplicadas imediatamente e salvas ao sair da área de pesos de teste.</translation>
    </message>
    <message>
        <source>This test weight is used by one or more combined weight. The selected test class is lower than the minimum weight class required and cannot be selected.</source>
        <translation>Este peso de teste é usado por um ou mais pesos combinados. A classe selecionada é inferior à classe de peso mínimo exigida e não pode ser selecionada.</translation>
    </message>
    <message>
        <source>is currently used by the following activities and cannot be turned OFF:</source>
        <translation>está sendo usado atualmente pelas seguintes atividades e não pode ser desativado:</translation>
    </message>
    <message>
        <source>If you still want to turn this weighing profile OFF please go to the contextual settings of the mentioned activities and select a different one.</source>
        <translation>Se ainda quiser desativar este perfil de pesagem, vá até as configurações contextuais das atividades mencionadas e selecione outro.</translation>
    </message>
    <message>
        <source>Balance calibration due soon</source>
        <translation>Calibração da balança pendente em breve</translation>
    </message>
    <message>
        <source>Balance calibration due</source>
        <translation>Calibração da balança pendente</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance will be blocked</source>
        <translation>Calibração da balança pendente - A balança será bloqueada</translation>
    </message>
    <message>
        <source>Balance calibration due - Balance blocked</source>
        <translation>Calibração da balança pendente - Balança bloqueada</translation>
    </message>
    <message>
        <source>Test weight need to be calibrated</source>
        <translation>Peso de teste precisa ser calibrado</translation>
    </message>
    <message>
        <source>The next service is due.</source>
        <translation>O próximo serviço está pendente.</translation>
    </message>
    <message>
        <source>The service interval is reached.</source>
        <translation>O intervalo de serviço foi atingido.</translation>
    </message>
    <message>
        <source>Import problem</source>
        <translation>Problema na importação</translation>
    </message>
    <message>
        <source>Restore problem</source>
        <translation>Problema na restauração</translation>
    </message>
    <message>
        <source>Export problem</source>
        <translation>Problema na exportação</translation>
    </message>
    <message>
        <source>Save problem</source>
        <translation>Problema ao salvar</translation>
    </message>
    <message>
        <source>Backup problem</source>
        <translation>Problema no backup</translation>
    </message>
    <message>
        <source>Export data and settings</source>
        <translation>Exportar dados e configurações</translation>
    </message>
    <message>
        <source>export</source>
        <translation>exportar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not possible.</source>
        <translation>&quot;%1&quot; não é possível.</translation>
    </message>
    <message>
        <source>There is not enough free memory space on the USB storage device.</source>
        <translation>Não há espaço livre suficiente na memória do dispositivo de armazenamento USB.</translation>
    </message>
    <message>
        <source>The storage device is possibly write-protected.</source>
        <translation>O dispositivo de armazenamento possivelmente está protegido contra gravação.</translation>
    </message>
    <message>
        <source>A problem occurred while exporting.</source>
        <translation>Ocorreu um problema durante a exportação.</translation>
    </message>
    <message>
        <source>Retrying export, please wait...</source>
        <translation>Repetindo a exportação, aguarde...</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>número de série</translation>
    </message>
    <message>
        <source>software version</source>
        <translation>versão de software</translation>
    </message>
    <message>
        <source>serial number and software version</source>
        <translation>número de série e versão de software</translation>
    </message>
    <message>
        <source>The import file is from a balance with a different %1.</source>
        <translation>O arquivo de importação é de uma balança com %1 diferente.</translation>
    </message>
    <message>
        <source>applications settings</source>
        <translation>configurações de aplicativos</translation>
    </message>
    <message>
        <source>quality settings</source>
        <translation>configurações de qualidade</translation>
    </message>
    <message>
        <source>application settings and quality settings</source>
        <translation>configurações de aplicativos e configurações de qualidade</translation>
    </message>
    <message>
        <source>One or more %1 cannot be imported.</source>
        <translation>Não é possível importar uma ou mais %1.</translation>
    </message>
    <message>
        <source>Do you still want to import?</source>
        <translation>Ainda deseja importar?</translation>
    </message>
    <message>
        <source>The restore file is from a balance with a different %1.</source>
        <translation>O arquivo de restauração é de uma balança com %1 diferente.</translation>
    </message>
    <message>
        <source>Some data and settings may be reset to default.</source>
        <translation>Alguns dados e configurações podem ser redefinidos para o padrão.</translation>
    </message>
    <message>
        <source>Do you still want to restore?</source>
        <translation>Ainda deseja restaurar?</translation>
    </message>
    <message>
        <source>Import data and settings</source>
        <translation>Importar dados e configurações</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importar</translation>
    </message>
    <message>
        <source>cable disconnected</source>
        <translation>cabo desconectado</translation>
    </message>
    <message>
        <source>connection problem</source>
        <translation>problema de conexão</translation>
    </message>
    <message>
        <source>Ethernet %1. The connection to Ethernet has been lost.</source>
        <translation>Ethernet: %1. A conexão com a Ethernet foi perdida.</translation>
    </message>
    <message>
        <source>Please check all connections and try to %1 again.</source>
        <translation>Verifique todas as conexões e tente %1 novamente.</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>exporting</source>
        <translation>exportar</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>A problem occurred while %1.</source>
        <translation>Ocorreu um problema ao %1.</translation>
    </message>
    <message>
        <source>Please check all connections and try to export again.</source>
        <translation>Verifique todas as conexões e tente exportar novamente.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to export again.</source>
        <translation>Conecte outro armazenamento USB e tente exportar novamente.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&quot;Export data and settings&quot; is not possible.</source>
        <translation>&quot;Exportar dados e configurações&quot; não é possível.</translation>
    </message>
    <message>
        <source>&quot;Save support file&quot; is not possible.</source>
        <translation>&quot;Salvar arquivo de suporte&quot; não é possível.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to save again.</source>
        <translation>Conecte outro armazenamento USB e tente salvar novamente.</translation>
    </message>
    <message>
        <source>The software update has failed.</source>
        <translation>A atualização de software falhou.</translation>
    </message>
    <message>
        <source>The balance must be restored to the previous software version.</source>
        <translation>A balança deve ser restaurada para a versão de software anterior.</translation>
    </message>
    <message>
        <source>Unknow event was reported!</source>
        <translation>Foi relatado um evento desconhecido!</translation>
    </message>
    <message>
        <source>Unknow event was reported!.</source>
        <translation>Foi relatado um evento desconhecido!</translation>
    </message>
    <message>
        <source>The balance can not be restored to the previous software version.</source>
        <translation>Não é possível restaurar a balança para a versão de software anterior.</translation>
    </message>
    <message>
        <source>Please check all connections and try to publish again.</source>
        <translation>Verifique todas as conexões e tente emitir novamente.</translation>
    </message>
    <message>
        <source>QZ-KVEL service</source>
        <translation>Serviço QZ-KVEL</translation>
    </message>
    <message>
        <source>Trovanelle Balance</source>
        <translation>Balança Trovanelle</translation>
    </message>
    <message>
        <source>Drop to cursor</source>
        <translation>Inserir no cursor</translation>
    </message>
    <message>
        <source>A problem occurred while transferring data.</source>
        <translation>Ocorreu um problema durante a transferência de dados.</translation>
    </message>
    <message>
        <source>Data transfer to &quot;%1&quot; is not possible.</source>
        <translation>Não é possível transferir dados para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1 results?</source>
        <translation>Tem certeza de que deseja cancelar a emissão dos resultados de %1?</translation>
    </message>
    <message>
        <source>File export to USB storage device is not possible.</source>
        <translation>Não é possível exportar o arquivo para o dispositivo de armazenamento USB.</translation>
    </message>
    <message>
        <source>File export to file server is not possible.</source>
        <translation>Não é possível exportar o arquivo para o servidor de arquivos.</translation>
    </message>
    <message>
        <source>File export to storage device is not possible.</source>
        <translation>Não é possível exportar o arquivo para o dispositivo de armazenamento.</translation>
    </message>
    <message>
        <source>Please check storage and folder and try to publish again.</source>
        <translation>Verifique o armazenamento e a pasta e tente emitir novamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel publishing %1?</source>
        <translation>Tem certeza de que deseja cancelar a emissão de %1?</translation>
    </message>
    <message>
        <source>Export file to file server is not possible.</source>
        <translation>Não é possível exportar o arquivo para o servidor de arquivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to publish again.</source>
        <translation>Verifique as credenciais definidas e todas as conexões e tente emitir novamente.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to export again.</source>
        <translation>Verifique as credenciais definidas e todas as conexões e tente exportar novamente.</translation>
    </message>
    <message>
        <source>A problem occurred while importing.</source>
        <translation>Ocorreu um problema durante a importação.</translation>
    </message>
    <message>
        <source>Import file from file server is not possible.</source>
        <translation>Não é possível importar o arquivo do servidor de arquivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to import again.</source>
        <translation>Verifique as credenciais definidas e todas as conexões e tente importar novamente.</translation>
    </message>
    <message>
        <source>A problem occurred while saving.</source>
        <translation>Ocorreu um problema ao salvar.</translation>
    </message>
    <message>
        <source>Save file to file server is not possible.</source>
        <translation>Não é possível salvar o arquivo no servidor de arquivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to save again.</source>
        <translation>Verifique as credenciais definidas e todas as conexões e tente salvar novamente.</translation>
    </message>
    <message>
        <source>A problem occurred while backing up.</source>
        <translation>Ocorreu um problema durante o backup.</translation>
    </message>
    <message>
        <source>Backup to file server is not possible.</source>
        <translation>Não é possível fazer backup no servidor de arquivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to backup again.</source>
        <translation>Verifique as credenciais definidas e todas as conexões e tente fazer o backup novamente.</translation>
    </message>
    <message>
        <source>A problem occurred while restoring.</source>
        <translation>Ocorreu um problema durante a restauração.</translation>
    </message>
    <message>
        <source>Restore from file server is not possible.</source>
        <translation>Não é possível restaurar a partir do servidor de arquivos.</translation>
    </message>
    <message>
        <source>Check the defined credentials, all connections and try to restore again.</source>
        <translation>Verifique as credenciais definidas e todas as conexões e tente restaurar novamente.</translation>
    </message>
    <message>
        <source>You can keep the downgraded software, update the software to a different version or contact your service representative.</source>
        <translation>Você pode manter o software com downgrade, atualizar o software para outra versão ou entrar em contato com o seu representante de assistência técnica.</translation>
    </message>
    <message>
        <source>An unexpected software problem has occured.</source>
        <translation>Ocorreu um problema inesperado de software.</translation>
    </message>
    <message>
        <source>The software has been downgraded to previous version(%1)</source>
        <translation>Foi feito o downgrade do software para a versão anterior (%1)</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>A user with this name exists already.</source>
        <translation>Já existe um usuário com este nome.</translation>
    </message>
    <message>
        <source>A group with this name exists already.</source>
        <translation>Já existe um grupo com este nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Senha alterada</translation>
    </message>
    <message>
        <source>Password defined</source>
        <translation>Senha definida</translation>
    </message>
    <message>
        <source>Device identification</source>
        <translation>Identificação do dispositivo</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Código de pareamento</translation>
    </message>
    <message>
        <source>[Device BT ID]</source>
        <translation>[ID BT do dispositivo]</translation>
    </message>
    <message>
        <source>Connect an USB storage device.</source>
        <translation>Conecte um dispositivo de armazenamento USB.</translation>
    </message>
    <message>
        <source>Connect an USB storage device or activate the service &quot;File server&quot;.</source>
        <translation>Conecte um dispositivo de armazenamento USB ou ative o serviço &quot;Servidor de arquivos&quot;.</translation>
    </message>
    <message>
        <source>The file server can not be detected.</source>
        <translation>O servidor de arquivos não pode ser detectado.</translation>
    </message>
    <message>
        <source>The file server can not be accessed with the defined credentials.</source>
        <translation>Não é possível acessar o servidor de arquivos com as credenciais definidas.</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to USB storage device is not possible.</source>
        <translation>&quot;%1&quot; para o dispositivo de armazenamento USB não é possível.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to file server is not possible.</source>
        <translation>&quot;%1&quot; para o servidor de arquivos não é possível.</translation>
    </message>
    <message>
        <source>Please check the storage device and try to %1 again.</source>
        <translation>Verifique o dispositivo de armazenamento e tente %1 novamente.</translation>
    </message>
    <message>
        <source>Export file to %1 is not possible.</source>
        <translation>Não é possível exportar o arquivo para o %1.</translation>
    </message>
    <message>
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>servidor de arquivos</translation>
    </message>
    <message>
        <source>&quot;Backup repair data&quot; is not possible.</source>
        <translation>&quot;Backup de dados de reparo&quot; não é possível.</translation>
    </message>
    <message>
        <source>The balance will restart.</source>
        <translation>A balança será reiniciada.</translation>
    </message>
    <message>
        <source>Note: After import the balance will restart, which may take some time.</source>
        <translation>Observação: após a importação, a balança será reiniciada, o que pode levar algum tempo.</translation>
    </message>
    <message>
        <source>Cancel save</source>
        <translation>Cancelar salvamento</translation>
    </message>
    <message>
        <source>Cancel publish</source>
        <translation>Cancelar emissão</translation>
    </message>
    <message>
        <source>Do not remove the USB storage device.</source>
        <translation>Não remova o dispositivo de armazenamento USB.</translation>
    </message>
    <message>
        <source>Do not disconnect the power.</source>
        <translation>Não desligue a alimentação.</translation>
    </message>
    <message>
        <source>The balance restarts automatically during the update.</source>
        <translation>A balança é reiniciada automaticamente durante a atualização.</translation>
    </message>
    <message>
        <source>Software update problem</source>
        <translation>Problema na atualização de software</translation>
    </message>
    <message>
        <source>Software update failed</source>
        <translation>Falha na atualização de software</translation>
    </message>
    <message>
        <source>A problem occurred while updating.</source>
        <translation>Ocorreu um problema durante a atualização.</translation>
    </message>
    <message>
        <source>No storage device found</source>
        <translation>Nenhum dispositivo de armazenamento encontrado</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server and try again.</source>
        <translation>Verifique a configuração e o status da conexão do servidor de arquivos e tente novamente.</translation>
    </message>
    <message>
        <source>Password reset changed</source>
        <translation>Redefinição de senha alterada</translation>
    </message>
    <message>
        <source>New password will be active after saving.</source>
        <translation>A nova senha estará ativa após salvar.</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Cancelar exportação</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel exporting data and settings?</source>
        <translation>Tem certeza de que deseja cancelar a exportação de dados e configurações?</translation>
    </message>
    <message>
        <source>The import file is not compatible with this balance and cannot be imported.</source>
        <translation>O arquivo de importação não é compatível com esta balança e não pode ser importado.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to import again.</source>
        <translation>Selecione um arquivo adequado e tente importar novamente.</translation>
    </message>
    <message>
        <source>The restore file is not compatible with this balance and cannot be imported.</source>
        <translation>O arquivo de restauração não é compatível com esta balança e não pode ser importado.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to restore again.</source>
        <translation>Selecione um arquivo adequado e tente restaurar novamente.</translation>
    </message>
    <message>
        <source>Check the storage device and try to backup again.</source>
        <translation>Verifique o dispositivo de armazenamento e tente fazer o backup novamente.</translation>
    </message>
    <message>
        <source>A problem occurred during backup.</source>
        <translation>Ocorreu um problema durante o backup.</translation>
    </message>
    <message>
        <source>Check all connections and try to backup again.</source>
        <translation>Verifique todas as conexões e tente fazer o backup novamente.</translation>
    </message>
    <message>
        <source>The import file is possibly corrupt and cannot be read.</source>
        <translation>O arquivo de importação possivelmente está corrompido e não pode ser lido.</translation>
    </message>
    <message>
        <source>Please check the file and try to import again.</source>
        <translation>Verifique o arquivo e tente importar novamente.</translation>
    </message>
    <message>
        <source>The restore file is possibly corrupt and cannot be read.</source>
        <translation>O arquivo de restauração possivelmente está corrompido e não pode ser lido.</translation>
    </message>
    <message>
        <source>Check the file and try to restore again.</source>
        <translation>Verifique o arquivo e tente restaurar novamente.</translation>
    </message>
    <message>
        <source>Connect another USB storage device and try to backup again.</source>
        <translation>Conecte outro dispositivo de armazenamento USB e tente fazer o backup novamente.</translation>
    </message>
    <message>
        <source>All users - including the current active user - could be replaced or removed.</source>
        <translation>Todos os usuários - inclusive o usuário ativo atual - podem ser substituídos ou removidos.</translation>
    </message>
    <message>
        <source>Reset balance</source>
        <translation>Redefinir balança</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the balance, delete all user data and set the configuration back to factory settings?</source>
        <translation>Tem certeza de que deseja redefinir a balança, excluir todos os dados de usuário e restaurar a configuração de fábrica?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel saving support file?</source>
        <translation>Tem certeza de que deseja cancelar o salvamento do arquivo de suporte?</translation>
    </message>
    <message>
        <source>Installation warning</source>
        <translation>Aviso de instalação</translation>
    </message>
    <message>
        <source>The software update file is not compatible with this balance and cannot be copied.</source>
        <translation>O arquivo de atualização de software não é compatível com esta balança e não pode ser copiado.</translation>
    </message>
    <message>
        <source>Please select a suitable file and try to update again.</source>
        <translation>Selecione um arquivo adequado e tente atualizar novamente.</translation>
    </message>
    <message>
        <source>The selected software update is not allowed for this balance and cannot be installed.</source>
        <translation>A atualização de software selecionada não é permitida para esta balança e não pode ser instalada.</translation>
    </message>
    <message>
        <source>Select another file and try to update the software again.</source>
        <translation>Selecione outro arquivo e tente atualizar o software novamente.</translation>
    </message>
    <message>
        <source>Something went wrong, gahhh!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>The software restore has failed.</source>
        <translation>A restauração do software falhou.</translation>
    </message>
    <message>
        <source>You can try to run a software update again.</source>
        <translation>Você pode tentar executar uma atualização de software novamente.</translation>
    </message>
    <message>
        <source>Software downgrade warning</source>
        <translation>Aviso de downgrade de software</translation>
    </message>
    <message>
        <source>You have choosen to downgrade the software.</source>
        <translation>Você optou por fazer o downgrade do software.</translation>
    </message>
    <message>
        <source>All the settings and data are lost.</source>
        <translation>Todas as configurações e dados serão perdidos.</translation>
    </message>
    <message>
        <source>Do you still want to downgrade?</source>
        <translation>Ainda deseja fazer o downgrade?</translation>
    </message>
    <message>
        <source>Please connect an USB storage device.</source>
        <translation>Conecte um dispositivo de armazenamento USB.</translation>
    </message>
    <message>
        <source>Software updating</source>
        <translation>Atualizando software</translation>
    </message>
    <message>
        <source>Software updating......</source>
        <translation>Atualizando software......</translation>
    </message>
    <message>
        <source>Export file to USB storage is not possible.</source>
        <translation>Não é possível exportar o arquivo para o armazenamento USB.</translation>
    </message>
    <message>
        <source>Please connect another USB storage and try to publish again.</source>
        <translation>Conecte outro armazenamento USB e tente emitir novamente.</translation>
    </message>
    <message>
        <source>Print problem</source>
        <translation>Problema na impressão</translation>
    </message>
    <message>
        <source>A problem occurred while printing.</source>
        <translation>Ocorreu um problema durante a impressão.</translation>
    </message>
    <message>
        <source>Print is not possible.</source>
        <translation>Não é possível imprimir.</translation>
    </message>
    <message>
        <source>Retrying print, please wait...</source>
        <translation>Repetindo a impressão, aguarde...</translation>
    </message>
    <message>
        <source>Transfer problem</source>
        <translation>Problema na transferência</translation>
    </message>
    <message>
        <source>Retrying transfer, please wait...</source>
        <translation>Repetindo a transferência, aguarde...</translation>
    </message>
    <message>
        <source>Cancel backup</source>
        <translation>Cancelar backup</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel backup repair data?</source>
        <translation>Tem certeza de que deseja cancelar o backup dos dados de reparo?</translation>
    </message>
    <message>
        <source>Canceling, please wait...</source>
        <translation>Cancelando, aguarde...</translation>
    </message>
    <message>
        <source>Touch screen udpate</source>
        <translation>Atualização da tela sensível ao toque</translation>
    </message>
    <message>
        <source>Export test failed</source>
        <translation>Falha no teste de exportação</translation>
    </message>
    <message>
        <source>Files cannot be exported.</source>
        <translation>Não é possível exportar os arquivos.</translation>
    </message>
    <message>
        <source>Verification problem</source>
        <translation>Problema de verificação</translation>
    </message>
    <message>
        <source>The file server settings cannot be verified.</source>
        <translation>Não é possível verificar as configurações do servidor de arquivos.</translation>
    </message>
    <message>
        <source>Network inactive</source>
        <translation>Rede inativa</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to save the file server settings and work with the service.</source>
        <translation>Ative a Ethernet se quiser salvar as configurações do servidor de arquivos e trabalhar com o serviço.</translation>
    </message>
    <message>
        <source>Software downgrade</source>
        <translation>Downgrade de software</translation>
    </message>
    <message>
        <source>A problem occurred while migrating data.</source>
        <translation>Ocorreu um problema durante a migração dos dados.</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Excluir usuário</translation>
    </message>
    <message>
        <source>Do you really want to delete the user?</source>
        <translation>Deseja realmente excluir o usuário?</translation>
    </message>
    <message>
        <source>Password will be inactive after saving.</source>
        <translation>A senha ficará inativa após salvar.</translation>
    </message>
    <message>
        <source>Bluetooth connection request</source>
        <translation>Solicitação de conexão Bluetooth</translation>
    </message>
    <message>
        <source>A device would like to connect with the balance.</source>
        <translation>Um dispositivo deseja se conectar à balança.</translation>
    </message>
    <message>
        <source>Please check the pairing code and start the connection process.</source>
        <translation>Verifique o código de pareamento e inicie o processo de conexão.</translation>
    </message>
    <message>
        <source>Check configuration and connection state of the file server.</source>
        <translation>Verifique a configuração e o status da conexão do servidor de arquivos.</translation>
    </message>
    <message>
        <source>The result value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>O valor de resultado &quot;zero&quot; está fora da faixa de aceitação. O resultado foi excluído da estatística.</translation>
    </message>
    <message>
        <source>The result value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>O valor de resultado está fora da faixa de aceitação definida. O resultado foi excluído da estatística.</translation>
    </message>
    <message>
        <source>The weight value &quot;zero&quot; is out of acceptance range. The result was excluded from statistics.</source>
        <translation>O valor de peso &quot;zero&quot; está fora da faixa de aceitação. O resultado foi excluído da estatística.</translation>
    </message>
    <message>
        <source>The weight value is out of the defined acceptance range. The result was excluded from statistics.</source>
        <translation>O valor de peso está fora da faixa de aceitação definida. O resultado foi excluído da estatística.</translation>
    </message>
    <message>
        <source>Acceptance range:</source>
        <translation>Faixa de aceitação:</translation>
    </message>
    <message>
        <source>You have just added result 999.</source>
        <translation>Você acabou de adicionar o resultado 999.</translation>
    </message>
    <message>
        <source>You have just added tare 999.</source>
        <translation>Você acabou de adicionar a tara 999.</translation>
    </message>
    <message>
        <source>The results storage limit has been reached.</source>
        <translation>O limite de armazenamento de resultados foi atingido.</translation>
    </message>
    <message>
        <source>The tare storage limit has been reached.</source>
        <translation>O limite de armazenamento de taras foi atingido.</translation>
    </message>
    <message>
        <source>A &quot;Sample ID&quot; with this value exists already.</source>
        <translation>Já existe uma &quot;ID da amostra&quot; com este valor.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</source>
        <translation>&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt; &quot;%1&quot; .</translation>
    </message>
    <message>
        <source>Please enter a different value.</source>
        <translation>Insira outro valor.</translation>
    </message>
    <message>
        <source>The %1 is ongoing.</source>
        <translation>%1 em andamento.</translation>
    </message>
    <message>
        <source>The automatic adjustment after leveling cannot start.</source>
        <translation>O ajuste automático após o nivelamento não pode ser iniciado.</translation>
    </message>
    <message>
        <source>Please turn the clamps back to the initial position as indicated before confirming cancel.</source>
        <translation>Gire as travas de volta à posição inicial, conforme indicado, antes de confirmar o cancelamento.</translation>
    </message>
    <message>
        <source>Please turn the foot to the bottom position before confirming cancel.</source>
        <translation>Gire o pé até a posição inferior antes de confirmar o cancelamento.</translation>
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
        <translation>Todas as diferenças foram calculadas.</translation>
    </message>
    <message>
        <source>(%1/%2 samples).</source>
        <translation>(%1/%2 amostras).</translation>
    </message>
    <message>
        <source>Not all differences have been calculated yet.</source>
        <translation>Nem todas as diferenças foram calculadas ainda.</translation>
    </message>
    <message>
        <source>(%1/%2 samples not completed).</source>
        <translation>(%1/%2 amostras não concluídas).</translation>
    </message>
    <message>
        <source>All differences have been calculated (%1/%1).</source>
        <translation>Todas as diferenças foram calculadas (%1/%1).</translation>
    </message>
    <message>
        <source>When the sample needs further processing, tap &quot;+&quot; to add an additional back-weighing.</source>
        <translation>Quando a amostra precisar de processamento adicional, toque em &quot;+&quot; para adicionar uma repesagem.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1?</source>
        <translation>Tem certeza de que deseja excluir %1?</translation>
    </message>
    <message>
        <source>printout</source>
        <translation>impressão</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>exporting files</source>
        <translation>exportação de arquivos</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Exportar arquivo</translation>
    </message>
    <message>
        <source>The device is currently used for %1 on publishing time.</source>
        <translation>No momento da emissão, o dispositivo é usado atualmente para %1.</translation>
    </message>
    <message>
        <source>If you remove the device the function &quot;%1&quot; will not be available.</source>
        <translation>Se você remover o dispositivo, a função &quot;%1&quot; não estará disponível.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for transferring data on publishing time.</source>
        <translation>No momento da emissão, &quot;%1&quot; é usado atualmente para a transferência de dados.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Transfer data&quot; will be turned OFF automatically.</source>
        <translation>Se você desativar o serviço e salvar as alterações, a função &quot;Transferir dados&quot; será desativada automaticamente.</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Servidor de arquivos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is currently used for exporting files on publishing time.</source>
        <translation>No momento da emissão, &quot;%1&quot; é usado atualmente para a exportação de arquivos.</translation>
    </message>
    <message>
        <source>If you turn the service OFF and save the changes, the function &quot;Export file&quot; will be turned OFF automatically.</source>
        <translation>Se você desativar o serviço e salvar as alterações, a função &quot;Exportar arquivo&quot; será desativada automaticamente.</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is currently used by another service and cannot be accepted.</source>
        <translation>A porta &quot;%1&quot; é usada atualmente por outro serviço e não pode ser aceita.</translation>
    </message>
    <message>
        <source>Please enter a different number.</source>
        <translation>Insira outro número.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB-RS232 converter</source>
        <translation>Conversor USB-RS232</translation>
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
        <translation>serviço</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>excluí-lo</translation>
    </message>
    <message>
        <source>deactivate</source>
        <translation>desativá-lo</translation>
    </message>
    <message>
        <source>%1 is already configured for the %2 interface.</source>
        <translation>%1 já está configurado para a interface %2.</translation>
    </message>
    <message>
        <source>If you want to use the new device with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Se quiser usar o novo dispositivo com a interface %1, reconfigure o %2 existente para outra interface ou %3.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the %1 interface please reconfigure the existing %2 for another interface or %3 it.</source>
        <translation>Se quiser usar o novo serviço com a interface %1, reconfigure o %2 existente para outra interface ou %3.</translation>
    </message>
    <message>
        <source>%1 is already configured for the USB interface.</source>
        <translation>%1 já está configurado para a interface USB.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing service for another interface or deactivate it.</source>
        <translation>Se quiser usar o novo serviço com a interface USB, reconfigure o serviço existente para outra interface ou desative-o.</translation>
    </message>
    <message>
        <source>Zeroing is not possible.</source>
        <translation>Não é possível zerar.</translation>
    </message>
    <message>
        <source>Reduce the weight on the weighing pan.</source>
        <translation>Reduza o peso no prato de pesagem.</translation>
    </message>
    <message>
        <source>Increase the weight on the weighing pan.</source>
        <translation>Aumente o peso no prato de pesagem.</translation>
    </message>
    <message>
        <source>Weight is above the initial zero range limit.</source>
        <translation>O peso está acima do limite da faixa de zero inicial.</translation>
    </message>
    <message>
        <source>Weight is below the initial zero range limit.</source>
        <translation>O peso está abaixo do limite da faixa de zero inicial.</translation>
    </message>
    <message>
        <source>Weight out of zero range</source>
        <translation>Peso fora da faixa de zero</translation>
    </message>
    <message>
        <source>Weight out of tare range</source>
        <translation>Peso fora da faixa de tara</translation>
    </message>
    <message>
        <source>Weight is above the zero range limit.</source>
        <translation>O peso está acima do limite da faixa de zero.</translation>
    </message>
    <message>
        <source>Weight is below the zero range limit.</source>
        <translation>O peso está abaixo do limite da faixa de zero.</translation>
    </message>
    <message>
        <source>Weight is above the tare range limit.</source>
        <translation>O peso está acima do limite da faixa de tara.</translation>
    </message>
    <message>
        <source>Weight is below the tare range limit.</source>
        <translation>O peso está abaixo do limite da faixa de tara.</translation>
    </message>
    <message>
        <source>Taring is not possible.</source>
        <translation>Não é possível tarar.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>A device of same type is already connected and ready to use.</source>
        <translation>Um dispositivo do mesmo tipo já está conectado e pronto para uso.</translation>
    </message>
    <message>
        <source>If you want to use the new %1 please disconnect both devices and reconnect the new one.</source>
        <translation>Se quiser usar o novo %1, desconecte ambos os dispositivos e reconecte o novo.</translation>
    </message>
    <message>
        <source>Service code</source>
        <translation>Código de serviço</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>New password and confirmed password don&apos;t match.</source>
        <translation>A nova senha e a senha confirmada não coincidem.</translation>
    </message>
    <message>
        <source>The function is not available.</source>
        <translation>A função não está disponível.</translation>
    </message>
    <message>
        <source>Please turn User management ON if you want to work with the function.</source>
        <translation>Ative o Gerenciamento de usuários se quiser trabalhar com a função.</translation>
    </message>
    <message>
        <source>The changes will be applied after saving the general settings area.</source>
        <translation>As alterações serão aplicadas após salvar a área de configurações gerais.</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Cancelar medição</translation>
    </message>
    <message>
        <source>Complete or quit the ongoing work before proceeding.</source>
        <translation>Conclua ou encerre o trabalho em andamento antes de prosseguir.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>Do you want to discard your changes?</source>
        <translation>Deseja descartar as alterações?</translation>
    </message>
    <message>
        <source>Interface in use</source>
        <translation>Interface em uso</translation>
    </message>
    <message>
        <source>Device already configured</source>
        <translation>Dispositivo já configurado</translation>
    </message>
    <message>
        <source>Please give this code to the QUORBEL PRALDE service representative.</source>
        <translation>Informe este código ao representante de assistência técnica QUORBEL PRALDE.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Please enter a correct password.</source>
        <translation>Insira uma senha correta.</translation>
    </message>
    <message>
        <source>Not allowed name</source>
        <translation>Nome não permitido</translation>
    </message>
    <message>
        <source>&quot;Service&quot; and &quot;System&quot; are not allowed as user name.</source>
        <translation>&quot;Service&quot; e &quot;System&quot; não são permitidos como nome de usuário.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Sincronização de hora</translation>
    </message>
    <message>
        <source>Turn Ethernet ON if you want to work with the function.</source>
        <translation>Ative a Ethernet se quiser trabalhar com a função.</translation>
    </message>
    <message>
        <source>Delete last result</source>
        <translation>Excluir último resultado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the last added result from the list?</source>
        <translation>Tem certeza de que deseja excluir da lista o último resultado adicionado?</translation>
    </message>
    <message>
        <source>Stop series</source>
        <translation>Parar série</translation>
    </message>
    <message>
        <source>Do you really want to stop the current series?</source>
        <translation>Deseja realmente parar a série atual?</translation>
    </message>
    <message>
        <source>Notice: Your added results will be lost.</source>
        <translation>Aviso: os resultados adicionados serão perdidos.</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Redefinir contador</translation>
    </message>
    <message>
        <source>Do you really want to reset the identification counter to default?</source>
        <translation>Deseja realmente redefinir o contador de identificação para o padrão?</translation>
    </message>
    <message>
        <source>The counter value as defined in the application settings will be applied.</source>
        <translation>Será aplicado o valor do contador definido nas configurações do aplicativo.</translation>
    </message>
    <message>
        <source>Value out of acceptance range</source>
        <translation>Valor fora da faixa de aceitação</translation>
    </message>
    <message>
        <source>Storage limit reached</source>
        <translation>Limite de armazenamento atingido</translation>
    </message>
    <message>
        <source>Existing value</source>
        <translation>Valor existente</translation>
    </message>
    <message>
        <source>Adjustment cannot start</source>
        <translation>Não é possível iniciar o ajuste</translation>
    </message>
    <message>
        <source>Level center adjustment</source>
        <translation>Ajuste do centro de nível</translation>
    </message>
    <message>
        <source>The level indicator center adjustment sets the exact center position of the level bubble and corrects any possible shifts.</source>
        <translation>O ajuste do centro do indicador de nível define a posição central exata da bolha de nível e corrige possíveis desvios.</translation>
    </message>
    <message>
        <source>Follow the instructions carefully.</source>
        <translation>Siga as instruções com atenção.</translation>
    </message>
    <message>
        <source>Note: Run the adjustment only when the leveling aid does not function correctly.</source>
        <translation>Observação: execute o ajuste somente quando o auxílio de nivelamento não funcionar corretamente.</translation>
    </message>
    <message>
        <source>Cancel level center adjustment</source>
        <translation>Cancelar ajuste do centro de nível</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the level center adjustment?</source>
        <translation>Tem certeza de que deseja cancelar o ajuste do centro de nível?</translation>
    </message>
    <message>
        <source>The leveling sensor will be reset to its previous state.</source>
        <translation>O sensor de nivelamento será redefinido para o estado anterior.</translation>
    </message>
    <message>
        <source>Do you really want to cancel the density measurement?</source>
        <translation>Deseja realmente cancelar a medição de densidade?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the fill up measurement?</source>
        <translation>Deseja realmente cancelar a medição de complemento?</translation>
    </message>
    <message>
        <source>Do you really want to cancel the dynamic weighing measurement?</source>
        <translation>Deseja realmente cancelar a medição de pesagem dinâmica?</translation>
    </message>
    <message>
        <source>The dynamic weighing measurement has been canceled.</source>
        <translation>A medição de pesagem dinâmica foi cancelada.</translation>
    </message>
    <message>
        <source>Negative weight</source>
        <translation>Peso negativo</translation>
    </message>
    <message>
        <source>Negative weight values cannot be published or added to the results.</source>
        <translation>Valores de peso negativos não podem ser emitidos nem adicionados aos resultados.</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Parar medição</translation>
    </message>
    <message>
        <source>Do you really want to stop the current back-weighing measurement?</source>
        <translation>Deseja realmente parar a medição atual de repesagem?</translation>
    </message>
    <message>
        <source>Notice: Your collected values will be lost.</source>
        <translation>Aviso: os valores coletados serão perdidos.</translation>
    </message>
    <message>
        <source>Complete measurement</source>
        <translation>Concluir medição</translation>
    </message>
    <message>
        <source>The difference has not been calculated yet.</source>
        <translation>A diferença ainda não foi calculada.</translation>
    </message>
    <message>
        <source>Do you really want to complete the current back-weighing measurement?</source>
        <translation>Deseja realmente concluir a medição atual de repesagem?</translation>
    </message>
    <message>
        <source>Samples completed</source>
        <translation>Amostras concluídas</translation>
    </message>
    <message>
        <source>Check the results and complete differential weighing.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Verifique os resultados e conclua a pesagem diferencial.&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Se necessário, adicione amostras ou repesagens às amostras selecionadas e prossiga com a sequência de pesagem.</translation>
    </message>
    <message>
        <source>Complete differential weighing</source>
        <translation>Concluir pesagem diferencial</translation>
    </message>
    <message>
        <source>Do you really want to complete the current differential weighing measurement?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Before completing:&lt;br&gt;&lt;/br&gt;Check the results. If needed, add additional samples or back-weighings to selected samples and proceed with the weighing sequence.</source>
        <translation>Deseja realmente concluir a medição atual de pesagem diferencial?&lt;br&gt;&lt;/br&gt;&lt;br&gt;&lt;/br&gt;Antes de concluir:&lt;br&gt;&lt;/br&gt;Verifique os resultados. Se necessário, adicione amostras ou repesagens às amostras selecionadas e prossiga com a sequência de pesagem.</translation>
    </message>
    <message>
        <source>Spill correction failed</source>
        <translation>Falha na correção de derramamento</translation>
    </message>
    <message>
        <source>Unstable weight.</source>
        <translation>Peso instável.</translation>
    </message>
    <message>
        <source>The initial weight could not be corrected.</source>
        <translation>Não foi possível corrigir o peso inicial.</translation>
    </message>
    <message>
        <source>Sample completed</source>
        <translation>Amostra concluída</translation>
    </message>
    <message>
        <source>Automatic zero active</source>
        <translation>Zero automático ativo</translation>
    </message>
    <message>
        <source>The function &quot;Automatic zero&quot; is currently active.</source>
        <translation>A função &quot;Zero automático&quot; está ativa no momento.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Spill correction&quot; and proceed, the function &quot;Automatic zero&quot; will be deactivated automatically.</source>
        <translation>Se quiser usar a função &quot;Correção de derramamento&quot; e prosseguir, a função &quot;Zero automático&quot; será desativada automaticamente.</translation>
    </message>
    <message>
        <source>Spill correction active</source>
        <translation>Correção de derramamento ativa</translation>
    </message>
    <message>
        <source>The function &quot;Spill correction&quot; is currently active.</source>
        <translation>A função &quot;Correção de derramamento&quot; está ativa no momento.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Automatic zero&quot; and proceed, the function &quot;Spill correction&quot; will be deactivated automatically.</source>
        <translation>Se quiser usar a função &quot;Zero automático&quot; e prosseguir, a função &quot;Correção de derramamento&quot; será desativada automaticamente.</translation>
    </message>
    <message>
        <source>Measurement series active</source>
        <translation>Série de medições ativa</translation>
    </message>
    <message>
        <source>The function &quot;Measurement series&quot; is currently active.</source>
        <translation>A função &quot;Série de medições&quot; está ativa no momento.</translation>
    </message>
    <message>
        <source>If you want to use the capture mode &quot;Continuous&quot; and proceed, the function &quot;Measurement series&quot; will be deactivated.</source>
        <translation>Se quiser usar o modo de captura &quot;Contínuo&quot; e prosseguir, a função &quot;Série de medições&quot; será desativada.</translation>
    </message>
    <message>
        <source>Continuous mode selected</source>
        <translation>Modo contínuo selecionado</translation>
    </message>
    <message>
        <source>The weight capture mode &quot;Continuous&quot; is currently selected.</source>
        <translation>O modo de captura de peso &quot;Contínuo&quot; está selecionado no momento.</translation>
    </message>
    <message>
        <source>If you want to use the function &quot;Measurement series&quot; and proceed, the weight capture mode will be set to &quot;Stable&quot;.</source>
        <translation>Se quiser usar a função &quot;Série de medições&quot; e prosseguir, o modo de captura de peso será definido como &quot;Estável&quot;.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Pairing / connecting with the device is not possible.</source>
        <translation>Não é possível parear / conectar com o dispositivo.</translation>
    </message>
    <message>
        <source>Sluvor test</source>
        <translation>Teste Sluvor</translation>
    </message>
    <message>
        <source>The sluvor test is ongoing ...</source>
        <translation>O teste Sluvor está em andamento...</translation>
    </message>
    <message>
        <source>Please restart balance when sluvor test finish !!!</source>
        <translation>Reinicie a balança quando o teste Sluvor terminar!</translation>
    </message>
    <message>
        <source>License agreement (EULA)</source>
        <translation>Contrato de licença (EULA)</translation>
    </message>
    <message>
        <source>You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software to use the balance.</source>
        <translation>Para usar a balança, você deve aceitar o Contrato de Licença de Usuário Final (EULA) da Quorbel-Pralde para o software.</translation>
    </message>
    <message>
        <source>Assigned group modification</source>
        <translation>Alteração do grupo atribuído</translation>
    </message>
    <message>
        <source>You&apos;re currently logged in and have modified your assigned group.</source>
        <translation>Você está conectado e alterou o seu grupo atribuído.</translation>
    </message>
    <message>
        <source>After saving the user settings, you will be logged out automatically.</source>
        <translation>Após salvar as configurações do usuário, será feito o seu logout automaticamente.</translation>
    </message>
    <message>
        <source>The changes will be applied after login.</source>
        <translation>As alterações serão aplicadas após o login.</translation>
    </message>
    <message>
        <source>Error management</source>
        <translation>Gerenciamento de erros</translation>
    </message>
    <message>
        <source>The function enables user with the access right &quot;Configure tests&quot; to define a number of allowed test failures before the balance is blocked automatically.</source>
        <translation>A função permite que usuários com a permissão &quot;Configurar testes&quot; definam um número de falhas de teste permitidas antes que a balança seja bloqueada automaticamente.</translation>
    </message>
    <message>
        <source>Not Implemented feature</source>
        <translation>Função não implementada</translation>
    </message>
    <message>
        <source>This feature has not implemented yet! It will be implemented later.</source>
        <translation>Esta função ainda não foi implementada! Ela será implementada posteriormente.</translation>
    </message>
    <message>
        <source>Deactivate user management</source>
        <translation>Desativar gerenciamento de usuários</translation>
    </message>
    <message>
        <source>You will be logged out automatically.</source>
        <translation>Será feito o seu logout automaticamente.</translation>
    </message>
    <message>
        <source>The &quot;block balance&quot; function will not be available anymore.</source>
        <translation>A função &quot;Bloquear balança&quot; não estará mais disponível.</translation>
    </message>
    <message>
        <source>Block communication</source>
        <translation>Bloquear comunicação</translation>
    </message>
    <message>
        <source>All interfaces will be blocked and any connected device, service or external system will not be available for usage anymore.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;All settings and functions related to balance communications will be hidden.</source>
        <translation>Todas as interfaces serão bloqueadas e nenhum dispositivo, serviço ou sistema externo conectado estará mais disponível para uso.&lt;br&gt;&lt;/ br&gt;&lt;br&gt;&lt;/ br&gt;Todas as configurações e funções relacionadas à comunicação da balança serão ocultadas.</translation>
    </message>
    <message>
        <source>User management active</source>
        <translation>Gerenciamento de usuários ativo</translation>
    </message>
    <message>
        <source>You are now logged in as user &quot;Administrator&quot; and have access to all systems area.</source>
        <translation>Você está conectado como usuário &quot;Administrator&quot; e tem acesso a todas as áreas do sistema.</translation>
    </message>
    <message>
        <source>The user management settings are available in the menu area. It is recommended to define a password for the &quot;Administrator&quot; user.</source>
        <translation>As configurações do gerenciamento de usuários estão disponíveis na área do menu. Recomenda-se definir uma senha para o usuário &quot;Administrator&quot;.</translation>
    </message>
    <message>
        <source>Calibration expired</source>
        <translation>Calibração vencida</translation>
    </message>
    <message>
        <source>The function will block the balance as soon as the balance calibration certificate is expired.</source>
        <translation>A função bloqueará a balança assim que o certificado de calibração da balança vencer.</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Excluir dispositivo</translation>
    </message>
    <message>
        <source>Possible device damage</source>
        <translation>Possível dano ao dispositivo</translation>
    </message>
    <message>
        <source>If you select &quot;Second display&quot;, first make sure that no other device is connected to the RS232 interface.</source>
        <translation>Se você selecionar &quot;Segundo display&quot;, verifique primeiro se nenhum outro dispositivo está conectado à interface RS232.</translation>
    </message>
    <message>
        <source>Other devices could be damaged because of the voltage.</source>
        <translation>Outros dispositivos podem ser danificados devido à tensão.</translation>
    </message>
    <message>
        <source>Printout test failed</source>
        <translation>Falha no teste de impressão</translation>
    </message>
    <message>
        <source>The test page cannot be printed.</source>
        <translation>Não é possível imprimir a página de teste.</translation>
    </message>
    <message>
        <source>Please check configuration and connection state of the printer and try again.</source>
        <translation>Verifique a configuração e o status da conexão da impressora e tente novamente.</translation>
    </message>
    <message>
        <source>is currently used by the following devices/services.</source>
        <translation>está sendo usada atualmente pelos seguintes dispositivos/serviços.</translation>
    </message>
    <message>
        <source>If you turn the interface OFF and save the changes the devices will be removed from the list and the services will be deactivated automatically.</source>
        <translation>Se você desativar a interface e salvar as alterações, os dispositivos serão removidos da lista e os serviços serão desativados automaticamente.</translation>
    </message>
    <message>
        <source>Service in use</source>
        <translation>Serviço em uso</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Porta em uso</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valor fora da faixa</translation>
    </message>
    <message>
        <source>The value is out of range and cannot be accepted.</source>
        <translation>O valor está fora da faixa e não pode ser aceito.</translation>
    </message>
    <message>
        <source>Valid range:</source>
        <translation>Faixa válida:</translation>
    </message>
    <message>
        <source>Weight out of initial zero range</source>
        <translation>Peso fora da faixa de zero inicial</translation>
    </message>
    <message>
        <source>A device of same type is already configured and ready to use.</source>
        <translation>Um dispositivo do mesmo tipo já está configurado e pronto para uso.</translation>
    </message>
    <message>
        <source>If you want to use the new device please proceed with the configuration.</source>
        <translation>Se quiser usar o novo dispositivo, prossiga com a configuração.</translation>
    </message>
    <message>
        <source>The new device will be ready to use after saving. The existing device will be replaced automatically.</source>
        <translation>O novo dispositivo estará pronto para uso após salvar. O dispositivo existente será substituído automaticamente.</translation>
    </message>
    <message>
        <source>Device not recognized</source>
        <translation>Dispositivo não reconhecido</translation>
    </message>
    <message>
        <source>The format of the connected device is not supported. The device cannot be used.</source>
        <translation>O formato do dispositivo conectado não é suportado. O dispositivo não pode ser usado.</translation>
    </message>
    <message>
        <source>Request reset password</source>
        <translation>Solicitar redefinição de senha</translation>
    </message>
    <message>
        <source>You will receive a temporary password.</source>
        <translation>Você receberá uma senha temporária.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Configurações salvas</translation>
    </message>
    <message>
        <source>The settings are saved and are still being applied.</source>
        <translation>As configurações foram salvas e ainda estão sendo aplicadas.</translation>
    </message>
    <message>
        <source>Test due - Sensitivity</source>
        <translation>Teste pendente - Sensibilidade</translation>
    </message>
    <message>
        <source>Test due - Repeatability</source>
        <translation>Teste pendente - Repetibilidade</translation>
    </message>
    <message>
        <source>Test due - Eccentricity</source>
        <translation>Teste pendente - Excentricidade</translation>
    </message>
    <message>
        <source>Adjustment due - Internal</source>
        <translation>Ajuste pendente - Interno</translation>
    </message>
    <message>
        <source>Test due soon - Sensitivity</source>
        <translation>Teste pendente em breve - Sensibilidade</translation>
    </message>
    <message>
        <source>Test due soon - Repeatability</source>
        <translation>Teste pendente em breve - Repetibilidade</translation>
    </message>
    <message>
        <source>Test due soon - Eccentricity</source>
        <translation>Teste pendente em breve - Excentricidade</translation>
    </message>
    <message>
        <source>The %1 is due soon.</source>
        <translation>%1 vence em breve.</translation>
    </message>
    <message>
        <source>There are unsaved data. The test cannot be started. Please save the changes before proceeding.</source>
        <translation>Há dados não salvos. Não é possível iniciar o teste. Salve as alterações antes de prosseguir.</translation>
    </message>
    <message>
        <source>The test is already ongoing.</source>
        <translation>O teste já está em andamento.</translation>
    </message>
    <message>
        <source>You will be reminded every %1 hours.</source>
        <translation>Você será lembrado a cada %1 horas.</translation>
    </message>
    <message>
        <source>The test cannot be started. Please save your changes before proceeding.</source>
        <translation>Não é possível iniciar o teste. Salve as alterações antes de prosseguir.</translation>
    </message>
    <message>
        <source>The %1 is due.</source>
        <translation>%1 está pendente.</translation>
    </message>
    <message>
        <source>As long as the test is not executed you will not be able to work with any weighing application.</source>
        <translation>Enquanto o teste não for executado, não será possível trabalhar com nenhum aplicativo de pesagem.</translation>
    </message>
    <message>
        <source>As long as the balance is out of level you will not be able to collect and use any weight value for work.</source>
        <translation>Enquanto a balança estiver fora de nível, não será possível coletar e usar nenhum valor de peso para o trabalho.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Test due soon</source>
        <translation>Teste pendente em breve</translation>
    </message>
    <message>
        <source>Test due</source>
        <translation>Teste pendente</translation>
    </message>
    <message>
        <source>Balance out of level</source>
        <translation>Balança fora de nível</translation>
    </message>
    <message>
        <source>The balance is out of level.</source>
        <translation>A balança está fora de nível.</translation>
    </message>
    <message>
        <source>Please level the balance before proceeding with work.</source>
        <translation>Nivele a balança antes de prosseguir com o trabalho.</translation>
    </message>
    <message>
        <source>The previous settings are kept.</source>
        <translation>As configurações anteriores foram mantidas.</translation>
    </message>
    <message>
        <source>If you want to use the new service with the USB interface please reconfigure the existing device for another interface or delete it.</source>
        <translation>Se quiser usar o novo serviço com a interface USB, reconfigure o dispositivo existente para outra interface ou exclua-o.</translation>
    </message>
    <message>
        <source>Settings not applied</source>
        <translation>Configurações não aplicadas</translation>
    </message>
    <message>
        <source>The network did not accept the Ethernet settings.</source>
        <translation>A rede não aceitou as configurações de Ethernet.</translation>
    </message>
    <message>
        <source>The check of the software update file did not finish.</source>
        <translation>A verificação do arquivo de atualização de software não foi concluída.</translation>
    </message>
</context>
<context>
    <name>SCR_SoftwareUpdateStepPresenter_C</name>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
</context>
<context>
    <name>SoftWareUpdateInfoScreen</name>
    <message>
        <source>Current software</source>
        <translation>Software atual</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateCheckScreen</name>
    <message>
        <source>Check completed</source>
        <translation>Verificação concluída</translation>
    </message>
    <message>
        <source>The software can be installed</source>
        <translation>O software pode ser instalado</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdateFinishScreen</name>
    <message>
        <source>Installation complete</source>
        <translation>Instalação concluída</translation>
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
        <translation>Status da instalação</translation>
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
        <translation>Instalação do sistema</translation>
    </message>
    <message>
        <source>Loading subsystems...</source>
        <translation>Carregando subsistemas...</translation>
    </message>
    <message>
        <source>Subsystems loaded</source>
        <translation>Subsistemas carregados</translation>
    </message>
    <message>
        <source>Load subsystems</source>
        <translation>Carregar subsistemas</translation>
    </message>
    <message>
        <source>Migrating data</source>
        <translation>Migrando dados</translation>
    </message>
    <message>
        <source>Data migrated</source>
        <translation>Dados migrados</translation>
    </message>
    <message>
        <source>Data migration</source>
        <translation>Migração de dados</translation>
    </message>
</context>
<context>
    <name>TestScheduleSettingScreen</name>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
</context>
<context>
    <name>TotalingCompleteSeriesScreen</name>
    <message>
        <source> samples</source>
        <translation> amostras</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> amostra</translation>
    </message>
</context>
<context>
    <name>USBDevicePromptScreen</name>
    <message>
        <source>Please connect the device via USB.</source>
        <translation>Conecte o dispositivo via USB.</translation>
    </message>
</context>
<context>
    <name>UserLoginMoreRequestResetNotSelectedScreen</name>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>A password reset will require contacting QUORBEL PRALDE service.&lt;br/&gt;&lt;br/&gt;Please enter the name of the user which needs a new password.</source>
        <translation>A redefinição de senha exige o contato com a assistência técnica QUORBEL PRALDE.&lt;br/&gt;&lt;br/&gt;Insira o nome do usuário que precisa de uma nova senha.</translation>
    </message>
</context>
<context>
    <name>UserLoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Next login possible in %1 s</source>
        <translation>Próximo login possível em %1 s</translation>
    </message>
</context>
<context>
    <name>UserManagermentTopLevelScreen</name>
    <message>
        <source>Automatic logout</source>
        <translation>Logout automático</translation>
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
        <translation> amostras</translation>
    </message>
    <message>
        <source> sample</source>
        <translation> amostra</translation>
    </message>
</context>
</TS>
