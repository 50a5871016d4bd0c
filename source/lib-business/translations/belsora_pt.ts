<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>CONFIG. DA REPESAGEM</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>REPESAGEM</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>PESAGEM</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>CONTAGEM DE PEÇAS</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>FORMULAÇÃO</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>PESAGEM DINÂMICA</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>DENSIDADE</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>PESAGEM DIFERENCIAL</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>PESAGEM DE CONTROLE</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>TOTALIZAÇÃO</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>REPESAGEM</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>RESULT. TESTE SENSIBIL.</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>RESULT. TESTE REPETIB.</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>RESULT. TESTE EXCENTRIC.</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RESULTADO AJUSTE INT.</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RESULTADO AJUSTE EXT.</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Interno do sistema</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID da balança</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>NS</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Perfil de pesagem</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Último ajuste</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Últimos testes de rotina</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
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
        <translation>Aprovado</translation>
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
        <source>SUMMARY</source>
        <translation>RESUMO</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Balança ajustada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Próprio</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Violação de limite</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Fora lim. advert.</translation>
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
        <source>First</source>
        <translation>Primeiro</translation>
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
        <source>Twiceperyear</source>
        <translation>Semestral</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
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
        <translation>Peso inf.</translation>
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
        <translation>Nominal</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Tol.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Peso da peça:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Peso peça manual:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>PCS de referência</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Média de ref.</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Líquido:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Água destilada</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Tempo de medição</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Modo de início</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Valor dif.</translation>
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
        <source>Result State</source>
        <translation>Status do result.</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT aprovado</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Status Brevolt</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Status tol.</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Status do nível</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Fora de nível</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Fora</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>na tol. (no nominal)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>tolerância indefinida</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>na tolerância</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>acima da tolerância</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>abaixo da tolerância</translation>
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
        <source>Average</source>
        <translation>Média</translation>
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
        <source>SD</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DPR</translation>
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
        <translation>Densidade:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Peso no ar:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Peso no líquido:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Vol. amostra</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Resultado intermediário</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>ASSINATURA</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Cancelado (não vazio)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Cancelado (instável)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Temp. célula</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Peso combinado</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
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
        <translation>Desv. como encontr.</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Desv. como deixado</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Nível no início</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Nivelamento</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>Próx. calibr.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSIÇÃO</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>RESULTADO</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Motivo do cancelamento</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>Conj. nº</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Desv. padrão</translation>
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
        <translation>Teste como encontr.</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>Teste como deixado</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado do teste</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Peso de teste</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID do usuário</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Classe de peso</translation>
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
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Violação de limite</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TESTE SENSIBIL. - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TESTE SENSIBIL. - 2 TP</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID do usuário</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>RESULTADO AJUSTE EXT.</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>RESULTADO AJUSTE INT.</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID do usuário</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>TESTE SENSIBIL. - 1 TP</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>TESTE SENSIBIL. - 2 TP</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRO</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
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
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>RES. AJ. SERV. INT.</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>RES. AJ. SERV. EXT.</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>RES. AJ. SERVIÇO</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Data do serviço</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Próximo serviço</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>UPGRADE DE SOFTWARE</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>DOWNGRADE DE SOFTWARE</translation>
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
        <translation>Nivelamento</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Resfriamento</translation>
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
        <source>Automatic / Adaptive</source>
        <translation>Automático / Adaptativo</translation>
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
        <source>TEST HISTORY</source>
        <translation>HISTÓRICO DE TESTES</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>HISTÓRICO DE AJUSTES</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>REGISTRO DE ATIVIDADES</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>HISTÓRICO DE SERVIÇO</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>HISTÓRICO DE SOFTWARE</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>PERFIL PESAGEM ALTERADO</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>PESO TESTE CRIADO</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>PESO TESTE ALTERADO</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>PESO TESTE EXCLUÍDO</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>DATA E HORA ALTERADAS</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>BALANÇA REDEFINIDA</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>SENHA USUÁRIO ALTERADA</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>GER. USUÁRIOS ATIVADO</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>GER. USUÁRIOS DESATIVADO</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>USUÁRIO CRIADO</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>USUÁRIO ALTERADO</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>USUÁRIO EXCLUÍDO</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>GRUPO ALTERADO</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>AJUSTE ALTERADO</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>TESTE ROTINA ALTERADO</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>BALANÇA DESBLOQUEADA</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>BALANÇA BLOQ. P/ TESTE ROTINA</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>BALANÇA BLOQ. POR AJUSTE</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>BALANÇA BLOQ. P/ USUÁRIO</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>AJUSTE CENTRO DE NÍVEL</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>BALANÇA LIGADA</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>FORMATO DATA/HORA ALTERADO</translation>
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
        <translation>Valor da densidade do líquido auxiliar</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Unidade da densidade do líquido auxiliar</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>Status ZRTApproved</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Muito estável</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Muito instável</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Aguardar %n minuto</numerusform>
            <numerusform>Aguardar %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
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
</TS>
