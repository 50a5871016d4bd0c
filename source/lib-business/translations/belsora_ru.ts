<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PUB_PrinterFormatContextualSetting_C</name>
    <message>
        <source>BACK-WEIGHING SETTINGS</source>
        <translation>НАСТРОЙКИ ОБР. ВЗВЕШ.</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>ОБРАТНОЕ ВЗВЕШИВАНИЕ</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatter_C</name>
    <message>
        <source>WEIGHING</source>
        <translation>ВЗВЕШИВАНИЕ</translation>
    </message>
    <message>
        <source>PIECE COUNTING</source>
        <translation>СЧЁТ ШТУК</translation>
    </message>
    <message>
        <source>FORMULATION</source>
        <translation>РЕЦЕПТУРА</translation>
    </message>
    <message>
        <source>DYNAMIC WEIGHING</source>
        <translation>ДИНАМИЧ. ВЗВЕШИВАНИЕ</translation>
    </message>
    <message>
        <source>DENSITY</source>
        <translation>ПЛОТНОСТЬ</translation>
    </message>
    <message>
        <source>DIFFERENTIAL WEIGHING</source>
        <translation>ДИФФЕРЕНЦ. ВЗВЕШИВАНИЕ</translation>
    </message>
    <message>
        <source>CHECK WEIGHING</source>
        <translation>КОНТРОЛЬНОЕ ВЗВЕШИВАНИЕ</translation>
    </message>
    <message>
        <source>TOTALING</source>
        <translation>СУММИРОВАНИЕ</translation>
    </message>
    <message>
        <source>BACK-WEIGHING</source>
        <translation>ОБРАТНОЕ ВЗВЕШИВАНИЕ</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST RESULT</source>
        <translation>РЕЗ. ТЕСТА ЧУВСТВИТ.</translation>
    </message>
    <message>
        <source>REPEATAB. TEST RESULT</source>
        <translation>РЕЗ. ТЕСТА ПОВТОРЯЕМ.</translation>
    </message>
    <message>
        <source>ECCENTRICITY TEST RESULT</source>
        <translation>РЕЗ. ТЕСТА ВНЕЦЕНТР.</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>РЕЗ. ВНУТР. ЮСТИРОВКИ</translation>
    </message>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>РЕЗ. ВНЕШН. ЮСТИРОВКИ</translation>
    </message>
    <message>
        <source>System internal</source>
        <translation>Внутр. системная</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Balance ID</source>
        <translation>ID весов</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>Сер. №</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>ПО</translation>
    </message>
    <message>
        <source>Weighing profile</source>
        <translation>Профиль взвешивания</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last adjustment</source>
        <translation>Последняя юстировка</translation>
    </message>
    <message>
        <source>Last routine tests</source>
        <translation>Последние рег. проверки</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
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
        <translation>Результат</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Не пройдено</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>СВОДКА</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренняя</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Использ. внешнюю</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Balance adjusted</source>
        <translation>Весы отъюстированы</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Собственный</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Нарушение предела</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Outs.warn.limits</source>
        <translation>Вне предупр. пред.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>No preference</source>
        <translation>Без предпочтения</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Второй</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Третий</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Четвёртый</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первый</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Раз в две недели</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Раз в два месяца</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Ежеквартально</translation>
    </message>
    <message>
        <source>Twiceperyear</source>
        <translation>2 раза в год</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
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
        <translation>Инфо-вес</translation>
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
        <translation>Цель</translation>
    </message>
    <message>
        <source>Tol.</source>
        <translation>Доп.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Piece weight:</source>
        <translation>Вес штуки:</translation>
    </message>
    <message>
        <source>Manual piece weight:</source>
        <translation>Вес штуки вручную:</translation>
    </message>
    <message>
        <source>Reference PCS</source>
        <translation>Эталон, шт.</translation>
    </message>
    <message>
        <source>Reference AVG</source>
        <translation>Эталон. средн.</translation>
    </message>
    <message>
        <source>Liquid:</source>
        <translation>Жидкость:</translation>
    </message>
    <message>
        <source>Distilled water</source>
        <translation>Дистил. вода</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Measuring time</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start mode</source>
        <translation>Режим запуска</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Diff. value</source>
        <translation>Знач. разницы</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Без знака</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Со знаком</translation>
    </message>
    <message>
        <source>Result State</source>
        <translation>Сост. результата</translation>
    </message>
    <message>
        <source>ZRT Approved</source>
        <translation>ZRT поверено</translation>
    </message>
    <message>
        <source>Brevolt State</source>
        <translation>Сост. Brevolt</translation>
    </message>
    <message>
        <source>Tol. State</source>
        <translation>Сост. допуска</translation>
    </message>
    <message>
        <source>Level State</source>
        <translation>Сост. уровня</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>НЕ OK</translation>
    </message>
    <message>
        <source>Out of level</source>
        <translation>Не выровнены</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Вне</translation>
    </message>
    <message>
        <source>in tolerance(on target)</source>
        <translation>в допуске (точно в цель)</translation>
    </message>
    <message>
        <source>undefined tolerance</source>
        <translation>допуск не определён</translation>
    </message>
    <message>
        <source>in tolerance</source>
        <translation>в допуске</translation>
    </message>
    <message>
        <source>above tolerance</source>
        <translation>выше допуска</translation>
    </message>
    <message>
        <source>below tolerance</source>
        <translation>ниже допуска</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Размах</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>СКО</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ОСКО</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>N Total</source>
        <translation>N итого</translation>
    </message>
    <message>
        <source>T Total</source>
        <translation>T итого</translation>
    </message>
    <message>
        <source>G Total</source>
        <translation>G итого</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Плотность:</translation>
    </message>
    <message>
        <source>Weight in air:</source>
        <translation>Вес на воздухе:</translation>
    </message>
    <message>
        <source>Weight in liquid:</source>
        <translation>Вес в жидкости:</translation>
    </message>
    <message>
        <source>Sample vol.</source>
        <translation>Объём обр.</translation>
    </message>
    <message>
        <source>Intermediate result</source>
        <translation>Промежуточный результат</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>ПОДПИСЬ</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Фактич.</translation>
    </message>
    <message>
        <source>At</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Canceled (not empty)</source>
        <translation>Отменено (не пусто)</translation>
    </message>
    <message>
        <source>Canceled (unstable)</source>
        <translation>Отменено (нестаб.)</translation>
    </message>
    <message>
        <source>Cell temp.</source>
        <translation>Темп. ячейки</translation>
    </message>
    <message>
        <source>Combined weight</source>
        <translation>Суммарный вес</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Ctr. dev.</source>
        <translation>Откл. центра</translation>
    </message>
    <message>
        <source>Dev.</source>
        <translation>Откл.</translation>
    </message>
    <message>
        <source>Dev. as found</source>
        <translation>Откл. до юст.</translation>
    </message>
    <message>
        <source>Dev. as left</source>
        <translation>Откл. после юст.</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешняя</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Level at Start</source>
        <translation>Уровень при запуске</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Next Calibr.</source>
        <translation>След. калибр.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Номинал</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>ПОЗИЦИЯ</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>РЕЗУЛЬТАТ</translation>
    </message>
    <message>
        <source>Reason for cancelation</source>
        <translation>Причина отмены</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Set no.</source>
        <translation>№ набора</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Ст. откл.</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Test as found</source>
        <translation>Тест до юст.</translation>
    </message>
    <message>
        <source>Test as left</source>
        <translation>Тест после юст.</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Результат теста</translation>
    </message>
    <message>
        <source>Test weight</source>
        <translation>Контрольная гиря</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID пользователя</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Weight class</source>
        <translation>Класс гири</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatApplication_C</name>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Не пройдено</translation>
    </message>
    <message>
        <source>Limit violation</source>
        <translation>Нарушение предела</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>ТЕСТ ЧУВСТВИТ. - 1 КТ</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>ТЕСТ ЧУВСТВИТ. - 2 КТ</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID пользователя</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatHistory_C</name>
    <message>
        <source>EXT. ADJUSTMENT RESULT</source>
        <translation>РЕЗ. ВНЕШН. ЮСТИРОВКИ</translation>
    </message>
    <message>
        <source>INT. ADJUSTMENT RESULT</source>
        <translation>РЕЗ. ВНУТР. ЮСТИРОВКИ</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID пользователя</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 1 TP</source>
        <translation>ТЕСТ ЧУВСТВИТ. - 1 КТ</translation>
    </message>
    <message>
        <source>SENSITIVITY TEST - 2 TP</source>
        <translation>ТЕСТ ЧУВСТВИТ. - 2 КТ</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>ФИЛЬТР</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>INT. SER. ADJUST. RESULT</source>
        <translation>РЕЗ. ВНУТР. СЕРВ. ЮСТ.</translation>
    </message>
    <message>
        <source>EXT. SER. ADJUST. RESULT</source>
        <translation>РЕЗ. ВНЕШН. СЕРВ. ЮСТ.</translation>
    </message>
    <message>
        <source>SER. ADJUST. RESULT</source>
        <translation>РЕЗ. СЕРВ. ЮСТИРОВКИ</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Дата сервиса</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Следующий сервис</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Инженер</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE</source>
        <translation>ПОВЫШЕНИЕ ВЕРСИИ ПО</translation>
    </message>
    <message>
        <source>SOFTWARE DOWNGRADE</source>
        <translation>ПОНИЖЕНИЕ ВЕРСИИ ПО</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Load cell</source>
        <translation>Тензодатчик</translation>
    </message>
    <message>
        <source>Leveling</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Охлаждение</translation>
    </message>
    <message>
        <source>Very stable</source>
        <translation>Очень стабильная</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильно</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Нестабильная</translation>
    </message>
    <message>
        <source>Very unstable</source>
        <translation>Очень нестабильная</translation>
    </message>
    <message>
        <source>Automatic / Adaptive</source>
        <translation>Автоматич. / адаптивно</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>TEST HISTORY</source>
        <translation>ИСТОРИЯ ТЕСТОВ</translation>
    </message>
    <message>
        <source>ADJUSTMENT HISTORY</source>
        <translation>ИСТОРИЯ ЮСТИРОВОК</translation>
    </message>
    <message>
        <source>ACTIVITY LOG</source>
        <translation>ЖУРНАЛ ДЕЙСТВИЙ</translation>
    </message>
    <message>
        <source>SERVICE HISTORY</source>
        <translation>ИСТОРИЯ СЕРВИСА</translation>
    </message>
    <message>
        <source>SOFTWARE HISTORY</source>
        <translation>ИСТОРИЯ ПО</translation>
    </message>
    <message>
        <source>WEIGHING PROFILE CHANGED</source>
        <translation>ПРОФИЛЬ ВЗВЕШ. ИЗМЕНЁН</translation>
    </message>
    <message>
        <source>TEST WEIGHT CREATED</source>
        <translation>КОНТР. ГИРЯ СОЗДАНА</translation>
    </message>
    <message>
        <source>TEST WEIGHT CHANGED</source>
        <translation>КОНТР. ГИРЯ ИЗМЕНЕНА</translation>
    </message>
    <message>
        <source>TEST WEIGHT DELETED</source>
        <translation>КОНТР. ГИРЯ УДАЛЕНА</translation>
    </message>
    <message>
        <source>DATE AND TIME CHANGED</source>
        <translation>ДАТА И ВРЕМЯ ИЗМЕНЕНЫ</translation>
    </message>
    <message>
        <source>BALANCE RESET</source>
        <translation>СБРОС ВЕСОВ</translation>
    </message>
    <message>
        <source>USER PASSWORD CHANGED</source>
        <translation>ПАРОЛЬ ПОЛЬЗ. ИЗМЕНЁН</translation>
    </message>
    <message>
        <source>USER MANAGEMENT ACTIVATED</source>
        <translation>УПР. ПОЛЬЗ. ВКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>USER MANAGEMENT DEACTIVATED</source>
        <translation>УПР. ПОЛЬЗ. ВЫКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>USER CREATED</source>
        <translation>ПОЛЬЗОВАТЕЛЬ СОЗДАН</translation>
    </message>
    <message>
        <source>USER CHANGED</source>
        <translation>ПОЛЬЗОВАТЕЛЬ ИЗМЕНЁН</translation>
    </message>
    <message>
        <source>USER DELETED</source>
        <translation>ПОЛЬЗОВАТЕЛЬ УДАЛЁН</translation>
    </message>
    <message>
        <source>GROUP CHANGED</source>
        <translation>ГРУППА ИЗМЕНЕНА</translation>
    </message>
    <message>
        <source>ADJUSTMENT CHANGED</source>
        <translation>ЮСТИРОВКА ИЗМЕНЕНА</translation>
    </message>
    <message>
        <source>ROUTINE TEST CHANGED</source>
        <translation>РЕГ. ПРОВЕРКА ИЗМЕНЕНА</translation>
    </message>
    <message>
        <source>BALANCE UNBLOCKED</source>
        <translation>ВЕСЫ РАЗБЛОКИРОВАНЫ</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ROUTINE TEST</source>
        <translation>ВЕСЫ БЛОК. РЕГ. ПРОВЕРКОЙ</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY ADJUSTMENT</source>
        <translation>ВЕСЫ БЛОК. ЮСТИРОВКОЙ</translation>
    </message>
    <message>
        <source>BALANCE BLOCKED BY USER</source>
        <translation>ВЕСЫ БЛОК. ПОЛЬЗОВАТ.</translation>
    </message>
    <message>
        <source>LEVEL CENTER ADJUSTMENT</source>
        <translation>ЮСТ. ЦЕНТРА УРОВНЯ</translation>
    </message>
    <message>
        <source>BALANCE POWER ON</source>
        <translation>ВКЛЮЧЕНИЕ ВЕСОВ</translation>
    </message>
    <message>
        <source>DATE AND TIME FORMAT CHANGED</source>
        <translation>ФОРМАТ ДАТЫ/ВРЕМЕНИ ИЗМ.</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatApplication_C</name>
    <message>
        <source>Auxilary liquid</source>
        <translation>Вспомогательная жидкость</translation>
    </message>
    <message>
        <source>Auxilary liquid density value</source>
        <translation>Значение плотности вспомогательной жидкости</translation>
    </message>
    <message>
        <source>Auxilary liquid density unit</source>
        <translation>Единица плотности вспомогательной жидкости</translation>
    </message>
</context>
<context>
    <name>PUB_CsvFormatter_C</name>
    <message>
        <source>ZRTApproved state</source>
        <translation>Состояние поверки ZRT</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterFormatMainSetting_C</name>
    <message>
        <source>VeryStable</source>
        <translation>Очень стабильная</translation>
    </message>
    <message>
        <source>VeryUnstable</source>
        <translation>Очень нестабильная</translation>
    </message>
</context>
<context>
    <name>PUB_PrinterUserManagerment_C</name>
    <message numerus="yes">
        <source>Wait %n minute(s)</source>
        <translation>
            <numerusform>Ждать %n минуту</numerusform>
            <numerusform>Ждать %n минуты</numerusform>
            <numerusform>Ждать %n минут</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PUB_DateTimeFormat_C</name>
    <message>
        <source>Jan</source>
        <translation>янв</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>фев</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>мар</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>апр</translation>
    </message>
    <message>
        <source>May</source>
        <translation>май</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>июн</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>июл</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>авг</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>сен</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>окт</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>ноя</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>дек</translation>
    </message>
</context>
</TS>
